/*
 * Spoils one file or folder beside a save on each call and returns a line saying what it did.
 * Strike draws a place and a kind of damage from the caller's generator, then hands over to the
 * record or cache half. What a record held is read before its place is cleared, since some kinds
 * of damage are built from the old text. Links that lead to a real file share one target, written
 * by the constructor with known text, so comparing that file at the end shows whether anything
 * wrote through a link.
 */
#include "FileAttack.h"

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ShallowJson.h"
#include "platform/standin/StandinServices.h"

namespace qb::soak {
namespace {

using nlohmann::json;

constexpr std::array kRecords = {"purchases", "game-services", "permissions"};
constexpr const char* kCache = "-cache";
constexpr const char* kScreenshot = "shared img.png";
constexpr const char* kTargetText = "a file the game must never write\n";
// Deeper than any reader's stack: the record must be refused, not parsed.
constexpr int kDeepNesting = 200000;

// The last entry is the number of strikes and bounds the draw in Strike, so a new kind goes before
// it. It also needs its own case in StrikeRecord, or it ends in the default branch as LinkOut
// does.
enum RecordStrike {
    Truncated,
    WrongTypes,
    Deep,
    CounterAtItsEnd,
    Folder,
    Fifo,
    DanglingLink,
    LinkOut,
    kRecordStrikes
};
enum CacheStrike { CacheIsAFile, CacheIsALink, ScreenshotIsALink, ScreenshotIsAFolder, kCacheStrikes };

// A file that cannot be opened reads as empty text, so callers cannot tell it from an empty file.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// Each member's value turned into one of another type.
json WrongTyped(const json& document) {
    json wrong = json::object();
    for (const auto& [key, value] : document.items()) {
        // Null and object values reach the last branch and become an array. For example,
        // {"salt":"x","signedIn":true,"unfinished":[]} turns into
        // {"salt":7,"signedIn":"7","unfinished":{"transactionId":5}}.
        if (value.is_string()) {
            wrong[key] = 7;
        } else if (value.is_number() || value.is_boolean()) {
            wrong[key] = "7";
        } else if (value.is_array()) {
            wrong[key] = json::object({{"transactionId", 5}});
        } else {
            wrong[key] = json::array({nullptr, 5, "x"});
        }
    }
    return wrong;
}

// Looks at the entry itself without following links, so a link to a regular file does not count as
// one, and neither does a missing entry.
bool IsRegularFile(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ignored));
}

}  // namespace

// The target's path is built by Beside from save_, which works because save_ is declared, and so
// initialised, before target_.
FileAttack::FileAttack(std::filesystem::path save)
    : save_(std::move(save)), target_(Beside("-link-target.txt")) {
    WriteAll(target_, kTargetText);
}

// The suffix takes the place of the save's last extension: "run.db" with "-cache" gives
// "run-cache" in the same folder.
std::filesystem::path FileAttack::Beside(const std::string& suffix) const {
    return save_.parent_path() / (save_.stem().string() + suffix);
}

void FileAttack::ClearPlace(const std::filesystem::path& place) {
    std::error_code ignored;
    // Removing a link takes away the link alone and leaves what it points to. With nothing at the
    // place this does nothing.
    if (!IsRegularFile(place)) std::filesystem::remove_all(place, ignored);
}

std::string FileAttack::Strike(std::mt19937_64& random) {
    // Both ends of the range are included, so with three records the draw is 0 to 3: each record
    // and the cache get one chance in four.
    const std::size_t which = std::uniform_int_distribution<std::size_t>(0, kRecords.size())(random);
    if (which == kRecords.size())
        return StrikeCache(std::uniform_int_distribution<int>(0, kCacheStrikes - 1)(random));
    return StrikeRecord(StandinServices::FileBeside(save_, kRecords[which]),
                        std::uniform_int_distribution<int>(0, kRecordStrikes - 1)(random));
}

std::string FileAttack::StrikeRecord(const std::filesystem::path& record, int how) {
    const std::string name = record.filename().string();
    // Read before the clearing, and from a regular file alone: opening a FIFO would wait for a
    // writer, and a link would give its target's text.
    const std::string before = IsRegularFile(record) ? ReadAll(record) : "";
    ClearPlace(record);
    std::error_code ignored;
    switch (how) {
        case Truncated:
            // A record of 40 bytes keeps its first 20. With no old text to halve, a fixed fragment
            // that breaks off inside a string is written.
            WriteAll(record,
                     before.empty() ? "{\"unfinished\": [{\"transac" : before.substr(0, before.size() / 2));
            return name + " cut short";
        case WrongTypes: {
            json document = ParseShallowJson(before);
            // The fallback has an array, a string and a boolean, so WrongTyped still has members
            // to turn when the old text gave no object.
            if (!document.is_object())
                document = {{"unfinished", json::array()}, {"salt", "x"}, {"signedIn", true}};
            WriteAll(record, WrongTyped(document).dump());
            return name + " with every member of the wrong type";
        }
        case Deep:
            // Opening and closing brackets match in number, so the text is well-formed JSON and
            // its depth is all that is wrong with it.
            WriteAll(record, "{\"unfinished\": " + std::string(kDeepNesting, '[') +
                                 std::string(kDeepNesting, ']') + "}");
            return name + " nested " + std::to_string(kDeepNesting) + " levels deep";
        case CounterAtItsEnd: {
            json document = ParseShallowJson(before);
            if (!document.is_object()) document = json::object();
            // The other members stay as they were. A signed 64-bit counter at this value cannot be
            // raised by one without overflowing.
            document["nextTransaction"] = std::numeric_limits<std::int64_t>::max();
            WriteAll(record, document.dump());
            return name + " with its transaction counter at its end";
        }
        case Folder:
            std::filesystem::create_directory(record, ignored);
            WriteAll(record / "inside.json", before);
            return name + " replaced by a folder";
        case Fifo:
            ::mkfifo(record.c_str(), 0600);
            return name + " replaced by a FIFO";
        case DanglingLink:
            std::filesystem::create_symlink(record.filename().string() + ".nowhere", record, ignored);
            return name + " replaced by a link to nowhere";
        default:
            LinkToTarget(record);
            return name + " replaced by a link to a file outside the game's";
    }
}

std::string FileAttack::StrikeCache(int how) {
    const std::filesystem::path cache = Beside(kCache);
    std::error_code ignored;
    switch (how) {
        case CacheIsAFile:
            std::filesystem::remove_all(cache, ignored);
            WriteAll(cache, "not a folder");
            return cache.filename().string() + " replaced by a file";
        case CacheIsALink:
            std::filesystem::remove_all(cache, ignored);
            // The link's text is a bare name, so it resolves in the folder that holds the cache.
            std::filesystem::create_symlink(cache.filename().string() + ".nowhere", cache, ignored);
            return cache.filename().string() + " replaced by a link to nowhere";
        default: {
            // A link to a folder is not taken for the cache folder here and gets replaced, so the
            // screenshot strike lands in a real folder. A real one keeps its other contents.
            if (!std::filesystem::is_directory(std::filesystem::symlink_status(cache, ignored))) {
                std::filesystem::remove_all(cache, ignored);
                std::filesystem::create_directory(cache, ignored);
            }
            const std::filesystem::path screenshot = cache / kScreenshot;
            // Creating a link or folder fails where something already exists, so an earlier
            // screenshot, link or folder has to go first.
            std::filesystem::remove_all(screenshot, ignored);
            if (how == ScreenshotIsALink) {
                LinkToTarget(screenshot);
                return "\"" + std::string(kScreenshot) + "\" in the cache made a link to a file outside it";
            }
            std::filesystem::create_directory(screenshot, ignored);
            return "\"" + std::string(kScreenshot) + "\" in the cache made a folder";
        }
    }
}

void FileAttack::LinkToTarget(const std::filesystem::path& place) {
    std::error_code ignored;
    // A relative link is resolved from the folder it stands in, not from the working directory, so
    // the target's path is made absolute.
    std::filesystem::create_symlink(std::filesystem::absolute(target_), place, ignored);
}

std::string FileAttack::LinkTargetsChanged() const {
    // A target that was deleted or cannot be opened reads as empty text and so counts as changed
    // too.
    if (ReadAll(target_) == kTargetText) return {};
    return "the file " + target_.string() + " a link pointed to was written through the link";
}

}  // namespace qb::soak
