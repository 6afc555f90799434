#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/sdl.h"

namespace {

constexpr int kMusicChannel = 0;
constexpr int kChannelCount = 16;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
/// Copies of an effect that start closer together sound as one, only louder, and a few of them clip.
constexpr Uint64 kShortestRepeatMilliseconds = 40;

/// The music is mixed as a chunk too, which loops without a gap.
class MixerOutput : public AudioOutput {
public:
    MixerOutput() {
        Mix_AllocateChannels(kChannelCount);
        Mix_ReserveChannels(kMusicChannel + 1);
    }

    ~MixerOutput() override {
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(const std::string& file) override {
        Mix_Chunk* const chunk = ChunkOf(file);
        Uint64& next_start = next_starts_[chunk];
        if (SDL_GetTicks64() < next_start) return;
        Mix_PlayChannel(kAnyChannel, chunk, 0);
        next_start = SDL_GetTicks64() + kShortestRepeatMilliseconds;
    }

    void PlayMusic(const std::string& file) override {
        Mix_HaltChannel(kMusicChannel);
        if (!file.empty()) Mix_PlayChannel(kMusicChannel, ChunkOf(file), kForever);
    }

    void SetPaused(bool paused) override { paused ? Mix_Pause(kAnyChannel) : Mix_Resume(kAnyChannel); }

private:
    Mix_Chunk* ChunkOf(const std::string& file) {
        auto& chunk = chunks_[file];
        if (!chunk) chunk.reset(Mix_LoadWAV(file.c_str()));
        return chunk.get();
    }

    std::map<std::string, std::unique_ptr<Mix_Chunk, SdlDeleter<Mix_FreeChunk>>> chunks_;
    std::map<const Mix_Chunk*, Uint64> next_starts_;
};

/// Discards whatever is written to standard error while it lives.
class MutedStandardError {
public:
    MutedStandardError() {
        const int sink = open("/dev/null", O_WRONLY);
        if (saved_ >= 0) dup2(sink, STDERR_FILENO);
        close(sink);
    }
    ~MutedStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool OpenMixer() {
    // Without a sound card ALSA prints a screenful of errors, which SDL's one line sums up.
    const MutedStandardError muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    if (OpenMixer()) return std::make_unique<MixerOutput>();
    Log::Write("playing without sound: {}", SDL_GetError());
    return nullptr;
}
