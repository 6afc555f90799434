#pragma once

#include <string_view>

/// The data of a game message that carries a finger. More may follow it after a comma.
inline constexpr std::string_view kFingerGift = "SurpportObj";
