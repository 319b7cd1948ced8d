// Desktop stand-in for the in-app store: a listing with localised prices, a confirmation sheet for
// each purchase, and a ledger of paid purchases the game has not yet completed, kept beside the save
// and delivered again after the next initialisation, as a real store does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/InAppStore.h"
#include "platform/standin/DeferredCalls.h"
#include "platform/standin/JsonFile.h"

namespace qb {

class StandinInAppStore final : public InAppStore {
public:
    /// How long the sheet shows "Processing" between the player's yes and the store's answer.
    static constexpr float kProcessingSeconds = 0.8f;

    /// One line of the store's listing.
    struct Listing {
        const char* id;
        const char* title;
        const char* price;
    };
    /// The sheet on screen: the product asked about, and whether the player said yes already.
    struct Sheet {
        Product product;
        /// The player said yes; the store is taking the payment.
        bool processing = false;
        float processed = 0.0f;
        /// The paid purchase, once there is one.
        std::string transactionId;
    };
    /// What the next sheet does without a player.
    enum class Answer { Buy, Cancel, Decline };
    struct ScriptedAnswer {
        Answer answer = Answer::Buy;
        /// The store reports the successful purchase twice.
        bool twice = false;
    };
    /// A purchase that was paid for, and what became of it.
    struct Transaction {
        std::string transactionId;
        std::string productId;
        bool completed = false;
    };

    /// `ledger` keeps the paid, uncompleted purchases between launches.
    explicit StandinInAppStore(JsonFile ledger);

    void Initialize(StoreListener& listener, std::vector<ProductDefinition> products) override;
    void Forget(const StoreListener& listener) override;
    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override { RecordCompleted(transactionId); }
    std::string_view PlatformName() const override { return "Desktop"; }

    /// Moves the sheet on and delivers the answers due; called at the start of every frame.
    void Advance(float realSeconds);
    /// What a new process starts with: not initialised, no sheet, no answer on its way. The ledger stays.
    void NewLaunch();

    // --- the sheet's controls ---
    const Sheet* sheet() const { return sheet_ ? &*sheet_ : nullptr; }
    /// The player's answer on the sheet: buy, or cancel.
    void AnswerSheet(bool buy);

    // --- the script driver's handles ---
    void SetNextAnswer(ScriptedAnswer answer) { nextAnswer_ = answer; }
    /// The next initialisation fails.
    void FailNextInitialization() { failInitialization_ = true; }
    bool initialized() const { return initialized_; }
    /// Product ids of every purchase started, in order.
    const std::vector<std::string>& asked() const { return asked_; }
    /// Every paid purchase of this process, in order.
    const std::vector<Transaction>& transactions() const { return transactions_; }
    /// Paid purchases not completed by the game yet.
    std::vector<Transaction> Unfinished() const;

private:
    void Report(const PurchaseEvent& purchase);
    void Fail(const Product& product, PurchaseFailureReason reason);
    /// Takes the payment: a new transaction, kept in the ledger until the game completes it.
    std::string RecordPaid(const std::string& productId);
    void RecordCompleted(const std::string& transactionId);
    /// The ledger with every member as its readers use it; a ledger holding something else is kept
    /// aside (logged) and replaced by what could be read of it.
    nlohmann::json ReadLedger() const;
    void FinishProcessing();

    JsonFile ledger_;
    DeferredCalls calls_;
    StoreListener* listener_ = nullptr;
    bool initialized_ = false;
    bool failInitialization_ = false;
    std::vector<Product> products_;
    std::optional<Sheet> sheet_;
    std::optional<ScriptedAnswer> nextAnswer_;
    std::optional<ScriptedAnswer> answer_;
    std::vector<std::string> asked_;
    std::vector<Transaction> transactions_;
};

}  // namespace qb
