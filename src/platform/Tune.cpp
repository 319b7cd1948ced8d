// A looping piece of music written as note tracks, and the renderer that turns it into a clip.
#include "platform/Tune.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace qb {

namespace {

constexpr int kMidiA4 = 69;
// A tune clip is mixed this many frames at a time.
constexpr int kClipWindowFrames = 4 * AudioClip::kSampleRate;
constexpr double kHzA4 = 440.0;
constexpr int kSemitonesPerOctave = 12;
constexpr int kMidiOctaveOffset = 1;  // MIDI 0 is C-1

// Equal temperament: 12 semitones double the frequency, so 81 gives 880 Hz and 60 gives about
// 261.6 Hz.
double MidiToHz(int midi) {
    return kHzA4 * std::exp2(static_cast<double>(midi - kMidiA4) / kSemitonesPerOctave);
}

// Semitones above C for the letters A to G.
constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};

// Gives a MIDI number, or one of the Note markers for a rest or hit; nullopt means unreadable. F#4
// is 5 for F, plus 1 for the sharp, plus (4 + 1) * 12, which makes 66.
std::optional<int> ParsePitch(std::string_view pitch) {
    if (pitch == "-") return Note::kRest;
    if (pitch == "x") return Note::kHit;
    if (pitch.empty() || pitch[0] < 'A' || pitch[0] > 'G') return std::nullopt;
    int semitone = kLetterSemitones[pitch[0] - 'A'];
    pitch.remove_prefix(1);
    if (!pitch.empty() && (pitch[0] == '#' || pitch[0] == 'b')) {
        semitone += pitch[0] == '#' ? 1 : -1;
        pitch.remove_prefix(1);
    }
    int octave = 0;
    const auto [end, error] = std::from_chars(pitch.data(), pitch.data() + pitch.size(), octave);
    // The octave is required and must use up the rest of the text, so both "C" and "C5x" are
    // refused.
    if (pitch.empty() || error != std::errc() || end != pitch.data() + pitch.size()) return std::nullopt;
    return (octave + kMidiOctaveOffset) * kSemitonesPerOctave + semitone;
}

std::optional<float> ParseBeats(std::string_view beats) {
    // from_chars does not take ".5"; a leading zero makes it readable.
    std::string text;
    if (beats.starts_with('.')) text.push_back('0');
    text.append(beats);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Zero and negative lengths are refused because Tune::Mix moves through the loop by adding
    // note lengths.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0.0f) return std::nullopt;
    return value;
}

// What one note of a track sounds like; `variation` gives each drum hit its own noise.
Tone NoteTone(const Instrument& instrument, const Note& note, double seconds, std::uint32_t variation) {
    Tone tone = instrument.tone;
    // The gate comes before the cap. A one-beat kick at 92 bpm lasts about 0.65 s with gate 1, and
    // a maxSeconds of 0.18 then shortens it to 0.18 s.
    tone.seconds = static_cast<float>(seconds * instrument.gate);
    if (instrument.maxSeconds > 0.0f) tone.seconds = std::min(tone.seconds, instrument.maxSeconds);
    // A pitched note overwrites both ends, which removes any glide the instrument had; a hit keeps
    // its glide.
    if (note.midi != Note::kHit) tone.startHz = tone.endHz = static_cast<float>(MidiToHz(note.midi));
    tone.seed += variation;
    return tone;
}

}  // namespace

std::vector<Note> ParseNotes(std::string_view text) {
    std::vector<Note> notes;
    size_t cursor = 0;
    while (cursor < text.size()) {
        // Only spaces and newlines separate notes, so a tab would become part of a token and make
        // it unreadable.
        if (text[cursor] == ' ' || text[cursor] == '\n') {
            ++cursor;
            continue;
        }
        // For the last token find_first_of returns npos, which min turns into the end of the text.
        const size_t end = std::min(text.find_first_of(" \n", cursor), text.size());
        const std::string_view token = text.substr(cursor, end - cursor);
        cursor = end;
        const size_t colon = token.find(':');
        const std::optional<int> midi =
            colon == std::string_view::npos ? std::nullopt : ParsePitch(token.substr(0, colon));
        const std::optional<float> length =
            colon == std::string_view::npos ? std::nullopt : ParseBeats(token.substr(colon + 1));
        if (!midi || !length) {
            throw std::invalid_argument("Cannot read the note \"" + std::string(token) +
                                        "\"; write it like C5:1, F#4:.5, -:2 or x:.5.");
        }
        notes.push_back(Note{*midi, *length});
    }
    return notes;
}

float Track::PatternBeats() const {
    float total = 0.0f;
    for (const Note& note : notes) total += note.beats;
    return total;
}

int Tune::Frames() const {
    return static_cast<int>(std::lround(Seconds() * AudioClip::kSampleRate));
}

// Walks every track from beat 0 on each call, whatever `from` is. That keeps the note count, and
// so the noise seeds, the same for every window, and lets a note that began in an earlier window
// carry on in this one. Samples are added, so the caller must clear the window first.
void Tune::Mix(std::span<float> window, int from) const {
    const double secondsPerBeat = 60.0 / bpm;
    const int frames = Frames();
    for (const Track& track : tracks) {
        // An empty track would make the modulo below divide by zero, and a pattern of no length
        // would never reach the end of the loop.
        if (track.PatternBeats() <= 0.0f) continue;
        std::uint32_t played = 0;
        double beat = 0.0;
        for (size_t i = 0; beat < beats; i = (i + 1) % track.notes.size()) {
            const Note& note = track.notes[i];
            if (note.midi != Note::kRest) {
                // A note that runs past the loop's end is shortened, so its release still fits: a
                // 2-beat note at beat 47 of 48 sounds for one beat.
                const double seconds = std::min<double>(note.beats, beats - beat) * secondsPerBeat;
                // Counts sounding notes only, from 1 within each track; rests do not advance the
                // seed.
                const Tone tone = NoteTone(track.instrument, note, seconds, ++played);
                // Worked out from the beat rather than by adding up rounded lengths, so rounding
                // errors do not pile up over the loop.
                const int start =
                    static_cast<int>(std::lround(beat * secondsPerBeat * AudioClip::kSampleRate));
                tone.MixInto(window, from, start, frames);
            }
            beat += note.beats;
        }
    }
}

std::vector<float> Tune::Render(float peak) const {
    std::vector<float> samples(static_cast<size_t>(Frames()), 0.0f);
    Mix(samples, 0);
    ScaleToPeak(samples, peak);
    return samples;
}

AudioClip Tune::Clip(float peak) const {
    // The lambda holds its own copy of the tune, so the clip does not depend on this object
    // staying alive.
    return AudioClip(name, Frames(), [tune = *this, peak] {
        const int frames = tune.Frames();
        std::vector<float> window(static_cast<size_t>(std::min(frames, kClipWindowFrames)));
        // Each window of the mix in turn: once to find the loudest sample, once to store them scaled.
        const auto eachWindow = [&](auto&& use) {
            for (int from = 0; from < frames; from += kClipWindowFrames) {
                // The last window may be shorter; the buffer is reused and only this part of it is
                // touched.
                const std::span<float> part(window.data(),
                                            static_cast<size_t>(std::min(kClipWindowFrames, frames - from)));
                // Mix adds to what is there, so the previous window's sound has to go first.
                std::fill(part.begin(), part.end(), 0.0f);
                tune.Mix(part, from);
                use(part, from);
            }
        };
        float loudest = 0.0f;
        // The scale depends on the loudest sample of the whole loop, so nothing can be stored
        // until this pass has finished. Mixing twice costs time but avoids holding the full loop
        // as floats.
        eachWindow([&](std::span<float> part, int) {
            for (float sample : part) loudest = std::max(loudest, std::abs(sample));
        });
        // As ScaleToPeak scales: silence stays silent.
        const float scale = loudest > 0.0f ? peak / loudest : 1.0f;
        std::vector<std::int16_t> stored(static_cast<size_t>(frames));
        eachWindow([&](std::span<float> part, int from) {
            for (size_t i = 0; i < part.size(); ++i)
                stored[static_cast<size_t>(from) + i] = AudioClip::ToStored(part[i] * scale);
        });
        return stored;
    });
}

}  // namespace qb
