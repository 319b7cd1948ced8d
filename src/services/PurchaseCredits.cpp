/*
 * Credits coins through a small journal in the key-value store. Credit works out the new balance
 * and notes it under one key; Finish then writes the balance, the purchase flag and the
 * transaction list, and removes the note last. FinishInterrupted replays a note that a stop left
 * behind. It has to run before the next Credit, which overwrites the note, and before other
 * changes to the coins, since the note holds a whole balance and not a difference.
 */
#include "services/PurchaseCredits.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

using nlohmann::json;

std::string Dump(const json& value) {
    // Bytes that are not valid UTF-8 are replaced; the library's default would throw on them.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// The credited transactions, oldest first; an unreadable list reads as empty.
json CreditedList(const KeyValueStore& store) {
    // With exceptions off, malformed text parses to a discarded value, which is no array.
    json list = json::parse(store.GetString(SaveKeys::kCreditedTransactions), nullptr, false);
    return list.is_array() ? list : json::array();
}

}  // namespace

bool PurchaseCredits::AlreadyCredited(std::string_view transactionId) const {
    const json list = CreditedList(store_);
    return std::find(list.begin(), list.end(), json(transactionId)) != list.end();
}

bool PurchaseCredits::Credit(std::string_view transactionId, std::string_view productId, std::int32_t coins) {
    if (AlreadyCredited(transactionId)) return false;
    // Summed in 64 bits, so the addition cannot overflow before the clamp.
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
    const json noted = json::parse(store_.GetString(SaveKeys::kPendingPackCredit), nullptr, false);
    const auto text = [&](const char* key) {
        const auto found = noted.is_object() ? noted.find(key) : noted.end();
        return found != noted.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    Pending pending{text("transaction"), text("product")};
    const auto balance = noted.is_object() ? noted.find("balance") : noted.end();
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
    // A listed transaction means the stop came after the balance was written, so only the note is
    // left to remove.
    if (!pending || AlreadyCredited(pending->transactionId)) {
        store_.DeleteKey(SaveKeys::kPendingPackCredit);
        return std::nullopt;
    }
    Finish(*pending);
    return pending->productId;
}

void PurchaseCredits::Finish(const Pending& pending) {
    // Sets the balance and adds nothing: 100 coins plus a pack of 2000 are noted as 2100, and a
    // replay writes 2100 again.
    store_.SetInt(SaveKeys::kCoins, pending.balance);
    SetPresenceFlag(store_, SaveKeys::kAlreadyDidIAP);
    json list = CreditedList(store_);
    list.push_back(pending.transactionId);
    while (list.size() > kRememberedTransactions) list.erase(list.begin());
    store_.SetString(SaveKeys::kCreditedTransactions, Dump(list));
    // Last, so that a stop at an earlier step still leaves the note to replay.
    store_.DeleteKey(SaveKeys::kPendingPackCredit);
}

}  // namespace qb
