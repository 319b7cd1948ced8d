/*
 * Plays one game session by looking at what the game shows, choosing a task at random and carrying
 * it out as a chain of commands. Play alternates Look and Do. Commands that act on the game go
 * through Act, which runs them, notes the store's commits and records the step, while looks ask
 * the session directly and leave no step. Once problem_ is set, Act and the looks refuse to go on,
 * so a chain stops where it is and Play returns nothing.
 */
#include "SessionPlayer.h"

#include <array>

namespace qb::soak {
namespace {

using nlohmann::json;

constexpr std::array kNames = {"Sir Quill", "Pip the Brave", "Bun-Bun", "Mochi", "Zephyr", "Nutmeg"};
// A run jumps every few frames and ends at the latest after this many commands; the game-over screen
// is looked for every few commands.
constexpr const char* kBetweenJumps = "frames 8";
// Half of these are clicks and half are waits, so one call waits through at most 200 * 8 = 1600
// frames.
constexpr int kLongestRun = 400;
constexpr int kCommandsBetweenLooks = 6;
// Waiting at home: pets wander, get hungry and poop.
constexpr const char* kWaitStep = "frames 5";
// Eight steps of 5 frames make 40 frames; as separate commands, each gets its own answer and its
// own look at the commits.
constexpr int kWaitSteps = 8;

// A state without a canvases array counts as showing nothing.
bool Shows(const json& state, const std::string& canvas) {
    const auto canvases = state.find("canvases");
    if (canvases == state.end() || !canvases->is_array()) return false;
    for (const json& shown : *canvases) {
        if (shown == canvas) return true;
    }
    return false;
}

}  // namespace

SessionPlayer::SessionPlayer(std::uint64_t seed, const SaveCatalogue& catalogue)
    : random_(seed), catalogue_(catalogue) {}

// The length is checked between tasks, so a chain begun just below it is played out and the steps
// can run somewhat past it.
std::optional<std::vector<PlayedStep>> SessionPlayer::Play(DriverSession& session, int length,
                                                           WriteHistory& history, std::string& problem) {
    std::vector<PlayedStep> steps;
    session_ = &session;
    steps_ = &steps;
    history_ = &history;
    length_ = length;
    problem_.clear();
    // Takes in what the launch committed before any command runs, so those commits are not put
    // down to the first command.
    NoteCommits();
    while (problem_.empty() && static_cast<int>(steps.size()) < length_) {
        if (!Look()) break;
        const std::string gameState = state_.value("gameState", "");
        // Press looks again before it judges, so PressAny works on fresh controls here. These
        // screens come first, whatever the game state, and a press starts the loop over with a new
        // look.
        if (Press("agreeButton") || PressAny("choose", "")) continue;
        // Press answers false both for a missing button and for a failed session; only the second
        // ends the play.
        if (!problem_.empty()) break;
        if (gameState == "titlescreenMode") {
            Act("click 540 1500");
        } else if (gameState == "playMode") {
            RunUntilGameOver();
        } else {
            // Runs come up twice as often as the other tasks.
            constexpr std::array kTasks = {Task::Food, Task::Feed, Task::Rename, Task::Groom,
                                           Task::Pet,  Task::Skin, Task::Run,    Task::Run,
                                           Task::Poop, Task::Move, Task::Wait,   Task::Relaunch};
            const Task task =
                kTasks[std::uniform_int_distribution<std::size_t>(0, kTasks.size() - 1)(random_)];
            // A task that cannot go on closes what it opened with the back key.
            if (!Do(task) && problem_.empty()) Act("back");
        }
    }
    // The steps are local to this call, so the pointers must not outlive it.
    session_ = nullptr;
    steps_ = nullptr;
    history_ = nullptr;
    if (!problem_.empty()) {
        problem = problem_;
        return std::nullopt;
    }
    return steps;
}

// The order matters: the commits are noted before EndCommand closes the command, and the step is
// stored last, so each recorded step has exactly one EndCommand.
bool SessionPlayer::Act(const std::string& command) {
    if (!problem_.empty()) return false;
    auto answer = session_->Run(command, problem_);
    if (!answer || !NoteCommits()) return false;
    history_->EndCommand();
    steps_->push_back({command, std::move(*answer)});
    return true;
}

bool SessionPlayer::NoteCommits() {
    const auto writes = session_->Run("keys writes", problem_);
    return writes && history_->Add(*writes, problem_);
}

// Both answers must arrive before either member is replaced, so controls_ and state_ come from the
// same look.
bool SessionPlayer::Look() {
    if (!problem_.empty()) return false;
    auto controls = session_->Run("controls", problem_);
    auto state = controls ? session_->Run("state", problem_) : std::nullopt;
    if (!state) return false;
    controls_ = std::move(controls->at("controls"));
    state_ = std::move(*state);
    return true;
}

bool SessionPlayer::LookAt(const std::string& tag) {
    if (!problem_.empty()) return false;
    auto objects = session_->Run("objects " + tag, problem_);
    if (!objects) return false;
    objects_.clear();
    for (const json& o : objects->at("objects")) objects_.push_back(o.value("name", ""));
    return true;
}

bool SessionPlayer::Usable(const std::string& name) const {
    for (const json& c : controls_) {
        if (c.value("name", "") == name) return c.value("usable", false);
    }
    return false;
}

// Looks anew each time, so every press in a chain is judged by the screen the one before it left.
bool SessionPlayer::Press(const std::string& name) {
    if (!Look() || !Usable(name)) return false;
    return Act("press " + name);
}

// Chooses among the controls of the last look and does not look itself, so callers must look
// first.
bool SessionPlayer::PressAny(const std::string& prefix, const std::string& suffix) {
    std::vector<std::string> names;
    for (const json& c : controls_) {
        const std::string name = c.value("name", "");
        if (c.value("usable", false) && name.starts_with(prefix) && name.ends_with(suffix))
            names.push_back(name);
    }
    // With no names, size() - 1 would wrap around to a huge index.
    if (names.empty()) return false;
    return Act("press " + names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(random_)]);
}

bool SessionPlayer::TapPet() {
    if (!LookAt("Characters") || objects_.empty()) return false;
    return Act("tap-object " +
               objects_[std::uniform_int_distribution<std::size_t>(0, objects_.size() - 1)(random_)]);
}

// Each chain stops at its first step that cannot be done and returns false, which makes Play send
// the back key.
bool SessionPlayer::Do(Task task) {
    switch (task) {
        case Task::Food:
            return Press("shopButton") && Press("foodShopButton") && Look() && PressAny("buy", "Button") &&
                   Press("shopCloseButton");
        case Task::Feed:
            return Press("feedButton") && TapPet() && Press("feedMenuCloseButton");
        case Task::Rename: {
            if (!TapPet() || !Look() || !Usable("nameInput")) return false;
            const std::string name =
                kNames[std::uniform_int_distribution<std::size_t>(0, kNames.size() - 1)(random_)];
            return Act("enter nameInput " + name) && Press("characterInfoCloseButton");
        }
        case Task::Groom:
            // Grooming is optional: without a usable button the chain still goes on to close the
            // panel. A failed session still stops it, since the next Press refuses to look.
            return TapPet() && (Press("groomCharButton") || true) && Press("characterInfoCloseButton");
        case Task::Pet:
            return Press("shopButton") && Press("petShopButton") && Look() && PressAny("buy", "") &&
                   Press("confirmBuyButton") && Press("petReceivedOkButton") && Press("shopCloseButton");
        case Task::Skin:
            return Press("decorateButton") && Look() && PressAny("edit", "Button") &&
                   Press("decoScrollNext") && (Press("decoBuyButton") || true) &&
                   (Press("decoSelectButton") || true) && Press("decorateBackButton") &&
                   Press("decorateSubmenuCloseButton");
        case Task::Run:
            return TapPet() && Press("startJumping") && RunUntilGameOver();
        case Task::Poop:
            if (!LookAt("")) return false;
            // One tap per task; with no Poop among the objects, the player changes area by
            // whichever button is usable.
            for (const std::string& name : objects_) {
                if (name == "Poop") return Act("tap-object Poop");
            }
            return Press("backyardButton") || Press("houseButton");
        case Task::Move:
            return TapPet() && Look() && (Press("transferToBackyard") || Press("transferToRoom"));
        case Task::Wait:
            for (int i = 0; i < kWaitSteps; ++i) {
                if (!Act(kWaitStep)) return false;
            }
            return true;
        case Task::Relaunch:
            return Act("relaunch") && Act("frames 1");
    }
    return false;
}

// Clicks on even turns and waits on odd ones, looking after turns 5, 11, 17 and so on, thus right
// after a wait. False means the run or the session's length ran out first, or a command failed.
bool SessionPlayer::RunUntilGameOver() {
    for (int i = 0; i < kLongestRun && static_cast<int>(steps_->size()) < length_; ++i) {
        if (!Act(i % 2 == 0 ? "click 540 1300" : kBetweenJumps)) return false;
        if (i % kCommandsBetweenLooks != kCommandsBetweenLooks - 1) continue;
        if (!Look()) return false;
        if (state_.value("gameState", "") != "playMode") return true;
        if (Shows(state_, "gameOver")) {
            // One time in four the player tries to revive and, if the button is usable, runs on;
            // otherwise it goes home.
            if (std::uniform_int_distribution<int>(0, 3)(random_) == 0 && Press("reviveByCoinsButton"))
                continue;
            return Press("gameOverHomeButton");
        }
    }
    return false;
}

}  // namespace qb::soak
