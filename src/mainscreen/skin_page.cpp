#include <fmt/core.h>

#include <array>

#include "engine/preferences.h"
#include "engine/text.h"
#include "mainscreen/checkout.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "mainscreen/shop_parts.h"
#include "playfield/charactercontrol.h"
#include "shell/analytics_manager.h"
#include "shell/play_info_manager.h"

namespace {

struct SkinChoice {
    std::string_view key;
    const gui::ButtonStyle& button;
};

const gui::ButtonStyle Skin_Money_Button = ButtonStyleOf("UI/skin_money");
const gui::ButtonStyle Skin_Coupon_Button = ButtonStyleOf("UI/skin_coupon");
const gui::ButtonStyle Skin_Fruit_Button = ButtonStyleOf("UI/skin_fruit");
const gui::ButtonStyle Skin_Flower_Button = ButtonStyleOf("UI/skin_flower");

const std::array kChoices{
    SkinChoice{charactercontrol::Skinset_Money, Skin_Money_Button},
    SkinChoice{charactercontrol::Skinset_Coupon, Skin_Coupon_Button},
    SkinChoice{charactercontrol::Skinset_Fruit, Skin_Fruit_Button},
    SkinChoice{charactercontrol::Skinset_Flower, Skin_Flower_Button},
};

const Picture kAutoTouchPicture{"Field/auto_touch_0"};
const gui::ButtonStyle kItemButton = Buy_Money_Button_Img.Sized(20);

/// Something that gems buy for the auto-touch item.
struct Purchase {
    const char* caption;
    const char* price;
    void (charactercontrol::*effect)();
    const char* news;
    void (*report)();
    bool shows_picture = false;
};

constexpr Purchase kItem{"구입하기 100잼",
                         "100",
                         &charactercontrol::UpgradeMaxAutoGauge,
                         "퀼브룩 구입!",
                         AnalyticsManager::onBuyAutoTouch,
                         true};
constexpr Purchase kUseTime{"사용시간증가 10잼", "10", &charactercontrol::UpgradeMaxAutoGauge, "퀼브룩 사용시간 증가!",
                            AnalyticsManager::onBuyAutoTouchLevel};
constexpr Purchase kRechargeTime{"충전시간감소 10잼", "10", &charactercontrol::UpgradeAutoGaugeRecoverTime,
                                 "퀼브룩 충전시간 감소!", AnalyticsManager::onBuyAutoTouchLevel};
constexpr Purchase kRefill{"즉시충전 30잼", "30", &charactercontrol::RechargeAutoGauge, "퀼브룩 충전 완료!",
                           AnalyticsManager::onBuyAutoTouchCharge};

void Offer(const Purchase& purchase) {
    OfferForGems(purchase.price, [purchase] {
        (charactercontrol::Instance->*purchase.effect)();
        ingameUI::Instance->SetMessage(purchase.news, purchase.shows_picture ? kAutoTouchPicture : Picture());
        charactercontrol::SaveData();
        purchase.report();
    });
}

void UpgradeButton(Rect rect, const Purchase& purchase, bool is_complete, std::string_view complete_caption) {
    if (is_complete) {
        gui::Button(rect, complete_caption, kGrayButton.Sized(20));
    } else if (gui::Button(rect, purchase.caption, kItemButton)) {
        Offer(purchase);
    }
}

void DrawOwnedItem(bool is_off) {
    charactercontrol& characters = *charactercontrol::Instance;
    const int use_level = charactercontrol::GetAutoUseLevel();
    const int recover_level = charactercontrol::GetAutoRecoverLevel();
    const float capacity = charactercontrol::GetMaxAutoGauge();
    const float recover_percent =
        100 - 0.9f * static_cast<float>(std::clamp(recover_level, 0, charactercontrol::kMaxAutoRecoverLevel));
    gui::Label({30, 732, 580, 76},
               fmt::format("사용가능시간 LEVEL {} : {}초\n재충전시간 LEVEL {} : 사용시간의 {}%({}초)", use_level,
                           FormatGeneral(capacity), recover_level, FormatNumber(recover_percent, "0.0"),
                           FormatGeneral(charactercontrol::GetAutoGaugeRecoverTime())),
               kPanelText.Unwrapped());

    UpgradeButton({50, 820, 260, 71}, kUseTime, use_level >= charactercontrol::kMaxAutoUseLevel, "사용시간증가 MAX");
    UpgradeButton({330, 820, 260, 71}, kRechargeTime, recover_level >= charactercontrol::kMaxAutoRecoverLevel,
                  "충전시간감소 MAX");
    if (gui::Button({50, 905, 260, 71}, kRefill.caption, kItemButton)) {
        if (std::abs(capacity - characters.AutoGauge) < 1) {
            Refuse("남은 사용시간이 충분합니다.");
        } else {
            Offer(kRefill);
        }
    }
    if (gui::Button({330, 905, 260, 71}, is_off ? "사용하기 ON" : "사용하기 OFF",
                    is_off ? kGrayButton.Sized(20) : kItemButton)) {
        Preferences::SetInt(charactercontrol::UseAutoKey, is_off ? 0 : 1);
        characters.AutoObject.active = is_off;
    }
}

void DrawItemForSale() {
    gui::Label({30, 745, 580, 80},
               "누르고만 있어도 자동으로 구름을 찔러주는 퀼브룩\n힘들게 두들기지말고 이젠 누르기만 하세요!",
               kPanelText);
    if (!charactercontrol::isCanOpenSub(charactercontrol::kAutoTouchItem)) {
        gui::Label({30, 850, 580, 100},
                   fmt::format("구입조건 : 터치 1만회 이상\n(현재 {}회)", PlayInfoManager::ClickCount),
                   kPanelText.Sized(30));
    } else if (gui::Button({175, 865, 290, 71}, kItem.caption, kItemButton)) {
        Offer(kItem);
    }
}

void DrawAutoTouchShop() {
    constexpr Rect kPictureBox{160, 578, 320, 146};
    const bool is_off = Preferences::GetInt(charactercontrol::UseAutoKey) != 0;
    gui::Label({30, 515, 580, 55}, "신상품 퀼브룩 출시!", kPanelText.Sized(35).Colored({1, 0, 0.5f, 1}));
    gui::Texture(kPictureBox, kAutoTouchPicture, is_off ? kHalfBright : kWhite);
    if (is_off) gui::Label(kPictureBox, "미사용중", kPanelText.Sized(50).Colored(kBlack).Outlined(kWhite));

    if (charactercontrol::GetAutoUseLevel() != 0) {
        DrawOwnedItem(is_off);
    } else {
        DrawItemForSale();
    }
}

}  // namespace

void ingameUI::GUI_Skin() {
    if (PageFrame("스킨")) SetMenuOff();
    gui::Label({30, 262, 580, 50}, "하늘에서 떨어질 것을 골라보세요!", kPanelText.Sized(25));
    for (float x = 40; const SkinChoice& skin : kChoices) {
        if (gui::Button({x, 328, 125, 125}, "", skin.button)) {
            Preferences::SetString(charactercontrol::SkinSaveKey, skin.key);
            Character->SkinChange(skin.key);
            SetMenuOff();
        }
        x += 145;
    }
    DrawSeparator({0, 0, 640, 495});
    DrawAutoTouchShop();
}
