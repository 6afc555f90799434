#pragma once

#include <functional>
#include <string_view>

/// The service for rewarded videos.
class VideoAds {
public:
    virtual ~VideoAds() = default;

    /// `on_ended` runs once for each video, however it ends.
    virtual void Init(std::string_view app_id, std::function<void()> on_ended) = 0;
    virtual bool IsReady() const = 0;
    /// Plays one in portrait, with no incentive of the service's own.
    virtual void Play() = 0;
};
