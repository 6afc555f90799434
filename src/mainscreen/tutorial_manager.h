#pragma once

#include "engine/component.h"

class ingameUI;

/// Leads a new player through four steps: tap, buy a potion, upgrade the wand, build. Later it gives one tip on the
/// bank and one on the fever. It switches itself off when there is nothing left to teach.
class TutorialManager : public Component {
public:
    enum class Step { None, Click, Buy1, Buy2, Build, Bank, Fever };

    static inline TutorialManager* Instance = nullptr;

    void Load() override;
    void Update() override;
    void OnGui() override;

    Step nowStep = Step::None;

private:
    struct Lesson;

    /// Null unless the step is one of the three purchases.
    const Lesson* CurrentLesson() const;
    void GoTo(Step step);
    void Finish();
    /// Switches the HUD's controls and the side panels.
    void MenuOnOff(bool on);

    void DrawFirstTap();
    void DrawLesson(const Lesson& lesson);
    void PointAtShop(const Lesson& lesson);
    void PointAtBuilding();

    void DrawFeverTip() const;
    void StartDueTip();
    /// Stops the game for one of the two tips.
    Routine TutorialMessage(Step step);

    InstanceSlot<TutorialManager> slot_{Instance, this};
    ingameUI* UI = nullptr;
    /// Whether the tip has been started.
    bool passBank = false;
    bool passFever = false;
    /// How long the step's explanation has been shown.
    float message_timer = 0;
};
