/*
 * Turns picture names into addresses under one made-up folder, and turns such addresses back into
 * files when they are requested.
 */
#include "services/local/local_pictures.h"

#include <algorithm>

#include "engine/files.h"

namespace {

constexpr std::string_view kFolder = "http://stand-in.invalid/profile/";

HttpResponse ReadPicture(const std::string& name) {
    // Other characters give a 404. A slash or a dot could otherwise lead the path out of the
    // Profile folder.
    const auto is_plain = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; };
    if (std::ranges::all_of(name, is_plain)) {
        if (auto png = Files::Read(Files::AssetPath("Profile/" + name + ".png"))) return {.body = std::move(*png)};
    }
    return {.error = "404 Not Found"};
}

}  // namespace

std::string LocalPictures::AddressOf(std::string_view name) {
    return std::string(kFolder).append(name);
}

void LocalPictures::Send(HttpRequest request, std::function<void(HttpResponse)> done) {
    if (!request.url.starts_with(kFolder)) return network_.Send(std::move(request), std::move(done));
    // The rest after the prefix is the name: AddressOf("cat_1") comes back as "cat_1".
    Later([name = request.url.substr(kFolder.size()), done = std::move(done)] { done(ReadPicture(name)); });
}
