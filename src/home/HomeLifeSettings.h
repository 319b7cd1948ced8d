// What home life shares across the scene: the tuning pets pick up as they come into being (how they
// walk, chase food and pause).
#pragma once

#include "home/CharacterAI.h"
#include "platform/Component.h"

namespace qb {

/// The one instance is `i`, set when it is created and cleared when it goes; every CharacterAI
/// created while it exists takes `pets`.
class HomeLifeSettings : public Component {
public:
    static inline HomeLifeSettings* i = nullptr;

    CharacterAI::Tuning pets;

protected:
    void Awake() override { i = this; }
    void OnDestroy() override {
        if (i == this) i = nullptr;
    }
};

}  // namespace qb
