// What home life shares across the scene: the tuning pets pick up as they come into being (how they
// walk, chase food and pause) and the phone's haptics that feeding pulses.
#pragma once

#include <memory>

#include "home/CharacterAI.h"
#include "platform/Component.h"
#include "platform/Haptics.h"

namespace qb {

/// The one instance is `i`, set when it is created and cleared when it goes; every CharacterAI
/// created while it exists takes `pets`.
class HomeLifeSettings : public Component {
public:
    static inline HomeLifeSettings* i = nullptr;

    CharacterAI::Tuning pets;
    /// The device's vibration, owned here until the platform services offer one.
    std::unique_ptr<Haptics> haptics;

protected:
    void Awake() override { i = this; }
    void OnDestroy() override {
        if (i == this) i = nullptr;
    }
};

}  // namespace qb
