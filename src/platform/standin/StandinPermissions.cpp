/*
 * Holds at most one pending question in asking_ and keeps the granted names in an array of the
 * JSON file. Request opens the question and Answer closes it. IsGranted loads the file on each
 * call, so no second copy of the grants has to be kept in step.
 */
#include "platform/standin/StandinPermissions.h"

#include "platform/Log.h"

namespace qb {
namespace {

constexpr const char* kGranted = "granted";

}  // namespace

StandinPermissions::StandinPermissions(JsonFile file) : file_(std::move(file)) {}

bool StandinPermissions::IsGranted(std::string_view permission) const {
    const nlohmann::json document = file_.Load();
    const auto granted = document.find(kGranted);
    if (granted == document.end() || !granted->is_array()) return false;
    for (const nlohmann::json& name : *granted) {
        if (name.is_string() && name.get<std::string>() == permission) return true;
    }
    return false;
}

void StandinPermissions::Request(std::string_view permission) {
    // Counted before the early return, so requests made while the panel is up count as well.
    ++requests_;
    if (asking_ || IsGranted(permission)) return;
    Log::Info("Permission asked: ", permission);
    asking_ = std::string(permission);
}

void StandinPermissions::Answer(bool allow) {
    if (!asking_) return;
    const std::string permission = *asking_;
    asking_.reset();
    Log::Info("Permission ", allow ? "granted: " : "denied: ", permission);
    // A denial is not stored, so a later Request asks again; the second test keeps a name from
    // being listed twice.
    if (!allow || IsGranted(permission)) return;
    nlohmann::json document = file_.Load();
    if (!document.contains(kGranted) || !document[kGranted].is_array()) document[kGranted] = nlohmann::json::array();
    document[kGranted].push_back(permission);
    file_.Save(document);
}

void StandinPermissions::NewLaunch() { asking_.reset(); }

}  // namespace qb
