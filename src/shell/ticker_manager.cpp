/*
 * Moves one line of text at a time leftwards across the strip. Update shifts it and, once it has
 * gone, calls SetMessage, which picks the next text, measures it and puts it at the strip's right
 * end. SetMessages only swaps the list behind this, so the line under way runs to its end before a
 * new one shows.
 */
#include "shell/ticker_manager.h"

#include <algorithm>
#include <array>

#include "engine/clock.h"
#include "engine/json_value.h"
#include "engine/random.h"
#include "engine/text.h"
#include "engine/text_layout.h"
#include "shell/theme.h"

namespace {

constexpr std::array kTips{
    "마법약과 마법봉을 구입해서 더 많은 돈을 모아보세요!!",
    "피버타임에는 열심히 일한 손가락 휴식하세요!!",
    "은행에 입금한 돈은 게임종료 후에도 이자가 붙어요!",
    "초대한 누브라 친구손가락은 24시간만 지속됩니다!",
    "데이터 불러오기는 폰데이터가 대부분 최신이지만 누브라서버정보도 항상 확인해 주세요.",
    "금빛사랑방은 메이플크레스트! 공식 커뮤니티입니다. 이벤트, 친구찾기, 단톡방, 등등",
    "버그로 날라간 돈과 보석은 이자까지 복구해 드리니 환경설정-고객센터-1:1문의로 주세요!",
    "은행,룰렛 등은 네트워크가 안되면 이용할 수 없습니다.",
    "피버타임에 많은 돈을 벌려면 마법약을 업그레이드 해야합니다!",
    "무료잼충전소 광고를 보면 공짜로 잼을 얻을 수 있어요",
    "누브라 친구를 초대하면 보석을 선물합니다. 하루 30명까지",
    "누브라 친구가 필요하시면 zorvik 을 친추하세요. 진짜 사장님이에요.",
    "쿠폰메시지가 오면 항상 게임공지를 확인해 주세요.",
    "출석레벨은 출석횟수, 잼구매, 기부, 업적 등을 종합해서 오릅니다!",
    "도움말이 필요하시면 환경설정-고객센터의 FAQ를 참고하세요!",
    "돈의 단위 : 만->억->조->경->해->자->양->구->간->정->재->극->항->아->나->불->무->겁->업->만업->...",
};

constexpr Rect kStrip{0, 145, 640, 30};
constexpr TextStyle kLineStyle = kCaption.Sized(19).Aligned(kMiddleLeft).Unwrapped().Verbatim();
constexpr float kPixelsPerSecond = 90;

/// As much of a server's line as is worth waiting for, on one line.
std::string FitForStrip(std::string_view line) {
    constexpr std::size_t kMostCharacters = 200;
    std::string fitted(FirstCharacters(line, kMostCharacters));
    std::ranges::replace(fitted, '\n', ' ');
    return fitted;
}

}  // namespace

TickerManager::TickerManager() : strip_(Node::Overlay(), kStrip, "UI/ticker_strip"), line_(strip_, {}, "", kLineStyle) {
    strip_.depth = depth::kHud;
}

void TickerManager::Update() {
    line_.position.x -= kPixelsPerSecond * Time::Delta();
    if (line_.position.x + line_.size.x / 2 < 0) SetMessage();
}

void TickerManager::SetMessages(const JsonValue& list) {
    const std::vector<JsonValue> items = list.Items();
    if (!Instance || items.empty()) return;
    Instance->Messages.clear();
    for (const JsonValue& item : items) Instance->Messages.push_back(FitForStrip(item["tickerString"].Text()));
}

void TickerManager::SetMessage() {
    if (Messages.empty()) {
        line_.text = kTips[static_cast<std::size_t>(Random::Below(kTips.size()))];
    } else {
        // The list may have been replaced by a shorter one: an index of 5 in a list of 3 shows the
        // last line, 2, and goes on with 0.
        const std::size_t index = std::min(message_index, Messages.size() - 1);
        message_index = (index + 1) % Messages.size();
        line_.text = Messages[index];
    }
    // The size must follow the text, since Update takes half of it to tell when the line has left.
    line_.size = {MeasureText(line_.text, kLineStyle).x + 8, kStrip.height};
    line_.SetOffset({kStrip.width, 0});
}
