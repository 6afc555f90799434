#include "app/game.h"

#include "engine/preferences.h"

Game::Game(const Settings& settings, Desktop& desktop)
    : messenger(Stage::AddPersistent<LocalMessenger>(dialogs, settings.messenger.user_id, true)),
      game_server(Stage::AddPersistent<LocalGameServer>(settings.game_server.aes_key, 0)),
      live_ops(Stage::AddPersistent<LocalLiveOps>(dialogs)),
      video_ads(dialogs, settings.video_ads.available),
      device(dialogs, desktop, {}) {
    Preferences::Load();
}
