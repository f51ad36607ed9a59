/*
 * Declares error logging with a printf-style format and matching arguments.
 */
#pragma once

void LogErrorFormat(const char* format, ...);
