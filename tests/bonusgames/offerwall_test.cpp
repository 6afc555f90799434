/*
 * Runs the offerwall client of a launched game against a local server and checks what it requests,
 * shows, pays and opens. Exchange stores a reply, starts one operation and waits until the log
 * shows that the client has handled it; the server takes the stored reply from there under a
 * mutex. Icons are served by their path instead, which allows them to be fetched alongside. The
 * last test launches without a host and expects an answer all the same.
 */
#include <filesystem>
#include <mutex>

#include "bonusgames/offerwall/brightmoor_manager.h"
#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"
#include "services/services.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;

class OfferwallTest : public GameTest {
protected:
    /// Lets the server answer `reply` to one operation, and waits until the client has handled it.
    void Exchange(LoopbackServer::Reply reply, const std::function<void(BrightmoorManager&)>& send) {
        {
            // The lock is released before the request is sent. Answer needs the same mutex, so
            // holding it here would keep the reply from ever going out.
            const std::lock_guard lock(mutex_);
            reply_ = std::move(reply);
        }
        // Clears the old message, so that a popup checked later can only come from this exchange.
        ingameUI::Instance->SetPopup("");
        // Counted before sending, because a quick reply could otherwise be included already and
        // the wait would not end.
        const int handled = Handled();
        send(client);
        player.WaitUntil([&] { return Handled() > handled; }, "the offerwall's reply");
    }

    int IconRequests() const {
        // The icons are the only things fetched with GET here; the operations send a body.
        return static_cast<int>(std::ranges::count(server.Requests(), "GET", &LoopbackServer::Request::method));
    }

private:
    /// Every reply is logged, after the index of its request.
    int Handled() const {
        // Failures count as well, so an exchange answered with an error status also ends.
        return Logged("offerwall Error") + Logged("0 , ") + Logged("1 , ") + Logged("2 , ") + Logged("3 , ");
    }

    LoopbackServer::Reply Answer(const LoopbackServer::Request& request) {
        // The two icons differ in size, which shows whether each offer got its own.
        if (request.path == "/Icon/a.png") return {Image(4, 4).EncodePng()};
        if (request.path == "/Icon/b.png") return {Image(8, 8).EncodePng()};
        const std::lock_guard lock(mutex_);
        return reply_;
    }

    Player& LaunchAgainstServer() {
        // The host has to be set before the launch, since the client reports the start right away.
        // Waiting for that report keeps it out of the counts taken by Exchange.
        options.settings.offerwall.host = server.Host();
        Player& launched = LaunchPlaying();
        launched.WaitUntil([this] { return Handled() == 1; }, "the start report");
        return launched;
    }

    // The order of the members matters: the server's handler uses the mutex and the reply, the
    // launch needs the server's address, and the client exists only after the launch.
    std::mutex mutex_;
    LoopbackServer::Reply reply_{"1"};

protected:
    LoopbackServer server{std::bind_front(&OfferwallTest::Answer, this)};
    Player& player = LaunchAgainstServer();
    BrightmoorManager& client = *BrightmoorManager::Instance;
};

TEST_F(OfferwallTest, PlayOnlyReportsTheStartAndOnlyOnce) {
    Stage::LoadScene("GameScene");
    player.Wait(5);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/Client/GameStart.aspx");
    EXPECT_EQ(requests[0].body, "UserKey=" + Services::device->Id() + "&AppKey=" + options.settings.offerwall.app_key);
}

TEST_F(OfferwallTest, OffersGetTheirOwnIconsAndFetchThemOnce) {
    // A leading 1 means success; offers are split by | and their fields by &. Rows with too few
    // fields, a reward that is no number or a negative one are dropped, which leaves A and B
    // despite the line break at the end.
    const std::string list =
        "1|A&k1&a.png&intro&500|xx|short&row|C&k3&c.png&bad&x|D&k4&d.png&bad&-1|B&k2&b.png&hi&99\n";
    for (int round = 0; round < 2; ++round) {
        Exchange({list}, &BrightmoorManager::Get_List);
        ASSERT_THAT(client.AdList, ElementsAre(Field(&BrightmoorManager::adItem::Name, "A"),
                                               Field(&BrightmoorManager::adItem::Name, "B")));
        player.WaitUntil([this] { return client.AdList[0].Texture && client.AdList[1].Texture; });
        EXPECT_EQ(client.AdList[1].Texture.Size().x, 8);
        // Still two after the second round: a renewed list uses the icons that were fetched
        // before.
        EXPECT_EQ(IconRequests(), 2);
    }

    ingameUI::Instance->mState = ingameUI::MenuState::OfferWall_Brightmoor;
    player.Frame();
    Exchange({"1|market://details?id=a"}, [this](BrightmoorManager&) { player.Press("50잼"); });
    EXPECT_EQ(server.Requests().back().path, "/Client/Click.aspx");
    EXPECT_THAT(server.Requests().back().body, EndsWith("&DestAppKey=k1"));
    EXPECT_THAT(player.recorder.opened_addresses, ElementsAre("market://details?id=a"));
}

TEST_F(OfferwallTest, ARefusedListNamesItsReason) {
    const std::pair<std::string, std::string> cases[] = {{"0|2", "충전소 사용이 중지되었습니다."},
                                                         {"0|5", "공개중인 모든 광고에 참여하였습니다."},
                                                         {"0", "목록 갱신중 오류가 발생하였습니다."}};
    for (const auto& [reply, popup] : cases) {
        // Puts an offer in the list first, so that finding it empty proves that the refusal
        // cleared it.
        client.AdList.emplace_back();
        Exchange({reply}, &BrightmoorManager::Get_List);
        EXPECT_EQ(ingameUI::Instance->Popup_Message, popup);
        EXPECT_TRUE(client.AdList.empty());
    }
}

TEST_F(OfferwallTest, OnlyAPositiveRewardPays) {
    moneymanager::Jam = "0";
    // Only the first case pays: 250 gives 20, as ten for each full hundred would. The balance must
    // then stay at 20, even for a valid body that arrives with status 500.
    const std::pair<LoopbackServer::Reply, std::string> cases[] = {
        {{"1|250"}, "충전소 참여 보상으로\n20 잼 지급!!"},
        {{"1|0"}, "참여 내역이 없습니다."},
        {{"1|-500"}, "참여 내역이 없습니다."},
        {{"1|lots"}, "참여 내역이 없습니다."},
        {{""}, "참여 내역이 없습니다."},
        {{"0|7"}, "지급 요청중 문제가\n발생하였습니다. : 7"},
        {{"1|250", 500}, "지급 요청에 실패하였습니다."},
    };
    for (const auto& [reply, popup] : cases) {
        Exchange(reply, &BrightmoorManager::Get_RewardCheck);
        EXPECT_EQ(ingameUI::Instance->Popup_Message, popup);
        EXPECT_EQ(moneymanager::Jam, "20");
    }
    EXPECT_THAT(server.Requests().back().body, EndsWith("&RewardClear=1"));
}

TEST_F(OfferwallTest, AHostileServerCanNeitherWriteFilesNorOpenThem) {
    Exchange({"1|A&k&../SaveData1000000001&i&1|B&k&/tmp/x&i&1|C&k&..&i&1|D&k&a.png?x&i&1|E&k&no.png&i&1"},
             &BrightmoorManager::Get_List);
    player.WaitUntil([this] { return Logged("no.png is unusable") == 1; });
    EXPECT_EQ(client.AdList.size(), 5u);
    // Only no.png is a plain file name, so it alone is requested. It gets the stored list as its
    // content, which is no image, and nothing is saved. The offers themselves all stay in the
    // list.
    EXPECT_EQ(IconRequests(), 1);
    EXPECT_FALSE(std::filesystem::exists(data_folder.Path() + "/offerwall_icons"));

    // A successful reply is not enough to open an address: other schemes, an option-like word and
    // a missing address are each ignored.
    for (const char* reply : {"1|file:///etc/passwd", "1|javascript:x", "1|--help", "1"}) {
        Exchange({reply}, [](BrightmoorManager& offerwall) { offerwall.Get_Click("k"); });
    }
    EXPECT_TRUE(player.recorder.opened_addresses.empty());
}

using LocalOfferwallTest = GameTest;

TEST_F(LocalOfferwallTest, AnswersWithoutAHost) {
    Player& player = LaunchPlaying();
    BrightmoorManager::Instance->Get_List();
    player.Until("공개중인 모든 광고에 참여하였습니다.");
}

}  // namespace
