// The app's one stack of pages: opens them on the active scene's canvas, slides them, and hides what they cover.
#pragma once

#include "app/core/Singleton.h"
#include "app/core/pages/BasePanel.h"
#include "app/core/pages/UIName.h"
#include "engine/input/Input.h"

namespace app {

/// The opening calls return the page's node, or nothing when the page has no template. Without a parent a page goes
/// on the node "Canvas", and 0.4 s later the page below it is hidden, unless the new one is an alert page.
class PanelManager : public Singleton<PanelManager> {
public:
    static constexpr const char* basePanelPath = "Prefabs/Panels/";

    /// A new toast replaces the old one; any other page may be open several times.
    engine::Ref<engine::Node> ShowPanle(UIName name, const engine::Ref<engine::Node>& parent = {},
                                        const Args& parameter = {});
    engine::Ref<engine::Node> ShowPanle(UIName name, const engine::Ref<engine::Node>& parent, bool /*isAnimation*/,
                                        const Args& parameter) {
        return ShowPanle(name, parent, parameter);
    }
    /// These three slide the page in from the right.
    engine::Ref<engine::Node> ShowPanleWithAnim(UIName name, const engine::Ref<engine::Node>& parent = {},
                                                const Args& parameter = {});
    /// Hides `disableObj` from the end of the slide until the page closes. Without it and a parent, that is the home
    /// scene's "MainPanel".
    engine::Ref<engine::Node> ShowPanleWithAnimDisableObj(UIName name, const engine::Ref<engine::Node>& parent = {},
                                                          engine::Ref<engine::Node> disableObj = {},
                                                          const Args& parameter = {});
    engine::Ref<engine::Node> ShowPanleWithAnimCallback(UIName name, const engine::Ref<engine::Node>& parent,
                                                        engine::Action callback, const Args& parameter = {});

    /// These close the topmost page of that name, and show what it covered at once.
    void ClosePanel(UIName name) { PopPanelInMap(name, false); }
    void ClosePanelWidthAnim(UIName name) { PopPanelInMap(name, true); }
    void PopPanelInMap(UIName name, bool animation);
    /// Closes this very page, wherever it lies in the stack.
    void closePage(const engine::Ref<engine::Node>& page, bool animation = false);
    /// Closes all but the alert pages.
    void ClearPanel();

    /// Slides `go` to x = `inPosition` and its previous sibling to `outPosition`; then closes `name`, if asked to.
    void showAnimation(const engine::Ref<engine::Node>& go, int inPosition, int outPosition, bool isClose, UIName name);
    /// Makes a new page fill its parent, above its siblings.
    void SetPosition(engine::Node& go) const;

    static bool isAlertPanel(UIName name);
    /// The topmost open page of that name, if any.
    engine::Ref<engine::Node> findPage(UIName name) const;
    /// Whether no page but a toast lies over `node`.
    bool isInFront(const engine::Node& node) const;
    /// The open pages that are screens of their own, bottom first: no toast, no tab.
    std::vector<UIName> openScreens() const;

    float currCanvasWidth = 750;
    float currCanvasHeight = 1334;

private:
    struct Page {
        UIName name;
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Node> covered; ///< The node that was hidden for this page, beside the page below.
        engine::Action hideBelow;          ///< The timer's, which closing cancels.
        bool embedded = false;             ///< A part of its parent, such as a tab, and no screen of its own.
        bool closing = false;              ///< Sliding out.

        bool isOpen() const { return node && !closing; }
        /// Open, and a screen of its own rather than a toast or a part of another page.
        bool isScreen() const { return isOpen() && name != UIName::ToastPanel && !embedded; }
    };

    void PreparePanelMap(UIName name, engine::Node& panel, bool hasParent);
    Page* entryOf(const engine::Ref<engine::Node>& page);
    /// The page that the user sees, or null when no page covers the scene.
    engine::Ref<engine::Node> topScreen() const;
    void showTopPage() const;
    void uncover(const engine::Ref<engine::Node>& covered) const;

    std::vector<Page> _pages; ///< Bottom first.
};

/// For `update`: whether `key` went down in this frame for the page or scene that `owner` is part of. That holds only
/// while nothing lies over it and no text field has the focus. The key is then used up.
bool takeKey(const engine::Component& owner, engine::Key key);
/// The same for the back key: Escape, or Q.
bool takeBackKey(const engine::Component& owner);

} // namespace app
