/*
 * Gives C code a record that carries its own methods as function pointers, so it can be cleared,
 * written and read through the struct alone. CC_M3_WWee_new sets the ids, the size and those
 * pointers, so a struct made without it has no usable ones. Writing emits the type id, the
 * instance id and then a delimited body of tagged fields, while reading covers just the body.
 */
#pragma once

//------------------------------------------------------------------
//-----------当前代码为自动生成.-----请勿修改-----------------------
//------------------------------------------------------------------
#include <stdio.h>
//#include <iostream>

#include "../../WeData.h"
#include "../../WeDataTools.h"
//#include "../../../cLibrary/log/C_Log.h"
#include "../../../cLibrary/A_Attribute.h"
#include "../../../cLibrary/Array.h"
#include "../../../cLibrary/Binary/BinaryReader.h"
#include "../../../cLibrary/Binary/BinaryWriter.h"
#include "../../../cLibrary/C_Int4.h"
#include "../../../cLibrary/C_Log.h"
#include "../../../cLibrary/c_baseType.h"
#include "../../../cLibrary/cpPlatform.h"

// using namespace std;

#ifdef __cplusplus
extern "C" {
#endif

#define CC_M3_WWee_TypeTag "CC_M3_WWee";

//----测试---
typedef struct CC_M3_WWee {
    int m_SerializableId; //序列化是要使用的实例Id
    // Fetched once and cached for the whole type, so records share this pointer and must not free
    // it.
    C_Int4* m_typeId;     // { get { return m_TypeId; } }
    char* m_typeTag;      // { get { return m_TypeTag; } }
    uint m_MemrySize;

    //-------对象方法---------------
    struct CC_M3_WWee* (*S_new)(void);
    void (*S_GetClassObjs)(struct CC_M3_WWee*, Array*);
    A_Field* (*S_GetWeFields)(struct CC_M3_WWee*, int*);
    void (*S_ClearData)(struct CC_M3_WWee*);
    void (*S_SerializableByte)(struct CC_M3_WWee*, BinaryWriter*);
    void (*S_DeSerializationByte)(struct CC_M3_WWee*, BinaryReader*, ulong, HashTable*);
    //-------对象数据---------------

    //-System_String----72----o_name
    char* o_name; //--

} CC_M3_WWee;

CC_M3_WWee* CC_M3_WWee_new();
C_Int4* CC_M3_WWee_TypeId();
void CC_M3_WWee_GetClassObjs(CC_M3_WWee* this2, Array* len);
A_Field* CC_M3_WWee_GetWeFields(CC_M3_WWee* this2, int* len);
void CC_M3_WWee_ClearData(CC_M3_WWee* this2);
// A NULL or empty name is skipped altogether, tag 72 included.
void CC_M3_WWee_SerializableByte(CC_M3_WWee* this2, BinaryWriter* binaryWriter);
// Clears the record before reading up to endPosition, so a name absent from the input ends as
// NULL.
void CC_M3_WWee_DeSerializationByte(CC_M3_WWee* this2, BinaryReader* bytes, ulong endPosition, HashTable* uintObjDic);

#ifdef __cplusplus
}
#endif
