#pragma once

#include <string_view>

#include "engine/component.h"

/// Switches the sound effects and the music on and off by the player's options. The music ends with its scene.
class SoundManager : public Component {
public:
    static inline SoundManager* Instance = nullptr;

    /// Integer preferences that hold 1 while that sound is off.
    static constexpr std::string_view kEffectsOffKey = "EFFECT";
    static constexpr std::string_view kMusicOffKey = "MUSIC";

    ~SoundManager() override;

    void Load() override { SetSoundEnable(); }

    /// Applies the two preferences.
    static void SetSoundEnable();
    /// Applies the one for the effects, which the start scenes have too.
    static void SetEffectsEnable();

private:
    InstanceSlot<SoundManager> slot_{Instance, this};
};
