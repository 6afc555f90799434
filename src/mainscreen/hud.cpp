/*
 * Builds the HUD's nodes once, in the constructor, and afterwards rewrites only the two counters.
 * ingameUI drives the rest from outside: each frame it sets which parts are active and passes the
 * balances to ShowBalances, which touches a counter only when its number has changed.
 */
#include "mainscreen/hud.h"

#include <algorithm>

#include "economy/moneymanager.h"
#include "playfield/field_layout.h"
#include "shell/theme.h"

namespace {

constexpr Rect kGemPlate{456, 52, 176, 41};
// Follows the gem plate if that moves. The plate ends at 52 + 41 = 93 and this one starts at 52 +
// 47 = 99, which leaves a gap of 6.
constexpr Rect kWingGemPlate = kGemPlate.Moved({0, 47});
constexpr Rect kCounterNumber{42, 0, 122, 41};
constexpr TextStyle kCounterText = kCaption.Sized(24).Aligned(kMiddleRight).Unwrapped();
constexpr Sprite::Options kCounterIcon{.position = {0, 20}, .size = Vec2{38, 38}};

/// An icon gives way by this much for each character of its number, up to the plate's left end.
constexpr float kCharacterWidth = 18;

// The number is aligned right and grows to the left, so the icon has to move out of its way. A
// text of size 5 puts it at 144 - 90 = 54; size 7 would give 18 and is held at 22.
void ShowCounter(Text& number, Sprite& icon, std::string text) {
    // The size must be read before the next line moves the text away.
    icon.position.x = std::max(144 - kCharacterWidth * static_cast<float>(text.size()), 22.f);
    number.text = std::move(text);
}

}  // namespace

// Members are initialised in the order hud.h declares them, not in the order of this list. A
// parent such as counters, JamButton or AutoPause_Message must therefore be declared before the
// nodes that hang under it.
Hud::Hud()
    : root_(Node::Overlay(), {.depth = depth::kHud}),
      bar_(root_, kBar, "UI/bar"),
      Button1(root_, 0, "UI/bar_potion", "마법약"),
      Button2(root_, 1, "UI/bar_wand", "마법봉"),
      Button3(root_, 2, "UI/bar_gem", "보석"),
      Button4(root_, 3, "UI/bar_options", "설정"),
      FreeJamButton(root_, 4, "UI/bar_free_gem", "무료잼"),
      ButtonFrontBG(root_, kBar, "UI/bar_cover"),
      Rullet_Button(root_, RoundButton::AtRightEdge(0), "UI/round_roulette", "룰렛"),
      SkinButton(root_, RoundButton::AtRightEdge(1), "UI/round_skin", "스킨"),
      DailyGiftButton(root_, RoundButton::AtRightEdge(2), "UI/round_attendance", "출석"),
      CommunityButton(root_, RoundButton::AtRightEdge(4), "UI/round_community", "사랑방"),
      CharacterCatButton(root_, {6, 182}, "UI/round_cat", "고양이"),
      counters(root_),
      JamButton(counters, kGemPlate, {.normal = "UI/counter_plate", .sound = kButtonSound}),
      JamIcon(JamButton, "UI/gem", kCounterIcon),
      JamText(JamButton, kCounterNumber, "", kCounterText),
      RulletPointPlate(counters, kWingGemPlate, "UI/counter_plate"),
      RulletPointIcon(RulletPointPlate, "UI/wing_gem", kCounterIcon),
      RulletPointText(RulletPointPlate, kCounterNumber, "", kCounterText),
      AutoPause_Message(root_, {100, 500, 440, 130}, "UI/notice_plate"),
      LowQualityMode_Label(root_, {96, 182, 130, 34}, "UI/notice_plate"),
      VIP_Carpet(
          Node::World(), "UI/vip_carpet",
          {.position = {320, kBar.y}, .pivot = kBottomCentre, .depth = field_depth::kGround - 1, .active = false}),
      auto_pause_text_(AutoPause_Message, {16, 8, 408, 114},
                       "오랫동안 터치가 없어\n최적화 모드로 전환했습니다.\n화면을 터치하면 돌아옵니다.", kCaption),
      low_quality_text_(LowQualityMode_Label, {6, 0, 118, 34}, "최적화 모드", kCaption.Sized(17)) {
    // The cover also lies over the bar's last button, which is the social screen's.
    bar_.depth = 1;
    // Lower depths lie in front: the bar at 1 is behind its buttons, the cover at -1 is over them.
    ButtonFrontBG.depth = -1;
    // UpdateHud sets the cover and the cat's button anew each frame, while the idle notice changes
    // only when idleness begins or ends.
    ButtonFrontBG.active = false;
    CharacterCatButton.active = false;
    AutoPause_Message.active = false;
}

void Hud::ShowBalances(const std::string& gems, const std::string& wing_gems) {
    // The label holds the formatted number, so the raw digits are kept apart for comparison. The
    // test for an empty label forces the first write even if gems equals the initial, empty
    // shown_gems_.
    if (gems != shown_gems_ || JamText.text.empty()) {
        shown_gems_ = gems;
        ShowCounter(JamText, JamIcon, moneymanager::NumToMoney(gems));
    }
    if (wing_gems != RulletPointText.text) ShowCounter(RulletPointText, RulletPointIcon, wing_gems);
}
