#pragma once

#include "engine/component.h"

/// The two wing gems that appear in a fever, to be caught with a finger on each.
class RulletPointManager : public Component {
public:
    RulletPointManager();
    ~RulletPointManager() override;

    void Update() override;

    /// Shows the pickups and their hint.
    void SetObject();
    /// Gives the player ten more seconds to catch them.
    void OnEndFever();
    void SetOffObject();
    /// While they are up the main screen counts them as an open menu.
    bool IsOnObject() const;

    static inline RulletPointManager* Instance = nullptr;

private:
    InstanceSlot<RulletPointManager> slot_{Instance, this};
};
