// The headless script driver: one command per line in, one JSON object per command out.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Vec2.h"

namespace qb {

class App;

class ScriptDriver {
public:
    static constexpr int kFailureStatus = 2;
    /// The frames a swipe's finger takes to travel.
    static constexpr int kSwipeFrames = 4;

    ScriptDriver(App& app, std::ostream& out);

    /// Runs every line; stops at the first failing command. Returns 0, or kFailureStatus.
    int Run(std::istream& script);

private:
    /// A command's words after its name, and the rest of the line after the name (for texts).
    struct Args {
        std::vector<std::string> words;
        std::string rest;
    };
    /// A command fills `result`, or returns an error message.
    using Command = std::function<std::string(const Args&, nlohmann::json& result)>;

    void Register(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }
    /// Runs one line; an empty result prints nothing (comments, blank lines).
    std::string Execute(const std::string& line, nlohmann::json& result);

    std::string Frames(const Args& args, nlohmann::json& result);
    std::string Wait(const Args& args, nlohmann::json& result);
    std::string Get(const Args& args, nlohmann::json& result);
    std::string Set(const Args& args, nlohmann::json& result);
    std::string Keys(const Args& args, nlohmann::json& result);
    /// The store's commits since the last `keys writes`, oldest first, each a list of its changes.
    std::string KeyWrites(nlohmann::json& result);
    std::string State(const Args& args, nlohmann::json& result);
    std::string Objects(const Args& args, nlohmann::json& result);
    std::string Date(const Args& args, nlohmann::json& result);
    std::string Relaunch(const Args& args, nlohmann::json& result);
    std::string Press(const Args& args, nlohmann::json& result);
    std::string Controls(const Args& args, nlohmann::json& result);
    /// A finger down in one frame and up in the next (a tap), or down and up within one frame (a
    /// quick click or a trackpad tap).
    enum class Touching { TwoFrames, OneFrame };
    std::string TapPoint(const Args& args, Touching touching, nlohmann::json& result);
    /// A finger down at the first point, moved to the second over kSwipeFrames frames, and lifted.
    std::string Swipe(const Args& args, nlohmann::json& result);
    std::string TapObject(const Args& args, Touching touching, nlohmann::json& result);
    std::string TapControl(const Args& args, Touching touching, nlohmann::json& result);
    std::string Back(const Args& args, nlohmann::json& result);
    std::string Enter(const Args& args, nlohmann::json& result);
    std::string Screenshot(const Args& args, nlohmann::json& result);
    std::string Audio(const Args& args, nlohmann::json& result);
    std::string Spawn(const Args& args, nlohmann::json& result);
    /// A finger down and up at a reference point, then the frame that sees the release.
    void TapAt(Vec2 point, Touching touching, nlohmann::json& result);
    std::string Expect(const Args& args, nlohmann::json& result, bool wanted);

    // The stand-ins for the phone's services: their next answers, and what they were asked.
    void RegisterServiceCommands();
    std::string Ads(const Args& args, nlohmann::json& result);
    std::string Store(const Args& args, nlohmann::json& result);
    std::string SignIn(const Args& args, nlohmann::json& result);
    std::string GameServicesReport(const Args& args, nlohmann::json& result);
    std::string GrownUp(const Args& args, nlohmann::json& result);
    std::string Share(const Args& args, nlohmann::json& result);
    std::string HapticsReport(const Args& args, nlohmann::json& result);
    std::string Links(const Args& args, nlohmann::json& result);

    App& app_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
    int lineNumber_ = 0;
    /// The store as each `keys mark NAME` saw it.
    std::map<std::string, nlohmann::json> keyMarks_;
};

}  // namespace qb
