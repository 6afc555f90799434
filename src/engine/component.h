#pragma once

#include <functional>
#include <memory>

#include "engine/routine.h"

/// A piece of a scene that the stage calls. It builds and owns its pictures, labels and routines as members.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Set-up. Every component of a scene is constructed before any loads, and loads before any starts.
    virtual void Load() {}
    /// Called before the first frame in which the component is enabled.
    virtual void Start() {}

    // Each frame, while enabled: every Update, then the routines, then OnGui twice (see gui.h).
    virtual void Update() {}
    virtual void OnGui() {}

    // The app's life. These reach disabled components too.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// While this is true, no other component sees a touch or a key.
    virtual bool TakesAllInput() const { return false; }

    /// Runs the routine up to its first wait. It goes on while the component is disabled and ends with it.
    RoutineHandle StartRoutine(Routine routine) { return routines_.Start(std::move(routine)); }

    /// Calls `action` after that much game time.
    RoutineHandle CallAfter(float seconds, std::function<void()> action);

    /// Wraps a callback for an outside party, so that it does nothing once this component is gone.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        return [alive = std::weak_ptr(lifetime_), callback = std::move(callback)](auto&&... arguments) {
            if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    bool enabled = true;

private:
    friend class Stage;

    bool started_ = false;
    RoutineSet routines_;
    std::shared_ptr<const bool> lifetime_ = std::make_shared<bool>();
};

/// Points a class's static instance at its object for as long as the object lives:
///
///     static inline Bank* Instance = nullptr;
///     InstanceSlot<Bank> slot_{Instance, this};
template <class T>
class InstanceSlot {
public:
    InstanceSlot(T*& instance, T* object) : instance_(instance) { instance_ = object; }
    ~InstanceSlot() { instance_ = nullptr; }
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

private:
    T*& instance_;
};
