#pragma once

#include <memory>
#include <queue>

#include "achievements/ability_manager.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/picture.h"

class AchievementPanel;
class ingameUI;

/// The achievement screen: the side panel with its pages of icons, the info view that sells an entry for gems,
/// the treasure draw, and the popup that announces every completion while the game's time stands still.
class AbilityUI : public Component {
public:
    using Ability = AbilityManager::Ability;

    AbilityUI();
    ~AbilityUI() override;

    void Load() override;
    void Update() override;
    void OnGui() override;

    // The panel.

    /// Opens or closes it. Closing takes away only the info view when one is open, and nothing happens during an
    /// announcement or a draw's animation.
    void SetMenu(bool show);
    bool isOnUI() const { return isShow || isnewAbility; }
    /// Pages count from 1.
    void SetPage(int shown_page);
    /// Shows the count, and lights the icons of the complete entries.
    void UpdateCompleteRate();
    void SetSlotButtonLabel();

    /// Announces a completed entry, after those that are waiting already.
    void SetAbilityAlarm(Ability& ability);

    // The treasure draw, for the tiers 0 (Bronze) to 3 (Platinum).

    void SetSlot(int tier);
    /// Asks for the server's time and offers the video, whose reward starts the draw.
    Routine RequestSlotAD(int tier);
    Routine SlotStart(int tier);

    static inline AbilityUI* Instance = nullptr;

    ingameUI* UI = nullptr;
    int page = 1;
    int page_Max = 1;
    bool isShow = false;

    /// The entry in the info view or, with `isnewAbility`, in the announcement.
    Ability* showing_ability = nullptr;
    std::queue<Ability*> new_ability;
    bool isnewAbility = false;

    /// The chest's frame; no picture unless the draw's animation runs.
    Picture SlotImg;
    float slot_shake_x = 0;
    /// A draw is waiting for the server.
    bool isADcheckProcess = false;

    static constexpr Sound NewAbilitySound{"Sound/new_achievement"};

private:
    void PollDrawButtons();
    void PollIcons();

    void DrawAnnouncement();
    void ShowNextInQueue();
    void ClosePopup();
    void DrawInfoView();
    void OfferForGems(Ability& ability);
    void Buy(Ability& ability);

    Routine ShakeChest(float reach, float seconds_per_swing, int swings);
    void DrawChest() const;

    /// A popup has just been closed, and the press that closed it must not open another.
    bool closenode = false;
    std::unique_ptr<AchievementPanel> panel_;
    InstanceSlot<AbilityUI> slot_{Instance, this};
};
