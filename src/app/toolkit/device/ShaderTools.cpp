#include "app/toolkit/device/ShaderTools.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/text/CString_Extend.h"
#include "base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/world/MeshRenderer.h"

#include <array>

namespace app::ToolkitUtils {

namespace {

/// A material's shading is its kind: the kind's name stands for the shader's, and the kind found by that name is
/// given back to it.
constexpr std::array<std::pair<engine::MaterialKind, const char*>, 3> shaders{{
    {engine::MaterialKind::Lit, "Lit"},
    {engine::MaterialKind::Unlit, "Unlit"},
    {engine::MaterialKind::Transparent, "Transparent"},
}};

const char* shaderName(engine::MaterialKind kind) {
    for (const auto& [shaderKind, name] : shaders)
        if (shaderKind == kind)
            return name;
    return "";
}

engine::MaterialKind shaderNamed(std::string_view name, engine::MaterialKind otherwise) {
    for (const auto& [kind, shader] : shaders)
        if (shader == name)
            return kind;
    return otherwise;
}

} // namespace

void ShaderTools::FixShader(engine::Node* node) {
    if (engine::Device::platform() != engine::Platform::MacEditor)
        return;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    if (node)
        renderers = node->componentsInChildren<engine::MeshRenderer>();
    else
        for (engine::Node* root : engine::Scenes::roots())
            for (const auto& renderer : root->componentsInChildren<engine::MeshRenderer>())
                renderers.push_back(renderer);
    for (const auto& renderer : renderers) {
        engine::Material& material = renderer->material();
        const std::string name = shaderName(material.kind);
        base::logInfo("ShaderTools.FixShader............{} ", name);
        material.kind = shaderNamed(name, material.kind);
    }
    CoreUtils::Log::i(
        tag, CoreUtils::CString_Extend::S_SetLogColor(
                 fmt::format("FixShader_____{}...........{}", node ? node->name() : "", renderers.size()), "990266"));
}

} // namespace app::ToolkitUtils
