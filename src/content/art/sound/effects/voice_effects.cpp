#include <array>
#include <set>
#include <string>

#include "content/art/sound/effects/effect.h"

namespace Content::Synth {
namespace {

/// The three resonances of the mouth that tell one vowel from another, in hertz, for a man's voice.
struct Vowel {
    float F1, F2, F3;
};

constexpr Vowel kAh{730, 1090, 2440};  // "father"
constexpr Vowel kAe{660, 1720, 2410};  // "cat"
constexpr Vowel kEh{530, 1840, 2480};  // "bed"
constexpr Vowel kEe{300, 2250, 3000};  // "see"
constexpr Vowel kUh{560, 1190, 2390};  // "cup"
constexpr Vowel kOh{500, 850, 2400};   // "law"
constexpr Vowel kOo{320, 870, 2240};   // "boot"

/// Who speaks: the pitch of his voice and the size of his mouth and throat.
struct Speaker {
    const char* Name;
    float Hertz;  ///< Of the voice at rest.
    float Mouth;  ///< Multiplies the resonances: smaller throats ring higher.
    float Rasp;   ///< Overdrive of the throat.
    Wave Throat = Wave::Saw;
    bool Steady = false;  ///< Holds its pitch without a tremble and buzzes instead.
};

constexpr std::array kSpeakers{
    Speaker{"Male", 118, 1, 0.3f},
    Speaker{"Female", 215, 1.17f, 0.15f},
    Speaker{"Gruff", 92, 0.93f, 0.8f},
    // A machine's throat buzzes evenly.
    Speaker{"Machine", 84, 0.9f, 1.5f, Wave::Square, true},
};

/// One syllable: a voiced glide from one vowel to another over a pitch contour, with a breath before it.
struct Syllable {
    Vowel From, To;
    float PitchFrom, PitchTo;  ///< Of the speaker's pitch.
    float Seconds;             ///< Of the voiced part.
    float At = 0;
    float Level = 1;
    float Breath = 0.5f;  ///< Of the "h" that opens it.
    Wobble Shake{5.5f, 0.012f};
    float Strain = 0;  ///< Extra overdrive, for shouting.
};

/// Formants as parallel band passes over one glottal buzz, plus a breath of noise at the onset and along it.
void Say(Patch& patch, const Speaker& speaker, const Syllable& syllable) {
    constexpr float kOnset = 0.05f;    ///< Seconds of breath before the voice sets in.
    constexpr float kRelease = 0.07f;  ///< Seconds in which it dies away.
    constexpr std::array kQ{5.0f, 9.0f, 11.0f};
    constexpr std::array kLevels{1.0f, 0.75f, 0.45f};
    const float voiced = syllable.At + syllable.Breath * kOnset;
    const Sweep pitch{speaker.Hertz * syllable.PitchFrom, speaker.Hertz * syllable.PitchTo, syllable.Seconds};
    const Envelope swell{0.03f, 0.6f * syllable.Seconds, 0.75f, kRelease};
    const std::array from{syllable.From.F1, syllable.From.F2, syllable.From.F3};
    const std::array to{syllable.To.F1, syllable.To.F2, syllable.To.F3};
    const Wobble shake = speaker.Steady ? Wobble{} : syllable.Shake;
    const Wobble buzz = speaker.Steady ? Wobble{31, 0.45f} : Wobble{};
    for (std::size_t i = 0; i < from.size(); ++i) {
        patch.push_back(
            {.Shape = speaker.Throat,
             .Pitch = pitch,
             .Level = syllable.Level * kLevels[i],
             .Swell = swell,
             .Through = {Pass::Band, {speaker.Mouth * from[i], speaker.Mouth * to[i], syllable.Seconds}, kQ[i]},
             .Vibrato = shake,
             .Tremolo = buzz,
             .Drive = speaker.Rasp + syllable.Strain,
             .At = voiced,
             .Hold = syllable.Seconds});
    }
    // The warmth of the chest under the vowel.
    patch.push_back({.Pitch = pitch,
                     .Level = 0.35f * syllable.Level,
                     .Swell = swell,
                     .Vibrato = shake,
                     .Tremolo = buzz,
                     .At = voiced,
                     .Hold = syllable.Seconds});
    // The "h", then the air that leaks through the voice all along.
    if (syllable.Breath > 0) {
        patch.push_back({.Shape = Wave::Noise,
                         .Level = 0.9f * syllable.Breath * syllable.Level,
                         .Swell = {0.012f, 0.09f},
                         .Through = {Pass::Band, {speaker.Mouth * from[1], speaker.Mouth * from[2], 0.1f}, 1.6f},
                         .At = syllable.At});
    }
    patch.push_back({.Shape = Wave::Noise,
                     .Level = 0.12f * syllable.Level,
                     .Swell = swell,
                     .Through = {Pass::Band, {speaker.Mouth * from[2], speaker.Mouth * to[2], syllable.Seconds}, 2},
                     .At = voiced,
                     .Hold = syllable.Seconds});
}

/// One way to say a kind of phrase, given by its syllables.
struct Line {
    const char* Kind;     ///< Greeting, Alarm, RunOut or Attack.
    const char* Variant;  ///< Told apart by a letter.
    float Seconds;
    float Decibels;
    std::vector<Syllable> Syllables;
};

std::vector<Line> Lines() {
    // clang-format off
    return {
        // A cheerful "hey!", rising at the end.
        {"Greeting", "A", 0.6f, -22, {{kEh, kEe, 1.05f, 1.4f, 0.26f, 0, 1, 0.9f}}},
        // "Hi-ya": up, then down and friendly.
        {"Greeting", "B", 0.7f, -22, {{kAh, kEe, 1.15f, 1.35f, 0.14f, 0, 1, 0.8f},
                                      {kEe, kAh, 1.35f, 1.0f, 0.22f, 0.22f, 0.8f, 0}}},
        // A sharp, high "hey!" that breaks off.
        {"Alarm", "A", 0.5f, -16, {{kAe, kEh, 1.7f, 1.95f, 0.2f, 0, 1, 0.6f, {6, 0.02f}, 0.8f}}},
        // "Whoa!": a start of fright that falls.
        {"Alarm", "B", 0.65f, -16, {{kOo, kAh, 1.9f, 1.45f, 0.34f, 0, 1, 0.7f, {6.5f, 0.025f}, 0.6f}}},
        // A frightened wail that climbs and shakes.
        {"RunOut", "A", 1.3f, -17, {{kAh, kAe, 1.4f, 2.5f, 0.95f, 0, 1, 0.8f, {7, 0.045f}, 0.5f}}},
        // "Ah-aah!": a catch of breath, then a higher cry.
        {"RunOut", "B", 1.3f, -17, {{kUh, kAh, 1.5f, 1.9f, 0.18f, 0, 0.8f, 0.9f, {7, 0.03f}, 0.4f},
                                    {kAh, kEh, 1.9f, 2.7f, 0.7f, 0.32f, 1, 0.3f, {7.5f, 0.05f}, 0.6f}}},
        // A short, falling bark.
        {"Attack", "A", 0.45f, -15, {{kAh, kUh, 1.05f, 0.8f, 0.16f, 0, 1, 1.0f, {9, 0.03f}, 2.5f}}},
        // "Ha-rrah!": a growled run-up and a shout.
        {"Attack", "B", 0.75f, -15, {{kUh, kUh, 0.9f, 0.85f, 0.12f, 0, 0.7f, 0.7f, {24, 0.05f}, 2},
                                     {kAe, kAh, 1.3f, 0.95f, 0.26f, 0.18f, 1, 0.4f, {8, 0.03f}, 2.5f}}},
    };
    // clang-format on
}

/// The table keeps its names as pointers, so the names made here live as long as the game.
const char* Kept(std::string name) {
    static std::set<std::string> names;
    return names.insert(std::move(name)).first->c_str();
}

}  // namespace

std::vector<Effect> VoiceEffects() {
    std::vector<Effect> effects;
    for (const Speaker& speaker : kSpeakers) {
        for (const Line& line : Lines()) {
            Patch patch;
            for (const Syllable& syllable : line.Syllables) Say(patch, speaker, syllable);
            effects.push_back({.Name = Kept(fmt::format("{}{}{}", speaker.Name, line.Kind, line.Variant)),
                               .Seconds = line.Seconds,
                               .Decibels = line.Decibels,
                               .Takes = 3,
                               .Space = {0.08f, 0.4f},
                               .Layers = std::move(patch)});
        }
    }
    return effects;
}

}  // namespace Content::Synth
