#pragma once

#include <string_view>

/// The popup texts that mean something: each has a layout, buttons or an action of its own. Any other text makes a
/// plain popup.
struct PopupTexts {
    static constexpr std::string_view Popup_str_Logout =
        "로그아웃하기전에 서버에 데이터를 저장합니다.\n저장에 성공하면 자동으로 로그아웃됩니다.";
    static constexpr std::string_view Popup_str_Logout_Wait = "로그아웃을 위해 데이터를 서버에 저장하는 중입니다...";
    static constexpr std::string_view Popup_str_Logout_Fail = "서버 데이터 저장에 실패하였습니다.\n에러코드 : {0} {1}";
    static constexpr std::string_view Popup_str_DeleteData =
        "!!주의!!\n\n게임 탈퇴가 진행되면 모든 게임데이터는 \"영구히 삭제\"되어 그 어떤 방법으로도 다시는 되돌릴 수 "
        "없습니다.\n'누브라 회원번호'를 정확히 입력하고 하단의 '예'버튼을 누르면 즉시 게임탈퇴가 처리됩니다.\n\n"
        "계속하시겠습니까?";
    static constexpr std::string_view Popup_str_NotVIP =
        "VIP는 아이템(잼) 구매액 기준으로 되고,\n구름사장 추천으로 게임 홍보 등에 엄청난 공로가 있거나 사연이 있는 "
        "경우에도 될 수 있습니다.\n\n금빛사랑방의 VIP 관련공지를 확인해 주세요.";
    static constexpr std::string_view Popup_str_Item_Go =
        "이 고양이님이 친절히 쓸만한 물건을 갖고와주겠다냥.\n\n조금 시간이 걸리는데, 한번 맡겨볼텐가냥?";
    static constexpr std::string_view Popup_str_Wait = "잠시만 기다려주세요...";
    static constexpr std::string_view Popup_str_SetNickname =
        "랭킹에서 사용하는 닉네임을 설정합니다.\n닉네임은 30일에 한번씩 바꿀 수 있습니다.";
    static constexpr std::string_view Popup_str_RulletRebirthCheck =
        "!! 환생 주의 !!\n\n환생을 하게되면 환생룰렛의 보상을 얻은 후, 잼과 날개잼을 제외한 \"모든\" 데이터가 "
        "초기화되며 다시는 되돌릴 수 없습니다.\n'누브라 회원번호'를 정확히 입력하고 하단의 '환생하기'버튼을 누르면 "
        "즉시 환생룰렛이 돌아갑니다.\n\n정말로 환생을 진행하시겠습니까?";
    static constexpr std::string_view Popup_str_VIP_RulletWarning =
        "현재 은행에 입금된 금액이 있습니다.\n\n출금하지않고 룰렛을 돌리시겠습니까?";

    /// What a field for the member number reads before the player types.
    static constexpr std::string_view kMemberNumberHint = "누브라 회원번호";
};
