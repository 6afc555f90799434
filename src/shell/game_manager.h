#pragma once

#include <functional>
#include <string>

#include "engine/component.h"

class ingameUI;

/// The heartbeat of the game scene: pays the income each second, saves everything every 30 seconds, and answers
/// the Back key.
class GameManager : public Component {
public:
    using OnSaveData = std::function<void()>;

    static inline GameManager* Instance = nullptr;

    void Load() override;
    void Start() override;
    void Update() override;

    /// Rewrites the local files of the seven managers.
    static void SaveAllData();

    /// The game server keeps no saves, so this only runs the callback, at once.
    void RequestServerSaveData(const OnSaveData& _onSaveData = {});

    /// The combined save string as a game server would return it. It stays empty.
    static inline std::string ServerSaveData;

    ingameUI* UI = nullptr;

private:
    void HandleBackKey();
    Routine ServerSaveProcess(OnSaveData onSaveData);

    float add_money_timer = 0;
    float save_timer = 0;
    bool loaded_from_messenger_ = false;
    InstanceSlot<GameManager> slot_{Instance, this};
};
