#pragma once

#include <optional>
#include <string>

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
    } offerwall;

    struct {
        std::string user_id;
    } messenger;

    struct {
        bool available = false;
    } video_ads;
};
