#include "app/game.h"

#include "engine/preferences.h"

Game::Game(const Settings& /*settings*/, Desktop& /*desktop*/) {
    Preferences::Load();
}
