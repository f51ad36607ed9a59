/*
 * Numbers the value types that reads and writes of untyped data are told to handle.
 */
#pragma once

/* The values are explicit and have gaps, such as 13, so they cannot be walked as a continuous
   range. */
typedef enum E_BaseType {
    e001_bool = 1,
    e002_sbyte = 2,
    e003_byte = 3,
    e004_short = 4,
    e005_ushort = 5,
    e006_int = 6,
    e007_uint = 7,
    e008_float = 8,
    e009_double = 9,
    e010_long = 10,
    e011_ulong = 11,
    e012_string = 12,
    e014_Int4 = 14,
    e017_Enum = 17,
    e018_array = 18,
    e019_arrayArray = 19,
    e020_obj = 20,
    e021_weData = 21,
    e022_weCustomType = 22,
    e026_list = 26,
    e037_dic = 37
} E_BaseType;
