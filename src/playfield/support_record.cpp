// The fingers' record: "<MMddHH>,|" for each finger, then "@" and what they have earned. Older entries hold the year
// too, or a time in the general form with something after its comma.

#include "economy/save_file.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "playfield/support_obj_manager.h"
#include "services/messenger.h"
#include "shell/combined_save.h"

namespace {

constexpr std::string_view kWithoutYear = "MMddHH";

/// A device clock may have been put back a little, but a finger further ahead than this is from an earlier year.
constexpr double kMostDaysAhead = 31;
constexpr int kLongestLeapYearGap = 8;

DateTime ReadWithoutYear(RecordField time) {
    const DateTime now = Clock::Now();
    for (int years_back = 0; years_back <= kLongestLeapYearGap; ++years_back) {
        const auto moment = DateTime::ParseExact(time.Text(), kWithoutYear, now.ToParts().year - years_back);
        if (moment && *moment <= now.AddDays(kMostDaysAhead)) return *moment;
    }
    time.Reject("a date");
}

DateTime ReadActivation(std::string_view entry) {
    const RecordField time(Before(entry, ','));
    if (!After(entry, ',').value_or("").empty()) return time.Date();
    return time.Text().size() > kWithoutYear.size() ? time.Date("yyMMddHH") : ReadWithoutYear(time);
}

}  // namespace

std::string SupportObjManager::GetSaveData() {
    RecordWriter fingers;
    for (const SupportObj& finger : ObjList) fingers << finger.AliveTime.Format(kWithoutYear) + ',';
    return fingers.Text() + '@' + ToField(TotalMoney_bySupport);
}

void SupportObjManager::LoadData(std::string_view record) {
    // What follows the last "|" is no entry.
    RecordReader entries(Before(record, '@'));
    while (After(entries.Rest(), '|')) ObjList.push_back({ReadActivation(entries.Next().Text())});

    const std::string_view total = After(record, '@').value_or("");
    if (!Before(total, ',').empty() && !After(total, ',').value_or("").empty()) {
        TotalMoney_bySupport = RecordField(total).Amount();
    }
}

void SupportObjManager::LoadDataFromLocal() {
    SetZero();
    SaveDataPath = SaveFile::Open("/SupportObjData", Messenger::user_info.user_id);
    const auto result = SaveFile::Load(SaveDataPath, LoadData);

    const bool nothing_read = result == SaveFile::Result::Missing || result == SaveFile::Result::Unreadable;
    if (nothing_read && !Messenger::user_info.user_id.empty()) LoadDataFromNuvra(Messenger::user_info.privateData);
}

void SupportObjManager::LoadDataFromNuvra(const std::optional<std::string>& private_data) {
    SetZero();
    const auto record =
        CombinedSave::CutOpenEnded(CombinedSave::AsAscii(private_data.value_or("")), CombinedSave::SupportObjects);
    if (record) TryParse("the messenger's finger record", *record, LoadData);
}

void SupportObjManager::SaveData() {
    SaveFile::Write(SaveDataPath, GetSaveData());
}

void SupportObjManager::DeleteData(std::string_view /*user_id*/) {
    SaveFile::Delete(SaveDataPath);
}
