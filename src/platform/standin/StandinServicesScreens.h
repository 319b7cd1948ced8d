// The stand-in game-services account on screen: its banner at the top while signing in, and its own
// achievements and leaderboard screens listing what the game reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace qb {

class Canvas;
class StandinGameServices;
class UiText;

/// Sits on the screens' canvas; every element but the stand-in may be left unset.
class StandinServicesScreens : public Component {
public:
    StandinGameServices* account = nullptr;
    /// The banner, on a canvas of its own that takes no taps.
    Canvas* banner = nullptr;
    UiText* bannerText = nullptr;
    /// The screen: its canvas, its title, a line over the list, and the list's rows in order.
    Canvas* screen = nullptr;
    UiText* title = nullptr;
    UiText* summary = nullptr;
    std::vector<UiText*> rows;

    /// A service id as a name: "quillby2.good_decision" reads "Good Decision".
    static std::string ReadableName(std::string_view serviceId);

protected:
    void Update() override;

private:
    void ShowLines(const std::vector<std::string>& lines);
};

}  // namespace qb
