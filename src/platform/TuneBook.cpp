// The game's two tunes, as note data for the shared tune renderer.
#include "platform/TuneBook.h"

#include <map>
#include <span>
#include <string_view>

namespace qb {

namespace {

using ChordPatterns = std::map<std::string_view, std::string_view>;

// One bar per chord of the progression, each written once per chord in `patterns`.
std::vector<Note> BarsOverChords(std::span<const std::string_view> progression,
                                 const ChordPatterns& patterns) {
    // The bars are joined end to end, so each pattern must last exactly one bar (3 beats in
    // Hearthwel, 4 in Zindle); otherwise the chords drift away from the melody.
    std::vector<Note> notes;
    for (std::string_view chord : progression) {
        // `at` throws std::out_of_range for a chord without a pattern, so every name in a
        // progression needs an entry in each map used with it.
        const std::vector<Note> bar = ParseNotes(patterns.at(chord));
        notes.insert(notes.end(), bar.begin(), bar.end());
    }
    return notes;
}

// Percussion shared by both tunes; each tune sets its own level.
constexpr Tone kSoftKick{.wave = Waveform::Sine,
                         .startHz = 150.0f,
                         .endHz = 50.0f,
                         .attackSeconds = 0.002f,
                         .decaySeconds = 0.08f,
                         .releaseSeconds = 0.03f};
// Cap on a kick's length. The glide from 150 to 50 Hz spans the whole tone, so changing this also
// changes how fast the pitch drops.
constexpr float kKickSeconds = 0.18f;
// Noise kept roughly between 5000 and 9000 Hz. Designated initialisers must follow the order in
// which Tone declares its fields.
constexpr Tone kTick{.wave = Waveform::Noise,
                     .startHz = 9000.0f,
                     .endHz = 9000.0f,
                     .attackSeconds = 0.001f,
                     .decaySeconds = 0.015f,
                     .releaseSeconds = 0.01f,
                     .highpassHz = 5000.0f};
// More than three decay times of 0.015 s, so the tick has nearly died away before the cap ends it.
constexpr float kTickSeconds = 0.05f;

// The tone comes in by value, so setting the level leaves the shared constant as it was. The gate
// stays at 1, and the cap decides the length whenever a note's slot is longer.
Instrument Percussion(Tone tone, float level, float maxSeconds) {
    tone.level = level;
    return Instrument{.tone = tone, .maxSeconds = maxSeconds};
}

// --- Hearthwel: 3/4, 16 bars --------------------------------------------------------------------
constexpr float kHearthwelBpm = 92.0f;
// 16 bars of 3 beats, about 31.3 s at 92 bpm. The melody and the chord list must both fill exactly
// this length: Mix cuts what is longer and repeats what is shorter.
constexpr float kHearthwelBeats = 48.0f;

// One chord per bar, 16 in all; the closing C leads back to the opening F when the loop restarts.
constexpr std::string_view kHearthwelChords[] = {"F",  "Am", "Bb", "C",  "F",  "Dm", "Gm", "C",
                                                 "Bb", "C",  "Am", "Dm", "Gm", "C",  "F",  "C"};

// Four bars to a line, each adding up to 3 beats, for 48 in total. The wider gaps only mark bars
// for the reader, since ParseNotes skips repeated spaces and newlines.
constexpr std::string_view kHearthwelMelody = R"(
    C5:1 F5:1.5 G5:.5   A5:2 G5:1       F5:1 D5:1.5 F5:.5   E5:2 C5:1
    C5:1 F5:1.5 G5:.5   A5:1.5 G5:.5 F5:1   D5:1 G5:1 Bb5:1   A5:1 G5:2
    D6:1.5 C6:.5 Bb5:1  C6:1.5 Bb5:.5 G5:1  A5:1.5 G5:.5 E5:1  F5:2 A5:1
    Bb5:1.5 A5:.5 G5:1  E5:1 G5:1 Bb5:1   A5:1.5 G5:.5 F5:1   E5:1 G5:1 -:1
)";

// Oom on the first beat in the bass, a music-box "pah-pah" on the other two.
const ChordPatterns kHearthwelBass = {{"F", "F2:2 C3:1"}, {"Am", "A2:2 E3:1"}, {"Bb", "Bb2:2 F3:1"},
                                      {"C", "C3:2 G2:1"}, {"Dm", "D3:2 A2:1"}, {"Gm", "G2:2 D3:1"}};
// Each pattern is a one-beat rest and four half beats, 3 beats in all. Unlike the constexpr data,
// these maps may be built at program start, so a tune should not be requested from a global
// initialiser in another source file.
const ChordPatterns kHearthwelMusicBox = {
    {"F", "-:1 A3:.5 C4:.5 F4:.5 C4:.5"},   {"Am", "-:1 C4:.5 E4:.5 A4:.5 E4:.5"},
    {"Bb", "-:1 D4:.5 F4:.5 Bb4:.5 F4:.5"}, {"C", "-:1 E4:.5 G4:.5 C5:.5 G4:.5"},
    {"Dm", "-:1 D4:.5 F4:.5 A4:.5 F4:.5"},  {"Gm", "-:1 D4:.5 G4:.5 Bb4:.5 G4:.5"}};

// --- Zindle: 4/4, 16 bars -----------------------------------------------------------------------
constexpr float kZindleBpm = 140.0f;
// 16 bars of 4 beats, about 27.4 s at 140 bpm.
constexpr float kZindleBeats = 64.0f;

// Again one chord per bar; the final G leads back to the opening C.
constexpr std::string_view kZindleChords[] = {"C", "Am", "F",  "G",  "C", "Am", "G", "C",
                                              "F", "G",  "Em", "Am", "F", "G",  "C", "G"};

// Two bars to a line, each adding up to 4 beats, for 64 in total. A changed length shifts every
// later note against the chords, so make up for it within the same bar.
constexpr std::string_view kZindleMelody = R"(
    E5:.5 G5:.5 C6:1 G5:.5 E5:.5 G5:1        A5:.5 G5:.5 E5:1 C5:1 E5:1
    F5:.5 A5:.5 C6:1 A5:.5 F5:.5 A5:1        G5:1.5 F5:.5 E5:1 D5:1
    E5:.5 G5:.5 C6:1 D6:.5 C6:.5 G5:1        A5:1 C6:.5 A5:.5 E5:1 -:1
    F5:.5 E5:.5 F5:.5 A5:.5 G5:.5 F5:.5 D5:1  C5:1 E5:.5 G5:.5 C6:1.5 -:.5
    A5:.5 A5:.5 C6:1 A5:.5 G5:.5 F5:1        G5:.5 G5:.5 B5:1 D6:1 B5:1
    E5:.5 G5:.5 B5:1 G5:.5 E5:.5 B4:1        C5:.5 E5:.5 A5:1.5 G5:.5 E5:1
    F5:.5 A5:.5 C6:.5 A5:.5 F5:1 A5:1        G5:.5 B5:.5 D6:.5 B5:.5 G5:1 F5:1
    E5:.5 G5:.5 C6:1 G5:.5 E5:.5 C5:1        D5:1 G5:.5 F5:.5 D5:1 -:1
)";

// A bouncing bass (root, octave hop, fifth) and music-box plinks on the off-beats.
const ChordPatterns kZindleBass = {{"C", "C3:1 C4:.5 C3:.5 G3:1 C4:1"},
                                   {"Am", "A2:1 A3:.5 A2:.5 E3:1 A3:1"},
                                   {"F", "F2:1 F3:.5 F2:.5 C3:1 F3:1"},
                                   {"G", "G2:1 G3:.5 G2:.5 D3:1 G3:1"},
                                   {"Em", "E2:1 E3:.5 E2:.5 B2:1 E3:1"}};
// Eight half beats to a bar, starting with a rest, so the plinks fall at 0.5, 1.5, 2.5 and 3.5,
// together with the ticks.
const ChordPatterns kZindlePlinks = {{"C", "-:.5 E4:.5 -:.5 G4:.5 -:.5 E4:.5 -:.5 G4:.5"},
                                     {"Am", "-:.5 E4:.5 -:.5 A4:.5 -:.5 E4:.5 -:.5 A4:.5"},
                                     {"F", "-:.5 F4:.5 -:.5 A4:.5 -:.5 F4:.5 -:.5 A4:.5"},
                                     {"G", "-:.5 D4:.5 -:.5 G4:.5 -:.5 D4:.5 -:.5 G4:.5"},
                                     {"Em", "-:.5 G4:.5 -:.5 B4:.5 -:.5 G4:.5 -:.5 B4:.5"}};

// The low-pass cutoff falls from 3500 to 1500 Hz, so the hit grows duller as it fades. This glide
// survives because NoteTone leaves the frequencies of an "x" note alone.
constexpr Tone kSnare{.wave = Waveform::Noise,
                      .startHz = 3500.0f,
                      .endHz = 1500.0f,
                      .attackSeconds = 0.002f,
                      .decaySeconds = 0.05f,
                      .releaseSeconds = 0.03f,
                      .highpassHz = 800.0f};
// A beat at 140 bpm lasts about 0.43 s, so this cap sets the snare's length.
constexpr float kSnareSeconds = 0.15f;

}  // namespace

// The levels here set the balance between the tracks. Render and Clip scale the finished mix to
// their peak, so raising all levels by the same factor would change nothing in the result.
Tune TuneBook::Hearthwel() {
    // A soft ocarina-like lead with a slow swell and a gentle vibrato.
    const Instrument lead{.tone = {.wave = Waveform::Warm,
                                   .level = 0.5f,
                                   .attackSeconds = 0.03f,
                                   .decaySeconds = 0.8f,
                                   .sustain = 0.5f,
                                   .releaseSeconds = 0.12f,
                                   .vibratoSemitones = 0.15f,
                                   .vibratoHz = 5.0f}};
    // Sustain stays at its default of 0, so a note fades towards silence like a plucked tooth
    // instead of being held.
    const Instrument musicBox{.tone = {.wave = Waveform::Chime,
                                       .level = 0.3f,
                                       .attackSeconds = 0.003f,
                                       .decaySeconds = 0.25f,
                                       .releaseSeconds = 0.05f}};
    // The gate leaves a small gap before the next note: a 2-beat note of about 1.30 s sounds for
    // about 1.24 s.
    const Instrument bass{.tone = {.wave = Waveform::Triangle,
                                   .level = 0.32f,
                                   .attackSeconds = 0.01f,
                                   .decaySeconds = 0.6f,
                                   .sustain = 0.5f,
                                   .releaseSeconds = 0.08f},
                          .gate = 0.95f};
    // The percussion patterns are one bar long and Mix repeats them: a kick on the first beat,
    // ticks on the second and third.
    return Tune{
        .name = "Hearthwel",
        .bpm = kHearthwelBpm,
        .beats = kHearthwelBeats,
        .tracks = {{lead, ParseNotes(kHearthwelMelody)},
                   {musicBox, BarsOverChords(kHearthwelChords, kHearthwelMusicBox)},
                   {bass, BarsOverChords(kHearthwelChords, kHearthwelBass)},
                   {Percussion(kSoftKick, 0.35f, kKickSeconds), ParseNotes("x:1 -:2")},
                   {Percussion(kTick, 0.2f, kTickSeconds), ParseNotes("-:1 x:1 x:1")}},
    };
}

// Built like Hearthwel, but with shorter attacks and decays and with gates below 1 on lead and
// bass, which keep the quick notes apart.
Tune TuneBook::Zindle() {
    const Instrument lead{.tone = {.wave = Waveform::Triangle,
                                   .level = 0.45f,
                                   .attackSeconds = 0.008f,
                                   .decaySeconds = 0.18f,
                                   .sustain = 0.35f,
                                   .releaseSeconds = 0.04f},
                          .gate = 0.9f};
    // A half beat at 140 bpm is about 0.214 s, so the cap trims each plink slightly, to 0.2 s.
    const Instrument plinks{.tone = {.wave = Waveform::Chime,
                                     .level = 0.26f,
                                     .attackSeconds = 0.002f,
                                     .decaySeconds = 0.08f,
                                     .releaseSeconds = 0.03f},
                            .maxSeconds = 0.2f};
    // The low gate makes the bass bounce: a one-beat note sounds for about 0.26 s of its 0.43 s.
    const Instrument bass{.tone = {.wave = Waveform::Triangle,
                                   .level = 0.38f,
                                   .attackSeconds = 0.006f,
                                   .decaySeconds = 0.25f,
                                   .sustain = 0.4f,
                                   .releaseSeconds = 0.03f},
                          .gate = 0.6f};
    // Patterns shorter than a bar repeat within it, as 1 and 2 beats both divide 4: a kick on
    // every beat, a snare on the second and fourth, and a tick halfway through each beat.
    return Tune{
        .name = "Zindle",
        .bpm = kZindleBpm,
        .beats = kZindleBeats,
        .tracks = {{lead, ParseNotes(kZindleMelody)},
                   {plinks, BarsOverChords(kZindleChords, kZindlePlinks)},
                   {bass, BarsOverChords(kZindleChords, kZindleBass)},
                   {Percussion(kSoftKick, 0.35f, kKickSeconds), ParseNotes("x:1")},
                   {Percussion(kSnare, 0.2f, kSnareSeconds), ParseNotes("-:1 x:1")},
                   {Percussion(kTick, 0.25f, kTickSeconds), ParseNotes("-:.5 x:.5")}},
    };
}

}  // namespace qb
