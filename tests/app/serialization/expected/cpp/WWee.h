/*
 * Declares a C++ record with one string field, built on the common record base so that the library
 * can hold it through a base pointer. Its type id and tag are static, shared by the instances and
 * reached through accessors.
 */
#pragma once

//------------------------------------------------------------------
//-----------当前代码为自动生成.-----请勿修改-----------------------
//------------------------------------------------------------------
#include <iostream>
#include <stdio.h>

#include "../../../coo_util/A_Attribute.h"
#include "../../../coo_util/C_Byte4.h"
#include "../../../coo_util/C_Int4.h"
#include "../../WeData.h"
#include "../../WeDataTools.h"

using namespace std;
namespace ToolkitUtils {
class WWee : public weData::WeData {

public:
    // Differs from the static m_TypeId only in the case of one letter; this one is a call on an
    // instance.
    cpp_util::C_Int4* m_typeId();      // { get { return m_TypeId; } }
    static cpp_util::C_Int4* m_TypeId; // = cpp_util::C_Int4::Get(4,8,11,5);
    const char* m_typeTag();           // { get { return m_TypeTag; } }
    static const char* m_TypeTag;      // = "测试";
    char* o_name;
    weData::WeData* S_GetNewObj();
    weData::WeData* S_GetClassObjs(int& len);
    A_Field* S_GetWeFields(int& len);

protected:
    void ClearData();
    void ClearData0();
    void S_Serializable();
    void S_DeSerialization();

private:
};
} // namespace ToolkitUtils
