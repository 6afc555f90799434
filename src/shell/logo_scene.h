#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"

class IntroScreen;
class SaveChooser;
class StartPopup;
class TermsPanel;
class TitleScreen;

/// The start scene: the terms, the login, the choice of a save and the intro, and then on to the game scene.
class LogoScene : public Component {
public:
    static inline LogoScene* Instance = nullptr;

    // Where the managers load their state from.
    static constexpr int LOADSTATE_NONE = -1;
    static constexpr int LOADSTATE_LOCAL = 0;
    static constexpr int LOADSTATE_SERVER = 1;
    static constexpr int LOADSTATE_ForNUVRA = 100;
    static inline int DataLoadState = LOADSTATE_LOCAL;

    LogoScene();
    ~LogoScene() override;

    void Start() override;
    void Update() override;
    void OnGui() override;

    /// Tries the login chain again in a second or, after ten tries, leaves that to the player.
    Routine RestartLoadFriends();
    /// Its button starts another ten tries.
    void ShowNetworkPopup();
    /// Lets the player choose a save, shows the intro and loads the game scene. A second start does nothing.
    Routine ChangeScene();

    /// What the waiting label says before its dots.
    std::string Wait_For_Info = "접속중";

private:
    Routine VersionCheck();
    void HandleBackKey();
    void HandlePopup();
    bool ShowsTerms() const;
    void HandleLogin();

    std::unique_ptr<TitleScreen> title_;
    std::unique_ptr<TermsPanel> terms_;
    std::unique_ptr<StartPopup> PopupBox;
    std::unique_ptr<SaveChooser> chooser_;
    std::unique_ptr<IntroScreen> intro_;

    /// The terms panel is open, and the player has agreed in this visit.
    bool show_agreement = false;
    bool total_agreement = false;
    int restart_load_count = 0;
    bool changing_scene_ = false;
    InstanceSlot<LogoScene> slot_{Instance, this};
};
