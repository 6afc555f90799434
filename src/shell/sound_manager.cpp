/*
 * Turns both stored flags into calls on Audio: a flag of 0 lets that sound play, anything else
 * silences it, and the destructor ends the music.
 */
#include "shell/sound_manager.h"

#include "engine/audio.h"
#include "engine/preferences.h"

namespace {

constexpr std::string_view SoundBGM = "Sound/music";

}  // namespace

SoundManager::~SoundManager() {
    Audio::StopMusic();
}

void SoundManager::SetEffectsEnable() {
    Audio::EnableEffects(Preferences::GetInt(kEffectsOffKey) == 0);
}

void SoundManager::SetSoundEnable() {
    SetEffectsEnable();
    if (Preferences::GetInt(kMusicOffKey) == 0) {
        Audio::PlayMusic(SoundBGM);
    } else {
        Audio::StopMusic();
    }
}
