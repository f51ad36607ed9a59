/*
 * Supplies an id type whose Get ignores its arguments and returns nullptr.
 */
#pragma once

namespace cpp_util {
class C_Int4 {
public:
    static C_Int4* Get(int a, int b, int c, int d) { return nullptr; }
    static C_Int4* zero;
};
} // namespace cpp_util
