// Texts of every awkward kind a player, a keyboard or a broken sender can produce: empty, very long,
// emoji, control characters, right-to-left, markup, invalid UTF-8. None holds a line break, so each
// fits on one script line.
#pragma once

#include <random>
#include <string>

namespace qb::soak {

class AwkwardText {
public:
    /// One text: a kind or a few kinds run together, sometimes repeated far past any field's width.
    static std::string Pick(std::mt19937_64& random);
    /// The text as the driver keeps the rest of a line: without the spaces and tabs around it and
    /// without carriage returns at its end.
    static std::string AsLineRest(std::string text);
};

}  // namespace qb::soak
