// Helpers shared by the store tests: a scratch folder, file bytes, and a captured error log.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/Log.h"

namespace qb::test {

/// A fresh folder under the system's temp folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qb-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temp folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// Sets or clears the immutable attribute of the save file and its write-ahead log: a file no one may
/// write, root included, even through a file already open. False where the attribute cannot be set
/// (a user without the right, a file system without it).
inline bool SetImmutable(const std::filesystem::path& save, bool immutable) {
    std::string command = std::string("chattr ") + (immutable ? "+i" : "-i");
    for (const std::filesystem::path& file : {save, std::filesystem::path(save) += "-wal"}) {
        if (std::filesystem::exists(file)) command += " '" + file.string() + "'";
    }
    return std::system((command + " 2>/dev/null").c_str()) == 0;
}

/// Routes the log into a string for the fixture's lifetime.
class CapturedLog {
public:
    CapturedLog() { Log::SetSink(&lines_); }
    ~CapturedLog() { Log::SetSink(nullptr); }
    std::string text() const { return lines_.str(); }

private:
    std::ostringstream lines_;
};

}  // namespace qb::test
