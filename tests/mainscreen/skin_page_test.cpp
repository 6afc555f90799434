/*
 * Checks the skin page, which offers both the skins and the auto touch item. The tests put gems,
 * tap count and item levels directly into the managers, press what the page shows, then compare
 * messages, preferences and the remaining gems. Choosing a skin closes the page, so it is opened
 * anew for each one.
 */
#include "economy/moneymanager.h"
#include "engine/preferences.h"
#include "playfield/charactercontrol.h"
#include "shell/play_info_manager.h"
#include "support/page_fixture.h"

namespace {

using SkinPage = PageFixture;

TEST_F(SkinPage, ChoosingASkinAppliesItAndClosesThePage) {
    const std::tuple<float, std::string, std::string> skins[] = {{250, "SkinCoupon", "coupon"},
                                                                 {390, "SkinFruit", "fruit"},
                                                                 {540, "SkinFlower", "flower"},
                                                                 {100, "SkinMoney", "money"}};
    for (const auto& [x, key, cloud] : skins) {
        player->Press("스킨");
        player->Tap({x, 390});
        EXPECT_EQ(Preferences::GetString("Skin"), key);
        EXPECT_TRUE(FindDrawn("Field/Cloud/" + cloud));
        EXPECT_FALSE(Ui().isOnMenu());
    }
}

TEST_F(SkinPage, TheAutoTouchItemGoesOnSaleAtTenThousandTaps) {
    moneymanager::Jam = "99";
    player->Press("스킨");
    player->Wait(1);
    // Changed while the page is open, so the condition text has to follow the counter from frame
    // to frame.
    PlayInfoManager::ClickCount = 9999;
    player->Frame();
    player->Expect("구입조건 : 터치 1만회 이상\n(현재 9999회)");

    PlayInfoManager::ClickCount = 10'000;
    player->Frame();
    player->Press("구입하기 100잼");
    ExpectMessage("잼이 부족합니다.");
    moneymanager::Jam = "100";
    Buy("구입하기 100잼");
    ExpectMessage("퀼브룩 구입!");
    player->Expect("사용가능시간 LEVEL 1 : ");
    EXPECT_EQ(moneymanager::GetJam(), "0");
}

TEST_F(SkinPage, TheItemIsUpgradedToItsLimitsRefilledAndSwitchedOff) {
    charactercontrol& characters = *charactercontrol::Instance;
    characters.UpgradeMaxAutoGauge();
    moneymanager::Jam = "100";
    player->Press("스킨");
    player->Press("즉시충전 30잼");
    ExpectMessage("남은 사용시간이 충분합니다.");

    // Both levels are one below their limits, 500 and 110, so a single purchase each turns the
    // buttons to MAX.
    charactercontrol::SetAutoLevelOnRebirth(499, 109);
    Buy("사용시간증가 10잼");
    Buy("충전시간감소 10잼");
    player->Expect("재충전시간 LEVEL 110 : 사용시간의 1.0%");
    player->Press("사용시간증가 MAX");
    player->Press("충전시간감소 MAX");
    EXPECT_FALSE(Ui().isOnJamusePopup());

    characters.AutoGauge = 1;
    Buy("즉시충전 30잼");
    EXPECT_EQ(characters.AutoGauge, charactercontrol::GetMaxAutoGauge());
    // 100 - 10 - 10 - 30 = 50: neither the refused refill nor the presses on MAX cost anything.
    EXPECT_EQ(moneymanager::GetJam(), "50");

    player->Press("사용하기 OFF");
    player->Expect("미사용중");
    EXPECT_FALSE(characters.AutoObject.active);
    player->Press("사용하기 ON");
    EXPECT_TRUE(characters.AutoObject.active);
    // The key stores the opposite of what its name suggests: 0 means that the item is in use.
    EXPECT_EQ(Preferences::GetInt("UseAuto"), 0);
}

}  // namespace
