/*
 * Loads JSON into a heap-held document and hands out light values that point into it. Each value
 * carries the path that led to it, extended by every field or list step, so a failed read can name
 * the exact place. Typed reads check the JSON type before fetching, which keeps failures in the
 * form of ContentError instead of the JSON library's own exceptions.
 */
#include "platform/ContentFile.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

namespace qb {
namespace {

// Held in 64 bits so that a value is compared with the 32-bit limits before it is narrowed.
constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

/// The value as a whole number, when it is one and fits in 64 bits.
std::optional<std::int64_t> Integer(const nlohmann::json& json) {
    // Tested first because the library's is_number_integer is also true for unsigned numbers, and
    // a value above the signed 64-bit maximum must be refused, not converted.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (json.is_number_integer()) return json.get<std::int64_t>();
    // A number written with a fraction or exponent, even 3.0, is stored as floating point and ends
    // here.
    return std::nullopt;
}

}  // namespace

std::string ContentPaths::DisplayName(std::string_view file) const {
    // A folder given with a trailing separator has an empty last part; its parent's name is the folder.
    std::filesystem::path folder = root.filename().empty() ? root.parent_path().filename() : root.filename();
    return (folder / std::filesystem::path(file)).generic_string();
}

// Values point at both members. Moving a ContentFile passes on only the pointer to this block, so
// those addresses stay good.
struct ContentFile::Document {
    std::string name;
    nlohmann::json json;
};

ContentFile::ContentFile(std::unique_ptr<Document> document) : document_(std::move(document)) {}
ContentFile::ContentFile(ContentFile&&) noexcept = default;
ContentFile& ContentFile::operator=(ContentFile&&) noexcept = default;
// Defined after Document because destroying the unique_ptr needs the complete type.
ContentFile::~ContentFile() = default;

ContentFile ContentFile::Load(const ContentPaths& paths, std::string_view file) {
    const std::filesystem::path path = paths.root / std::filesystem::path(file);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ContentError(paths.DisplayName(file) + ": cannot be read from " + path.string() +
                           " (is the content folder complete?)");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(paths.DisplayName(file), text.str());
}

ContentFile ContentFile::Parse(std::string displayName, std::string_view text) {
    auto document = std::make_unique<Document>();
    try {
        document->json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The library's message opens with a bracketed exception id, which is cut off up to and
        // including "] ".
        std::string detail = error.what();
        // Keep the readable part: "parse error at line 3, column 5: ...".
        if (const auto at = detail.find("] "); at != std::string::npos) detail.erase(0, at + 2);
        throw ContentError(displayName + ": is not valid JSON: " + detail);
    }
    // Moved only once parsing has succeeded, since the error message above still needs the name.
    document->name = std::move(displayName);
    return ContentFile(std::move(document));
}

const std::string& ContentFile::name() const { return document_->name; }

ContentFile::Value ContentFile::root() const { return Value(document_->json, document_->name, {}); }

std::string ContentFile::Value::Where() const {
    return path_.empty() ? *file_ : *file_ + ": " + path_;
}

void ContentFile::Value::Fail(std::string_view problem) const {
    throw ContentError(Where() + ": " + std::string(problem));
}

bool ContentFile::Value::Has(std::string_view name) const {
    // A field that is present with the value null counts as there.
    return json_->is_object() && json_->contains(name);
}

ContentFile::Value ContentFile::Value::operator[](std::string_view name) const {
    if (!json_->is_object()) Fail("expected an object with the field \"" + std::string(name) + "\"");
    // Joins with a dot except at the top: "achievements[3]" and "neededAmount" give
    // "achievements[3].neededAmount".
    std::string path = path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    const auto found = json_->find(name);
    // A temporary value with the extended path reports the failure, so the message names the
    // absent field and not its parent.
    if (found == json_->end()) Value(*json_, *file_, std::move(path)).Fail("is missing");
    return Value(*found, *file_, std::move(path));
}

std::vector<ContentFile::Value> ContentFile::Value::Elements() const {
    if (!json_->is_array()) Fail("expected a list");
    std::vector<Value> elements;
    elements.reserve(json_->size());
    for (std::size_t i = 0; i < json_->size(); ++i) {
        elements.push_back(Value((*json_)[i], *file_, path_ + "[" + std::to_string(i) + "]"));
    }
    return elements;
}

std::string ContentFile::Value::Text() const {
    if (!json_->is_string()) Fail("expected a text");
    return json_->get<std::string>();
}

std::string ContentFile::Value::Name() const {
    // The type test must come first, as get_ref throws the library's own exception on anything but
    // a string.
    if (!json_->is_string() || json_->get_ref<const std::string&>().empty()) Fail("expected a text that is not empty");
    return json_->get<std::string>();
}

std::int32_t ContentFile::Value::WholeNumber() const {
    const auto value = Integer(*json_);
    if (!value || *value < kIntMin || *value > kIntMax) {
        Fail("expected a whole number from " + std::to_string(kIntMin) + " to " + std::to_string(kIntMax));
    }
    return static_cast<std::int32_t>(*value);
}

std::int32_t ContentFile::Value::WholeNumberAbove(std::int32_t floor) const {
    const auto value = Integer(*json_);
    if (!value || *value <= floor) Fail("expected a whole number above " + std::to_string(floor));
    // Reached by numbers that pass the floor but not the 32-bit range, such as 3000000000, so the
    // message can state the upper limit.
    if (*value > kIntMax) Fail("expected a whole number above " + std::to_string(floor) + " and at most " + std::to_string(kIntMax));
    return static_cast<std::int32_t>(*value);
}

std::int32_t ContentFile::Value::WholeNumberFrom(std::int32_t least, std::int32_t most) const {
    const auto value = Integer(*json_);
    if (!value || *value < least || *value > most) {
        Fail("expected a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return static_cast<std::int32_t>(*value);
}

float ContentFile::Value::Number() const {
    // Falls back to 0 so that get is not called on something that is no number; the next line then
    // rejects it by type.
    const double value = json_->is_number() ? json_->get<double>() : 0.0;
    // The range is checked as a double: 1e39 fails here instead of being cast to a float that
    // cannot hold it.
    if (!json_->is_number() || std::abs(value) > std::numeric_limits<float>::max()) Fail("expected a number");
    return static_cast<float>(value);
}

float ContentFile::Value::NumberAbove(float floor) const {
    const float value = Number();
    // Compares the value after narrowing to float, so 1e-50 has become 0 and is not above a floor
    // of 0.
    if (!(value > floor)) {
        std::ostringstream bound;
        // A stream prints a floor of 0 as "0", where std::to_string would give "0.000000".
        bound << floor;
        Fail("expected a number above " + bound.str());
    }
    return value;
}

bool ContentFile::Value::Flag() const {
    if (!json_->is_boolean()) Fail("expected true or false");
    return json_->get<bool>();
}

}  // namespace qb
