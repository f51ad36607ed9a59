/*
 * Finds which enabled colliders touch and tells the listeners on their nodes when a contact
 * begins, lasts and ends. The first listener updated in a frame runs the pass for all of them; it
 * compares the new contacts with those kept in `touching` from the pass before. A collider that is
 * disabled between passes has its contacts ended at once through `endContactsOf`.
 */
#include "engine/world/Contacts.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

std::vector<ContactListener*> listeners;

/// A contact as the collider `own` of a listening node sees it with `other`.
struct Touch {
    Ref<Collider> own, other;
    bool trigger = false;
    Vec3 point{0};

    // The point is left out, so a contact that slides along a surface goes on as the same one.
    bool sameAs(const Touch& touch) const { return own == touch.own && other == touch.other; }
};

std::vector<Touch> touching;
/// Where each collider's node stood at the last pass, for the speeds.
std::unordered_map<const Collider*, Vec3> lastPlaces;
// Below any frame count, so that the first pass runs.
int64_t lastFrame = -1;

template <class Event>
void tell(const Ref<Collider>& own, const Event& event) {
    if (!own)
        return;
    // Goes through a copy of the list, since a listener may add or remove components while it is
    // told.
    for (Component* component : std::vector(own->node().components().begin(), own->node().components().end()))
        if (auto* listener = dynamic_cast<ContactListener*>(component); listener && listener->isActiveAndEnabled())
            guarded([&] { event(*listener); });
}

Vec3 moved(const Collider& collider, const std::unordered_map<const Collider*, Vec3>& before) {
    const auto found = before.find(&collider);
    // A collider that the last pass did not see counts as not having moved.
    return found == before.end() ? Vec3(0) : collider.node().worldPosition() - found->second;
}

void report(const Touch& touch, bool began, const std::unordered_map<const Collider*, Vec3>& before) {
    // A listener told of an earlier contact in this pass may have destroyed either collider: its exits were told
    // as it went, and the rest of the pass goes on without it.
    if (!touch.own || !touch.other)
        return;
    Collider& other = *touch.other;
    if (touch.trigger) {
        tell(touch.own, [&](ContactListener& listener) {
            began ? listener.onTriggerEnter(other) : listener.onTriggerStay(other);
        });
        return;
    }
    const float seconds = Time::delta();
    // The speed of `other` as seen from `own`: if `other` moved 0.1 along x in 0.02 seconds and
    // `own` stood still, it is 5 along x. A frame of no length gives zero instead of a division by
    // zero.
    const Vec3 relative = moved(other, before) - moved(*touch.own, before);
    const Collision collision{{touch.point}, touch.other, seconds > 0 ? relative / seconds : Vec3(0)};
    tell(touch.own, [&](ContactListener& listener) {
        began ? listener.onCollisionEnter(collision) : listener.onCollisionStay(collision);
    });
}

void reportEnd(const Touch& touch) {
    if (touch.trigger) {
        // A trigger exit passes a reference and so needs a live `other`; a collision exit passes
        // the `Ref`, which may be empty by then.
        if (touch.other)
            tell(touch.own, [&](ContactListener& listener) { listener.onTriggerExit(*touch.other); });
        return;
    }
    const Collision collision{{}, touch.other, Vec3(0)};
    tell(touch.own, [&](ContactListener& listener) { listener.onCollisionExit(collision); });
}

} // namespace

void ContactListener::update() {
    updateContacts();
}

void ContactListener::onEnable() {
    listeners.push_back(this);
}

void ContactListener::onDisable() {
    std::erase(listeners, this);
}

void ContactListener::endContactsOf(const Collider& collider) {
    lastPlaces.erase(&collider);
    const auto involved = [&](const Touch& touch) {
        return touch.own.get() == &collider || touch.other.get() == &collider;
    };
    // The contacts leave `touching` before anyone is told, since a listener may disable another
    // collider and come back in here, and so that the next pass does not end them again.
    std::vector<Touch> ended;
    std::ranges::copy_if(touching, std::back_inserter(ended), involved);
    std::erase_if(touching, involved);
    for (const Touch& touch : ended)
        reportEnd(touch);
}

void ContactListener::updateContacts() {
    if (Time::frameCount() == lastFrame)
        return;
    lastFrame = Time::frameCount();
    const std::vector<Collider*> colliders(Collider::enabled().begin(), Collider::enabled().end());
    std::vector<Touch> now;
    for (Collider* own : colliders) {
        const bool heard = std::ranges::any_of(
            listeners, [&](const ContactListener* listener) { return &listener->node() == &own->node(); });
        if (!heard)
            continue;
        // Pairs are ordered: when both nodes have listeners, the contact is stored twice, once
        // from each side. Colliders on the same node do not touch each other.
        for (Collider* other : colliders) {
            Vec3 point;
            if (&other->node() != &own->node() && Collider::overlap(*own, *other, &point))
                now.push_back({own, other, own->isTrigger || other->isTrigger, point});
        }
    }
    const std::unordered_map<const Collider*, Vec3> before = std::move(lastPlaces);
    lastPlaces.clear();
    for (const Collider* collider : colliders)
        lastPlaces[collider] = collider->node().worldPosition();

    // The new contacts are in place before the first report, so `endContactsOf`, called from a
    // listener, finds them, while the loops below run on their own lists. Ends come first: going
    // from touching B to touching C tells the exit from B, then the entry to C.
    const std::vector<Touch> was = std::exchange(touching, now);
    for (const Touch& old : was)
        if (std::ranges::none_of(now, [&](const Touch& touch) { return touch.sameAs(old); }))
            reportEnd(old);
    for (const Touch& touch : now)
        report(touch, std::ranges::none_of(was, [&](const Touch& old) { return old.sameAs(touch); }), before);
}

} // namespace engine
