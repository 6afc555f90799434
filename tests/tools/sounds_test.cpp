// Measures the WAV files that the build synthesised.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace {

// Samples in one second; as the sounds are mono, sizes compare with it directly.
constexpr std::size_t kSecond = 44100;
// The RIFF header takes 12 bytes, the format chunk 24 and the head of the data chunk 8.
constexpr std::size_t kHeaderBytes = 44;

std::filesystem::path SoundFolder() {
    return std::filesystem::path(CLOUDWAND_ASSET_DIR) / "Sound";
}

// The samples of a sound, from -1 to 1. Fails the test unless the file is mono 16-bit PCM at 44.1 kHz.
std::vector<double> ReadSound(const std::string& name) {
    // A missing file leaves `bytes` empty, and the first at() below then throws and fails the
    // test.
    std::ifstream file(SoundFolder() / (name + ".wav"), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // Reads little-endian from the last byte down: the bytes 1 and 2 give 2 * 256 + 1 = 513.
    const auto number = [&](std::size_t at, std::size_t width) {
        std::size_t value = 0;
        while (width-- > 0) value = value * 256 + static_cast<unsigned char>(bytes.at(at + width));
        return value;
    };
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(number(4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(number(20, 2), 1u) << "format";
    EXPECT_EQ(number(22, 2), 1u) << "channels";
    EXPECT_EQ(number(24, 4), kSecond) << "sample rate";
    EXPECT_EQ(number(34, 2), 16u) << "bits";
    EXPECT_EQ(number(40, 4), bytes.size() - kHeaderBytes);

    std::vector<double> samples;
    for (std::size_t at = kHeaderBytes; at < bytes.size(); at += 2) {
        // The cast restores the sign: 65535 becomes -1, and 32768 becomes -32768, which scales to
        // -1.0.
        samples.push_back(static_cast<std::int16_t>(number(at, 2)) / 32768.0);
    }
    return samples;
}

double Peak(std::span<const double> samples) {
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Sounds, EffectsAreShortCleanAndDoNotClipOverTheMusic) {
    // If the music peaks at 0.6, an effect below 0.4 keeps the sum under 1.
    const double headroom = 1 - Peak(ReadSound("music"));
    int effects = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SoundFolder())) {
        const std::string name = entry.path().stem().string();
        if (name == "music") continue;
        SCOPED_TRACE(name);
        ++effects;

        const std::vector<double> samples = ReadSound(name);
        // More than 882 samples, or 20 ms. It is an assertion because front() and back() below
        // need samples.
        ASSERT_GT(samples.size(), kSecond / 50);
        EXPECT_LE(samples.size(), (name == "roulette_start" ? 4 : 3) * kSecond);
        EXPECT_GT(Peak(samples), 0.1);
        EXPECT_LT(Peak(samples), headroom);
        // A sound that starts or stops away from zero makes a jump, which is heard as a click.
        EXPECT_NEAR(samples.front(), 0, 0.001);
        EXPECT_NEAR(samples.back(), 0, 0.001);
    }
    // Without this the test would pass on a folder that holds no effects.
    EXPECT_GT(effects, 0);
}

TEST(Sounds, HitsDoNotOverlapAtTenASecond) {
    // At most 4410 samples, so a hit has ended when the next starts a tenth of a second later.
    EXPECT_LE(ReadSound("hit").size(), kSecond / 10);
}

TEST(Sounds, MusicIsLongAndNeverFallsSilent) {
    const std::vector<double> music = ReadSound("music");
    EXPECT_GE(music.size(), 30 * kSecond);
    // Checks whole seconds only: of 30.5 seconds, the last half is not measured.
    for (std::size_t at = 0; at + kSecond <= music.size(); at += kSecond) {
        EXPECT_GT(Peak(std::span(music).subspan(at, kSecond)), 0.03) << "at second " << at / kSecond;
    }
}

// A click is a kink in the wave, so the seam may bend no more sharply than the music just before it.
TEST(Sounds, MusicLoopsWithoutAClick) {
    const std::vector<double> music = ReadSound("music");
    const std::size_t end = music.size();
    ASSERT_GT(end, kSecond);
    // The second difference: 0.1, 0.2, 0.3 gives 0, while 0.1, 0.2, 0.1 gives 0.2. Indices wrap,
    // so bend(end) spans the last sample and the first two. `at` must be at least 1, being
    // unsigned.
    const auto bend = [&](std::size_t at) {
        return std::abs(music[(at - 1) % end] - 2 * music[at % end] + music[(at + 1) % end]);
    };

    double usual = 0;
    // Stops before end - 1, whose bend already reaches across the seam and would raise the limit
    // it is held to.
    for (std::size_t at = end - kSecond / 10; at < end - 1; ++at) usual = std::max(usual, bend(at));
    EXPECT_LE(bend(end - 1), 2 * usual);
    EXPECT_LE(bend(end), 2 * usual);
}

}  // namespace
