/*
 * Checks how amounts of money are written, first as bare strings and then on the running game's
 * screen. The two field tests overwrite the static amounts in moneymanager instead of playing for
 * them, then look at what the game draws. The last one uses the widest amounts and measures each
 * drawn text against its own box.
 */
#include "playfield/number_ui.h"

#include "engine/preferences.h"
#include "engine/stage.h"
#include "engine/text_layout.h"
#include "field_fixture.h"
#include "playfield/builder.h"
#include "playfield/sub_character.h"

namespace {

using WalletPlate = FieldTest;

// Up to twelve digits are written in full. Above that, units of four digits each are taken off
// until nine to twelve remain: thirteen digits, 1,234,567,890,120, lose four to 만 and read
// 123,456,789만원. The number behind 업 counts steps of 76 digits, so 161 digits less nine is 152,
// which gives 업2.
TEST(LongForm, KeepsNineToTwelveDigits) {
    EXPECT_EQ(NumberUI::NumtoWonNumberUI({}), "0원");
    for (const auto& [length, text] : {std::pair{4, "1234원"},
                                       {5, "12,345원"},
                                       {12, "123,456,789,012원"},
                                       {13, "123,456,789만원"},
                                       {16, "123,456,789,012만원"},
                                       {17, "123,456,789억원"},
                                       {84, "123,456,789,012겁원"},
                                       {85, "123,456,789업원"},
                                       {89, "123,456,789만업원"},
                                       {161, "123,456,789업2원"},
                                       {76'000, "123,456,789,012불업999원"}}) {
        // substr stops at the twelve digits there are, so for longer numbers the second argument
        // alone tells the full length.
        EXPECT_EQ(NumberUI::NumtoWonNumberUI(Money(std::string("123456789012").substr(0, length), length)), text);
    }
}

TEST_F(WalletPlate, FollowsTheAmountsAndTheChosenForm) {
    Player& player = LaunchCalm();
    player.Wait(2);
    moneymanager::total_money = Money("123456789");
    moneymanager::money_per_sec = Money("15000");
    moneymanager::money_per_get = Money("12340000");
    // A factor of 1.125 adds 12.5 percent, and the expected +12% shows that the half is not
    // rounded up.
    AbilityManager::AddMPG = 1.125f;
    NumberUI::Instance->UpdateNumberUI();
    for (const char* text : {"123,456,789원", "15,000원 / 초", "1,234만원", "+12%"}) player.Expect(text);

    // Storing 1 selects the short form. The third amount, 12,340,000, reads the same in both
    // forms.
    Preferences::SetInt(NumberUI::LongNumberUIKey, 1);
    NumberUI::Instance->UpdateNumberUI();
    for (const char* text : {"1.23억원", "1.50만원 / 초", "1,234만원"}) player.Expect(text);
}

TEST_F(WalletPlate, AmountsOfSeventySixThousandDigitsStillFit) {
    Player& player = LaunchCalm();
    const Money widest("888888888888", 76'000);
    moneymanager::total_money = moneymanager::money_per_sec = moneymanager::money_per_get = widest;
    for (int slot = 0; slot < charactercontrol::kSlotCount; ++slot) {
        Field().BuySubRod(slot);
        Field().SubCharacters[slot]->MPG = widest;
    }
    Builder::build_price = widest;
    Builder::SetLevelPrice100();

    // Returns how many amounts it saw, because a screen without any would otherwise pass.
    const auto expect_amounts_fit = [] {
        int amounts = 0;
        for (const DrawItem& item : Stage::Snapshot()) {
            if (item.text.find("원") == std::string::npos) continue;
            ++amounts;
            EXPECT_FALSE(LayOutText(item.text, item.style, item.box).overflows) << item.text;
        }
        return amounts;
    };
    TapField(player);
    EXPECT_GE(expect_amounts_fit(), 12) << "the wallet, the two rates and nine \"+\" texts";
    moneyapear::Instance->GoldMoneyRate = 101;
    TapField(player);
    EXPECT_GE(expect_amounts_fit(), 21) << "and nine large ones";

    player.Tap({30, 730});
    player.Wait(0.3);
    EXPECT_GE(expect_amounts_fit(), 6) << "the wallet, the two rates, the panel's wallet and its two prices";
}

}  // namespace
