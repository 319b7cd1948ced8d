// Demonstration: a trigger hoop that counts the critters passing into it and shows the count.
#pragma once

#include "platform/Component.h"

namespace qb {

class ParticleBurst;
class UiText;

class EntryCounter : public Component {
public:
    UiText* label = nullptr;
    ParticleBurst* sparkles = nullptr;

    int entries() const { return entries_; }

protected:
    void Start() override { Show(); }
    void OnTriggerBegin(const Contact& contact) override;

private:
    void Show();
    int entries_ = 0;
};

}  // namespace qb
