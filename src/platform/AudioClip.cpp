// A named sound: mono float samples at the engine's one sample rate.
#include "platform/AudioClip.h"

#include <utility>

namespace qb {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

double AudioClip::Duration() const {
    return static_cast<double>(samples_.size()) / kSampleRate;
}

}  // namespace qb
