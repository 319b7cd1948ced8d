// The coin shop tab's component. Its pack buttons start purchases through the in-app store.
#pragma once

#include "platform/Component.h"

namespace qb {

class CoinShopManager : public Component {
public:
    /// Does nothing: coin packs are bought through the in-app store's own controls.
    void BuyCoins(int amount);
};

}  // namespace qb
