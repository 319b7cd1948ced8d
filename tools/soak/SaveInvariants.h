// The rules every save must keep, whatever the player did: coins within the clamp (past it only by
// the poop reward), owned pets with their keys, counts never below zero, finite poop positions, the
// home area one of the two, selected skins owned, settings on or off. A value the script wrote and the
// game left alone is the script's, and only values the game wrote are judged.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "SaveCatalogue.h"
#include "ScriptWrites.h"
#include "platform/KeyValueStore.h"

namespace qb::soak {

using StoreContents = std::map<std::string, StoredValue, std::less<>>;

class SaveInvariants {
public:
    explicit SaveInvariants(SaveCatalogue catalogue) : catalogue_(std::move(catalogue)) {}

    /// One line for each rule the store breaks; empty when it keeps them all.
    std::vector<std::string> Check(const StoreContents& store, const ScriptWrites& script) const;
    /// No paid coin pack is lost or credited twice: each the stand-in store's ledger (its JSON
    /// document, null when unreadable) paid for lately is still owed there or credited in the store.
    std::vector<std::string> CheckPaidPacks(const StoreContents& store, const nlohmann::json& ledger,
                                            const ScriptWrites& script) const;

private:
    class Audit;

    SaveCatalogue catalogue_;
};

}  // namespace qb::soak
