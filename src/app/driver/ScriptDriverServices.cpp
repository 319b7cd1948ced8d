// The script driver's commands for the stand-ins of the phone's services: what each answers next,
// what each was asked and what was reported to it, and the grown-up who answers the purchase check.
// Also what was shared, the permissions, the links opened and the haptic pulses.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/driver/ScriptDriver.h"
#include "platform/Button.h"
#include "platform/Scene.h"
#include "platform/standin/StandinServices.h"
#include "services/GrownUpCheck.h"
#include "services/ScreenShot.h"

namespace qb {
namespace {

using nlohmann::json;

/// "ANSWER [twice]", ANSWER one of the table's words: its value, and whether it is to come twice.
template <class Value, std::size_t N>
std::optional<std::pair<Value, bool>> ParseAnswer(const std::vector<std::string>& words,
                                                  const std::pair<std::string_view, Value> (&answers)[N]) {
    // The size test comes first, so words[0] exists in the loop below. A second word is accepted
    // only when it is "twice": with the ads table, {"skip", "twice"} gives {Skipped, true},
    // {"skip"} gives {Skipped, false}, and {"skip", "again"} gives nullopt.
    if (words.empty() || words.size() > 2 || (words.size() == 2 && words[1] != "twice")) return std::nullopt;
    for (const auto& [word, value] : answers) {
        if (words[0] == word) return std::pair{value, words.size() == 2};
    }
    // A word outside the table also gives nullopt, so the caller has one case to turn into its
    // usage text.
    return std::nullopt;
}

// A request without a result yet prints as null, which a script can tell from every named result.
// Both branches build a json so that the conditional has a single type.
json OrNull(const std::optional<ShowResult>& result) {
    return result ? json(std::string(ShowResultName(*result))) : json(nullptr);
}

json AdsReport(const StandinAds& ads) {
    json requests = json::array();
    json asked = json::object();  // shows asked for, by placement
    for (const StandinAds::Request& request : ads.requests()) {
        requests.push_back({{"placement", request.placementId},
                            {"rewarded", request.rewarded},
                            {"result", OrNull(request.result)}});
        // value() yields 0 for a placement not seen before, so its first request stores 1 and its
        // second 2. A placement nobody asked for has no key at all, rather than a count of 0.
        asked[request.placementId] = asked.value(request.placementId, 0) + 1;
    }
    // Stays null unless a video is on screen, so a script can test this one key before reading the
    // fields inside it.
    json showing = nullptr;
    if (const StandinAds::Showing* video = ads.showing()) {
        showing = {{"placement", video->placementId},
                   {"rewarded", video->rewarded},
                   {"remaining", video->remaining()}};
    }
    // "ready" asks about the rewardedVideo placement alone; the other placements show up only
    // through their requests.
    return {{"initialized", ads.initialized()},
            {"gameId", ads.gameId()},
            {"fills", ads.fills()},
            {"ready", ads.IsReady("rewardedVideo")},
            {"showing", showing},
            {"requests", requests},
            {"asked", asked}};
}

json StoreReport(const StandinInAppStore& store) {
    // Both transaction lists go through this one lambda, so an entry looks the same under
    // "transactions" and "unfinished".
    auto list = [](const std::vector<StandinInAppStore::Transaction>& transactions) {
        json out = json::array();
        for (const auto& t : transactions)
            out.push_back(
                {{"transaction", t.transactionId}, {"product", t.productId}, {"completed", t.completed}});
        return out;
    };
    json sheet = nullptr;
    if (const StandinInAppStore::Sheet* shown = store.sheet()) {
        sheet = {{"product", shown->product.definitionId},
                 {"price", shown->product.localizedPriceString},
                 {"processing", shown->processing}};
    }
    return {{"initialized", store.initialized()},
            {"asked", store.asked()},
            {"sheet", sheet},
            {"transactions", list(store.transactions())},
            {"unfinished", list(store.Unfinished())}};
}

const char* ScreenName(StandinGameServices::Screen screen) {
    switch (screen) {
        case StandinGameServices::Screen::Achievements:
            return "achievements";
        case StandinGameServices::Screen::Leaderboard:
            return "leaderboard";
        // None leaves the switch for the return after it. Leaving out a default lets compilers
        // warn when a new screen is added without a name here.
        case StandinGameServices::Screen::None:
            break;
    }
    return "none";
}

json AccountReport(const StandinGameServices& account) {
    json reports = json::array();
    for (const StandinGameServices::Report& report : account.reports()) {
        // Tests whether a score is present, not its value, so a score of 0 is still listed as a
        // leaderboard report. An achievement's entry has no "score" key, and scripts can tell the
        // two kinds apart by their keys.
        if (report.score) {
            reports.push_back(
                {{"leaderboard", report.id}, {"score", *report.score}, {"accepted", report.accepted}});
        } else {
            reports.push_back({{"achievement", report.id}, {"accepted", report.accepted}});
        }
    }
    const StandinGameServices::Banner* banner = account.banner();
    return {{"signedIn", account.IsSignedIn()},
            {"signInAttempts", account.signInAttempts()},
            {"screen", ScreenName(account.screen())},
            {"banner", banner ? json(banner->text) : json(nullptr)},
            {"achievements", account.UnlockedAchievements()},
            {"bestScores", account.BestScores()},
            {"reports", reports}};
}

json ShareReport(const StandinShareSheet& sheet, const StandinPermissions& permissions, std::string_view permission) {
    auto shared = [](const StandinShareSheet::Shared& share) {
        // With an error_code, file_size reports a missing file through it instead of throwing, and
        // then returns the largest possible number, which is why "bytes" is replaced by 0.
        // "written" separates the two zeros: true with 0 bytes is an empty file, false means the
        // size could not be read.
        std::error_code error;
        const auto bytes = std::filesystem::file_size(share.file, error);
        return json{{"file", share.file.string()},
                    {"name", share.file.filename().string()},
                    {"text", share.text},
                    {"written", !error},
                    {"bytes", error ? 0 : bytes}};
    };
    // Sizes are read from disk at each report, not remembered from the moment of sharing, so the
    // same share can print different sizes in two reports if its file changes in between.
    json shares = json::array();
    for (const StandinShareSheet::Shared& share : sheet.shares()) shares.push_back(shared(share));
    return {{"showing", sheet.showing() ? shared(*sheet.showing()) : json(nullptr)},
            {"shares", shares},
            {"permission",
             {{"granted", permissions.IsGranted(permission)},
              {"asking", permissions.asking() ? json(*permissions.asking()) : json(nullptr)},
              {"requests", permissions.requests()}}}};
}

}  // namespace

void ScriptDriver::RegisterServiceCommands() {
    // Turns a member function into a Command. The closure keeps this driver's address, so the
    // commands stay tied to this very object: a copied driver's table would still call the
    // original. A new service command needs a method of the same signature and a line below;
    // registering a name again replaces the earlier command.
    auto bind = [this](auto method) {
        return [this, method](const Args& a, json& r) { return (this->*method)(a, r); };
    };
    Register("ads", bind(&ScriptDriver::Ads));
    Register("store", bind(&ScriptDriver::Store));
    Register("signin", bind(&ScriptDriver::SignIn));
    Register("services", bind(&ScriptDriver::GameServicesReport));
    Register("grownup", bind(&ScriptDriver::GrownUp));
    Register("share", bind(&ScriptDriver::Share));
    Register("haptics", bind(&ScriptDriver::HapticsReport));
    Register("links", bind(&ScriptDriver::Links));
}

std::string ScriptDriver::Share(const Args& args, json& result) {
    StandinServices& standins = app_.standins();
    // The word count is part of the test, so "fail" followed by another word is refused below
    // instead of being half understood. After arming the failure the command goes on to print the
    // same report as a bare "share".
    if (args.words.size() == 1 && args.words[0] == "fail") {
        standins.share.FailNext();
    } else if (!args.words.empty()) {
        return "share takes nothing, or fail";
    }
    result = {{"share", ShareReport(standins.share, standins.permissions, ScreenShot::kPermission)}};
    return {};
}

std::string ScriptDriver::HapticsReport(const Args& args, json& result) {
    if (!args.words.empty()) return "haptics takes no arguments";
    const StandinHaptics& haptics = app_.standins().haptics;
    json pulses = json::object();
    // The kinds are listed by hand, so a new HapticPulse has to be added here to appear under
    // "pulses". The total comes from the haptics object and is not summed from this list.
    for (HapticPulse pulse : {HapticPulse::Medium, HapticPulse::Heavy, HapticPulse::Warning})
        pulses[std::string(HapticPulseName(pulse))] = haptics.Count(pulse);
    result = {{"haptics", {{"pulses", pulses}, {"total", haptics.Total()}}}};
    return {};
}

std::string ScriptDriver::Links(const Args& args, json& result) {
    if (!args.words.empty()) return "links takes no arguments";
    result = {{"links", app_.standins().links.opened()}};
    return {};
}

std::string ScriptDriver::Ads(const Args& args, json& result) {
    constexpr const char* kUsage = "ads takes nothing, finish|skip|fail [twice], or fill on|off";
    StandinAds& ads = app_.standins().ads;
    const std::vector<std::string>& w = args.words;
    // Fill is matched before the answers because ParseAnswer would refuse it: in "fill on" the
    // second word is not "twice". A bare "fill" or "fill maybe" drops to the next branch and ends
    // in the usage text.
    if (w.size() == 2 && w[0] == "fill" && (w[1] == "on" || w[1] == "off")) {
        ads.SetFill(w[1] == "on");
    } else if (!w.empty()) {
        constexpr std::pair<std::string_view, ShowResult> kAnswers[] = {
            {"finish", ShowResult::Finished}, {"skip", ShowResult::Skipped}, {"fail", ShowResult::Failed}};
        const auto answer = ParseAnswer(w, kAnswers);
        // Returns before SetNextAnswer, so a mistyped command leaves the earlier answer in place.
        if (!answer) return kUsage;
        ads.SetNextAnswer({answer->first, answer->second});
    }
    // Reached by every accepted form, after its change was made, so a script can set an answer and
    // read the report in one line.
    result = {{"ads", AdsReport(ads)}};
    return {};
}

std::string ScriptDriver::Store(const Args& args, json& result) {
    constexpr const char* kUsage = "store takes nothing, ok|cancel|fail [twice], or init-fail";
    StandinInAppStore& store = app_.standins().store;
    const std::vector<std::string>& w = args.words;
    // Taken only as a single word. "init-fail twice" goes on to ParseAnswer, whose table lacks the
    // word, and comes back as a usage error.
    if (w.size() == 1 && w[0] == "init-fail") {
        store.FailNextInitialization();
    } else if (!w.empty()) {
        using Answer = StandinInAppStore::Answer;
        constexpr std::pair<std::string_view, Answer> kAnswers[] = {
            {"ok", Answer::Buy}, {"cancel", Answer::Cancel}, {"fail", Answer::Decline}};
        const auto answer = ParseAnswer(w, kAnswers);
        if (!answer) return kUsage;
        store.SetNextAnswer({answer->first, answer->second});
    }
    result = {{"store", StoreReport(store)}};
    return {};
}

std::string ScriptDriver::SignIn(const Args& args, json& result) {
    if (args.words.size() != 1 || (args.words[0] != "ok" && args.words[0] != "fail"))
        return "signin needs ok or fail";
    StandinGameServices& account = app_.standins().gameServices;
    account.SetNextSignIn(args.words[0] == "ok");
    // Printed under the same "services" key as the services command, so a script reads both
    // results in the same way.
    result = {{"services", AccountReport(account)}};
    return {};
}

std::string ScriptDriver::GameServicesReport(const Args& args, json& result) {
    if (!args.words.empty()) return "services takes no arguments";
    result = {{"services", AccountReport(app_.standins().gameServices)}};
    return {};
}

std::string ScriptDriver::GrownUp(const Args& args, json& result) {
    if (args.words.size() != 1 || (args.words[0] != "pass" && args.words[0] != "fail"))
        return "grownup needs pass or fail";
    const GrownUpCheck* check = app_.session().scene().FindComponent<GrownUpCheck>(true);
    // A check that is absent and one that is not asking give the same message. Testing asking()
    // here also keeps the presses below from going to a closed check.
    if (!check || !check->asking()) return "the grown-up check is not shown";
    const bool pass = args.words[0] == "pass";
    // A wrong answer with as many digits as the right one, so it is checked at once.
    const int expected = check->expected();
    // Only the last digit changes, so there is never a carry: 12 becomes 13, while 19 becomes 18
    // and 9 becomes 8. Adding 1 to 99 would give three digits where two are expected.
    const std::string typed =
        std::to_string(pass ? expected : (expected % 10 == 9 ? expected - 1 : expected + 1));
    // One erase for each digit already entered, so the answer starts from an empty field. With "4"
    // typed and 12 expected, pass presses grownUpErase, grownUpKey1, grownUpKey2.
    std::vector<std::string> keys(check->typed().size(), "grownUpErase");
    for (const char digit : typed) keys.push_back(std::string("grownUpKey") + digit);
    for (const std::string& key : keys) {
        // The control is looked up anew for each key, and the cast gives null both when nothing is
        // found and when the control is not a Button. Stopping here leaves the earlier presses in
        // effect; the next grownup command erases whatever digits they left.
        auto* button = dynamic_cast<Button*>(app_.session().ui().FindControl(key));
        if (!button || !button->Click()) return "the grown-up check's key " + key + " cannot be pressed";
    }
    // The game gets one frame after the last press before the next command runs, and the result
    // reports that frame so a script can keep count.
    app_.RunFrames(1);
    result = {{"grownup", args.words[0]}, {"typed", typed}, {"frames", 1}};
    return {};
}

}  // namespace qb
