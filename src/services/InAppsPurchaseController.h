// Coin packs bought through the platform's in-app store: the four products registered at start,
// their prices in the coin shop, purchases started from the shop, and each paid purchase credited
// once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/InAppStore.h"

namespace qb {

class Button;
class UiText;

/// The store is the platform's; without one nothing can be bought and the prices keep their
/// scene text. A credit cut short by the game being killed is finished when the controller starts.
class InAppsPurchaseController : public Component, public StoreListener {
public:
    /// A coin pack was credited.
    static inline Event OnIAPforCoins;

    /// The store's product ids; they do not equal the coins a pack credits.
    static constexpr std::string_view coin500 = "500";
    static constexpr std::string_view coin1200 = "1200";
    static constexpr std::string_view coin3000 = "3000";
    static constexpr std::string_view coin5000 = "5000";
    struct Pack {
        std::string_view productId;
        std::int32_t coins;
    };
    /// The packs, in the shop's order: each bigger pack gives more coins for its price than the one
    /// before it.
    static constexpr std::array<Pack, 4> kPacks{
        {{coin500, 2000}, {coin1200, 5000}, {coin3000, 9000}, {coin5000, 16000}}};

    /// The shop's price texts of the four packs, in the order of kPacks.
    UiText* a = nullptr;
    UiText* b = nullptr;
    UiText* c = nullptr;
    UiText* d = nullptr;
    /// The shop's buttons of the four packs, usable once the store can sell them (optional).
    std::array<Button*, 4> packButtons{};

    /// The store, once it reported its initialisation.
    InAppStore* m_StoreController = nullptr;

    void InitializePurchasing();
    bool IsInitialized() const { return m_StoreController != nullptr; }
    void Buy500Coins() { BuyProductID(coin500); }
    void Buy1200Coins() { BuyProductID(coin1200); }
    void Buy3000Coins() { BuyProductID(coin3000); }
    void Buy5000Coins() { BuyProductID(coin5000); }
    void BuyProductID(std::string_view productId);
    /// Earlier purchases come back on their own on the platforms this game runs on; this says so.
    void RestorePurchases();

    // --- what the store reports ---
    void OnInitialized(InAppStore& controller) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    /// Credits a pack once per transaction. The purchase is completed only once the save file holds
    /// its coins: while the disk refuses writes it stays open, completed in a later frame when the
    /// held changes are written, or delivered again at the next start if the game stops first.
    PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Complete when the save file has every change; Pending, kept for ConfirmSavedCredits, when not.
    PurchaseProcessingResult CompleteOnceSaved(const std::string& transactionId);
    /// Completes the purchases left open once the save file has taken their coins.
    void ConfirmSavedCredits();

    bool initializing_ = false;
    std::vector<std::string> unsavedCredits_;
};

}  // namespace qb
