/*
 * Keeps the nodes from which scores are drawn in named pools, and catches removed nodes to park
 * them there again. `take` hands out a clone from a pool, and the removal hook works out from a
 * node's name which pool it returns to, so the names that drawing code gives its nodes matter. The
 * living components are listed in `users`: one of them holds the hook, and the pools are cleared
 * when the last is destroyed.
 */
#include "app/score/layout/drawing/ScorePools.h"

#include "app/core/nodes/ObjectPool.h"
#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/drawing/UISkewImage.h"
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"
#include "base/Text.h"
#include "engine/graphics/TextMesh.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(ScorePools);

namespace {

constexpr float chordNameSize = 30, lyricsSize = 22;

// In order of creation; the last entry inherits the hook when its holder is destroyed.
std::vector<Ref<ScorePools>> users;

/// Leaves a pool that exists alone.
void createPool(std::string_view name, int size, NodeKind kind, const std::function<void(Node&)>& equip) {
    ObjectPool& objects = ObjectPool::getInstance();
    if (objects.hasPool(name))
        return;
    Node& prototype = Node::create(std::string(name), objects.getPoolRootObject(), kind);
    // The prototype must be complete before the pool is made from it.
    equip(prototype);
    objects.createPool(prototype.name(), size, prototype);
}

void createGlyphPool(std::string_view name, int size, const Sprite& sprite = {}) {
    // `equip` runs before `createPool` returns, so capturing `sprite` by reference is enough.
    // Pools made without a sprite leave it to the caller to set one.
    createPool(name, size, NodeKind::Ui, [&](Node& node) {
        auto& image = node.addComponent<UISkewImage>();
        image.setRaycastTarget(false);
        image.setSprite(sprite);
    });
}

void createTextPool(std::string_view name, int size, float fontSize, TextAnchor anchor) {
    createPool(name, size, NodeKind::Plain, [&](Node& node) {
        auto& text = node.addComponent<TextMesh>();
        text.setFontSize(fontSize);
        text.setAlignment(anchor);
    });
}

/// Large enough that scrolling seldom has to make a node.
void createMissingPools() {
    const CCStaveSpriteSet& sprites = CCStaveSpriteSet::Instance();
    // Hidden, so that no frame walks the thousands of parked nodes.
    ObjectPool::getInstance().getPoolRootObject().setActive(false);

    createGlyphPool(pools::image, 1200);
    createGlyphPool(pools::sprite, 150);
    createPool(pools::element, 600, NodeKind::Plain, [](Node&) {});
    createTextPool(pools::staffChordName, 100, chordNameSize, TextAnchor::LowerCenter);
    createTextPool(pools::lyrics, 150, lyricsSize, TextAnchor::UpperCenter);
    createGlyphPool(pools::bar, 1000);
    createGlyphPool(pools::chordTone, 250, sprites.deadSprite);
    createGlyphPool(pools::dot, 150, sprites.dottedSprite);
    createGlyphPool(pools::doubleDot, 50, sprites.doubleDottedSprite);
    createGlyphPool(pools::noteBackground, 1000, sprites.noteBackgroundSprite);
    createGlyphPool(pools::mutedString, 100, sprites.getChordNameSprite("x"));
    createGlyphPool(pools::openString, 150, sprites.getChordNameSprite("o"));
    createGlyphPool("chord_-", 50, sprites.getChordNameSprite("-"));
    createGlyphPool("chordTable6x4", 50, sprites.getChordTableSprite("6x4"));
    createGlyphPool("chordTable4x4", 30, sprites.getChordTableSprite("4x4"));
    createTextPool(pools::chordName, 50, chordNameSize, TextAnchor::LowerCenter);
    // One pool for each character in the sprite map, named by the prefix and that character.
    for (const auto& [digit, sprite] : sprites.noteNumSpriteMap)
        createGlyphPool(std::string(pools::fretDigit) + digit, 100, sprite);
    for (const auto& [digit, sprite] : sprites.jpNumSpriteMap)
        createGlyphPool(std::string(pools::numberedDigit) + digit, 100, sprite);
}

bool startsWith(std::string_view name, std::string_view prefix) {
    // A name shorter than the prefix stays whole in `substr` and cannot match.
    return equalsIgnoringCase(name.substr(0, prefix.size()), prefix);
}

// A name that begins with one of the three listed pools may go on in any way: "imageNode12"
// belongs to "imageNode". Other names must match their pool exactly once the colour suffix is off,
// so "backNode1-doColor" belongs to "backNode1".
std::string poolOf(std::string_view name) {
    for (const std::string_view pool : {pools::element, pools::image, pools::line}) {
        if (startsWith(name, pool))
            return std::string(pool);
    }
    if (name.ends_with(pools::colorableSuffix))
        name.remove_suffix(pools::colorableSuffix.size());
    return std::string(name);
}

} // namespace

// `pool` has to be a name that `createMissingPools` knows, or a pool that exists already, because
// the clone is dereferenced unchecked.
Node& ScorePools::take(std::string_view pool) {
    // Any screen may have cleared the app's pools.
    if (!ObjectPool::getInstance().hasPool(pool))
        createMissingPools();
    return *clone({}, true, pool);
}

void ScorePools::installHook() {
    onRevemoFromParentHandle = bind(&ScorePools::OnRevemoFromParentHandle);
}

// The children go first in either case, so that a parked node does not come back with old drawings
// on it. A node whose name leads to no existing pool is left to the caller to destroy.
bool ScorePools::OnRevemoFromParentHandle(Node& node) {
    const std::string pool = poolOf(node.name());
    const bool parks = ObjectPool::getInstance().hasPool(pool);
    // A wrapped line of the staff view that is parked keeps its staves, and gives back only what was drawn on them.
    if (pool == pools::line && parks) {
        for (const std::string_view path : pools::lineContainers)
            removeAllChildren(node.find(path));
    } else {
        removeAllChildren(node);
    }
    if (!parks)
        return true;

    // A tween that went on running would move or recolour the node after its next user has taken
    // it. Tweens may be bound to the node or to one of its components, so both are stopped.
    killTweens(node);
    for (const Component* component : node.components())
        killTweens(*component);
    // Drops whatever was added to the name, so that the node bears its pool's name again.
    node.setName(pool);
    ObjectPool::getInstance().recycle(node);
    return false;
}

void ScorePools::onCreate() {
    users.emplace_back(this);
    createMissingPools();
}

void ScorePools::onDestroy() {
    // Also drops references that have gone empty, which would otherwise keep `users` from ever
    // being empty.
    std::erase_if(users, [&](const Ref<ScorePools>& user) { return !user || user.get() == this; });
    // Another component may have taken over the hook since; it is then left alone. This has to be
    // read before the hook is reset.
    const bool ownsHook = onRevemoFromParentHandle == ExtendsHandle(bind(&ScorePools::OnRevemoFromParentHandle));
    if (ownsHook)
        onRevemoFromParentHandle = nullptr;
    if (users.empty())
        ObjectPool::getInstance().clear();
    else if (ownsHook)
        users.back()->installHook();
}

} // namespace app
