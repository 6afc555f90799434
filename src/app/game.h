#pragma once

#include "app/settings.h"
#include "engine/curl_client.h"
#include "engine/desktop.h"
#include "engine/stage.h"

/// The whole game on a stage: the outside parties, the scenes, and the first of them about to load.
/// The window and the scripted player both run this. The data folder must be open before it is made.
class Game {
public:
    Game(const Settings& settings, Desktop& desktop);

    Stage stage;
    CurlClient& network = Stage::AddPersistent<CurlClient>();
};
