/*
 * Stores a messenger account as a JSON file and loads it again. Read fills a default account key
 * by key, and Write has to use the same keys and encodings: Base64 for the two data strings, text
 * for times.
 */
#include "services/local/messenger_account.h"

#include <nlohmann/json.hpp>

#include "engine/crypto.h"
#include "engine/files.h"
#include "engine/json_value.h"
#include "engine/log.h"

namespace {

// An absent key gives nothing, which is not the same as data that is present but empty.
std::optional<std::string> BytesOf(const JsonValue& value) {
    return value.Exists() ? Base64Decode(value.Text()) : std::nullopt;
}

// An unreadable time becomes the earliest one, so its entry is kept.
DateTime TimeOf(const JsonValue& value) {
    return DateTime::Parse(value.Text()).value_or(DateTime::Min());
}

}  // namespace

MessengerAccount MessengerAccount::Read(const std::string& path) {
    MessengerAccount account;
    // Checked first, so that a new player's missing file is not reported as damaged.
    if (!Files::Exists(path)) return account;
    const JsonValue stored = JsonValue::Parse(Files::Read(path).value_or(""));
    if (!stored.IsObject()) {
        Log::Write("the messenger account in {} is damaged", path);
        Files::KeepDamagedCopy(path);
    }

    account.public_data = BytesOf(stored["publicData"]);
    account.private_data = BytesOf(stored["privateData"]);
    // A negative count is raised to 0, so -3 loads as 0.
    account.hearts = std::max(stored["hearts"].Int(), 0);
    account.message_blocked = stored["messageBlocked"].IsTrue();
    for (const auto& [key, score] : stored["bestScores"].Members()) account.best_scores[key] = score.Int();
    for (const JsonValue& id : stored["acceptedMessages"].Items()) account.accepted_messages.insert(id.Text());
    for (const auto& [id, time] : stored["gifts"].Members()) account.gifts[id] = TimeOf(time);
    for (const auto& [id, time] : stored["invitations"].Members()) account.invitations[id] = TimeOf(time);
    for (const JsonValue& time : stored["stories"].Items()) account.stories.push_back(TimeOf(time));
    return account;
}

bool MessengerAccount::Write(const std::string& path) const {
    // Each inner list is a pair that starts with a string, so the library builds an object and not
    // an array.
    nlohmann::json stored{{"hearts", hearts},
                          {"messageBlocked", message_blocked},
                          {"bestScores", best_scores},
                          {"acceptedMessages", accepted_messages}};
    if (public_data) stored["publicData"] = Base64Encode(*public_data);
    if (private_data) stored["privateData"] = Base64Encode(*private_data);
    // The key appears with the first entry, so an empty map leaves no "gifts" in the file.
    for (const auto& [id, time] : gifts) stored["gifts"][id] = time.ToString();
    for (const auto& [id, time] : invitations) stored["invitations"][id] = time.ToString();
    for (const DateTime time : stories) stored["stories"].push_back(time.ToString());
    return Files::Write(path, stored.dump(2));
}
