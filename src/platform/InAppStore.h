// The platform's in-app store as the game sees it: products registered at start, their localised
// prices, purchases started by the game and reported back to a listener.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

class InAppStore;

enum class ProductType { Consumable, NonConsumable };

/// A product the game sells, by the store's identifier.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

/// A product as the store lists it once initialised.
struct Product {
    /// The game's identifier of the product.
    std::string definitionId;
    /// The identifier the store itself uses.
    std::string storeSpecificId;
    std::string localizedTitle;
    /// The price in the player's currency, ready to show, like "$0.99".
    std::string localizedPriceString;
    bool availableToPurchase = false;
};

/// One successful purchase. The transaction id is the store's and never repeats for another purchase.
struct PurchaseEvent {
    Product product;
    std::string transactionId;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    Unknown
};
/// Whether the game is done with a purchase: a pending one is delivered again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view FailureReasonName(InitializationFailureReason reason);
std::string_view FailureReasonName(PurchaseFailureReason reason);

/// Receives what the store reports, on the main thread and in a later frame than the call that
/// caused it. A successful purchase the game has not completed is reported again after the next
/// initialisation, so a purchase survives the game being closed before it was credited.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(InAppStore& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class InAppStore {
public:
    virtual ~InAppStore() = default;

    /// Registers the products; the listener hears the outcome.
    virtual void Initialize(StoreListener& listener, std::vector<ProductDefinition> products) = 0;
    /// The listener is going away: nothing more is reported to it.
    virtual void Forget(const StoreListener& listener) = 0;
    /// A registered product once initialised; nullptr otherwise.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    /// Starts buying the product; the store asks the player with its own sheet.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    /// Completes a purchase the listener answered Pending: the store stops delivering it.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    /// The platform's name in diagnostics, like "Android".
    virtual std::string_view PlatformName() const = 0;
};

}  // namespace qb
