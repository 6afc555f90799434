/*
 * Builds the previews of the phone's save and the messenger's, and decides what a press on each
 * source leads to. Both readers follow one path: find the save, let LoadData take the amounts from
 * the economy record, and only if that works let LoadSaveTime take the time from the play
 * statistics. SaveChoice then compares the two times, and for the messenger's save the gem counts
 * too.
 */
#include "shell/start/save_preview.h"

#include <filesystem>

#include "economy/moneymanager.h"
#include "economy/save_file.h"
#include "engine/log.h"
#include "engine/text.h"
#include "services/messenger.h"
#include "shell/combined_save.h"
#include "shell/logo_scene.h"
#include "shell/play_info_manager.h"

namespace {

// A field may carry a length after a comma, which LoadDataNumber gets with the digits; if it is
// absent or empty, the digits go on unchanged.
std::string AmountText(std::string_view field) {
    std::string digits(Before(field, ','));
    if (const std::string_view length = After(field, ',').value_or(""); !length.empty()) {
        moneymanager::LoadDataNumber(digits, length);
    }
    return moneymanager::NumToWon(RecordField(digits).Digits());
}

bool TryLoad(SavePreview& preview, std::string_view source, std::string_view record) {
    return TryParse(source, record, [&](std::string_view text) { preview.LoadData(text); });
}

}  // namespace

SavePreview SavePreview::OfLocalFiles() {
    const std::string& user_id = Messenger::user_info.user_id;
    const std::string path = SaveFile::PathOf(moneymanager::kSaveFilePrefix, user_id);
    // The overload with an error code reports a failed lookup there instead of throwing. Without
    // an error the save is simply absent; with one it may be there, so `exists` stays true and the
    // card can still be pressed.
    if (std::error_code error; !std::filesystem::exists(path, error)) {
        if (!error) return {};
        Log::Write("can't look for {}: {}", path, error.message());
        return {.exists = true, .notice = "로컬에 저장된\n게임정보를 불러오는 중\n문제가 발견되었습니다."};
    }

    SavePreview preview{.exists = true, .notice = ""};
    const auto text = SaveFile::Read(path);
    if (!text) Log::Write("the preview can't read {}", path);
    if (text && TryLoad(preview, path, Before(*text, '@'))) {
        preview.LoadSaveTime(SaveFile::Read(SaveFile::PathOf(PlayInfoManager::kSaveFilePrefix, user_id)).value_or(""));
    } else {
        // The notice stays empty, so the card shows its lines, all blank but this one.
        preview.lines[Deposit] = "저장 파일이 손상되어 읽을 수 없습니다.";
    }
    return preview;
}

SavePreview SavePreview::OfMessengerData() {
    const auto text = CombinedSave::FromMessenger();
    if (!text) return {};

    SavePreview preview{.exists = true, .notice = ""};
    if (TryLoad(preview, "the messenger's save", *CombinedSave::CutOpenEnded(*text, CombinedSave::Economy))) {
        preview.LoadSaveTime(CombinedSave::CutOpenEnded(*text, CombinedSave::PlayInfo).value_or(""));
    } else {
        preview.notice = "누브라에 저장된\n게임정보를 불러오는 중\n문제가 발견되었습니다.";
    }
    return preview;
}

// Fields are read strictly in order, the unused ones included. No line is written until the last
// is read, so a record that throws leaves the lines as they were.
void SavePreview::LoadData(std::string_view record) {
    RecordReader fields(record);
    const std::string wallet = AmountText(fields.Next().Text());
    const std::string per_second = AmountText(fields.Next().Text());
    const std::string per_touch = AmountText(fields.Next().Text());
    fields.Next();  // potions
    fields.Next();  // wands
    const std::string deposit = AmountText(Before(fields.Next().Text(), '!'));
    fields.Next();  // the deposit's time
    fields.Next();  // tutorial flags
    if (const auto gems = fields.Optional()) jam = gems->Digits();

    lines[Wallet] = "소지금 : " + wallet;
    lines[PerSecond] = "초당 증가금 : " + per_second;
    lines[PerTouch] = "터치당 증가금 : " + per_touch;
    lines[Deposit] = "은행 입금액 : " + deposit;
    lines[Gems] = "잼 : " + jam + "개";
}

void SavePreview::LoadSaveTime(std::string_view record) {
    // Counted from 0, so the record needs at least 14 fields; a shorter one leaves the save
    // without a time.
    constexpr std::size_t kSaveTimeField = 13;
    const auto fields = Split(record, '|');
    if (fields.size() <= kSaveTimeField) return;
    const auto time = DateTime::Parse(fields[kSaveTimeField]);
    if (!time) return Log::Line("the preview can't read the time of a save");
    save_time = *time;
    lines[SaveTime] = "저장시간 : " + time->ToString();
}

SaveChoice SaveChoice::OfLocal(const SavePreview& local, const SavePreview& messenger) {
    if (messenger.save_time <= local.save_time) return {LogoScene::LOADSTATE_LOCAL};
    return {LogoScene::LOADSTATE_LOCAL, "내 폰의 데이터가\n서버 데이터보다\n오래된 데이터입니다!"};
}

SaveChoice SaveChoice::OfServer() {
    return {LogoScene::LOADSTATE_LOCAL, "현재 서버 불러오기를\n 지원하지 않습니다!"};
}

// With the phone at 12:00 and the messenger at 10:00, unequal gems give the phone's save and a
// warning without a button; equal gems give the messenger's with one that can be closed.
SaveChoice SaveChoice::OfMessenger(const SavePreview& local, const SavePreview& messenger) {
    if (!local.notice.empty() || local.save_time < messenger.save_time) return {LogoScene::LOADSTATE_ForNUVRA};
    // Going back to an older save must not bring spent gems back.
    if (local.jam != messenger.jam)
        return {LogoScene::LOADSTATE_LOCAL, "폰 데이터가 누브라 데이터보다\n최신입니다.", false};
    return {LogoScene::LOADSTATE_ForNUVRA, "누브라 데이터가\n내 폰의 데이터보다\n오래된 데이터입니다!"};
}
