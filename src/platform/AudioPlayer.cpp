// A sound source: one main clip (music, looping or not) plus overlapping one-shot effects.
#include "platform/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qb {

namespace {

// 0.01 s at 44100 Hz is 441 frames, so the gain moves by 1/441 a frame and a full swing from 0 to
// 1 takes 441 frames.
constexpr double kGainStepPerFrame = 1.0 / (AudioPlayer::kVolumeRampSeconds * AudioClip::kSampleRate);
constexpr int kStopFadeFrames = static_cast<int>(AudioPlayer::kStopFadeSeconds * AudioClip::kSampleRate);

}  // namespace

void AudioPlayer::SetClip(const AudioClip* clip) {
    // Setting the same clip again leaves it playing undisturbed. After a real change the old clip
    // is still read until its fade ends.
    if (clip == clip_) return;
    Stop();
    clip_ = clip;
}

void AudioPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioPlayer::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioPlayer::Play() {
    // Must come before `playing_` is overwritten, as it tests the old value. On a restart the old
    // voice fades out under the new one.
    ReleaseMainVoice();
    playing_ = clip_ != nullptr && clip_->frames() > 0;
    if (playing_) main_ = Voice{.clip = clip_, .loop = loop_};
}

void AudioPlayer::Stop() {
    ReleaseMainVoice();
    playing_ = false;
}

double AudioPlayer::Position() const {
    return playing_ ? main_.position / AudioClip::kSampleRate : 0.0;
}

void AudioPlayer::PlayOneShot(const AudioClip& clip, float volumeScale) {
    // Logged before the length check, so an empty clip is listed too though it never sounds.
    if (static_cast<int>(oneShotLog_.size()) >= kOneShotLogLimit) oneShotLog_.erase(oneShotLog_.begin());
    oneShotLog_.push_back(clip.name());
    if (clip.frames() == 0) return;
    // With 24 sounding, a 25th moves the oldest to `fading_`, which does not count towards the
    // limit.
    if (static_cast<int>(oneShots_.size()) >= kMaxOneShots) {
        FadeOut(oneShots_.front());
        oneShots_.erase(oneShots_.begin());
    }
    oneShots_.push_back(Voice{.clip = &clip, .gain = std::max(volumeScale, 0.0f)});
}

std::vector<std::string> AudioPlayer::TakeOneShotLog() {
    return std::exchange(oneShotLog_, {});
}

void AudioPlayer::Render(float* out, int frames) {
    Advance(out, frames);
}

void AudioPlayer::Skip(int frames) {
    Advance(nullptr, frames);
}

void AudioPlayer::Advance(float* out, int frames) {
    if (frames <= 0) return;
    if (!playing_ && oneShots_.empty() && fading_.empty()) {
        currentGain_ = volume_;  // nothing sounds, so the new volume can apply at once
        return;
    }

    // Worked out once per call and shared by every voice, so the ramp moves on once per frame
    // however many sound. From 1 to 0.5 it takes about 221 frames.
    gainCurve_.resize(static_cast<size_t>(frames));
    for (float& gain : gainCurve_) {
        const double gap = volume_ - currentGain_;
        currentGain_ = std::abs(gap) <= kGainStepPerFrame
                           ? volume_
                           : currentGain_ + static_cast<float>(std::copysign(kGainStepPerFrame, gap));
        gain = currentGain_;
    }

    if (playing_) {
        // Copied on each call so that SetLoop also affects a clip already playing.
        main_.loop = loop_;
        if (!AdvanceVoice(main_, out, frames)) playing_ = false;
    }
    // The test itself moves the voice on; erase_if applies it exactly once to each voice.
    const auto finished = [&](Voice& voice) { return !AdvanceVoice(voice, out, frames); };
    std::erase_if(oneShots_, finished);
    std::erase_if(fading_, finished);
}

bool AudioPlayer::AdvanceVoice(Voice& voice, float* out, int frames) {
    const AudioClip& clip = *voice.clip;
    // Only rendering needs samples. Skipping works from the frame count alone, so it never causes
    // a clip to be made. Want may make the clip right here, hence the second check.
    if (out && !clip.ready()) {
        clip.Want();
        // Still being made: the voice waits at its start; a fading one was never heard and just goes.
        if (!clip.ready()) return voice.fadeFramesLeft < 0;
    }
    const std::span<const std::int16_t> samples = clip.samples();
    const int count = clip.frames();
    const auto length = static_cast<double>(count);
    for (int i = 0; i < frames; ++i) {
        float fade = 1.0f;
        // Falls from 441/441 to 1/441, then the voice ends on the next frame.
        if (voice.fadeFramesLeft >= 0) {
            if (voice.fadeFramesLeft == 0) return false;
            fade = static_cast<float>(voice.fadeFramesLeft--) / kStopFadeFrames;
        }
        if (out) {
            // Linear interpolation between neighbours; a looping clip's last sample leads into its first.
            const auto index = static_cast<int>(voice.position);
            // At position 2.25 the result is sample 2 plus a quarter of the step to sample 3.
            const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
            const auto at = [&](int frame) { return AudioClip::ToUnit(samples[static_cast<size_t>(frame)]); };
            const float here = at(index);
            const float next = index + 1 < count ? at(index + 1) : (voice.loop ? at(0) : 0.0f);
            out[i] +=
                gainCurve_[static_cast<size_t>(i)] * voice.gain * fade * (here + fraction * (next - here));
        }
        voice.position += pitch_;
        if (voice.position >= length) {
            if (!voice.loop) return false;
            // Keeps the overshoot so loops stay in time: in a clip of 100 frames, 100.8 becomes
            // 0.8. The remainder also copes with a step longer than the clip.
            voice.position = std::fmod(voice.position, length);
        }
    }
    return true;
}

void AudioPlayer::ReleaseMainVoice() {
    if (playing_) FadeOut(main_);
}

// Takes a copy, since the caller erases or reuses the original; position, gain and loop carry on
// through the fade.
void AudioPlayer::FadeOut(Voice voice) {
    voice.fadeFramesLeft = kStopFadeFrames;
    fading_.push_back(voice);
}

}  // namespace qb
