/*
 * Declares counted pointer arrays, their nested form and the calls that append to them.
 */
#pragma once
#include "cpPlatform.h"

typedef struct Array {
    /* Counts the entries of items, which carries no length itself. */
    int length;
    void** items;
} Array;
typedef struct ArrayArray {
    int length;
    Array** items;
} ArrayArray;
typedef struct HashTable {
    int count;
} HashTable;
void Array_add(Array* array, void* item);
void Array_addArray(Array* array, Array* items, cp_bool keepNulls);
void Array_addArrayArray(Array* array, ArrayArray* items, cp_bool keepNulls);
