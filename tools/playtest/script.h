#pragma once

#include <iosfwd>

class Player;

enum class ScriptResult { Passed = 0, Failed = 1, Unreadable = 2 };

/// Plays a script, one command a line, answering each on `output`. The app is closed at the end.
/// The commands are listed in docs/playtest.md.
ScriptResult RunScript(Player& player, std::istream& script, std::ostream& output);
