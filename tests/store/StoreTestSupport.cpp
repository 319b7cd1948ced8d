/*
 * Makes a uniquely named scratch folder and deletes it on destruction, moves whole files as raw
 * bytes, and points the log at a string stream while a capture lives.
 */
#include "StoreTestSupport.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/Log.h"

namespace qb::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qb-store-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the pattern must be writable and
    // afterwards holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temp folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

CapturedLog::CapturedLog() {
    Log::SetSink(&lines_);
}
CapturedLog::~CapturedLog() {
    Log::SetSink(nullptr);
}

}  // namespace qb::test
