/*
 * Keeps a successful share both as the one on the panel, replaced by the next, and in the launch's
 * list. A forced failure is used up by one call and changes neither.
 */
#include "platform/standin/StandinShareSheet.h"

#include "platform/Log.h"

namespace qb {

bool StandinShareSheet::Share(const std::filesystem::path& file, std::string_view text) {
    if (failNext_) {
        failNext_ = false;
        Log::Error("Share sheet: could not open for ", file.string());
        return false;
    }
    Log::Info("Share sheet: ", file.string(), " with ", text);
    showing_ = Shared{file, std::string(text)};
    shares_.push_back(*showing_);
    return true;
}

void StandinShareSheet::NewLaunch() {
    showing_.reset();
    shares_.clear();
    failNext_ = false;
}

}  // namespace qb
