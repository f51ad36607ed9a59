#include "app/toolkit/time/CObjDelay.h"

#include "base/CallStack.h"
#include "base/Log.h"

using namespace engine;

namespace app::ToolkitUtils {

REGISTER_COMPONENT(CObjDelay);
REGISTER_COMPONENT(CObjDelayRoot);
REGISTER_COMPONENT(CObjTemplateData);

void parseValue(std::string_view text, ObjDelayType& value) {
    constexpr std::pair<std::string_view, ObjDelayType> names[] = {{"e00_hide", ObjDelayType::e00_hide},
                                                                   {"0", ObjDelayType::e00_hide},
                                                                   {"e01_destroy", ObjDelayType::e01_destroy},
                                                                   {"1", ObjDelayType::e01_destroy}};
    for (const auto& [name, type] : names)
        if (text == name)
            return static_cast<void>(value = type);
    throw std::invalid_argument(fmt::format("\"{}\" is no ObjDelayType", text));
}

void CObjDelay::describe(Schema<CObjDelay> schema) {
    schema.field("o_delay", &CObjDelay::o_delay).field("delayType", &CObjDelay::delayType);
}

void CObjDelay::onCreate() {
    if (const Ref<CObjDelayRoot> root = node().componentInParents<CObjDelayRoot>())
        root->add(*this);
}

void CObjDelay::S_OnEnable() {
    startTask(delay());
}

Task CObjDelay::delay() {
    co_await seconds(o_delay);
    if (delayType == ObjDelayType::e01_destroy)
        node().destroy();
    else
        node().setActive(false);
}

void CObjDelayRoot::add(CObjDelay& delay) {
    objDelays.emplace_back(delay);
    if (isActiveAndEnabled())
        start(objDelays.back());
}

void CObjDelayRoot::onEnable() {
    for (const Ref<CObjDelay>& delay : objDelays)
        start(delay);
}

void CObjDelayRoot::start(const Ref<CObjDelay>& delay) {
    try {
        if (!delay)
            throw std::runtime_error("the delayed node was destroyed");
        delay->S_OnEnable();
    } catch (const std::exception& error) {
        base::logError("错误...Message=={}\nStackTrace=={}", error.what(), base::captureStack());
    }
}

void CObjTemplateData::describe(Schema<CObjTemplateData> schema) {
    schema.field("o_dataFile", &CObjTemplateData::o_dataFile);
}

} // namespace app::ToolkitUtils
