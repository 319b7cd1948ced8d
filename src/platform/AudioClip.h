// A named sound: mono float samples at the engine's one sample rate.
#pragma once

#include <string>
#include <vector>

namespace qb {

class AudioClip {
public:
    /// Every clip, player and device in the game runs at this rate.
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    AudioClip(std::string name, std::vector<float> samples);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int frames() const { return static_cast<int>(samples_.size()); }
    /// Length in seconds.
    double Duration() const;

private:
    std::string name_;
    std::vector<float> samples_;
};

}  // namespace qb
