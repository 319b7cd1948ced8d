// The kill test's player: a scripted session that buys food, pets and skins, feeds, renames and
// grooms pets, moves them between the areas, cleans poop and goes on runs, steered by what the game
// shows. It records each command it played with the game's answer and the whole store after it, so
// the same session can be replayed blind and killed anywhere.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "DriverSession.h"
#include "SaveCatalogue.h"
#include "Snapshot.h"

namespace qb::soak {

struct PlayedStep {
    std::string command;
    nlohmann::json answer;
    Snapshot after;  ///< the store once the command had answered
};

class SessionPlayer {
public:
    SessionPlayer(std::uint64_t seed, const SaveCatalogue& catalogue);

    /// Plays about `length` commands on the session; the store as the launch left it comes first.
    /// Nothing, with `problem`, when the game failed to answer.
    std::optional<std::vector<PlayedStep>> Play(DriverSession& session, int length, Snapshot& atLaunch,
                                                std::string& problem);

private:
    enum class Task { Food, Feed, Rename, Groom, Pet, Skin, Run, Poop, Move, Wait, Relaunch };

    bool Act(const std::string& command);
    bool Look();
    bool LookAt(const std::string& tag);
    bool Usable(const std::string& name) const;
    /// Presses the named control when it is usable now.
    bool Press(const std::string& name);
    /// Presses a usable control whose name starts and ends as given.
    bool PressAny(const std::string& prefix, const std::string& suffix);
    bool TapPet();
    bool Do(Task task);
    bool RunUntilGameOver();

    std::mt19937_64 random_;
    const SaveCatalogue& catalogue_;
    DriverSession* session_ = nullptr;
    std::vector<PlayedStep>* steps_ = nullptr;
    int length_ = 0;
    std::string problem_;
    nlohmann::json controls_;
    nlohmann::json state_;
    std::vector<std::string> objects_;
};

}  // namespace qb::soak
