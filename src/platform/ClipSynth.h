// Makes every sound the game plays: the game ships no audio files.
#pragma once

#include <vector>

#include "platform/AudioClip.h"

namespace qb {

struct SynthesizedClips {
    std::vector<AudioClip> effects;  ///< "Button Tap", "Char Damaged", ... "Shop"
    std::vector<AudioClip> music;    ///< "Hearthwel" (home) and "Zindle" (run), each a seamless loop
};

class ClipSynth {
public:
    /// Loudest sample of each effect and of each tune.
    static constexpr float kEffectPeak = 0.8f;
    static constexpr float kMusicPeak = 0.7f;

    /// Every clip, each synthesized when it is first wanted.
    static SynthesizedClips Clips();
};

}  // namespace qb
