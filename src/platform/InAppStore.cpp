/*
 * Turns the two store failure enums into fixed names for text such as log lines. Both overloads
 * return views of string literals, so a caller may keep the result for as long as it likes.
 */
#include "platform/InAppStore.h"

namespace qb {

std::string_view FailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators, such as a bad cast. With no default case,
    // compilers can warn when a new enumerator lacks a name.
    return "Unknown";
}

std::string_view FailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

}  // namespace qb
