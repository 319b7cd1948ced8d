// The kill test's player: a scripted session that buys food, pets and skins, feeds, renames and
// grooms pets, moves them between the areas, cleans poop and goes on runs, steered by what the game
// shows. It records each command it played with the game's answer and every commit the store made, so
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
#include "WriteHistory.h"

namespace qb::soak {

struct PlayedStep {
    std::string command;
    nlohmann::json answer;
};

class SessionPlayer {
public:
    SessionPlayer(std::uint64_t seed, const SaveCatalogue& catalogue);

    /// Plays about `length` commands on a session started with --journal-writes, noting the commits
    /// (the launch's first) in `history`. Nothing, with `problem`, when the game failed to answer.
    std::optional<std::vector<PlayedStep>> Play(DriverSession& session, int length, WriteHistory& history,
                                                std::string& problem);

private:
    enum class Task { Food, Feed, Rename, Groom, Pet, Skin, Run, Poop, Move, Wait, Relaunch };

    bool Act(const std::string& command);
    /// Notes the commits the store made since the last look.
    bool NoteCommits();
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
    WriteHistory* history_ = nullptr;
    int length_ = 0;
    std::string problem_;
    nlohmann::json controls_;
    nlohmann::json state_;
    std::vector<std::string> objects_;
};

}  // namespace qb::soak
