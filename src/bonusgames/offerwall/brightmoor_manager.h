#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/picture.h"

/// The client of the Brightmoor offerwall: other apps that pay gems for being played.
/// It is made once, with the first game scene, and survives scene changes (Stage::AddPersistent).
class BrightmoorManager : public Component {
public:
    /// One offer.
    struct adItem {
        std::string Name{};
        std::string AppKey{};
        std::string IconName{};
        std::string Introduce{};
        int a_Reward = 0;
        Picture Texture{};
    };

    /// Sends the start report.
    void Load() override;

    // The four operations. Each handles its own reply.
    void Get_GameStart();
    void Get_List();
    void Get_Click(const std::string& DestAppKey);
    void Get_RewardCheck();

    static inline BrightmoorManager* Instance = nullptr;
    /// The offers of the last list reply.
    std::vector<adItem> AdList;

private:
    InstanceSlot<BrightmoorManager> slot_{Instance, this};
};
