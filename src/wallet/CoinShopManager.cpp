#include "wallet/CoinShopManager.h"

namespace qb {

void CoinShopManager::BuyCoins(int /*amount*/) {}

}  // namespace qb
