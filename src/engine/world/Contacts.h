// Trigger and collision events: each frame the enabled colliders are tested for overlap, and a listener on a node
// hears when another collider starts, goes on or stops touching one of its own. There are no dynamics: what moves
// the nodes is the app.
#pragma once

#include "engine/world/Collider.h"

#include <vector>

namespace engine {

struct Collision {
    /// Where the two touch, roughly: between their nearest points.
    std::vector<Vec3> contacts;
    /// The other one.
    Ref<Collider> collider;
    /// How fast the other moves against this one, from their moves since the frame before.
    Vec3 relativeVelocity{0};
};

/// Hears the contacts of the colliders on its own node. Contacts with a trigger on either side are trigger events;
/// the others collisions. Each begins with an enter in the first frame of the contact, stays in the frames after, and
/// exits in the first frame without it, or when either collider goes.
class ContactListener : public Component {
public:
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}

    /// The first listener to update in a frame tests the contacts of all. A listener that overrides these calls them.
    void update() override;
    void onEnable() override;
    void onDisable() override;

    /// Tests the contacts now; once a frame, whoever asks first.
    static void updateContacts();
    /// Ends every contact of a collider that goes, while it is still there to be named in the exits.
    static void endContactsOf(const Collider& collider);
};

} // namespace engine
