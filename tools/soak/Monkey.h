// The seeded monkey: picks the next driver command from what the game answered last. It taps anywhere
// on the reference screen, presses controls the last `controls` answer shows as usable, taps live
// objects, presses the back key, waits, types awkward text into shown fields, moves the date both
// ways, relaunches, and writes hostile values of wrong types and extreme sizes under the game's keys.
// Every command it makes is one the driver accepts, so the script it leaves replays as it stands.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "SaveCatalogue.h"
#include "ScriptWrites.h"

namespace qb::soak {

class Monkey {
public:
    /// Where a seed starts: a new player, a player at home with pets and coins, or one sent straight
    /// on a run.
    enum class Start { NewPlayer, AtHome, OnARun };

    /// `screenshot` names the one file every `screenshot` command overwrites.
    Monkey(std::uint64_t seed, const SaveCatalogue& catalogue, std::chrono::sys_days today,
           std::string screenshot);

    Start start() const { return start_; }
    /// The next command.
    std::string Next();
    /// What the game answered to `command`, the last one Next gave.
    void Observe(const std::string& command, const nlohmann::json& answer);
    /// The values the script wrote and its touches, for the save rules.
    const ScriptWrites& writes() const { return writes_; }

private:
    struct Control {
        std::string name;
        bool field = false;
        bool usable = false;
    };
    enum class Move {
        Press,
        TapControl,
        ClickControl,
        Tap,
        Click,
        TapObject,
        Back,
        Wait,
        Frames,
        Enter,
        Date,
        Relaunch,
        Set,
        Screenshot,
        SeekRun
    };

    Move Choose();
    std::optional<std::string> Make(Move move);
    std::string Touch(const std::string& command);
    std::string HostileSet();
    std::string DateJump();
    void QueueStart(const SaveCatalogue& catalogue);
    /// Presses "startJumping" once a pet's panel offers it, tapping pets until it does.
    std::optional<std::string> SeekRun();
    template <class Items>
    const auto& Any(const Items& items) {
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
    }

    std::mt19937_64 random_;
    Start start_;
    std::vector<std::string> keys_;
    std::vector<std::string> stringValues_;
    std::deque<std::string> queued_;
    std::vector<Control> controls_;
    bool controlsFresh_ = false;
    std::vector<std::string> objects_;
    std::vector<std::string> pets_;  // live objects tagged as characters
    bool objectsFresh_ = false;
    std::string gameState_;
    int commandsSinceState_ = 0;
    std::optional<Move> pending_;
    int seekTries_ = 0;
    std::chrono::sys_days date_;
    ScriptWrites writes_;
    std::string screenshot_;
};

}  // namespace qb::soak
