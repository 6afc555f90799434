#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/date_time.h"
#include "engine/files.h"
#include "playtest/visible_text.h"

/// The game did not do what the player expected.
struct PlayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A desktop and a loudspeaker that only take note of what they are asked.
struct Recorder : Desktop, AudioOutput {
    bool CopyToClipboard(const std::string& text) override;
    bool OpenAddress(const std::string& address) override;
    void PlayEffect(const std::string& file) override;
    void PlayMusic(const std::string& file) override;
    void SetPaused(bool /*paused*/) override {}

    bool clipboard_works = true;
    std::string clipboard;
    std::vector<std::string> opened_addresses;
    /// How often each effect was played, by its bare name such as "hit".
    std::map<std::string, int> effects;
    bool music_plays = false;
};

/// Runs the whole game without a display, on simulated time at 60 frames a second, and acts on it only as a player
/// can. While a request over the network is outstanding, the frames keep to real time. Positions are reference pixels.
/// What goes wrong is thrown as a PlayFailure.
class Player {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    struct Options {
        std::string data_folder;
        Settings settings = Settings::Load();
        std::uint64_t seed = 1;
        DateTime clock = *DateTime::FromParts({2026, 3, 2, 10});
        int width = 640;
        int height = 1136;
    };

    explicit Player(const Options& options);
    /// Ends the game as a kill would: nothing more is saved.
    ~Player();

    /// Goes through the logos, the terms, the login, the save chooser and the intro by their real buttons, and
    /// returns in the game scene or, for `Chooser`, at the save chooser. It goes on from wherever the app stands.
    enum class From { Local, Messenger, Chooser };
    void Start(From source = From::Local);

    // Time.
    void Frame();
    void Wait(double seconds);
    /// Runs frames until the condition holds, for 60 seconds at most.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "the condition");
    void SetClock(DateTime now);

    // Fingers and keys. Down, Move and Up take effect with the next frame and run none themselves.
    void Down(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Up(int finger);
    void Tap(Vec2 position);
    /// Moves one finger in ten frames and rests before it lets go, so that a list does not coast.
    void Drag(Vec2 from, Vec2 to);
    /// Taps the topmost visible text that equals `text` or, failing that, contains it.
    void Press(std::string_view text);
    void Back();
    /// Replaces the content of the focused text field.
    void Type(const std::string& text);

    // Eyes.
    std::vector<VisibleText> Texts(std::string_view part = "") const;
    bool Sees(std::string_view part) const { return !Texts(part).empty(); }
    void Expect(std::string_view part) const;
    void Absent(std::string_view part) const;
    void Until(std::string_view part);
    Image Look();
    void Shot(const std::string& png_path);

    // The app.
    void Pause();
    void Resume();
    /// Closes the app as closing its window does. The game may also close itself; frames then do nothing.
    void Quit();
    bool HasQuit() const { return has_quit_; }

    /// Fails when the program has reported a fault or has asked for a picture that does not exist.
    static void ExpectNoFaults();

    /// The outside parties, to see what they were told or to make them fail:
    ///     player.StandIns().messenger.Fail(MessengerCall::PostStory, "-20");
    Game& StandIns() { return *game_; }

    Recorder recorder;

private:
    /// Since when requests have been outstanding without a break, and the frames run since.
    struct Online {
        std::chrono::steady_clock::time_point since;
        std::uint64_t frames = 0;
    };

    void KeepPaceWithTheNetwork();

    DataFolderLock data_folder_;
    DateTime clock_start_;
    std::uint64_t clock_frames_ = 0;
    std::optional<Game> game_;
    std::optional<Canvas> canvas_;
    bool has_quit_ = false;
    std::optional<Online> online_;
};
