/*
 * Registers the coin packs with the platform's in-app store, keeps their buttons and prices in
 * step with it, and turns delivered purchases into coins through PurchaseCredits. Start finishes a
 * credit noted by an earlier run and then asks the store to initialise. The store's answer in
 * OnInitialized sets m_StoreController, and buying, enabling buttons and confirming all wait for
 * that pointer. A purchase whose coins are not yet saved puts its transaction id in
 * unsavedCredits_, which Update empties once the save succeeds.
 */
#include "services/InAppsPurchaseController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/Button.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/UiText.h"
#include "services/PurchaseCredits.h"
#include "wallet/CoinCounter.h"

namespace qb {
namespace {

// The result points into the static kPacks, so it stays valid after the return; null means the id
// belongs to no pack.
const InAppsPurchaseController::Pack* FindPack(std::string_view productId) {
    const auto& packs = InAppsPurchaseController::kPacks;
    const auto found = std::find_if(packs.begin(), packs.end(),
                                    [&](const auto& pack) { return pack.productId == productId; });
    return found == packs.end() ? nullptr : &*found;
}

}  // namespace

void InAppsPurchaseController::Start() {
    // This comes before the store is initialised, because a new credit would overwrite the single
    // pending note and the balance it holds.
    if (const std::optional<std::string> finished = PurchaseCredits(*services().store).FinishInterrupted()) {
        Log::Info("A coin pack credit cut short last time is finished: '", *finished, "'");
        if (CoinCounter::i) CoinCounter::i->UpdateCounter();
    }
    if (!m_StoreController) InitializePurchasing();
}

void InAppsPurchaseController::OnDestroy() {
    // Initialize handed the store a reference to this object as its listener, so the store has to
    // drop it before the object goes.
    if (InAppStore* store = services().purchases) store->Forget(*this);
}

void InAppsPurchaseController::Update() {
    ConfirmSavedCredits();
    for (std::size_t index = 0; index < kPacks.size(); ++index) {
        if (!packButtons[index]) continue;
        // Looked up anew in each frame, so a button follows the store's current answer; before
        // initialisation the product is null and the button stays disabled.
        const Product* product =
            IsInitialized() ? m_StoreController->FindProduct(kPacks[index].productId) : nullptr;
        packButtons[index]->SetInteractable(product && product->availableToPurchase);
    }
}

void InAppsPurchaseController::InitializePurchasing() {
    InAppStore* store = services().purchases;
    // A second call while a request is under way does nothing; after a failure initializing_ is
    // false again, so a later call can retry.
    if (IsInitialized() || initializing_ || !store) return;
    // Set before the store is called: if the store answers from inside Initialize, the answer's
    // reset of the flag must come last.
    initializing_ = true;
    std::vector<ProductDefinition> products;
    for (const Pack& pack : kPacks)
        products.push_back({std::string(pack.productId), ProductType::Consumable});
    store->Initialize(*this, std::move(products));
}

void InAppsPurchaseController::OnInitialized(InAppStore& controller) {
    Log::Info("OnInitialized: PASS");
    initializing_ = false;
    m_StoreController = &controller;
    // The order must match kPacks, since one index picks both the price text and the pack: index 1
    // pairs b with coin1200.
    const std::array<UiText*, 4> prices{a, b, c, d};
    for (std::size_t index = 0; index < kPacks.size(); ++index) {
        const Product* product = controller.FindProduct(kPacks[index].productId);
        const std::string price = product ? product->localizedPriceString : std::string();
        if (prices[index] && product) prices[index]->text = price;
        Log::Info(price);
    }
}

void InAppsPurchaseController::OnInitializeFailed(InitializationFailureReason reason) {
    initializing_ = false;
    Log::Info("OnInitializeFailed InitializationFailureReason:", FailureReasonName(reason));
}

void InAppsPurchaseController::BuyProductID(std::string_view productId) {
    if (!IsInitialized()) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const Product* product = m_StoreController->FindProduct(productId);
    // Checked here as well as in Update, because the pack buttons are optional and only show what
    // the store said in the last frame.
    if (!product || !product->availableToPurchase) {
        Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return;
    }
    Log::Info("Purchasing product asychronously: '", product->definitionId, "'");
    m_StoreController->InitiatePurchase(product->definitionId);
}

PurchaseProcessingResult InAppsPurchaseController::ProcessPurchase(const PurchaseEvent& purchase) {
    const std::string& id = purchase.product.definitionId;
    const Pack* pack = FindPack(id);
    if (!pack) {
        Log::Info("ProcessPurchase: FAIL. Unrecognized product: '", id, "'");
        return PurchaseProcessingResult::Complete;
    }
    // The coins come from the pack and not from the product id: "500" credits 2000, so a balance
    // of 300 becomes 2300. A repeated transaction skips the counter and the event, but it still
    // goes through CompleteOnceSaved, because the earlier credit may not have reached the save
    // file yet.
    if (!PurchaseCredits(*services().store).Credit(purchase.transactionId, id, pack->coins)) {
        Log::Warning("ProcessPurchase: transaction '", purchase.transactionId,
                     "' was credited before; nothing more");
        return CompleteOnceSaved(purchase.transactionId);
    }
    Log::Info("ProcessPurchase: PASS. Product: '", id, "'");
    if (CoinCounter::i) CoinCounter::i->UpdateCounter();
    OnIAPforCoins.Raise();
    return CompleteOnceSaved(purchase.transactionId);
}

// Call this after the credit is written to the store, since UnsavedReason speaks for the store as
// a whole and not for one transaction.
PurchaseProcessingResult InAppsPurchaseController::CompleteOnceSaved(const std::string& transactionId) {
    const std::optional<std::string> unsaved = services().store->UnsavedReason();
    if (!unsaved) return PurchaseProcessingResult::Complete;
    Log::Warning("ProcessPurchase: transaction '", transactionId, "' stays open until its coins are saved (",
                 *unsaved, ")");
    // The store may deliver an open transaction again; listing it once keeps it from being
    // confirmed twice.
    if (std::find(unsavedCredits_.begin(), unsavedCredits_.end(), transactionId) == unsavedCredits_.end()) {
        unsavedCredits_.push_back(transactionId);
    }
    return PurchaseProcessingResult::Pending;
}

void InAppsPurchaseController::ConfirmSavedCredits() {
    // UnsavedReason is asked last, so frames with nothing waiting do not query the store.
    if (unsavedCredits_.empty() || !IsInitialized() || services().store->UnsavedReason()) return;
    // The member list is emptied before the loop and the loop walks the old content, so an id
    // added during a confirmation neither disturbs the iteration nor gets lost.
    for (const std::string& transactionId : std::exchange(unsavedCredits_, {})) {
        Log::Info("ProcessPurchase: transaction '", transactionId, "' is saved and completed");
        m_StoreController->ConfirmPendingPurchase(transactionId);
    }
}

void InAppsPurchaseController::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '", product.storeSpecificId,
              "', PurchaseFailureReason: ", FailureReasonName(reason));
}

void InAppsPurchaseController::RestorePurchases() {
    if (!IsInitialized()) {
        Log::Info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = ",
              m_StoreController->PlatformName());
}

}  // namespace qb
