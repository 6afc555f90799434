#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/json_value.h"
#include "mainscreen/hud_buttons.h"
#include "mainscreen/scroll_list.h"
#include "services/messenger_records.h"

class ingameUI;
class OutrunNotice;
class RequestBody;
struct ServerReply;
struct ServerTime;

/// The social screen: the friend tabs (ranking, invitations, gifts) and the server-rank tabs (rankings, donations,
/// the ranking war), a file to each. It owns its two HUD buttons. It is made disabled; the game-start sequence
/// enables it.
class NuvraUI : public Component {
public:
    /// Nothing leads to `RankMoney` and `Outrun`.
    enum class State { None, Rank, RankTotal, RankDonate, RankWar, RankMoney, RankWarTeam, Friend, Mail, Outrun };
    enum class RankWarState { Base, Before, Score, Total };
    /// The rows of a server's list; nothing until one has come.
    using RankList = std::optional<std::vector<JsonValue>>;

    static inline NuvraUI* Instance = nullptr;

    NuvraUI();
    ~NuvraUI() override;

    void Load() override;
    void Update() override;
    void OnGui() override;
    void OnPause(bool /*paused*/) override { SaveData(); }
    void OnFocus(bool /*focused*/) override { SaveData(); }
    void OnQuit() override { SaveData(); }

    // The screen.

    bool isOnUI() const { return mState != State::None; }
    /// Closes it, unless it shows the outrun notice.
    void SetMenuOff();

    State mState = State::None;
    RankWarState mWarState = RankWarState::Base;
    /// Real time of the last score upload.
    static inline float Last_Update_Time = -1;

    // The save after a reward, which shell/ defines.

    /// Writes every manager's file.
    static void UpdateSaveData(bool isNuvraSave);
    static void NuvraUpdateUser();
    static void loadGmaeUserInfoComplete();
    static void loadGameUserInfoError(const std::string& status, const std::string& message);

    // The invite file: who was invited in this calendar month (see docs/formats.md).

    void LoadDataFormLocal();
    /// Throws RecordError at a bad month marker.
    void LoadData(std::string_view record);
    std::string GetSaveData() const;
    void SaveData() const;

    std::vector<std::string> Invited_Friends_List;
    DateTime Invited_Friend_Refresh_Date;

    // The notice that `OutrunFriend` has been overtaken. Nothing decides yet when that is, so it never shows.

    void SetOutrunUI(bool show);
    void loadLeaderboardComplete();
    void onLoadLeaderboardError(const std::string& status, const std::string& message);

    std::shared_ptr<NuvraGameFriends::LeaderboardFriend> OutrunFriend;

    // The server's rankings. Only the money ranking has a request, and no tab leads to it.
    // A "Sucess" handler gets every reply that arrives, and a "Fail" handler runs when none does.

    void RefreshTotalRank() {}
    void RefreshDonateRank() {}
    void RefreshMoneyRank();
    void onRequestRankSucess(const ServerReply& reply);
    void onRequestRankFail() { FailRanking(RankTotal); }
    void onRequestDonateRankSucess(const ServerReply& reply);
    void onRequestDonateRankFail() { FailRanking(RankDonate); }
    void onRequestRankMoneySuccess(const ServerReply& reply) { TakeRanking(RankMoney, reply, "scoreRankList"); }
    void onRequestRankMoneyFail() { FailRanking(RankMoney); }

    /// A ranking or ranking-war request is in flight.
    bool isRankLoading = false;

    // The ranking war. It is suspended: its tabs show notices, and only its label on the building panel is live.

    std::string GetRankWarTimerLabel() const;
    /// Picks the scoring item by the hour, from seconds since 1970 in UTC.
    static void SetRankWarScoreState(double server_time);
    static std::string_view GetRankWarScoreName();
    static long long GetRankWarScore();
    int GetRankWarRefreshDelay() const;

    /// Sends nothing while the war is suspended.
    void RequestWarRankPostScore() {}
    void onRequestWarRankPostScoreSuccess(const ServerReply& reply);
    void onRequestWarRankPostScoreFail();
    void RequestWarRankAvailable();
    void RequestWarRankGetScore();
    void RequestWarRankGetResult();
    void RequestWarRankHistory();

    /// Fetches the teams of the previous period or, once it has them, switches between them and today's.
    void RequestBeforeWarRankTeam();
    void onRequestWarRankTeamSucess(const ServerReply& reply);
    /// Shows today's teams again, if they are recent enough.
    void RefreshWarRankTeam();
    bool isRankWarShowBefore() const { return RankWarTotalInfo == &RankWarBeforeInfo; }

    void GUI_DrawWarRankScore();
    void GUI_DrawWarRankResult();
    void GUI_RankWarSubList(int index, float top, bool is_team1) const;

    /// The scoring item, 0 to 5, and the end of the period; -1 and the smallest time while unknown.
    static inline int RankWarScoreState = -1;
    static inline DateTime RankWarTimer;
    std::string RankWarNowCount;
    /// The team war's page text, which begins as its rules, and its last error.
    std::string RankWarMessage;
    std::string RankWarPopupMessage;
    /// The totals and the rows of the teams on show, and what follows a score; "초" makes it a time.
    JsonValue RankWarInfoList;
    RankList RankWarSubList;
    std::string RankWarSubListUnit;

private:
    /// What one of the server's ranking pages holds.
    struct Ranking {
        /// The seconds until the list may be refreshed.
        int Countdown() const;

        RankList List;
        /// Shown in place of a missing list.
        std::string Message;
        /// When the last reply came.
        DateTime RefreshTimer;
        ScrollList scroll;
    };

    /// The scores of one war period. -1 is unknown.
    struct WarPeriod {
        std::string Title;
        RankList ScoreList;
        int MyRank = -1;
        int Participants = -1;
    };

    // The frame.
    void UpdateHudButtons();
    /// Whether the open friend tab shows a popup, under which its list takes no input.
    bool HasTabPopup() const;
    void UpdateScroll();
    void GUI_FriendGroup();
    void GUI_ServerRankGroup();

    // The friend ranking and its gifts.
    void GUI_Rank();
    void GUI_SendGiftPopups();
    void SendGift();
    void onSendGameMessageComplete();
    void onSendGameMessageError(const std::string& status, const std::string& message);

    // Invitations.
    void GUI_Friend();
    void GUI_InviteButton(const std::shared_ptr<NuvraFriends::Friend>& person, float y);
    void GUI_InvitePopups();
    void SendInvitation();
    void OnInviteFriendComplete(const std::string& user_id);
    void OnInviteFriendError(const std::string& user_id, const std::string& status, const std::string& message);
    void PayInviteReward();

    // Gifts received.
    void GUI_Mail();
    /// True when the message is to be removed.
    bool GUI_MailRow(const NuvraGameMessage& message, float y);
    void AcceptGameMessage(const NuvraGameMessage& message);
    void onAcceptGameMessageComplete();
    void onAcceptGameMessageError(const std::string& status, const std::string& message);

    // The outrun notice.
    void UpdateOutrun();

    // The server's rankings and donations.
    /// Opens the nickname popup for a player who has none.
    bool RequireNickname();
    /// True when a player with a nickname asks for a refresh.
    bool GUI_WealthRanking(const Ranking& ranking, bool shows_floors);
    void GUI_RankDonate();
    void GUI_DonatePopup();
    /// Shows the wait text; when no time comes, it shows why.
    Task<std::optional<ServerTime>> RequestDonateTime();
    Routine RequestDonateCheck();
    Routine RequestDonateProcess();
    /// Posts to the encrypted endpoint, with `isRankLoading` set until a handler has run.
    void PostRankRequest(const RequestBody& body, std::function<void(const ServerReply&)> on_reply,
                         std::function<void()> on_failure);
    /// Whether no request is in flight and the minute since `last_reply` is over.
    bool MayRequest(DateTime last_reply) const;
    bool TakeRanking(Ranking& ranking, const ServerReply& reply, std::string_view list_key);
    void FailRanking(Ranking& ranking);

    // The ranking war.
    void GUI_WarNotice() const;
    bool GUI_WarRefreshButton(DateTime last_reply) const;
    /// A request behind the wait popup. `take` reads a successful reply.
    void PostWarRequest(std::string_view operation, DateTime& timer, std::function<void(const ServerReply&)> take);
    void TakeWarScores(const ServerReply& reply);
    void TakeWarTeams(JsonValue& info, const ServerReply& reply);
    void ShowWarTeams(const JsonValue* info);

    InstanceSlot<NuvraUI> slot_{Instance, this};
    ingameUI* UI = nullptr;
    Node hud_;
    BarButton MainButton;
    RoundButton RankTotalButton;
    /// The friend tab that `MainButton` opens.
    State before_state = State::Friend;
    ScrollList rank_scroll, friend_scroll, mail_scroll, rankwar_scroll, rankwarTeam_scroll;

    // In each friend tab: who is chosen, whether a request is in flight, and the text of its result popup.
    std::shared_ptr<NuvraGameFriends::LeaderboardFriend> SendGiftFriend;
    bool isSendGiftProcess = false;
    std::string SendGiftResultStr;

    std::shared_ptr<NuvraFriends::Friend> InviteFriend;
    bool isInviteProcess = false;
    /// The reward popup is due; the reward itself is paid when the invitation completes.
    bool isInviteReward = false;
    std::string InviteResultStr;
    std::string SaveDataPath;

    bool isAccepting = false;
    std::string ReceiveMailResultStr;

    const std::unique_ptr<OutrunNotice> OutrunEffect_Base;

    Ranking RankTotal, RankDonate, RankMoney;
    bool isDonatePopup = false;
    /// The popup offers to donate.
    bool isDonating = false;
    std::string DonatePopupMessage;

    WarPeriod RankWarNow, RankWarBefore;
    RankList RankWarResultList, RankWarHistoryList;
    int RankWarResultMyScore = -1;
    DateTime RankWarRefreshTimer, RankWarResultRefreshTimer, RankWarHistoryTimer, RankWarTeamRefreshTimer;
    /// The team war's replies, and which of the two is on show.
    JsonValue RankWarTodayInfo, RankWarBeforeInfo;
    const JsonValue* RankWarTotalInfo = nullptr;
};
