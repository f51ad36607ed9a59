/*
 * Wraps a 64-bit id that C_Int4_Get obtains from four numbers.
 */
#pragma once

typedef struct C_Int4 {
    long long o_id;
} C_Int4;
C_Int4* C_Int4_Get(int a, int b, int c, int d);
C_Int4* C_Int4_GetInt5(int lengthType, int a, int b, int c, int d);
C_Int4* C_Int4_Zero(void);
