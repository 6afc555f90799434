#pragma once

#include <memory>
#include <string_view>

#include "economy/money.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/picture.h"

class Banknotes;
class PlusMoneyTexts;

/// Pays the hits on the cloud, the fingers' bonus and the fever rain, and shows the money: as banknotes that swing to
/// the ground and as "+" texts. Between taps it lets banknotes fall by themselves.
class moneyapear : public Component {
public:
    static inline moneyapear* Instance = nullptr;

    /// Full effects; false in low-quality mode.
    static inline bool isShow = true;

    /// FeverAdBooster while the booster's video plays.
    static constexpr float kBoosterPending = -1;

    moneyapear();
    ~moneyapear() override;

    void Update() override;

    /// Pays one hit. `position` is that of the main character's feet or of a sub-character's cloud. Only the main
    /// character's hit drops a banknote.
    void MoneyAppearsAtHit(const Money& amount, Vec2 position, bool main_character);
    /// Pays the bonus share of one earning of the fingers.
    void MoneyAppearsAtSurpport();
    void StartFever();

    /// Hides the "+" texts.
    void ClearPlusMoney();
    /// Picks the look of the banknotes to come. An unknown key gives plain money.
    void SkinChange(std::string_view key);

    /// True while the fever rain runs.
    bool isFever = false;
    /// Multiplies the next rain, which puts it back to 1.
    float FeverAdBooster = 1;
    /// The level of the booster that is offered next.
    int FeverAdBoostStack = 1;
    /// The chance in percent that a hit is gold, before the achievements' bonus.
    float GoldMoneyRate = 2;

    // The banknotes of the current skin: of a hit, of the steady income, and of a gold hit.
    Picture Money_Img;
    Picture Money_Img_Th;
    Picture Gold_Money_Img;

private:
    Routine MoneyFever();
    void DropAmbientNotes();
    void DropFeverNotes();

    InstanceSlot<moneyapear> slot_{Instance, this};
    std::unique_ptr<Banknotes> moneys;
    std::unique_ptr<PlusMoneyTexts> PlusMoneyTxts;
    /// The wait for the next ambient drop, and how much of it has passed.
    float apear_time = 3;
    float apear_timer = 0;
};
