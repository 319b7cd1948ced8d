/*
 * Holds at most one open question in memory and the granted permissions in a JSON document that is
 * loaded again for every query. Request opens the question; Answer closes it and adds an allowed
 * permission to the document. A denial is not stored, so a later request asks again.
 */
#include "platform/standin/StandinPermissions.h"

#include <algorithm>

#include "platform/Log.h"

namespace qb {
namespace {

constexpr const char* kGranted = "granted";

}  // namespace

StandinPermissions::StandinPermissions(JsonFile file) : file_(std::move(file)) {}

std::vector<std::string> StandinPermissions::Granted() const {
    nlohmann::json document = file_.Load();
    std::vector<std::string> ignored;
    std::vector<std::string> granted = JsonFile::Texts(document, kGranted, ignored);
    if (!ignored.empty()) {
        document[kGranted] = granted;
        file_.Repair(document, ignored);
    }
    return granted;
}

bool StandinPermissions::IsGranted(std::string_view permission) const {
    const std::vector<std::string> granted = Granted();
    return std::find(granted.begin(), granted.end(), permission) != granted.end();
}

void StandinPermissions::Request(std::string_view permission) {
    ++requests_;
    // A request made while another question is open is dropped, not queued.
    if (asking_ || IsGranted(permission)) return;
    Log::Info("Permission asked: ", permission);
    asking_ = std::string(permission);
}

void StandinPermissions::Answer(bool allow) {
    if (!asking_) return;
    // Copied first, because the reset destroys the string.
    const std::string permission = *asking_;
    asking_.reset();
    Log::Info("Permission ", allow ? "granted: " : "denied: ", permission);
    if (!allow || IsGranted(permission)) return;
    std::vector<std::string> granted = Granted();
    granted.push_back(permission);
    // Only this member is replaced, so whatever else the document holds is saved back with it.
    nlohmann::json document = file_.Load();
    document[kGranted] = granted;
    file_.Save(document);
}

void StandinPermissions::NewLaunch() { asking_.reset(); }

}  // namespace qb
