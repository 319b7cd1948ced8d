// Makes every sound the game plays: the game ships no audio files.
#include "platform/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/Tone.h"
#include "platform/TuneBook.h"

namespace qb {

namespace {

// One layer of an effect: a tone and its start, in seconds from the beginning of the effect.
// Layers may share a start or overlap, because they are mixed into one buffer.
struct EffectPart {
    float atSeconds = 0.0f;
    Tone tone;
};

// The name is a view, so it must refer to text that outlives the recipe; the table below uses
// string literals, which last for the whole run.
struct EffectRecipe {
    std::string_view name;
    std::vector<EffectPart> parts;
};

// Pitches used by the melodic effects.
constexpr float kA4 = 440.0f, kC5 = 523.25f, kE5 = 659.25f, kG5 = 783.99f, kB5 = 987.77f;
// An octave doubles the frequency: kC6 at 1046.5 is twice kC5 at 523.25.
constexpr float kC6 = 1046.5f, kE6 = 1318.51f, kG6 = 1567.98f, kC7 = 2093.0f;

// Builds the table afresh on each call. The designated initializers must follow the order in which
// Tone declares its fields, and a field left out keeps Tone's default.
std::vector<EffectRecipe> EffectRecipes() {
    using enum Waveform;
    // Played twice in "Char Eat Food", at 0 and 0.17 seconds; being 0.11 seconds long, it leaves a
    // gap of 0.06 seconds between the bites.
    const Tone munch{.wave = Noise,
                     .seconds = 0.11f,
                     .startHz = 1800.0f,
                     .endHz = 500.0f,
                     .attackSeconds = 0.006f,
                     .decaySeconds = 0.04f,
                     .releaseSeconds = 0.03f,
                     .highpassHz = 150.0f};
    // Starts together with each munch and ends 0.01 seconds sooner, so munch decides the effect's
    // length.
    const Tone chew{.wave = Sine,
                    .seconds = 0.1f,
                    .startHz = 190.0f,
                    .endHz = 120.0f,
                    .level = 0.5f,
                    .attackSeconds = 0.005f,
                    .decaySeconds = 0.04f,
                    .releaseSeconds = 0.03f};
    // Template for the notes of "Char Death"; sad replaces its length and supplies pitch and
    // vibrato.
    const Tone sadNote{.wave = Warm,
                       .seconds = 0.24f,
                       .attackSeconds = 0.012f,
                       .decaySeconds = 0.3f,
                       .sustain = 0.4f,
                       .releaseSeconds = 0.06f};
    const auto sad = [&](float hz, float seconds, float vibrato) {
        Tone note = sadNote;
        note.startHz = hz;
        // A vibrato depth above zero also selects the falling pitch: sad(kA4, 0.34f, 0.3f) goes
        // from 440 to 426.8 Hz, while notes with depth 0 hold theirs.
        note.endHz = hz * (vibrato > 0.0f ? 0.97f : 1.0f);  // the last note sags a little
        note.seconds = seconds;
        note.vibratoSemitones = vibrato;
        note.vibratoHz = 6.0f;
        return note;
    };
    const Tone chime{.wave = Chime,
                     .seconds = 0.2f,
                     .attackSeconds = 0.002f,
                     .decaySeconds = 0.22f,
                     .releaseSeconds = 0.05f};
    // Equal start and end frequencies hold the pitch steady. The envelope stays that of chime,
    // whatever the note's length.
    const auto ding = [&](float hz, float seconds, float level) {
        Tone note = chime;
        note.startHz = note.endHz = hz;
        note.seconds = seconds;
        note.level = level;
        return note;
    };

    // Each name becomes the clip's name in Clips. Start times set the rhythm: the notes of "Char
    // Death" begin at 0, 0.22 and 0.44 seconds and the first two last 0.24, so each runs 0.02
    // seconds into the next. Parts with equal starts, such as the last three of "New Best" at
    // 0.27, sound together.
    return {
        {"Button Tap",
         {{0.0f,
           {.wave = Sine,
            .seconds = 0.06f,
            .startHz = 1400.0f,
            .endHz = 700.0f,
            .attackSeconds = 0.002f,
            .decaySeconds = 0.015f,
            .releaseSeconds = 0.015f}},
          {0.0f,
           {.wave = Noise,
            .seconds = 0.012f,
            .startHz = 6000.0f,
            .endHz = 6000.0f,
            .level = 0.15f,
            .attackSeconds = 0.001f,
            .decaySeconds = 0.004f,
            .releaseSeconds = 0.005f,
            .highpassHz = 2000.0f}}}},
        {"Char Damaged",
         {{0.0f,
           {.wave = Triangle,
            .seconds = 0.3f,
            .startHz = 520.0f,
            .endHz = 160.0f,
            .attackSeconds = 0.003f,
            .decaySeconds = 0.12f,
            .releaseSeconds = 0.05f}},
          {0.0f,
           {.wave = Sine,
            .seconds = 0.3f,
            .startHz = 260.0f,
            .endHz = 80.0f,
            .level = 0.6f,
            .attackSeconds = 0.003f,
            .decaySeconds = 0.12f,
            .releaseSeconds = 0.05f}},
          {0.0f,
           {.wave = Noise,
            .seconds = 0.06f,
            .startHz = 1200.0f,
            .endHz = 300.0f,
            .level = 0.25f,
            .attackSeconds = 0.002f,
            .decaySeconds = 0.02f,
            .releaseSeconds = 0.02f}}}},
        {"Char Death",
         {{0.0f, sad(kE5, 0.24f, 0.0f)}, {0.22f, sad(kC5, 0.24f, 0.0f)}, {0.44f, sad(kA4, 0.34f, 0.3f)}}},
        {"Char Eat Food", {{0.0f, munch}, {0.0f, chew}, {0.17f, munch}, {0.17f, chew}}},
        {"Coin Get", {{0.0f, ding(kB5, 0.09f, 0.8f)}, {0.07f, ding(kE6, 0.38f, 1.0f)}}},
        {"Enemy Death",
         {{0.0f,
           {.wave = Noise,
            .seconds = 0.3f,
            .startHz = 2500.0f,
            .endHz = 250.0f,
            .attackSeconds = 0.005f,
            .decaySeconds = 0.1f,
            .releaseSeconds = 0.08f,
            .highpassHz = 100.0f}},
          {0.05f,
           {.wave = Sine,
            .seconds = 0.14f,
            .startHz = 1400.0f,
            .endHz = 2600.0f,
            .level = 0.5f,
            .attackSeconds = 0.01f,
            .decaySeconds = 0.1f,
            .sustain = 0.3f,
            .releaseSeconds = 0.04f,
            .vibratoSemitones = 1.0f,
            .vibratoHz = 30.0f}}}},
        {"Enemy Shoot",
         {{0.0f,
           {.wave = Triangle,
            .seconds = 0.13f,
            .startHz = 1600.0f,
            .endHz = 500.0f,
            .attackSeconds = 0.002f,
            .decaySeconds = 0.06f,
            .releaseSeconds = 0.03f}},
          {0.0f,
           {.wave = Sine,
            .seconds = 0.13f,
            .startHz = 800.0f,
            .endHz = 250.0f,
            .level = 0.4f,
            .attackSeconds = 0.002f,
            .decaySeconds = 0.06f,
            .releaseSeconds = 0.03f}}}},
        {"Food Drop",
         {{0.0f,
           {.wave = Sine,
            .seconds = 0.14f,
            .startHz = 700.0f,
            .endHz = 180.0f,
            .attackSeconds = 0.003f,
            .decaySeconds = 0.05f,
            .releaseSeconds = 0.04f}},
          {0.0f,
           {.wave = Noise,
            .seconds = 0.05f,
            .startHz = 800.0f,
            .endHz = 200.0f,
            .level = 0.2f,
            .attackSeconds = 0.002f,
            .decaySeconds = 0.02f,
            .releaseSeconds = 0.02f}}}},
        {"Jump",
         {{0.0f,
           {.wave = Warm,
            .seconds = 0.26f,
            .startHz = 260.0f,
            .endHz = 780.0f,
            .attackSeconds = 0.004f,
            .decaySeconds = 0.2f,
            .sustain = 0.3f,
            .releaseSeconds = 0.05f,
            .vibratoSemitones = 1.5f,
            .vibratoHz = 18.0f}}}},
        {"New Best",
         {{0.0f, ding(kG5, 0.16f, 0.7f)},
          {0.09f, ding(kC6, 0.16f, 0.75f)},
          {0.18f, ding(kE6, 0.16f, 0.8f)},
          {0.27f, ding(kG6, 0.5f, 0.9f)},
          {0.27f, ding(kC7, 0.5f, 0.5f)},
          {0.27f,
           {.wave = Noise,
            .seconds = 0.35f,
            .startHz = 9000.0f,
            .endHz = 6000.0f,
            .level = 0.12f,
            .attackSeconds = 0.01f,
            .decaySeconds = 0.2f,
            .releaseSeconds = 0.1f,
            .highpassHz = 5000.0f}}}},
        {"Shop",
         {{0.0f,
           {.wave = Noise,
            .seconds = 0.05f,
            .startHz = 5000.0f,
            .endHz = 5000.0f,
            .level = 0.3f,
            .attackSeconds = 0.001f,
            .decaySeconds = 0.015f,
            .releaseSeconds = 0.02f,
            .highpassHz = 1500.0f}},
          {0.04f, ding(kC6, 0.2f, 0.6f)},
          {0.1f, ding(kE6, 0.2f, 0.6f)},
          {0.16f, ding(kG6, 0.2f, 0.6f)},
          {0.22f, ding(kC7, 0.46f, 0.7f)}}},
    };
}

// Takes the length from the part that ends latest, which need not be the last one listed: the
// parts of "Enemy Death" end at 0.3 and 0.05 + 0.14 = 0.19 seconds, so it lasts 0.3. A recipe
// without parts gives 0.
int EffectFrames(const EffectRecipe& recipe) {
    float seconds = 0.0f;
    for (const EffectPart& part : recipe.parts)
        seconds = std::max(seconds, part.atSeconds + part.tone.seconds);
    // Rounded rather than truncated, so a float product that lands just under a whole frame does
    // not lose it.
    return static_cast<int>(std::lround(seconds * AudioClip::kSampleRate));
}

// The buffer has exactly as many samples as EffectFrames reports. Clips announces that same count
// before the effect is rendered, so both must keep using the one function.
std::vector<float> SynthesizeEffect(const EffectRecipe& recipe) {
    std::vector<float> samples(static_cast<size_t>(EffectFrames(recipe)), 0.0f);
    for (const EffectPart& part : recipe.parts) {
        part.tone.MixInto(samples, static_cast<int>(std::lround(part.atSeconds * AudioClip::kSampleRate)));
    }
    // Scaling follows the whole mix, so a part's level sets its balance against the other parts,
    // not the final loudness of the effect.
    ScaleToPeak(samples, ClipSynth::kEffectPeak);
    return samples;
}

}  // namespace

// Frame counts of the effects are worked out here, while their samples are left to a callback.
SynthesizedClips ClipSynth::Clips() {
    SynthesizedClips clips;
    for (const EffectRecipe& recipe : EffectRecipes()) {
        // The recipe is captured by value because the table is a temporary that dies with the
        // loop, while the callback can run later.
        clips.effects.emplace_back(std::string(recipe.name), EffectFrames(recipe),
                                   [recipe] { return AudioClip::ToStored(SynthesizeEffect(recipe)); });
    }
    clips.music.push_back(TuneBook::Hearthwel().Clip(kMusicPeak));
    clips.music.push_back(TuneBook::Zindle().Clip(kMusicPeak));
    return clips;
}

}  // namespace qb
