// Pools that recycle objects by a category key: `CObjectPool` makes, parks and destroys them through the caller's
// callbacks and retires categories left idle; `CWeObjectPool` pools objects that make and initialise themselves.
#pragma once

#include "app/toolkit/log/Log.h"
#include "engine/core/Callback.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace app::CoreUtils {

/// Objects are handles that test false when there is none: pointers, `std::shared_ptr`, `Ref`.
template <class TObj>
concept Poolable = requires(const TObj& obj) {
    static_cast<bool>(obj);
    { obj == obj } -> std::convertible_to<bool>;
};

namespace pools {

/// How many objects an empty category makes at once, unless asked for at least one.
constexpr int defaultBatch = 3;
constexpr int batchSize(int asked) {
    return asked < 1 ? defaultBatch : asked;
}

constexpr const char* missingCategory = "错误_对象池死亡事件___assetsOnlyPath不能为null ";

template <class T>
std::string typeNameOf() {
    return engine::typeName(typeid(T));
}

/// Stands for the object's hash code in the log: where it lies.
template <class TObj>
std::string identityOf(const TObj& obj) {
    return fmt::format("{}", static_cast<const void*>(&*obj));
}

template <class TObj>
bool holds(const std::vector<TObj>& list, const TObj& obj) {
    return std::ranges::find(list, obj) != list.end();
}

template <class TObj>
void removeFirst(std::vector<TObj>& list, const TObj& obj) {
    if (const auto found = std::ranges::find(list, obj); found != list.end())
        list.erase(found);
}

} // namespace pools

/// One category of a `CObjectPool`.
template <class TCategory, Poolable TObj>
struct C_Pool {
    TCategory key{};
    std::vector<TObj> deathList;
    std::vector<TObj> useList;
    int o_Max存活Number = 20;
    float o_Max存活Time = 160;
    float o_useTime = 0;
};

/// Nothing of it is safe for several threads. Time is what the caller last gave `S_Update`, in seconds.
template <class TCategory, Poolable TObj>
class CObjectPool {
public:
    static constexpr const char* tag = "C_ObjectPool0";

    using Pool = C_Pool<TCategory, TObj>;

    virtual ~CObjectPool() = default;

    /// An idle object of the category, made `batchCreateNumber` at a time when there is none; none when
    /// there is no create function or it makes none.
    TObj S_GetObj(const TCategory& onlyId, int batchCreateNumber = pools::defaultBatch) {
        if (!d_ObjCreateEvent) {
            Log::E(tag, "错误_对象池创建事件不能为null " + pools::typeNameOf<TObj>());
            return TObj{};
        }
        Pool& pool = poolOf(onlyId);
        if (pool.deathList.empty())
            for (int i = 0; i < pools::batchSize(batchCreateNumber); ++i) {
                TObj made = d_ObjCreateEvent(onlyId);
                if (!made) {
                    Log::E(tag, fmt::format("对象池创建物体==null {}", onlyId));
                    return TObj{};
                }
                pool.deathList.push_back(std::move(made));
            }
        TObj obj = pool.deathList.front();
        pool.deathList.erase(pool.deathList.begin());
        pool.useList.push_back(obj);
        pool.o_useTime = currentTime;
        return obj;
    }

    /// Returns one object: it is parked while fewer than the category's limit are idle, else destroyed. `onlyId` is
    /// none only by mistake.
    void S_SetToDeathList(const std::optional<TCategory>& onlyId, const TObj& obj) {
        if (!onlyId) {
            Log::E(tag, pools::missingCategory);
            return;
        }
        if (!obj) {
            Log::E(tag, "错误_对象池死亡事件___value不能为null ");
            return;
        }
        if (!d_ObjCreateEvent) {
            Log::E(tag, "错误_对象池死亡事件__d_ObjCreateEvent不能为null " + pools::typeNameOf<TObj>());
            return;
        }
        if (!o_poolDic.contains(*onlyId))
            Log::E(tag, "错误_对象池死亡事件...莫名其妙出现的对象__未使用对象池创建却往死亡对象池里添加 " +
                            pools::typeNameOf<TObj>());
        retire(poolOf(*onlyId), obj);
    }

    /// Returns every object of the category that is handed out.
    void S_SetToDeathList(const std::optional<TCategory>& onlyId) {
        if (!onlyId) {
            Log::E(tag, pools::missingCategory);
            return;
        }
        if (const auto found = o_poolDic.find(*onlyId); found != o_poolDic.end())
            retireAll(found->second);
    }

    void S_SetToDeathList() {
        for (auto& [key, pool] : o_poolDic)
            retireAll(pool);
    }

    void S_SetInfo(const TCategory& onlyId, int maxSurvivalNumber, float maxSurvivalTime) {
        Pool& pool = poolOf(onlyId);
        pool.o_Max存活Number = maxSurvivalNumber;
        pool.o_Max存活Time = maxSurvivalTime;
    }

    /// At most once a second, destroys the idle objects of categories unused for longer than their time, and forgets
    /// those categories when nothing of them is handed out.
    void S_Update(float time) {
        currentTime = time;
        if (currentTime - last_refreshTime < 1)
            return;
        last_refreshTime = currentTime;
        for (auto entry = o_poolDic.begin(); entry != o_poolDic.end();) {
            Pool& pool = entry->second;
            if (currentTime - pool.o_useTime > pool.o_Max存活Time) {
                destroyIdle(pool);
                if (pool.useList.empty()) {
                    entry = o_poolDic.erase(entry);
                    continue;
                }
            }
            ++entry;
        }
    }

    /// Destroys the idle objects of these categories and forgets them; what is handed out is no longer tracked.
    virtual void Clear(const std::vector<TCategory>& onlyIds) {
        for (const TCategory& onlyId : onlyIds)
            if (const auto found = o_poolDic.find(onlyId); found != o_poolDic.end()) {
                destroyIdle(found->second);
                o_poolDic.erase(found);
            }
    }

    /// Destroys every idle object; the categories and what is handed out stay.
    virtual void Clear() {
        for (auto& [key, pool] : o_poolDic)
            destroyIdle(pool);
    }

    engine::Callback<TObj(const TCategory&)> d_ObjCreateEvent;
    engine::Callback<void(const TCategory&, const TObj&)> d_ObjDeathEvent;
    engine::Callback<void(const TCategory&, const TObj&)> d_ObjDestroyEvent;
    std::map<TCategory, Pool> o_poolDic;
    float currentTime = 0;
    float last_refreshTime = 0;

private:
    Pool& poolOf(const TCategory& onlyId) {
        const auto [entry, made] = o_poolDic.try_emplace(onlyId);
        if (made)
            entry->second.key = onlyId;
        return entry->second;
    }

    void retire(Pool& pool, const TObj& obj) {
        d_ObjDeathEvent(pool.key, obj);
        pools::removeFirst(pool.useList, obj);
        if (pools::holds(pool.deathList, obj))
            Log::E(tag, fmt::format("对象池__元素重复死亡_____{}_______{}___{}_", pools::typeNameOf<TObj>(), pool.key,
                                    pools::identityOf(obj)));
        else if (static_cast<int>(pool.deathList.size()) < pool.o_Max存活Number)
            pool.deathList.push_back(obj);
        else
            d_ObjDestroyEvent(pool.key, obj);
    }

    void retireAll(Pool& pool) {
        for (const TObj& obj : std::vector<TObj>(pool.useList))
            retire(pool, obj);
    }

    void destroyIdle(Pool& pool) {
        for (const TObj& obj : std::exchange(pool.deathList, {}))
            d_ObjDestroyEvent(pool.key, obj);
    }
};

template <class TCategory>
class I_WeObjectPool {
public:
    virtual ~I_WeObjectPool() = default;
    virtual void S_Init(const TCategory& onlyId) = 0;
};

/// Pools `TValue`s that make themselves and take their category in `S_Init`. No callbacks and no limit.
template <class TCategory, std::derived_from<I_WeObjectPool<TCategory>> TValue>
requires std::default_initializable<TValue>
class CWeObjectPool {
public:
    static constexpr const char* tag = "C_WeObjectPool0";

    using Handle = std::shared_ptr<TValue>;

    virtual ~CWeObjectPool() = default;

    /// Null when the pooled object is no `T`.
    template <class T = TValue>
    std::shared_ptr<T> S_GetObj(const TCategory& onlyId, int batchCreateNumber = pools::defaultBatch) {
        std::vector<Handle>& idle = deathDic[onlyId];
        if (idle.empty())
            for (int i = 0; i < pools::batchSize(batchCreateNumber); ++i) {
                auto made = std::make_shared<TValue>();
                made->S_Init(onlyId);
                idle.push_back(std::move(made));
            }
        Handle obj = idle.front();
        idle.erase(idle.begin());
        useDic[onlyId].push_back(obj);
        return std::dynamic_pointer_cast<T>(obj);
    }

    /// An object of a category that never handed one out is parked all the same.
    void S_SetToDeathList(const std::optional<TCategory>& onlyId, const Handle& obj) {
        if (!onlyId) {
            Log::E(tag, pools::missingCategory);
            return;
        }
        if (!obj) {
            Log::E(tag, "错误_对象池死亡事件___obj不能为null ");
            return;
        }
        std::vector<Handle>& idle = deathDic[*onlyId];
        if (pools::holds(idle, obj)) {
            Log::E(tag, fmt::format("对象池__元素重复死亡_____{}_______{}___{}_", pools::typeNameOf<TValue>(), *onlyId,
                                    pools::identityOf(obj)));
            return;
        }
        pools::removeFirst(useDic[*onlyId], obj);
        idle.push_back(obj);
    }

    virtual void Clear() {
        deathDic.clear();
        useDic.clear();
    }

    std::map<TCategory, std::vector<Handle>> deathDic;
    std::map<TCategory, std::vector<Handle>> useDic;
};

} // namespace app::CoreUtils
