#include "app/game.h"

#include "app/scenes.h"
#include "economy/save_file.h"
#include "engine/preferences.h"
#include "services/local/local_offerwall.h"
#include "services/local/local_pictures.h"
#include "services/services.h"
#include "shell/ads_manager.h"
#include "shell/analytics_manager.h"
#include "shell/network_constant.h"
#include "shell/network_handler.h"
#include "shell/scene_names.h"
#include "shell/sound_manager.h"

// Members are initialized in the order of their declaration. `dialogs` is declared above the
// services that take it here, and has to stay there.
Game::Game(const Settings& settings, Desktop& desktop)
    : messenger(Stage::AddPersistent<LocalMessenger>(dialogs, settings.messenger.user_id, settings.messenger.online)),
      game_server(
          Stage::AddPersistent<LocalGameServer>(settings.game_server.aes_key, settings.game_server.local_vip_level)),
      live_ops(Stage::AddPersistent<LocalLiveOps>(dialogs)),
      video_ads(dialogs, settings.video_ads.available),
      device(dialogs, desktop, settings.device.installed_packages) {
    Preferences::Load();
    SoundManager::SetEffectsEnable();
    SaveFile::SetCipher(settings.save.key, settings.save.iv);
    NetworkConstant::Configure(settings.game_server.host, settings.game_server.aes_key);

    const auto server = [this](const std::string& host, HttpClient& stand_in) -> HttpClient* {
        return host.empty() ? &stand_in : &network;
    };
    Services::messenger = &messenger;
    Services::live_ops = &live_ops;
    Services::video_ads = &video_ads;
    Services::device = &device;
    Services::game_server = server(settings.game_server.host, game_server);
    // The local offerwall joins the stage even when a host is set, because the argument is
    // evaluated before the choice is made.
    Services::offerwall = server(settings.offerwall.host, Stage::AddPersistent<LocalOfferwall>());
    Services::pictures = &Stage::AddPersistent<LocalPictures>(network);
    Services::settings = {
        .offerwall_host = settings.offerwall.host,
        .offerwall_app_key = settings.offerwall.app_key,
        .help_host = settings.links.help_host,
        .community_host = settings.links.community_host,
        .coupon_support_address = settings.links.coupon_support_address,
        .package_id = settings.device.package_id,
        .popup_spot_key = settings.display_ads.popup_spot_key,
        .interstitial_spot_key = settings.display_ads.interstitial_spot_key,
        .ending_spot_key = settings.display_ads.ending_spot_key,
        .video_app_id = settings.video_ads.app_id,
    };

    // These are added once `Services` is filled, so a lookup during their setup finds the pointers
    // in place.
    Stage::AddPersistent<NetworkHandler>();
    Stage::AddPersistent<AnalyticsManager>();
    Stage::AddPersistent<mAdsManager>();
    DefineScenes(stage);
    Stage::LoadScene(kFirstScene);
}
