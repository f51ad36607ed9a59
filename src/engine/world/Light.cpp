/*
 * Keeps enabled lights in order of enabling, so that disabling the newest hands over to the one
 * before.
 */
#include "engine/world/Light.h"

namespace engine {

namespace {

std::vector<Light*> living;

} // namespace

void Light::describe(Schema<Light> schema) {
    schema.field("color", &Light::color).field("intensity", &Light::intensity).field("ambient", &Light::ambient);
}
REGISTER_COMPONENT(Light);

const Light* Light::current() {
    // Null while no light is enabled; callers must check.
    return living.empty() ? nullptr : living.back();
}

void Light::onEnable() {
    living.push_back(this);
}

void Light::onDisable() {
    std::erase(living, this);
}

} // namespace engine
