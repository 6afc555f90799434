#pragma once

#include "bonusgames/two_finger_catch.h"
#include "engine/audio.h"
#include "engine/component.h"

/// The two wing gems that appear in a fever, to be caught with a finger on each.
class RulletPointManager : public Component {
public:
    static inline RulletPointManager* Instance = nullptr;

    static constexpr Sound AppearSound{"Sound/pickup_appear"};
    static constexpr Sound DisappearSound{"Sound/pickup_catch"};

    RulletPointManager();

    void Update() override;

    /// Shows the pickups and their hint.
    void SetObject();
    /// Gives the player ten more seconds to catch them.
    void OnEndFever();
    void SetOffObject();
    /// While they are up the main screen counts them as an open menu.
    bool IsOnObject() const { return PointObjRoot.IsShown(); }

private:
    struct WingGem {
        explicit WingGem(TwoFingerCatch::Target& target);

        Sprite glow;
        Sprite gem;
        Text gain;
    };

    InstanceSlot<RulletPointManager> slot_{Instance, this};
    TwoFingerCatch PointObjRoot;
    std::array<WingGem, 2> gems_;
    ScreenPicture WarningText;
    Text hint_;
    RoutineHandle expiry_;
};
