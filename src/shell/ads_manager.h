#pragma once

#include <functional>

#include "engine/component.h"

/// Plays a rewarded video and gives the caller's reward when it ends. It survives scene changes.
class mAdsManager : public Component {
public:
    using OnGetReward = std::function<void()>;

    static inline mAdsManager* Instance = nullptr;

    void Load() override;

    /// Tells whether a video started. When none did, no reward will come.
    static bool ShowAds();
    /// The same, for this reward. A component wraps it in WhileAlive.
    static bool ShowAds(OnGetReward reward);

    /// What the end of a video runs. It stays set.
    static inline OnGetReward OnGetRewardCallback;

private:
    static void GetReward();

    InstanceSlot<mAdsManager> slot_{Instance, this};
};
