// A message the player must see even when no game window opens: why the game cannot start.
#pragma once

#include <string_view>

namespace qb {

class SystemAlert {
public:
    virtual ~SystemAlert() = default;
    /// Writes the message to the log and shows it as the platform can, returning once the player has
    /// seen it (at once where nothing can be shown).
    virtual void Show(std::string_view title, std::string_view message) = 0;
};

}  // namespace qb
