#include "platform/standin/StandinServicesScreens.h"

#include <algorithm>
#include <cctype>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "platform/standin/StandinGameServices.h"

namespace qb {
namespace {

constexpr std::string_view kBoardWord = "Leaderboard ";
constexpr const char* kDetailGap = "  \xC2\xB7  ";

}  // namespace

// Keeps what follows the last dot, or the whole id if it has none, turns each '_' and '-' into a
// space and capitalises the first character of each word; other characters stay as they are.
// "game.top_score" gives "Top Score", and an id ending in a dot gives an empty name.
std::string StandinServicesScreens::ReadableName(std::string_view serviceId) {
    const auto dot = serviceId.find_last_of('.');
    const std::string_view last = dot == std::string_view::npos ? serviceId : serviceId.substr(dot + 1);
    std::string name;
    bool wordStart = true;
    for (const char c : last) {
        if (c == '_' || c == '-') {
            name += ' ';
            wordStart = true;
            continue;
        }
        // The cast matters: toupper is undefined for a negative char other than EOF.
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}

// Needs `account` to be set. Update ensures this, since without an account it takes the screen as
// None and returns early.
std::vector<StandinServicesScreens::Line> StandinServicesScreens::AchievementLines() const {
    const std::vector<std::string> unlocked = account->UnlockedAchievements();
    const auto isUnlocked = [&](const std::string& id) {
        return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
    };
    std::vector<Line> lines;
    for (const GameServices::Achievement& described : account->DescribedAchievements()) {
        const bool done = isUnlocked(described.id);
        std::string detail = described.description;
        if (done) {
            detail += kDetailGap + std::string("Unlocked");
        } else if (described.steps > 1) {
            // Capped at the goal, so 12 steps reported towards 10 read "10 of 10".
            detail += kDetailGap + std::to_string(std::min(account->StepsOf(described.id), described.steps)) + " of " +
                      std::to_string(described.steps);
        }
        // The icon is more than decoration: Update counts the lines carrying `achievementsPicture`
        // as unlocked.
        lines.push_back({described.title, std::move(detail), done ? achievementsPicture : lockedPicture});
    }
    // Unlocks the game no longer describes still show, by their ids.
    for (const std::string& id : unlocked) {
        const auto& described = account->DescribedAchievements();
        if (std::none_of(described.begin(), described.end(), [&](const auto& a) { return a.id == id; }))
            lines.push_back({ReadableName(id), "Unlocked", achievementsPicture});
    }
    return lines;
}

std::vector<StandinServicesScreens::Line> StandinServicesScreens::LeaderboardLines() const {
    std::vector<Line> lines;
    for (const auto& [board, score] : account->BestScores()) {
        // A board's id often starts with the word itself, which says nothing on its own screen.
        std::string name = ReadableName(board);
        // The prefix includes its trailing space, so "Leaderboard Total" becomes "Total" while a
        // board named just "Leaderboard" keeps its name.
        if (name.starts_with(kBoardWord)) name.erase(0, kBoardWord.size());
        // The desktop's account is the only player on its boards.
        lines.push_back({std::move(name), "Your place: 1st" + std::string(kDetailGap) + "Your best: " +
                                              std::to_string(score),
                         leaderboardPicture});
    }
    return lines;
}

// Rows beyond the list are hidden. If the list is longer than the rows, the last row gives the
// number left over instead of a line: with 5 rows and 8 lines, the row at index 4 reads "and 4
// more", which includes the line it displaced.
void StandinServicesScreens::ShowLines(const std::vector<Line>& lines) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        if (row.box) row.box->SetActive(index < lines.size());
        if (index >= lines.size()) continue;
        const bool last = index + 1 == rows.size();
        const bool cut = last && lines.size() > rows.size();
        if (row.icon) row.icon->sprite = cut ? SpriteId{} : lines[index].icon;
        if (row.text) row.text->text = cut ? "and " + std::to_string(lines.size() - index) + " more" : lines[index].text;
        if (row.detail) row.detail->text = cut ? std::string() : lines[index].detail;
    }
}

void StandinServicesScreens::Update() {
    const StandinGameServices::Banner* shownBanner = account ? account->banner() : nullptr;
    if (banner) banner->SetShown(shownBanner != nullptr);
    if (shownBanner && bannerText) bannerText->text = shownBanner->text;

    const auto which = account ? account->screen() : StandinGameServices::Screen::None;
    if (screen) screen->SetShown(which != StandinGameServices::Screen::None);
    if (which == StandinGameServices::Screen::None) return;
    const bool boards = which == StandinGameServices::Screen::Leaderboard;
    const std::vector<Line> lines = boards ? LeaderboardLines() : AchievementLines();
    if (title) title->text = boards ? "Leaderboard" : "Achievements";
    if (picture) picture->sprite = boards ? leaderboardPicture : achievementsPicture;
    if (summary) {
        if (boards) {
            summary->text = lines.empty() ? "No scores yet."
                                          : std::string("Best scores of ") + StandinGameServices::kPlayerName;
        } else {
            // Unlocks without a description have lines too, so they count in both numbers: three
            // described achievements with one unlocked, plus one undescribed unlock, read "2 of 4
            // unlocked".
            const auto unlocked = static_cast<std::size_t>(std::count_if(
                lines.begin(), lines.end(), [&](const Line& line) { return line.icon == achievementsPicture; }));
            summary->text = std::to_string(unlocked) + " of " + std::to_string(lines.size()) + " unlocked";
        }
    }
    ShowLines(lines);
}

}  // namespace qb
