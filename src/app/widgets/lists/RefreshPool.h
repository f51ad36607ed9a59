// Lays out items of different sizes in a scroll view's content, and keeps nodes only for those in view.
#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace app {

inline namespace DRUSKREFRESHPOOL {

/// An item is named by its template's key and an index that the screen chooses. Call `Refresh` after adding items and
/// whenever the view scrolls. An operation on an unknown key or item does nothing.
class RefreshPool {
public:
    struct Item {
        std::string key;
        int index = 0;
        base::Vec2 pos{0}; ///< Of its top-left corner.
        base::Vec2 size{0};
        engine::Ref<engine::Node> obj;
        int listPosition = 0;

        bool isShow() const { return bool(obj); }
    };
    using OnItemInit = engine::Callback<void(engine::Node& obj, const std::string& key, int index)>;
    using OnRemoveItem = engine::Callback<void(const std::string& key, int listPosition)>;
    /// Given one, the pool leaves the moving of nodes, and the next `Refresh`, to the screen.
    using OnItemRefreshPos =
        engine::Callback<void(engine::Node& obj, const std::string& key, int index, base::Vec2 targetPos)>;

    /// The content's parent is the viewport.
    explicit RefreshPool(const engine::Ref<engine::Node>& content) : _content(content) {}

    void AddTemplate(const std::string& key, const engine::Ref<engine::Node>& model);
    /// Across the list, a size of 0 leaves the node as its template has it.
    void AddItem(const std::string& key, int index, base::Vec2 size);
    /// Leaves the content's size alone.
    void AddItem(const std::string& key, int index, base::Vec2 pos, base::Vec2 size);
    /// After the item (upKey, upIndex), or first when there is no such item.
    void AddByIndex(const std::string& upKey, int upIndex, const std::string& currentKey, int currentIndex,
                    base::Vec2 size);
    /// Without `updateAll` a gap stays.
    void RemoveByIndex(const std::string& key, int index, bool updateAll, const OnItemRefreshPos& onRefresh = {});
    void ReviseByIndex(const std::string& key, int index, base::Vec2 size, const OnItemRefreshPos& onRefresh = {});
    /// Leaves the content with no length. `isDelete` destroys the spare nodes too.
    void Clear(bool isDelete);
    void removeAllChildren();

    /// Both ends of the view are brought up to date, whatever `refreshDir` says.
    void Refresh(bool farceRefreshAll = false, int refreshDir = 0);
    /// Binds every node again.
    void FarceRefreshAll();

    /// In the order in which they got their nodes.
    std::vector<Item> GetAllVisibleItem() const;
    base::Vec2 GetItemPosition(const std::string& key, int index) const;
    std::optional<Item> GetCenterItem(const std::string& key) const;

    /// A node of the content that is no item, but is hidden while out of view.
    void AddToOtherRefreshObj(const std::string& key, const engine::Ref<engine::Node>& obj) {
        _others.emplace(key, obj);
    }
    void RemoveOtherRefreshObj(const std::string& key) { _others.erase(key); }

    bool isHorizontal = false;
    float space = 0;
    float startSpace = 0;
    float endSpace = 0;
    OnItemInit onItemInit;
    OnRemoveItem onRemoveCallBack;

private:
    using SharedItem = std::shared_ptr<Item>;

    struct Kind {
        engine::Ref<engine::Node> model;
        std::vector<engine::Ref<engine::Node>> spares;
    };

    /// Distances along the list, from the start of the content.
    struct Span {
        float start;
        float end;

        bool overlaps(Span other) const { return start < other.end && end > other.start; }
    };

    Span spanOf(base::Vec2 pos, base::Vec2 size) const;
    Span spanOf(const Item& item) const { return spanOf(item.pos, item.size); }
    Span view() const;
    base::Vec2 placeAt(float distance) const {
        return isHorizontal ? base::Vec2(distance, 0) : base::Vec2(0, -distance);
    }
    base::Vec2 placeAfterPredecessor(int listPosition) const;

    SharedItem find(const std::string& key, int index) const;
    void insert(Item item);
    void renumberFrom(int listPosition);
    void move(Item& item, base::Vec2 pos, const OnItemRefreshPos& onRefresh);
    void closeUpFrom(int listPosition, const OnItemRefreshPos& onRefresh);
    void fitContent();
    void sortItems();

    void attach(const SharedItem& item);
    void detach(const SharedItem& item);
    void resizeNode(const Item& item) const;

    engine::Ref<engine::Node> _content;
    std::map<std::string, Kind> _kinds;
    std::map<std::string, engine::Ref<engine::Node>> _others;
    std::vector<SharedItem> _items;
    std::vector<SharedItem> _shown;
    base::Vec2 _largestItem{0};
    bool _needsSort = false;
};

} // namespace DRUSKREFRESHPOOL
} // namespace app
