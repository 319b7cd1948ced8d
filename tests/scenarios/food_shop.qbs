# The food shop tab: a card per food with its owned count and price; buying spends the price and adds
# one; a food at 99 cannot be bought; the owned counts survive a relaunch.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 2
tap 540 1500
expect state {"gameState": "roomMode", "canvases": ["mainMenu"]}
set Coins int 500
press shopButton
press foodShopButton
expect state {"canvases": ["shopMenu", "foodShop"]}
expect controls {"controls": [{"name": "buyDrumstickButton", "label": "30", "usable": true}, {"name": "buyStrawberryButton", "label": "20", "usable": true}]}
# the first launch created every count with 0
expect get Drumstick {"type": "int", "value": 0}
press buyDrumstickButton
expect get Drumstick {"type": "int", "value": 1}
expect get Coins {"value": 470}
press buyDrumstickButton
expect get Drumstick {"value": 2}
expect get Coins {"value": 440}
# one more up to the limit of 99, and no further
set Fish int 98
press buyFishButton
expect get Fish {"value": 99}
expect get Coins {"value": 415}
expect controls {"controls": [{"name": "buyFishButton", "usable": false}, {"name": "buyDrumstickButton", "usable": true}]}
screenshot food_shop.png
# a balance below a price leaves that card unusable
set Coins int 15
press shopCloseButton
press shopButton
press foodShopButton
expect controls {"controls": [{"name": "buyCupcakeButton", "usable": false}, {"name": "buyCarrotButton", "usable": true}]}
relaunch
frames 2
expect get Drumstick {"value": 2}
expect get Fish {"value": 99}
