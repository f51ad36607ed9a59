// Each library's registrar: enters its record classes and custom value types into the registries.
#pragma once

namespace app::CC_AutoCodeWeData {

/// Enters the record classes and custom value types of the three libraries in the type catalogue; the registrars
/// do it too.
void S_EnterTypes();

struct C_Register_ToolkitUtils {
    static void S_RegisterWeDataType();
};

struct C_Register_CoreUtils {
    static void S_RegisterWeDataType();
};

struct C_Register_AppCommon {
    static void S_RegisterWeDataType();
};

} // namespace app::CC_AutoCodeWeData
