#include "mainscreen/tutorial_manager.h"

#include <algorithm>
#include <array>

#include "achievements/ability_ui.h"
#include "bonusgames/bank/bank.h"
#include "bonusgames/rullet_point_manager.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/text_layout.h"
#include "mainscreen/hud.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "playfield/builder.h"
#include "shell/analytics_manager.h"
#include "shell/ingame_message_ui.h"
#include "shell/network_constant.h"

/// A step that ends in a purchase.
struct TutorialManager::Lesson {
    Step step;
    Step next;
    bool (*is_bought)();
    Money (*price)();
    /// The bar's button that leads to it; none for the building.
    BarButton Hud::*button;
    std::string_view prompt;
    std::string_view explanation;
};

namespace {

using MenuState = ingameUI::MenuState;

/// An explanation stays this many seconds, and a touch ends it after the shorter time.
constexpr float kReadingTime = 5;
constexpr float kShortestReadingTime = 3;

constexpr Vec2 kHandSize{200, 200};
constexpr Rect kPromptArea{0, 0.7f * kScreen.height, kScreen.width, 0.3f * kScreen.height};
constexpr Rect kAboveDialog{0, 140, kScreen.width, 230};
const Picture TouchIcon{"UI/touch_hand"};
const Picture kTextPlate{"UI/notice_plate"};

/// Writes on a dark plate, so that no text of the game shows through.
void Say(std::string_view text, float size, Rect area = kScreen) {
    if (!gui::IsPainting()) return;
    const TextStyle style = kCaption.Sized(size).Unwrapped();
    const Rect box = area.Grown(-26);
    gui::Texture(LayOutText(text, style, box).block.Grown(20), kTextPlate);
    gui::Label(box, text, style);
}

void Explain(std::string_view text, float size) {
    Shade();
    Say(text, size);
}

/// Darkens the screen above `top` and below `bottom`.
void ShadeAllBut(float top, float bottom) {
    Shade({0, 0, kScreen.width, top});
    Shade({0, bottom, kScreen.width, kScreen.height});
}

void PointAt(Vec2 point) {
    gui::Texture(Rect::Around(point, kHandSize), TouchIcon);
}

/// Where the step wants a press in the first row of the open page.
std::optional<Rect> FirstRowButton(TutorialManager::Step step, MenuState page) {
    if (step == TutorialManager::Step::Buy1 && page == MenuState::Menu1) return Rect{308, 152, 291, 71};
    if (step == TutorialManager::Step::Buy2 && page == MenuState::Menu2) return Rect{308, 70, 291, 71};
    if (step == TutorialManager::Step::Buy2 && page == MenuState::Menu2_Sub) return Rect{320, 110, 291, 71};
    return std::nullopt;
}

}  // namespace

const TutorialManager::Lesson* TutorialManager::CurrentLesson() const {
    static constexpr std::array kLessons{
        Lesson{.step = Step::Buy1,
               .next = Step::Buy2,
               .is_bought = [] { return moneymanager::Menu1_Nodes.front().level != 0; },
               .price = [] { return moneymanager::Menu1_Nodes.front().price; },
               .button = &Hud::Button1,
               .prompt = "마법약을 구입해보세요!",
               .explanation = "마법약을 구입하면\n1초마다 자금이 마법처럼 증가합니다!"},
        Lesson{.step = Step::Buy2,
               .next = Step::Build,
               .is_bought = [] { return moneymanager::Menu2_Nodes.front().level > 1; },
               .price = [] { return moneymanager::Menu2_Nodes.front().price; },
               .button = &Hud::Button2,
               .prompt = "마법봉을 업그레이드해보세요!",
               .explanation = "마법봉을 업그레이드하면\n구름을 찌를 때 마다\n더 많은 돈을 얻을 수 있습니다!"},
        Lesson{.step = Step::Build,
               .next = Step::None,
               .is_bought = [] { return Builder::Floor > 0; },
               .price = [] { return Builder::build_price; },
               .button = nullptr,
               .prompt = "건물을 증축해보세요!",
               .explanation = "건물을 더욱더 높게 증축하여\n친구들과 재력을 겨뤄보세요!"},
    };
    const auto lesson = std::ranges::find(kLessons, nowStep, &Lesson::step);
    return lesson == kLessons.end() ? nullptr : &*lesson;
}

void TutorialManager::Load() {
    UI = ingameUI::Instance;
    if (NetworkConstant::isRankWarScene()) {
        moneymanager::PassTutorial = moneymanager::PassTutorial_Bank = moneymanager::PassTutorial_Fever = true;
    }
    enabled = !moneymanager::isTutorialEnd();
    passBank = moneymanager::PassTutorial_Bank;
    passFever = moneymanager::PassTutorial_Fever;
    if (moneymanager::PassTutorial) return;

    MenuOnOff(false);
    AbilityManager::Instance->enabled = false;
    nowStep = Step::Click;
    UI->SetLowQualityMode(false);
}

void TutorialManager::Update() {
    const Lesson* lesson = CurrentLesson();
    const bool has_bought = lesson && lesson->is_bought();
    if (has_bought) UI->SetMenuOff();
    if (has_bought || nowStep == Step::Click) message_timer += Time::Delta();
    if (moneymanager::isTutorialEnd()) enabled = false;
}

void TutorialManager::OnGui() {
    const gui::Depth over_pages(depth::kDialog);
    switch (nowStep) {
        case Step::None: return StartDueTip();
        case Step::Bank: return Explain("은행에 적금하면\n게임에 접속하지 않아도\n돈을 불릴 수 있습니다!", 45);
        case Step::Fever: return DrawFeverTip();
        case Step::Click: DrawFirstTap(); break;
        default: DrawLesson(*CurrentLesson()); break;
    }

    if (nowStep != Step::None && gui::Button({470, 70, 150, 50}, "튜토리얼 끝내기", Buy_Money_Button_Img.Sized(18))) {
        Finish();
        Time::SetScale(1);
    }
}

void TutorialManager::GoTo(Step step) {
    message_timer = 0;
    nowStep = step;
    if (step == Step::None) Finish();
}

void TutorialManager::Finish() {
    nowStep = Step::None;
    MenuOnOff(true);
    AbilityManager::Instance->enabled = true;
    moneymanager::PassTutorial = true;
    AnalyticsManager::onTutorialComplete();
}

void TutorialManager::MenuOnOff(bool on) {
    Hud& hud = *UI->hud;
    const std::array<UIButton*, 8> buttons{&hud.Button1,   &hud.Button2,    &hud.Button3,         &hud.Button4,
                                           &hud.JamButton, &hud.SkinButton, &hud.DailyGiftButton, &hud.Rullet_Button};
    for (UIButton* button : buttons) button->enabled = on;
    UI->bank->enabled = UI->ability->enabled = UI->builder->enabled = on;
}

void TutorialManager::DrawFirstTap() {
    Time::SetScale(1);
    Explain("화면을 터치하면\n하늘에서 돈이 떨어집니다!", 50);
    if (message_timer > kReadingTime && Input::Pressed() && !gui::IsPainting()) GoTo(Step::Buy1);
}

void TutorialManager::DrawLesson(const Lesson& lesson) {
    if (lesson.button) (*UI->hud.*lesson.button).enabled = false;
    // A fever ends only while the time runs, and no page opens before it has.
    const bool in_fever = UI->mState == MenuState::Fever || UI->rulletpoint->IsOnObject();

    if (lesson.is_bought()) {
        Time::SetScale(1);
        Explain(lesson.explanation, 40);
        if (message_timer > (Input::Held() ? kShortestReadingTime : kReadingTime)) GoTo(lesson.next);
    } else if (moneymanager::GetMoney() >= lesson.price() && !in_fever) {
        Time::SetScale(0);
        UI->message->ClearUI();
        if (lesson.button) {
            PointAtShop(lesson);
        } else {
            PointAtBuilding();
        }
        Say(lesson.prompt, 50, kPromptArea);
    } else {
        UI->GUI_MenuBlackout();
    }
}

void TutorialManager::PointAtShop(const Lesson& lesson) {
    if (!UI->isOnMenu()) {
        BarButton& button = *UI->hud.*lesson.button;
        button.enabled = true;
        Shade();
        PointAt(button.ScreenBounds().Centre());
        return;
    }

    constexpr float kFirstRowHeight = 250;
    const float scroll = nowStep == Step::Buy1 ? UI->GetMenu1Scroll() : UI->GetMenu2Scroll();
    ShadeAllBut(kPageContent.y, kPageContent.y + std::max(scroll + kFirstRowHeight, 0.f));
    if (const auto button = FirstRowButton(nowStep, UI->mState)) {
        const gui::Group list(kPageContent);
        PointAt({button->Right() - kHandSize.x / 2, scroll + button->Centre().y});
    }
}

void TutorialManager::PointAtBuilding() {
    UI->builder->enabled = true;
    const bool panel_is_open = UI->isOnMenu();
    ShadeAllBut(600, panel_is_open ? 930 : 900);
    PointAt(panel_is_open ? Vec2{60, 795} : Vec2{25, 724});
}

void TutorialManager::DrawFeverTip() const {
    constexpr std::string_view kTip = "게이지가 증가하면\n\"현재 초당 증가하는 금액\"의\n300배의 돈이 쏟아집니다!";
    // The booster's dialog may still wait for its answer. It has darkened the screen, and its buttons stay in view.
    if (UI->isOnJamusePopup()) return Say(kTip, 50, kAboveDialog);
    Explain(kTip, 50);
}

void TutorialManager::StartDueTip() {
    if (UI->bank->isShow && !passBank) {
        StartRoutine(TutorialMessage(Step::Bank));
    } else if (UI->mState == MenuState::Fever && !passFever) {
        StartRoutine(TutorialMessage(Step::Fever));
    }
}

Routine TutorialManager::TutorialMessage(Step step) {
    const bool is_fever_tip = step == Step::Fever;
    (is_fever_tip ? passFever : passBank) = true;
    co_await Seconds(is_fever_tip ? 2 : 0.3f);

    nowStep = step;
    Time::SetScale(0);
    MenuOnOff(false);
    const double shown_at = Time::RealNow();
    while (Time::RealNow() - shown_at < (Input::Pressed() ? kShortestReadingTime : kReadingTime)) co_await NextFrame();

    MenuOnOff(true);
    Time::SetScale(1);
    nowStep = Step::None;
    (is_fever_tip ? moneymanager::PassTutorial_Fever : moneymanager::PassTutorial_Bank) = true;
}
