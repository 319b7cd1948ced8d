# Feeding at home: a food bought in the shop is dropped under the pet from the feeding menu, the pet
# eats it and its mood rises to full; a little later the full pet poops, the poop is still there after
# a relaunch, and tapping it pays one coin, shown by a "+1" and a coin flying to the counter.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Quillby_Active int 0
set Quillby_FavFoodType string Fruit
set Quillby_StatusPoints float 0.9
set Coins int 100
relaunch
frames 2
tap 540 1500
wait 1
expect state {"gameState": "roomMode", "area": "House"}
press shopButton
press foodShopButton
press buyDrumstickButton
expect get Drumstick {"value": 1}
expect get Coins {"value": 70}
press shopCloseButton
press feedButton
expect state {"canvases": ["feedMenu"]}
expect controls {"controls": [{"name": "scrollNext", "usable": false}, {"name": "scrollBack", "usable": false}]}
# the food lands under the finger, at the pet's feet
tap-object Quillby
expect get Drumstick {"value": 0}
wait 1
expect-not objects Food {"objects": [{"tag": "Food"}]}
expect get Quillby_StatusPoints {"type": "float", "value": 1.0}
# out of food: the menu offers the shop
expect controls {"controls": [{"name": "buyMoreFood", "usable": true}]}
press feedMenuCloseButton
expect get PoopOnHouse {"absent": true}
# a second for the feeding check, then the first poop's countdown
wait 7
expect get PoopOnHouse {"value": 1}
expect objects {"objects": [{"name": "Poop"}]}
relaunch
frames 2
expect get PoopOnHouse {"value": 1}
tap 540 1500
wait 1
expect objects {"objects": [{"name": "Poop"}]}
tap-object Poop
expect get Coins {"value": 71}
# the coin won rises as a "+1" and flies to the counter
expect objects {"objects": [{"name": "popupText"}, {"name": "flyingCoin"}]}
expect get PoopOnHouse {"value": 0}
expect-not objects {"objects": [{"name": "Poop"}]}
