// The SDL device keeps its queue short whatever the game feeds it, and never waits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace qb::test {
namespace {

constexpr int kMaxQueuedFrames = static_cast<int>(SdlAudioDevice::kMaxQueuedSeconds * AudioClip::kSampleRate);
constexpr int kPrimeFrames = static_cast<int>(SdlAudioDevice::kPrimeSeconds * AudioClip::kSampleRate);

TEST(SdlAudioDevice, QueueStaysBoundedUnderBurstsAndIsPrimedWhenStarved) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed; it plays into nothing in real time
    SdlAudioDevice device;
    if (!device.IsOpen()) GTEST_SKIP() << "SDL has no dummy audio driver here";

    const std::vector<float> frame(AudioClip::kSampleRate / 30, 0.25f);
    device.Submit(frame.data(), static_cast<int>(frame.size()));
    EXPECT_GE(device.QueuedFrames() + SdlAudioDevice::kHardwareBlockFrames, kPrimeFrames);

    // Ten seconds of frames at once: far more than plays in the meantime.
    for (int i = 0; i < 300; ++i) {
        device.Submit(frame.data(), static_cast<int>(frame.size()));
        ASSERT_LE(device.QueuedFrames(), kMaxQueuedFrames) << "after frame " << i;
    }
    const std::vector<float> burst(AudioClip::kSampleRate, 0.5f);
    device.Submit(burst.data(), static_cast<int>(burst.size()));
    EXPECT_LE(device.QueuedFrames(), kMaxQueuedFrames);
    EXPECT_GT(device.QueuedFrames(), kMaxQueuedFrames / 2);
}

}  // namespace
}  // namespace qb::test
