#pragma once

#include <string>

// What a character gets, whether it was bought or won. Card 0 is the main character.

/// These two tell the player, and save.
void GrantLevel(int card);
void GrantClone(int card);

/// The floating message with the character's portrait.
void AnnounceCharacter(const std::string& news, int card);

/// Writes the two records that a character's upgrade touches.
void SaveCharacters();
