// A career: the reader plays one pet's save run after run, across game days of 15 minutes of play.
// The pet levels up as the game credits its experience; after each run the bot feeds it the cheapest
// food and grooms it when it turns mucky, paying for both. Prints the "Time to afford" table: the
// runs, minutes of play and days until the coins saved from the start reach each pet's price and the
// whole catalogue's, with the daily gift and the day's two coin videos and without them.
// Usage: run_career [RUNS [PET]]   (at most RUNS runs, 400 unless told; the career's pet, Quillby unless
// told)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "RunBots.h"
#include "pets/PetCatalogue.h"
#include "pets/PetStatTables.h"
#include "platform/ContentFile.h"
#include "shell/SaveKeys.h"

namespace {

using qb::ContentFile;

constexpr float kSecondsPerDay = 15.0f * 60.0f;
/// Play time between two runs: the game-over card, the home and the start of the next run.
constexpr float kSecondsBetweenRuns = 20.0f;
constexpr int kDailyGift = 100;
constexpr int kCoinVideos = 2 * 200;
/// A pet turns mucky below this share of full hygiene, and the bot grooms it then.
constexpr float kMuckyShare = 0.3f;

struct Goal {
    std::string name;
    long price = 0;
};

/// Each other pet's price, the random pet's, and the whole catalogue: every other pet and every skin.
std::vector<Goal> Goals(const qb::ContentPaths& content, const qb::PetCatalogue& pets,
                        const std::string& pet) {
    std::vector<Goal> goals;
    long everything = 0;
    for (const qb::PetKind& kind : pets.kinds()) {
        if (kind.id == pet) continue;
        goals.push_back({kind.displayName, kind.price});
        everything += kind.price;
    }
    goals.push_back({"a random pet", pets.randomCharPrice()});
    std::stable_sort(goals.begin(), goals.end(),
                     [](const Goal& a, const Goal& b) { return a.price < b.price; });
    const ContentFile decorations = ContentFile::Load(content, "decorations.json");
    for (const ContentFile::Value& decoration : decorations.root()["decorations"].Elements()) {
        for (const ContentFile::Value& skin : decoration["skins"].Elements())
            everything += skin["price"].WholeNumber();
    }
    goals.push_back({"every pet and every skin", everything});
    return goals;
}

/// What one run of the career brought, and what its upkeep cost.
struct Run {
    int coins = 0;
    int upkeep = 0;
    float seconds = 0.0f;
};

/// When the coins earned since the start, less the upkeep, first reached a price.
struct Reached {
    int run = 0;
    float minutes = 0.0f;
    int day = 0;
};

std::optional<Reached> Reach(const std::vector<Run>& runs, long price, bool giftAndVideos) {
    long earned = 0;
    float played = 0.0f, today = kSecondsPerDay;
    int day = 0;
    for (std::size_t n = 0; n < runs.size(); ++n) {
        const float length = runs[n].seconds + kSecondsBetweenRuns;
        if (today + length > kSecondsPerDay) {
            ++day;
            today = 0.0f;
            if (giftAndVideos) earned += kDailyGift + kCoinVideos;
        }
        today += length;
        played += length;
        earned += runs[n].coins - runs[n].upkeep;
        if (earned >= price) return Reached{static_cast<int>(n) + 1, played / 60.0f, day};
    }
    return std::nullopt;
}

void PrintCell(const std::optional<Reached>& reached) {
    if (reached) {
        std::printf(" %d | %.0f min | %d |", reached->run, reached->minutes, reached->day);
    } else {
        std::printf(" - | - | - |");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int most = argc > 1 ? std::atoi(argv[1]) : 400;
    const std::string pet = argc > 2 ? argv[2] : "Quillby";
    const qb::ContentPaths content{QB_CONTENT_DIR};
    std::string error;
    const auto pets = qb::PetCatalogue::Load(content, error);
    if (!pets) {
        std::fprintf(stderr, "run_career: %s\n", error.c_str());
        return 2;
    }
    const std::vector<Goal> goals = Goals(content, *pets, pet);
    const ContentFile foods = ContentFile::Load(content, "foods.json");
    int foodPrice = 0;
    for (const ContentFile::Value& food : foods.root()["foods"].Elements()) {
        const int price = food["price"].WholeNumber();
        foodPrice = foodPrice ? std::min(foodPrice, price) : price;
    }
    const int groomingPrice =
        ContentFile::Load(content, "home.json").root()["panel"]["groomingCost"].WholeNumber();

    qb::MemoryStore save;
    const std::string mood = qb::SaveKeys::PetKey(pet, qb::SaveKeys::kStatusPointsSuffix);
    const std::string hygiene = qb::SaveKeys::PetKey(pet, qb::SaveKeys::kHygienePointsSuffix);
    const std::string level = qb::SaveKeys::PetKey(pet, qb::SaveKeys::kCharLevelSuffix);
    std::vector<Run> runs;
    for (int n = 0; n < most; ++n) {
        const qb::bots::Outcome outcome = qb::bots::PlayRun(
            qb::bots::kReader, static_cast<std::uint64_t>(n) + 1, 300.0f, pet, content, &save);
        Run run{outcome.coins, 0, outcome.seconds};
        // The cheapest food makes up the mood a game over takes; grooming brings back full hygiene.
        if (save.GetFloat(mood, qb::PetStatTables::kFullMood) < qb::PetStatTables::kFullMood) {
            run.upkeep += foodPrice;
            save.SetFloat(mood, qb::PetStatTables::kFullMood);
        }
        if (save.GetFloat(hygiene, qb::PetStatTables::kFullHygiene) <
            kMuckyShare * qb::PetStatTables::kFullHygiene) {
            run.upkeep += groomingPrice;
            save.SetFloat(hygiene, qb::PetStatTables::kFullHygiene);
        }
        runs.push_back(run);
        if (Reach(runs, goals.back().price, false)) break;
    }

    float seconds = 0.0f;
    long coins = 0, upkeep = 0;
    for (const Run& run : runs) {
        seconds += run.seconds;
        coins += run.coins;
        upkeep += run.upkeep;
    }
    std::printf(
        "A career of %zu runs with %s (level %d at the end): %.0f coins a run, %.0f a minute of running, "
        "upkeep %.0f a run\n\n",
        runs.size(), pet.c_str(), save.GetInt(level, 1),
        static_cast<float>(coins) / static_cast<float>(runs.size()),
        60.0f * static_cast<float>(coins) / seconds,
        static_cast<float>(upkeep) / static_cast<float>(runs.size()));
    std::printf(
        "| to afford | price | with gift and videos: runs | play | days | without: runs | play | days |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const Goal& goal : goals) {
        std::printf("| %s | %ld |", goal.name.c_str(), goal.price);
        PrintCell(Reach(runs, goal.price, true));
        PrintCell(Reach(runs, goal.price, false));
        std::printf("\n");
    }
    return 0;
}
