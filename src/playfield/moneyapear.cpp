/*
 * Pays out money and shows it, with the payment kept apart from the show: low quality drops fewer
 * notes but pays the same. Hits and the fingers' bonus are paid at once when called, while a fever
 * runs as a routine that pays in instalments. Update moves the notes and texts, and drops ambient
 * notes on a timer that stands still while the cloud dances.
 */
#include "playfield/moneyapear.h"

#include <fmt/core.h>

#include "achievements/ability_manager.h"
#include "economy/counter.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/banknotes.h"
#include "playfield/cloud.h"
#include "playfield/fever_timing.h"
#include "playfield/plus_money_texts.h"
#include "playfield/skins.h"
#include "shell/play_info_manager.h"

namespace {

/// A gold hit pays at least this many times as much, and any hit that does gets the large text.
constexpr float kGoldPower = 50;
constexpr int kNotesPerFeverPayment = 10;

constexpr int kMostAmbientNotes = 9;
constexpr float kAmbientSeconds = 3;
constexpr float kLowQualityAmbientSeconds = 7.5f;

/// The richer the player, the faster the banknotes fall.
float SpeedFactor() {
    switch (moneymanager::GetNowMPS().length()) {
        case 1:
        case 2: return 1;
        case 3: return 1.2f;
        case 4: return 1.5f;
        default: return 2;
    }
}

/// One for each won of income, up to nine.
int AmbientNoteCount() {
    const Money income = moneymanager::GetMPS();
    // An income of 7 gives 7 notes, 12 gives nine and 0 gives none.
    return income.length() > 1 ? kMostAmbientNotes : income.number().front() - '0';
}

}  // namespace

moneyapear::moneyapear() : moneys(std::make_unique<Banknotes>()), PlusMoneyTxts(std::make_unique<PlusMoneyTexts>()) {
    // Fills in the three pictures before anything can be dropped.
    SkinChange(charactercontrol::Skinset_Money);
}

// Defined here because the header only declares Banknotes and PlusMoneyTexts, and unique_ptr needs
// the complete types to delete them.
moneyapear::~moneyapear() = default;

void moneyapear::Update() {
    moneys->Update(Time::Delta());
    PlusMoneyTxts->Update(Time::Delta());

    // Comes after the two updates, so notes and texts already on screen keep moving through a
    // fever.
    if (charactercontrol::Instance->cloud_anim->IsInFever()) return;
    apear_timer += Time::Delta();
    if (!isFever && apear_timer > apear_time) DropAmbientNotes();
}

void moneyapear::DropAmbientNotes() {
    Banknotes::Fall fall{.speed_factor = SpeedFactor(), .slowest = 144, .fastest = 240};
    if (isShow) {
        for (int left = AmbientNoteCount(); left > 0; --left) moneys->Drop(Money_Img_Th, fall);
    } else {
        fall.scale = Banknotes::MoneySize_Big;
        moneys->Drop(Money_Img, fall);
    }
    apear_timer = 0;
    // The wait is fixed at the drop, so a richer player's shorter wait, 1.5 seconds at factor 2,
    // starts with the following one.
    apear_time = isShow ? kAmbientSeconds / fall.speed_factor : kLowQualityAmbientSeconds;
}

void moneyapear::MoneyAppearsAtHit(const Money& amount, Vec2 position, bool main_character) {
    MoneyObject* note = nullptr;
    if (isShow && main_character) {
        note = &moneys->Drop(Money_Img,
                             {.speed_factor = SpeedFactor(), .slowest = 144, .fastest = 270, .automatic = false});
    }

    // `amount` stays as it was, since the size of the text is judged against it further down. A
    // hit of 100 with a bonus of 1.2 is 120, and gold at power 50 makes it 6000, past the 5000
    // needed for the large text.
    Money paid = amount * AbilityManager::AddMPG;
    // With the base rate of 2 and a bonus of 1.5, three hits in a hundred turn gold.
    if (Random::Between(0.f, 100.f) < GoldMoneyRate * AbilityManager::AddGoldmoneyRate) {
        const float power = charactercontrol::GetSubGoldMoneyPowerBonus() * kGoldPower;
        paid.MulMoney(power);
        moneymanager::AddMoney(paid);
        // Without a note, in low quality or for a sub-character, the gold is still paid and
        // announced.
        if (note) {
            note->picture = Gold_Money_Img;
            moneys->Gild(*note);
        }
        ingameUI::Instance->SetMessage(fmt::format("황금돈 {}배!", FormatNumber(power, "0")), Gold_Money_Img);
        CountUp(PlayInfoManager::GoldCount);
        AbilityManager::OnGoldMoney();
    } else {
        moneymanager::AddMoney(paid);
    }

    PlusMoneyTxts->Show(paid.ToWon(), position, main_character, paid >= amount * kGoldPower);
    AbilityManager::OnTouch();
    CountUp(PlayInfoManager::ClickCount);
}

void moneyapear::MoneyAppearsAtSurpport() {
    moneymanager::AddMoney(moneymanager::GetMPG() * AbilityManager::AddMPG);
    // About one earning in three drops a note; the payment above does not depend on it.
    if (isShow && Random::Below(3) == 0) {
        moneys->Drop(Money_Img, {.speed_factor = SpeedFactor(), .slowest = 144, .fastest = 270});
    }
}

void moneyapear::StartFever() {
    StartRoutine(MoneyFever());
}

Routine moneyapear::MoneyFever() {
    isFever = true;
    moneymanager::AddMps_Fever_Start();
    const Money before = moneymanager::GetMoney();

    for (int payment = 0; payment < kFeverPayments; ++payment) {
        if (isShow) DropFeverNotes();
        // Read anew for each payment, so a booster that arrives during the rain raises the
        // payments still to come. While its video plays it counts as 1, as the pending mark is
        // negative and would take money away.
        const float booster = FeverAdBooster == kBoosterPending ? 1 : FeverAdBooster;
        // Without bonuses each of the 15 payments is worth 300 / 15 = 20 seconds of income.
        const float factor = booster * kFeverIncomeSeconds * AbilityManager::AddFevermoney / kFeverPayments;
        moneymanager::AddMoney(moneymanager::GetMPS() * factor);
        co_await Seconds(kFeverPaymentSeconds);
    }

    // The difference covers whatever changed the wallet during the rain, hits included, not just
    // the payments above.
    AbilityManager::OnEndFever(moneymanager::GetMoney() - before);
    moneymanager::AddMps_Fever_End();
    isFever = false;
    FeverAdBooster = 1;
}

void moneyapear::DropFeverNotes() {
    // Three of the five entries are gold, so about six notes in ten are. They are for show and pay
    // nothing themselves.
    const std::array mix{&Money_Img, &Money_Img_Th, &Gold_Money_Img, &Gold_Money_Img, &Gold_Money_Img};
    for (int i = 0; i < kNotesPerFeverPayment; ++i) {
        moneys->Drop(*mix[Random::Below(mix.size())], {.speed_factor = 1.5f, .slowest = 180, .fastest = 270});
    }
}

void moneyapear::ClearPlusMoney() {
    PlusMoneyTxts->Clear();
}

void moneyapear::SkinChange(std::string_view key) {
    const Skin* skin = FindSkin(key);
    // An unknown key falls back to the first skin in the list.
    const std::string_view set = (skin ? *skin : kSkins.front()).banknotes;
    Money_Img = fmt::format("Field/Money/{}_normal", set);
    Money_Img_Th = fmt::format("Field/Money/{}_auto", set);
    Gold_Money_Img = fmt::format("Field/Money/{}_gold", set);
}
