#pragma once

#include <string>
#include <string_view>

/// What a sub-character's card says about it.
struct CharacterFacts {
    /// For slot 0 to 8.
    static const CharacterFacts& Of(int slot);

    /// The condition and the effects, for the locked card. Empty when the character is not for sale.
    std::string_view unlock_text{};
    std::string_view gem_price{};
    /// Its own effect at its present level; null when it has none to show.
    std::string (*effect_line)() = nullptr;
    float effect_font_size = 20;
};
