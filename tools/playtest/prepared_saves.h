#pragma once

#include <map>
#include <string>
#include <string_view>

#include "playtest/player.h"

// The saves of players who are far into the game, kept as plain text in tests/saves/NAME. See docs/testing.md.

/// The records of a prepared save by the prefix of their files, such as "SaveData". Throws when there is no such save.
std::map<std::string, std::string> PreparedRecords(std::string_view name);

/// Puts a prepared save into the options' data folder as the game would have written it, for the options' account and
/// under their key. Call it before the Player is made.
void InstallSaves(std::string_view name, const Player::Options& options);
