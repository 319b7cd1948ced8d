/*
 * Reads and writes one JSON document, in a file or in a member when there is no path, and moves a
 * file it cannot use aside before writing in its place. Load settles whether a later write may go
 * ahead: it leaves heldBack_ set when a bad file could not be moved, and WriteFile, which serves
 * both Save and Repair, refuses while that flag stands. A caller therefore loads before it saves.
 * Member and Texts pick out typed values and describe what they reject, in the list that Repair
 * takes.
 */
#include "platform/standin/JsonFile.h"

#include <limits>

#include "platform/DiskFile.h"
#include "platform/Log.h"
#include "platform/ShallowJson.h"

namespace qb {

nlohmann::json JsonFile::Load(std::string* unreadable) const {
    if (!path_) return memory_;
    const DiskFile::Read read = DiskFile::ReadRegular(*path_, kMostBytes);
    // Each load judges the file afresh, so a refusal left by an earlier load ends once the file is
    // gone or readable.
    heldBack_ = false;
    if (read.outcome == DiskFile::Read::Outcome::Missing) return nlohmann::json::object();
    std::string problem = read.problem;
    if (read.outcome == DiskFile::Read::Outcome::Bytes) {
        std::optional<nlohmann::json> document = ShallowJson::Parse(read.bytes, kDeepest, problem);
        // Text such as `[]` parses but is no object; it goes the same way as broken text, with the
        // problem "it holds array, not an object".
        if (document && document->is_object()) return std::move(*document);
        if (document)
            problem = "it holds " + std::string(document->type_name()) + ", not an object";
        else
            problem = "it " + problem;
    }
    heldBack_ = !KeepAside("cannot be read (" + problem + ")");
    // The bytes go out only once the file has been moved, so a caller that rescues something from
    // them can save it without being refused.
    if (unreadable && !heldBack_) *unreadable = read.bytes;
    return nlohmann::json::object();
}

bool JsonFile::KeepAside(const std::string& why) const {
    std::string failure;
    if (const auto aside = DiskFile::KeepAside(*path_, &failure)) {
        Log::Error("Stand-in record ", path_->string(), " ", why, "; kept it as ", aside->string(),
                   " and started a fresh one");
        return true;
    }
    Log::Error("Stand-in record ", path_->string(), " ", why, " and cannot be moved aside (", failure,
               "); it is left as it is and not written");
    return false;
}

void JsonFile::Repair(const nlohmann::json& readable, const std::vector<std::string>& ignored) const {
    if (!path_ || ignored.empty()) return;
    std::string what;
    for (const std::string& member : ignored) what += (what.empty() ? "" : "; ") + member;
    // The move comes first: if it fails, the file stays as it is and `readable` is not written
    // over it.
    if (KeepAside("holds what cannot be used: " + what)) WriteFile(readable);
}

bool JsonFile::Save(const nlohmann::json& document) const {
    if (!path_) {
        memory_ = document;
        return true;
    }
    return WriteFile(document);
}

bool JsonFile::WriteFile(const nlohmann::json& document) const {
    if (heldBack_) {
        Log::Error("Stand-in record ", path_->string(), " is not written: what is there could not be read");
        return false;
    }
    std::string failure;
    // With the replace handler, bytes that are not valid UTF-8 become U+FFFD; the library's
    // default would throw here.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (!DiskFile::Replace(*path_, text, &failure)) {
        Log::Error("Stand-in record ", path_->string(), " cannot be written: ", failure);
        return false;
    }
    return true;
}

const nlohmann::json* JsonFile::Member(const nlohmann::json& document, const char* key,
                                       bool (nlohmann::json::*is)() const noexcept, const char* shouldBe,
                                       std::vector<std::string>& ignored) {
    const auto found = document.find(key);
    if (found == document.end()) return nullptr;
    // The result points into `document`, so it holds only until that member is changed or removed.
    // For {"salt": 5} asked as text, the note reads: "salt" is number, not text.
    if (((*found).*is)()) return &*found;
    ignored.push_back(std::string("\"") + key + "\" is " + found->type_name() + ", not " + shouldBe);
    return nullptr;
}

std::vector<std::string> JsonFile::Texts(const nlohmann::json& document, const char* key,
                                         std::vector<std::string>& ignored) {
    std::vector<std::string> texts;
    const nlohmann::json* list = Member(document, key, &nlohmann::json::is_array, "a list", ignored);
    if (!list) return texts;
    for (const nlohmann::json& entry : *list) {
        if (entry.is_string()) {
            texts.push_back(entry.get<std::string>());
        } else {
            ignored.push_back(std::string("an entry of \"") + key + "\" is " + entry.type_name() +
                              ", not text");
        }
    }
    return texts;
}

std::optional<std::int64_t> JsonFile::WholeNumber(const nlohmann::json& value) {
    // Tested first because is_number_integer also holds for unsigned values. 9223372036854775808
    // is one past the signed limit and gives nothing, -5 takes the second test, and 2.0 is a float
    // and gives nothing.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

}  // namespace qb
