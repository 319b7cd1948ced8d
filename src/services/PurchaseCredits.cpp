/*
 * Adds a pack's coins to the stored balance in steps that can be replayed after a stop. Credit
 * works out the final balance and notes it under kPendingPackCredit, then Finish writes the coins,
 * the purchase flag and the transaction list, and removes the note last. FinishInterrupted runs
 * the same Finish from a note left behind, unless the list already has its transaction. All state
 * lives in the key-value store, so short-lived PurchaseCredits objects over the same store work
 * together.
 */
#include "services/PurchaseCredits.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/ShallowJson.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

using nlohmann::json;

// Writes compact, one-line JSON. The replace handler substitutes bytes that are not valid UTF-8,
// where the library's default would throw in the middle of a credit.
std::string Dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A list of ids nests one level, and entries of another kind a few more are dropped from it; deeper,
// comparing and printing it would recurse as deep as it goes.
constexpr int kDeepestList = 4;

/// The credited transactions, oldest first. A list that cannot be read reads as empty, and entries that
/// are no ids are left out; both are logged.
std::vector<std::string> CreditedIds(const KeyValueStore& store) {
    std::vector<std::string> ids;
    if (!store.HasKey(SaveKeys::kCreditedTransactions)) return ids;
    std::string error;
    const std::optional<json> list =
        ShallowJson::Parse(store.GetString(SaveKeys::kCreditedTransactions), kDeepestList, error);
    if (!list || !list->is_array()) {
        Log::Error("The list of credited coin packs ", list ? "is no list" : error, "; it is read as empty");
        return ids;
    }
    std::size_t ignored = 0;
    for (const json& id : *list) {
        if (id.is_string()) {
            ids.push_back(id.get<std::string>());
        } else {
            ++ignored;
        }
    }
    if (ignored > 0)
        Log::Warning("The list of credited coin packs has ", ignored, " entries that are no ids; ignored");
    return ids;
}

}  // namespace

bool PurchaseCredits::AlreadyCredited(std::string_view transactionId) const {
    const std::vector<std::string> ids = CreditedIds(store_);
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

bool PurchaseCredits::Credit(std::string_view transactionId, std::string_view productId, std::int32_t coins) {
    if (AlreadyCredited(transactionId)) return false;
    // Added in 64 bits so the sum cannot overflow before the clamp. The note holds the resulting
    // balance and not the amount: with 300 coins and a pack of 2000 it says 2300, and writing 2300
    // twice still gives 2300.
    const std::int64_t sum = std::int64_t{CoinBalance(store_)} + coins;
    const Pending pending{std::string(transactionId), std::string(productId),
                          static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, kMaxCoins))};
    // Noted first: if the game stops after this, the next start writes the same balance.
    store_.SetString(SaveKeys::kPendingPackCredit, Dump({{"transaction", pending.transactionId},
                                                         {"product", pending.productId},
                                                         {"balance", pending.balance}}));
    Finish(pending);
    return true;
}

std::optional<PurchaseCredits::Pending> PurchaseCredits::ReadPending() const {
    if (!store_.HasKey(SaveKeys::kPendingPackCredit)) return std::nullopt;
    // With exceptions off, broken text gives a discarded value, which is no object; the lookups
    // below then find nothing and the note is rejected.
    const json noted = json::parse(store_.GetString(SaveKeys::kPendingPackCredit), nullptr, false);
    const auto text = [&](const char* key) {
        const auto found = noted.is_object() ? noted.find(key) : noted.end();
        return found != noted.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    Pending pending{text("transaction"), text("product")};
    const auto balance = noted.is_object() ? noted.find("balance") : noted.end();
    // The transaction and an integer balance are required; a missing product only leaves productId
    // empty, as it is used just for reporting.
    if (pending.transactionId.empty() || balance == noted.end() || !balance->is_number_integer()) {
        Log::Error("An unfinished coin pack credit cannot be read and is dropped: ",
                   store_.GetString(SaveKeys::kPendingPackCredit));
        return std::nullopt;
    }
    pending.balance =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(balance->get<std::int64_t>(), 0, kMaxCoins));
    return pending;
}

std::optional<std::string> PurchaseCredits::FinishInterrupted() {
    const std::optional<Pending> pending = ReadPending();
    // A listed transaction means its balance was written already and only the note's removal was
    // missed. Writing that balance again could undo coins earned or spent since, so the note is
    // just deleted.
    if (!pending || AlreadyCredited(pending->transactionId)) {
        store_.DeleteKey(SaveKeys::kPendingPackCredit);
        return std::nullopt;
    }
    Finish(*pending);
    return pending->productId;
}

void PurchaseCredits::Finish(const Pending& pending) {
    // The coins go in before the transaction is listed. In the reverse order, a stop in between
    // would make the next start take the credit for done and drop its coins.
    store_.SetInt(SaveKeys::kCoins, pending.balance);
    SetPresenceFlag(store_, SaveKeys::kAlreadyDidIAP);
    std::vector<std::string> ids = CreditedIds(store_);
    // Appended without a search, because both callers have already made sure the transaction is
    // not listed.
    ids.push_back(pending.transactionId);
    // Drops from the front, where the oldest are: with 33 ids and a limit of 32, the first one
    // goes.
    if (ids.size() > kRememberedTransactions) ids.erase(ids.begin(), ids.end() - kRememberedTransactions);
    store_.SetString(SaveKeys::kCreditedTransactions, Dump(ids));
    store_.DeleteKey(SaveKeys::kPendingPackCredit);
}

}  // namespace qb
