/*
 * Turns stored best scores into heights in the tower and keeps two marks standing there. Enabling
 * loads both scores and clears their passed state; each frame then reads the score manager once
 * and hands the same three values to both marks. A mark whose score is 0 has nothing to show and
 * stays hidden. The death event closes the loop by offering the run's final score as today's best,
 * which the next enable reads back.
 */
#include "run/RecordMarks.h"

#include <cmath>
#include <string>

#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Services.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "run/DailyBest.h"
#include "run/PlayAreaManager.h"
#include "run/ScoreManager.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

/// The label sits this far left of the flag's pole and this far above the line, in world units.
constexpr Vec2 kLabelOffset{-0.3f, 0.9f};

}  // namespace

void RecordMarks::Start() {
    PlayAreaManager::OnCharDeath.Subscribe([this] {
        // Subscribed once, not per enable, so the handler itself checks that the marks are active.
        if (isActiveAndEnabled()) KeepTodaysBest();
    });
}

void RecordMarks::OnEnable() {
    // From the store: the score manager may not have started yet on the first run after a launch.
    best.score = services().store->GetInt(SaveKeys::kHighScore);
    today.score = services().clock ? DailyBest::Read(*services().store, services().clock->Today()) : 0;
    // One mark serves when today's best is the best of all.
    if (today.score >= best.score) today.score = 0;
    for (Mark* mark : {&best, &today}) mark->passed = false;
}

void RecordMarks::KeepTodaysBest() const {
    const ScoreManager* score = ScoreManager::i;
    if (!score || !services().clock) return;
    // Rounds to the nearest whole score, with halves going to the even one by default: 41.5 is
    // offered as 42, and so is 42.5.
    DailyBest::Offer(*services().store, services().clock->Today(),
                     static_cast<std::int32_t>(std::nearbyint(score->finalScore)));
}

void RecordMarks::Update() {
    const ScoreManager* score = ScoreManager::i;
    const float bonus = score ? score->knockedEnemyScore : 0.0f;
    const float finalScore = score ? score->finalScore : 0.0f;
    const float startHeight = score ? score->startingAltitudeOffset : 0.0f;
    Show(best, bonus, finalScore, startHeight);
    Show(today, bonus, finalScore, startHeight);
}

void RecordMarks::Show(Mark& mark, float bonus, float finalScore, float startHeight) const {
    if (!mark.line) return;
    GameObject& line = mark.line->gameObject();
    const bool shown = mark.score > 0;
    line.SetActive(shown);
    // Hidden first, so that each early return below leaves no stale label on screen.
    if (mark.label) mark.label->gameObject().SetActive(false);
    if (!shown) return;

    // With a start at 2, a record of 100 and a bonus of 15, the line stands at 87.
    const float height = startHeight + static_cast<float>(mark.score) - bonus;
    line.transform().SetPosition({transform().position().x, height});
    // Latched and strict: equalling the record does not pass it, and a later drop in score does
    // not undo a pass.
    mark.passed = mark.passed || finalScore > static_cast<float>(mark.score);
    const Color color = mark.passed ? mark.tint.WithAlpha(kPassedAlpha) : mark.tint;
    mark.line->color = color;
    if (mark.flag) mark.flag->color = color;

    if (!mark.label || !camera) return;
    const Vec2 screen = camera->WorldToScreen(line.transform().position() + Vec2{flagX, 0.0f} + kLabelOffset);
    const bool onScreen = screen.y > 0.0f && screen.y < Input::kReferenceSize.y;
    mark.label->gameObject().SetActive(onScreen);
    if (!onScreen) return;
    if (auto* rect = mark.label->gameObject().GetComponent<UiRect>()) rect->anchoredPosition = screen;
    mark.label->text = std::string(mark.caption) + " " + std::to_string(mark.score);
    mark.label->color = Color::White().WithAlpha(mark.passed ? kPassedAlpha + 0.3f : 1.0f);
}

}  // namespace qb
