/*
 * Keeps the ids of invited friends in a file of the player's own, split by '|' and followed by '@'
 * and a date; a new calendar month starts an empty list.
 */
#include "economy/save_file.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "services/messenger.h"
#include "social/nuvra_ui.h"

void NuvraUI::LoadDataFormLocal() {
    SaveDataPath = SaveFile::Open("/InviteFriendData", Messenger::local_user.userId);
    SaveFile::Load(SaveDataPath, [this](std::string_view record) { LoadData(record); });
    // A record without the marker leaves the date unset, and the next save needs one.
    if (Invited_Friend_Refresh_Date == DateTime::Min()) Invited_Friend_Refresh_Date = Clock::Now();
}

void NuvraUI::LoadData(std::string_view record) {
    // Older records have no month marker.
    if (const std::optional<std::string_view> marker = After(record, '@')) {
        Invited_Friend_Refresh_Date = RecordField(Before(*marker, '@')).Date();
        // A January record loaded in February yields no ids: the return comes before they are
        // read, and the date restarts at now.
        if (Invited_Friend_Refresh_Date.ToParts().month != Clock::Now().ToParts().month) {
            Invited_Friends_List.clear();
            Invited_Friend_Refresh_Date = Clock::Now();
            return;
        }
    }
    for (const std::string_view user_id : Split(Before(record, '@'), '|')) {
        if (!user_id.empty()) Invited_Friends_List.emplace_back(user_id);
    }
}

std::string NuvraUI::GetSaveData() const {
    RecordWriter ids;
    for (const std::string& user_id : Invited_Friends_List) {
        // An id with a separator in it would spoil the others.
        if (user_id.find_first_of("|@") == std::string::npos) ids << user_id;
    }
    return ids.Text() + '@' + Invited_Friend_Refresh_Date.ToString();
}

void NuvraUI::SaveData() const {
    SaveFile::Write(SaveDataPath, GetSaveData());
}
