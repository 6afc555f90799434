#pragma once

#include <optional>
#include <string>
#include <vector>

/// What settings.json holds. An empty host means the built-in stand-in; a host may end in ":port".
struct Settings {
    /// The defaults, with the JSON file at `path` laid over them. Throws a one-line reason for a bad file.
    static Settings Load(const std::optional<std::string>& path = std::nullopt);

    struct {
        std::string key;
        std::string iv;
    } save;

    struct {
        std::string host;
        std::string aes_key;
        int local_vip_level = 0;
    } game_server;

    struct {
        std::string host;
        std::string app_key;
    } offerwall;

    struct {
        std::string user_id;
        /// False plays a phone that can't reach the platform.
        bool online = true;
    } messenger;

    struct {
        bool available = false;
        std::string app_id;
    } video_ads;

    struct {
        std::string popup_spot_key;
        std::string interstitial_spot_key;
        std::string ending_spot_key;
    } display_ads;

    /// The sites that open in the browser. Without a host the player is told that there is none.
    struct {
        std::string help_host;
        std::string community_host;
        /// Where to write when a coupon fails.
        std::string coupon_support_address;
    } links;

    struct {
        std::string package_id;
        /// The game's own included.
        std::vector<std::string> installed_packages;
    } device;
};
