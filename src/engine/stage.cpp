/*
 * Drives components through each frame: new ones are started, one may claim the input, then come
 * updates, due routines and two GUI passes. Persistent components go before those of the scene in
 * each of these steps. A scene change is only noted when asked for and carried out last, when no
 * loop is standing in the components that it destroys.
 */
#include "engine/stage.h"

#include "engine/clock.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"

Stage::Stage() {
    Time::SetScale(1);
    Input::Reset();
    gui::Driver::Reset();
}

// The scene goes first, so its components can still reach persistent ones while they are
// destroyed.
Stage::~Stage() {
    End(scene_);
    End(persistent_);
    gui::Driver::Reset();
}

void Stage::LoadScene(std::string_view name) {
    current_->next_scene_ = name;
}

std::string_view Stage::SceneName() {
    return current_ ? current_->scene_name_ : std::string_view();
}

void Stage::RequestQuit() {
    current_->quit_requested_ = true;
}

DrawList Stage::Snapshot() {
    DrawList list = RoomyDrawList();
    Node::World().DrawTree(list);
    Node::Overlay().DrawTree(list);
    gui::Driver::Draw(list);
    return list;
}

void Stage::DefineScene(std::string name, std::function<void(Scene&)> compose) {
    definitions_[std::move(name)] = std::move(compose);
}

/// One component's failure must not end the game, and with it the player's unsaved progress.
template <class Call>
void Stage::ForEachComponent(Call call) {
    for (Scene* scene : {&persistent_, &scene_}) {
        // By index: a component may add a persistent one.
        for (std::size_t i = 0; i < scene->components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
            Component& component = *scene->components_[i];
            // With a taker set, input is muted for all but that component; with none, for nobody.
            Input::muted_ = input_taker_ && input_taker_ != &component;
            try {
                call(component);
            } catch (const std::exception& failure) {
                Log::Fault(fmt::format("a component failed: {}", failure.what()));
            }
        }
    }
    Input::muted_ = false;
}

template <class Call>
void Stage::ForEachEnabled(Call call) {
    ForEachComponent([&](Component& component) {
        if (component.enabled && component.started_) call(component);
    });
}

void Stage::Frame(double real_seconds) {
    Time::BeginFrame(paused_ ? 0 : real_seconds);
    if (paused_) {
        Time::real_now_ += real_seconds;
        return;
    }
    StartNewComponents();
    Input::BeginFrame();
    // Cleared first, or last frame's taker would mute the others while they are asked. If several
    // claim the input, the last one asked wins, so a scene component beats a persistent one.
    input_taker_ = nullptr;
    ForEachEnabled([&](const Component& component) {
        if (component.TakesAllInput()) input_taker_ = &component;
    });
    gui::Driver::BeginFrame(input_taker_);

    ForEachEnabled([](Component& component) { component.Update(); });
    // Not limited to enabled components: disabling one doesn't halt its routines.
    ForEachComponent([](Component& component) { component.routines_.ResumeDue(); });
    for (const gui::Event event : {gui::Event::Input, gui::Event::Paint}) {
        gui::Driver::BeginEvent(event);
        ForEachEnabled([](Component& component) {
            gui::Driver::BeginComponent(component);
            component.OnGui();
        });
    }
    gui::Driver::EndFrame();

    if (next_scene_) ChangeScene();
}

void Stage::StartNewComponents() {
    ForEachComponent([](Component& component) {
        // The flag is set before Start runs, so a Start that throws is not tried again. A disabled
        // component keeps its flag unset and starts in the first pass that finds it enabled.
        if (component.enabled && !std::exchange(component.started_, true)) component.Start();
    });
}

void Stage::ChangeScene() {
    // The request is emptied before the new scene is composed, so a LoadScene made while it loads
    // or starts is kept for the end of the next frame. An unknown name leaves the present scene
    // running.
    const std::string name = *std::exchange(next_scene_, std::nullopt);
    const auto definition = definitions_.find(name);
    if (definition == definitions_.end()) return Log::Fault(fmt::format("there is no scene {}", name));

    End(scene_);
    // It may point at a component that was just destroyed, and would then mute the whole new scene
    // during its Start calls.
    input_taker_ = nullptr;
    gui::Driver::Reset();
    scene_name_ = name;
    definition->second(scene_);
    for (const auto& component : scene_.components_) {
        try {
            component->Load();
        } catch (const std::exception& failure) {
            Log::Fault(fmt::format("a component failed to load: {}", failure.what()));
        }
    }
    StartNewComponents();
}

// Components are destroyed from the back, so each goes before those added ahead of it.
void Stage::End(Scene& scene) {
    // Routines refer to the members of any component of the scene, so they all go first.
    for (const auto& component : scene.components_) component->routines_.Clear();
    while (!scene.components_.empty()) scene.components_.pop_back();
}

void Stage::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    ForEachComponent([=](Component& component) { component.OnFocus(focused); });
}

void Stage::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    Input::Reset();
    ForEachComponent([=](Component& component) { component.OnPause(paused); });
}

// Forcing both flags makes the two setters see a change and deliver their calls; an app that is
// already paused gets OnPause(true) once more.
void Stage::Quit() {
    // The game runs on without focus, so there is progress to save even when the focus was lost long ago.
    focused_ = true;
    paused_ = false;
    SetFocused(false);
    SetPaused(true);
    ForEachComponent([](Component& component) { component.OnQuit(); });
}
