#pragma once

#include <array>

struct Prize;
class ingameUI;

/// The sub-characters whose level a reward can raise.
inline constexpr std::array kLevelledSubCharacters{0, 1, 2, 3, 4, 8};

/// Whether the level-up chooser, or the clone chooser, would have anything to offer.
bool CanGiveCharacterLevel();
bool CanGiveClone();

/// Where a prize was won, which decides its picture and what replaces it when it can't be given.
enum class PrizeSource { Normal, VIP, Point, Today };

/// Pays the prize or opens its chooser, and tells the player. It saves nothing. The prizes that multiply an amount
/// are not paid here, but by the spins that offer them.
void PayPrize(ingameUI& ui, const Prize& prize, PrizeSource source);
