/*
 * Renders the clips whose names match, writes each to a WAV file and prints a line with its
 * length, levels and rendering time.
 */
#include "gallery/sound_files.h"

#include "content/art/sound/music/music.h"
#include "content/art/sound/sounds.h"
#include "engine/audio/wav.h"

namespace Gallery {
namespace {

using Engine::AudioClip;

void Export(const AudioClip& clip, const std::filesystem::path& folder) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<float> samples = clip.Render();
    // Taken before the file is written, so that the disk does not count.
    const std::chrono::duration<float, std::milli> spent = std::chrono::steady_clock::now() - start;
    Engine::WriteWav(samples, clip.Channels(), folder / (clip.Name() + ".wav"));

    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The mean of the squares over all channels together. The 0.0 makes the sum a double, which
    // keeps long songs exact enough.
    const double power = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size();
    // Peak is an amplitude and takes 20 times the logarithm, mean is a power and takes 10. A
    // constant 0.5 thus reads about -6 dB in both.
    fmt::print("{:24} {:6.2f} s  peak {:5.1f} dB  mean {:5.1f} dB  made in {:4.0f} ms\n", clip.Name(), clip.Length(),
               20 * std::log10(std::max(-lowest, highest)), 10 * std::log10(power), spent.count());
}

}  // namespace

void WriteSounds(const std::filesystem::path& folder, std::string_view filter) {
    std::filesystem::create_directories(folder);
    for (const auto& clips : {Content::AllSounds(), Content::Music::All()}) {
        for (const AudioClip& clip : clips) {
            if (clip.Name().find(filter) != std::string::npos) Export(clip, folder);
        }
    }
}

}  // namespace Gallery
