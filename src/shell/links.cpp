/*
 * Opens pages outside the game through the device service. Site pages are a host from the settings
 * and a path, while a store page is an address built from a package name that is checked first.
 */
#include "shell/links.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/text.h"
#include "services/services.h"

namespace {

bool IsIdentifier(std::string_view word) {
    return !word.empty() && !IsDigits(word.substr(0, 1)) && !word.starts_with('_') &&
           std::ranges::all_of(word, [](char c) { return IsAlphanumericOr(c, "_"); });
}

}  // namespace

void OpenHelpPage(std::string_view path) {
    Services::device->OpenSite(Services::settings.help_host, path);
}

void OpenCommunity() {
    Services::device->OpenSite(Services::settings.community_host, "/Maplecrest");
}

void OpenCustomerCentre() {
    Services::device->OpenSite(Services::settings.community_host, "/Maplecrest/help");
}

void OpenOwnStorePage() {
    OpenStorePage(Services::settings.package_id);
}

void OpenStorePage(std::string_view package) {
    // At least two words are needed: "com.game" passes, "game" does not, nor does "com.2game". A
    // character such as "&" fails too, so it cannot add to the address.
    const auto words = Split(package, '.');
    if (words.size() < 2 || !std::ranges::all_of(words, IsIdentifier)) {
        return Log::Write("not a package name: \"{:.100}\"", package);
    }
    Services::device->OpenAddress(fmt::format("market://details?id={}", package));
}
