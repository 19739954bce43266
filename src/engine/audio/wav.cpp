/*
 * Converts float samples to 16-bit integers and writes them to a file as a fixed header followed
 * by the raw samples. The header's defaults describe plain 16-bit sound, and WriteWav fills in
 * what depends on the channels and the length.
 */
#include "engine/audio/wav.h"

#include <algorithm>
#include <bit>
#include <fstream>

namespace Engine {
namespace {

// Header and samples are written straight from memory, and the format wants its numbers
// little-endian.
static_assert(std::endian::native == std::endian::little);

// The order and sizes of the fields are the file layout: they add up to 44 bytes with no padding
// between them.
struct WavHeader {
    char Riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t BytesAfterThis = 0;
    char WaveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t FormatBytes = 16;
    std::uint16_t Encoding = 1;  ///< Plain integers.
    std::uint16_t Channels = 0;
    std::uint32_t FramesPerSecond = kSampleRate;
    std::uint32_t BytesPerSecond = 0;
    std::uint16_t BytesPerFrame = 0;
    std::uint16_t BitsPerSample = 16;
    char Data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t DataBytes = 0;
};

}  // namespace

std::vector<std::int16_t> ToSixteenBits(std::span<const float> samples) {
    constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
    std::vector<std::int16_t> converted(samples.size());
    // Clamping comes first so that the cast cannot overflow: 2.0 becomes 32767, and -2.0 becomes
    // -32767.
    std::ranges::transform(samples, converted.begin(), [](float sample) {
        return static_cast<std::int16_t>(RoundToInt(Clamp(sample, -1, 1) * kFullScale));
    });
    return converted;
}

void WriteWav(std::span<const float> interleaved, int channels, const std::filesystem::path& file) {
    const std::vector<std::int16_t> samples = ToSixteenBits(interleaved);
    WavHeader header;
    header.Channels = channels;
    header.BytesPerFrame = channels * sizeof(std::int16_t);
    header.BytesPerSecond = header.BytesPerFrame * kSampleRate;
    header.DataBytes = std::span(samples).size_bytes();
    // Counts what follows this field, so 8 of the 44 header bytes are left out: 12 bytes of
    // samples give 48.
    header.BytesAfterThis = sizeof header - offsetof(WavHeader, WaveFormat) + header.DataBytes;

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(samples.data()), header.DataBytes);
    // Flushing brings out errors still held back by buffering; a failed open or write also leaves
    // the stream false here.
    if (!out.flush()) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace Engine
