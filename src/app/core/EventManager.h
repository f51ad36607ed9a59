// The event bus, by which pages and scenes that do not know each other exchange notifications.
#pragma once

#include "app/core/Args.h"
#include "app/core/Singleton.h"

#include <map>

namespace app {

/// A member's name is its key.
enum class AIEventType {
    ConnectSucceed,
    OnLessonDownloading,
    OnGetMessage,
    RefreshLoginStatus,
    BackCoursePage,
    ChangeViewFromHomePanel,
    OnGetNewNotice,
    OnDownloadAppProgress
};

std::string_view nameOf(AIEventType event);

/// `EventManager::Instance().Register("Login", bind(&HomeScene::onLogin))`. A listener lapses with its owner, so only
/// one that should stop earlier has to unregister. Its method takes `const Args&` or nothing.
class EventManager : public Singleton<EventManager> {
public:
    using OnEvent = engine::Callback<void(const Args&)>;

    /// False when the same method of the same object already listens to the key.
    bool Register(std::string_view key, OnEvent fun);
    void UnRegister(std::string_view key, const OnEvent& fun);
    void UnRegister(std::string_view key);
    /// Calls the listeners in their order, those that join meanwhile too. False when the key is unknown.
    bool Send(std::string_view key, const Args& param = {});
    /// Forgets every key.
    void OnRecycled();

private:
    class ListenerWrap {
    public:
        bool Add(OnEvent listener);
        void Remove(const OnEvent& listener);
        void RemoveAll() { _listeners.clear(); }
        void Fire(const Args& param);

    private:
        /// By the order of joining, so that a walk finds its way on whatever a listener adds or removes.
        std::map<uint64_t, OnEvent> _listeners;
        uint64_t _joined = 0;
    };

    std::map<std::string, std::shared_ptr<ListenerWrap>, std::less<>> mAllListenerMap;
};

} // namespace app
