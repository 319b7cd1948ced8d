// What a stand-in keeps between launches, as the real service keeps it on its servers: one JSON
// document in a file beside the save, or in memory when the save is.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace qb {

class JsonFile {
public:
    /// Kept in `path`; with no path the document lives in memory for the life of the process.
    explicit JsonFile(std::optional<std::filesystem::path> path = std::nullopt) : path_(std::move(path)) {}

    /// The document as last saved: an empty object when there is none yet or the file does not
    /// parse (the unreadable file is logged and left for a look, and replaced at the next save).
    nlohmann::json Load() const;
    /// Replaces the document. The file is written whole beside itself and then renamed over the old
    /// one, so a crash leaves the old document or the new one, never half of one. False, logged,
    /// when it cannot be written.
    bool Save(const nlohmann::json& document);

    const std::optional<std::filesystem::path>& path() const { return path_; }

private:
    std::optional<std::filesystem::path> path_;
    nlohmann::json memory_ = nlohmann::json::object();
};

}  // namespace qb
