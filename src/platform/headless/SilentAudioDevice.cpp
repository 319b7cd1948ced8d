// The headless audio device: throws the sound away but counts it, so tests can see time pass.
#include "platform/headless/SilentAudioDevice.h"

namespace qb {

void SilentAudioDevice::Submit(const float* /*mono*/, int frames) {
    if (frames > 0) framesSubmitted_ += frames;
}

}  // namespace qb
