/*
 * Holds six songs as data and hands them out as clips. A composing function fills a Song with
 * players and sections, and Form gives the playing order by section letter, which may recur. The
 * chords of a section set its length, one bar a chord; its figures repeat over them, but its lead
 * is written out and has to match that length by hand. Recorded passes a song to ClipOf on first
 * request and keeps the clip. Only the chords are read then, for the duration; the other text
 * waits until samples are made.
 */
#include "content/art/sound/music/music.h"

#include "content/art/sound/music/instruments.h"

namespace Content::Music {
namespace {

using namespace Synth;
using namespace Synth::Instruments;
using Engine::AudioClip;

// clang-format off
constexpr auto kHeld     = "x---------------";
// A digit picks one note of the chord, here the root, while `x` takes them all. The fifteen dashes
// stretch it to 16 steps, the whole bar.
constexpr auto kHeldRoot = "0---------------";
// A one-bar figure repeats over each chord, so this sounds once a bar. It sounds once in a section
// only because the sections that use it have a single chord.
constexpr auto kOnce     = "x...............";
constexpr auto kFour     = "x...x...x...x...";
constexpr auto kBackbeat = "....x.......x...";
// The steps between the beats are soft, at 0.45 of the force. The strikes are all on even steps,
// so swing, which delays odd steps, doesn't move them.
constexpr auto kEighths  = "x.o.x.o.x.o.x.o.";
constexpr auto kOffbeats = "..x...x...x...x.";
constexpr auto kShaker   = "xoooxoooxoooxooo";
// A fill is read for one bar only and replaces the snare's last bar in the section. The strikes
// crowd onto steps 12 to 15 to lead into what follows.
constexpr auto kPickUp   = "....x.....o.xoxx";
// Also a one-bar fill: soft strikes on every second step, then on steps 8 to 11, then full ones on
// 12 to 15.
constexpr auto kRoll     = "o.o.o.o.ooooxxxx";

/// D major: a call that climbs, a chorus that lifts it, and a quiet middle on borrowed chords.
Song Harborlight() {
    // Shared by sections A and V. Eight chords make eight bars, so both leads need eight bars too.
    constexpr auto kVerseChords = "D A Bm G D A G Asus";
    // On a triad, 3 is the root an octave up and 4 the third above that: over D the figure gives
    // 0, 7, 12, 7, 16, 7, 12 and 7 semitones above the root.
    constexpr auto kRipple = "0.2.3.2.4.2.3.2.";
    constexpr auto kVerseBass = "0--0--0-0--0--2-";
    constexpr Beat kStride{"x.....x.x.......|x.....x.x.....o.", kBackbeat, kEighths};
    return {
        .Title = "Harborlight", .Tempo = 112, .Form = "IABCVBE",
        .Bass = SynthBass(), .Pad = Strings(), .Keys = ElectricPiano(), .Arpeggio = Pluck(), .Lead = Brass(),
        .DrumDecibels = -1.5f,
        .Sections = {
            {.Letter = 'I', .Chords = "D Bm G Asus", .Drums = {.Hat = kOffbeats}, .Bass = kHeldRoot, .Pad = kHeld,
             .Arpeggio = kRipple, .Fill = kRoll},
            {.Letter = 'A', .Chords = kVerseChords, .Drums = kStride, .Bass = kVerseBass, .Keys = "x-----x-----o---",
             .Arpeggio = kRipple,
             .Lead = "A4:3 D5:3 E5:2 F#5:6 D5:2 | E5:6 C#5:2 A4:6 r:2 | B4:3 D5:3 E5:2 F#5:4 A5:4 | G5:6 F#5:2 D5:6 r:2 |"
                     "A4:3 D5:3 E5:2 F#5:6 A5:2 | E5:6 F#5:2 E5:4 C#5:4 | B4:3 D5:3 G5:2 F#5:4 D5:4 | E5:12 r:4",
             .Fill = kPickUp, .Crash = true},
            {.Letter = 'B', .Chords = "G A F#m Bm Em G Asus A", .Drums = {kFour, kBackbeat, kShaker, kOffbeats},
             .Bass = "0-0-3-0-0-0-3-2-", .Pad = kHeld, .Keys = "x--x--x---x-x---", .Arpeggio = "0234023402340432",
             .Lead = "B5:6 A5:2 G5:3 A5:3 B5:2 | A5:6 E5:2 C#5:4 E5:4 | A5:6 F#5:2 E5:3 F#5:3 A5:2 | F#5:6 D5:2 B4:6 r:2 |"
                     "G5:3 F#5:3 E5:2 B5:6 G5:2 | D6:6 B5:2 A5:4 G5:4 | A5:6 E5:2 D5:4 E5:4 | C#5:4 E5:4 A5:6 r:2",
             .Fill = kPickUp, .Crash = true},
            {.Letter = 'C', .Chords = "Bm7 Gmaj7 D A Bm7 Gmaj7 Bb C", .Drums = {.Kick = "x.........o.....", .Hat = kOffbeats},
             .Bass = "0---------0-2---", .Pad = kHeld, .Keys = "0-2-4-5-6---5-4-",
             .Lead = "r:16 | r:16 | r:16 | r:16 | F#4:8 B4:4 D5:4 | B4:12 r:4 | D5:6 Bb4:2 F5:8 | E5:6 C5:2 G5:8",
             .Fill = kRoll},
            {.Letter = 'V', .Chords = kVerseChords, .Drums = kStride, .Bass = kVerseBass, .Pad = kHeld, .Arpeggio = kRipple,
             .Lead = "F#5:3 D5:3 E5:2 F#5:4 A5:4 | E5:6 C#5:2 A4:4 C#5:4 | D5:3 B4:3 D5:2 F#5:4 B5:4 | G5:6 F#5:2 D5:6 r:2 |"
                     "A4:3 D5:3 E5:2 F#5:4 A5:4 | C#6:6 B5:2 A5:4 E5:4 | G5:3 F#5:3 D5:2 B4:4 D5:4 | E5:8 D5:2 E5:2 A5:4",
             .Fill = kRoll, .Crash = true},
            {.Letter = 'E', .Chords = "D", .Drums = {.Kick = kOnce}, .Bass = kHeldRoot, .Pad = kHeld, .Keys = kHeld,
             .Arpeggio = "0.1.2.3.4.5.6...", .Lead = "D5:16", .Crash = true},
        }};
}

/// D minor, with a tick in the arpeggio; it ends on the dominant so that it falls back into its start.
Song BorrowedSeconds() {
    // At tempo 150 a step lasts 0.1 seconds. Rests on steps 1, 5, 9 and 13 part the runs of short
    // notes, and the 3 on step 14 jumps up an octave.
    constexpr auto kGallop = "0.000.000.000.30";
    constexpr auto kTick = "3.2.3.2.3.2.3.2.";
    constexpr Beat kChase{"x.....x...x.....|x.....x...x...x.", "....x..o....x...", kShaker};
    return {
        .Title = "Borrowed Seconds", .Tempo = 150, .Form = "IABCB", .Loops = true,
        .Bass = SynthBass(), .Pad = Strings(), .Keys = Stabs(), .Arpeggio = Marimba(), .Lead = Brass(),
        .Sections = {
            {.Letter = 'I', .Chords = "Dm Dm Bb A", .Drums = kChase, .Bass = kGallop, .Keys = "x-.x-.x-........",
             .Arpeggio = kTick, .Fill = kPickUp, .Crash = true},
            {.Letter = 'A', .Chords = "Dm Dm Bb C Dm Dm Eb A", .Drums = kChase, .Bass = kGallop,
             .Keys = "............x-..|..........x-.x-.", .Arpeggio = kTick,
             .Lead = "D5:2 r:1 D5:2 r:1 F5:2 E5:2 D5:2 A4:4 | r:2 A4:2 D5:2 E5:2 F5:4 r:4 |"
                     "F5:2 r:1 F5:2 r:1 G5:2 F5:2 D5:2 Bb4:4 | C5:3 E5:3 G5:6 r:4 |"
                     "D5:2 r:1 D5:2 r:1 F5:2 E5:2 D5:2 A5:4 | r:2 A5:2 G5:2 E5:2 F5:4 r:4 |"
                     "G5:3 Eb5:3 Bb4:2 Eb5:4 G5:4 | E5:3 C#5:3 A4:6 r:4",
             .Fill = kRoll},
            {.Letter = 'B', .Chords = "Gm Dm Bb F Gm Dm Bb A", .Drums = {kFour, kBackbeat, kShaker, kOffbeats},
             .Bass = "0.300.300.300.30", .Pad = kHeld, .Keys = "x-.x-.x-..x-.x-.", .Arpeggio = "0123212301232123",
             .Lead = "Bb5:6 A5:2 G5:4 D5:4 | F5:6 G5:2 A5:8 | Bb5:6 A5:2 F5:4 D5:4 | C5:6 F5:2 A5:8 |"
                     "G5:3 A5:3 Bb5:2 D6:8 | A5:3 G5:3 F5:2 D5:8 | D5:3 F5:3 Bb5:2 A5:4 G5:4 | E5:4 A5:4 C#6:6 r:2",
             .Fill = kPickUp, .Crash = true},
            {.Letter = 'C', .Chords = "Dm Eb Dm Eb Gm Gm Asus A", .Drums = {"x..x............", "........x.......", kEighths},
             .Bass = "0-.0-...0.0.0.0.", .Pad = kHeld, .Arpeggio = "3232323232323232", .Fill = kRoll},
        }};
}

/// A minor, slow octaves in the bass under long notes.
Song SodiumLamps() {
    // Digit 3 is the octave only over three-note chords; over a seventh chord it would be the
    // seventh. The sections that use this have triads alone.
    constexpr auto kOctaves = "0.0.3.0.0.0.3.0.";
    // Over a triad this climbs from the root to its octave three times; the last beat starts one
    // chord note higher and comes back down.
    constexpr auto kClimb = "0123012301234321";
    return {
        .Title = "Sodium Lamps", .Tempo = 104, .Form = "IABCBE",
        .Bass = Pumping(SynthBass()), .Pad = Pumping(Strings()), .Keys = Stabs(), .Arpeggio = Pluck(), .Lead = SynthLead(),
        .Sections = {
            {.Letter = 'I', .Chords = "Am Am F G", .Drums = {.Kick = kFour}, .Bass = kOctaves, .Pad = kHeld,
             .Arpeggio = kClimb, .Fill = kPickUp},
            {.Letter = 'A', .Chords = "Am Em F Dm Am Em F G", .Drums = {"x.......x.o.....", kBackbeat, kEighths},
             .Bass = kOctaves, .Pad = kHeld, .Arpeggio = "0.2.3.2.0.2.4.3.",
             .Lead = "r:2 E5:2 E5:2 D5:2 C5:4 A4:4 | B4:6 G4:2 B4:8 | r:2 C5:2 C5:2 D5:2 F5:4 E5:4 | D5:12 r:4 |"
                     "r:2 E5:2 E5:2 G5:2 A5:4 E5:4 | G5:6 E5:2 B4:8 | A4:4 C5:4 F5:4 E5:4 | D5:8 B4:4 D5:4",
             .Fill = kPickUp, .Crash = true},
            {.Letter = 'B', .Chords = "F G Am C Dm F Esus E", .Drums = {kFour, kBackbeat, kShaker, kOffbeats},
             .Bass = "0030003000300032", .Pad = kHeld, .Keys = "x-....x-....x-..", .Arpeggio = kClimb,
             .Lead = "A5:6 G5:2 A5:4 C6:4 | B5:6 G5:2 D5:8 | E5:3 A5:3 B5:2 C6:4 B5:4 | G5:12 E5:4 |"
                     "F5:6 E5:2 F5:4 A5:4 | C6:6 A5:2 F5:8 | E5:4 A5:4 B5:8 | G#5:12 r:4",
             .Fill = kRoll, .Crash = true},
            {.Letter = 'C', .Chords = "Fmaj7 Em7 Dm7 Em7", .Drums = {.Hat = kOffbeats}, .Bass = kHeldRoot, .Pad = kHeld,
             .Keys = "x-----......o-..", .Arpeggio = "0246024602464321", .Fill = kRoll},
            {.Letter = 'E', .Chords = "Am", .Drums = {.Kick = kOnce}, .Bass = kHeldRoot, .Pad = kHeld, .Keys = kHeld,
             .Lead = "A5:12 r:4", .Crash = true},
        }};
}

/// F minor, four to the floor, with a break that builds back into the hook.
Song RooftopCircuit() {
    // Seven seventh chords and a closing triad. Digits 0 and 2 mean root and fifth in both kinds,
    // so the bass figures fit all eight.
    constexpr auto kChords = "Fm7 Dbmaj7 Bbm7 Cm7 Fm7 Dbmaj7 Bbm7 Eb";
    constexpr auto kPiano = "x-.x-.x-..x-.x-.|..x-.x-.x-..x-..";
    // Keeps steps 0, 4, 8 and 12 empty, so the bass starts its notes between the kicks of kFour.
    constexpr auto kBounce = "..0-..0-..0-.0.2";
    // The hat rests on steps 2, 6, 10 and 14, just where kOffbeats strikes the open hat.
    constexpr Beat kFloor{kFour, kBackbeat, "oo.ooo.ooo.ooo.x", kOffbeats};
    return {
        .Title = "Rooftop Circuit", .Tempo = 126, .Swing = 0.1f, .Form = "IABCBE",
        .Bass = SynthBass(), .Pad = Pumping(Strings()), .Keys = Stabs(), .Arpeggio = Pumping(Pluck()), .Lead = SynthLead(),
        .DrumDecibels = 1,
        .Sections = {
            {.Letter = 'I', .Chords = "Fm7 Fm7 Fm7 Eb", .Drums = {.Kick = kFour, .OpenHat = kOffbeats}, .Bass = kBounce,
             .Keys = "x-.o............", .Fill = kPickUp},
            {.Letter = 'A', .Chords = kChords, .Drums = kFloor, .Bass = kBounce, .Keys = kPiano,
             .Arpeggio = "................|........4.3.2.1.", .Fill = kRoll, .Crash = true},
            {.Letter = 'B', .Chords = kChords, .Drums = kFloor, .Bass = "0.0-.00-..0-.0.2", .Pad = kHeld, .Keys = kPiano,
             .Lead = "C5:2 r:1 F5:2 r:1 Ab5:2 r:2 G5:2 F5:2 Eb5:2 | F5:6 r:2 C5:2 Db5:2 r:1 F5:3 |"
                     "Db5:2 r:1 F5:2 r:1 Bb5:2 r:2 Ab5:2 F5:2 Eb5:2 | G5:6 r:2 Eb5:2 C5:2 r:4 |"
                     "C5:2 r:1 F5:2 r:1 Ab5:2 r:2 Bb5:2 C6:4 | Ab5:6 r:2 F5:2 Ab5:2 r:1 C6:3 |"
                     "Bb5:3 Ab5:3 F5:2 r:2 Db5:2 F5:2 Ab5:2 | G5:3 Eb5:3 Bb4:6 r:4",
             .Fill = kPickUp, .Crash = true},
            {.Letter = 'C', .Chords = "Dbmaj7 Eb Fm7 Ab Dbmaj7 Eb Csus C", .Drums = {.Hat = kOffbeats}, .Bass = kHeldRoot,
             .Pad = kHeld, .Arpeggio = "0230230230230243",
             .Lead = "F5:12 Ab5:4 | G5:12 Eb5:4 | C5:16 | r:16 | F5:12 Ab5:4 | Bb5:12 G5:4 | F5:16 | E5:8 G5:4 r:4",
             .Fill = kRoll, .Crash = true},
            {.Letter = 'E', .Chords = "Fm7", .Drums = {.Kick = kOnce}, .Bass = "0-------........", .Pad = kHeld,
             .Keys = "x-.x-.x-----....", .Lead = "F5:8 r:8", .Crash = true},
        }};
}

/// G major on the off-beat, with the bass carrying the tune between the phrases.
Song SaltAndMango() {
    // The soft chord falls on step 15, an odd one, so at tempo 92 a swing of 0.22 plays it about
    // 0.036 seconds late.
    constexpr auto kSkank = "..x...x...x...xo";
    // The first bar goes up to the fifth, the second to the octave and back down by fifth and
    // third: 12, 7 and 4 semitones over D major.
    constexpr auto kStroll = "0--.0.2-..1-2-..|0--.0.2-3-2-1-..";
    return {
        .Title = "Salt and Mango", .Tempo = 92, .Swing = 0.22f, .Form = "IABCBE",
        .Bass = FingerBass(), .Pad = Organ(), .Keys = Guitar(), .Arpeggio = Marimba(), .Lead = SteelPan(),
        .DrumDecibels = -1.5f,
        .Sections = {
            {.Letter = 'I', .Chords = "G D", .Drums = {.Hat = kEighths}, .Bass = kStroll, .Pad = kHeld, .Keys = kSkank,
             .Fill = kPickUp},
            {.Letter = 'A', .Chords = "G Am C G Em Am C D", .Drums = {"....x.......x...", kBackbeat, "x.xox.xox.xox.xo"},
             .Bass = kStroll, .Pad = ".o.o.o.o.o.o.o.o", .Keys = kSkank,
             .Lead = "r:2 D5:2 G5:1 G5:2 A5:1 B5:3 G5:3 D5:2 | E5:3 A5:3 C6:2 B5:2 A5:6 |"
                     "r:2 E5:2 G5:1 G5:2 A5:1 G5:3 E5:3 C5:2 | D5:3 B4:3 D5:10 |"
                     "r:2 E5:2 G5:1 G5:2 A5:1 B5:3 G5:3 E5:2 | A5:3 C6:3 E6:2 D6:2 C6:6 |"
                     "G5:2 E5:1 G5:3 C6:2 B5:2 A5:2 G5:4 | F#5:3 A5:3 D5:10",
             .Fill = kPickUp, .Crash = true},
            {.Letter = 'B', .Chords = "C D Bm Em Am D G G", .Drums = {kFour, "...o..x....o..x.", kShaker, "..............x."},
             .Bass = "0--0..2-0--0..2-", .Pad = kHeld, .Keys = kSkank, .Arpeggio = "0..2..3.0..2..1.",
             .Lead = "C6:3 C6:3 B5:2 G5:2 E5:2 G5:4 | A5:3 A5:3 G5:2 F#5:2 D5:6 | B5:3 B5:3 A5:2 F#5:2 D5:2 F#5:4 |"
                     "G5:3 F#5:3 E5:10 | E5:2 A5:2 B5:2 C6:3 B5:3 A5:4 | D6:3 A5:3 F#5:2 E5:2 F#5:2 A5:4 |"
                     "G5:1 G5:1 G5:1 G5:3 B5:2 D6:3 B5:3 A5:2 | G5:16",
             .Fill = kPickUp, .Crash = true},
            {.Letter = 'C', .Chords = "Em Bm Am D", .Drums = {.Kick = kBackbeat, .Hat = kOffbeats}, .Bass = kStroll,
             .Keys = "..x.......x.....", .Arpeggio = "3.2.10.2.3.4.32.", .Fill = kRoll},
            {.Letter = 'E', .Chords = "G", .Drums = {.Kick = kOnce}, .Bass = kHeldRoot, .Pad = kHeld, .Keys = kOnce,
             .Lead = "G5:1 B5:1 D6:1 G6:13", .Crash = true},
        }};
}

/// E flat major in sevenths, over a lazy swung beat.
Song FerryAtFive() {
    // A dash can't reach across a bar line, so the last chord of the first bar lasts 6 steps, from
    // step 10 to the bar's end, and the next bar strikes afresh.
    constexpr auto kComping = "x----.x-..o-----|x--..o..x----.o.";
    // Every chord of this song has four notes, so 3 is the seventh and 4 the octave: over Ebmaj7
    // the first bar gives 0, 0, 7, 11 and 12 semitones above the root.
    constexpr auto kWalk = "0--..0..2-.3.4-.|0--..0..2-..1-2.";
    // A silent bar has to be written as sixteen rests, as in the open hat, because a bar of any
    // other length is rejected.
    constexpr Beat kLazy{"x......o..x.....|x.o.......x..o..", "....x.......x..o|....x..o....x...", kEighths, "................|..............x."};
    return {
        .Title = "Ferry at Five", .Tempo = 96, .Swing = 0.3f, .Form = "IABCAE",
        .Bass = FingerBass(), .Pad = Strings(), .Keys = ElectricPiano(), .Arpeggio = Guitar(), .Lead = Flute(),
        .DrumDecibels = -1,
        .Sections = {
            {.Letter = 'I', .Chords = "Fm7 Bb7", .Drums = {.Hat = kEighths}, .Bass = kHeldRoot, .Keys = kComping,
             .Fill = kPickUp},
            {.Letter = 'A', .Chords = "Ebmaj7 Cm7 Fm7 Bb7 Gm7 C7 Fm7 Bb7", .Drums = kLazy, .Bass = kWalk, .Keys = kComping,
             .Lead = "r:2 G5:1 Bb5:1 D6:4 C6:2 Bb5:2 G5:4 | Bb5:3 G5:3 Eb5:6 r:4 | r:2 F5:1 Ab5:1 C6:4 Bb5:2 Ab5:2 F5:4 |"
                     "G5:3 F5:3 D5:6 r:4 | r:2 D5:1 F5:1 Bb5:4 G5:2 Bb5:2 D6:4 | C6:3 Bb5:3 E5:4 G5:2 Bb5:4 |"
                     "Ab5:6 G5:1 F5:1 Eb5:2 F5:2 C5:4 | D5:3 F5:3 Bb4:6 r:4",
             .Fill = kPickUp, .Crash = true},
            {.Letter = 'B', .Chords = "Abmaj7 Gm7 Fm7 Ebmaj7 Abmaj7 Db7 Gm7 Bb7",
             .Drums = {kLazy.Kick, kLazy.Snare, kShaker, kLazy.OpenHat}, .Bass = kWalk, .Pad = kHeld,
             .Keys = "x-----..x-.x----", .Arpeggio = "....x..o....x.o.",
             .Lead = "C6:6 Eb6:2 C6:2 Bb5:2 G5:4 | Bb5:6 D6:2 Bb5:2 G5:2 F5:4 | Ab5:6 C6:2 Ab5:2 G5:2 F5:2 Eb5:2 | G5:12 r:4 |"
                     "r:2 Eb5:2 G5:2 Ab5:2 C6:3 Eb6:5 | Db6:3 B5:3 Ab5:2 F5:8 | G5:3 Bb5:3 D6:2 C6:2 Bb5:6 |"
                     "Ab5:3 F5:3 D5:6 r:4",
             .Fill = kPickUp, .Crash = true},
            {.Letter = 'C', .Chords = "Cm7 Gm7 Abmaj7 Bb7", .Drums = {.Kick = kLazy.Kick, .Hat = kOffbeats}, .Bass = kWalk,
             .Pad = kHeld, .Keys = "0-2-34-6-5-43-2-|4--3-2-1-23-4---", .Fill = kPickUp},
            {.Letter = 'E', .Chords = "Ebmaj7", .Drums = {.Kick = kOnce}, .Bass = kHeldRoot, .Pad = kHeld, .Keys = kHeld,
             .Lead = "G5:1 Bb5:1 Eb6:12 r:2", .Crash = true},
        }};
}
// clang-format on

/// The same clip every time, so that a device makes its samples only once.
template <Song (*compose)()>
AudioClip Recorded() {
    // The song is a template argument, so each one gets its own static clip; as a runtime
    // argument, they would share the first one's. If reading the chords throws, the static stays
    // unset and the next call tries again.
    static const AudioClip clip = ClipOf(compose());
    return clip;
}

}  // namespace

// Its 45 bars at tempo 112 last 96.4 seconds, and 2 more let the last notes ring out.
AudioClip MainTheme() { return Recorded<Harborlight>(); }
// Its 36 bars at tempo 150 last 57.6 seconds, with no ring-out added because the song loops.
AudioClip TimedQuest() { return Recorded<BorrowedSeconds>(); }
std::vector<AudioClip> NightTracks() { return {Recorded<SodiumLamps>(), Recorded<RooftopCircuit>()}; }
std::vector<AudioClip> SeasideTracks() { return {Recorded<SaltAndMango>(), Recorded<FerryAtFive>()}; }

// Gathers the clips that the functions above keep, in a fixed order, and records nothing anew.
std::vector<AudioClip> All() {
    std::vector<AudioClip> all;
    // The list takes its type from the two calls that return vectors, and the bare pair is
    // converted to match, so at least one real vector has to stay in it.
    for (const auto& group : {{MainTheme(), TimedQuest()}, NightTracks(), SeasideTracks()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace Content::Music
