/*
 * Drives the game one simulated frame at a time. Finger and key methods post events to Input, and
 * Frame moves the clock and lets the stage run; what can be seen is read from the stage's
 * snapshot, as texts or as an image. Screen size, random seed, clock source and audio output are
 * set for the whole process, so only one Player should exist at a time.
 */
#include "playtest/player.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/clock.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/screen_rate.h"

namespace {

using namespace input_event;

constexpr double kPatienceSeconds = 60;

/// Far from the ids that scripts choose, so that a tap leaves their fingers alone.
constexpr int kTappingFinger = -1000;

}  // namespace

// When the clipboard is set to fail, the earlier text stays and the caller is told.
bool Recorder::CopyToClipboard(const std::string& text) {
    if (clipboard_works) clipboard = text;
    return clipboard_works;
}

bool Recorder::OpenAddress(const std::string& address) {
    opened_addresses.push_back(address);
    return true;
}

void Recorder::PlayEffect(const std::string& file) {
    // The stem drops folder and extension, so "sounds/hit.ogg" counts under "hit". A new name
    // starts at 0.
    ++effects[std::filesystem::path(file).stem()];
}

void Recorder::PlayMusic(const std::string& file) {
    music_plays = !file.empty();
}

Player::Player(const Options& options) : data_folder_(options.data_folder), clock_start_(options.clock) {
    Screen::width = options.width;
    Screen::height = options.height;
    Random::Seed(options.seed);
    // Time is worked out from a whole number of frames, not summed up, so rounding errors don't
    // build up: 3600 frames are 60 seconds.
    Clock::SetSource([this] { return clock_start_.AddSeconds(static_cast<double>(clock_frames_) * kFrameSeconds); });
    Audio::SetOutput(&recorder);
    // The game is built last, so that its construction already meets the size, seed, clock and
    // audio output set above.
    game_.emplace(options.settings, recorder);
}

Player::~Player() {
    // The game goes first, while its clock and audio output still work. Both refer to this object
    // and must be unhooked before it is gone.
    game_.reset();
    Audio::SetOutput(nullptr);
    Clock::SetSource({});
}

void Player::Frame() {
    if (has_quit_) return;
    KeepPaceWithTheNetwork();
    // The clock moves before the stage runs, so the frame already sees its new time.
    ++clock_frames_;
    game_->stage.Frame(kFrameSeconds);
    if (game_->stage.QuitRequested()) Quit();
}

void Player::KeepPaceWithTheNetwork() {
    // A real server answers in real time. Were the frames to run ahead of it, a request would give up sooner than it
    // does in the game.
    if (!game_->network.IsBusy()) {
        // The next request then starts a new count, and the idle time before it is not made up
        // for.
        online_.reset();
        return;
    }
    if (!online_) online_ = Online{std::chrono::steady_clock::now()};
    const std::chrono::duration<double> simulated(static_cast<double>(++online_->frames) * kFrameSeconds);
    // Waits for a point in time and not for a length, so the time a frame takes to compute is
    // included. The 30th frame is due half a second after the start; a late one doesn't wait.
    std::this_thread::sleep_until(online_->since +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(simulated));
}

void Player::Wait(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds are 30 frames, and less than half a frame runs
    // none.
    for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    // The condition is tested before each frame, so one that already holds costs no time, and once
    // more after the last of the 3600 frames.
    for (auto frames = std::llround(kPatienceSeconds / kFrameSeconds); !condition(); --frames) {
        if (frames == 0) throw PlayFailure(fmt::format("waited in vain for {}", what));
        Frame();
    }
}

void Player::SetClock(DateTime now) {
    clock_start_ = now;
    // Without this, the frames run so far would be added to the new time.
    clock_frames_ = 0;
}

void Player::Down(int finger, Vec2 position) {
    Input::Post(FingerDown{{finger, position}});
}

void Player::Move(int finger, Vec2 position) {
    Input::Post(FingerMove{{finger, position}});
}

void Player::Up(int finger) {
    Input::Post(FingerUp{finger});
}

void Player::Tap(Vec2 position) {
    Down(kTappingFinger, position);
    // Gives the game a frame with the finger down before it is lifted.
    Frame();
    Up(kTappingFinger);
    Frame();
}

void Player::Drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 10;
    Down(kTappingFinger, from);
    Frame();
    for (int step = 1; step <= kSteps; ++step) {
        // The cast avoids integer division, which would give 0 until the last step. Step 10 lands
        // on the target.
        Move(kTappingFinger, from + (to - from) * (static_cast<float>(step) / kSteps));
        Frame();
    }
    Frame();
    Up(kTappingFinger);
    Frame();
}

void Player::Press(std::string_view text) {
    Expect(text);
    const std::vector<VisibleText> candidates = Texts(text);
    // Searches from the end, since later texts lie on top. With "Play" and "Play again" on the
    // screen, "Play" picks the exact one. The Expect above guarantees a candidate, which back()
    // needs.
    const auto equal = std::ranges::find(candidates.rbegin(), candidates.rend(), text, &VisibleText::text);
    Tap((equal != candidates.rend() ? *equal : candidates.back()).box.Centre());
}

void Player::Back() {
    Input::Post(KeyPress{Key::Back});
    Frame();
}

void Player::Type(const std::string& text) {
    if (!gui::FocusedField()) throw PlayFailure("no text field has the focus");
    // With everything selected, the typed text takes the place of the old.
    Input::Post(KeyPress{Key::SelectAll});
    Input::Post(Typed{text});
    Frame();
}

std::vector<VisibleText> Player::Texts(std::string_view part) const {
    // After quitting nothing is visible, so Expect fails and Absent passes.
    return has_quit_ ? std::vector<VisibleText>() : FindVisibleTexts(Stage::Snapshot(), part);
}

void Player::Expect(std::string_view part) const {
    if (!Sees(part)) throw PlayFailure(fmt::format("\"{}\" is not on the screen", part));
}

void Player::Absent(std::string_view part) const {
    if (Sees(part)) throw PlayFailure(fmt::format("\"{}\" is on the screen", part));
}

void Player::Until(std::string_view part) {
    WaitUntil([&] { return Sees(part); }, fmt::format("\"{}\"", part));
}

Image Player::Look() {
    // The canvas is made at the first look, so a script that takes no pictures does without one.
    if (!canvas_) canvas_.emplace();
    return canvas_->Draw(Stage::Snapshot());
}

void Player::Shot(const std::string& png_path) {
    std::ofstream file(png_path, std::ios::binary);
    if (!(file << Look().EncodePng() << std::flush)) throw PlayFailure("can't write " + png_path);
}

void Player::Pause() {
    game_->stage.SetFocused(false);
    game_->stage.SetPaused(true);
}

void Player::Resume() {
    // Undoes Pause in the opposite order.
    game_->stage.SetPaused(false);
    game_->stage.SetFocused(true);
}

void Player::Quit() {
    // The flag is set before the stage is told, and later calls do nothing.
    if (!std::exchange(has_quit_, true)) game_->stage.Quit();
}

void Player::ExpectNoFaults() {
    std::string faults;
    for (const std::string& fault : Log::Faults()) faults += fault + "; ";
    for (const std::string& path : Picture::MissingPaths()) faults += fmt::format("no picture {}; ", path);
    // Each entry ends in "; ", and the last two characters are cut off.
    if (!faults.empty()) throw PlayFailure(faults.substr(0, faults.size() - 2));
}
