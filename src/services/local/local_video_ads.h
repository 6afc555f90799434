/*
 * Holds the end handler and a playing flag, which keeps IsReady false from Play until the card
 * closes.
 */
#pragma once

#include "services/video_ads.h"

class LocalDialogs;

/// Shows a three-second card in place of a video.
class LocalVideoAds : public VideoAds {
public:
    LocalVideoAds(LocalDialogs& dialogs, bool has_videos) : available(has_videos), dialogs_(dialogs) {}

    void Init(std::string_view /*app_id*/, std::function<void()> on_ended) override { on_ended_ = std::move(on_ended); }
    bool IsReady() const override { return available && !playing_; }
    void Play() override;

    // Can be switched from outside. Turning it off leaves a card that is already showing alone.
    bool available;

private:
    LocalDialogs& dialogs_;
    std::function<void()> on_ended_;
    bool playing_ = false;
};
