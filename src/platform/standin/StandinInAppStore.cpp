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

/// A text member of a ledger entry; empty when missing or of another type (a damaged ledger).
std::string TextOf(const json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// The ledger's list of owed purchases, made when missing or damaged.
json& OwedList(json& ledger) {
    if (!ledger.contains("unfinished") || !ledger["unfinished"].is_array())
        ledger["unfinished"] = json::array();
    return ledger["unfinished"];
}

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
        if (!listener_) return;
        if (std::exchange(failInitialization_, false)) {
            listener_->OnInitializeFailed(InitializationFailureReason::AppNotKnown);
            return;
        }
        products_.clear();
        for (const ProductDefinition& definition : definitions) {
            Product product{definition.id, kStoreIdPrefix + definition.id, "", "", false};
            if (const Listing* line = FindListing(definition.id)) {
                product.localizedTitle = line->title;
                product.localizedPriceString = line->price;
                product.availableToPurchase = true;
            }
            products_.push_back(std::move(product));
        }
        initialized_ = true;
        listener_->OnInitialized(*this);
        // Paid purchases the game never completed come again, as a real store sends them.
        for (const Transaction& owed : Unfinished()) {
            const Product* product = FindProduct(owed.productId);
            Product known = product ? *product : Product{owed.productId, kStoreIdPrefix + owed.productId};
            calls_.Post(
                [this, purchase = PurchaseEvent{std::move(known), owed.transactionId}] { Report(purchase); });
        }
    });
}

void StandinInAppStore::Forget(const StoreListener& listener) {
    if (listener_ == &listener) listener_ = nullptr;
}

const Product* StandinInAppStore::FindProduct(std::string_view id) const {
    if (!initialized_) return nullptr;
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [&](const Product& p) { return p.definitionId == id; });
    return found == products_.end() ? nullptr : &*found;
}

void StandinInAppStore::InitiatePurchase(std::string_view productId) {
    asked_.emplace_back(productId);
    const Product* product = FindProduct(productId);
    const Product unknown{std::string(productId)};
    if (!initialized_) {
        Fail(unknown, PurchaseFailureReason::PurchasingUnavailable);
    } else if (sheet_) {
        Fail(product ? *product : unknown, PurchaseFailureReason::ExistingPurchasePending);
    } else if (!product || !product->availableToPurchase) {
        Fail(product ? *product : unknown, PurchaseFailureReason::ProductUnavailable);
    } else {
        sheet_ = Sheet{*product};
        answer_ = std::exchange(nextAnswer_, std::nullopt);
    }
}

void StandinInAppStore::Advance(float realSeconds) {
    calls_.Deliver();
    if (!sheet_) return;
    if (!sheet_->processing) {
        if (answer_) AnswerSheet(answer_->answer != Answer::Cancel);
        return;
    }
    sheet_->processed += realSeconds;
    if (sheet_->processed >= kProcessingSeconds) FinishProcessing();
}

void StandinInAppStore::AnswerSheet(bool buy) {
    if (!sheet_ || sheet_->processing) return;
    if (!buy) {
        Fail(sheet_->product, PurchaseFailureReason::UserCancelled);
        sheet_.reset();
        answer_.reset();
        return;
    }
    sheet_->processing = true;
    const bool declined = answer_ && answer_->answer == Answer::Decline;
    if (!declined) sheet_->transactionId = RecordPaid(sheet_->product.definitionId);
}

void StandinInAppStore::FinishProcessing() {
    if (sheet_->transactionId.empty()) {
        Fail(sheet_->product, PurchaseFailureReason::PaymentDeclined);
    } else {
        const int times = answer_ && answer_->twice ? 2 : 1;
        for (int n = 0; n < times; ++n) {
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
    if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) {
        RecordCompleted(purchase.transactionId);
    }
}

void StandinInAppStore::Fail(const Product& product, PurchaseFailureReason reason) {
    calls_.Post([this, product, reason] {
        if (listener_) listener_->OnPurchaseFailed(product, reason);
    });
}

std::string StandinInAppStore::RecordPaid(const std::string& productId) {
    json ledger = ledger_.Load();
    if (TextOf(ledger, "salt").empty()) {
        // Ids stay unique even if the ledger is lost and its count starts again.
        char salt[9];
        std::snprintf(salt, sizeof salt, "%08x", static_cast<unsigned>(std::random_device{}()));
        ledger["salt"] = salt;
    }
    const auto count = ledger.find("nextTransaction");
    const std::int64_t number =
        count != ledger.end() && count->is_number_integer() ? count->get<std::int64_t>() : 1;
    ledger["nextTransaction"] = number + 1;
    const std::string id = "GPA." + TextOf(ledger, "salt") + "-" + std::to_string(number);
    OwedList(ledger).push_back({{"transactionId", id}, {"productId", productId}});
    ledger_.Save(ledger);
    transactions_.push_back({id, productId, false});
    Log::Info("Stand-in store: paid for '", productId, "' as ", id);
    return id;
}

void StandinInAppStore::RecordCompleted(const std::string& transactionId) {
    for (Transaction& transaction : transactions_) {
        if (transaction.transactionId == transactionId) transaction.completed = true;
    }
    json ledger = ledger_.Load();
    json& unfinished = OwedList(ledger);
    const auto before = unfinished.size();
    unfinished.erase(
        std::remove_if(unfinished.begin(), unfinished.end(),
                       [&](const json& entry) { return TextOf(entry, "transactionId") == transactionId; }),
        unfinished.end());
    if (unfinished.size() != before) ledger_.Save(ledger);
}

std::vector<StandinInAppStore::Transaction> StandinInAppStore::Unfinished() const {
    std::vector<Transaction> owed;
    json ledger = ledger_.Load();
    for (const json& entry : OwedList(ledger)) {
        if (!entry.is_object()) continue;
        const std::string id = TextOf(entry, "transactionId");
        const std::string product = TextOf(entry, "productId");
        if (!id.empty() && !product.empty()) owed.push_back({id, product, false});
    }
    return owed;
}

void StandinInAppStore::NewLaunch() {
    calls_.Clear();
    listener_ = nullptr;
    initialized_ = false;
    products_.clear();
    sheet_.reset();
    answer_.reset();
}

}  // namespace qb
