// Components that hide or destroy parts of a node tree a set time after the tree is shown.
#pragma once

#include "engine/scene/Component.h"

namespace app::ToolkitUtils {

enum class ObjDelayType { e00_hide = 0, e01_destroy = 1 };
/// For templates: the member's name or its number.
void parseValue(std::string_view text, ObjDelayType& value);

/// Waits for the nearest `CObjDelayRoot` on its node or above it to be shown.
class CObjDelay : public engine::Component {
public:
    static void describe(engine::Schema<CObjDelay> schema);

    void onCreate() override;
    /// Hides or destroys the node `o_delay` seconds from now; nothing while the node is hidden.
    void S_OnEnable();

    float o_delay = 1;
    ObjDelayType delayType = ObjDelayType::e00_hide;

private:
    engine::Task delay();
};

class CObjDelayRoot : public engine::Component {
public:
    void onEnable() override;
    /// One that registers while the root is shown starts at once.
    void add(CObjDelay& delay);

    /// In the order they registered; a destroyed one stays, and is reported at each show.
    std::vector<engine::Ref<CObjDelay>> objDelays;

private:
    static void start(const engine::Ref<CObjDelay>& delay);
};

/// Carries a data file for a developer's scene; nothing reads it.
class CObjTemplateData : public engine::Component {
public:
    static void describe(engine::Schema<CObjTemplateData> schema);

    std::string o_dataFile;
    static inline bool o_isRunGame = false;
};

} // namespace app::ToolkitUtils
