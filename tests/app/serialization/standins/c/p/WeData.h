// Minimal declarations of the C record library that the generated sources name.
#pragma once

void WeData_RegisterWeDataType(int a, int b, int c, int d, void* prototype, const char* tag, void* link);
