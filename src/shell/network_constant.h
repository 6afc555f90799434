#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The vocabulary of the game server's protocol, its cipher, and who the player is to it.
class NetworkConstant {
public:
    // The ranking war's scene, its save file, and the places in that.
    static constexpr std::string_view RankWarSceneName = "RankWarScene";
    static constexpr std::string_view kRankWarFilePrefix = "/RankWar2Data";
    static constexpr int RankWarDataIdx_WarCount = 0;
    static constexpr int RankWarDataIdx_Money = 1;
    static constexpr int RankWarDataIdx_Builder = 2;
    static constexpr int RankWarDataIdx_Character = 3;

    // The envelope.
    static constexpr std::string_view KEY_REQUEST_PROTOCOL = "requestProtocol";
    static constexpr std::string_view KEY_RESPONSE_PROTOCOL = "responseProtocol";
    static constexpr std::string_view KEY_RESULT_MESSAGE = "resultMessage";
    static constexpr std::string_view KEY_RESULT_CODE = "resultCode";
    static constexpr int VALUE_RESULT_CODE_SUCCESS = 1;
    static constexpr int VALUE_RESULT_CODE_ERROR = 0;

    // Values within it.
    static constexpr int RANK_TYPE_TOTAL = 0;
    static constexpr int RANK_TYPE_GET_MONEY = 1;
    static constexpr int RANK_TYPE_DONATE_MONEY = 2;
    static constexpr int RANK_TYPE_TOUCH_COUNT = 3;
    static constexpr int RANK_TYPE_FEVER_COUNT = 4;
    static constexpr int RANK_TYPE_BUILD_COUNT = 5;
    static constexpr int RANK_TYPE_RULLET_COUNT = 6;
    static constexpr int RANK_TYPE_PLAY_TIME = 7;
    static constexpr int TEAM_1 = 0;
    static constexpr int TEAM_2 = 1;
    static constexpr int GIFT_TYPE_GEM = 1;
    static constexpr int GIFT_TYPE_MONEY = 2;
    static constexpr int GIFT_TYPE_MPS = 3;
    static constexpr int GIFT_TYPE_MINIGAME = 4;
    static constexpr int GIFT_TYPE_GEMWING = 5;
    static constexpr std::string_view PLATFORM = "Google";
    static constexpr std::string_view OS = "android";
    /// Stands in for the nickname of a player who has set none.
    static constexpr const char* kNoNickname = "미지정";

    /// Sets the two endpoints and the key, at start-up.
    static void Configure(const std::string& host, std::string aes_key);

    /// The account id, or a fixed one while nobody is signed in.
    static std::string GetUserID();

    /// The preference that holds the ranking nickname, as Base64.
    static std::string GetNicknameKey();
    static std::string GetUserNickname();
    static bool IsNoneNickname();

    /// The encrypted endpoint's form: Base64 of AES-128-ECB. Nothing for a text that is not of that form.
    static std::string Encrypt(std::string_view text);
    static std::optional<std::string> Descrypt(std::string_view text);

    static std::string GetRankWarSavePath();
    static bool isRankWarScene();

    static inline std::string QUILLBROOK_API_URL;
    static inline std::string QUILLBROOK_API_AES_URL;
    static inline std::string QUILLBROOK_AES_KEY;
};
