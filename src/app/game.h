#pragma once

#include "app/settings.h"
#include "app/themed_dialogs.h"
#include "engine/curl_client.h"
#include "engine/desktop.h"
#include "engine/stage.h"
#include "services/local/local_device.h"
#include "services/local/local_game_server.h"
#include "services/local/local_live_ops.h"
#include "services/local/local_messenger.h"
#include "services/local/local_video_ads.h"

/// The whole game on a stage: the outside parties, the scenes, and the first of them about to load.
/// The window and the scripted player both run this. The data folder must be open before it is made.
class Game {
public:
    Game(const Settings& settings, Desktop& desktop);

    Stage stage;
    CurlClient& network = Stage::AddPersistent<CurlClient>();

    // The stand-ins. The game server's is idle when a host is set.
    LocalDialogs& dialogs = Stage::AddPersistent<ThemedDialogs>();
    LocalMessenger& messenger;
    LocalGameServer& game_server;
    LocalLiveOps& live_ops;
    LocalVideoAds video_ads;
    LocalDevice device;
};
