#pragma once

#include <string>

#include "engine/http.h"
#include "services/device.h"
#include "services/live_ops.h"
#include "services/messenger.h"
#include "services/video_ads.h"

/// The addresses and keys by which the outside parties know this game. A host may end in ":port".
struct ServiceSettings {
    std::string offerwall_host;
    std::string offerwall_app_key;
    std::string help_host;
    std::string community_host;
    std::string coupon_support_address;
    std::string package_id;
    std::string popup_spot_key;
    std::string interstitial_spot_key;
    std::string ending_spot_key;
    std::string video_app_id;
};

/// How the game reaches the outside parties. The app hands them in at start-up, before the first scene loads.
struct Services {
    static inline Messenger* messenger = nullptr;
    static inline LiveOps* live_ops = nullptr;
    static inline VideoAds* video_ads = nullptr;
    static inline Device* device = nullptr;

    /// Each server is the network when its host is set, and its stand-in when not.
    static inline HttpClient* game_server = nullptr;
    static inline HttpClient* offerwall = nullptr;
    /// Fetches pictures by address, such as those of friends.
    static inline HttpClient* pictures = nullptr;

    static inline ServiceSettings settings;
};

/// "http://host:port" + `path`. A port in `host` replaces the standard one; an empty host is the stand-in's.
inline std::string ServerAddress(const std::string& host, int standard_port, const std::string& path) {
    const bool needs_port = host.find(':') == std::string::npos && standard_port != 80;
    return "http://" + (host.empty() ? "stand-in.invalid" : host) +
           (needs_port ? ':' + std::to_string(standard_port) : "") + path;
}
