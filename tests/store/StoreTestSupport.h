// Helpers shared by the store tests: a scratch folder, file bytes, and a captured error log.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>

namespace qb::test {

/// A fresh folder under the system's temp folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

/// Routes the log into a string for the fixture's lifetime.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    std::string text() const { return lines_.str(); }

private:
    std::ostringstream lines_;
};

}  // namespace qb::test
