/*
 * Gives the scene names one shared spelling, as compile-time constants.
 */
#pragma once

#include <string_view>

inline constexpr std::string_view kFirstScene = "FirstScene";
inline constexpr std::string_view kLogoScene = "LogoScene";
inline constexpr std::string_view kGameScene = "GameScene";
