// A looping piece of music written as note tracks, and the renderer that turns it into a clip.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Tone.h"

namespace qb {

struct Note {
    static constexpr int kRest = -1;
    static constexpr int kHit = -2;  ///< sounds at the instrument's own pitch (drums)

    int midi = kRest;  ///< 69 is A4 (440 Hz)
    float beats = 1.0f;

    bool operator==(const Note&) const = default;
};

/// Reads notes written as "C5:1 F#4:.5 Bb3:1.5 -:2 x:.5": a pitch (letter, optional # or b,
/// octave), "-" for a rest or "x" for a hit, then a colon and the length in beats.
/// Throws std::invalid_argument naming the token it could not read.
std::vector<Note> ParseNotes(std::string_view text);

/// How a track sounds: the tone's waveform, level and envelope; each note gives pitch and length.
struct Instrument {
    Tone tone;
    float gate = 1.0f;        ///< part of each note's length that sounds (below 1 for staccato)
    float maxSeconds = 0.0f;  ///< cap on a note's length, for short percussion; 0 for none
};

/// A line of notes, repeated from the top until the tune ends.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;

    float PatternBeats() const;
};

struct Tune {
    std::string name;
    float bpm = 120.0f;
    float beats = 16.0f;  ///< the loop's length
    std::vector<Track> tracks;

    double Seconds() const { return beats * 60.0 / bpm; }
    /// The loop's length in samples.
    int Frames() const;
    /// Adds the loop's samples from frame `from` on into `window`, as they come (before any scaling).
    void Mix(std::span<float> window, int from) const;
    /// The whole loop, its loudest sample at `peak`. Every note fades out inside its slot, so the end
    /// leads back into the start without a jump.
    std::vector<float> Render(float peak) const;
    /// The loop as a clip named after the tune, rendered as Render does when it is first wanted, a
    /// few seconds at a time so that it never holds more than its stored samples and one window.
    AudioClip Clip(float peak) const;
};

}  // namespace qb
