/*
 * Finds sounds by resource path and passes them to the current output, if there is one. FileOf
 * scans the asset folder on its first use and serves both effects and music. playing_music
 * remembers the last request, so that asking for the same track again does not restart it.
 */
#include "engine/audio.h"

#include <filesystem>
#include <map>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"

namespace {

AudioOutput* audio_output = nullptr;
bool effects_enabled = true;
std::string playing_music;

/// The WAV files among the assets, by lower-case resource path.
std::map<std::string, std::string> FindSounds() {
    namespace fs = std::filesystem;
    const fs::path assets = Files::AssetPath("");
    std::map<std::string, std::string> files;
    std::error_code without_assets;
    for (const auto& entry : fs::recursive_directory_iterator(assets, without_assets)) {
        if (entry.path().extension() != ".wav") continue;
        // "Sounds/Click.wav" is stored under "sounds/click".
        files[ToLowerAscii(entry.path().lexically_relative(assets).replace_extension().string())] = entry.path();
    }
    return files;
}

/// Empty when there is no such sound.
const std::string& FileOf(std::string_view path) {
    static std::map<std::string, std::string> files = FindSounds();
    // An unknown path adds an empty entry here. A map keeps its elements in place, so the returned
    // reference stays valid.
    const std::string& file = files[ToLowerAscii(path)];
    if (file.empty()) Log::Fault(fmt::format("missing sound {}", path));
    return file;
}

void SetMusic(const std::string& file) {
    if (file == playing_music) return;
    playing_music = file;
    if (audio_output) audio_output->PlayMusic(file);
}

}  // namespace

void Sound::Play() const {
    if (path_.empty() || !effects_enabled) return;
    const std::string& file = FileOf(path_);
    if (audio_output && !file.empty()) audio_output->PlayEffect(file);
}

void Audio::SetOutput(AudioOutput* output) {
    audio_output = output;
    // Forgotten, so that the next PlayMusic reaches the new output even for the same track;
    // nothing starts by itself here.
    playing_music.clear();
}

void Audio::EnableEffects(bool enabled) {
    effects_enabled = enabled;
}

void Audio::PlayMusic(std::string_view path) {
    // A missing track gives an empty file name, which has the same effect as StopMusic.
    SetMusic(FileOf(path));
}

void Audio::StopMusic() {
    SetMusic("");
}
