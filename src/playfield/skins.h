#pragma once

#include <array>
#include <string_view>

#include "playfield/charactercontrol.h"

/// A look for the cloud and for what falls from it, by the names of their pictures.
struct Skin {
    std::string_view key;
    std::string_view cloud;
    std::string_view banknotes;
};

inline constexpr std::array kSkins{
    Skin{charactercontrol::Skinset_Money, "money", "money"},
    Skin{charactercontrol::Skinset_Coupon, "coupon", "coupon"},
    Skin{charactercontrol::Skinset_Chicken, "chicken", "chicken"},
    Skin{charactercontrol::Skinset_Ice, "ice", "ice"},
    Skin{charactercontrol::Skinset_Flower, "flower", "flower"},
    Skin{charactercontrol::Skinset_Fruit, "fruit", "fruit"},
    Skin{charactercontrol::Skinset_Fall, "fall", "fall"},
    Skin{charactercontrol::Skinset_Winter, "winter", "winter"},
    Skin{charactercontrol::Skinset_Chuseok, "chuseok", "chuseok"},
    Skin{charactercontrol::Skinset_MC, "mc", "mc"},
    Skin{charactercontrol::Skinset_BT, "money", "bt"},
};

/// Null for an unknown key.
constexpr const Skin* FindSkin(std::string_view key) {
    for (const Skin& skin : kSkins) {
        if (skin.key == key) return &skin;
    }
    return nullptr;
}
