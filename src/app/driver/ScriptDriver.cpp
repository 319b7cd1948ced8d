/*
 * Reads a script line by line, looks up the first word in a table of commands and prints what the
 * command reports as JSON. Handlers share one contract: an empty string means success, and any
 * other string is an error that ends the run. Commands that imitate a player first queue input or
 * call a control, then run frames so the game can react before the answer is written. The expect
 * commands call Execute again on the text inside their own line, so a check runs the inner command
 * with all its effects. Handlers reach the game through app_, and the driver itself keeps just the
 * line count and the key marks between commands.
 */
#include "app/driver/ScriptDriver.h"

#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/App.h"
#include "app/driver/JsonMatch.h"
#include "app/driver/StoredJson.h"
#include "platform/AudioMixer.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/InputField.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/ShallowJson.h"
#include "platform/UiRect.h"

namespace qb {
namespace {

using nlohmann::json;

// The indent of -1 keeps the whole value on one line, which the one-answer-per-line output depends
// on.
std::string Dump(const json& value) {
    // Stored strings may hold any bytes; invalid UTF-8 is shown replaced rather than failing.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Succeeds only if the number takes up the whole text, so "12x", "+5" and an empty text fail, and
// so does a value too large for the type. For floating types from_chars also accepts "inf" and
// "nan", so callers must check the range or finiteness themselves.
template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

json Vec(Vec2 v) { return json::array({v.x, v.y}); }

// The longest stretch one frames or wait command may run: a day of game time.
constexpr int kMostFrames = 24 * 60 * 60 * GameTime::kTargetFrameRate;
// Deeper JSON than this in an expect is refused: matching and printing it would recurse as deep.
constexpr int kDeepestJson = 64;

/// A key at the start of `text`: in double quotes when it holds spaces, else the first word. Sets
/// `after` to the text that follows it; returns an error message, or nothing.
std::string TakeKey(const std::string& text, std::string& key, std::string& after) {
    std::size_t end = 0;
    if (text.starts_with('"')) {
        // The next quote closes the key; there is no escape, so a key that holds a quote can't be
        // written in this form. For the text "my key" int 3, with its quotes, the key is my key
        // and the text after it is int 3.
        const auto close = text.find('"', 1);
        if (close == std::string::npos) return "the key " + text + " has no closing quote";
        key = text.substr(1, close - 1);
        end = close + 1;
        // Without this check, text glued to the closing quote would silently become the start of
        // what follows the key.
        if (end < text.size() && text[end] != ' ' && text[end] != '\t')
            return "a space must follow the key's closing quote";
    } else {
        // With no blank in the text the search gives npos, and the minimum turns that into the end
        // of the text.
        end = std::min(text.find_first_of(" \t"), text.size());
        key = text.substr(0, end);
    }
    // Catches a pair of quotes with nothing between them.
    if (key.empty()) return "the key is empty";
    const auto next = text.find_first_not_of(" \t", end);
    after = next == std::string::npos ? "" : text.substr(next);
    return {};
}

}  // namespace

// Fills the command table. The stored functions capture this driver's address, so the driver must
// stay where it was built, and the app and the stream must outlive it. Registering a name a second
// time replaces the earlier command.
ScriptDriver::ScriptDriver(App& app, std::ostream& out) : app_(app), out_(out) {
    // Turns a member function into a Command, for handlers that need nothing beyond the arguments
    // and the result.
    auto bind = [this](auto method) {
        return [this, method](const Args& a, json& r) { return (this->*method)(a, r); };
    };
    Register("frames", bind(&ScriptDriver::Frames));
    Register("wait", bind(&ScriptDriver::Wait));
    Register("get", bind(&ScriptDriver::Get));
    Register("set", bind(&ScriptDriver::Set));
    Register("keys", bind(&ScriptDriver::Keys));
    Register("state", bind(&ScriptDriver::State));
    Register("objects", bind(&ScriptDriver::Objects));
    Register("date", bind(&ScriptDriver::Date));
    Register("relaunch", bind(&ScriptDriver::Relaunch));
    Register("press", bind(&ScriptDriver::Press));
    Register("controls", bind(&ScriptDriver::Controls));
    // The tap and click commands share their handlers and differ only in whether the release comes
    // a frame after the touch or within the same one.
    Register("tap", [this](const Args& a, json& r) { return TapPoint(a, Touching::TwoFrames, r); });
    Register("click", [this](const Args& a, json& r) { return TapPoint(a, Touching::OneFrame, r); });
    Register("tap-object", [this](const Args& a, json& r) { return TapObject(a, Touching::TwoFrames, r); });
    Register("click-object", [this](const Args& a, json& r) { return TapObject(a, Touching::OneFrame, r); });
    Register("tap-control", [this](const Args& a, json& r) { return TapControl(a, Touching::TwoFrames, r); });
    Register("click-control",
             [this](const Args& a, json& r) { return TapControl(a, Touching::OneFrame, r); });
    Register("swipe", bind(&ScriptDriver::Swipe));
    Register("back", bind(&ScriptDriver::Back));
    Register("enter", bind(&ScriptDriver::Enter));
    Register("screenshot", bind(&ScriptDriver::Screenshot));
    Register("audio", bind(&ScriptDriver::Audio));
    Register("spawn", bind(&ScriptDriver::Spawn));
    Register("expect", [this](const Args& a, json& r) { return Expect(a, r, true); });
    Register("expect-not", [this](const Args& a, json& r) { return Expect(a, r, false); });
    RegisterServiceCommands();
}

int ScriptDriver::Run(std::istream& script) {
    std::string line;
    while (std::getline(script, line)) {
        // Counts blank and comment lines too, so the number in an error matches the line in the
        // script. A second Run on the same driver goes on counting from where the first ended.
        ++lineNumber_;
        json result;
        const std::string error = Execute(line, result);
        if (!error.empty()) {
            // Whatever the command had already put in the result is dropped; a failure prints just
            // the message and the line. Ending with endl flushes, so a program feeding commands
            // through a pipe can read each answer at once.
            out_ << Dump(json{{"error", error}, {"line", lineNumber_}}) << std::endl;
            return kFailureStatus;
        }
        // The result starts as null for each line and stays so for comments and blanks.
        if (!result.is_null()) out_ << Dump(result) << std::endl;
    }
    return 0;
}

// Splits a line in two ways: words, cut at blanks, and rest, which keeps the inner spacing. The
// line "enter Name Big  Cat" gives the words Name, Big and Cat, and a rest of "Name Big  Cat" with
// both spaces. Blanks and a carriage return at the end are cut first, so no argument can end in a
// space.
std::string ScriptDriver::Execute(const std::string& rawLine, json& result) {
    std::string line = rawLine;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    // A # marks a comment only as the first character after the indent; further on it is ordinary
    // text.
    if (first == std::string::npos || line[first] == '#') return {};

    std::istringstream words(line.substr(first));
    std::string name;
    words >> name;
    Args args;
    for (std::string word; words >> word;) args.words.push_back(word);
    // The indent was never cut from the line, so the search has to start at first plus the length
    // of the name.
    const auto restStart = line.find_first_not_of(" \t", first + name.size());
    args.rest = restStart == std::string::npos ? "" : line.substr(restStart);

    auto command = commands_.find(name);
    if (command == commands_.end()) return "unknown command '" + name + "'";
    return command->second(args, result);
}

std::string ScriptDriver::Frames(const Args& args, json& result) {
    int count = 0;
    // The number of words is tested first, which keeps words[0] from being read when there is
    // none. Zero is allowed and runs no frames.
    if (args.words.size() != 1 || !ParseNumber(args.words[0], count) || count < 0 || count > kMostFrames) {
        return "frames needs one whole number of frames from 0 to " + std::to_string(kMostFrames) +
               " (a day of game time)";
    }
    app_.RunFrames(count);
    result = {{"frames", count}, {"frame", app_.framesRun()}};
    return {};
}

// Turns seconds into whole frames, rounding up so the game runs for at least the time asked. At 30
// frames a second, 0.11 s is 3.3 frames and runs 4.
std::string ScriptDriver::Wait(const Args& args, json& result) {
    constexpr double kLongestWait = static_cast<double>(kMostFrames) / GameTime::kTargetFrameRate;
    double seconds = 0;
    // Written as !(seconds >= 0) so that NaN, which fails every comparison, is refused as well.
    // The upper limit stops infinity and keeps the later cast to int in range.
    if (args.words.size() != 1 || !ParseNumber(args.words[0], seconds) || !(seconds >= 0) ||
        seconds > kLongestWait) {
        return "wait needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kLongestWait)) +
               " (a day of game time)";
    }
    // A small tolerance keeps 0.5 s at 15 frames instead of 16 from float noise.
    const int count = static_cast<int>(std::ceil(seconds * GameTime::kTargetFrameRate - 1e-6));
    app_.RunFrames(count);
    result = {{"waited", seconds}, {"frames", count}, {"frame", app_.framesRun()}};
    return {};
}

std::string ScriptDriver::Get(const Args& args, json& result) {
    if (args.rest.empty()) return "get needs a key";
    // The whole rest of the line is the key, so quotes are needed only to match set.
    std::string key = args.rest, after;
    if (key.starts_with('"')) {
        // key starts out as the whole rest and is overwritten here, which is why the text is
        // passed from args.rest and not from key.
        if (std::string error = TakeKey(args.rest, key, after); !error.empty()) return "get: " + error;
        if (!after.empty()) return "get: nothing may follow the quoted key";
    }
    const auto value = app_.store().Get(key);
    result = {{"key", key}};
    // A missing key is an answer, not an error, so a script can use expect to check that a key is
    // absent.
    if (!value) {
        result["absent"] = true;
    } else {
        result.update(StoredToJson(*value));
    }
    return {};
}

// Takes the line apart from the left: key, type, then value. For the line: set "pet name" string
// Big Cat, the key is pet name, the type is string and the value is Big Cat. Quotes around the
// value would be stored as part of it.
std::string ScriptDriver::Set(const Args& args, json& result) {
    constexpr const char* kUsage =
        "set needs KEY int|float|string VALUE (a KEY with spaces in double quotes)";
    if (args.rest.empty()) return kUsage;
    std::string key, afterKey;
    if (std::string error = TakeKey(args.rest, key, afterKey); !error.empty()) return "set: " + error;
    const auto typeEnd = std::min(afterKey.find_first_of(" \t"), afterKey.size());
    const std::string type = afterKey.substr(0, typeEnd);
    // Empty only when nothing follows the key, since TakeKey has skipped the blanks before the
    // type.
    if (type.empty()) return kUsage;
    // The value is the rest of the line after the type, so strings may hold spaces.
    const auto valueAt = afterKey.find_first_not_of(" \t", typeEnd);
    const std::string value = valueAt == std::string::npos ? "" : afterKey.substr(valueAt);
    KeyValueStore& store = app_.store();
    if (type == "int") {
        std::int32_t v = 0;
        // The parse refuses rather than wraps: 2147483648 is one too many for 32 bits and fails.
        if (!ParseNumber(value, v)) return "set " + key + ": '" + value + "' is not a 32-bit whole number";
        store.SetInt(key, v);
    } else if (type == "float") {
        float v = 0;
        if (!ParseNumber(value, v) || !std::isfinite(v)) return "set " + key + ": '" + value + "' is not a finite number";
        store.SetFloat(key, v);
    } else if (type == "string") {
        // The value may be empty, so a line that ends after the type stores an empty string.
        store.SetString(key, value);
    } else {
        return "set: type must be int, float or string, not '" + type + "'";
    }
    // Asked after the write, so at this point the store already holds the new value even though
    // the command fails.
    if (const std::optional<std::string> reason = store.UnsavedReason()) {
        return "set " + key + ": not saved: " + *reason +
               " The game keeps the value and writes it once the disk takes writes again.";
    }
    result = {{"key", key}};
    // Reads the value back, so the answer shows what the store holds and not what was typed. The
    // key was set just above, so Get has a value to give.
    result.update(StoredToJson(*store.Get(key)));
    return {};
}

// Starts from a listing of the whole store, and each mode adds its own part to that listing.
// Errors found after this point discard it.
std::string ScriptDriver::Keys(const Args& args, json& result) {
    json keys = json::object();
    for (const auto& [key, value] : app_.store().Entries()) keys[key] = StoredToJson(value);
    result = {{"keys", keys}};
    if (args.words.empty()) return {};
    constexpr const char* kUsage = "keys takes nothing, writes, mark [NAME] or since-mark [NAME]";
    if (args.words.size() > 2) return kUsage;
    if (args.words[0] == "writes") return args.words.size() == 1 ? KeyWrites(result) : kUsage;
    // Marks without a name share the empty name, so they work as one more mark beside the named
    // ones.
    const std::string name = args.words.size() == 2 ? args.words[1] : "";
    if (args.words[0] == "mark") {
        // Stores a copy, which later writes to the store don't touch. Marking the same name again
        // replaces the old copy.
        keyMarks_[name] = keys;
        result["marked"] = keys.size();
        return {};
    }
    if (args.words[0] != "since-mark") return kUsage;
    const auto mark = keyMarks_.find(name);
    if (mark == keyMarks_.end()) return "no keys mark " + (name.empty() ? std::string("yet") : "named " + name);
    const json& then = mark->second;
    // Which keys came, went or changed type or value since the mark.
    json added = json::array(), removed = json::array(), changed = json::array();
    for (const auto& [key, value] : keys.items()) {
        // Asking contains first matters: reading a missing key from a const JSON object is
        // undefined. With a = 1 and b = 2 at the mark, and b = 3 and c = 4 now, c is added, b is
        // changed and a is removed.
        if (!then.contains(key)) {
            added.push_back(key);
        } else if (then[key] != value) {
            changed.push_back(key);
        }
    }
    for (const auto& [key, value] : then.items()) {
        if (!keys.contains(key)) removed.push_back(key);
    }
    const bool same = added.empty() && removed.empty() && changed.empty();
    result["sinceMark"] = {{"added", added},
                           {"removed", removed},
                           {"changed", changed},
                           {"same", same},
                           {"count", {{"added", added.size()}, {"removed", removed.size()}, {"changed", changed.size()}}}};
    return {};
}

std::string ScriptDriver::KeyWrites(json& result) {
    // The journal is optional, and a null pointer means that no commits are being recorded.
    std::vector<StoreCommit>* journal = app_.storeJournal();
    if (!journal) return "keys writes needs the game started with --journal-writes";
    result["commits"] = CommitsToJson(*journal);
    // Empties the journal once it has been converted, so the next call starts from here. This also
    // happens when the command runs inside expect, even if the check then fails.
    journal->clear();
    return {};
}

std::string ScriptDriver::State(const Args&, json& result) {
    GameSession& session = app_.session();
    json objects = json::array();
    // Only top-level objects are listed, so their own active flag decides; the canvases below are
    // sought through the whole scene.
    for (GameObject* root : session.scene().Roots()) {
        if (root->activeSelf()) objects.push_back(root->name());
    }
    json canvases = json::array();
    session.scene().ForEachObject([&](GameObject& o) {
        if (Canvas* canvas = o.GetComponent<Canvas>(); canvas && canvas->IsDrawn()) canvases.push_back(o.name());
    });
    // gameState and area are set to null first so the keys are present even in a scene that
    // doesn't describe itself.
    result = {{"gameState", nullptr}, {"area", nullptr}, {"canvases", canvases}, {"objects", objects},
              {"timeScale", session.services().time.timeScale}, {"frame", app_.framesRun()},
              {"unsaved", nullptr}};
    if (const std::optional<std::string> reason = app_.store().UnsavedReason()) result["unsaved"] = *reason;
    // Comes last so that the scene's own description can fill in or replace the members set above.
    if (session.describeState) session.describeState(result);
    return {};
}

std::string ScriptDriver::Objects(const Args& args, json& result) {
    if (args.words.size() > 1) return "objects takes at most one tag";
    json list = json::array();
    app_.session().scene().ForEachObject([&](GameObject& o) {
        // Leaves out objects switched off through a parent, and destroyed ones that the scene
        // still visits.
        if (!o.activeInHierarchy() || o.IsDestroyed()) return;
        if (!args.words.empty() && !o.CompareTag(args.words[0])) return;
        list.push_back({{"name", o.name()}, {"tag", o.tag()}, {"position", Vec(o.transform().position())}});
    });
    result = {{"objects", list}};
    return {};
}

std::string ScriptDriver::Date(const Args& args, json& result) {
    if (args.words.size() != 1) return "date needs YYYY-MM-DD";
    const auto date = CalendarDate::Parse(args.words[0]);
    // An unreadable date and a refused one get different messages, so a script's writer can tell a
    // typing mistake from a run that doesn't allow the change.
    if (!date) return "date: '" + args.words[0] + "' is not a date of the form YYYY-MM-DD";
    if (!app_.SetDate(*date)) return "date can only be set in headless runs";
    result = {{"date", date->ToString()}};
    return {};
}

// The marks made by keys live in the driver, so they outlast a relaunch and can show what changed
// in the store across it. Handlers ask app_ for the session and store on each call; keeping a
// reference to either between commands would tie them to the state before the relaunch.
std::string ScriptDriver::Relaunch(const Args& args, json& result) {
    if (!args.words.empty()) return "relaunch takes no arguments";
    if (std::string whyNot; !app_.Relaunch(whyNot)) return "relaunch: the store cannot be opened again: " + whyNot;
    result = {{"relaunched", true}};
    return {};
}

// Works a control directly, without a finger touching the screen. The checks go from missing to
// hidden, off screen and unusable, so the message names the first thing that stands in the way.
// The name is the whole rest of the line and may hold spaces.
std::string ScriptDriver::Press(const Args& args, json& result) {
    if (args.rest.empty()) return "press needs a control name";
    UiControl* control = app_.session().ui().FindControl(args.rest);
    if (!control) return "no control named '" + args.rest + "'";
    if (!control->IsShown()) return "control '" + args.rest + "' is not shown";
    if (!UiSystem::IsOnScreen(*control)) return "control '" + args.rest + "' is off the screen";
    if (!control->IsUsable()) return "control '" + args.rest + "' is not usable";
    if (auto* button = dynamic_cast<Button*>(control)) {
        button->Click();
    } else if (auto* field = dynamic_cast<InputField*>(control)) {
        field->Focus();
    }
    // Gives the game a frame to act on the press before the next command looks at it. From here on
    // the control isn't used, since the press may have changed the screen it was on.
    app_.RunFrames(1);
    result = {{"pressed", args.rest}, {"frames", 1}};
    return {};
}

std::string ScriptDriver::Controls(const Args&, json& result) {
    json list = json::array();
    for (const ControlInfo& info : app_.session().ui().ShownControls()) {
        list.push_back({{"name", info.name},
                        {"label", info.label},
                        {"kind", info.kind == ControlKind::Button ? "button" : "field"},
                        {"usable", info.usable}});
        // The member is added only when there is a reason, so a script can't count on finding it.
        if (!info.whyNot.empty()) list.back()["whyNot"] = info.whyNot;
    }
    result = {{"controls", list}};
    return {};
}

// Adds members to the result instead of replacing it, and callers add theirs afterwards. An
// assignment to the whole result after this call would lose the point and the frame count.
void ScriptDriver::TapAt(Vec2 point, Touching touching, json& result) {
    Input& input = app_.session().services().input;
    input.FingerDown(0, point);
    // This frame sees the finger held down. Without it, touch and release both reach the game in
    // the one frame that follows.
    if (touching == Touching::TwoFrames) app_.RunFrames(1);
    input.FingerUp(0, point);
    app_.RunFrames(1);
    result[touching == Touching::TwoFrames ? "tapped" : "clicked"] = Vec(point);
    result["frames"] = touching == Touching::TwoFrames ? 2 : 1;
}

std::string ScriptDriver::TapPoint(const Args& args, Touching touching, json& result) {
    float x = 0, y = 0;
    // Both coordinates must be finite, because the parser lets "inf" and "nan" through.
    if (args.words.size() != 2 || !ParseNumber(args.words[0], x) || !ParseNumber(args.words[1], y) ||
        !std::isfinite(x) || !std::isfinite(y)) {
        return "tap and click need finite X Y in reference pixels (1080 x 1920)";
    }
    TapAt({x, y}, touching, result);
    return {};
}

std::string ScriptDriver::Swipe(const Args& args, json& result) {
    std::array<float, 4> numbers{};
    // The count is settled before the loop, which therefore never reads a word that isn't there
    // and stops at the first bad number.
    bool valid = args.words.size() == numbers.size();
    for (std::size_t n = 0; valid && n < numbers.size(); ++n)
        valid = ParseNumber(args.words[n], numbers[n]) && std::isfinite(numbers[n]);
    if (!valid) return "swipe needs finite X1 Y1 X2 Y2 in reference pixels (1080 x 1920)";
    const Vec2 from{numbers[0], numbers[1]}, to{numbers[2], numbers[3]};
    Input& input = app_.session().services().input;
    input.FingerDown(0, from);
    for (int step = 1; step <= kSwipeFrames; ++step) {
        // The frame runs before the move, so the game first sees the finger resting at the start.
        // From x = 0 to 400 the frames see 0, 100, 200 and 300; the move to 400 and the release
        // share the frame after the loop, making five in all.
        app_.RunFrames(1);
        // The cast is needed because whole-number division would give 0 for each step but the
        // last.
        input.FingerMove(0, from + (to - from) * (static_cast<float>(step) / kSwipeFrames));
    }
    input.FingerUp(0, to);
    app_.RunFrames(1);
    result = {{"swiped", {Vec(from), Vec(to)}}, {"frames", kSwipeFrames + 1}};
    return {};
}

std::string ScriptDriver::TapObject(const Args& args, Touching touching, json& result) {
    if (args.rest.empty()) return "tap-object and click-object need an object name";
    Scene& scene = app_.session().scene();
    GameObject* object = scene.Find(args.rest);
    if (!object) return "no active object named '" + args.rest + "'";
    if (!scene.mainCamera()) return "tap-object and click-object need a main camera in the scene";
    // The point is worked out once, from the object's position before any frame runs. In a tap, an
    // object that moves during the first frame is not followed by the finger.
    TapAt(scene.mainCamera()->WorldToScreen(object->transform().position()), touching, result);
    result["object"] = args.rest;
    return {};
}

// Touches the middle of the control's rectangle through the input. Unlike press, it doesn't ask
// whether the control is usable, so a script can try what touching a disabled one does.
std::string ScriptDriver::TapControl(const Args& args, Touching touching, json& result) {
    if (args.rest.empty()) return "tap-control and click-control need a control name";
    UiControl* control = app_.session().ui().FindControl(args.rest);
    if (!control) return "no control named '" + args.rest + "'";
    if (!control->IsShown()) return "control '" + args.rest + "' is not shown";
    if (!UiSystem::IsOnScreen(*control)) return "control '" + args.rest + "' is off the screen";
    TapAt(UiRect::PlacementOf(control->gameObject()).Screen().center(), touching, result);
    result["control"] = args.rest;
    return {};
}

std::string ScriptDriver::Back(const Args& args, json& result) {
    if (!args.words.empty()) return "back takes no arguments";
    app_.session().services().input.BackKey();
    app_.RunFrames(1);
    result = {{"back", true}, {"frames", 1}};
    return {};
}

// The field's name is a single word here, because the rest of the line is the text to type.
std::string ScriptDriver::Enter(const Args& args, json& result) {
    if (args.words.empty()) return "enter needs a field name and the text";
    const std::string& name = args.words[0];
    // Trailing blanks were already cut, so a rest longer than the name has a character to find
    // after it. With no text the field is set to an empty string.
    const std::string text = args.rest.size() > name.size() ? args.rest.substr(args.rest.find_first_not_of(" \t", name.size())) : "";
    // The cast gives null both for a name that isn't found and for a control of another kind, so
    // one check covers the two.
    auto* field = dynamic_cast<InputField*>(app_.session().ui().FindControl(name));
    if (!field) return "no text field named '" + name + "'";
    if (!field->SetTextFromScript(text)) return "text field '" + name + "' is not usable";
    app_.RunFrames(1);
    // Reports the text the field holds after the frame, so any change made to the typed text shows
    // in the answer.
    result = {{"entered", name}, {"text", field->text}, {"frames", 1}};
    return {};
}

std::string ScriptDriver::Screenshot(const Args& args, json& result) {
    // The ending must be in lower case, and the path may hold spaces since it is the whole rest of
    // the line.
    if (args.rest.empty() || !args.rest.ends_with(".png")) return "screenshot needs a FILE.png";
    if (!app_.Screenshot(args.rest)) return "could not write the screenshot " + args.rest;
    result = {{"screenshot", args.rest}};
    return {};
}

std::string ScriptDriver::Audio(const Args& args, json& result) {
    if (!args.words.empty()) return "audio takes no arguments";
    AudioPlayer& music = app_.audio().music();
    AudioPlayer& effects = app_.audio().effects();
    // The player may have no clip, which is reported as null. Both branches are wrapped in json
    // because the conditional needs a single type.
    result = {{"music",
               {{"clip", music.clip() ? json(music.clip()->name()) : json(nullptr)},
                {"playing", music.IsPlaying()},
                {"position", music.Position()},
                {"volume", music.volume()},
                {"pitch", music.pitch()}}},
              {"effects", {{"volume", effects.volume()}, {"played", effects.TakeOneShotLog()}}}};
    return {};
}

std::string ScriptDriver::Spawn(const Args& args, json& result) {
    float dx = 0, dy = 0;
    if (args.words.size() != 3 || !ParseNumber(args.words[1], dx) || !ParseNumber(args.words[2], dy) ||
        !std::isfinite(dx) || !std::isfinite(dy)) {
        return "spawn needs NAME AHEAD UP, world units in front of the runner and above it";
    }
    auto& spawn = app_.session().spawnRunContent;
    // The session holds this function only if something has set it; calling an empty one would
    // throw.
    if (!spawn) return "spawn needs the game scene";
    std::string error;
    const GameObject* spawned = spawn(args.words[0], {dx, dy}, error);
    if (!spawned) return error;
    result = {{"spawned", spawned->name()}, {"position", Vec(spawned->transform().position())}};
    return {};
}

// For the line: expect frames 2 {"frames":2}, the command frames 2 runs and its answer is searched
// for the member. Extra members such as frame don't matter.
std::string ScriptDriver::Expect(const Args& args, json& result, bool wanted) {
    // expect COMMAND ARGS... JSON: the command's output must (or, for expect-not, must not)
    // contain the JSON given at the end of the line.
    const auto jsonAt = args.rest.find_first_of("{[");
    // The first brace or bracket starts the JSON, so the inner command's own arguments can't
    // contain either.
    if (jsonAt == std::string::npos) return "expect needs a command followed by the JSON it must contain";
    std::string jsonError;
    const std::optional<json> parsed = ShallowJson::Parse(args.rest.substr(jsonAt), kDeepestJson, jsonError);
    // The JSON is checked before the command runs, so a malformed one stops the script without
    // touching the game.
    if (!parsed) return "expect: the JSON at the end of the line " + jsonError;
    const json& expected = *parsed;
    json actual;
    const std::string error = Execute(args.rest.substr(0, jsonAt), actual);
    // A failing command also fails expect-not; an error never counts as the JSON being missing.
    if (!error.empty()) return error;
    std::string where;
    // One comparison serves both forms: a match fails expect-not and a mismatch fails expect. The
    // differing path exists only for a mismatch, so only expect prints it.
    if (JsonContains(actual, expected, where) != wanted) {
        return std::string(wanted ? "expected " : "did not expect ") + Dump(expected) + " in " + Dump(actual) +
               (wanted ? " (differs at " + where + ")" : "");
    }
    result = {{"ok", true}, {"checked", actual}};
    return {};
}

}  // namespace qb
