/*
 * Redraws the account's banner and screens from its current state on each update. The open screen
 * decides which ids or scores become text lines, and ShowLines then spreads them over the fixed
 * set of rows. With no account set, the screen counts as None and both canvases are hidden.
 */
#include "platform/standin/StandinServicesScreens.h"

#include <cctype>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "platform/standin/StandinGameServices.h"

namespace qb {
namespace {

constexpr std::string_view kBoardWord = "Leaderboard ";

}  // namespace

// Keeps what follows the last dot, turns each '_' or '-' into a space and raises the first letter
// of each word; other letters keep their case. An id without a dot is used whole.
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
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF, which a plain char can hold.
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}

void StandinServicesScreens::ShowLines(const std::vector<std::string>& lines, SpriteId shown) {
    if (picture) picture->sprite = shown;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        if (row.box) row.box->SetActive(index < lines.size());
        if (row.icon) row.icon->sprite = shown;
        if (!row.text) continue;
        const bool last = index + 1 == rows.size();
        // When the lines do not fit, the last row gives up its own line to count the rest: with 5
        // rows and 7 lines, four are shown and the fifth row reads "and 3 more".
        if (last && lines.size() > rows.size()) {
            row.text->text = "and " + std::to_string(lines.size() - index) + " more";
        } else {
            row.text->text = index < lines.size() ? lines[index] : std::string();
        }
    }
}

void StandinServicesScreens::Update() {
    const StandinGameServices::Banner* shownBanner = account ? account->banner() : nullptr;
    if (banner) banner->SetShown(shownBanner != nullptr);
    if (shownBanner && bannerText) bannerText->text = shownBanner->text;

    // Any value other than None proves that account is set, so the branches below use it without a
    // check.
    const auto which = account ? account->screen() : StandinGameServices::Screen::None;
    if (screen) screen->SetShown(which != StandinGameServices::Screen::None);
    std::vector<std::string> lines;
    if (which == StandinGameServices::Screen::Achievements) {
        for (const std::string& id : account->UnlockedAchievements()) lines.push_back(ReadableName(id));
        if (title) title->text = "Achievements";
        if (summary)
            summary->text = lines.empty() ? "No achievements unlocked yet."
                                          : std::to_string(lines.size()) + " unlocked on your account";
    } else if (which == StandinGameServices::Screen::Leaderboard) {
        for (const auto& [board, score] : account->BestScores()) {
            // A board's id often starts with the word itself, which says nothing on its own screen.
            std::string name = ReadableName(board);
            // The prefix includes its space: "x.leaderboard_best_day" becomes "Leaderboard Best
            // Day" and then "Best Day", while a plain "Leaderboard" keeps its name.
            if (name.starts_with(kBoardWord)) name.erase(0, kBoardWord.size());
            lines.push_back(name + ":  " + std::to_string(score));
        }
        if (title) title->text = "Leaderboard";
        if (summary)
            summary->text = lines.empty() ? "No scores yet."
                                          : std::string("Best scores of ") + StandinGameServices::kPlayerName;
    }
    // Also runs with no screen open, when the empty list hides the row boxes.
    ShowLines(lines,
              which == StandinGameServices::Screen::Leaderboard ? leaderboardPicture : achievementsPicture);
}

}  // namespace qb
