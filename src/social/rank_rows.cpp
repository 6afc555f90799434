/*
 * Turns what other players and the server supply into rows that can be drawn. Nicknames and row
 * members pass through ShownName before they reach a label, and item numbers are checked against
 * their ranges before they pick a picture. Profile pictures are fetched on the first draw and kept
 * in the person's record, where later draws find them.
 */
#include "social/rank_rows.h"

#include "economy/moneymanager.h"
#include "engine/json_value.h"
#include "engine/log.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/shop_parts.h"
#include "mainscreen/wand_pictures.h"
#include "playfield/builder.h"
#include "services/services.h"

namespace {

// Counted in code points, not in bytes.
constexpr int kLongestName = 20;

const Picture kDefaultProfile{"Icon/144X144X1"};

/// The picture goes into the friend's record, which outlives the scene, so the download does too.
void LoadFriendProfileImg(const std::shared_ptr<NuvraPerson>& person) {
    // Set before the request goes out, because DrawProfilePicture tests it on every call. It also
    // stays set after a failure, so the default picture is final for this record.
    person->isLoadImg = true;
    Log::Write("load friend profile img : {}", ShownName(person->nickname));
    if (person->profileImageUrl.empty()) {
        person->profileImage = kDefaultProfile;
        return;
    }
    Services::pictures->Send(HttpRequest::Get(person->profileImageUrl), [person](const HttpResponse& response) {
        std::optional<Image> image = response.Failed() ? std::nullopt : Image::Decode(response.body);
        person->profileImage = image ? Picture(std::move(*image)) : kDefaultProfile;
    });
}

std::string WithoutQuotes(std::string text) {
    std::erase(text, '"');
    return text;
}

}  // namespace

std::string ShownName(std::string_view nickname) {
    std::string shown;
    // The cut is tested only while text remains: 20 characters are shown whole, and 21 become the
    // first 20 and "...".
    for (int count = 0; !nickname.empty(); ++count) {
        if (count == kLongestName) return shown + "...";
        // TakeCodePoint shortens nickname from the front, so the difference in size is the byte
        // length of the character just taken. A control character such as a line break becomes a
        // space and keeps the name on one line.
        const std::string_view before = nickname;
        const char32_t character = TakeCodePoint(nickname);
        shown += character < U' '         ? " "
                 : character == U'\uFFFD' ? "?"
                                          : before.substr(0, before.size() - nickname.size());
    }
    return shown;
}

std::string FloorsText(int levels) {
    return fmt::format("{}층", Builder::FloorsOf(levels));
}

void DrawRowBackdrop(Rect row, int index, bool is_own) {
    DrawRow(row, index, true, is_own ? kYellow : kWhite);
}

void DrawItems(Rect potion_box, int potion, Rect wand_box, int wand) {
    if (potion >= 0 && potion < moneymanager::kPotionCount) gui::Texture(potion_box, ingameUI::GetMenu1Icon(potion));
    if (wand >= 0 && wand < moneymanager::kWandCount) DrawLyingWand(wand_box, wand);
}

void DrawProfilePicture(Rect rect, const std::shared_ptr<NuvraPerson>& person) {
    if (!person->isLoadImg) LoadFriendProfileImg(person);
    gui::Texture(rect, person->profileImage);
}

void DrawEmptyListMark(Rect list, const Picture& picture) {
    constexpr float kWidth = 240;
    gui::Texture(Rect::Around(list.Centre(), picture.Size() * (kWidth / picture.Size().x)), picture,
                 kWhite.WithAlpha(0.3f));
}

bool IsOwnRow(const JsonValue& row) {
    const std::string user_id = WithoutQuotes(row["userID"].Text());
    // Without the check for empty, a row that has no id would match a player who has none yet.
    return !user_id.empty() && user_id == Messenger::user_info.user_id;
}

std::string ShownMember(const JsonValue& row, std::string_view key) {
    return ShownName(WithoutQuotes(row[key].Text()));
}

void DrawRankRow(const JsonValue& row, int index, float y, const RankRowLayout& layout, std::string_view score) {
    constexpr float kScoreWidth = 188;
    constexpr float kGlyphAspect = 0.75f;
    // The label starts at 50, so it ends 5 short of the potion.
    const float name_width = layout.potion.x - 55;
    gui::Label({50, y, name_width, kRowHeight}, fmt::format("{}등   {}", index + 1, ShownMember(row, "nickname")),
               kRowText);
    DrawItems(layout.potion.Moved({0, y}), row["item1"].ToInt().value_or(-1), layout.wand.Moved({0, y}),
              row["item2"].ToInt().value_or(-1));

    // An empty score would also make the division below divide by zero.
    if (score.empty()) return;
    // Longer scores get smaller type: 10 units give 188 / 7.5, about 25, while 20 units give 12.5,
    // which is raised to 20. The layout's largest size must be at least 20 for std::clamp.
    const float fitting_size = kScoreWidth / (kGlyphAspect * static_cast<float>(Utf16Length(score)));
    gui::Label({340, y + 10, 250, 66}, score,
               kRowText.Aligned(kMiddleRight).Sized(std::clamp(fitting_size, 20.f, layout.largest_score_size)));
}
