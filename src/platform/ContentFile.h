// Game content read from JSON files in the content folder, with typed reads whose errors say where a
// value is wrong: "content/achievements.json: achievements[3].neededAmount: expected a whole number above 0".
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qb {

/// Where the content files are. The app hands its content folder to the scene builder, which
/// loads the files and passes what it read to the components.
struct ContentPaths {
    std::filesystem::path root;

    /// The file as messages name it: the folder's own name, then the file ("content/achievements.json").
    std::string DisplayName(std::string_view file) const;
};

/// A content file that cannot be read, or a value in it that is missing or not what the game needs.
/// The message names the file and the field path. The game stops at start with it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One parsed content file. Values read from it refer into it, so it must outlive them (moving it
/// keeps them valid).
class ContentFile {
public:
    class Value;

    /// Reads and parses the file under the content folder; throws ContentError when it is missing
    /// or is not valid JSON.
    static ContentFile Load(const ContentPaths& paths, std::string_view file);
    /// Parses text as the file named `displayName` would be.
    static ContentFile Parse(std::string displayName, std::string_view text);

    ContentFile(ContentFile&&) noexcept;
    ContentFile& operator=(ContentFile&&) noexcept;
    ~ContentFile();

    /// The file as messages name it.
    const std::string& name() const;
    /// The whole document.
    Value root() const;

private:
    struct Document;
    explicit ContentFile(std::unique_ptr<Document> document);

    std::unique_ptr<Document> document_;
};

/// A value inside a content file with the path that leads to it. Every read checks the type and
/// throws ContentError naming the file, the path and what was expected.
class ContentFile::Value {
public:
    /// The member `name` of this object.
    Value operator[](std::string_view name) const;
    bool Has(std::string_view name) const;
    /// The elements of this list, in order.
    std::vector<Value> Elements() const;

    std::string Text() const;
    /// A text that is not empty, such as a name or an id.
    std::string Name() const;
    std::int32_t WholeNumber() const;
    /// A whole number greater than `floor`.
    std::int32_t WholeNumberAbove(std::int32_t floor) const;
    /// A whole number from `least` to `most`, both included.
    std::int32_t WholeNumberFrom(std::int32_t least, std::int32_t most) const;
    float Number() const;
    /// A number greater than `floor`.
    float NumberAbove(float floor) const;
    bool Flag() const;

    /// The path from the top of the file, like "achievements[3].neededAmount"; empty at the top.
    const std::string& path() const { return path_; }
    /// The file and the path, as errors name them: "content/achievements.json: achievements[3].neededAmount".
    std::string Where() const;
    /// Throws ContentError: "<file>: <path>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class ContentFile;
    Value(const nlohmann::json& json, const std::string& file, std::string path)
        : json_(&json), file_(&file), path_(std::move(path)) {}

    const nlohmann::json* json_;
    const std::string* file_;
    std::string path_;
};

/// The entry of `names` whose name the value holds; fails naming every known name otherwise.
template <class Choice, std::size_t N>
Choice OneOf(const ContentFile::Value& value,
             const std::array<std::pair<Choice, std::string_view>, N>& names) {
    const std::string name = value.Name();
    std::string known;
    for (const auto& [choice, choiceName] : names) {
        if (name == choiceName) return choice;
        known += (known.empty() ? "" : ", ") + std::string(choiceName);
    }
    value.Fail("unknown \"" + name + "\"; expected one of " + known);
}

}  // namespace qb
