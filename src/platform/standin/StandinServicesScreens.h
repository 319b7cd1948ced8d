// The stand-in game-services account on screen: its banner at the top while signing in, and its own
// achievements and leaderboard screens listing what the game reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/SpriteRenderer.h"

namespace qb {

class Canvas;
class GameObject;
class StandinGameServices;
class UiImage;
class UiText;

/// Sits on the screens' canvas; every element but the stand-in may be left unset.
class StandinServicesScreens : public Component {
public:
    StandinGameServices* account = nullptr;
    /// The banner, on a canvas of its own that takes no taps.
    Canvas* banner = nullptr;
    UiText* bannerText = nullptr;
    /// The screen: its canvas, its title, a line over the list, and the list's rows in order, each
    /// a box holding its text, shown only when it has a line.
    Canvas* screen = nullptr;
    UiText* title = nullptr;
    UiText* summary = nullptr;
    struct Row {
        GameObject* box = nullptr;
        UiImage* icon = nullptr;
        UiText* text = nullptr;
    };
    std::vector<Row> rows;
    /// The picture by the summary and by each row, and what it shows on each screen.
    UiImage* picture = nullptr;
    SpriteId achievementsPicture;
    SpriteId leaderboardPicture;

    /// A service id as a name: "quillby2.good_decision" reads "Good Decision".
    static std::string ReadableName(std::string_view serviceId);

protected:
    void Update() override;

private:
    void ShowLines(const std::vector<std::string>& lines, SpriteId picture);
};

}  // namespace qb
