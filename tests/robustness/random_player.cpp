#include "robustness/random_player.h"

#include <algorithm>
#include <numeric>

#include "bonusgames/minigames/minigame_manager.h"
#include "engine/clock.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "robustness/inspection.h"
#include "shell/play_info_manager.h"

namespace {

constexpr Vec2 kCloud{320, 330};
constexpr Vec2 kCloseButton{600, 197};
constexpr float kSmallestButton = 30, kLargestButton = 260;
constexpr int kLingeringFinger = 3, kFirstCatchingFinger = 4;

constexpr const char* kOperations[] = {"protocolDateCheck", "protocolVipListR"};
/// The two calls before these only read the stored login, and have no way to fail.
constexpr int kFirstMessengerCall = static_cast<int>(MessengerCall::Login);
constexpr int kMessengerCalls = static_cast<int>(MessengerCall::PostStory) + 1;

/// A text's likeness from one moment to the next, whatever its amounts are.
std::string WithoutDigits(std::string text) {
    std::erase_if(text, [](char character) { return character >= ',' && character <= '9'; });
    return text;
}

/// The texts on the screen that lie behind no page or shade. Player::Texts is exact, but too slow for a million inputs.
std::vector<VisibleText> Glance() {
    constexpr Vec2 kLeastCover{400, 330};
    const DrawList screen = Stage::Snapshot();
    std::vector<Rect> covers;
    std::vector<VisibleText> texts;
    for (auto item = screen.rbegin(); item != screen.rend(); ++item) {
        const Rect box = item->transform.Bounds(item->box).Intersection(item->clip);
        const auto hides_it = [&](Rect cover) { return cover.Contains(box.Centre()); };
        if (box.IsEmpty() || std::ranges::any_of(covers, hides_it)) continue;
        if (!item->text.empty()) texts.push_back({item->text, box});
        if (item->picture && box.width > kLeastCover.x && box.height > kLeastCover.y) covers.push_back(box);
    }
    return texts;
}

bool IsWayOut(std::string_view text) {
    constexpr std::string_view kWaysOut[] = {"닫기", "아니요", "취소", "야호!", "튜토리얼 끝내기"};
    return std::ranges::count(kWaysOut, text) > 0;
}

/// Quitting ends a run, and posting a story draws the screen, which takes as long as a thousand inputs.
bool IsCostly(std::string_view text) {
    return text == "종료" || text.find("자랑") != text.npos || text.find("공유") != text.npos;
}

/// The steps of the ways that are too long to be found often by luck.
bool LeadsDeep(std::string_view text) {
    constexpr std::string_view kSteps[] = {"환생하기", "돌리기", "회원번호", "20잼", "100잼", "시작"};
    constexpr std::size_t kLongestCaption = 48;
    using Minigame = MinigameManager::MinigameState;
    for (int game = 1; game <= static_cast<int>(Minigame::BaseBall); ++game) {
        if (text == MinigameManager::GetMinigameName(static_cast<Minigame>(game))) return true;
    }
    return text.size() < kLongestCaption &&
           std::ranges::any_of(kSteps, [&](std::string_view step) { return text.find(step) != text.npos; });
}

double Eagerness(std::string_view text) {
    if (LeadsDeep(text)) return 10;
    return IsCostly(text) ? 0.0002 : IsWayOut(text) ? 0.3 : 1;
}

int ButtonSounds(const Recorder& recorder) {
    int count = 0;
    for (const auto& [name, times] : recorder.effects) count += name.find("button") != std::string::npos ? times : 0;
    return count;
}

}  // namespace

void RandomPlayer::Act() {
    struct Action {
        int weight;
        void (RandomPlayer::*perform)();
    };
    using Self = RandomPlayer;
    static constexpr Action kActions[] = {
        {550, &Self::PressText},  {90, &Self::PressPicture},   {60, &Self::TapAnywhere},   {25, &Self::TapAgain},
        {15, &Self::TapCloud},    {40, &Self::Drag},           {60, &Self::TurnWheel},     {20, &Self::TwoFingers},
        {50, &Self::CatchPair},   {8, &Self::LeaveFingerDown}, {6, &Self::Back},           {40, &Self::Wait},
        {3, &Self::Pause},        {2, &Self::JumpClock},       {3, &Self::BreakMessenger}, {2, &Self::BreakGameServer},
        {2, &Self::MendServices},
    };
    if (gui::FocusedField() && OneIn(2)) return Type();

    int draw = Below(
        std::transform_reduce(std::begin(kActions), std::end(kActions), 0, std::plus(), std::mem_fn(&Action::weight)));
    for (const Action& action : kActions) {
        if ((draw -= action.weight) < 0) return (this->*action.perform)();
    }
}

// Touches.

/// Most texts are no buttons. A button is known by its sound, and the silent texts are tried less and less. Among
/// the buttons the little-used and those that have just appeared are preferred, which leads into the corners of the
/// game.
void RandomPlayer::PressText() {
    constexpr double kWearOfSilence = 3, kWearOfUse = 0.02, kLureOfTheNew = 12;
    const std::vector<VisibleText> texts = Glance();
    if (texts.empty()) return TapAnywhere();

    ++glances_;
    std::vector<double> weights;
    for (const VisibleText& text : texts) {
        Acquaintance& known = known_texts_[WithoutDigits(text.text)];
        if (known.last_seen + 1 < glances_) known.appeared = glances_;
        known.last_seen = glances_;
        const double lure = glances_ - known.appeared < 3 ? kLureOfTheNew : 1;
        const double wear = known.heard > 0 ? kWearOfUse * known.heard : kWearOfSilence * known.silent;
        weights.push_back(lure * Eagerness(text.text) / (1 + wear));
    }
    const VisibleText& chosen = texts[std::discrete_distribution<>(weights.begin(), weights.end())(generator_)];

    const int clicks_before = ButtonSounds(player_.recorder);
    Tap(chosen.box.Centre());
    Acquaintance& known = known_texts_[WithoutDigits(chosen.text)];
    ++(ButtonSounds(player_.recorder) == clicks_before ? known.silent : known.heard);
}

void RandomPlayer::PressPicture() {
    Tap(AnySmallPicture().value_or(kCloseButton));
}

void RandomPlayer::TapAnywhere() {
    Tap(Anywhere());
}

void RandomPlayer::TapAgain() {
    for (int taps = 1 + Below(8); taps > 0; --taps) Tap(last_tap_);
}

void RandomPlayer::TapCloud() {
    for (int taps = Below(300); taps > 0 && IsPlayFieldFree(); --taps) {
        Tap(kCloud);
        if (OneIn(20)) CatchPair();
    }
}

void RandomPlayer::Drag() {
    const Vec2 from = Anywhere();
    const Vec2 way = Anywhere() - from;
    const int steps = 1 + Below(4);
    player_.Down(0, from);
    for (int step = 1; step <= steps; ++step) {
        player_.Frame();
        player_.Move(0, from + way * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    player_.Frame();
    player_.Up(0);
    Count();
}

void RandomPlayer::TurnWheel() {
    Input::Post(input_event::Wheel{static_cast<float>(Below(6000) - 3500)});
    Count();
}

/// The bingo balls or the wing gems, if they are up.
void RandomPlayer::CatchPair() {
    int fingers = 0;
    for (const DrawItem& item : Stage::Snapshot()) {
        const bool is_target =
            item.picture.Path().starts_with("Bingo/ball") || item.picture.Path().starts_with("Pickup/wing_gem");
        const Rect box = item.transform.Bounds(item.box);
        if (is_target && box.width > kSmallestButton) player_.Down(kFirstCatchingFinger + fingers++, box.Centre());
    }
    if (fingers == 0) return;
    player_.Frame();
    while (fingers > 0) player_.Up(kFirstCatchingFinger + --fingers);
    Count();
}

/// On two pictures, which may be two buttons.
void RandomPlayer::TwoFingers() {
    for (const int finger : {1, 2}) {
        player_.Down(finger, AnySmallPicture().value_or(kCloud));
        if (OneIn(2)) player_.Frame();
    }
    player_.Frame();
    for (const int finger : {1, 2}) {
        player_.Up(finger);
        if (OneIn(2)) player_.Frame();
    }
    Count();
}

/// It stays there during whatever comes next.
void RandomPlayer::LeaveFingerDown() {
    player_.Up(kLingeringFinger);
    player_.Down(kLingeringFinger, AnySmallPicture().value_or(kCloud));
    Count();
    for (int actions = 1 + Below(3); actions > 0; --actions) Act();
    player_.Up(kLingeringFinger);
}

// Keys.

void RandomPlayer::Back() {
    player_.Back();
    Count();
}

void RandomPlayer::Type() {
    static const std::string kOddTexts[] = {
        "",
        " ",
        "구름",
        "미지정",
        "0",
        "-1",
        "123",
        "99999999999999999999",
        "{0}",
        "%s",
        "<b>|$#&^~;*@",
        "\"\\\n\t",
        "\xFF\xC3",
        "🙂🙂🙂",
        std::string(3000, 'w'),
    };
    switch (Below(8)) {
        case 0: Input::Post(input_event::KeyPress{Key::Backspace}); break;
        case 1: Input::Post(input_event::Composing{"한"}); break;
        case 2:
        case 3: player_.Type(Messenger::user_info.user_id); break;
        case 4: player_.Type(std::to_string(Below(1000))); break;
        default: player_.Type(AnyOf(kOddTexts));
    }
    Count();
}

// The device and the outside parties.

void RandomPlayer::Wait() {
    player_.Wait(OneIn(300) ? 31 : OneIn(10) ? 2 : 0.3);
}

void RandomPlayer::Pause() {
    player_.Pause();
    player_.StandIns().stage.Frame(Below(90));
    if (OneIn(3)) JumpClock();
    player_.Resume();
    Count();
}

void RandomPlayer::JumpClock() {
    constexpr double kSeconds[] = {2, 70, 3700, 90'000, 3e6, 4e7};
    // The daily mission's season, a leap day, the ends of centuries, and both ends of what a clock can show.
    constexpr DateTime::Parts kMoments[] = {
        {2019, 11, 25, 23, 59, 50}, {2028, 2, 29, 12}, {1999, 12, 31, 23, 59, 55},
        {2099, 12, 31, 23, 59, 55}, {1970, 1, 1},      {9999, 12, 31, 23, 59, 55},
        {2026, 3, 2, 10},
    };
    const double seconds = AnyOf(kSeconds);
    player_.SetClock(OneIn(5) ? DateTime::FromParts(AnyOf(kMoments)).value()
                              : Clock::Now().AddSeconds(OneIn(3) ? -seconds : seconds));
    Count();
}

void RandomPlayer::BreakMessenger() {
    constexpr const char* kStatuses[] = {"-1", "-13", "-16", "-17", "-20", "-31", "-32", "-500", ""};
    const auto call = static_cast<MessengerCall>(kFirstMessengerCall + Below(kMessengerCalls - kFirstMessengerCall));
    const int times = OneIn(4) ? 15 : 1;
    if (OneIn(3)) {
        player_.StandIns().messenger.Silence(call, times);
    } else {
        player_.StandIns().messenger.Fail(call, AnyOf(kStatuses), times);
    }
    Count();
}

void RandomPlayer::BreakGameServer() {
    constexpr const char* kOddReplies[] = {
        "",
        "<html>",
        R"({"resultCode":0})",
        R"({"resultCode":0,"resultMessage":"점검 중입니다.","tickerList":[{"tickerString":"점검"}]})",
        R"({"resultCode":1})",
        R"({"resultCode":1,"resultMessage":"0001-01-01 00:00:00","vipLevel":-7})",
        R"({"resultCode":1,"resultMessage":"9999-12-31 23:59:59","vipLevel":2147483647})",
    };
    Game& outside = player_.StandIns();
    const std::string operation = AnyOf(kOperations);
    switch (Below(4)) {
        case 0: outside.game_server.Silence(operation, 1); break;
        case 1: outside.game_server.Fail(operation, "Connection refused", 1 + Below(3)); break;
        case 2: outside.game_server.replies[operation] = AnyOf(kOddReplies); break;
        default: outside.video_ads.available = false;
    }
    Count();
}

void RandomPlayer::MendServices() {
    Game& outside = player_.StandIns();
    for (int call = 0; call < kMessengerCalls; ++call) outside.messenger.Mend(static_cast<MessengerCall>(call));
    for (const char* operation : kOperations) outside.game_server.Mend(operation);
    outside.game_server.replies.clear();
    outside.video_ads.available = true;
}

// The way back.

void RandomPlayer::ReturnToPlayField() {
    // A minigame must be played to its end, by luck.
    constexpr int kMostSteps = 30'000;
    MendServices();
    for (int step = 0; step < kMostSteps; ++step) {
        if (player_.HasQuit() || TapPays()) return;
        if (OneIn(3) || !PressWayOut()) OneIn(2) ? PressText() : PressPicture();
        if (OneIn(8)) TurnWheel();  // What a chooser offers may lie further down.
        player_.Wait(0.1);
    }
    throw PlayFailure("the play field can't be reached again");
}

bool RandomPlayer::PressWayOut() {
    for (const VisibleText& text : Glance()) {
        if (!IsWayOut(text.text) || OneIn(3)) continue;
        Tap(text.box.Centre());
        return true;
    }
    if (IsPlayFieldFree() || OneIn(2)) return false;
    OneIn(2) ? Back() : Tap(kCloseButton);
    return true;
}

/// That nothing covers the field is not enough: the game's time must run, and the wand must strike.
bool RandomPlayer::TapPays() {
    if (!IsPlayFieldFree() || player_.StandIns().dialogs.TakesAllInput()) return false;
    const std::uint32_t hits = PlayInfoManager::ClickCount;
    Tap(kCloud);
    player_.Wait(0.5);
    return PlayInfoManager::ClickCount != hits;
}

void RandomPlayer::Tap(Vec2 position) {
    last_tap_ = position;
    player_.Down(0, position);
    player_.Frame();
    player_.Up(0);
    Count();
}

/// Runs the frame in which an input takes effect.
void RandomPlayer::Count() {
    player_.Frame();
    ++inputs_;
    after_input();
}

/// The middle of something that could be a button without a caption, more likely one that lies in front.
std::optional<Vec2> RandomPlayer::AnySmallPicture() {
    std::vector<Vec2> middles;
    for (const DrawItem& item : Stage::Snapshot()) {
        const Rect box = item.transform.Bounds(item.box).Intersection(item.clip);
        const bool is_small =
            std::min(box.width, box.height) > kSmallestButton && std::max(box.width, box.height) < kLargestButton;
        if (item.picture && is_small) middles.push_back(box.Centre());
        if (IsCostly(item.text)) std::erase_if(middles, [&](Vec2 middle) { return box.Contains(middle); });
    }
    if (middles.empty()) return std::nullopt;
    const std::size_t in_front = std::min<std::size_t>(middles.size(), 4 << Below(6));
    return middles[middles.size() - 1 - Below(in_front)];
}

/// A little of it lies outside the screen.
Vec2 RandomPlayer::Anywhere() {
    constexpr int kMargin = 20;
    const auto along = [this](float side) {
        return static_cast<float>(Below(static_cast<int>(side) + 2 * kMargin) - kMargin);
    };
    return {along(kScreen.width), along(kScreen.height)};
}
