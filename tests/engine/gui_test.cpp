/*
 * Feeds taps, swipes and raw events to immediate-mode controls and scene nodes, then checks which
 * of them answered and what was drawn. Tests put their controls in callbacks that run as frames
 * pass, so a control exists only while its callback keeps issuing it. Answers collect in the trace
 * in order and are not cleared within a test, so later expectations include earlier names. Events
 * posted directly are followed by a run of frames before results are read.
 */
#include "engine/gui.h"

#include "engine/buttons.h"
#include "engine/event_translator.h"
#include "stage_fixture.h"

namespace {

using namespace input_event;
using testing::ElementsAre;
using testing::IsEmpty;

class GuiTest : public StageTest {
protected:
    void Button(Rect rect, const std::string& name) {
        if (gui::Button(rect, name, {})) trace.push_back(name);
    }
};

// Each tap lands where fewer controls overlap. At x 50 the front button wins, at 250 the later
// twin, at 350 the overlay node, at 450 the world sprite, and at 550 there is nothing. The
// disabled button covers the first four but lets presses through.
TEST_F(GuiTest, APressReachesOnlyTheTopmostEnabledControl) {
    UIButton node(Node::Overlay(), {0, 0, 400, 100}, {});
    UISpriteButton world(Node::World(), {}, {.size = Vec2{500, 100}, .pivot = kTopLeft});
    actor.update = [&] {
        if (node.isDown()) trace.emplace_back("node");
        if (world.isDown()) trace.emplace_back("world");
    };
    actor.on_gui = [&] {
        {
            // The depth holds until the block closes. The lower value puts this button in front
            // although the twins are issued after it.
            const gui::Depth front(-1);
            Button({0, 0, 100, 100}, "front");
        }
        Button({0, 0, 300, 100}, "twin below");
        Button({0, 0, 300, 100}, "twin above");
        const gui::Enabled disabled(false);
        Button({0, 0, 500, 100}, "disabled");
    };
    for (const float x : {50.f, 250.f, 350.f, 450.f, 550.f}) Tap({x, 50});
    EXPECT_THAT(trace, ElementsAre("front", "twin above", "node", "world"));
}

/// Counts the effects that it is asked to play.
struct Speaker : AudioOutput {
    void PlayEffect(const std::string& /*file*/) override { ++effects; }
    void PlayMusic(const std::string& /*file*/) override {}
    void SetPaused(bool /*paused*/) override {}
    int effects = 0;
};

TEST_F(GuiTest, ANodeButtonAnswersAPressThatBeganOnItAndEndsOnIt) {
    // Differing reds give the two faces distinct pictures, so the drawn one tells the button's
    // state.
    const auto plain = [](std::uint8_t red) {
        Image image(1, 1);
        image.Set(0, 0, {red, 0, 0, 255});
        return Picture(image);
    };
    const ButtonFace face{.normal = plain(10), .pressed = plain(200), .sound = Sound("Sound/button")};
    Speaker speaker;
    Audio::SetOutput(&speaker);
    struct Case {
        std::vector<Vec2> path;
        bool answers;
        bool enabled = true;
        bool active = true;
    };
    // In order: a plain press, one that slides off, one that begins outside, one that leaves and
    // returns, a disabled button and an inactive one.
    const std::vector<Case> cases{{{{50, 50}}, true},
                                  {{{50, 50}, {200, 50}}, false},
                                  {{{200, 50}, {50, 50}}, false},
                                  {{{50, 50}, {200, 50}, {60, 60}}, true},
                                  {{{50, 50}}, false, false},
                                  {{{50, 50}}, false, true, false}};
    for (const Case& press : cases) {
        // The same place on the screen: a picture in the overlay, or a sprite in the world.
        UIButton picture(Node::Overlay(), {0, 0, 100, 100}, face);
        UISpriteButton sprite(Node::World(), face, {.position = {0, 500}, .size = Vec2{100, 100}, .pivot = kTopLeft});
        for (PressableNode* button : {static_cast<PressableNode*>(&picture), static_cast<PressableNode*>(&sprite)}) {
            button->enabled = press.enabled;
        }
        picture.active = sprite.active = press.active;
        int answers = 0;
        // Sums over all frames and both buttons. One answer from each makes 2, so a press that
        // answered in two frames would show up as well.
        actor.update = [&] { answers += picture.isDown() + sprite.isDown(); };
        for (const bool in_world : {false, true}) {
            // The world is drawn first.
            const auto shown = [&] {
                // Inactive nodes are not drawn, which leaves the list short; the empty picture
                // then matches neither face.
                const DrawList list = Stage::Snapshot();
                return list.size() != 2 ? Picture() : in_world ? list.front().picture : list.back().picture;
            };
            // The sprite sits 500 lower than the overlay picture, so the shifted path touches only
            // one of them at a time.
            const Vec2 offset{0, in_world ? 500.f : 0.f};
            const int played = speaker.effects;
            Input::Post(input_event::FingerDown{{1, press.path.front() + offset}});
            Frames();
            // The face is settled when the finger lands and must hold through every move, even
            // while the finger is off the button.
            const bool pressed_picture = shown() == face.pressed;
            for (const Vec2 point : press.path) {
                Input::Post(input_event::FingerMove{{1, point + offset}});
                Frames();
                EXPECT_EQ(shown() == face.pressed, pressed_picture);
            }
            Input::Post(input_event::FingerUp{1});
            Frames();
            EXPECT_EQ(shown() == face.normal, press.active);
            // The sound belongs to the press and not to the answer: a press that slides off still
            // plays it once.
            EXPECT_EQ(speaker.effects - played, pressed_picture ? 1 : 0);
            EXPECT_EQ(pressed_picture, press.enabled && press.active && press.path.front().x < 100);
        }
        EXPECT_EQ(answers, press.answers ? 2 : 0) << testing::PrintToString(press.path);
    }
    // The speaker is a local variable, so the output must be detached before it goes out of scope.
    Audio::SetOutput(nullptr);
}

TEST_F(GuiTest, ADragInAListASlideOffAndAClippedPartPressNothing) {
    actor.on_gui = [&] {
        Button({0, 500, 200, 200}, "plain");
        // Positions inside a group count from its corner: the row begins at 100,100 and would
        // reach x 400, but is clipped at 300. That is why the tap at 350 misses.
        const gui::Group list({100, 100, 200, 200});
        Button({0, 0, 300, 200}, "row");
    };
    // The finger stays on the row throughout, but moving 50 inside a group makes it a drag.
    Swipe({150, 150}, {150, 200});
    Swipe({50, 550}, {50, 750});
    Swipe({50, 750}, {50, 550});
    Tap({350, 150});
    EXPECT_THAT(trace, IsEmpty());

    // A shift of 3 and 4, a distance of 5, still counts as a press in the list. Outside a group
    // even 100 is fine as long as the finger ends on the button.
    Swipe({150, 150}, {153, 154});
    Swipe({50, 550}, {50, 650});
    EXPECT_THAT(trace, ElementsAre("row", "plain"));
}

TEST_F(GuiTest, AGroupWithinAGroupClipsToBoth) {
    actor.on_gui = [&] {
        const gui::Group outer({100, 100, 200, 200});
        // Inner begins at 100 + 150 = 250 and would end at 450, but outer ends at 300. That leaves
        // a strip 50 wide, which holds 270 and not 350.
        const gui::Group inner({150, 0, 200, 200});
        Button({0, 0, 200, 200}, "inner");
    };
    Tap({270, 150});
    Tap({350, 150});
    EXPECT_THAT(trace, ElementsAre("inner"));
    EXPECT_EQ(Stage::Snapshot().front().clip, (Rect{250, 100, 50, 200}));
}

TEST_F(GuiTest, TheClickThatOpensADialogDoesNotAnswerIt) {
    actor.on_gui = [&] {
        Button({0, 0, 100, 100}, "open");
        // This button appears in the same pass in which the first one answers, and at the same
        // place, so the release that opened it could reach it too.
        if (!trace.empty()) Button({0, 0, 100, 100}, "yes");
    };
    Tap({50, 50});
    EXPECT_THAT(trace, ElementsAre("open"));
    Tap({50, 50});
    EXPECT_THAT(trace, ElementsAre("open", "yes"));
}

TEST_F(GuiTest, AComponentCanTakeAllInput) {
    auto& dialog = Stage::AddPersistent<Scripted>();
    dialog.modal = true;
    dialog.on_gui = [&] { Button({0, 0, 100, 100}, "dialog"); };
    actor.on_gui = [&] { Button({0, 0, 300, 100}, "game"); };
    // Runs while the back key and both taps are delivered, and must see none of them, since the
    // modal component takes them all.
    actor.update = [&] { EXPECT_FALSE(Input::Held() || Input::BackPressed() || !Input::Touches().empty()); };
    Input::Post(KeyPress{Key::Back});
    Tap({250, 50});
    Tap({50, 50});
    EXPECT_THAT(trace, ElementsAre("dialog"));
}

TEST_F(GuiTest, AFieldComposesHangulAndKeepsTheUnfinishedSyllableWhenItIsLeft) {
    std::string text = "placeholder";
    actor.on_gui = [&] { gui::TextField({0, 0, 300, 100}, text, {}); };
    const auto type = [&](std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Post(event);
        Frames();
        return text;
    };
    // Without focus, typed text goes nowhere.
    EXPECT_EQ(type({Typed{"ignored"}}), "placeholder");

    Tap({50, 50});
    // The tap has emptied the field. Typed text replaces the composition, the line break is
    // dropped, and backspace removes the whole last syllable, not one byte of it.
    EXPECT_EQ(type({Composing{"ㄱ"}, Composing{"구"}, Typed{"구"}, Typed{"르\n"}, KeyPress{Key::Backspace}}), "구");
    // An unfinished syllable is drawn after the text but joins the string only once the field
    // loses focus.
    EXPECT_EQ(type({Composing{"름"}}), "구");
    EXPECT_EQ(Stage::Snapshot().back().text, "구름");

    Tap({50, 500});
    EXPECT_EQ(text, "구름");
    EXPECT_FALSE(gui::FocusedField());
}

TEST_F(GuiTest, ARightClickPinsASecondFingerUntilTheNextLeftClickEnds) {
    // The window is 320 wide, so a click at 80 is a quarter across, which gives 160 on the screen.
    EventTranslator translator([](Vec2 fraction) { return fraction * kScreen.Size(); });
    const auto mouse = [&](Uint8 button, Uint8 state, int x) {
        SDL_Event event{.button = {.type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                   .button = button,
                                   .state = state,
                                   .x = x}};
        translator.Translate(event, {320, 568});
        Frames();
        return Input::Touches().size();
    };
    EXPECT_EQ(mouse(SDL_BUTTON_RIGHT, SDL_PRESSED, 10), 1);
    EXPECT_FALSE(Input::Held());
    // Releasing the right button leaves the pinned finger down; the release of the left one lifts
    // both.
    EXPECT_EQ(mouse(SDL_BUTTON_RIGHT, SDL_RELEASED, 10), 1);
    EXPECT_EQ(mouse(SDL_BUTTON_LEFT, SDL_PRESSED, 80), 2);
    EXPECT_EQ(Input::Pointer().x, 160);
    EXPECT_EQ(mouse(SDL_BUTTON_LEFT, SDL_RELEASED, 80), 0);

    EXPECT_EQ(mouse(SDL_BUTTON_RIGHT, SDL_PRESSED, 10), 1);
    // A second right click takes the pinned finger away instead of moving it.
    EXPECT_EQ(mouse(SDL_BUTTON_RIGHT, SDL_PRESSED, 90), 0);
}

}  // namespace
