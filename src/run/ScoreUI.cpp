/*
 * Writes a whole number into the text each frame: the high score as it is, or the final score
 * rounded, so 99.5 shows as 100.
 */
#include "run/ScoreUI.h"

#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/UiText.h"
#include "run/ScoreManager.h"

namespace qb {

void ScoreUI::Update() {
    const ScoreManager* score = ScoreManager::i;
    auto* text = gameObject().GetComponent<UiText>();
    if (!score || !text) return;
    const double shown =
        showHighscore ? static_cast<double>(score->highScore) : std::round(score->finalScore);
    text->text = std::to_string(static_cast<long long>(shown));
}

}  // namespace qb
