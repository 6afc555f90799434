/*
 * Frames the social screen and decides what runs in each frame, all from `mState`. While that is
 * None, Update only watches the two HUD buttons; with a tab open it scrolls that tab's list,
 * unless a popup covers it. OnGui draws the friend group or the server-rank group, whose tab bars
 * write `mState` directly, and then the page of the chosen tab. SetMenuOff leads back to None.
 * Load has to run before Update or OnGui, because it fetches the `UI` pointer that both rely on.
 */
#include "social/nuvra_ui.h"

#include "engine/clock.h"
#include "mainscreen/ingame_ui.h"
#include "services/messenger.h"
#include "shell/ingame_message_ui.h"
#include "social/outrun_notice.h"
#include "social/rank_rows.h"

namespace {

using State = NuvraUI::State;

constexpr std::string_view kTeamWarRules =
    "매일매일 두팀으로 나눠 쩐의전쟁\n\n"
    "매일 자정지나 새회차 참여버튼 눌러 시작\n서버 시간으로 자정전까지 올라간 점수기준\n"
    "부정사용자 발견시 점수삭제, 게임이용제한 됩니다.\n\n"
    "수익, 초당증가금 증가율, 증축, 마법봉 증가, 미니게임 사용권 소모, 잼소모, 날개잼소모 으로 항목별 팀전\n"
    "항목별 승리팀 패배팀 전원 잼지급\n(단, 항목별 점수 1점 이상일 때)\nTop 1 , Top 10, Top 100 은 추가로 잼지급\n\n"
    "모든 점수 등록은 매번 직접 등록하셔야 합니다.";

struct Tab {
    Rect Cell() const { return {x, 96, width, 95}; }

    State state;
    std::string_view caption;
    float x;
    float width;
};

constexpr Tab kFriendTabs[] = {
    {State::Rank, "친구랭킹", 0, 213},
    {State::Friend, "친구초대", 213, 213},
    {State::Mail, "메세지", 426, 214},
};

// The cells fill the width of 640 without a gap: each `x` is the sum of the widths before it, as
// 157.5 + 162.5 = 320.
constexpr Tab kServerRankTabs[] = {
    {State::RankTotal, "부자랭킹", 0, 157.5f},
    {State::RankWar, "쩐의전쟁 2", 157.5f, 162.5f},
    {State::RankWarTeam, "쩐의전쟁", 320, 162.5f},
    {State::RankDonate, "기부랭킹", 482.5f, 157.5f},
};

const Picture kFriendBackdrop{"Social/page_friends"};
const Picture kServerRankBackdrop{"Social/page_ranks"};
const gui::ButtonStyle kTabButton{.text = kCaption.Sized(30), .sound = kButtonSound};

bool IsFriendTab(State state) {
    return state == State::Rank || state == State::Friend || state == State::Mail;
}

/// True when the exit button is pressed.
bool DrawFrame(const Picture& backdrop, std::string_view title = "") {
    constexpr Rect kFrame{0, 0, 640, 1026};
    gui::Blocker(kFrame);
    gui::Texture(kFrame, backdrop);
    gui::Label({0, 30, 640, 50}, title, kCaption.Sized(35).Aligned(kTopCentre));
    return gui::Button({570, 20, 61, 65}, "", Exit_Button_Img);
}

void Scroll(ScrollList& list, std::size_t rows, float row_height, float view_height) {
    // The limit is the view's height less that of all rows: 10 rows of 100 in a view of 600 give
    // -400, the offset at which the last row meets the bottom edge.
    list.MenuScroll(view_height - row_height * static_cast<float>(rows));
}

void Scroll(ScrollList& list, const NuvraUI::RankList& rows, float row_height, float view_height) {
    if (rows) Scroll(list, rows->size(), row_height, view_height);
}

}  // namespace

// Members are built in the order of their declaration, and both buttons take `hud_`, so it has to
// stay declared before them.
NuvraUI::NuvraUI()
    : RankWarMessage(kTeamWarRules),
      hud_(Node::Overlay(), {.depth = depth::kHud}),
      MainButton(hud_, kFriendsBarPlace, "UI/bar_friends", "친구"),
      RankTotalButton(hud_, RoundButton::AtRightEdge(kRankingEdgePlace), "UI/round_ranking", "랭킹"),
      OutrunEffect_Base(std::make_unique<OutrunNotice>()) {
    enabled = false;
}

// Defined here because the header only declares OutrunNotice, and the `unique_ptr` needs the whole
// type to delete it.
NuvraUI::~NuvraUI() = default;

void NuvraUI::Load() {
    UI = ingameUI::Instance;
    LoadDataFormLocal();
}

void NuvraUI::Update() {
    if (mState == State::None) return UpdateHudButtons();
    if (mState == State::Outrun) return UpdateOutrun();
    if (!HasTabPopup()) UpdateScroll();
}

void NuvraUI::OnGui() {
    // Game time is set running in each frame without an open main menu; GUI_ServerRankGroup comes
    // later in the frame and sets 0, so its pages still stop it.
    if (!UI->isOnMenu()) Time::SetScale(1);
    if (mState == State::None || mState == State::Outrun) return;

    // The main screen's popup, such as the one for the nickname, lies over this screen.
    const gui::Depth layer(depth::kPage);
    if (IsFriendTab(mState)) {
        GUI_FriendGroup();
    } else {
        GUI_ServerRankGroup();
    }
}

void NuvraUI::SetMenuOff() {
    if (mState == State::Outrun) return;
    // Only friend tabs are remembered, so closing a ranking page leaves the tab behind the friends
    // button as it was.
    if (IsFriendTab(mState)) before_state = mState;
    mState = State::None;
    // The choice is dropped, but not the in-flight flags or result texts: a reply can still
    // arrive, and its popup shows when the tab is next opened.
    SendGiftFriend.reset();
    InviteFriend.reset();
    Time::SetScale(1);
}

void NuvraUI::UpdateHudButtons() {
    if (UI->isMenuChangeable() && MainButton.isDown()) {
        UI->SetMenuOff();
        mState = before_state;
    } else if (!UI->isOnMenu() && RankTotalButton.isDown()) {
        UI->message->ClearUI();
        mState = State::RankWarTeam;
        mWarState = RankWarState::Base;
    }
}

bool NuvraUI::HasTabPopup() const {
    switch (mState) {
        case State::Rank: return SendGiftFriend || !SendGiftResultStr.empty();
        // `isInviteProcess` counts by itself, since SetMenuOff can clear `InviteFriend` during a
        // request.
        case State::Friend: return InviteFriend || isInviteProcess || isInviteReward || !InviteResultStr.empty();
        case State::Mail: return !ReceiveMailResultStr.empty();
        default: return false;
    }
}

void NuvraUI::UpdateScroll() {
    const std::size_t friend_count = Messenger::friends.invitable.size() + Messenger::friends.playing.size();
    switch (mState) {
        case State::Rank:
            return Scroll(rank_scroll, Messenger::leaderboards.ScoreBoard.size(), kRowHeight, kFriendList.height);
        case State::Friend: return Scroll(friend_scroll, friend_count, kRowHeight, kFriendList.height);
        case State::Mail: return Scroll(mail_scroll, Messenger::game_messages.size(), kMailRowHeight, 480);
        case State::RankTotal: return Scroll(RankTotal.scroll, RankTotal.List, kRowHeight, kRankingList.height);
        case State::RankDonate: return Scroll(RankDonate.scroll, RankDonate.List, kRowHeight, kRankingList.height);
        case State::RankMoney: return Scroll(RankMoney.scroll, RankMoney.List, kRowHeight, kRankingList.height);
        case State::RankWarTeam: return Scroll(rankwarTeam_scroll, RankWarSubList, kWarRowHeight, kWarList.height);
        case State::RankWar: break;
        default: return;
    }
    // Reached only from the RankWar tab, whose pages share one scroll position.
    switch (mWarState) {
        case RankWarState::Score: return Scroll(rankwar_scroll, RankWarNow.ScoreList, kWarRowHeight, kWarList.height);
        case RankWarState::Before:
            return Scroll(rankwar_scroll, RankWarBefore.ScoreList, kWarRowHeight, kWarList.height);
        case RankWarState::Total: return Scroll(rankwar_scroll, RankWarResultList, kFameRowHeight, 660);
        case RankWarState::Base: return;
    }
}

void NuvraUI::GUI_FriendGroup() {
    const std::string_view title = mState == State::Rank ? "친구점수" : mState == State::Friend ? "친구초대" : "메세지";
    if (DrawFrame(kFriendBackdrop, title)) return SetMenuOff();
    for (const Tab& tab : kFriendTabs) {
        if (tab.state != mState) Shade(tab.Cell());
        // A press changes the tab at once, and the tests below draw its page in this same frame.
        if (gui::Button(tab.Cell(), tab.caption, kTabButton)) mState = tab.state;
    }

    if (mState == State::Rank) GUI_Rank();
    if (mState == State::Friend) GUI_Friend();
    if (mState == State::Mail) GUI_Mail();
}

void NuvraUI::GUI_ServerRankGroup() {
    Time::SetScale(0);
    if (DrawFrame(kServerRankBackdrop)) return SetMenuOff();
    for (const Tab& tab : kServerRankTabs) {
        const bool selected = tab.state == mState;
        if (tab.state == State::RankWarTeam) {
            gui::Texture(tab.Cell(), WhiteBox, {selected ? 1 : 0.5f, 0, 0, 0.5f});
        } else if (!selected) {
            Shade(tab.Cell());
        }
        gui::Label(tab.Cell().Grown(-8), tab.caption, kCaption.Sized(selected ? 30 : 20).Unwrapped());
        if (!gui::Button(tab.Cell(), "", kTabButton)) continue;
        mState = tab.state;
        // Pressing a war tab, even the open one, returns it to its base page.
        if (mState == State::RankWar || mState == State::RankWarTeam) mWarState = RankWarState::Base;
    }

    switch (mState) {
        case State::RankTotal:
            if (GUI_WealthRanking(RankTotal, true)) RefreshTotalRank();
            break;
        case State::RankMoney:
            if (GUI_WealthRanking(RankMoney, false)) RefreshMoneyRank();
            break;
        case State::RankDonate: GUI_RankDonate(); break;
        default: GUI_WarNotice(); break;
    }
}
