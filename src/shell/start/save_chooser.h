#pragma once

#include <deque>

#include "shell/start/save_preview.h"
#include "shell/theme.h"

/// The previews of the saves, one above the other. A press on one sets LogoScene::DataLoadState.
class SaveChooser {
public:
    SaveChooser(const SavePreview& local, const SavePreview& messenger);

    /// Once a frame while it is open. The confirm button closes it.
    void Update();
    bool IsOpen() const { return LoadDataScene.active; }

private:
    /// One source's preview, which is also its button.
    struct Card : UIButton {
        Card(Node& parent, int row, const char* name, const Picture& icon, const SavePreview& shown);
        void SetChosen(bool chosen);

        SavePreview preview;
        ScreenPicture emblem;
        ScreenPicture tick;
        std::deque<Text> labels;
    };

    void Choose(const SaveChoice& choice);

    Node LoadDataScene{Node::Overlay()};
    ScreenPicture backdrop_{LoadDataScene, kBackdropRect, "Start/chooser_backdrop"};
    Text title_{LoadDataScene, {20, 60, 600, 60}, "게임 정보 불러오기", kCaption.Sized(36)};
    Card LoadFromLocal_Button;
    Card LoadFromServer_Button;
    Card LoadFromNuvra_Button;

    Text Data_Explain_Label{LoadDataScene, {20, 866, 600, 44}, "이어서 플레이할 정보를 눌러주세요.", kCaption};
    Text Data_State_Label{LoadDataScene, {20, 866, 600, 44}, "", kCaption.Colored(kGold)};
    UIButton LoadData_Complete_Button{LoadDataScene, {200, 950, 240, 82}, FaceOf("UI/button_green")};
    Text complete_caption_{LoadData_Complete_Button, {0, 0, 240, 76}, "확인", kCaption.Sized(32)};

    // The warning lies below the cards, since a press on one of them may be the only way to close it.
    ScreenPicture Data_Old_Warning_Popup{LoadDataScene, {70, 914, 500, 210}, kPanel};
    Text Data_Old_Warning_Message{
        Data_Old_Warning_Popup, {20, 16, 460, 110}, "", kPanelText.Sized(26).Colored(Color::Hex(0xC8402E))};
    UIButton Data_Old_Warning_Button{Data_Old_Warning_Popup, {165, 128, 170, 62}, FaceOf("UI/button")};
    Text warning_caption_{Data_Old_Warning_Button, {0, 0, 170, 56}, "닫기", kCaption};
    Text warning_hint_{Data_Old_Warning_Popup, {20, 128, 460, 56}, "위에서 내 폰의 정보를 눌러주세요.", kPanelText};
};
