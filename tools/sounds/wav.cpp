/*
 * Builds the whole WAV file in memory, inner chunks first because each length precedes its body,
 * and only then touches the disk.
 */
#include "wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

namespace sounds {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBytesPerSample = 2;

// Appends an integer of the given width, lowest byte first.
template <typename Integer>
void Append(std::string& bytes, auto value) {
    // The unsigned type keeps a negative sample's bits: -2 becomes 0xFFFE, stored as FE FF.
    const auto bits = static_cast<Integer>(value);
    for (std::size_t i = 0; i < sizeof bits; ++i) bytes.push_back(static_cast<char>(bits >> (8 * i)));
}

// The length excludes the tag and itself. No padding is added, so bodies must have even sizes.
std::string Chunk(std::string tag, const std::string& body) {
    Append<std::uint32_t>(tag, body.size());
    return tag + body;
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Samples& samples) {
    std::string format;
    Append<std::uint16_t>(format, kPcmFormat);
    Append<std::uint16_t>(format, kChannels);
    Append<std::uint32_t>(format, kSampleRate);
    Append<std::uint32_t>(format, kSampleRate * kBytesPerSample);
    Append<std::uint16_t>(format, kBytesPerSample);
    Append<std::uint16_t>(format, kBytesPerSample * 8);

    constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
    std::string data;
    // Relies on samples within -1 to 1, which map to -32767 to 32767.
    for (const float sample : samples) Append<std::uint16_t>(data, std::lround(sample * kFullScale));

    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file;
    // Set before opening, so that a failed open throws too.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
    // The destructor would swallow an error from the last flush.
    file.close();
}

}  // namespace sounds
