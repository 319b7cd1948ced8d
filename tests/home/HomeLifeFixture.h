// The whole game scene as the app builds it (every subsystem, Box2D, a store in memory), entered into
// the home with chosen pets, ticked frame by frame; helpers to drop food, find pets and their parts.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "home/CharacterAI.h"
#include "home/FeedingManager.h"
#include "home/FoodDataManager.h"
#include "home/HomeLifeSettings.h"
#include "home/PoopManager.h"
#include "pets/CharacterDataManager.h"
#include "pets/CharacterInfoUIManager.h"
#include "pets/CharacterScript.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/SpriteLibrary.h"
#include "platform/standin/StandinHaptics.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb::test {

/// Counts the raises of an event from the moment it is made. The handler keeps the count alive, since
/// handlers stay until the scene is torn down.
class EventCount {
public:
    explicit EventCount(Event& event) {
        event.Subscribe([count = count_] { ++*count; });
    }
    int count() const { return *count_; }

private:
    std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

struct HomeLifeFixture : ::testing::Test {
    static constexpr Vec2 kTitleTapPoint{540.0f, 1500.0f};

    MemoryStore store;
    /// The store the game is built on at the next launch; the fixture's own when none.
    KeyValueStore* launchStore = nullptr;
    SpriteLibrary sprites;
    /// The phone's vibration, lent to every launch.
    StandinHaptics standinHaptics;
    std::unique_ptr<GameSession> session;

    HomeLifeFixture() { Log::SetQuiet(true); }
    ~HomeLifeFixture() override {
        Close();
        Log::SetQuiet(false);
    }

    /// Builds the game on the store and runs its first frame.
    void Launch(std::uint64_t seed = 1) {
        Platform platform;
        platform.store = launchStore ? launchStore : &store;
        platform.sprites = &sprites;
        session = std::make_unique<GameSession>(platform, seed, GameSession::SceneKind::Game);
        session->services().haptics = &standinHaptics;
        Frames(1);
    }
    /// Quits as the game does (its quit handlers run) and tears the scene down.
    void Close() {
        if (!session) return;
        session->Quit();
        session.reset();
    }
    /// Launches with the pets owned and placed (the first ones in the House, `backyard` in the
    /// Backyard), the title passed, into the area stored in "CurrentArea" (the House when none).
    void EnterHome(std::initializer_list<const char*> pets,
                   std::initializer_list<const char*> backyard = {}) {
        SetPresenceFlag(store, SaveKeys::kDoneWithAgreement);
        SetPresenceFlag(store, SaveKeys::kStartingCharacter);
        for (auto list : {pets, backyard}) {
            for (const char* pet : list) {
                SetPresenceFlag(store, pet);
                SetPresenceFlag(store, SaveKeys::PetKey(pet, SaveKeys::kActiveSuffix));
            }
        }
        for (const char* pet : backyard)
            SetPresenceFlag(store, SaveKeys::PetKey(pet, SaveKeys::kIsOnBackyardSuffix));
        Close();
        Launch();
        Tap(kTitleTapPoint);
        Frames(1);
    }

    Scene& scene() { return session->scene(); }
    Services& services() { return session->services(); }
    GameStateManager& flow() { return *GameStateManager::i; }
    FeedingManager& feeding() { return *FeedingManager::i; }
    PoopManager& poops() { return *PoopManager::i; }
    CharacterInfoUIManager& panel() { return *CharacterInfoUIManager::i; }
    StandinHaptics& haptics() { return standinHaptics; }

    void Frames(int count) {
        for (int n = 0; n < count; ++n) {
            session->Tick(GameTime::kFrameSeconds);
            session->FinishFrame();
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds / GameTime::kFrameSeconds))); }
    /// Ticks until the condition holds; false when it did not within `maxFrames`.
    bool FramesUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int n = 0; n < maxFrames; ++n) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
    /// A finger down and up at the reference point, over two frames.
    void Tap(Vec2 point) {
        services().input.FingerDown(0, point);
        Frames(1);
        services().input.FingerUp(0, point);
        Frames(1);
    }
    void TapWorld(Vec2 world) { Tap(ScreenOf(world)); }
    Vec2 ScreenOf(Vec2 world) { return scene().mainCamera()->WorldToScreen(world); }
    /// Clicks the control as the script driver does; fails the test when it cannot be used.
    void Press(const std::string& name) {
        auto* button = dynamic_cast<Button*>(session->ui().FindControl(name));
        ASSERT_NE(button, nullptr) << "no button " << name;
        ASSERT_TRUE(button->Click()) << name << " is not usable";
        Frames(1);
    }
    bool Usable(const std::string& name) {
        const UiControl* control = session->ui().FindControl(name);
        return control && control->IsUsable();
    }
    bool Active(const Component* part) { return part && part->gameObject().activeInHierarchy(); }
    static bool Drawn(const Canvas* canvas) { return canvas && canvas->IsDrawn(); }

    GameObject* Pet(const std::string& name) { return scene().Find(name); }
    CharacterScript& Stats(const std::string& name) { return *Pet(name)->GetComponent<CharacterScript>(); }
    CharacterAI& AI(const std::string& name) { return *Pet(name)->GetComponent<CharacterAI>(); }
    /// Stops the pet where it is: it stands on its wander target for a long while.
    void Hold(const std::string& name) {
        CharacterAI& ai = AI(name);
        ai.minAndMaxIdleTime = {1000.0f, 1000.0f};
        ai.curWandering = true;
        ai.moveTargetPos = Pet(name)->transform().position();
    }
    /// Moves the pet and keeps it standing there.
    void PlacePet(const std::string& name, Vec2 at) {
        Pet(name)->transform().SetPosition(at);
        Hold(name);
    }
    float StoredMood(const std::string& pet) {
        return store.GetFloat(SaveKeys::PetKey(pet, SaveKeys::kStatusPointsSuffix));
    }

    FoodData& Food(const std::string& name) { return *FoodDataManager::i->FindFood(name); }
    /// A food of the catalogue lying at the point, as a drop leaves it.
    GameObject& PlaceFood(const std::string& name, Vec2 at) {
        GameObject& food = scene().Instantiate(Food(name).food);
        food.transform().SetPosition(at);
        return food;
    }
    /// Owns `count` of the food, as a purchase leaves it, and opens the feeding menu on it.
    void OpenFeedingWith(std::initializer_list<std::pair<const char*, int>> foods) {
        for (auto [name, count] : foods) {
            store.SetInt(name, count);
            FoodDataManager::i->AddOwnedFood(Food(name));
        }
        feeding().UpdateCurFood();
        Press("feedButton");
    }
};

}  // namespace qb::test
