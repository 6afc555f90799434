/*
 * Carries a reward to the end of a video: it is stored before the video starts, and GetReward runs
 * whatever is stored then.
 */
#include "shell/ads_manager.h"

#include "services/services.h"

void mAdsManager::Load() {
    Services::video_ads->Init(Services::settings.video_app_id, GetReward);
}

bool mAdsManager::ShowAds() {
    if (!Services::video_ads->IsReady()) return false;
    Services::video_ads->Play();
    return true;
}

bool mAdsManager::ShowAds(OnGetReward reward) {
    // Replaces the former reward even when no video is ready.
    OnGetRewardCallback = std::move(reward);
    return ShowAds();
}

void mAdsManager::GetReward() {
    // A copy, since the reward may set the next one.
    if (const OnGetReward reward = OnGetRewardCallback) reward();
}
