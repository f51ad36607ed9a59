// Minimal declarations of the C++ record library that the generated sources name, enough for them to compile.
#pragma once

// The generated headers name "byte" after "using namespace std", where a type of that name would be ambiguous with
// the standard one.
#define byte unsigned char
typedef signed char sbyte;
typedef unsigned short ushort;
typedef unsigned int uint;
typedef unsigned long ulong;

struct A_Field;
namespace cpp_util {
class C_Int4;
}

namespace weData {
class WeData {
public:
    virtual ~WeData() {}
    static void S_RegisterWeDataType(int a, int b, int c, int d, WeData* prototype, const char* tag, void* link) {}
};
} // namespace weData
