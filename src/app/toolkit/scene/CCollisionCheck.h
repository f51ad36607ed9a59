// Hands the trigger and collision events of its node to callback fields, so that code which does not own the node can
// react to contacts.
#pragma once

#include "engine/world/Contacts.h"

namespace app::ToolkitUtils {

class CCollisionCheck : public engine::ContactListener {
public:
    static void describe(engine::Schema<CCollisionCheck> schema);

    /// Each gets the other collider; an empty field is skipped.
    engine::Callback<void(engine::Collider&)> d_OnTriggerEnter, d_OnTriggerExit, d_OnTriggerStay;
    engine::Callback<void(const engine::Collision&)> d_OnCollisionEnter, d_OnCollisionExit, d_OnCollisionStay;

    void onTriggerEnter(engine::Collider& other) override { d_OnTriggerEnter(other); }
    void onTriggerStay(engine::Collider& other) override { d_OnTriggerStay(other); }
    void onTriggerExit(engine::Collider& other) override { d_OnTriggerExit(other); }
    void onCollisionEnter(const engine::Collision& collision) override { d_OnCollisionEnter(collision); }
    void onCollisionStay(const engine::Collision& collision) override { d_OnCollisionStay(collision); }
    void onCollisionExit(const engine::Collision& collision) override { d_OnCollisionExit(collision); }
};

} // namespace app::ToolkitUtils
