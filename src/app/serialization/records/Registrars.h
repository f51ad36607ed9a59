// Each library's registrar: enters its record classes and custom value types into the registries.
#pragma once

namespace app::CC_AutoCodeWeData {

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
