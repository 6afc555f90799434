/*
 * Runs the pair of wing gems of a fever: shows them with a hint, pays for a catch, and takes them
 * away some time after the fever ends. TwoFingerCatch places the targets and detects the touches,
 * and the pictures here hang on its targets. SetObject starts a round, OnEndFever starts the
 * countdown, and a catch in Update or SetOffObject ends it.
 */
#include "bonusgames/rullet_point_manager.h"

#include "shell/play_info_manager.h"
#include "shell/theme.h"

namespace {

// For both targets together, each of which shows "+1".
constexpr std::string_view kWingGemsPerCatch = "2";
constexpr float kSecondsAfterFever = 10;

// The middle picture comes twice, so that the wings go there and back: 0, 1, 2, 1, and again 0.
const std::array<Picture, 4> kWingBeat{"Pickup/wing_gem_0", "Pickup/wing_gem_1", "Pickup/wing_gem_2",
                                       "Pickup/wing_gem_1"};
constexpr float kPicturesPerSecond = 10;

/// Its picture shrunk to fit between the tabs at the left edge and the round buttons at the right.
constexpr Rect kHintBox{63, 534.5f, 484, 67};

}  // namespace

RulletPointManager::WingGem::WingGem(TwoFingerCatch::Target& target)
    : glow(target.body, "Bingo/sparkle"),
      gem(target.body, kWingBeat[0]),
      gain(target.PlusTextRoot, {44, -20, 50, 40}, "+1", kCaption.Sized(30)) {}

RulletPointManager::RulletPointManager()
    : PointObjRoot({.reach = 85, .plus = "Pickup/plus", .plus_fades = false}),
      gems_{WingGem(PointObjRoot.Upper()), WingGem(PointObjRoot.Lower())},
      WarningText(Node::Overlay(), kHintBox, "Pickup/hint"),
      hint_(WarningText, {89, 4, 382, 60},
            "날개잼 두 개를 두 손가락으로 동시에 터치!\n마우스는 하나를 우클릭, 다른 하나를 좌클릭",
            kCaption.Sized(20).Unwrapped()) {
    WarningText.depth = depth::kPickups;
    WarningText.active = false;
}

void RulletPointManager::Update() {
    // Called before the check below, because the "+" goes on moving after a catch has hidden the
    // targets.
    if (PointObjRoot.Update()) {
        DisappearSound.Play();
        PlayInfoManager::AddWingGems(kWingGemsPerCatch);
        WarningText.active = false;
    }
    if (!IsOnObject()) return;

    // At an age of 0.37 seconds the beat is 3, the fourth picture.
    const auto beat = static_cast<std::size_t>(PointObjRoot.Age() * kPicturesPerSecond);
    for (WingGem& wing_gem : gems_) {
        wing_gem.gem.picture = kWingBeat[beat % kWingBeat.size()];
        wing_gem.glow.rotation = 40 * PointObjRoot.Age();
    }
}

void RulletPointManager::SetObject() {
    // The last fever's countdown must not take this fever's pickups away.
    expiry_.Stop();
    AppearSound.Play();
    PointObjRoot.Show();
    WarningText.active = true;
}

void RulletPointManager::OnEndFever() {
    // A repeated call starts the ten seconds anew instead of leaving two countdowns running.
    expiry_.Stop();
    expiry_ = CallAfter(kSecondsAfterFever, [this] { SetOffObject(); });
}

void RulletPointManager::SetOffObject() {
    // Also clears the "+" of an earlier catch, which does not fade here.
    PointObjRoot.Hide();
    WarningText.active = false;
}
