// Makes the materials of content loaded in the macOS editor shade as they were made to; elsewhere it does nothing.
#pragma once

namespace engine {
class Node;
}

namespace app::ToolkitUtils {

struct ShaderTools {
    static constexpr const char* tag = "ShaderTools";

    /// The materials below `node`, or of every loaded scene for none. Returns at once unless in the macOS editor.
    static void FixShader(engine::Node* node);
};

} // namespace app::ToolkitUtils
