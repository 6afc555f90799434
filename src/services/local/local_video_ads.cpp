/*
 * Plays a "video" as a timed dialog, and reports its end through the handler that Init stored.
 */
#include "services/local/local_video_ads.h"

#include "services/local/local_dialogs.h"

void LocalVideoAds::Play() {
    constexpr float kLength = 3;
    playing_ = true;
    dialogs_.Show({.title = "동영상 광고",
                   .text = "구름도 잠깐 쉬어 갑니다.\n끝나면 보상을 드려요!",
                   .picture = "UI/daily_gift",
                   .seconds = kLength,
                   .on_closed = [this](bool) {
                       // Cleared first, so that the handler can already start another video.
                       playing_ = false;
                       if (on_ended_) on_ended_();
                   }});
}
