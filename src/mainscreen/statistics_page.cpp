#include <fmt/core.h>

#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "playfield/builder.h"
#include "playfield/moneyapear.h"
#include "shell/play_info_manager.h"

namespace {

constexpr TextStyle kColumnText = kPanelText.Sized(16).Aligned(kTopLeft);
const gui::ButtonStyle Playinfo_Post_Button = ButtonStyleOf("UI/post");

std::string Duration(std::uint32_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string BonusPercent(float multiplier) {
    return FormatNumber((multiplier - 1) * 100, "0.0");
}

std::string PlayColumn() {
    using Info = PlayInfoManager;
    return fmt::format(
        "- 플레이 시간 : {}\n"
        "- 멍때린 시간 : {}\n"
        "- 구름 찌른 횟수 : {}회\n"
        "- 황금돈 출현 횟수 : {}회\n"
        "- 피버 달성 횟수 : {}회\n"
        "- 룰렛 돌린 횟수 : {}회\n"
        "- 룰렛 10배에 당첨된 횟수 : {}회\n"
        "- 출석 룰렛 돌린 횟수 : {}회\n"
        "- 아이템 구입 횟수 : {}회\n"
        "- 사용한 보석 수 : {}개\n"
        "- 친구 역전 횟수 : {}회\n"
        "- 손가락 활성화 횟수 : {}회\n"
        "- 손가락이 찌른 횟수 : {}회\n"
        "- 누적 기부액 : {}\n",
        Duration(Info::PlayTime), Duration(Info::WaitTime), Info::ClickCount, Info::GoldCount, Info::FeverCount,
        Info::RulletCount, Info::RulletBestCount, Info::PlayDay, Info::BuyCount, Info::UseJamCount, Info::OutrunCount,
        Info::FingerCount, Info::FingerTouchCount, moneymanager::DonateMoney.ToWon());
}

std::string WealthColumn() {
    using Bonus = AbilityManager;
    const Price_Node& potion = moneymanager::Menu1_Nodes[static_cast<std::size_t>(moneymanager::GetMaxItem1())];
    const Price_Node& wand = moneymanager::Menu2_Nodes[static_cast<std::size_t>(moneymanager::GetMaxItem2())];
    return fmt::format(
        "- 현재 소지금 : {}\n"
        "- 초당 증가금 : {}\n"
        "- 터치당 증가금 : {}\n"
        "- 최고 마법약 : {}\n"
        "- 마법봉 : {}\n"
        "- 건물 높이 : {}층\n"
        "- 은행 입금액 : {}\n"
        "- 피버게이지 추가 증가율 : +{}%\n"
        "- 피버시 획득금액 증가율 : +{}%\n"
        "- 초당 증가금 보너스 : +{}%\n"
        "- 터치당 증가금 보너스 : +{}%\n"
        "- 은행 이자 입금시간 감소율 : +{}%\n"
        "- 은행 이자 보너스 : +{}%\n"
        "- 손가락 유지시간 증가율 : +{}%\n"
        "- 손가락 속도 증가율 : +{}%\n"
        "- 황금돈 출현확률 : {}%\n",
        moneymanager::GetMoney().ToWon(), moneymanager::GetMPS().ToWon(), moneymanager::GetMPG().ToWon(), potion.name,
        wand.name, Builder::FloorsOf(Builder::Floor), moneymanager::bank_money.ToWon(),
        BonusPercent(Bonus::AddFevergauge), BonusPercent(Bonus::AddFevermoney), BonusPercent(Bonus::AddMPS),
        BonusPercent(Bonus::AddMPG), BonusPercent(Bonus::AddInterestTime), BonusPercent(Bonus::AddInterestMoney),
        BonusPercent(Bonus::AddSupportAlive), BonusPercent(Bonus::AddSupportSpeed),
        FormatNumber(moneyapear::Instance->GoldMoneyRate * Bonus::AddGoldmoneyRate, "0.0"));
}

/// The wizard under the cloud, which makes the page worth posting.
void DrawVignette() {
    static const Picture cloud{"Field/Cloud/money"}, face{"Field/Cloud/face_idle"}, wizard{"Character/main_fever_0"};
    constexpr Rect kCloud{300, 450, 243, 160};
    gui::Texture(kCloud, cloud);
    gui::Texture(kCloud, face);
    gui::Texture({120, 435, 176, 200}, wizard);
}

}  // namespace

void ingameUI::GUI_PlayInfo() {
    if (PageFrame("통계")) mState = MenuState::Menu4;
    const gui::Group content(kPageContent);
    if (gui::IsPainting()) {
        DrawVignette();
        gui::Label({0, 0, 640, 70}, "* 1.4.3 버전부터 계산됩니다. *", kPanelText);
        gui::Label({20, 70, 300, 762}, PlayColumn(), kColumnText);
        gui::Label({320, 70, 300, 762}, WealthColumn(), kColumnText);
    }

    if (gui::Button({151, 642, 338, 64}, "", Playinfo_Post_Button)) PostStory();
    gui::Label({215, 642, 264, 58}, "누브라스토리에 자랑하기", kCaption.Sized(22));
}
