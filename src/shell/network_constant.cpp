/*
 * Holds the game server's endpoints and key, and derives the names that depend on the player from
 * the messenger's user info. Configure has to run before the cipher methods or the endpoints are
 * used.
 */
#include "shell/network_constant.h"

#include "economy/save_file.h"
#include "engine/crypto.h"
#include "engine/preferences.h"
#include "engine/stage.h"
#include "services/services.h"

namespace {

constexpr int kStandardPort = 8180;
constexpr const char* kNobodysId = "7380204136";

}  // namespace

void NetworkConstant::Configure(const std::string& host, std::string aes_key) {
    QUILLBROOK_API_URL = ServerAddress(host, kStandardPort, "/protocol.api");
    QUILLBROOK_API_AES_URL = ServerAddress(host, kStandardPort, "/protocolAES.api");
    QUILLBROOK_AES_KEY = std::move(aes_key);
}

std::string NetworkConstant::GetUserID() {
    return Messenger::user_info.user_id.empty() ? kNobodysId : Messenger::user_info.user_id;
}

std::string NetworkConstant::GetNicknameKey() {
    return "NickName" + GetUserID();
}

std::string NetworkConstant::GetUserNickname() {
    // Text that is not Base64 counts as no nickname, just as an empty one does.
    const std::string nickname = Base64Decode(Preferences::GetString(GetNicknameKey())).value_or("");
    return nickname.empty() ? kNoNickname : nickname;
}

bool NetworkConstant::IsNoneNickname() {
    // A player whose stored nickname is this very word also counts as having none.
    return GetUserNickname() == kNoNickname;
}

std::string NetworkConstant::Encrypt(std::string_view text) {
    return Base64Encode(Aes128EcbEncrypt(text, QUILLBROOK_AES_KEY));
}

std::optional<std::string> NetworkConstant::Descrypt(std::string_view text) {
    // Either step can fail, the Base64 or the cipher, and both failures give nothing.
    const auto cipher = Base64Decode(text);
    return cipher ? Aes128EcbDecrypt(*cipher, QUILLBROOK_AES_KEY) : std::nullopt;
}

std::string NetworkConstant::GetRankWarSavePath() {
    // Built from the bare account id, without the substitute that GetUserID gives while nobody is
    // signed in.
    return SaveFile::PathOf(kRankWarFilePrefix, Messenger::user_info.user_id);
}

bool NetworkConstant::isRankWarScene() {
    return Stage::SceneName() == RankWarSceneName;
}
