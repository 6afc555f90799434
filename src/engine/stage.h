#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/draw_list.h"

/// Components that live and end together. They are called in the order in which they were added.
class Scene {
public:
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        components_.push_back(std::move(component));
        return added;
    }

private:
    friend class Stage;
    std::vector<std::unique_ptr<Component>> components_;
};

/// Runs the loaded scene frame by frame. It knows no window: whoever owns it feeds Input, calls Frame and
/// decides whether to show the Snapshot. There is one at a time.
class Stage {
public:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // For the game.

    /// Replaces the loaded scene at the end of the frame, even by itself.
    static void LoadScene(std::string_view name);
    /// Empty while no scene is loaded.
    static std::string_view SceneName();

    /// Adds a component that survives scene changes, and loads it at once.
    template <class T, class... Arguments>
    static T& AddPersistent(Arguments&&... arguments) {
        T& component = current_->persistent_.Add<T>(std::forward<Arguments>(arguments)...);
        component.Load();
        return component;
    }

    /// Asks the owner to close the app after this frame.
    static void RequestQuit();

    /// What the screen shows, back to front: the world, the overlay and the GUI as it was last painted.
    static DrawList Snapshot();

    // For the owner.

    void DefineScene(std::string name, std::function<void(Scene&)> compose);

    /// Runs one frame that took `real_seconds`. While the app is paused only real time passes.
    void Frame(double real_seconds);

    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    bool QuitRequested() const { return quit_requested_; }

    /// Delivers focus lost, pause and quit, in that order: some components save on only one of them.
    void Quit();

private:
    template <class Call>
    void ForEachComponent(Call call);
    template <class Call>
    void ForEachEnabled(Call call);
    void StartNewComponents();
    void ChangeScene();
    static void End(Scene& scene);

    static inline Stage* current_ = nullptr;
    InstanceSlot<Stage> slot_{current_, this};

    std::map<std::string, std::function<void(Scene&)>> definitions_;
    Scene persistent_;
    Scene scene_;
    std::string scene_name_;
    std::optional<std::string> next_scene_;
    const Component* input_taker_ = nullptr;
    bool focused_ = true;
    bool paused_ = false;
    bool quit_requested_ = false;
};
