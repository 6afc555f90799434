/*
 * Turns settings.json, and a second file laid over it if one is named, into a checked Settings.
 * LayOver merges the two JSON objects, and Read then takes each value out through a Reader. The
 * checks are split the same way: the merge refuses unknown names and wrong JSON kinds, the Reader
 * wrong lengths, characters and ranges. The first fault ends the loading with an exception, to
 * which Load adds the file's name.
 */
#include "app/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/text.h"

namespace {

using nlohmann::json;

json ReadObject(const std::string& path) {
    const auto text = Files::Read(path);
    if (!text) throw std::runtime_error("the file can't be read");
    // With exceptions turned off, bad JSON yields a discarded value, which is not an object
    // either. The one test below thus covers both a syntax error and a file that holds, say,
    // `[1]`.
    json object = json::parse(*text, nullptr, false);
    if (!object.is_object()) throw std::runtime_error("the file is not a JSON object");
    return object;
}

/// The defaults also say which settings there are, and of what kind each is.
void LayOver(json& defaults, const json& changes, const std::string& prefix) {
    for (const auto& [key, value] : changes.items()) {
        const std::string name = prefix + key;
        if (!defaults.contains(key)) throw std::runtime_error("there is no setting " + json(name).dump());
        json& setting = defaults[key];
        // JSON for Modern C++ names every number "number", so 5 and 5.5 pass for each other here,
        // and Reader::Whole has to tell them apart. The string_view makes this a comparison of
        // text, not of pointers.
        if (std::string_view(setting.type_name()) != value.type_name()) {
            throw std::runtime_error(fmt::format("{} must be a JSON {}", name, setting.type_name()));
        }
        // Objects are merged key by key, so a file that sets only `save.key` leaves `save.iv` at
        // its default. The longer prefix lets a message give the full name.
        if (setting.is_object()) {
            LayOver(setting, value, name + '.');
        } else {
            // A list is replaced whole and not added to.
            setting = value;
        }
    }
}

bool IsNameCharacter(char c) {
    return IsAlphanumericOr(c, "-_");
}

/// Takes the values out of the merged settings, checking each.
class Reader {
public:
    explicit Reader(json merged) : merged_(std::move(merged)) {}

    // A name has two parts: `save.key` looks up `save` and then `key`, and `at` throws if either
    // is missing. The dot is required, since the result of After is dereferenced unchecked.
    const json& Value(std::string_view name) const { return merged_.at(Before(name, '.')).at(*After(name, '.')); }

    std::string Key(std::string_view name, std::size_t length) const {
        auto key = Value(name).get<std::string>();
        // `size` counts bytes, which are the same as characters once only printable ASCII is let
        // through.
        Require(key.size() == length && std::ranges::all_of(key, [](char c) { return c >= ' ' && c <= '~'; }), name,
                fmt::format("exactly {} ASCII characters", length));
        return key;
    }

    std::string Host(std::string_view name) const {
        auto host = Value(name).get<std::string>();
        const std::string_view machine = Before(host, ':');
        const auto port = After(host, ':');
        // `game:8080` passes. `:8080` fails for want of a machine, `game:0` for its zero, and
        // `game:70000` because it doesn't fit 16 bits.
        const bool port_is_sound =
            !port || (!machine.empty() && IsDigits(*port) && ParseInteger<std::uint16_t>(*port).value_or(0) > 0);
        Require(port_is_sound && std::ranges::all_of(machine, [](char c) { return IsNameCharacter(c) || c == '.'; }),
                name, "empty, or a host name with an optional :port");
        return host;
    }

    /// An id becomes part of file names.
    std::string Id(std::string_view name) const {
        auto id = Value(name).get<std::string>();
        Require(!id.empty() && id.size() <= 64 && std::ranges::all_of(id, IsNameCharacter), name,
                "1 to 64 letters, digits, '-' or '_'");
        return id;
    }

    std::vector<std::string> Texts(std::string_view name) const {
        Require(std::ranges::all_of(Value(name), &json::is_string), name, "a list of JSON strings");
        return Value(name).get<std::vector<std::string>>();
    }

    int Whole(std::string_view name, int low, int high) const {
        const json& value = Value(name);
        // The range is tested as a double, so a number too large for an int is refused before
        // `get<int>` could narrow it. 3.0 is refused as well, because it is parsed as a
        // floating-point number.
        Require(value.is_number_integer() && value.get<double>() >= low && value.get<double>() <= high, name,
                fmt::format("a whole number from {} to {}", low, high));
        return value.get<int>();
    }

private:
    static void Require(bool holds, std::string_view name, std::string_view what) {
        if (!holds) throw std::runtime_error(fmt::format("{} must be {}", name, what));
    }

    json merged_;
};

// The braces fill the members by position, so their order must match the structs in settings.h.
// Two swapped strings would still compile.
Settings Read(const Reader& read) {
    Settings settings;
    settings.save = {read.Key("save.key", 8), read.Key("save.iv", 8)};
    settings.game_server = {read.Host("gameServer.host"), read.Key("gameServer.aesKey", 16),
                            read.Whole("gameServer.localVipLevel", 0, 9)};
    settings.offerwall = {read.Host("offerwall.host"), read.Id("offerwall.appKey")};
    settings.messenger = {read.Id("messenger.userId"), read.Value("messenger.online").get<bool>()};
    settings.video_ads = {read.Value("videoAds.available").get<bool>(), read.Id("videoAds.appId")};
    settings.display_ads = {read.Id("displayAds.popupSpotKey"), read.Id("displayAds.interstitialSpotKey"),
                            read.Id("displayAds.endingSpotKey")};
    settings.links = {read.Host("links.helpHost"), read.Host("links.communityHost"),
                      read.Value("links.couponSupportAddress").get<std::string>()};
    settings.device = {read.Value("device.packageId").get<std::string>(), read.Texts("device.installedPackages")};
    // The game's own package goes in after the checks, so the list in the file need not name it.
    settings.device.installed_packages.push_back(settings.device.package_id);
    return settings;
}

}  // namespace

Settings Settings::Load(const std::optional<std::string>& path) {
    // `file` follows the file being read, for the message below. Read runs after the merge, so
    // what it refuses is reported under the overlay's name whenever there is one.
    std::string file = Files::AssetPath("settings.json");
    try {
        json merged = ReadObject(file);
        if (path) {
            file = *path;
            LayOver(merged, ReadObject(file), "");
        }
        return Read(Reader(std::move(merged)));
    } catch (const std::exception& problem) {
        throw std::runtime_error(fmt::format("bad settings in {}: {}", file, problem.what()));
    }
}
