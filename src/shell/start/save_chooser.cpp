#include "shell/start/save_chooser.h"

#include "shell/logo_scene.h"

namespace {

constexpr Color Data_Color_Active = ScreenPicture::kNeutral;
constexpr Color Data_Color_UnActive{0.25f, 0.25f, 0.25f, 0.5f};

constexpr TextStyle kCardText = kPanelText.Colored(kInk).Unwrapped();

}  // namespace

SaveChooser::Card::Card(Node& parent, int row, const char* name, const Picture& icon, const SavePreview& shown)
    : preview(shown),
      button(parent, {20, 150 + 240 * static_cast<float>(row), 600, 226},
             {.normal = "Start/save_card", .sound = kButtonSound}),
      emblem(button, {21, 20, 110, 110}, icon),
      tick(button, {520, 14, 66, 47}, "Start/terms_check") {
    tick.active = false;
    labels.emplace_back(button, Rect{10, 140, 130, 40}, name, kCardText.Sized(26));
    if (!preview.notice.empty()) {
        labels.emplace_back(button, Rect{150, 0, 450, 220}, preview.notice, kCardText.Sized(24));
        return;
    }
    Rect box{168, 14, 410, 30};
    for (const std::string& line : preview.lines) {
        labels.emplace_back(button, box, line, kCardText.Sized(20).Aligned(kMiddleLeft));
        box.y += 32;
    }
}

void SaveChooser::Card::SetChosen(bool chosen) {
    button.color = chosen ? Data_Color_Active : Data_Color_UnActive;
    tick.active = chosen;
}

SaveChooser::SaveChooser(const SavePreview& local, const SavePreview& messenger)
    : local_(LoadDataScene, 0, "내 폰", "Start/source_phone", local),
      server_(LoadDataScene, 1, "서버", "Start/source_server", {}),
      messenger_(LoadDataScene, 2, "누브라", "Start/source_messenger", messenger) {
    local_.button.enabled = local.exists;
    messenger_.button.enabled = messenger.exists;
    LoadData_Complete_Button.active = false;
    Data_Old_Warning_Popup.active = false;
}

void SaveChooser::Update() {
    if (Data_Old_Warning_Button.isDown()) Data_Old_Warning_Popup.active = false;
    if (local_.button.isDown()) Choose(SaveChoice::OfLocal(local_.preview, messenger_.preview));
    if (server_.button.isDown()) Choose(SaveChoice::OfServer());
    if (messenger_.button.isDown()) Choose(SaveChoice::OfMessenger(local_.preview, messenger_.preview));

    LoadData_Complete_Button.active =
        LogoScene::DataLoadState != LogoScene::LOADSTATE_NONE && !Data_Old_Warning_Popup.active;
    if (LoadData_Complete_Button.isDown()) LoadDataScene.active = false;
}

void SaveChooser::Choose(const SaveChoice& choice) {
    LogoScene::DataLoadState = choice.source;

    const bool is_local = choice.source == LogoScene::LOADSTATE_LOCAL;
    local_.SetChosen(is_local);
    server_.SetChosen(false);
    messenger_.SetChosen(!is_local);
    Data_Explain_Label.active = false;
    Data_State_Label.text =
        is_local ? "내 폰에서 정보를 불러와 플레이합니다." : "누브라에서 정보를 불러와 플레이합니다.";

    Data_Old_Warning_Popup.active = !choice.warning.empty();
    Data_Old_Warning_Message.text = choice.warning;
    Data_Old_Warning_Button.active = choice.has_button;
    warning_hint_.active = !choice.has_button;
}
