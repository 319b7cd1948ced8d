// The home's frame cost: one headless frame of the whole game scene with six pets wandering the House,
// budget 100 µs.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameSession.h"
#include "pets/CharacterDataManager.h"
#include "pets/PetCatalogue.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/SpriteLibrary.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

constexpr std::uint64_t kSeed = 7;
constexpr Vec2 kTitleTapPoint{540.0f, 1500.0f};
/// Frames played before measuring: the pets are out and about.
constexpr int kWarmUpFrames = 90;
constexpr CalendarDate kToday{2026, 3, 14};

/// The game as the app builds it, past the title, with every pet of the catalogue in the House.
struct HomeWorld {
    MemoryStore store;
    FixedClock clock{kToday};
    SpriteLibrary sprites;
    std::unique_ptr<GameSession> session;

    HomeWorld() {
        Log::SetQuiet(true);
        SetPresenceFlag(store, SaveKeys::kDoneWithAgreement);
        SetPresenceFlag(store, SaveKeys::kStartingCharacter);
        store.SetString(SaveKeys::kCurrentArea, std::string(SaveKeys::kHouse));
        std::string error;
        const std::optional<PetCatalogue> pets = PetCatalogue::Load(ContentPaths{QB_CONTENT_DIR}, error);
        for (const PetKind& kind : pets->kinds()) {
            SetPresenceFlag(store, kind.id);
            SetPresenceFlag(store, SaveKeys::PetKey(kind.id, SaveKeys::kActiveSuffix));
        }
        session = std::make_unique<GameSession>(Platform{.store = &store, .clock = &clock, .sprites = &sprites},
                                                kSeed, GameSession::SceneKind::Game);
        Frame();
        session->services().input.FingerDown(0, kTitleTapPoint);
        Frame();
        session->services().input.FingerUp(0, kTitleTapPoint);
        for (int n = 0; n < kWarmUpFrames; ++n) Frame();
    }
    ~HomeWorld() { session->Quit(); }

    void Frame() {
        session->Tick(GameTime::kFrameSeconds);
        session->FinishFrame();
    }
};

void BM_HomeFrameSixPets(benchmark::State& state) {
    HomeWorld world;
    for (auto _ : state) world.Frame();
    state.counters["pets"] = static_cast<double>(CharacterDataManager::i->houseCharList.size());
}
BENCHMARK(BM_HomeFrameSixPets)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace qb

BENCHMARK_MAIN();
