/*
 * Leads the player through the terms, the login and the choice of a save into the game scene.
 * Update serves one thing at a time: an open chooser, else an open popup, else the login. The
 * login chain itself runs in NuvraManager, which comes back through RestartLoadFriends after a
 * failure and ChangeScene after success. One popup serves all questions, and its text tells which
 * one is being answered.
 */
#include "shell/logo_scene.h"

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "services/services.h"
#include "shell/links.h"
#include "shell/nuvra_manager.h"
#include "shell/scene_names.h"
#include "shell/start/intro_screen.h"
#include "shell/start/save_chooser.h"
#include "shell/start/start_popup.h"
#include "shell/start/terms_panel.h"
#include "shell/start/title_screen.h"
#include "social/rank_war_info_manager.h"

namespace {

constexpr std::string_view kNetworkText = "정보를 가져올 수 없습니다.\n네트워크 상태를 확인해주세요.";
constexpr std::string_view kQuitText = "게임을 종료하시겠습니까?";
constexpr std::string_view kMustAgreeText = "약관에 동의하셔야합니다.";

constexpr int kRetries = 10;

bool IsSignedIn() {
    return Services::messenger->HasValidTokenCache();
}

}  // namespace

LogoScene::LogoScene()
    : title_(std::make_unique<TitleScreen>()),
      terms_(std::make_unique<TermsPanel>()),
      PopupBox(std::make_unique<StartPopup>()) {}

// Defined here because the header only declares the panel types, and unique_ptr needs them
// complete to delete them.
LogoScene::~LogoScene() = default;

void LogoScene::Start() {
    Time::SetScale(1);
    DataLoadState = LOADSTATE_NONE;
    // The manager outlives the scene, so a later visit finds it in place.
    if (!NuvraManager::Instance) Stage::AddPersistent<NuvraManager>();
    Log::Line("LOAD START NuvraManager");
    StartRoutine(VersionCheck());
    HandleLogin();
}

Routine LogoScene::VersionCheck() {
    co_await Seconds(1);
    show_agreement = !IsSignedIn();
}

void LogoScene::Update() {
    // An open chooser takes the whole frame, so Back cannot raise the quit question over it.
    if (chooser_ && chooser_->IsOpen()) return chooser_->Update();

    if (Input::BackPressed()) HandleBackKey();
    if (ShowsTerms()) terms_->AgreementScroll();
    if (PopupBox->IsOpen()) {
        HandlePopup();
    } else if (title_->IsShown()) {
        HandleLogin();
    }
}

void LogoScene::HandleBackKey() {
    // Back closes the quit question if it is open, leaves other popups alone, and otherwise asks
    // only while the login button shows without the terms.
    if (PopupBox->Shows(kQuitText)) {
        PopupBox->Close();
    } else if (!PopupBox->IsOpen() && !show_agreement && title_->ShowsLoginButton()) {
        PopupBox->Open(kQuitText, 45, StartPopup::Cancel::Offered);
    }
}

void LogoScene::HandlePopup() {
    if (PopupBox->HelpPressed()) OpenHelpPage("/Maplecrest/customer/faq/68");
    if (PopupBox->CancelPressed()) PopupBox->Close();
    if (!PopupBox->ButtonPressed()) return;

    if (PopupBox->Shows(kQuitText)) return Stage::RequestQuit();
    // Refusing the terms leads back to them: they show again once this popup is closed.
    if (PopupBox->Shows(kMustAgreeText)) show_agreement = true;
    if (PopupBox->Shows(kNetworkText)) {
        restart_load_count = 0;
        StartRoutine(RestartLoadFriends());
    }
    PopupBox->Close();
}

void LogoScene::HandleLogin() {
    title_->SetDimmed(!IsSignedIn() && !total_agreement);
    if (IsSignedIn()) return title_->ShowWaiting(Wait_For_Info);
    title_->ShowLoginButton();
    // The button works only after the terms were accepted in this visit.
    if (total_agreement && title_->LoginPressed()) NuvraManager::Instance->Login();
}

bool LogoScene::ShowsTerms() const {
    return show_agreement && !PopupBox->IsOpen();
}

void LogoScene::OnGui() {
    if (!ShowsTerms() || !terms_->Draw()) return;
    show_agreement = false;
    total_agreement = terms_->agreement;
    if (!total_agreement) PopupBox->Open(kMustAgreeText, 40);
}

Routine LogoScene::RestartLoadFriends() {
    // Calls that find 0 to 9 try again and the one that finds 10 asks the player. Failures
    // anywhere in the chain share this count, which only the popup's button resets.
    if (restart_load_count++ >= kRetries) {
        ShowNetworkPopup();
        co_return;
    }
    co_await Seconds(1);
    NuvraManager::Instance->LoadFriends();
}

void LogoScene::ShowNetworkPopup() {
    PopupBox->Open(kNetworkText, 30);
}

Routine LogoScene::ChangeScene() {
    // The flag is never cleared, so a login chain that completes twice still changes the scene
    // once.
    if (std::exchange(changing_scene_, true)) co_return;
    while (PopupBox->IsOpen()) co_await NextFrame();
    co_await Seconds(1);
    title_->Hide();

    const SavePreview local = SavePreview::OfLocalFiles();
    const SavePreview messenger = SavePreview::OfMessengerData();
    // One preview without a notice is enough to offer the choice. If both carry one, the local
    // files become the source unasked.
    if (local.notice.empty() || messenger.notice.empty()) {
        DataLoadState = LOADSTATE_NONE;
        chooser_ = std::make_unique<SaveChooser>(local, messenger);
        while (chooser_->IsOpen()) co_await NextFrame();
    } else {
        DataLoadState = LOADSTATE_LOCAL;
    }

    intro_ = std::make_unique<IntroScreen>();
    co_await intro_->Play(local.exists || messenger.exists);
    // It saves on every focus change, so it must not hold the chosen game before the other managers do.
    RankWarInfoManager::Instance().LoadDataOnStart();
    Stage::LoadScene(kGameScene);
}
