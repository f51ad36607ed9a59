/*
 * Keeps one shared listener list per key and calls it synchronously in order of joining. Listeners
 * may register, unregister or drop whole keys while an event is being sent, so both the list and
 * the entry being called are held by copies.
 */
#include "app/core/EventManager.h"

using namespace engine;

namespace app {

std::string_view nameOf(AIEventType event) {
    // The order must follow the enum, whose values index this array.
    constexpr std::array names{"ConnectSucceed", "OnLessonDownloading",     "OnGetMessage",   "RefreshLoginStatus",
                               "BackCoursePage", "ChangeViewFromHomePanel", "OnGetNewNotice", "OnDownloadAppProgress"};
    return names.at(static_cast<size_t>(event));
}

bool EventManager::Register(std::string_view key, OnEvent fun) {
    std::shared_ptr<ListenerWrap>& listeners = mAllListenerMap[std::string(key)];
    if (!listeners)
        listeners = std::make_shared<ListenerWrap>();
    const bool added = listeners->Add(std::move(fun));
    if (!added)
        logInfo("Already Register Same Event:{}", key);
    return added;
}

// The key stays known even when its last listener goes, so `Send` still returns true for it.
void EventManager::UnRegister(std::string_view key, const OnEvent& fun) {
    if (const auto found = mAllListenerMap.find(key); found != mAllListenerMap.end())
        found->second->Remove(fun);
}

void EventManager::UnRegister(std::string_view key) {
    if (const auto found = mAllListenerMap.find(key); found != mAllListenerMap.end()) {
        // Emptying the list also ends a `Fire` under way, which holds the list beyond the erase.
        found->second->RemoveAll();
        mAllListenerMap.erase(found);
    }
}

bool EventManager::Send(std::string_view key, const Args& param) {
    const auto found = mAllListenerMap.find(key);
    if (found == mAllListenerMap.end())
        return false;
    const std::shared_ptr<ListenerWrap> listeners = found->second; // A listener may remove the key.
    listeners->Fire(param);
    return true;
}

void EventManager::OnRecycled() {
    for (const auto& [key, listeners] : std::exchange(mAllListenerMap, {}))
        listeners->RemoveAll();
}

bool EventManager::ListenerWrap::Add(OnEvent listener) {
    // Lapsed listeners are swept out here, on the next registration for the key.
    std::erase_if(_listeners, [](const auto& entry) { return !entry.second; });
    if (std::ranges::any_of(_listeners, [&](const auto& entry) { return entry.second == listener; }))
        return false;
    _listeners.emplace(++_joined, std::move(listener));
    return true;
}

void EventManager::ListenerWrap::Remove(const OnEvent& listener) {
    std::erase_if(_listeners, [&](const auto& entry) { return entry.second == listener; });
}

void EventManager::ListenerWrap::Fire(const Args& param) {
    for (auto next = _listeners.begin(); next != _listeners.end();) {
        // A copy, so a listener can remove its own entry while it runs.
        const auto [place, listener] = *next;
        listener(param);
        // Searches afresh instead of advancing: if listener 1 of 1, 2, 3 removes 2, the walk goes
        // on at 3.
        next = _listeners.upper_bound(place);
    }
}

} // namespace app
