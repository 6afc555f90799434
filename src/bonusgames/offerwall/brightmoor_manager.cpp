/*
 * Talks to the offerwall server: it announces the start, fetches the offers, opens the address
 * returned for a clicked one and turns rewards into gems. These requests are forms built on
 * BaseData and sent by RequestProtocol, which splits the reply at '|' and passes the parts on
 * according to the request's index. In lists and reward checks the first part is a status, with 0
 * for a refusal and the reason after it. Icons are loaded separately, from disk or from the
 * server, and are filled into AdList as they arrive.
 */
#include "bonusgames/offerwall/brightmoor_manager.h"

#include <algorithm>
#include <set>

#include "economy/moneymanager.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "services/services.h"

namespace {

constexpr int kClientPort = 9696;
constexpr int kIconPort = 80;
constexpr std::string_view kRefusal = "0";

constexpr std::size_t kLongestFiller = 4;
/// Each offer may cost a download, so an endless list is cut short.
constexpr std::size_t kMostOffers = 200;
constexpr std::size_t kLongestIconName = 128;

std::string BaseUrl() {
    return ServerAddress(Services::settings.offerwall_host, kClientPort, "/Client/");
}

std::string BaseIconUrl() {
    return ServerAddress(Services::settings.offerwall_host, kIconPort, "/Icon");
}

/// Nothing for filler and for a malformed row.
std::optional<BrightmoorManager::adItem> ParseOffer(std::string_view row) {
    const std::vector<std::string_view> fields = Split(row, '&');
    // Surplus fields are ignored. "&&&&" is 4 long and counts as filler; "&&&&5" passes with empty
    // texts and a reward of 5.
    if (Utf16Length(Trim(row)) <= kLongestFiller || fields.size() < 5) return std::nullopt;
    const std::optional<int> reward = ParseInteger(fields[4]);
    if (!reward || *reward < 0) return std::nullopt;
    // Copied into strings, because the fields are views into the reply, which doesn't last as long
    // as the offer.
    return BrightmoorManager::adItem{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                                     std::string(fields[3]), *reward};
}

/// The server names the icons, so a name must be unable to lead out of its folder or to change the address.
bool IsPlainName(std::string_view name) {
    // all_of holds for an empty name, so that is ruled out separately below. A slash isn't among
    // the characters allowed, and the ban on a leading dot excludes "..".
    const bool plain = std::ranges::all_of(name, [](char c) { return IsAlphanumericOr(c, "._-"); });
    return plain && !name.empty() && name.size() <= kLongestIconName && !name.starts_with('.');
}

std::string IconPath(const std::string& name) {
    return Files::DataFolder() + "/offerwall_icons/" + name;
}

std::string_view ListRefusalText(std::string_view reason) {
    if (reason == "2") return "충전소 사용이 중지되었습니다.";
    if (reason == "5") return "공개중인 모든 광고에 참여하였습니다.";
    return "목록 갱신중 오류가 발생하였습니다.";
}

/// The client outlives the game screen.
void Tell(std::string_view text) {
    if (ingameUI::Instance) ingameUI::Instance->SetPopup(text);
}

}  // namespace

void BrightmoorManager::Load() {
    // The key has to be set first, since BaseData puts it in the form that the next call sends.
    GetAndroid_ID();
    Get_GameStart();
}

void BrightmoorManager::GetAndroid_ID() {
    UserKey = Services::device->Id();
}

void BrightmoorManager::Get_GameStart() {
    StartRoutine(RequestProtocol(REQUESTINDEX_START, BaseData("GameStart.aspx")));
}

void BrightmoorManager::Get_List() {
    StartRoutine(RequestProtocol(REQUESTINDEX_LIST, BaseData("GetList.aspx")));
}

void BrightmoorManager::Get_Click(const std::string& DestAppKey) {
    HttpRequest request = BaseData("Click.aspx");
    request.AddField("DestAppKey", DestAppKey);
    StartRoutine(RequestProtocol(REQUESTINDEX_CLICK, std::move(request)));
}

void BrightmoorManager::Get_RewardCheck() {
    HttpRequest request = BaseData("RewardCheck.aspx");
    request.AddField("RewardClear", "1");
    StartRoutine(RequestProtocol(REQUESTINDEX_REWARD, std::move(request)));
}

HttpRequest BrightmoorManager::BaseData(const std::string& page) const {
    return HttpRequest::PostForm(BaseUrl() + page,
                                 {{"UserKey", UserKey}, {"AppKey", Services::settings.offerwall_app_key}});
}

// Both arguments are taken by value, so they live in the coroutine while it waits for the reply.
Routine BrightmoorManager::RequestProtocol(RequestIndex index, HttpRequest request) {
    const HttpResponse response = co_await Services::offerwall->Fetch(std::move(request));
    if (response.Failed()) {
        Log::Write("offerwall Error: {}", response.error);
        if (index == REQUESTINDEX_REWARD) Tell("지급 요청에 실패하였습니다.");
        co_return;
    }

    Log::Write("{} , {}", static_cast<int>(index), response.body);
    Parts parts = Split(Trim(response.body), '|');
    // A reply without '|' still gets a second, empty part, so that parts[1] can be read: "0"
    // becomes "0" and "".
    if (parts.size() < 2) parts.resize(2);
    switch (index) {
        case REQUESTINDEX_START: break;
        case REQUESTINDEX_LIST: OnList(parts); break;
        case REQUESTINDEX_CLICK: Services::device->OpenAddress(std::string(parts[1])); break;
        case REQUESTINDEX_REWARD: OnRewardCheck(parts); break;
    }
}

void BrightmoorManager::OnList(const Parts& parts) {
    // Cleared before the status is read, so a refusal leaves no old offers.
    AdList.clear();
    if (parts[0] == kRefusal) return Tell(ListRefusalText(parts[1]));

    // A set, so that offers with the same icon share one request.
    std::set<std::string> icons;
    // Part 0 is the status. The limit counts accepted offers, not rows.
    for (std::size_t row = 1; row < parts.size() && AdList.size() < kMostOffers; ++row) {
        const std::optional<adItem> offer = ParseOffer(parts[row]);
        if (!offer) continue;
        AdList.push_back(*offer);
        if (IsPlainName(offer->IconName)) icons.insert(offer->IconName);
    }
    // Started after the list is filled: an icon found on disk is handed out without waiting, and
    // would miss offers added later.
    for (const std::string& icon : icons) StartRoutine(RequestTexture(icon));
}

void BrightmoorManager::OnRewardCheck(const Parts& parts) {
    if (parts[0] == kRefusal) return Tell(fmt::format("지급 요청중 문제가\n발생하였습니다. : {}", parts[1]));
    const int units = ParseInteger(parts[1]).value_or(0);
    if (units <= 0) return Tell("참여 내역이 없습니다.");

    const std::string gems = std::to_string(GemsFor(units));
    moneymanager::AddJam(gems);
    Tell(fmt::format("충전소 참여 보상으로\n{} 잼 지급!!", gems));
    // Comes after AddJam, so that the save includes the new gems.
    moneymanager::SaveDate();
}

Routine BrightmoorManager::RequestTexture(std::string fileName) {
    Picture icon = LoadTextureFile(fileName);
    if (!icon) {
        const HttpRequest request = HttpRequest::Get(BaseIconUrl() + '/' + fileName);
        const HttpResponse response = co_await Services::offerwall->Fetch(request);
        std::optional<Image> image = response.Failed() ? std::nullopt : Image::Decode(response.body);
        // A failed download and a body that isn't an image both leave here before the write, so
        // the next list tries that icon again.
        if (!image) co_return Log::Write("offerwall icon {} is unusable: {}", fileName, response.error);
        Files::Write(IconPath(fileName), image->EncodePng());
        icon = Picture(std::move(*image));
    }
    // By name, since another list may have arrived meanwhile.
    for (adItem& offer : AdList) {
        if (offer.IconName == fileName) offer.Texture = icon;
    }
}

// A missing file is read as empty data and ends in an empty Picture, as does one that can't be
// decoded; RequestTexture then downloads the icon.
Picture BrightmoorManager::LoadTextureFile(const std::string& fileName) {
    std::optional<Image> image = Image::Decode(Files::Read(IconPath(fileName)).value_or(""));
    return image ? Picture(std::move(*image)) : Picture();
}
