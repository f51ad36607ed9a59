/*
 * Declares the C++ registration entry point, which is static and so needs no object.
 */
#pragma once

//------------------------------------------------------------------
//-----------当前代码为自动生成.-----请勿修改-----------------------
//------------------------------------------------------------------
#include <iostream>
#include <stdio.h>

#include "../../coo_util/A_Attribute.h"
#include "../../coo_util/C_Byte4.h"
#include "../../coo_util/C_Int4.h"
#include "../WeData.h"
#include "../WeDataTools.h"

using namespace std;
namespace weData {
class WeData_Register {
public:
    // Shares its name with the five-argument-plus function of the WeData base class, but takes no
    // arguments and belongs to another class.
    static void S_RegisterWeDataType();
};
} // namespace weData
