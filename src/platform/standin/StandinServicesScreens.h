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
        /// The line under the text: what an achievement asks, a board's place and best.
        UiText* detail = nullptr;
    };
    std::vector<Row> rows;
    /// The picture by the summary and by each row, and what it shows on each screen; a locked
    /// achievement's row shows `lockedPicture`.
    UiImage* picture = nullptr;
    SpriteId achievementsPicture;
    SpriteId leaderboardPicture;
    SpriteId lockedPicture;

    /// A service id as a name: "quillby2.good_decision" reads "Good Decision".
    static std::string ReadableName(std::string_view serviceId);

protected:
    void Update() override;

private:
    struct Line {
        std::string text;
        std::string detail;
        SpriteId icon;
    };
    std::vector<Line> AchievementLines() const;
    std::vector<Line> LeaderboardLines() const;
    void ShowLines(const std::vector<Line>& lines);
};

}  // namespace qb
