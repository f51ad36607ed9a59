/*
 * Declares the string test that decides whether a name is written.
 */
#pragma once

int string_IsNullOrEmpty(const char* text);
