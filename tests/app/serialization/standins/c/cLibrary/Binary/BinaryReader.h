/*
 * Declares a cursor over binary input and the typed reads that generated records use to restore
 * their fields.
 */
#pragma once
#include "../Array.h"
#include "../c_baseType.h"

typedef struct BinaryReader {
    /* Current position; a record keeps reading while this is below its end position, so reads must
       advance it. */
    size_t offect;
} BinaryReader;
cp_bool Binary_ReadBoolean(BinaryReader* reader);
byte Binary_ReadByte(BinaryReader* reader);
short Binary_ReadInt16(BinaryReader* reader);
ushort Binary_ReadUInt16(BinaryReader* reader);
int Binary_ReadInt32(BinaryReader* reader);
uint Binary_ReadUInt32(BinaryReader* reader);
float Binary_ReadFloat(BinaryReader* reader);
double Binary_ReadDouble(BinaryReader* reader);
long long Binary_ReadInt64(BinaryReader* reader);
unsigned long long Binary_ReadUInt64(BinaryReader* reader);
/* The result is untyped, so the code passed must match the pointer type it is assigned to:
   e012_string for a char*. */
void* Binary_ReadByteObj(BinaryReader* reader, E_BaseType code, HashTable* uintObjDic);
Array* Binary_ReadByteArray(BinaryReader* reader, E_BaseType code, HashTable* uintObjDic);
ArrayArray* Binary_ReadByteArrayArray(BinaryReader* reader, E_BaseType code, HashTable* uintObjDic);
