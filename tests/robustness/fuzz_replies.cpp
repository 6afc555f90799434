// The readers of all that the outside parties send.

#include "achievements/ability_ui.h"
#include "bonusgames/offerwall/brightmoor_manager.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/crypto.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "robustness/fuzz_targets.h"
#include "services/services.h"
#include "shell/network_constant.h"
#include "shell/server_request.h"
#include "social/nuvra_ui.h"

namespace {

/// A server that answers every request with the same bytes.
class Parrot : public HttpClient, public StandIn {
public:
    // The Parrot is made on the first call and stays on the stage. Later calls only change what it
    // says, so a target can call this for each input without adding components.
    static Parrot* Saying(std::string reply) {
        static Parrot& parrot = Stage::AddPersistent<Parrot>();
        parrot.reply_ = std::move(reply);
        return &parrot;
    }

    void Send(HttpRequest /*request*/, std::function<void(HttpResponse)> done) override {
        // The bytes are read when the answer is delivered, not when the request is sent. A request
        // still open when Saying is called again gets the new reply.
        Later([this, done = std::move(done)] { done({.body = reply_}); });
    }

private:
    std::string reply_;
};

/// Draws the screens of the suspended ranking war, to which no tab leads.
class WarScreens : public Component {
    void OnGui() override {
        NuvraUI::Instance->GUI_DrawWarRankScore();
        NuvraUI::Instance->GUI_DrawWarRankResult();
    }
};

// A Parrot answers through Later and not from within Send, so frames must pass before the game has
// handled a reply.
void AwaitReply(Player& player) {
    player.Frame();
    player.Frame();
}

/// The plain endpoint: the VIP level, a gift, the time, and the ticker's lines on each.
void GameServer(Player& player, const std::string& input) {
    Services::game_server = Parrot::Saying(input);
    // Puts the count back, so that what one input earns does not carry over to the next.
    moneymanager::Jam = "0";
    ingameUI& ui = *ingameUI::Instance;
    ui.StartRoutine(ui.VIP_Check());
    // The length decides: an input of 6 bytes asks for the gift, one of 7 or 8 does not.
    if (PickBy(input, {true, false, false})) ui.StartRoutine(ui.RequestReceiptGift(1));
    ui.StartRoutine(ui.RequestRulletAD(false));
    ui.ability->StartRoutine(ui.ability->RequestSlotAD(0));
    AwaitReply(player);
    // The gift box is only worth drawing if the reply has put something in it.
    ui.mState = ui.GiftBox_List.empty() ? ingameUI::MenuState::VIP : ingameUI::MenuState::GiftBox;
    Show(player);
    // Feed does not clear this message, so it would still be there for the next input.
    ui.Option_Restore_Message.clear();
}

/// The encrypted endpoint.
void Rankings(Player& player, const std::string& input) {
    using enum NuvraUI::State;
    // Only the registration matters. Being static, it happens once, however many inputs follow.
    [[maybe_unused]] static const Component& war_screens = Stage::AddPersistent<WarScreens>();
    // The raw bytes test the decryption itself, and its result is dropped. The server then sends
    // them properly encrypted, so that they also reach the readers behind the decryption.
    NetworkConstant::Descrypt(input);
    Services::game_server = Parrot::Saying(NetworkConstant::Encrypt(input));
    player.SetClock(Clock::Now().AddMinutes(2));

    // The length picks the request here and the tab below. 7 bytes give the third request (7 % 5 =
    // 2) and the donations (7 % 3 = 1). As 5 and 3 share no factor, lengths 0 to 14 reach all
    // fifteen pairs.
    NuvraUI& social = *NuvraUI::Instance;
    (social.*
     PickBy(input, {&NuvraUI::RefreshMoneyRank, &NuvraUI::RequestWarRankAvailable, &NuvraUI::RequestWarRankGetScore,
                    &NuvraUI::RequestWarRankGetResult, &NuvraUI::RequestWarRankHistory}))();
    AwaitReply(player);

    // The same bytes, unencrypted, go straight to the handlers, without a request having been
    // made.
    const ServerReply reply = ServerReply::Receive(input);
    social.onRequestRankSucess(reply);
    social.onRequestDonateRankSucess(reply);
    social.onRequestWarRankPostScoreSuccess(reply);
    // Unlike the three handlers above, this one is only called for a reply that has the key.
    if (reply["rankTotal"].Exists()) social.onRequestWarRankTeamSucess(reply);
    social.GetRankWarTimerLabel();
    social.mState = PickBy(input, {RankTotal, RankDonate, RankMoney});
    Show(player);
}

// All four requests are made before a frame runs, so their readers get the same bytes one after
// another within the same wait.
void Offerwall(Player& player, const std::string& input) {
    Services::offerwall = Parrot::Saying(input);
    moneymanager::Jam = "0";
    BrightmoorManager& offerwall = *BrightmoorManager::Instance;
    offerwall.Get_GameStart();
    offerwall.Get_List();
    offerwall.Get_Click("app");
    offerwall.Get_RewardCheck();
    AwaitReply(player);
    ingameUI::Instance->mState = ingameUI::MenuState::OfferWall_Brightmoor;
    Show(player);
}

void DeepLink(Player& player, const std::string& input) {
    moneymanager::Jam = "0";
    moneymanager::isReciveCrossPromotionGetReward = 0;
    player.StandIns().live_ops.DeliverDeepLink(input);
    AwaitReply(player);
    Show(player);
}

/// The first line is every friend's name, and the rest their public data and their message.
void Friends(Player& player, const std::string& input) {
    using enum NuvraUI::State;
    const std::string name(Before(input, '\n'));
    // Input without a line break leaves the data empty. "Bo\n12" names everyone Bo and gives them
    // the data 12.
    const std::string data(After(input, '\n').value_or(""));
    bool encoded = false;
    for (const auto& [id, person] : Messenger::game_friends.leaderboardFriends) {
        person->nickname = name;
        // Every other friend gets the data in Base64, starting with the first, so one input tries
        // both the reader behind the encoding and data that was not encoded.
        person->publicData = (encoded = !encoded) ? Base64Encode(data) : data;
    }
    for (const auto& person : Messenger::friends.invitable) person->nickname = name;
    for (auto& score : Messenger::leaderboards.ScoreBoard) score.bestScore = ParseInteger(name).value_or(0);
    Messenger::game_messages = {{.messageId = "1", .senderId = name, .senderNickname = name, .data = data}};
    NuvraUI::Instance->mState = PickBy(input, {Rank, Friend, Mail});
    Show(player);
}

/// A friend's portrait or an offer's icon, which is kept as a PNG.
void Pictures(Player& /*player*/, const std::string& input) {
    constexpr int kLargestWorthEncoding = 256;
    const std::optional<Image> image = Image::Decode(input);
    // Larger pictures are only decoded. One of 300 by 10 stops here, while one of 256 by 256 goes
    // on.
    if (!image || std::max(image->Width(), image->Height()) > kLargestWorthEncoding) return;
    image->Halved().BleedEdges();
    if (!Image::Decode(image->EncodePng())) throw PlayFailure("the game can't read its own PNG");
}

}  // namespace

// A target added here also needs a corpus folder with at least one file, or its test fails.
std::vector<FuzzTarget> ReplyTargets() {
    return {
        {"game_server", GameServer}, {"rankings", Rankings}, {"offerwall", Offerwall},
        {"deep_link", DeepLink},     {"friends", Friends},   {"pictures", Pictures},
    };
}
