#pragma once

#include <memory>
#include <string>
#include <string_view>

/// A sound effect by resource path, such as "Sound/hit". The path must outlive it, as a literal does.
class Sound {
public:
    /// No sound.
    constexpr Sound() = default;
    constexpr explicit Sound(std::string_view path) : path_(path) {}

    /// Does nothing while effects are off. A missing sound is a fault.
    void Play() const;

private:
    std::string_view path_;
};

/// Where sound goes. Both operations take the path of a WAV file.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void PlayEffect(const std::string& file) = 0;
    /// Loops the file; the empty text stops the music.
    virtual void PlayMusic(const std::string& file) = 0;
    virtual void SetPaused(bool paused) = 0;

    /// The machine's sound device, or nothing when it has none.
    static std::unique_ptr<AudioOutput> OpenDevice();
};

class Audio {
public:
    /// Without an output everything plays silently.
    static void SetOutput(AudioOutput* output);

    static void EnableEffects(bool enabled);

    /// Loops the music with this resource path, unless it is playing already.
    static void PlayMusic(std::string_view path);
    static void StopMusic();
};
