/*
 * Lets the player pick the save to play from. Update polls the buttons and has SaveChoice turn a
 * press into a source and perhaps a warning; Choose stores the source in LogoScene::DataLoadState
 * and makes the ticks, the state text and the warning follow it. The confirm button shows once a
 * source is set and no warning is open, and a press on it hides the whole scene, which is how
 * IsOpen turns false.
 */
#include "shell/start/save_chooser.h"

#include "shell/logo_scene.h"

namespace {

constexpr Color Data_Color_Active = ScreenPicture::kNeutral;
constexpr Color Data_Color_UnActive{0.25f, 0.25f, 0.25f, 0.5f};

constexpr TextStyle kCardText = kPanelText.Colored(kInk).Unwrapped();

const char* StateText(int source) {
    switch (source) {
        case LogoScene::LOADSTATE_LOCAL: return "내 폰에서 정보를 불러와 플레이합니다.";
        case LogoScene::LOADSTATE_SERVER: return "서버에서 정보를 불러와 플레이합니다.";
        default: return "누브라에서 정보를 불러와 플레이합니다.";
    }
}

}  // namespace

// Rows lie 240 apart with cards 226 high, so row 2 runs from y 630 to 856, just above the state
// text at 866. A notice takes the place of the amounts.
SaveChooser::Card::Card(Node& parent, int row, const char* name, const Picture& icon, const SavePreview& shown)
    : UIButton(parent, {20, 150 + 240 * static_cast<float>(row), 600, 226},
               {.normal = "Start/save_card", .sound = kButtonSound}),
      preview(shown),
      emblem(*this, {21, 20, 110, 110}, icon),
      tick(*this, {520, 14, 66, 47}, "Start/terms_check") {
    tick.active = false;
    labels.emplace_back(*this, Rect{10, 140, 130, 40}, name, kCardText.Sized(26));
    if (!preview.notice.empty()) {
        labels.emplace_back(*this, Rect{150, 0, 450, 220}, preview.notice, kCardText.Sized(24));
        return;
    }
    Rect box{168, 14, 410, 30};
    for (const std::string& line : preview.lines) {
        labels.emplace_back(*this, box, line, kCardText.Sized(20).Aligned(kMiddleLeft));
        box.y += 32;
    }
}

void SaveChooser::Card::SetChosen(bool chosen) {
    color = chosen ? Data_Color_Active : Data_Color_UnActive;
    tick.active = chosen;
}

SaveChooser::SaveChooser(const SavePreview& local, const SavePreview& messenger)
    : LoadFromLocal_Button(LoadDataScene, 0, "내 폰", "Start/source_phone", local),
      LoadFromServer_Button(LoadDataScene, 1, "서버", "Start/source_server", {}),
      LoadFromNuvra_Button(LoadDataScene, 2, "누브라", "Start/source_messenger", messenger) {
    // The server's card stays enabled although its preview is empty: a press on it answers with
    // the warning from SaveChoice::OfServer.
    LoadFromLocal_Button.enabled = local.exists;
    LoadFromNuvra_Button.enabled = messenger.exists;
    LoadData_Complete_Button.active = false;
    Data_Old_Warning_Popup.active = false;
}

void SaveChooser::Update() {
    const SavePreview& local = LoadFromLocal_Button.preview;
    const SavePreview& messenger = LoadFromNuvra_Button.preview;
    if (Data_Old_Warning_Button.isDown()) Data_Old_Warning_Popup.active = false;
    if (LoadFromLocal_Button.isDown()) Choose(SaveChoice::OfLocal(local, messenger));
    if (LoadFromServer_Button.isDown()) Choose(SaveChoice::OfServer());
    if (LoadFromNuvra_Button.isDown()) Choose(SaveChoice::OfMessenger(local, messenger));

    // Worked out after the presses above, so a card that raises a warning hides the confirm button
    // in the same frame, before it is polled.
    LoadData_Complete_Button.active =
        LogoScene::DataLoadState != LogoScene::LOADSTATE_NONE && !Data_Old_Warning_Popup.active;
    if (LoadData_Complete_Button.isDown()) LoadDataScene.active = false;
}

void SaveChooser::Choose(const SaveChoice& choice) {
    LogoScene::DataLoadState = choice.source;

    // The tick goes to the source of the choice, which needn't be the pressed card: a press on the
    // server's ticks the phone's.
    LoadFromLocal_Button.SetChosen(choice.source == LogoScene::LOADSTATE_LOCAL);
    LoadFromServer_Button.SetChosen(choice.source == LogoScene::LOADSTATE_SERVER);
    LoadFromNuvra_Button.SetChosen(choice.source == LogoScene::LOADSTATE_ForNUVRA);
    Data_Explain_Label.active = false;
    Data_State_Label.text = StateText(choice.source);

    Data_Old_Warning_Popup.active = !choice.warning.empty();
    Data_Old_Warning_Message.text = choice.warning;
    Data_Old_Warning_Button.active = choice.has_button;
    warning_hint_.active = !choice.has_button;
}
