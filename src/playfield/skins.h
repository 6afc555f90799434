/*
 * Maps the key of a skin to the cloud's animation set and to the name from which the banknote
 * pictures are built. The table is fixed at compile time, and FindSkin walks it from the top, so a
 * look is added by adding a row.
 */
#pragma once

#include <array>
#include <string_view>

#include "playfield/charactercontrol.h"

inline constexpr std::string_view Aniset_Cloud_Money = "Field/Cloud/money";
inline constexpr std::string_view Aniset_Cloud_Coupon = "Field/Cloud/coupon";
inline constexpr std::string_view Aniset_Cloud_Chicken = "Field/Cloud/chicken";
inline constexpr std::string_view Aniset_Cloud_Ice = "Field/Cloud/ice";
inline constexpr std::string_view Aniset_Cloud_Flower = "Field/Cloud/flower";
inline constexpr std::string_view Aniset_Cloud_Fruit = "Field/Cloud/fruit";
inline constexpr std::string_view Aniset_Cloud_Fall = "Field/Cloud/fall";
inline constexpr std::string_view Aniset_Cloud_Winter = "Field/Cloud/winter";
inline constexpr std::string_view Aniset_Cloud_Chuseok = "Field/Cloud/chuseok";
inline constexpr std::string_view Aniset_Cloud_MC = "Field/Cloud/mc";

/// A look for the cloud and for what falls from it.
struct Skin {
    // These are views and own no text, so whatever they point at must outlive the table, as string
    // literals do.
    std::string_view key;
    std::string_view cloud;
    /// Their pictures are "Field/Money/<banknotes>_normal", "_auto" and "_gold".
    std::string_view banknotes;
};

// Keys must differ, because the first match wins and a later duplicate would never be found. Cloud
// sets may repeat: the last row shares the first one's cloud and differs in its banknotes.
inline constexpr std::array kSkins{
    Skin{charactercontrol::Skinset_Money, Aniset_Cloud_Money, "money"},
    Skin{charactercontrol::Skinset_Coupon, Aniset_Cloud_Coupon, "coupon"},
    Skin{charactercontrol::Skinset_Chicken, Aniset_Cloud_Chicken, "chicken"},
    Skin{charactercontrol::Skinset_Ice, Aniset_Cloud_Ice, "ice"},
    Skin{charactercontrol::Skinset_Flower, Aniset_Cloud_Flower, "flower"},
    Skin{charactercontrol::Skinset_Fruit, Aniset_Cloud_Fruit, "fruit"},
    Skin{charactercontrol::Skinset_Fall, Aniset_Cloud_Fall, "fall"},
    Skin{charactercontrol::Skinset_Winter, Aniset_Cloud_Winter, "winter"},
    Skin{charactercontrol::Skinset_Chuseok, Aniset_Cloud_Chuseok, "chuseok"},
    Skin{charactercontrol::Skinset_MC, Aniset_Cloud_MC, "mc"},
    Skin{charactercontrol::Skinset_BT, Aniset_Cloud_Money, "bt"},
};

/// Null for an unknown key.
constexpr const Skin* FindSkin(std::string_view key) {
    for (const Skin& skin : kSkins) {
        // The pointer leads into the table itself, which lives as long as the program, so a caller
        // may keep it and must not delete it.
        if (skin.key == key) return &skin;
    }
    return nullptr;
}
