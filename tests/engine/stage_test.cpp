/*
 * Checks the order in which a stage runs scenes, components, routines, input and quitting, and how
 * an animator fires its events. Components and coroutines write short notes into the fixture's
 * shared trace, the test advances the stage by frames of 1/60 s, and the trace is then compared as
 * a whole, so both a missing note and one out of order fail.
 */
#include "engine/animation.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "stage_fixture.h"

namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Witness : Component {
    Witness(std::string called, Trace& into) : name(std::move(called)), trace(into) {}
    // The fixture declares its trace before its stage, so the stage is destroyed first and a
    // witness that goes with it can still write here.
    ~Witness() override { Note("gone"); }
    void Load() override { Note("load"); }
    void Start() override { Note("start"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void Note(const std::string& what) { trace.push_back(name + " " + what); }

    std::string name;
    Trace& trace;
};

// The text is taken by value, so the coroutine keeps its own copy across the wait; the trace is a
// reference and must outlive the routine.
Routine NoteAfter(Wait wait, std::string what, Trace& trace) {
    co_await wait;
    trace.push_back(what);
}

Task<int> Answer(bool fail) {
    co_await NextFrame();
    if (fail) throw std::runtime_error("no answer");
    co_return 42;
}

Routine Ask(bool fail, Trace& trace) {
    trace.push_back("asking");
    const int answer = co_await Answer(fail);
    trace.push_back(std::to_string(answer));
}

TEST_F(StageTest, ASceneChangeFromACallbackWaitsForTheEndOfTheFrameAndLoadsAllBeforeAnyStarts) {
    stage.DefineScene("one", [&](Scene& scene) {
        scene.Add<Witness>("a", trace).CallAfter(0, [&] {
            Stage::LoadScene("two");
            // Still "one" here, although the change has been asked for: the running scene stays
            // until the frame is over.
            trace.emplace_back(Stage::SceneName());
        });
    });
    stage.DefineScene("two", [&](Scene& scene) {
        scene.Add<Witness>("b", trace);
        scene.Add<Witness>("c", trace);
    });
    Stage::LoadScene("one");
    Frames(2);
    EXPECT_THAT(trace, ElementsAre("a load", "a start", "one", "a gone", "b load", "c load", "b start", "c start"));
}

TEST_F(StageTest, RoutinesAndCallbacksDieWithTheirComponent) {
    std::function<void()> reply;
    RoutineHandle handle;
    stage.DefineScene("doomed", [&](Scene& scene) {
        auto& doomed = scene.Add<Scripted>();
        handle = doomed.StartRoutine(NoteAfter(Seconds(0.1f), "woke", trace));
        reply = doomed.WhileAlive([&] { trace.emplace_back("reply"); });
    });
    stage.DefineScene("empty", [](Scene&) {});
    Stage::LoadScene("doomed");
    Frames();
    reply();
    EXPECT_TRUE(handle.IsRunning());

    Stage::LoadScene("empty");
    // 20 frames are 0.33 s, well past the 0.1 s wait, so "woke" would be in the trace had the
    // routine outlived its component. The second reply() must likewise do nothing.
    Frames(20);
    reply();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(trace, ElementsAre("reply"));
}

TEST_F(StageTest, TimeScaleZeroHoldsOnlyWaitsInGameTime) {
    Time::SetScale(0);
    actor.StartRoutine(NoteAfter(Seconds(0.3f), "game", trace));
    actor.StartRoutine(NoteAfter(RealSeconds(0.3f), "real", trace));
    actor.StartRoutine(NoteAfter(NextFrame(), "frame", trace));
    actor.StartRoutine(NoteAfter(NextFrame(), "stopped", trace)).Stop();
    Frames(60);
    EXPECT_THAT(trace, ElementsAre("frame", "real"));

    Time::SetScale(1);
    // 17 frames make 0.283 s of game time and the 18th makes 0.3 s. The 60 frames at scale zero
    // must not have counted towards the wait.
    Frames(17);
    EXPECT_EQ(trace.size(), 2);
    Frames();
    EXPECT_EQ(trace.back(), "game");
}

TEST_F(StageTest, ARoutineRunsToItsFirstWaitAndGetsAnothersResultOrFailure) {
    actor.update = [&] {
        // Update runs every frame, but the first routine writes "asking" as soon as it starts, so
        // later frames return here and start no more.
        if (!trace.empty()) return;
        actor.StartRoutine(Ask(false, trace));
        actor.StartRoutine(Ask(true, trace));
    };
    Frames();
    EXPECT_THAT(trace, ElementsAre("asking", "asking"));
    Frames();
    EXPECT_THAT(trace, ElementsAre("asking", "asking", "42"));
    // The exception passes from the awaited task through Ask, which therefore writes no number,
    // and ends up in the log instead of leaving the frame.
    EXPECT_THAT(Log::Faults(), ElementsAre("a routine failed: no answer"));
}

TEST_F(StageTest, QuittingDeliversAllThreeNoticesEvenLongAfterTheFocusWasLost) {
    // Even a disabled component must get the notices.
    Stage::AddPersistent<Witness>("a", trace).enabled = false;
    stage.SetFocused(false);
    Frames();
    trace.clear();
    stage.Quit();
    EXPECT_THAT(trace, ElementsAre("a blur", "a pause", "a quit"));
}

TEST_F(StageTest, TwoClicksWithinOneFrameAreTwoTaps) {
    // All four events are queued before the first frame, yet each frame may show only one change,
    // or a quick click would be lost; the fifth frame finds nothing left.
    actor.update = [&] { trace.emplace_back(Input::Pressed() ? "down" : Input::Released() ? "up" : "-"); };
    for (int click = 0; click < 2; ++click) {
        Input::Post(input_event::FingerDown{{1, {}}});
        Input::Post(input_event::FingerUp{1});
    }
    Frames(5);
    EXPECT_THAT(trace, ElementsAre("down", "up", "down", "up", "-"));
}

TEST(Animator, FiresEveryEventOfALongStepAndLetsAnEventChangeTheClip) {
    Animator animator;
    int hits = 0;
    const Clip idle{.name = "idle", .length = 1, .loops = true};
    const Clip swing{
        .name = "swing", .length = 0.1f, .events = {{0.03f, [&] { ++hits; }}, {0.1f, [&] { animator.Play(idle); }}}};
    animator.Play(swing);
    animator.Advance(0.02f);
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(animator.IsPlaying("swing"));
    // This step goes from 0.02 s to 0.32 s, past both events of the 0.1 s clip. The last one
    // switches to the looping idle clip, so the 5 s that follow add no hit.
    animator.Advance(0.3f);
    animator.Advance(5);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(animator.IsPlaying("idle"));
}

}  // namespace
