#include "playfield/number_ui.h"

#include "engine/preferences.h"
#include "field_fixture.h"

namespace {

using WalletPlate = FieldTest;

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
        EXPECT_EQ(NumberUI::NumtoWonNumberUI(Money(std::string("123456789012").substr(0, length), length)), text);
    }
}

TEST_F(WalletPlate, FollowsTheAmountsAndTheChosenForm) {
    Player& player = LaunchCalm();
    player.Wait(2);
    moneymanager::total_money = Money("123456789");
    moneymanager::money_per_sec = Money("15000");
    moneymanager::money_per_get = Money("12340000");
    AbilityManager::AddMPG = 1.125f;
    NumberUI::Instance->UpdateNumberUI();
    for (const char* text : {"123,456,789원", "15,000원 / 초", "1,234만원", "+12%"}) player.Expect(text);

    Preferences::SetInt(NumberUI::LongNumberUIKey, 1);
    NumberUI::Instance->UpdateNumberUI();
    for (const char* text : {"1.23억원", "1.50만원 / 초", "1,234만원"}) player.Expect(text);
}

}  // namespace
