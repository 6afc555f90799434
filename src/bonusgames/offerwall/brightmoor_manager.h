#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/http.h"
#include "engine/picture.h"

/// The client of the Brightmoor offerwall: other apps that pay gems for being played (see docs/formats.md).
/// It is made once, with the first game scene, and survives scene changes. In play it only reports the start.
class BrightmoorManager : public Component {
public:
    /// One offer.
    struct adItem {
        std::string Name{};
        std::string AppKey{};
        std::string IconName{};
        std::string Introduce{};
        /// In the offerwall's own units.
        int a_Reward = 0;
        Picture Texture{};
    };

    static inline BrightmoorManager* Instance = nullptr;

    static constexpr int Jam_Per_Reward = 10;
    /// Every whole hundred of the offerwall's units is worth `Jam_Per_Reward` gems.
    static constexpr int GemsFor(int reward_units) { return reward_units / 100 * Jam_Per_Reward; }

    void Load() override;

    // The four operations. Each handles its own reply, and any number may be under way.
    void Get_GameStart();
    void Get_List();
    void Get_Click(const std::string& DestAppKey);
    void Get_RewardCheck();

    /// The offers of the last list reply.
    std::vector<adItem> AdList;

private:
    enum RequestIndex { REQUESTINDEX_START, REQUESTINDEX_LIST, REQUESTINDEX_CLICK, REQUESTINDEX_REWARD };
    /// A reply, split at every "|".
    using Parts = std::vector<std::string_view>;

    /// Takes the device's id as the player's key.
    void GetAndroid_ID();
    /// The post to `page` with the two keys that every request carries.
    HttpRequest BaseData(const std::string& page) const;
    Routine RequestProtocol(RequestIndex index, HttpRequest request);
    void OnList(const Parts& parts);
    static void OnRewardCheck(const Parts& parts);

    /// Gives the offers with that icon its picture, from the cache or else from the server.
    Routine RequestTexture(std::string fileName);
    static Picture LoadTextureFile(const std::string& fileName);

    InstanceSlot<BrightmoorManager> slot_{Instance, this};
    std::string UserKey = "SampleUser";
};
