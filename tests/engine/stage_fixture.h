#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/stage.h"

/// A component made of the functions that a test gives it.
struct Scripted : Component {
    void Update() override { update(); }
    void OnGui() override { on_gui(); }
    bool TakesAllInput() const override { return modal; }

    std::function<void()> update = [] {};
    std::function<void()> on_gui = [] {};
    bool modal = false;
};

/// A bare stage with one scripted component on it.
class StageTest : public testing::Test {
protected:
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) stage.Frame(1.0 / 60);
    }

    /// Presses, moves and lets go, after a frame that shows the screen.
    void Swipe(Vec2 from, Vec2 to) {
        Frames();
        Input::Post(input_event::FingerDown{{1, from}});
        Input::Post(input_event::FingerMove{{1, to}});
        Frames(2);
        Input::Post(input_event::FingerUp{1});
        Frames();
    }

    void Tap(Vec2 at) { Swipe(at, at); }

    std::vector<std::string> trace;
    Stage stage;
    Scripted& actor = Stage::AddPersistent<Scripted>();
};
