# The shop frame switches between its three tabs; the add-coin button opens the coin tab.
# The agreement and the starting pet are behind us (pets_first_launch.qbs plays them).
set DoneWithAgreement int 0
set StartingCharacter int 0
set Coins int 1250
frames 1
tap 540 1500
press shopButton
expect state {"canvases": ["shopMenu", "characterShop", "coinsUI"]}
expect-not state {"canvases": ["mainMenu"]}
press foodShopButton
expect state {"canvases": ["shopMenu", "foodShop"]}
expect-not state {"canvases": ["characterShop"]}
press coinShopButton
expect state {"canvases": ["coinShop"]}
expect-not state {"canvases": ["foodShop"]}
press shopCloseButton
expect state {"canvases": ["mainMenu"]}
expect-not state {"canvases": ["shopMenu"]}
press addCoinButton
expect state {"canvases": ["shopMenu", "coinShop"]}
expect-not state {"canvases": ["characterShop"]}
# with a starting pet chosen, the back key leaves a menu for the home
set StartingCharacter int 0
back
expect state {"canvases": ["mainMenu"]}
expect-not state {"canvases": ["shopMenu"]}
