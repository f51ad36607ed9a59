/*
 * Declares the binary output calls with which generated records store themselves, the counterpart
 * of the reader.
 */
#pragma once
#include "../Array.h"
#include "../c_baseType.h"

typedef struct BinaryWriter {
    uint offect;
} BinaryWriter;
/* Opens a record body and returns its start, which the caller must keep and hand to
   Binary_WriterByteEnd once the fields are written. The type and instance ids are written before
   this call, so they lie outside the body. */
uint Binary_WriterByteHead(BinaryWriter* writer);
void Binary_WriterByteEnd(BinaryWriter* writer, uint start);
void Binary_WriteChar(BinaryWriter* writer, char value);
void Binary_WriteByte(BinaryWriter* writer, byte value);
void Binary_WriteInt16(BinaryWriter* writer, short value);
void Binary_WriteUInt16(BinaryWriter* writer, ushort value);
void Binary_WriteInt32(BinaryWriter* writer, int value);
void Binary_WriteUInt32(BinaryWriter* writer, uint value);
void Binary_WriteFloat(BinaryWriter* writer, float value);
void Binary_WriteDouble(BinaryWriter* writer, double value);
void Binary_WriteInt64(BinaryWriter* writer, long long value);
void Binary_WriteUInt64(BinaryWriter* writer, unsigned long long value);
/* The code tells the writer what the untyped pointer refers to, and the reader must be given the
   same one. */
void Binary_WriteByteObj(BinaryWriter* writer, void* value, E_BaseType code);
void Binary_WriteByteArray(BinaryWriter* writer, Array* value, E_BaseType code);
void Binary_WriteByteArrayArray(BinaryWriter* writer, ArrayArray* value, E_BaseType code);
void Binary_WriteObj(BinaryWriter* writer, uint value);
void Binary_WriteList(BinaryWriter* writer, uint value);
void Binary_WriteDic(BinaryWriter* writer, uint value);
