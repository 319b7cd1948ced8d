/*
 * Decides anew on each LateUpdate whether the hint is needed, switches the arrow to match, then
 * moves and scales this component's own object over the pet. The arrow follows as its child. While
 * hidden, the early return leaves the bob's phase where it stopped.
 */
#include "shell/PetPointer.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "services/AchievementsManager.h"
#include "shell/GameStateManager.h"

namespace qb {
namespace {

constexpr std::string_view kFirstRun = "achievement_lets_go";
constexpr std::string_view kPetTag = "Characters";

bool Drawn(const Canvas* canvas) { return canvas && canvas->IsDrawn(); }

}  // namespace

bool PetPointer::FirstRunDone() const {
    const AchievementsManager* progress = AchievementsManager::i;
    // A missing manager or an unknown name gives -1, which counts as not done.
    const int index = progress ? progress->findAchievementIndex(kFirstRun) : -1;
    return index >= 0 && progress->achievementList[static_cast<std::size_t>(index)].isDone;
}

void PetPointer::LateUpdate() {
    const GameStateManager* flow = GameStateManager::i;
    GameObject* pet = scene().FindWithTag(kPetTag);
    pointing_ = flow && pet && flow->gameState == GameState::roomMode && Drawn(flow->mainMenu) &&
                !Drawn(flow->characterInfo) && !FirstRunDone();
    if (arrow && arrow->activeSelf() != pointing_) arrow->SetActive(pointing_);
    if (!pointing_) return;
    elapsed_ = std::fmod(elapsed_ + services().time.unscaledDeltaTime, kBobSeconds);
    const float wave = std::sin(2.0f * std::numbers::pi_v<float> * elapsed_ / kBobSeconds);
    transform().SetPosition(pet->transform().position() + Vec2{0.0f, kHeight + kBob * wave});
    // The wave falls from 1 at the top to -1 at the bottom, so the scale grows from 1.0 to 1.12.
    const float size = 1.0f + kPulse * 0.5f * (1.0f - wave);
    transform().SetLocalScale({size, size});
}

}  // namespace qb
