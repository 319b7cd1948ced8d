// A pet's stats on its instance: loading and creating its keys, levelling up, the reductions, the
// dirt overlays, the drawing order by height, staying in the scene and the behaviour switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pets/CharacterScript.h"
#include "platform/BoxCollider2D.h"
#include "platform/MemoryStore.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

/// Stands in for a behaviour component the pet's template carries.
class Behaviour : public Component {};

// Runs pets on a bare scene with an in-memory store, without the rest of the game. The pets are
// built by code, so a test adds by hand the parts it needs, and a game state manager exists only
// in tests that call Flow. The store and the services are declared before the scene and so outlive
// it, since members are destroyed in reverse order.
struct CharacterScriptTest : ::testing::Test {
    MemoryStore store;
    Services services;
    std::unique_ptr<Scene> scene;
    std::shared_ptr<CharacterData> pip = std::make_shared<CharacterData>(CharacterData{.name = "Pip"});

    CharacterScriptTest() {
        // The store is connected before the scene is built on the services, so every component
        // created in the scene finds it.
        services.store = &store;
        scene = std::make_unique<Scene>(services);
    }

    std::string Key(std::string_view suffix) const { return SaveKeys::PetKey("Pip", suffix); }
    void Frames(int count) {
        for (int n = 0; n < count; ++n) {
            scene->Tick(GameTime::kFrameSeconds);
            scene->FinishFrame();
        }
    }
    /// A pet instance at the position; it loads its stats at once and starts in the next frame.
    CharacterScript& Spawn(Vec2 at = {}) {
        GameObject& pet = scene->CreateObject("Pip");
        // The position is set before the component is added, because the component starts working
        // as soon as it is attached.
        pet.transform().SetPosition(at);
        return pet.AddComponent<CharacterScript>(pip);
    }
    /// The game state manager, started, in the given state.
    GameStateManager& Flow(GameState state, bool onBackyard = false) {
        GameStateManager& flow = scene->CreateObject("GameStateManager").AddComponent<GameStateManager>();
        // The manager gets its first frame before the state is set, so nothing it does on starting
        // can replace the state the test asks for.
        Frames(1);
        flow.gameState = state;
        flow.OnBackyard = onBackyard;
        return flow;
    }
};

TEST_F(CharacterScriptTest, ANewPetStartsFullAtLevelOneAndWritesItsKeys) {
    CharacterScript& stats = Spawn();
    // No frame has run yet, so these two keys must come from loading. The level, the experience
    // and the name are checked after the first frame.
    EXPECT_EQ(store.GetFloat(Key("_StatusPoints")), 1.0f);
    EXPECT_EQ(store.GetFloat(Key("_HygienePoints")), 15.0f);
    Frames(1);
    EXPECT_EQ(stats.curMoodPoints, 1.0f);
    EXPECT_EQ(stats.curHygienePoints, 15.0f);
    EXPECT_EQ(stats.hygienePoints, 15.0f);
    EXPECT_EQ(stats.curCharLevel, 1);
    EXPECT_EQ(stats.curExp, 0);
    EXPECT_EQ(stats.hitPoints, 3.0f);
    EXPECT_EQ(stats.expNeededForNextLevel, 50);
    EXPECT_FALSE(stats.maxLevelReached);
    // Compares the whole stored value, its type as well as its content: the level must be stored
    // as a whole number, not as a float that happens to equal 1.
    EXPECT_EQ(store.Get(Key("_charLevel")), StoredValue{1});
    EXPECT_EQ(store.Get(Key("_charExp")), StoredValue{0});
    EXPECT_EQ(store.Get(Key("_GivenName")), StoredValue{std::string("Pip")});
    EXPECT_EQ(stats.petName, "Pip");
}

TEST_F(CharacterScriptTest, StoredValuesAtOrBelowZeroLoadAsZero) {
    store.SetFloat(Key("_StatusPoints"), -0.3f);
    store.SetFloat(Key("_HygienePoints"), -2.0f);
    const CharacterScript& stats = Spawn();
    EXPECT_EQ(stats.curMoodPoints, 0.0f);
    EXPECT_EQ(stats.curHygienePoints, 0.0f);
    // The fallback of 9 tells a stored 0 from a missing key, which would otherwise read as 0 too.
    EXPECT_EQ(store.GetFloat(Key("_StatusPoints"), 9.0f), 0.0f);
    EXPECT_EQ(store.GetFloat(Key("_HygienePoints"), 9.0f), 0.0f);
}

TEST_F(CharacterScriptTest, LevelsUpAtMostOncePerStart) {
    struct Case {
        int level;
        int storedExp;
        int levelAfter, shownExp;
        float hitPoints;
        int expNeeded;
        bool maxLevel;
    };
    // At level 1, 49 is one short of 50 and changes nothing. With 260 the same pet reaches only
    // level 2, although 260 also passes the next threshold of 250. Level 5 is the top, where the
    // shown experience stops at 800 even with 2000 stored. Hit points in the table are the level
    // plus 2.
    const Case cases[] = {
        {1, 49, 1, 49, 3, 50, false},    {1, 260, 2, 260, 4, 250, false}, {2, 260, 3, 260, 5, 500, false},
        {3, 260, 3, 260, 5, 500, false}, {4, 800, 5, 800, 7, 800, true},  {5, 2000, 5, 800, 7, 800, true},
        {9, 10, 9, 10, 3, 50, false},  // outside the table: the hit points and threshold stay as they were
    };
    for (const Case& c : cases) {
        // Both keys must be in place before Spawn, because the instance reads its stats as soon as
        // it is created.
        store.SetInt(Key("_charLevel"), c.level);
        store.SetInt(Key("_charExp"), c.storedExp);
        CharacterScript& stats = Spawn();
        Frames(1);
        SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.storedExp));
        EXPECT_EQ(stats.curCharLevel, c.levelAfter);
        EXPECT_EQ(store.GetInt(Key("_charLevel")), c.levelAfter);
        EXPECT_EQ(stats.curExp, c.shownExp);
        EXPECT_EQ(stats.hitPoints, c.hitPoints);
        EXPECT_EQ(stats.expNeededForNextLevel, c.expNeeded);
        EXPECT_EQ(stats.maxLevelReached, c.maxLevel);
        // The stored total is never reset or capped.
        EXPECT_EQ(store.GetInt(Key("_charExp")), c.storedExp);
    }
}

TEST_F(CharacterScriptTest, ExperiencePastSeveralThresholdsClimbsOneLevelPerInstance) {
    store.SetInt(Key("_charLevel"), 1);
    store.SetInt(Key("_charExp"), 260);
    // Each instance picks up the level the one before it stored: 260 passes 50 for level 2, then
    // 250 for level 3, and stops there because the next threshold is 500.
    for (const int expected : {2, 3, 3}) {
        const CharacterScript& stats = Spawn();
        Frames(1);
        EXPECT_EQ(stats.curCharLevel, expected);
        EXPECT_EQ(store.GetInt(Key("_charLevel")), expected);
    }
}

TEST_F(CharacterScriptTest, ReductionsStartFromTheInMemoryValueAndRoundToTwoDecimals) {
    store.SetFloat(Key("_StatusPoints"), 0.3f);
    CharacterScript& stats = Spawn();
    stats.reduceStatusPoints();
    // An exact comparison, and it needs the rounding: in float arithmetic 0.3 - 0.1 lands one step
    // above the float nearest to 0.2.
    EXPECT_EQ(store.GetFloat(Key("_StatusPoints")), 0.2f);
    EXPECT_EQ(stats.curMoodPoints, 0.2f);

    // A revive raises the in-memory mood without writing it: the next game over starts from there.
    stats.curMoodPoints += 0.1f;
    // In memory the mood is 0.2 + 0.1 = 0.3, so the result is 0.2 once more. Starting from the
    // stored 0.2 would have written 0.1.
    stats.reduceStatusPoints();
    EXPECT_EQ(store.GetFloat(Key("_StatusPoints")), 0.2f);

    // The in-memory mood is still 0.2, so a plain reduction would write 0.1. The stored 0 has to
    // win, which means the method looks at the store before it subtracts.
    store.SetFloat(Key("_StatusPoints"), 0.0f);
    stats.reduceStatusPoints();
    EXPECT_EQ(store.GetFloat(Key("_StatusPoints"), 9.0f), 0.0f);

    // Below 0.1 in memory the result falls below 0; the next instance loads it as 0.
    store.SetFloat(Key("_StatusPoints"), 0.05f);
    // Memory and store are both set to 0.05: the stored value above 0 lets the reduction go ahead,
    // and the in-memory one gives 0.05 - 0.1 = -0.05.
    stats.curMoodPoints = 0.05f;
    stats.reduceStatusPoints();
    EXPECT_EQ(store.GetFloat(Key("_StatusPoints")), -0.05f);
    EXPECT_EQ(Spawn().curMoodPoints, 0.0f);

    stats.curHygienePoints = 15.0f;
    stats.reduceHygienePoints(5.0f);
    // The second reduction builds on the first: 15 - 5 = 10, then 10 - 1.234 = 8.766, rounded to
    // 8.77 both in the store and in memory.
    stats.reduceHygienePoints(1.234f);
    EXPECT_EQ(store.GetFloat(Key("_HygienePoints")), 8.77f);
    EXPECT_EQ(stats.curHygienePoints, 8.77f);
}

TEST_F(CharacterScriptTest, DirtOverlaysFollowTheStoredHygiene) {
    CharacterScript& stats = Spawn();
    // The overlays are attached by hand as children of the pet. UpdateDirtSprites is then called
    // directly, so no frame is needed.
    stats.dirtHead = &scene->CreateObject("DirtHead", &stats.gameObject());
    stats.dirtBody = &scene->CreateObject("DirtBody", &stats.gameObject());
    struct Case {
        float stored;
        bool head, body;
    };
    // The head gets dirty just below 30 percent of the full 15 points: 4.5 is exactly 0.3 and
    // still clean, 4.4 is about 0.29 and dirty. The body follows only at a lower value.
    const Case cases[] = {
        {15.0f, false, false}, {4.5f, false, false}, {4.4f, true, false}, {0.0f, true, true}};
    for (const Case& c : cases) {
        store.SetFloat(Key("_HygienePoints"), c.stored);
        stats.UpdateDirtSprites();
        EXPECT_EQ(stats.dirtHead->activeSelf(), c.head) << c.stored;
        EXPECT_EQ(stats.dirtBody->activeSelf(), c.body) << c.stored;
    }
    // A reduction refreshes them too.
    store.SetFloat(Key("_HygienePoints"), 15.0f);
    // The in-memory value differs from the stored one on purpose: 5 - 1 = 4 is low enough for a
    // dirty head, while 15 - 1 = 14 would show no dirt at all.
    stats.curHygienePoints = 5.0f;
    stats.reduceHygienePoints(1.0f);
    EXPECT_TRUE(stats.dirtHead->activeSelf());
    EXPECT_FALSE(stats.dirtBody->activeSelf());
}

// Adds a pet with two sprites that are sorted by height. The scene owns the objects; the pointers
// here are only for looking at them and hold nothing until Build is called.
struct DrawingOrder : CharacterScriptTest {
    CharacterScript* stats = nullptr;
    SpriteRenderer* head = nullptr;
    SpriteRenderer* body = nullptr;

    void Build(GameState state) {
        // The manager has to exist in its final state before the pet's first frame, because the
        // pet decides by that state whether it sorts its parts.
        Flow(state);
        stats = &Spawn({0.0f, -2.5f});
        auto part = [&](const char* name, int order) {
            SpriteRenderer& renderer =
                scene->CreateObject(name, &stats->gameObject()).AddComponent<SpriteRenderer>();
            // The part's own order, which places head and body relative to each other; the height
            // is added on top of it, so the difference of 2 stays at every position.
            renderer.sortingOrder = order;
            stats->heightSortedParts.push_back(&renderer);
            return &renderer;
        };
        head = part("Head", 5);
        body = part("Body", 3);
        Frames(1);
    }
};

TEST_F(DrawingOrder, FollowsTheHeightTenTimesASecond) {
    Build(GameState::roomMode);
    // The height adds -100 times y: at -2.5 that is 250. A pet lower on the screen gets a higher
    // order and is drawn in front of those behind it.
    EXPECT_EQ(head->sortingOrder, 5 + 250);
    EXPECT_EQ(body->sortingOrder, 3 + 250);

    stats->transform().SetPosition({0.0f, 1.234f});  // truncated towards zero: -123
    Frames(1);
    EXPECT_EQ(head->sortingOrder, 255) << "refreshed again before a tenth of a second passed";
    // With these frames the tenth of a second has passed, so the new height counts: -100 times
    // 1.234 is -123.4, cut to -123.
    Frames(3);
    EXPECT_EQ(head->sortingOrder, 5 - 123);
    EXPECT_EQ(body->sortingOrder, 3 - 123);
}

TEST_F(DrawingOrder, StaysAsItIsOnRuns) {
    Build(GameState::playMode);
    // More frames than the refresh at home needs. The orders stay at 5 and 3, so on a run not even
    // the first frame adds the 250.
    Frames(10);
    EXPECT_EQ(head->sortingOrder, 5);
    EXPECT_EQ(body->sortingOrder, 3);
}

TEST_F(CharacterScriptTest, AnInstanceStaysOnlyWhereItsPetLives) {
    struct Case {
        const char* name;
        GameState state;
        bool onBackyard;
        bool livesInBackyard;
        bool stays;
    };
    // At home an instance stays only if the area shown and the area its pet lives in agree, and on
    // the title screen it leaves. On a run the area does not matter: the Backyard pet in the last
    // row stays even though the Backyard is not open.
    const Case cases[] = {
        {"title", GameState::titlescreenMode, false, false, false},
        {"House pet in the House", GameState::roomMode, false, false, true},
        {"Backyard pet in the House", GameState::roomMode, false, true, false},
        {"House pet in the Backyard", GameState::roomMode, true, false, false},
        {"Backyard pet in the Backyard", GameState::roomMode, true, true, true},
        {"run", GameState::playMode, false, true, true},
    };
    // One manager serves all the cases; only its state and area are changed between them, always
    // before the next pet is created.
    GameStateManager& flow = Flow(GameState::titlescreenMode);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flow.gameState = c.state;
        flow.OnBackyard = c.onBackyard;
        if (c.livesInBackyard) {
            SetPresenceFlag(store, Key("_IsOnBackyard"));
        } else {
            store.DeleteKey(Key("_IsOnBackyard"));
        }
        // Removed in every round, so that finding it again at the end proves that this very
        // instance wrote it.
        store.DeleteKey(Key("_GivenName"));
        // Keeps the id and not a reference, because the object may be gone after the frame; an id
        // can still be looked up then and gives null.
        const ObjectId pet = Spawn().gameObject().id();
        Frames(1);
        EXPECT_EQ(scene->Resolve(pet) != nullptr, c.stays);
        // A leaving instance still finishes setting itself up.
        EXPECT_TRUE(store.HasKey(Key("_GivenName")));
    }
}

TEST_F(CharacterScriptTest, TheGameStateChoosesTheBehaviour) {
    GameStateManager& flow = Flow(GameState::roomMode);
    for (const GameState state : {GameState::roomMode, GameState::playMode}) {
        flow.gameState = state;
        const bool run = state == GameState::playMode;
        CharacterScript& stats = Spawn();
        GameObject& pet = stats.gameObject();
        stats.homeBehaviour = &pet.AddComponent<Behaviour>();
        stats.runBehaviour = &pet.AddComponent<Behaviour>();
        stats.body = &pet.AddComponent<Rigidbody2D>();
        stats.upperCollider = &scene->CreateObject("Upper", &pet).AddComponent<BoxCollider2D>();
        stats.smokeParticleEffect = &scene->CreateObject("Smoke", &pet);
        GameObject& shadow = scene->CreateObject("Shadow", &pet);
        shadow.AddComponent<SpriteRenderer>();
        stats.shadow = &shadow;
        stats.highlight = &scene->CreateObject("Highlight", &pet).AddComponent<SpriteRenderer>();
        Frames(1);

        SCOPED_TRACE(run ? "run" : "home");
        EXPECT_EQ(stats.homeBehaviour->enabled(), !run);
        EXPECT_EQ(stats.runBehaviour->enabled(), run);
        // At home there is no gravity, so the pet stays at the height where it walks; the run
        // needs it for jumping and landing.
        EXPECT_EQ(stats.body->gravityScale(), run ? 10.0f : 0.0f);
        EXPECT_EQ(stats.upperCollider->enabled(), run);
        EXPECT_EQ(stats.smokeParticleEffect->activeSelf(), run);
        EXPECT_EQ(shadow.activeSelf(), !run);
        EXPECT_EQ(stats.highlight->enabled(), !run);
        if (!run) {
            // Shadow and highlight lie far below the orders the body parts get from their height,
            // with the highlight one step above the shadow. The orders are checked only at home,
            // where both are visible.
            EXPECT_EQ(shadow.GetComponent<SpriteRenderer>()->sortingOrder, -9999);
            EXPECT_EQ(stats.highlight->sortingOrder, -9998);
        }
    }
}

TEST_F(CharacterScriptTest, AGivenNameOfAnyContentIsKeptExactly) {
    // Mixes markup, a control character, a line break, bytes that are not valid UTF-8 and 500 more
    // letters. Neither loading nor writing back may trim, escape or repair any of it.
    const std::string name = std::string("<b>Bo</b>\x01\n\xff\xfe<color=#FF0000>") + std::string(500, 'x');
    store.SetString(Key("_GivenName"), name);
    const CharacterScript& stats = Spawn();
    Frames(1);
    EXPECT_EQ(stats.petName, name);
    EXPECT_EQ(store.GetString(Key("_GivenName")), name);
}

}  // namespace
}  // namespace qb
