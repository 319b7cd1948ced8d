#include "platform/SavePath.h"

#include <cstdlib>
#include <optional>

namespace qb {
namespace {

constexpr const char* kGameFolder = "quillby2";
constexpr const char* kSaveFileName = "save.db";

// Only an absolute path counts; the XDG rules say a relative one must be ignored.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

std::filesystem::path DefaultSavePath() {
    std::filesystem::path dataHome;
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
        dataHome = *xdg;
    } else if (auto home = AbsoluteFromEnvironment("HOME")) {
        dataHome = *home / ".local" / "share";
    }
    return dataHome / kGameFolder / kSaveFileName;
}

}  // namespace qb
