/*
 * Defines the field descriptor that a record's S_GetWeFields returns by pointer.
 */
#pragma once

typedef struct A_Field {
    int index;
} A_Field;
