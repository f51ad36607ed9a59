// Hands the trigger and collision events of its node to callback fields, so that code which does not own the node can
// react to contacts.
#pragma once

#include "engine/world/Contacts.h"

namespace app::ToolkitUtils {

using namespace engine;

class CCollisionCheck : public ContactListener {
public:
    static void describe(Schema<CCollisionCheck> schema);

    /// Each gets the other collider; an empty field is skipped.
    Callback<void(Collider&)> d_OnTriggerEnter, d_OnTriggerExit, d_OnTriggerStay;
    Callback<void(const Collision&)> d_OnCollisionEnter, d_OnCollisionExit, d_OnCollisionStay;

    void onTriggerEnter(Collider& other) override { d_OnTriggerEnter(other); }
    void onTriggerStay(Collider& other) override { d_OnTriggerStay(other); }
    void onTriggerExit(Collider& other) override { d_OnTriggerExit(other); }
    void onCollisionEnter(const Collision& collision) override { d_OnCollisionEnter(collision); }
    void onCollisionStay(const Collision& collision) override { d_OnCollisionStay(collision); }
    void onCollisionExit(const Collision& collision) override { d_OnCollisionExit(collision); }
};

} // namespace app::ToolkitUtils
