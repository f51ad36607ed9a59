#include "app/core/pages/PanelManager.h"

#include "app/core/AppConfig.h"
#include "app/core/PlatformUtil.h"
#include "app/core/pages/Alerts.h"
#include "app/core/resources/ResourceManager.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Mask.h"
#include "engine/templates/Templates.h"
#include "engine/tween/Tween.h"

#include <ranges>

using namespace engine;

namespace app {

REGISTER_COMPONENT(BasePanel);

namespace {

constexpr float slideSeconds = 0.3f;
constexpr float hideBelowSeconds = 0.4f;
constexpr float notchHeight = 44;

void setShown(const Ref<Node>& node, bool shown) {
    if (node)
        node->setActive(shown);
}

/// Paints `over` on top of `under`, both straight colours.
Color composite(Color under, Color over) {
    const float a = over.a + under.a * (1 - over.a);
    if (a <= 0)
        return Color::clear();
    const auto mix = [&](float o, float u) { return (o * over.a + u * under.a * (1 - over.a)) / a; };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), a};
}

/// The colour that a plain or graded image shows at a point of the world.
Color colourAt(const Image& image, const Rect& rect, Vec2 point) {
    Color colour = image.color() * image.tint();
    if (const auto& gradient = image.gradient()) {
        const float radians = glm::radians(gradient->degrees);
        const Vec2 direction{std::cos(radians), std::sin(radians)};
        const float span = std::abs(rect.width() * direction.x) + std::abs(rect.height() * direction.y);
        const float t =
            std::clamp(0.5f + glm::dot(point - rect.center(), direction) / std::max(span, 1.0f), 0.0f, 1.0f);
        const auto lerp = [t](float from, float to) { return from + (to - from) * t; };
        const Color& a = gradient->start;
        const Color& b = gradient->end;
        colour = colour * Color{lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
    }
    return colour;
}

/// A page kept clear of the notch leaves a strip above it. The strip carries on what the page shows along its top
/// edge, a header's colour or the title bar's as it fades in, and keeps taps there from reaching the screen below.
class NotchStrip : public Component {
public:
    void lateUpdate() override {
        Node* page = node().parent();
        if (!page)
            return;
        const Rect top = page->worldRect();
        const float y = top.max.y - 1;
        const Color left = shownAt(*page, {top.min.x + 1, y});
        const Color right = shownAt(*page, {top.max.x - 1, y});
        Image& strip = node().require<Image>();
        strip.setColor(Color::white());
        strip.setGradient(Gradient{left, right, 0});
    }

private:
    /// What the page's plain images paint at the point, from the backdrop up; pictures are left out, as their pixels
    /// are not known here.
    Color shownAt(Node& page, Vec2 point) const {
        Color shown = Color::clear();
        for (const Ref<Image>& image : page.componentsInChildren<Image>()) {
            const Node& owner = image->node();
            if (&owner == &node() || !image->isActiveAndEnabled() || image->sprite())
                continue;
            const Rect rect = owner.worldRect();
            if (!rect.contains(point) || clippedAway(owner, page, point))
                continue;
            Color colour = colourAt(*image, rect, point);
            colour.a *= fadeOf(owner, page);
            shown = composite(shown, colour);
        }
        return shown;
    }

    static bool clippedAway(const Node& owner, const Node& page, Vec2 point) {
        for (const Node* at = &owner; at && at != &page; at = at->parent()) {
            const Mask* mask = at->findComponent<Mask>();
            if (mask && mask->isActiveAndEnabled() &&
                (!at->worldRect().contains(point) || (at == &owner && !mask->showMaskGraphic())))
                return true;
        }
        return false;
    }

    static float fadeOf(const Node& owner, const Node& page) {
        float alpha = 1;
        for (const Node* at = &owner; at; at = at == &page ? nullptr : at->parent())
            if (const CanvasGroup* group = at->findComponent<CanvasGroup>())
                alpha *= group->alpha();
        return alpha;
    }
};

void guardNotchStrip(Node& page) {
    constexpr std::string_view guardName = "NotchStrip";
    if (page.find(guardName))
        return;
    Node& strip = Node::create(std::string(guardName), page);
    strip.setAnchors({0, 1}, {1, 1});
    strip.setPivot({0.5f, 0});
    strip.setOffsets({0, 0}, {0, notchHeight});
    strip.setAsFirstSibling();
    strip.addComponent<Image>();
    strip.addComponent<NotchStrip>();
}

} // namespace

Ref<Node> PanelManager::ShowPanle(UIName name, const Ref<Node>& parent, const Args& parameter) {
    const std::string path = basePanelPath + std::string(nameOf(name));
    // In bundle mode a page's template comes from the templates' bundle when it has one.
    std::unique_ptr<Node> fromBundle =
        AppConfig::BundleMode ? ResourceManager::Instance().buildFromBundle("Panels/" + std::string(nameOf(name)))
                              : nullptr;
    const bool hasTemplate = fromBundle || Templates::exists(path);
    const Ref<Node> canvas = Scenes::find("Canvas");
    if (!hasTemplate || !(parent || canvas)) {
        logError("The page {} has no {}", nameOf(name), hasTemplate ? "canvas" : "template");
        if (name != UIName::ToastPanel)
            showNotAvailableToast();
        return {};
    }
    if (name == UIName::ToastPanel)
        closePage(findPage(name));
    if (canvas) {
        currCanvasWidth = canvas->size().x;
        currCanvasHeight = canvas->size().y;
    }

    const Ref<Node> page = fromBundle ? Node::adopt(std::move(fromBundle), parent ? parent : canvas)
                                      : Templates::instantiate(path, parent ? parent : canvas);
    if (const Ref<BasePanel> panel = page ? page->component<BasePanel>() : nullptr; panel && !parameter.empty())
        panel->setActiveParameter(parameter);
    if (!page)
        return {};
    page->setName(std::string(nameOf(name)));
    SetPosition(*page);
    PreparePanelMap(name, *page, bool(parent));
    return page;
}

Ref<Node> PanelManager::ShowPanleWithAnim(UIName name, const Ref<Node>& parent, const Args& parameter) {
    return ShowPanleWithAnimCallback(name, parent, {}, parameter);
}

Ref<Node> PanelManager::ShowPanleWithAnimDisableObj(UIName name, const Ref<Node>& parent, Ref<Node> disableObj,
                                                    const Args& parameter) {
    if (const Ref<Node> canvas = Scenes::find("Canvas"); canvas && !parent && !disableObj)
        disableObj = canvas->find("MainPanel");
    const Action hide = [disableObj] { setShown(disableObj, false); };
    const Ref<Node> page = ShowPanleWithAnimCallback(name, parent, hide, parameter);
    if (Page* entry = entryOf(page))
        entry->covered = disableObj;
    return page;
}

Ref<Node> PanelManager::ShowPanleWithAnimCallback(UIName name, const Ref<Node>& parent, Action callback,
                                                  const Args& parameter) {
    const Ref<Node> page = ShowPanle(name, parent, parameter);
    if (Page* entry = entryOf(page)) {
        entry->embedded = false;
        page->setAnchoredX(currCanvasWidth);
        tween(page).anchoredX(0, slideSeconds).onComplete(std::move(callback));
    }
    return page;
}

void PanelManager::PreparePanelMap(UIName name, Node& panel, bool hasParent) {
    std::erase_if(_pages, [](const Page& page) { return !page.node; });

    Page page{.name = name, .node = panel, .embedded = hasParent && !isAlertPanel(name)};
    // One that opens inside a page on its way out, as a late reply may open it, goes with that page.
    page.closing = std::ranges::any_of(
        _pages, [&](const Page& other) { return other.closing && other.node && panel.isWithin(*other.node); });
    const Ref<Node> below = topScreen();
    // The loading page has to keep running: it lets its scene in, and turns its canvas back afterwards.
    if (!isAlertPanel(name) && !hasParent && below && entryOf(below)->name != UIName::LoadingScenePanel) {
        page.hideBelow = panel.bind([below] { setShown(below, false); });
        Timers::after(hideBelowSeconds, page.hideBelow, Clock::Real);
    }
    _pages.push_back(std::move(page));
}

void PanelManager::PopPanelInMap(UIName name, bool animation) {
    // A page that is sliding out still counts, so that a second tap on its back button spares its twin below.
    for (const Page& page : _pages | std::views::reverse) {
        if (page.name == name && page.node)
            return closePage(Ref(page.node), animation);
    }
}

void PanelManager::closePage(const Ref<Node>& page, bool animation) {
    Page* entry = entryOf(page);
    if (!entry || (entry->closing && animation))
        return;
    const Ref<Node> covered = entry->covered;
    // The pages opened inside it, such as its alerts, go with it: left open, one of them would stand as the page in
    // front, and the page below would never be shown again.
    for (Page& inner : _pages) {
        if (inner.node && inner.node->isWithin(*page)) {
            inner.closing = true;
            if (inner.hideBelow)
                Timers::cancel(inner.hideBelow);
        }
    }
    killTweens(*page);

    if (animation) {
        // On its way out it is out of reach: a tap on it would act for a page that the user has left.
        page->ensureComponent<CanvasGroup>().setBlocksRaycasts(false);
        tween(page).anchoredX(currCanvasWidth, slideSeconds).onComplete([page] { page->destroy(); });
    } else {
        page->destroy();
    }
    showTopPage();
    uncover(covered);
}

void PanelManager::ClearPanel() {
    const std::vector<Page> pages = _pages;
    for (const Page& page : pages | std::views::reverse) {
        if (page.node && !isAlertPanel(page.name))
            page.node->destroy();
    }
    for (const Page& page : pages)
        uncover(page.covered);
    showTopPage();
}

// With the pages it lies in: an alert may have opened inside a page while the next one was sliding over it.
void PanelManager::showTopPage() const {
    const Ref<Node> top = topScreen();
    std::vector<Ref<Node>> shown;
    for (const Page& page : _pages) {
        if (top && page.isOpen() && top->isWithin(*page.node))
            shown.push_back(page.node);
    }
    // A page that shows may open others, and so change the list.
    for (const Ref<Node>& page : shown)
        setShown(page, true);
}

void PanelManager::uncover(const Ref<Node>& covered) const {
    if (std::ranges::none_of(_pages, [&](const Page& page) { return page.isOpen() && page.covered == covered; }))
        setShown(covered, true);
}

void PanelManager::showAnimation(const Ref<Node>& go, int inPosition, int outPosition, bool isClose, UIName name) {
    const Tween arrival = tween(go).anchoredX(inPosition, slideSeconds);
    if (isClose)
        arrival.onComplete(bind([this, name] { ClosePanel(name); }));
    if (go->parent() && go->siblingIndex() > 0)
        tween(go->parent()->child(go->siblingIndex() - 1)).anchoredX(outPosition, slideSeconds);
}

void PanelManager::SetPosition(Node& go) const {
    const bool coversNotch = go.name() == "GameSharePanel" || go.name() == "ToastPanel" || go.name() == "DialogPanel";
    go.setLocalScale(Vec3(1));
    go.setLocalEulerAngles(Vec3(0));
    go.setZ(0);
    go.setAsLastSibling();
    const bool clearsNotch = PlatformUtil::isiPhoneX() && !coversNotch;
    go.setOffsets({0, 0}, {0, clearsNotch ? -notchHeight : 0});
    if (clearsNotch)
        guardNotchStrip(go);
}

bool PanelManager::isAlertPanel(UIName name) {
    return std::ranges::find(UIAlertName, name) != std::end(UIAlertName);
}

Ref<Node> PanelManager::findPage(UIName name) const {
    for (const Page& page : _pages | std::views::reverse) {
        if (page.name == name && page.isOpen())
            return page.node;
    }
    return {};
}

bool PanelManager::isInFront(const Node& node) const {
    if (std::ranges::any_of(_pages,
                            [&](const Page& page) { return page.closing && page.node && node.isWithin(*page.node); }))
        return false;
    for (const Page& page : _pages | std::views::reverse) {
        if (page.isScreen() && page.node->activeInHierarchy())
            return node.isWithin(*page.node);
    }
    return true;
}

PanelManager::Page* PanelManager::entryOf(const Ref<Node>& page) {
    const auto entry = std::ranges::find(_pages, page.get(), [](const Page& other) { return other.node.get(); });
    return page && entry != _pages.end() ? &*entry : nullptr;
}

std::vector<UIName> PanelManager::openScreens() const {
    std::vector<UIName> names;
    for (const Page& page : _pages) {
        if (page.isScreen())
            names.push_back(page.name);
    }
    return names;
}

// A tab that was made after the page over it is no screen: hiding it for the next page would leave that page standing,
// and showing it alone when the next page closes would leave that page hidden.
Ref<Node> PanelManager::topScreen() const {
    for (const Page& page : _pages | std::views::reverse) {
        if (page.isScreen())
            return page.node;
    }
    return {};
}

bool takeKey(const Component& owner, Key key) {
    if (!Input::keyDown(key) || !PanelManager::Instance().isInFront(owner.node()))
        return false;
    Input::consumeKey(key);
    return true;
}

bool takeBackKey(const Component& owner) {
    return takeKey(owner, Key::Escape) || takeKey(owner, Key::Q);
}

} // namespace app
