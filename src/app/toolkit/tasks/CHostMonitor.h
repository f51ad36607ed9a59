// The frame's steps and the app's pause and quit events, for code that is no component.
#pragma once

#include "app/toolkit/tasks/HiddenHost.h"

#include <map>
#include <mutex>

namespace app::ToolkitUtils {

/// Unlike a `Signal`, it may be changed from any thread, takes a listener twice, and lets an error end the raise.
template <class... Args>
class ListenerList {
public:
    using Listener = engine::Callback<void(Args...)>;

    void add(Listener listener) {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_listeners, [](const Listener& other) { return !other; });
        _listeners.push_back(std::move(listener));
    }

    /// Takes out one registration.
    void remove(const Listener& listener) {
        const std::scoped_lock lock(_mutex);
        if (const auto found = std::ranges::find(_listeners, listener); found != _listeners.end())
            _listeners.erase(found);
    }

    void raise(Args... args) {
        for (const Listener& listener : snapshot())
            listener(args...);
    }

private:
    std::vector<Listener> snapshot() {
        const std::scoped_lock lock(_mutex);
        return _listeners;
    }

    std::mutex _mutex;
    std::vector<Listener> _listeners;
};

class CHostMonitor : public engine::Component {
public:
    static CHostMonitor& GetInstance() { return hiddenHost<CHostMonitor>("C_HostBehaviour.Monitor"); }
    static engine::Component& host() { return GetInstance(); }

    /// A callback that is registered already keeps its interval.
    void S_UpdateEventAdd(float interval, engine::Action callback);
    void S_UpdateEventRemove(const engine::Action& callback);

    void onCreate() override;
    void update() override;
    void lateUpdate() override { d_LateUpdateEvent.raise(); }
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focus);
    /// The app's end destroys every node, so this is the quit event too.
    void onDestroy() override;

    ListenerList<> d_UpdateEvent;
    /// Fifty times a second of the frame clock.
    ListenerList<> d_FixedUpdateEvent;
    ListenerList<> d_LateUpdateEvent;
    /// True when the app pauses or loses the focus. Each of the two is passed on at most once a second.
    ListenerList<bool> d_OnApplicationPauseEvent;
    ListenerList<> d_ApplicationQuit;

private:
    enum class EventKind : uint8_t { Pause = 1, Focus };

    struct C_Event {
        float internalTime;
        engine::Action updateEvent;
        double lastTime;
    };

    void passOn(EventKind kind, bool paused);

    std::vector<C_Event> o_events;
    std::map<EventKind, double> eventTypeDic;
    double _lastFixedStep = 0;
};

} // namespace app::ToolkitUtils
