#pragma once

#include <string_view>

// What the rankings and the ranking war say about a request.

inline constexpr std::string_view kFetchingText = "정보를 가져오는 중입니다.\n잠시만 기다려주세요.";
inline constexpr std::string_view kFetchFailedText = "정보를 가져오는데 실패하였습니다.";
