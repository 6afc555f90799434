// Learning the VIP level from the game server, and what it brings.

#include <algorithm>

#include "engine/log.h"
#include "mainscreen/hud.h"
#include "mainscreen/ingame_ui.h"
#include "services/services.h"
#include "shell/server_request.h"

namespace {

constexpr float kInterestPerVipLevel = 0.1f;
/// The last level at which a spin still costs a gem. The server's levels end at 9.
constexpr int kLastPricedVipLevel = 14;

// Level 1 gives 43 - 3 = 40 and level 9 gives 43 - 27 = 16. The cap holds the price at 1 from
// level 14 up, so it can't reach zero or turn negative.
constexpr int VipSpinPrice(int level) {
    return 43 - 3 * std::min(level, kLastPricedVipLevel);
}

/// The carpet widens with the level.
Vec2 CarpetSize(int level) {
    constexpr float kPixelsPerUnit = 18;
    // Level 1 gives 7.1 units, or 127.8 pixels, and level 9 gives 28.7 units, or 516.6. The width
    // stops growing at the screen's edge.
    const float units = static_cast<float>(level - 1) * 2.7f + 7.1f;
    return {std::min(units * kPixelsPerUnit, kScreen.width), 130};
}

}  // namespace

// The message stays set while the reply is awaited, and GUI_VIP shows nothing else until success
// clears it.
Routine ingameUI::VIP_Check() {
    VIP_Response_Message = "VIP 유저 정보를 읽어오는 중입니다.\n잠시만 기다려주세요...";
    const RequestBody body = RequestBody("protocolVipListR").WithUserID();
    const ServerReply reply = co_await PostPlain(body);

    if (reply.Succeeded()) {
        SetVip(reply["vipLevel"].Int());
        VIP_Response_Message.clear();
    } else {
        VIP_Response_Message = reply.FailureText("서버 접속에 실패했습니다.\n네트워크 상태를 확인해주세요.");
    }

    // Tested apart from success: any status but Unreachable takes the second branch.
    if (reply.status == ServerReply::Status::Unreachable) {
        Log::Write("on date check Error: {}", reply.error);
    } else {
        Log::Write("on check vip on starst: {}", reply.text);
        StartRoutine(RefreshWarCount(reply["moneyWarCount"].Text()));
    }
}

Routine ingameUI::RefreshWarCount(std::string /*count*/) {
    co_await NextFrame();
}

void ingameUI::SetVip(int level) {
    const bool is_vip = level >= 1;
    VIP_Level = level;
    if (is_vip) {
        IsVIPUser = true;
        VIP_Rullet_Price = std::to_string(VipSpinPrice(level));
        hud->VIP_Carpet.size = CarpetSize(level);
    }
    // Set for both outcomes, so a level below 1 hides the carpet.
    hud->VIP_Carpet.active = is_vip;
    Services::live_ops->SetTargetingData("isVIP", is_vip);
}

// A VIP of level 3 gets 0.3; anyone else gets 0.
float ingameUI::GetBankInterestBonus() const {
    return IsVIPUser ? static_cast<float>(VIP_Level) * kInterestPerVipLevel : 0;
}
