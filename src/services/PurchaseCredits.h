// Crediting coin packs exactly once per store transaction, also when the game is killed half-way:
// the balance a credit leads to is noted before it is written, and a noted credit is finished at the
// next start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

class KeyValueStore;

class PurchaseCredits {
public:
    /// How many credited transactions are remembered; a store delivers a purchase again only until
    /// the game completes it, so the last few are enough.
    static constexpr std::size_t kRememberedTransactions = 32;

    explicit PurchaseCredits(KeyValueStore& store) : store_(store) {}

    bool AlreadyCredited(std::string_view transactionId) const;
    /// Adds `coins` (under the coin clamp) for the transaction and writes "AlreadyDidIAP". Returns false,
    /// changing nothing, when the transaction was credited before.
    bool Credit(std::string_view transactionId, std::string_view productId, std::int32_t coins);
    /// Finishes a credit that was cut short; returns its product id when there was one to finish.
    std::optional<std::string> FinishInterrupted();

private:
    struct Pending {
        std::string transactionId;
        std::string productId;
        std::int32_t balance = 0;
    };
    std::optional<Pending> ReadPending() const;
    /// Every step from the noted balance on; each can run again with the same outcome.
    void Finish(const Pending& pending);

    KeyValueStore& store_;
};

}  // namespace qb
