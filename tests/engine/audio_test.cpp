/*
 * Plays nine copies of one effect through SDL's disk driver, which writes the output to a raw
 * file, then judges loudness from that file's peak.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/files.h"

namespace {

/// The loudest sample of a 16-bit recording, from 0 to 1.
double PeakOf(const std::string& file) {
    // A recording that can't be read counts as silence, so polling can start before the file
    // exists.
    const std::string bytes = Files::Read(file).value_or("");
    int peak = 0;
    for (std::size_t at = 0; at + 2 <= bytes.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &bytes[at], sizeof sample);
        // The sample widens to int first, so -32768 gives 32768, a peak of exactly 1.
        peak = std::max(peak, std::abs(sample));
    }
    return peak / 32768.0;
}

// Nine characters can strike gold in one frame, and each asks for the same chime.
TEST(AudioDevice, CopiesOfAnEffectInOneFrameAreHeardAndDoNotClip) {
    const TemporaryFolder folder;
    const std::string recording = folder.Path() + "/sound.raw";
    // Must be set before the device opens, since SDL picks its driver then.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        const auto device = AudioOutput::OpenDevice();
        ASSERT_TRUE(device);
        for (int copy = 0; copy < 9; ++copy) device->PlayEffect(Files::AssetPath("Sound/message.wav"));
        // Gives up after about 10 seconds.
        for (int waits = 0; waits < 100 && PeakOf(recording) < 0.2; ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    EXPECT_GE(PeakOf(recording), 0.2);
    // A sample clipped at 32767 would give 0.99997.
    EXPECT_LT(PeakOf(recording), 0.99);
}

}  // namespace
