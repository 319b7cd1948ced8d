// Plays the game's music and effects: one looping tune at a time, effects over each other, each
// happening's clip chosen by name from the game's events.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace qb {

class AudioClip;
class AudioPlayer;
class ClipBank;

class SoundManager : public Component {
public:
    static inline SoundManager* i = nullptr;

    static constexpr std::string_view kHomeTune = "Hearthwel";
    static constexpr std::string_view kRunTune = "Zindle";
    static constexpr std::string_view kEnemyShootClip = "Enemy Shoot";
    static constexpr float kPowerUpPitch = 1.3f;

    // Configuration, set by the scene before the manager is created.
    AudioPlayer* sfxPlayer = nullptr;
    AudioPlayer* bgmPlayer = nullptr;
    /// Where the effect and music lists come from; the clips are made the first time one is needed.
    ClipBank* clips = nullptr;

    /// The players' volumes when the manager was created: the volumes of "on".
    float sfxVolume = 1.0f;
    float bgmVolume = 1.0f;

    /// Applies the "Music" and "SFX" settings as volumes; muted music keeps playing silently.
    void UpdateSounds();
    void ChangeMusicPitch();
    void ResetMusicPitch();

    void PlayMainBGM() { PlayBGM(kHomeTune); }
    void PlayInGameBGM() { PlayBGM(kRunTune); }
    void ButtonTap() { PlaySFX("Button Tap"); }
    void CharDamaged() { PlaySFX("Char Damaged"); }
    void CharDeath() { PlaySFX("Char Death"); }
    void CharEatFood() { PlaySFX("Char Eat Food"); }
    void CoinGet() { PlaySFX("Coin Get"); }
    void EnemyDeath() { PlaySFX("Enemy Death"); }
    void EnemyShoot() { PlaySFX(kEnemyShootClip); }
    void FoodDrop() { PlaySFX("Food Drop"); }
    void Jump() { PlaySFX("Jump"); }
    void NewBest() { PlaySFX("New Best"); }
    void Shop() { PlaySFX("Shop"); }

    /// The first clip of the list whose name matches, ignoring letter case; nullptr when none does.
    const AudioClip* GetBGMClip(std::string_view name) const;
    const AudioClip* GetSFXClip(std::string_view name) const;
    static const AudioClip* FindClip(const std::vector<AudioClip>& list, std::string_view name);

protected:
    void Awake() override;
    void Start() override { PlayMainBGM(); }
    void OnDestroy() override;

private:
    void PlayBGM(std::string_view name);
    void PlaySFX(std::string_view name);
};

}  // namespace qb
