/*
 * Sells the listed products and keeps a ledger of purchases paid for but not yet completed.
 * InitiatePurchase opens a sheet, AnswerSheet writes the payment to the ledger, and Advance times
 * the processing until FinishProcessing posts the outcome. Report then hands the purchase to the
 * listener, and RecordCompleted strikes it off once the listener returns Complete. Since the
 * payment is written before the listener hears of it and removed only afterwards, a stop in
 * between makes the purchase come again at the next Initialize. Listener calls go through calls_,
 * so they arrive during a later Advance.
 */
#include "platform/standin/StandinInAppStore.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <utility>

#include "platform/Log.h"

namespace qb {
namespace {

using nlohmann::json;

/// The store's listing: what the player sees on the sheet.
constexpr StandinInAppStore::Listing kListing[] = {
    {"500", "Pouch of 2000 coins", "$0.99"},
    {"1200", "Bag of 5000 coins", "$1.99"},
    {"3000", "Chest of 9000 coins", "$2.99"},
    {"5000", "Vault of 16000 coins", "$4.99"},
};
constexpr const char* kStoreIdPrefix = "com.quillby2.";

constexpr const char* kSalt = "salt";
constexpr const char* kNextTransaction = "nextTransaction";
constexpr const char* kUnfinished = "unfinished";
constexpr const char* kTransactionId = "transactionId";
constexpr const char* kProductId = "productId";
/// Transaction numbers count up to this; a ledger past it starts a new series under a new salt.
constexpr std::int64_t kLastTransactionNumber = std::int64_t{1} << 53;

/// A text member of a ledger entry; empty when missing or of another type.
std::string TextOf(const json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// Reads what it can of a ledger that does not parse (cut short by a crash, say): every owed purchase
/// whose two ids come before the damage.
class OwedPurchasesSalvage final : public nlohmann::json_sax<json> {
public:
    // Filled as the parser goes, so entries finished before an error are still here after it.
    json owed = json::array();

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool string(string_t& value) override {
        // Only texts directly inside an entry are kept; values in anything nested deeper fail the
        // depth test.
        if (InEntry()) entry_[key_] = value;
        return true;
    }
    bool key(string_t& name) override {
        key_ = name;
        return true;
    }
    bool start_object(std::size_t) override {
        ++depth_;
        if (InEntry()) entry_ = json::object();
        return true;
    }
    bool end_object() override {
        // Judged before the depth drops, while the entry still counts as open. An entry is added
        // at its closing brace, and only when both ids are texts that are not empty.
        if (InEntry() && !TextOf(entry_, kTransactionId).empty() && !TextOf(entry_, kProductId).empty()) {
            owed.push_back(entry_);
        }
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        ++depth_;
        // key_ still holds the name read just before the bracket. In {"unfinished": [{ the first
        // brace makes depth 1, the bracket depth 2 and sets inList_, and the second brace depth 3,
        // where an entry begins.
        if (depth_ == kListDepth && key_ == kUnfinished) inList_ = true;
        return true;
    }
    bool end_array() override {
        if (depth_ == kListDepth) inList_ = false;
        --depth_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // False ends the parse, leaving what was collected in `owed`.
        return false;
    }

private:
    // The ledger is an object (depth 1) whose list of owed purchases (depth 2) holds objects (depth 3).
    static constexpr int kListDepth = 2;
    bool InEntry() const { return inList_ && depth_ == kListDepth + 1; }

    int depth_ = 0;
    bool inList_ = false;
    std::string key_;
    json entry_;
};

const StandinInAppStore::Listing* FindListing(std::string_view id) {
    for (const auto& line : kListing) {
        if (id == line.id) return &line;
    }
    return nullptr;
}

}  // namespace

StandinInAppStore::StandinInAppStore(JsonFile ledger) : ledger_(std::move(ledger)) {}

void StandinInAppStore::Initialize(StoreListener& listener, std::vector<ProductDefinition> definitions) {
    listener_ = &listener;
    calls_.Post([this, definitions = std::move(definitions)] {
        // The listener may have been withdrawn through Forget between the request and this call.
        if (!listener_) return;
        // The scripted failure is used up here, so the following initialisation goes ahead.
        if (std::exchange(failInitialization_, false)) {
            listener_->OnInitializeFailed(InitializationFailureReason::AppNotKnown);
            return;
        }
        products_.clear();
        for (const ProductDefinition& definition : definitions) {
            // A product with no listing keeps its empty title and price and stays unavailable, so
            // buying it ends in ProductUnavailable.
            Product product{definition.id, kStoreIdPrefix + definition.id, "", "", false};
            if (const Listing* line = FindListing(definition.id)) {
                product.localizedTitle = line->title;
                product.localizedPriceString = line->price;
                product.availableToPurchase = true;
            }
            products_.push_back(std::move(product));
        }
        // Set before the listener is told, because FindProduct finds nothing until then and the
        // listener may look products up from inside OnInitialized.
        initialized_ = true;
        listener_->OnInitialized(*this);
        // Paid purchases the game never completed come again, as a real store sends them.
        for (const Transaction& owed : Unfinished()) {
            const Product* product = FindProduct(owed.productId);
            // An owed product that the game no longer defines is still reported, with little more
            // than its ids, so the purchase is not stranded.
            Product known = product ? *product : Product{owed.productId, kStoreIdPrefix + owed.productId};
            // Posted while Deliver is running, so these arrive one Advance later than
            // OnInitialized.
            calls_.Post(
                [this, purchase = PurchaseEvent{std::move(known), owed.transactionId}] { Report(purchase); });
        }
    });
}

void StandinInAppStore::Forget(const StoreListener& listener) {
    // The comparison keeps an old listener that leaves late from unhooking the one that replaced
    // it. Calls already posted remain and find no listener.
    if (listener_ == &listener) listener_ = nullptr;
}

const Product* StandinInAppStore::FindProduct(std::string_view id) const {
    if (!initialized_) return nullptr;
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [&](const Product& p) { return p.definitionId == id; });
    // Points into products_, which Initialize refills and NewLaunch clears; whatever outlasts
    // that, such as the sheet, takes a copy.
    return found == products_.end() ? nullptr : &*found;
}

void StandinInAppStore::InitiatePurchase(std::string_view productId) {
    // Noted before the checks, so refused requests are counted as well.
    asked_.emplace_back(productId);
    const Product* product = FindProduct(productId);
    const Product unknown{std::string(productId)};
    // The order decides the reason given. Before initialisation no product can be found, so that
    // is tested first; and with a sheet open, even an unknown id is told that a purchase is
    // pending.
    if (!initialized_) {
        Fail(unknown, PurchaseFailureReason::PurchasingUnavailable);
    } else if (sheet_) {
        Fail(product ? *product : unknown, PurchaseFailureReason::ExistingPurchasePending);
    } else if (!product || !product->availableToPurchase) {
        Fail(product ? *product : unknown, PurchaseFailureReason::ProductUnavailable);
    } else {
        sheet_ = Sheet{*product};
        // Taken only when a sheet opens, so a refused request leaves the scripted answer for the
        // next one.
        answer_ = std::exchange(nextAnswer_, std::nullopt);
    }
}

void StandinInAppStore::Advance(float realSeconds) {
    calls_.Deliver();
    if (!sheet_) return;
    if (!sheet_->processing) {
        // A scripted Decline presses buy as well; AnswerSheet tells it apart by recording no
        // payment. The frame that answers adds no processing time.
        if (answer_) AnswerSheet(answer_->answer != Answer::Cancel);
        return;
    }
    sheet_->processed += realSeconds;
    if (sheet_->processed >= kProcessingSeconds) FinishProcessing();
}

void StandinInAppStore::AnswerSheet(bool buy) {
    // A second answer during processing is ignored, so one sheet cannot record two payments.
    if (!sheet_ || sheet_->processing) return;
    if (!buy) {
        Fail(sheet_->product, PurchaseFailureReason::UserCancelled);
        sheet_.reset();
        answer_.reset();
        return;
    }
    sheet_->processing = true;
    const bool declined = answer_ && answer_->answer == Answer::Decline;
    // Recorded when processing starts rather than when it ends, so a purchase interrupted during
    // the wait is already owed. An empty transactionId means no payment was taken, either because
    // it was declined or because the ledger could not be written.
    if (!declined) sheet_->transactionId = RecordPaid(sheet_->product.definitionId);
}

void StandinInAppStore::FinishProcessing() {
    if (sheet_->transactionId.empty()) {
        Fail(sheet_->product, PurchaseFailureReason::PaymentDeclined);
    } else {
        // Both reports carry the same transaction id, as a repeated delivery would, so the
        // listener has to recognise the second one.
        const int times = answer_ && answer_->twice ? 2 : 1;
        for (int n = 0; n < times; ++n) {
            // The event is copied into the call because the sheet is gone by the time it runs.
            calls_.Post([this, purchase = PurchaseEvent{sheet_->product, sheet_->transactionId}] {
                Report(purchase);
            });
        }
    }
    sheet_.reset();
    answer_.reset();
}

void StandinInAppStore::Report(const PurchaseEvent& purchase) {
    // With no one listening the purchase stays owed, and comes again at the next start.
    if (!listener_) return;
    // Any other result leaves the ledger entry in place, and the purchase is reported again at the
    // next Initialize.
    if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) {
        RecordCompleted(purchase.transactionId);
    }
}

void StandinInAppStore::Fail(const Product& product, PurchaseFailureReason reason) {
    calls_.Post([this, product, reason] {
        // Checked at delivery rather than at posting, since the listener can leave in between.
        if (listener_) listener_->OnPurchaseFailed(product, reason);
    });
}

// Returns a ledger whose members have been checked. Although const, it can write: once to keep
// rescued purchases and once through Repair. The callers rely on the unfinished member being a
// list of entries with both ids.
json StandinInAppStore::ReadLedger() const {
    std::string unreadable;
    json ledger = ledger_.Load(&unreadable);
    // Bytes arrive only when the damaged file was moved aside, so the Save below makes a new file.
    if (!unreadable.empty()) {
        OwedPurchasesSalvage salvage;
        // The result is ignored because a damaged text is expected to fail. The final false drops
        // the demand that nothing follow the document.
        json::sax_parse(unreadable, &salvage, json::input_format_t::json, false);
        if (!salvage.owed.empty()) {
            Log::Warning("Stand-in store: ", salvage.owed.size(),
                         " owed purchases read from the damaged ledger stay owed");
            ledger[kUnfinished] = std::move(salvage.owed);
            // Saved at once, so the rescued purchases are back on disk before the caller goes on.
            // This ledger has no salt or count, so RecordPaid will start a new series.
            ledger_.Save(ledger);
        }
    }
    std::vector<std::string> ignored;
    // Called only for the note it leaves in `ignored`; the member itself is removed further down.
    JsonFile::Member(ledger, kSalt, &json::is_string, "text", ignored);
    if (const auto count = ledger.find(kNextTransaction); count != ledger.end()) {
        const std::optional<std::int64_t> number = JsonFile::WholeNumber(*count);
        // 0, -3, 1.5 and 2^53 + 1 are refused, while 1 and 2^53 pass.
        if (!number || *number < 1 || *number > kLastTransactionNumber) {
            ignored.push_back("\"nextTransaction\" is " + count->dump() + ", not a count from 1 to " +
                              std::to_string(kLastTransactionNumber) + "; a new series of ids starts");
            // The salt goes with the count: numbering restarts at 1, and under the old salt that
            // would repeat ids already given out.
            ledger.erase(kSalt);
            ledger.erase(kNextTransaction);
        }
    }
    if (ledger.contains(kSalt) && !ledger[kSalt].is_string()) ledger.erase(kSalt);
    json owed = json::array();
    if (const json* list = JsonFile::Member(ledger, kUnfinished, &json::is_array, "a list", ignored)) {
        for (const json& entry : *list) {
            const bool whole = entry.is_object() && !TextOf(entry, kTransactionId).empty() &&
                               !TextOf(entry, kProductId).empty();
            if (whole) {
                owed.push_back(entry);
            } else {
                ignored.push_back("an owed purchase reads " + entry.dump() + ", not two ids");
            }
        }
    }
    // Set even when the list was missing, because Unfinished indexes a const ledger, where the key
    // must exist. It also waits for the loop to end, as `list` points into the old member.
    ledger[kUnfinished] = std::move(owed);
    ledger_.Repair(ledger, ignored);
    return ledger;
}

std::string StandinInAppStore::RecordPaid(const std::string& productId) {
    json ledger = ReadLedger();
    if (TextOf(ledger, kSalt).empty()) {
        // Ids stay unique even if the ledger is lost and its count starts again.
        char salt[9];
        // Eight hex digits and the terminator fill the nine bytes; 255 becomes 000000ff.
        std::snprintf(salt, sizeof salt, "%08x", static_cast<unsigned>(std::random_device{}()));
        ledger[kSalt] = salt;
    }
    const std::int64_t number = ledger.value(kNextTransaction, std::int64_t{1});
    // After number 2^53 the stored count is 2^53 + 1, which ReadLedger refuses next time, so the
    // following payment opens a new series.
    ledger[kNextTransaction] = number + 1;
    // With salt 0000002a and number 7 the id is GPA.0000002a-7.
    const std::string id = "GPA." + TextOf(ledger, kSalt) + "-" + std::to_string(number);
    ledger[kUnfinished].push_back({{kTransactionId, id}, {kProductId, productId}});
    // A store that cannot keep the purchase in its ledger does not take the payment.
    if (!ledger_.Save(ledger)) {
        Log::Error("Stand-in store: the payment for '", productId,
                   "' is not taken: its ledger cannot be written");
        // The empty id leaves the sheet without a transaction, so FinishProcessing reports
        // PaymentDeclined.
        return {};
    }
    transactions_.push_back({id, productId, false});
    Log::Info("Stand-in store: paid for '", productId, "' as ", id);
    return id;
}

void StandinInAppStore::RecordCompleted(const std::string& transactionId) {
    // A purchase owed from an earlier process has no entry here, and then only the ledger changes.
    for (Transaction& transaction : transactions_) {
        if (transaction.transactionId == transactionId) transaction.completed = true;
    }
    json ledger = ReadLedger();
    json& unfinished = ledger[kUnfinished];
    const auto before = unfinished.size();
    unfinished.erase(
        std::remove_if(unfinished.begin(), unfinished.end(),
                       [&](const json& entry) { return TextOf(entry, kTransactionId) == transactionId; }),
        unfinished.end());
    // A purchase completed twice is already gone the second time, so nothing is written.
    if (unfinished.size() != before) ledger_.Save(ledger);
}

std::vector<StandinInAppStore::Transaction> StandinInAppStore::Unfinished() const {
    std::vector<Transaction> owed;
    const json ledger = ReadLedger();
    for (const json& entry : ledger[kUnfinished]) {
        owed.push_back({TextOf(entry, kTransactionId), TextOf(entry, kProductId), false});
    }
    return owed;
}

void StandinInAppStore::NewLaunch() {
    // Undelivered reports are dropped, but their payments stay in the ledger and come again at the
    // next Initialize. The same holds for a sheet closed here after its payment was recorded.
    calls_.Clear();
    listener_ = nullptr;
    initialized_ = false;
    products_.clear();
    sheet_.reset();
    answer_.reset();
}

}  // namespace qb
