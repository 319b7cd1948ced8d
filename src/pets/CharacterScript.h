// One pet in the world, at home or on a run: its stats, loaded from the save store when it is created
// and written back whenever they change; whether it may stay in the scene; which behaviour it uses;
// the dirt overlays that follow its hygiene; and its drawing order, which follows its height.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pets/CharacterData.h"
#include "pets/PetStatTables.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace qb {

class BoxCollider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;

/// Several instances of one pet kind may exist at once (the home pet, the runner, the shop preview);
/// they share the pet's saved keys. The parts are set by the pet's template; a part left unset is
/// skipped.
class CharacterScript : public Component {
public:
    /// Gravity of the body on runs; at home the pet walks on the floor plane with none.
    static constexpr float kRunGravityScale = 10.0f;
    static constexpr float kHomeGravityScale = 0.0f;
    /// At home the shadow and the highlight sit behind every other sprite.
    static constexpr int kShadowOrder = -9999;
    static constexpr int kHighlightOrder = -9998;
    /// Drawing order gained per world unit lower on the screen.
    static constexpr float kOrderPerHeight = -100.0f;

    /// Raised after a pet's stored level went up by one.
    static inline Event OnLevelUp;
    /// The pet identifier of the level-up OnLevelUp announces, set before it is raised.
    static inline std::string lastLevelledUp;

    /// The record is needed at creation, when the stats load.
    explicit CharacterScript(std::shared_ptr<const CharacterData> data);

    std::shared_ptr<const CharacterData> characterData;
    /// Display name, from "_GivenName".
    std::string petName;
    /// Head picture for the pet info panel and the run status.
    SpriteId headIcon;
    /// Mood, mirrored from "_StatusPoints"; 1.0 is full.
    float curMoodPoints = PetStatTables::kFullMood;
    /// Full hygiene.
    float hygienePoints = PetStatTables::kFullHygiene;
    /// Hygiene, mirrored from "_HygienePoints".
    float curHygienePoints = PetStatTables::kFullHygiene;
    int startingCharLevel = PetStatTables::kFirstLevel;
    int maxLevel = PetStatTables::kLastLevel;
    /// Level, from "_charLevel".
    int curCharLevel = PetStatTables::kFirstLevel;
    /// Experience, from "_charExp"; shown capped at the last threshold once the last level is reached.
    std::int32_t curExp = 0;
    std::int32_t expNeededForNextLevel = LevelRow{}.expNeededForNextLevel;
    bool maxLevelReached = false;
    /// Hit points a run starts with.
    float hitPoints = LevelRow{}.hitPoints;
    /// Hit points during a run.
    float curHitPoints = hitPoints;

    // --- parts, set by the template ---
    GameObject* shadow = nullptr;
    /// The home highlight under the pet.
    SpriteRenderer* highlight = nullptr;
    /// Used only on runs.
    BoxCollider2D* upperCollider = nullptr;
    /// Active only on runs.
    GameObject* smokeParticleEffect = nullptr;
    GameObject* dirtHead = nullptr;
    GameObject* dirtBody = nullptr;
    Rigidbody2D* body = nullptr;
    /// The sprites whose drawing order follows the pet's height: head, body, tail, legs and the dirt
    /// overlays. Their orders at start are the base the height is added to.
    std::vector<SpriteRenderer*> heightSortedParts;
    /// The behaviours the template carries, switched by the game state at start; either may be absent.
    Component* homeBehaviour = nullptr;
    Component* runBehaviour = nullptr;
    /// Seconds between drawing-order refreshes, and the countdown to the next.
    float timerMax = 0.1f;
    float timer = 0.0f;

    /// The pet identifier.
    const std::string& petId() const { return characterData->name; }

    /// Loads level and experience, applies the level table and levels up once if due.
    void UpdateCharLevel();
    /// Loads the experience, or writes the in-memory one when the key is absent.
    void UpdateExp();
    /// Loads the level, or writes the starting level when the key is absent.
    void UpdateLevel();
    /// Applies the level table to curCharLevel; a level outside the table changes nothing.
    void UpdateHPandNeededExp();
    /// Lowers the mood by PetStatTables::kMoodStep from the in-memory value.
    void reduceStatusPoints();
    /// Lowers the hygiene by the amount from the in-memory value, then refreshes the dirt.
    void reduceHygienePoints(float reductionAmount);
    /// Shows the dirt overlays that match the stored hygiene.
    void UpdateDirtSprites();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    std::string Key(std::string_view suffix) const;
    void LoadMood();
    void LoadHygiene();
    /// Whether the instance belongs in the scene as the game stands.
    bool BelongsInScene() const;
    void SetUpBehaviour();
    void RefreshDrawingOrder();

    std::vector<int> baseSortOrders_;  // parallel to heightSortedParts
};

}  // namespace qb
