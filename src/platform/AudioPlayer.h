// A sound source: one main clip (music, looping or not) plus overlapping one-shot effects.
#pragma once

#include <string>
#include <vector>

#include "platform/AudioClip.h"

namespace qb {

/// Plays clips it does not own: every clip handed to it must outlive its use by the player.
/// Time moves only in Render and Skip, so a player is driven by whoever pulls audio from it (the mixer).
/// A clip is made when it is first rendered; one left to a helper thread holds its voice at its
/// start until the helper has made it.
class AudioPlayer {
public:
    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 3.0f;
    /// Oldest one-shots are faded out when more than this many overlap.
    static constexpr int kMaxOneShots = 24;
    /// The one-shot log keeps only the newest names when nobody takes it.
    static constexpr int kOneShotLogLimit = 256;
    /// Volume changes glide over this long so muting and unmuting never click.
    static constexpr double kVolumeRampSeconds = 0.01;
    /// A stopped, replaced or crowded-out sound fades out over this long instead of cutting off.
    static constexpr double kStopFadeSeconds = 0.01;

    /// The main clip, or nullptr. Setting a different clip stops the player.
    const AudioClip* clip() const { return clip_; }
    void SetClip(const AudioClip* clip);

    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    /// 0 (silent, time still runs) to 1.
    float volume() const { return volume_; }
    void SetVolume(float volume);

    /// Playback rate: 1.3 plays 1.3 times as fast and higher. Clamped to [kMinPitch, kMaxPitch].
    /// Applies to the main clip and one-shots alike.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);

    /// Starts the main clip from its beginning; nothing happens without a clip.
    void Play();
    /// Stops the main clip and rewinds it; one-shots go on.
    void Stop();
    bool IsPlaying() const { return playing_; }
    /// Seconds into the main clip (0 when stopped).
    double Position() const;

    /// Plays `clip` once over everything else, at volume() * volumeScale.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    /// One-shots still sounding.
    int OneShotCount() const { return static_cast<int>(oneShots_.size()); }
    /// Names of the one-shots started since the last call (at most kOneShotLogLimit), oldest first.
    std::vector<std::string> TakeOneShotLog();

    /// Adds `frames` samples of this player's sound to `out` and moves its time forward.
    void Render(float* out, int frames);
    /// Moves time forward exactly as Render would, without making or mixing any sound.
    void Skip(int frames);

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0.0;  // in frames of the clip
        float gain = 1.0f;
        bool loop = false;
        int fadeFramesLeft = -1;  // counting down to silence; -1 while not fading
    };

    // Render into `out`, or Skip when it is null.
    void Advance(float* out, int frames);
    // Mixes one voice over gainCurve_ into `out` (only moves it on when `out` is null); false once it
    // has finished.
    bool AdvanceVoice(Voice& voice, float* out, int frames);
    void ReleaseMainVoice();
    void FadeOut(Voice voice);

    const AudioClip* clip_ = nullptr;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool playing_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
    std::vector<Voice> fading_;
    std::vector<std::string> oneShotLog_;
    float currentGain_ = 1.0f;      // follows volume_ through the ramp
    std::vector<float> gainCurve_;  // the player's gain for each frame of the current Render
};

}  // namespace qb
