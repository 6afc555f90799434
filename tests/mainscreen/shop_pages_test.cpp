/*
 * Plays the potion, wand and gem shops by touch and checks the texts, messages and balances that
 * result. Each test writes wallet, gems or levels straight into the managers' static state, opens
 * a page, then presses its buttons. Potion and wand prices are read from the live tables, while
 * gem prices are spelled out. The fixtures know the layout: potion and wand rows are 254 pixels
 * high, the first at y 240.
 */
#include <fmt/core.h>

#include "economy/moneymanager.h"
#include "engine/stage.h"
#include "playfield/charactercontrol.h"
#include "playfield/support_obj_manager.h"
#include "shell/play_info_manager.h"
#include "support/page_fixture.h"

namespace {

constexpr Vec2 kPreviousArrow{145, 840}, kNextArrow{495, 840};

/// More than any price.
constexpr Money kFortune{"1", 100'000};

class ShopFixture : public PageFixture {
protected:
    /// Drags the open list by 600 pixels at a time, beginning on its buy buttons.
    void DragList(int times, float direction) {
        // A negative direction moves the finger up, towards later rows. Because the drag begins on
        // a button, one mistaken for a tap would show as a purchase.
        const Vec2 low{500, 940}, high{500, 340};
        for (int drag = 0; drag < times; ++drag) player->Drag(direction < 0 ? low : high, direction < 0 ? high : low);
    }
};

class PotionShop : public ShopFixture {
protected:
    void Show(int row, int level) {
        moneymanager::Menu1_Nodes[row].SetLevel(level, true);
        if (Ui().mState != ingameUI::MenuState::Menu1) player->Press("마법약");
        // Row n begins 254 * n pixels down, so row 5 needs a scroll of -1270 to stand at the top.
        // The frame that follows draws it there.
        Ui().menu1.JumpTo(-254 * static_cast<float>(row));
        player->Frame();
    }
};

TEST_F(PotionShop, SellsOneLevelTenLevelsAndAllThatTheWalletCovers) {
    const Price_Node& potion = moneymanager::Menu1_Nodes[0];
    moneymanager::total_money = Money("100000000");
    Show(0, 0);
    player->Expect(potion.state.ToWon() + " / 초");

    // Worked out before the press, because potion refers to the live table and its price may
    // change with the purchase.
    const Money left = moneymanager::GetMoney() - potion.price;
    PressFirst("+1 : " + potion.price.ToWon());
    EXPECT_EQ(moneymanager::GetMoney(), left);
    ExpectMessage(potion.name + "구입!");
    PressFirst("+10 : " + potion.price_10.ToWon());
    player->Expect("LEVEL 11");
    player->Expect((potion.state * 11).ToWon() + " / 초");
    PressFirst("+MAX");
    EXPECT_GT(potion.level, 11);
    EXPECT_LT(moneymanager::GetMoney(), potion.price_10);
}

TEST_F(PotionShop, ThePackGoesAtLevel989AndEveryButtonAt999) {
    // Rows 5, 6 and 7 are in view and the last two keep their buttons, so 2 instead of 3 means
    // that row 5 has lost one. At 988 the pack is still sold, at 989 it is gone, and at 999 the
    // other two go as well.
    for (const auto& [level, packs, singles] : {std::tuple{988, 3u, 3u}, {989, 2u, 3u}, {998, 2u, 3u}, {999, 2u, 2u}}) {
        Show(5, level);
        EXPECT_EQ(player->Texts("+10 : ").size(), packs) << level;
        EXPECT_EQ(player->Texts("+1 : ").size(), singles) << level;
        EXPECT_EQ(player->Texts("+MAX").size(), singles) << level;
    }
    player->Expect("LEVEL MAX");
}

TEST_F(PotionShop, AShadedRowShowsTheDiscountedPriceAndStillAnswers) {
    charactercontrol::Instance->BuySubRod(charactercontrol::kPotionSlot);
    Show(20, 0);
    const Money price = moneymanager::Menu1_Nodes[20].price * charactercontrol::GetSubBuyPostionBonus();
    // Row 20 stands at the top, so its shade is a black picture covering exactly the first row's
    // rectangle.
    const auto is_shaded = [] {
        return std::ranges::any_of(Stage::Snapshot(), [](const DrawItem& item) {
            return item.picture.Path() == "UI/black" && BoundsOf(item) == Rect{0, 240, 640, 254};
        });
    };
    EXPECT_TRUE(is_shaded());
    PressFirst("+1 : " + price.ToWon());
    ExpectMessage("금액이 부족합니다.");

    moneymanager::total_money = price;
    player->Frame();
    EXPECT_FALSE(is_shaded());
}

TEST_F(PotionShop, DraggingToTheLastRowAndBackBuysNothingAndDrawsFourRowsAtMost) {
    moneymanager::total_money = kFortune;
    Show(0, 0);
    const auto purchases = PlayInfoManager::BuyCount;
    DragList(1, -1);
    // 600 pixels are two rows and 92 pixels, so row 2 is cut off at the top and rows 2 to 5 are in
    // view.
    EXPECT_EQ(player->Texts(" / 초").size(), 4u);
    // The 450 rows take 114300 pixels, and 191 drags cover 114600, enough to go from one end to
    // the other.
    DragList(190, -1);
    player->Expect(moneymanager::Menu1_Nodes[449].name);
    DragList(191, 1);
    EXPECT_EQ(Ui().menu1.scroll, 0);
    EXPECT_EQ(PlayInfoManager::BuyCount, purchases);
}

TEST_F(PotionShop, InLowQualityModeArrowsTurnToOnePotionAtATime) {
    Ui().SetLowQualityMode(true);
    player->Press("마법약");
    player->Tap(kPreviousArrow);
    player->Tap(kNextArrow);
    moneymanager::total_money = kFortune;
    player->Press("+10");
    EXPECT_EQ(moneymanager::Menu1_Nodes[1].level, 10);

    Ui().Menu1_NowItem_Index = 448;
    for (int press = 0; press < 2; ++press) player->Tap(kNextArrow);
    player->Expect(moneymanager::Menu1_Nodes[449].name);
    EXPECT_EQ(player->Texts("LEVEL").size(), 1u);
}

class WandShop : public ShopFixture {
protected:
    static constexpr Vec2 kSecondRowButton{450, 600}, kThirdRowButton{450, 854};

    static const Price_Node& Wand(int row) { return moneymanager::Menu2_Nodes[row]; }

    void OpenFor(int card) {
        ShowCard(card);
        PressFirst("마법봉 구입");
        player->Frame();
    }

    void OpenForRabbitAt(int wand_level) {
        charactercontrol::SubRodLevels[0] = wand_level - 1;
        charactercontrol::Instance->BuySubRod(0);
        ShowCard(1);
        if (!charactercontrol::isSubRodMaxLevel(0)) OpenFor(1);
    }
};

TEST_F(WandShop, KeepsTheMainCharactersNextWandInTheSecondRow) {
    // Three levels fill a wand, so 33 levels, less those wand 0 already has, complete wands 0 to
    // 10 and make wand 11 the next.
    moneymanager::Menu2LevelUp(11 * 3 - Wand(0).level);
    moneymanager::total_money = kFortune;
    OpenFor(0);
    EXPECT_EQ(player->Texts("LEVEL MAX").size(), 1u);
    const Rect lying = BoundsOf(*FindDrawn("Character/Rod/item_2_12_0"));
    EXPECT_LT((lying.Corner() - Vec2{19, 240 + 254 + 149}).Length() + (lying.Size() - Vec2{600, 89}).Length(), 0.01);

    player->Tap(kThirdRowButton);
    ExpectMessage("전단계 마법봉을\n강화하세요.");
    // Three taps fill wand 11. The next wand then takes over the second row, so the fourth tap at
    // the same spot buys wand 12.
    for (int level = 0; level < 4; ++level) player->Tap(kSecondRowButton);
    EXPECT_EQ(Wand(11).level, 3);
    EXPECT_EQ(Wand(12).level, 1);
    EXPECT_EQ(moneymanager::GetMPG(), Wand(12).state);

    CloseByCross();
    player->Expect("터치당 증가금 : " + Wand(12).state.ToMoneyWon());
}

TEST_F(WandShop, ASubCharacterPaysOnceTwiceAndFourTimesTheRootPrice) {
    // Sub character levels run on across the wands: wand w at level n counts as 3w + n - 1. Level
    // 5 is therefore wand 2 at level 0, and three purchases lead to 8.
    OpenForRabbitAt(5);
    for (const auto& [level, income, price] : {std::tuple{0, 1.f, 1.f}, {1, 1.f, 2.f}, {2, 2.f, 4.f}}) {
        const Money cost = Wand(2).price_root * price;
        player->Expect(fmt::format("LEVEL {}", level));
        player->Expect((Wand(2).state * income).ToWon() + " / 터치");

        moneymanager::total_money = cost - Money("1");
        player->Press(cost.ToWon());
        ExpectMessage("금액이 부족합니다.");
        moneymanager::total_money = cost;
        player->Tap(kSecondRowButton);
        ExpectMessage(Wand(2).name + "구입!");
        EXPECT_TRUE(moneymanager::GetMoney().IsZero());
    }
    EXPECT_EQ(charactercontrol::GetSubRodLevel(0), 8);
    EXPECT_EQ(Wand(2).level, 0);

    moneymanager::total_money = kFortune;
    player->Tap(kThirdRowButton);
    ExpectMessage("전단계 마법봉을\n강화하세요.");
    EXPECT_EQ(charactercontrol::GetSubRodLevel(0), 8);
}

TEST_F(WandShop, AfterTheLastLevelOfTheLastWandNothingIsOnOffer) {
    moneymanager::total_money = kFortune;
    // 3 * 549 + 2 - 1 = 1648, so the last wand lacks one level. With no row after it, it stands in
    // the third row.
    OpenForRabbitAt(1648);
    player->Expect(Wand(549).name);
    player->Tap(kThirdRowButton);
    EXPECT_EQ(player->Texts("LEVEL MAX").size(), 3u);
    player->Back();
    EXPECT_THAT(player->Texts(), testing::Not(testing::Contains(testing::Field(&VisibleText::text, "마법봉 구입"))));
}

TEST_F(WandShop, DraggingToTheLastRowAndBackBuysNothing) {
    moneymanager::total_money = kFortune;
    OpenFor(0);
    DragList(233, -1);
    player->Expect(Wand(549).name);
    DragList(233, 1);
    EXPECT_EQ(moneymanager::GetMoney(), kFortune);
}

TEST_F(WandShop, InLowQualityModeAPurchaseLeavesTheRowWhereItIs) {
    Ui().SetLowQualityMode(true);
    moneymanager::total_money = kFortune;
    OpenForRabbitAt(1);
    // Level 1 is wand 0 at level 2, so one purchase fills it. Had that moved the page on, the next
    // arrow would not show wand 1.
    player->Tap(kPreviousArrow);
    player->Tap({450, 695});
    player->Expect("LEVEL MAX");
    player->Tap(kNextArrow);
    player->Expect(Wand(1).name);
}

class GemShop : public PageFixture {
protected:
    /// Presses the button of item 0 to 4, and agrees if it asks.
    void Order(int row) {
        // Items are 190 pixels apart. The fifth is scrolled up by one item and tapped where the
        // fourth was, at y 950.
        Ui().menu3.JumpTo(row == 4 ? -190 : 0);
        player->Frame();
        player->Tap({490, 380 + 190 * static_cast<float>(std::min(row, 3))});
        EXPECT_EQ(Ui().isOnJamusePopup(), row < 4);
        if (row < 4) player->Press("예");
    }
};

TEST_F(GemShop, EachItemIsRefusedOneGemShortAndDeliveredAtItsPrice) {
    const std::pair<int, std::string_view> items[] = {
        {10, "보유금이 2배!!"},     {100, "보유금이 1000배!!!"},  {10, "초당 증가금 2배!!"},
        {20, "10800배의 돈폭탄!!"}, {5, "손가락 최대치 활성화!"},
    };
    player->Press("보석");
    for (int row = 0; const auto& [price, news] : items) {
        moneymanager::Jam = std::to_string(price - 1);
        Order(row);
        ExpectMessage("보석이 부족합니다.");
        moneymanager::Jam = std::to_string(price);
        Order(row++);
        ExpectMessage(news);
        EXPECT_EQ(moneymanager::GetJam(), "0");
    }
    EXPECT_TRUE(SupportObjManager::isMaxActive());
}

TEST_F(GemShop, DoublingTheIncomeRewritesBothIncomeLines) {
    moneymanager::Jam = "10";
    // The instant money is 10800 times the income per second: 1080000 for 100, and 2160000 once
    // the income is 200.
    moneymanager::money_per_sec = Money("100");
    Ui().SetVip(1);
    player->Press("보석");
    player->Expect("VIP 보석상점");
    player->Expect("108만원을 즉시 획득!");
    Order(2);
    player->Expect("초당 증가금이 200원 증가!");
    player->Expect("216만원을 즉시 획득!");
}

}  // namespace
