/*
 * Carries out device requests on a desktop. An address passes a filter before it reaches the
 * browser, and a page that the desktop can't open ends in a dialog. OpenSite builds an https
 * address and hands it to OpenAddress, so both share one check. The device id is made once and
 * then read back from the data folder.
 */
#include "services/local/local_device.h"

#include <algorithm>
#include <random>

#include "engine/desktop.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"
#include "services/local/local_dialogs.h"

namespace {

bool IsSafeAddress(std::string_view address) {
    const std::string lower = ToLowerAscii(address);
    const auto is_blank_or_control = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("market://")) &&
           std::ranges::none_of(address, is_blank_or_control);
}

}  // namespace

bool LocalDevice::CopyToClipboard(const std::string& text) {
    return desktop_.CopyToClipboard(text);
}

void LocalDevice::OpenAddress(const std::string& address) {
    if (!IsSafeAddress(address)) return Log::Write("refused to open the address {:.200}", address);
    if (!desktop_.OpenAddress(address)) dialogs_.Show({.title = "안내", .text = "페이지를 열 수 없습니다."});
}

void LocalDevice::OpenSite(const std::string& host, std::string_view path) {
    if (host.empty()) return dialogs_.Show({.title = "안내", .text = "이 페이지의 주소가\n설정되어 있지 않습니다."});
    OpenAddress(fmt::format("https://{}{}", host, path));
}

bool LocalDevice::IsInstalled(std::string_view package) const {
    return std::ranges::find(installed_packages_, package) != installed_packages_.end();
}

std::string LocalDevice::Id() {
    constexpr std::size_t kLength = 16;
    const std::string path = Files::DataFolder() + "/device_id";
    // A missing file or one of another length than 16 leads to a new id, which overwrites it.
    if (const auto stored = Files::Read(path); stored && stored->size() == kLength) return *stored;

    std::random_device entropy;
    std::string id = fmt::format("{:08x}{:08x}", entropy(), entropy());
    Files::Write(path, id);
    return id;
}
