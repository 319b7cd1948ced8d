/*
 * Produces random driver commands one at a time and steers them by the answers. The caller
 * alternates Next and Observe: Next sends queued set-up first, then asks for whatever knowledge
 * has gone stale, and then draws a weighted move; Observe stores the controls, objects and game
 * state from the answer and marks lists stale once frames have run. A move that must wait for a
 * list is parked and taken up on a later call. Values set along the way, and the number of
 * touches, are kept in writes_.
 */
#include "Monkey.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "AwkwardText.h"
#include "shell/SaveKeys.h"

namespace qb::soak {
namespace {

using nlohmann::json;

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;
// A `state` now and then tells the monkey whether it is on a run, where it taps more.
constexpr int kCommandsBetweenStates = 6;
// Taps on pets before a run seek gives up.
constexpr int kSeekTries = 8;
constexpr const char* kRunControl = "startJumping";

constexpr std::array<std::int32_t, 12> kHostileInts = {std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max(),
                                                       std::numeric_limits<std::int32_t>::max() - 1,
                                                       -1,
                                                       0,
                                                       1,
                                                       2,
                                                       5,
                                                       6,
                                                       99,
                                                       99999,
                                                       100000};
constexpr std::array<float, 14> kHostileFloats = {3.4028235e38f, -3.4028235e38f, 1e30f, -1e30f,  1.0e-38f,
                                                  -0.0f,         0.0f,           -1.0f, 0.005f,  0.5f,
                                                  1.0f,          15.0f,          16.0f, 99999.0f};

// An entry's chance is its weight divided by the sum of the table, so changing one weight shifts
// the chances of all.
struct Weighted {
    int weight;
    int move;
};

// Seconds of a `wait`: mostly short, sometimes long enough for poop, dirt and the death line.
constexpr std::array<double, 8> kWaits = {0, 0.1, 0.5, 1, 2, 3, 6, 12};

// The casts drop the fraction, so 539.9 becomes 539 and taps land on whole coordinates.
std::string Number(float x, float y) {
    return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
}

// Shortest text that the driver's float parsing reads back as exactly this value.
std::string FloatText(float value) {
    std::array<char, 64> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

// True when the whole text is one finite number. The value can be overwritten even on false: "1x"
// stores 1 and then fails because a character is left over.
bool ParsesAsFloat(const std::string& text, float& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

std::string DateText(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    char text[16];
    // The year is padded to four digits, as in "0001-01-01". DateJump keeps the date within years
    // 1 to 9999, so the text has ten characters and fits the buffer.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

}  // namespace

// The seed feeds the generator and, by its remainder, picks the start, so three seeds in a row
// begin in three different ways.
Monkey::Monkey(std::uint64_t seed, const SaveCatalogue& catalogue, std::chrono::sys_days today,
               std::string screenshot)
    : random_(seed),
      start_(static_cast<Start>(seed % 3)),
      keys_(catalogue.AllKeys()),
      date_(today),
      screenshot_(std::move(screenshot)) {
    stringValues_ = {
        std::string(SaveKeys::kHouse), std::string(SaveKeys::kBackyard), "", "House ", "0", "-5"};
    // Values the game keeps as JSON or in a format of its own, whole, damaged and of wrong types.
    stringValues_.insert(
        stringValues_.end(),
        {R"({"transaction":"t-soak","product":"coins_500","balance":2147483647})",
         R"({"transaction":5,"product":[],"balance":"620"})", R"({"transaction":"t-soak")",
         R"(["t-soak","t-soak"])", "[1,2,null]", std::string(5000, '[') + std::string(5000, ']'),
         "ghost1:", "ghost1:AAAAAAKP_-", "ghost2:AAAA", "2027-01-05 2147483647", "9999-12-31 5",
         "2027-01-05 -3", "0001-01-01"});
    // Real food types and skins join the list, so a string set on a random key can be a proper
    // value that belongs to some other key.
    stringValues_.insert(stringValues_.end(), catalogue.foodTypes.begin(), catalogue.foodTypes.end());
    for (const auto& decoration : catalogue.decorations) {
        stringValues_.insert(stringValues_.end(), decoration.skins.begin(), decoration.skins.end());
    }
    QueueStart(catalogue);
}

void Monkey::QueueStart(const SaveCatalogue& catalogue) {
    // A new player gets no set-up, so the first command asks for the controls.
    if (start_ == Start::NewPlayer) return;
    queued_ = {"set DoneWithAgreement int 0", "set StartingCharacter int 0", "set Coins int 4000"};
    // A few pets, one of them in the Backyard, and some food.
    for (std::size_t i = 0; i < catalogue.pets.size() && i < 3; ++i) {
        // Each pass draws afresh, so the same pet can come up twice, which sets its keys again.
        // The loop does not run on an empty catalogue, which keeps the remainder from dividing by
        // zero.
        const std::string& pet = catalogue.pets[(random_() + i) % catalogue.pets.size()];
        queued_.push_back("set " + pet + " int 0");
        queued_.push_back("set " + pet + "_Active int 0");
        // The third pass alone does this, so a catalogue with fewer than three pets puts none in
        // the Backyard.
        if (i == 2) queued_.push_back("set " + pet + "_IsOnBackyard int 0");
    }
    for (std::size_t i = 0; i < catalogue.foods.size(); i += 2)
        queued_.push_back("set " + catalogue.foods[i] + " int 3");
    // Stands after all the sets, so the relaunched game starts on a save that holds them.
    queued_.push_back("relaunch");
    queued_.push_back("frames 2");
    queued_.push_back("tap 540 1500");
    queued_.push_back("wait 1");
    if (start_ == Start::OnARun) {
        // Parked as pending, the seek becomes the first move after the queue has run out and the
        // controls are known.
        pending_ = Move::SeekRun;
        seekTries_ = kSeekTries;
    }
}

std::string Monkey::Next() {
    // Queued commands go out without regard to stale lists, since they name nothing that comes
    // from one.
    if (!queued_.empty()) {
        std::string command = std::move(queued_.front());
        queued_.pop_front();
        return command;
    }
    // Observe has to see the answer: until it stores a list of controls, this returns the same
    // command on every call.
    if (!controlsFresh_) return "controls";
    if (commandsSinceState_ >= kCommandsBetweenStates) return "state";
    // A move with nothing to act on gives no command and another is drawn. The loop ends because
    // some moves, such as a plain tap, can always be made.
    for (;;) {
        Move move = pending_.value_or(Move::Tap);
        if (!pending_) {
            move = Choose();
            // The tries are refilled for a newly drawn seek alone. A pending one keeps its count,
            // or it would never give up.
            if (move == Move::SeekRun) seekTries_ = kSeekTries;
        }
        // Cleared before Make runs, because SeekRun sets it again when the seek has to go on.
        pending_.reset();
        if ((move == Move::TapObject || move == Move::SeekRun) && !objectsFresh_) {
            // The move is kept while the list is fetched. The next calls find it here and carry on
            // with it instead of drawing another.
            pending_ = move;
            return "objects";
        }
        if (auto command = Make(move)) return *command;
    }
}

Monkey::Move Monkey::Choose() {
    const bool onRun = gameState_ == "playMode";
    // Weights at home and on a run; a run wants taps to jump and time to fall.
    const std::array<Weighted, 15> table = {{
        {onRun ? 14 : 30, static_cast<int>(Move::Press)},
        {4, static_cast<int>(Move::TapControl)},
        {3, static_cast<int>(Move::ClickControl)},
        {onRun ? 36 : 16, static_cast<int>(Move::Tap)},
        {onRun ? 10 : 6, static_cast<int>(Move::Click)},
        {onRun ? 3 : 10, static_cast<int>(Move::TapObject)},
        {onRun ? 2 : 6, static_cast<int>(Move::Back)},
        {onRun ? 12 : 10, static_cast<int>(Move::Wait)},
        {6, static_cast<int>(Move::Frames)},
        {8, static_cast<int>(Move::Enter)},
        {2, static_cast<int>(Move::Date)},
        {1, static_cast<int>(Move::Relaunch)},
        {4, static_cast<int>(Move::Set)},
        {1, static_cast<int>(Move::Screenshot)},
        {onRun ? 0 : 2, static_cast<int>(Move::SeekRun)},
    }};
    int total = 0;
    for (const Weighted& w : table) total += w.weight;
    // Weights add up to 109 at home and 106 on a run. At home a pick of 35 falls to 5 after Press
    // and 1 after TapControl, and ClickControl takes it to -2 and is chosen. Starting from 1 keeps
    // an entry of weight 0 from being picked.
    int pick = std::uniform_int_distribution<int>(1, total)(random_);
    for (const Weighted& w : table) {
        pick -= w.weight;
        if (pick <= 0) return static_cast<Move>(w.move);
    }
    return Move::Tap;
}

// Counts a command that touches the screen. Presses, taps and clicks go through here, while back,
// enter and set do not.
std::string Monkey::Touch(const std::string& command) {
    ++writes_.touches;
    return command;
}

std::optional<std::string> Monkey::Make(Move move) {
    std::uniform_real_distribution<float> across(0.0f, kReferenceWidth), down(0.0f, kReferenceHeight);
    // These point into controls_ and hold for this call alone, as Observe rebuilds that list.
    std::vector<const Control*> usable, shown, fields;
    for (const Control& control : controls_) {
        shown.push_back(&control);
        if (control.usable) usable.push_back(&control);
        if (control.usable && control.field) fields.push_back(&control);
    }
    switch (move) {
        case Move::Press:
            if (usable.empty()) return std::nullopt;
            return Touch("press " + Any(usable)->name);
        case Move::TapControl:
        case Move::ClickControl:
            // Drawn from all listed controls, so a touch can also fall on one that is not usable,
            // unlike a press.
            if (shown.empty()) return std::nullopt;
            return Touch((move == Move::TapControl ? "tap-control " : "click-control ") + Any(shown)->name);
        case Move::Tap:
            return Touch("tap " + Number(across(random_), down(random_)));
        case Move::Click:
            return Touch("click " + Number(across(random_), down(random_)));
        case Move::TapObject:
            if (objects_.empty()) return std::nullopt;
            return Touch("tap-object " + Any(objects_));
        case Move::Back:
            return "back";
        case Move::Wait: {
            // The last wait, 12 seconds, is left to runs: at home the index goes from 0 to 6 and
            // the longest wait is 6 seconds.
            const double most = gameState_ == "playMode" ? kWaits.size() : kWaits.size() - 1;
            std::uniform_int_distribution<std::size_t> index(0, static_cast<std::size_t>(most) - 1);
            std::string seconds = std::to_string(kWaits[index(random_)]);
            return "wait " + seconds;
        }
        case Move::Frames:
            return "frames " + std::to_string(std::uniform_int_distribution<int>(1, 30)(random_));
        case Move::Enter:
            if (fields.empty()) return std::nullopt;
            return "enter " + Any(fields)->name + " " + AwkwardText::Pick(random_);
        case Move::Date:
            return DateJump();
        case Move::Relaunch:
            return "relaunch";
        case Move::Set:
            return HostileSet();
        case Move::Screenshot:
            return "screenshot " + screenshot_;
        case Move::SeekRun:
            return SeekRun();
    }
    return std::nullopt;
}

std::optional<std::string> Monkey::SeekRun() {
    for (const Control& control : controls_) {
        if (control.name == kRunControl && control.usable) {
            // The control that starts a run is in reach, so the seek ends with this press and is
            // not made pending again.
            seekTries_ = 0;
            return Touch("press " + control.name);
        }
    }
    // Tested before it is lowered, so 8 tries allow eight taps and the ninth call gives up.
    // Already being on a run ends the seek too.
    if (seekTries_-- <= 0 || gameState_ == "playMode") return std::nullopt;
    // The tap below may bring up the run control, so the seek comes back after it, once the
    // controls have been read again.
    pending_ = Move::SeekRun;
    if (pets_.empty()) return Touch("tap 540 1500");  // the title, or a home without pets in sight
    return Touch("tap-object " + Any(pets_));
}

std::string Monkey::HostileSet() {
    // One key in ten is awkward text, the others come from the catalogue. The key is then cleaned
    // up before use, so that writes_ records the very key the command carries.
    std::string key =
        std::uniform_int_distribution<int>(0, 9)(random_) == 0 ? AwkwardText::Pick(random_) : Any(keys_);
    // A key with spaces goes in quotes, and a quoted key cannot hold one.
    std::erase(key, '"');
    key = AwkwardText::AsLineRest(key);
    for (char& c : key) {
        if (c == '\r') c = '_';
    }
    // Cleaning can leave nothing, and a command without a key would have its type read in the
    // key's place.
    if (key.empty()) key = "_";
    const std::string keyText = key.find_first_of(" \t") == std::string::npos ? key : "\"" + key + "\"";

    // The type is drawn without regard to the key, so a key the game reads as a number can be
    // given a string.
    switch (std::uniform_int_distribution<int>(0, 2)(random_)) {
        case 0: {
            // One value in four is the low 32 bits of a raw draw, so any int can come up, negative
            // ones included. The rest come from the list of edge values.
            const std::int32_t value = std::uniform_int_distribution<int>(0, 3)(random_) == 0
                                           ? static_cast<std::int32_t>(random_())
                                           : Any(kHostileInts);
            // Kept by key, so a later set of the same key replaces the earlier value, whatever
            // type that had.
            writes_.values[key] = value;
            return "set " + keyText + " int " + std::to_string(value);
        }
        case 1: {
            float value = Any(kHostileFloats);
            if (std::uniform_int_distribution<int>(0, 3)(random_) == 0) {
                value = std::uniform_real_distribution<float>(-100.0f, 100.0f)(random_);
            }
            std::string text = FloatText(value);
            // Parsing writes back into the value, so what is recorded is the number the text reads
            // as. Text that fails to parse is replaced by 0 in both places.
            if (!ParsesAsFloat(text, value)) text = "0", value = 0.0f;
            writes_.values[key] = value;
            return "set " + keyText + " float " + text;
        }
        default: {
            // Trimmed to what the driver keeps of a line before it is recorded, so that the record
            // and the command agree.
            std::string value = AwkwardText::AsLineRest(std::uniform_int_distribution<int>(0, 1)(random_)
                                                            ? AwkwardText::Pick(random_)
                                                            : Any(stringValues_));
            writes_.values[key] = value;
            return "set " + keyText + " string " + value;
        }
    }
}

std::string Monkey::DateJump() {
    using namespace std::chrono;
    constexpr std::array<int, 10> kJumps = {1, 1, 1, 2, -1, -1, 7, -30, 365, -3650};
    // Two picks beyond the table stand for the ends of the calendar, which makes twelve equal
    // chances. Repeated entries weigh more: one day forward has three in twelve, one day back two.
    const int pick = std::uniform_int_distribution<int>(0, kJumps.size() + 1)(random_);
    if (pick == static_cast<int>(kJumps.size())) {
        date_ = sys_days{year{1} / January / 1};
    } else if (pick == static_cast<int>(kJumps.size()) + 1) {
        date_ = sys_days{year{9999} / December / 31};
    } else {
        const sys_days next = date_ + days{kJumps[pick]};
        const year_month_day ymd{next};
        // A jump out of years 1 to 9999 is dropped and the current date is sent again: one day
        // back from 0001-01-01 would be in year 0.
        if (ymd.year() >= year{1} && ymd.year() <= year{9999}) date_ = next;
    }
    return "date " + DateText(date_);
}

// Expects a JSON object, since the member lookup with a default near the end throws on anything
// else. Every answer counts towards the next state command, including those to controls and
// objects.
void Monkey::Observe(const std::string& command, const json& answer) {
    ++commandsSinceState_;
    // Controls are taken from any answer that lists them, whereas objects count just when they
    // were asked for by that command.
    if (const auto list = answer.find("controls"); list != answer.end() && list->is_array()) {
        controls_.clear();
        for (const json& c : *list) {
            controls_.push_back(
                {c.value("name", ""), c.value("kind", "") == "field", c.value("usable", false)});
        }
        controlsFresh_ = true;
    }
    if (const auto list = answer.find("objects");
        list != answer.end() && list->is_array() && command == "objects") {
        objects_.clear();
        pets_.clear();
        for (const json& o : *list) {
            // The driver takes the rest of the line as the name, so only names that survive that.
            const std::string name = o.value("name", "");
            if (name.empty() || AwkwardText::AsLineRest(name) != name) continue;
            objects_.push_back(name);
            // Pets are also kept apart, because SeekRun taps them and not other objects.
            if (o.value("tag", "") == "Characters") pets_.push_back(name);
        }
        objectsFresh_ = true;
    }
    if (const auto state = answer.find("gameState"); state != answer.end()) {
        // A state that is not a string, such as null, becomes empty text and is treated as not
        // being on a run.
        gameState_ = state->is_string() ? state->get<std::string>() : "";
        commandsSinceState_ = 0;
    }
    // Worked out after the lists are stored, so an answer that brings a list and also ran frames
    // still leaves it stale. The next call to Next then asks again before it makes a move.
    const bool ranFrames = answer.value("frames", 0) > 0 || answer.contains("relaunched");
    // A write can change what the interface shows at the next frame; so can a new date.
    if (ranFrames) controlsFresh_ = objectsFresh_ = false;
}

}  // namespace qb::soak
