// The cat's errand. What it brings is drawn only when the player collects it.

#include <fmt/core.h>

#include "bonusgames/roulette/prize_payout.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "shell/play_info_manager.h"
#include "social/nuvra_ui.h"

namespace {

/// All are equally likely.
enum class Find { Cash, Potion, Deeds, WandLevel, CharacterLevel, WingGems, Gems, Passes };
// Must equal the number of Find's enumerators, because DrawFind casts a number below it straight
// to Find. An enumerator added without raising it would never be drawn.
constexpr int kFinds = 8;

/// How much the cat brings, of whatever it has found.
struct Haul {
    // A fraction of the cash in hand for Cash, but of the root income for Potion.
    float share;
    int building_levels;
    // The three counts are text because the functions that add them take text.
    std::string_view wing_gems;
    std::string_view gems;
    std::string_view passes;
};

constexpr std::array kHauls{
    Haul{0.2f, 1, "30", "5", "3"},
    Haul{0.5f, 2, "50", "7", "5"},
    Haul{1.0f, 5, "70", "10", "10"},
};

// Draws again whenever the find cannot be used, which keeps the remaining finds equally likely.
// With both level finds barred, the other six have one chance in six each. The loop can end
// because those six carry no condition.
Find DrawFind() {
    while (true) {
        const auto find = static_cast<Find>(Random::Below(kFinds));
        if (find == Find::WandLevel && !charactercontrol::isCanRodLevelup()) continue;
        if (find == Find::CharacterLevel && !CanGiveCharacterLevel()) continue;
        return find;
    }
}

// Each of these pays, and returns what the cat says about it.

std::string BringCash(float share) {
    // The share is taken from the cash held at this moment, so 0.2 of 1000 won adds 200, and an
    // empty purse gains nothing.
    const Money before = moneymanager::GetMoney(), added = before * share;
    moneymanager::AddMoney(added);
    return fmt::format("은행에서 돈을 적당히 훔쳐왔다냥!\n\n{} + {} = {}", before.ToWon(), added.ToWon(),
                       moneymanager::GetMoney().ToWon());
}

std::string BringPotion(float share) {
    const Money before = moneymanager::GetMPS();
    moneymanager::AddMPS(moneymanager::GetRootMPS() * share);
    // The gain in the message is measured as after minus before, not taken from the share, so the
    // sum shown to the player agrees with what AddMPS really did.
    const Money after = moneymanager::GetMPS();
    return fmt::format("굴러다니는 마법약을 줏어왔다냥!\n\n{} + {} = {}", before.ToWon(), (after - before).ToWon(),
                       after.ToWon());
}

std::string BringDeeds(int levels) {
    const int before = Builder::Floor;
    Builder::SetLevelUp(levels);
    return fmt::format("땅문서를 몇장 훔쳐왔다냥!\n건물 {0}층 정도는 세울수있을거다냥!\n\n{1}층 + {0}층 = {2}층",
                       Builder::FloorsOf(levels), Builder::FloorsOf(before), Builder::FloorsOf(Builder::Floor));
}

std::string BringGems(std::string_view gems) {
    const std::string before = moneymanager::GetJam();
    moneymanager::AddJam(gems);
    return fmt::format("이거봐라 이거 대박이다냥!\n잼을 줏어왔다냥!!\n\n{}개 + {}개 = {}개", before, gems,
                       moneymanager::GetJam());
}

std::string BringWingGems(std::string_view wing_gems) {
    const std::string before = PlayInfoManager::RulletPoint;
    PlayInfoManager::AddWingGems(wing_gems);
    return fmt::format("날아다니는 날개잼을 잡아왔다냥! 사냥 재밌다냥!\n\n{}개 + {}개 = {}개", before, wing_gems,
                       PlayInfoManager::RulletPoint);
}

std::string BringPasses(std::string_view passes) {
    const std::string before = PlayInfoManager::Minigame_Pass;
    PlayInfoManager::AddPasses(passes);
    return fmt::format("미니게임 이용권을 줏어왔다냥!\n\n{}개 + {}개 = {}개", before, passes,
                       PlayInfoManager::Minigame_Pass);
}

/// For the finds that need no chooser.
std::string Bring(Find find, const Haul& haul) {
    // WandLevel and CharacterLevel must not come here: they would fall to the default and pay
    // passes. Collect turns them aside first.
    switch (find) {
        case Find::Cash: return BringCash(haul.share);
        case Find::Potion: return BringPotion(haul.share);
        case Find::Deeds: return BringDeeds(haul.building_levels);
        case Find::WingGems: return BringWingGems(haul.wing_gems);
        case Find::Gems: return BringGems(haul.gems);
        default: return BringPasses(haul.passes);
    }
}

void Collect(ingameUI& ui) {
    // The minimum time means that no errand is under way, so the next request sends the cat out
    // again.
    charactercontrol::ItemReceive_Time = DateTime::Min();
    // Takes down the waiting text. The two finds with a chooser set no text of their own, and
    // Choose keeps its controls disabled while a popup is open.
    ui.SetPopup("");
    const Find find = DrawFind();
    if (find == Find::WandLevel) {
        // One level waits here until the player picks a card. Nothing is paid yet: GUI_Choosers
        // sees the value on a later draw and the wand chooser pays.
        ui.Rullet_RodLevelup_val = 1;
    } else if (find == Find::CharacterLevel) {
        ui.isPointRullet_CharLevelup = true;
    } else {
        // The size of the haul is a second draw, independent of the find.
        ui.SetPopup(Bring(find, kHauls.at(Random::Below(kHauls.size()))));
        NuvraUI::UpdateSaveData(true);
    }
}

}  // namespace

// ItemReceive_Time alone decides among three cases: minimum time starts an errand, a time not yet
// run out reports the wait, and anything later collects.
Routine ingameUI::RequestReceiveItem() {
    SetPopup("잠시만 기다려달라냥!");
    const DateTime now = Clock::Now();
    const float errand_seconds = charactercontrol::GetSubBonusItemReceiveTime();
    const DateTime back = charactercontrol::ItemReceive_Time.AddSeconds(errand_seconds);

    if (charactercontrol::ItemReceive_Time == DateTime::Min()) {
        SetPopup(
            fmt::format("그럼 갔다오겠다냥! {}분은 걸릴테니 느긋하게 기다려냥!", FormatGeneral(errand_seconds / 60)));
        charactercontrol::ItemReceive_Time = now;
        Character->SetSubBonusItemReceiveTimer(now);
        charactercontrol::NotifyOfCatsReturn(now);
    } else if (now <= back) {
        // The fraction of a second is dropped, so 754.9 seconds left read as 12 minutes 34
        // seconds.
        const auto seconds_left = static_cast<std::int64_t>(back.SecondsSince(now));
        SetPopup(fmt::format("아직 {}분 {}초 더 기다려야한다냥!\n재촉하지말라냥!", seconds_left / 60 % 60,
                             seconds_left % 60));
    } else {
        Collect(*this);
        Character->SetSubBonusItemReceiveTimer(now);
    }
    co_await NextFrame();
}
