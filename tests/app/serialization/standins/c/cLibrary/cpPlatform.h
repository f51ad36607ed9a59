// Minimal declarations of the C support library that the generated sources name, enough for them to compile.
#pragma once
#include <stddef.h>
#include <stdlib.h>

typedef int cp_bool;
#define cp_false 0
#define cp_true 1
typedef unsigned char byte;
typedef signed char sbyte;
typedef unsigned short ushort;
typedef unsigned int uint;
typedef unsigned long ulong;
typedef unsigned int cp_uint;
typedef unsigned long long cp_ulong;
