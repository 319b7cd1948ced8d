// Notices at launch that the calendar date has changed and resets the once-a-day counters.
#pragma once

#include "platform/Component.h"

namespace qb {

/// The one instance is `i`, set when it is created, which is also when it checks the date. The
/// date is kept as "YYYY-MM-DD" from the game's clock; any change of the text counts as a new day.
class DayManager : public Component {
public:
    static inline DayManager* i = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qb
