/*
 * Loads and saves one JSON document, held in memory_ when there is no path. A file is never
 * cached: Load reads the disk again, and Save goes through a ".new" sibling renamed into place.
 */
#include "platform/standin/JsonFile.h"

#include <fstream>
#include <system_error>

#include "platform/Log.h"

namespace qb {

nlohmann::json JsonFile::Load() const {
    if (!path_) return memory_;
    std::ifstream in(*path_);
    if (!in) return nlohmann::json::object();
    // With exceptions off, a syntax error yields a discarded value for the test below.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Warning("Stand-in record ", path_->string(), " does not parse; starting from an empty one");
        return nlohmann::json::object();
    }
    return document;
}

bool JsonFile::Save(const nlohmann::json& document) {
    if (!path_) {
        memory_ = document;
        return true;
    }
    std::filesystem::path temporary = *path_;
    temporary += ".new";
    {
        // The inner scope closes the stream before the rename, which Windows may refuse on an open
        // file.
        std::ofstream out(temporary, std::ios::trunc);
        // Invalid UTF-8 is replaced; by default dump would throw on it.
        out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        if (!out.flush()) {
            Log::Error("Stand-in record ", temporary.string(), " cannot be written");
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, *path_, error);
    if (error) {
        Log::Error("Stand-in record ", path_->string(), " cannot be replaced: ", error.message());
        return false;
    }
    return true;
}

}  // namespace qb
