/*
 * Declares the single entry point that makes the generated C record types known to the record
 * library.
 */
#pragma once

//------------------------------------------------------------------
//-----------当前代码为自动生成.-----请勿修改-----------------------
//------------------------------------------------------------------
#include <stdio.h>
//#include <iostream>

#include "../WeData.h"
#include "../WeDataTools.h"
//#include "../../cLibrary/log/C_Log.h"
#include "../../cLibrary/A_Attribute.h"
#include "../../cLibrary/Array.h"
#include "../../cLibrary/Binary/BinaryReader.h"
#include "../../cLibrary/Binary/BinaryWriter.h"
#include "../../cLibrary/C_Int4.h"
#include "../../cLibrary/C_Log.h"
#include "../../cLibrary/c_baseType.h"
#include "../../cLibrary/cpPlatform.h"

// using namespace std;

#ifdef __cplusplus
extern "C" {
#endif

// Registers the type under the numbers 4, 8, 11, 5, the same four its own type id is built from.
// Each call allocates a new record to pass as the prototype.
void S_RegisterAllWeDataType();

#ifdef __cplusplus
}
#endif
