// What a stand-in keeps between launches, as the real service keeps it on its servers: one JSON
// document in a file beside the save, or in memory when the save is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace qb {

class JsonFile {
public:
    /// A file bigger than this is no record of ours.
    static constexpr std::size_t kMostBytes = 1024 * 1024;
    /// A record nesting this deep is no record of ours (they nest three levels at most).
    static constexpr int kDeepest = 16;

    /// Kept in `path`; with no path the document lives in memory for the life of the process.
    explicit JsonFile(std::optional<std::filesystem::path> path = std::nullopt) : path_(std::move(path)) {}

    /// The document as last saved; an empty object when there is none yet. Anything at the path that
    /// is not a record (no regular file, bigger than kMostBytes, not JSON, nesting kDeepest levels, not
    /// an object) reads as empty too: it is logged and kept aside, and the next save makes a fresh one;
    /// `unreadable`, when given, then receives the bytes of a file that was read but could not be used.
    nlohmann::json Load(std::string* unreadable = nullptr) const;
    /// Replaces the document: written whole to a new file, synced, and renamed over the old one, so a
    /// crash or a power cut leaves the old document or the new one. False, logged, when it cannot be
    /// written, or when the file there could not be read nor kept aside: it is never overwritten.
    bool Save(const nlohmann::json& document) const;
    /// For a reader that found members it cannot use (named in `ignored`, for the log): the file as it
    /// stands is kept aside and `readable` saved in its place, so nothing is lost by being overwritten.
    void Repair(const nlohmann::json& readable, const std::vector<std::string>& ignored) const;

    /// The member `key` of `document` when `is` holds for it; nullptr when it is missing, and also when
    /// it holds something else, which is then named in `ignored`.
    static const nlohmann::json* Member(const nlohmann::json& document, const char* key,
                                        bool (nlohmann::json::*is)() const noexcept, const char* shouldBe,
                                        std::vector<std::string>& ignored);
    /// The texts in the list at `key`; a member that is no list, and entries that are no text, are
    /// named in `ignored`.
    static std::vector<std::string> Texts(const nlohmann::json& document, const char* key,
                                          std::vector<std::string>& ignored);

    /// The value as a whole number when it is one that fits in 64 signed bits.
    static std::optional<std::int64_t> WholeNumber(const nlohmann::json& value);

    const std::optional<std::filesystem::path>& path() const { return path_; }

private:
    /// Moves the file aside, saying why; false (logged) when it cannot be moved.
    bool KeepAside(const std::string& why) const;
    bool WriteFile(const nlohmann::json& document) const;

    std::optional<std::filesystem::path> path_;
    mutable nlohmann::json memory_ = nlohmann::json::object();
    /// The file there could not be read nor moved aside: saving would overwrite what it holds.
    mutable bool heldBack_ = false;
};

}  // namespace qb
