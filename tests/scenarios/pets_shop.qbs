# Buying a pet: the row of an owned pet cannot be used; a pet costs exactly its price, opens the
# received-pet screen with a preview of it, joins the House and is placed there; without enough coins
# the confirmation's buy button cannot be used.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Bun int 0
set Bun_Active int 0
set Coins int 5000
frames 1
tap 540 1500
press shopButton
expect state {"canvases": ["shopMenu", "characterShop"]}
expect controls {"controls": [{"name": "buyBun", "label": "Owned", "usable": false}, {"name": "buyKitty", "label": "Buy", "usable": true}, {"name": "randomBuyButton", "label": "Buy", "usable": true}]}
press buyKitty
expect state {"canvases": ["charConfirmation"]}
expect controls {"controls": [{"name": "confirmBuyButton", "usable": true}, {"name": "cancelBuyButton", "usable": true}]}
press confirmBuyButton
expect get Coins {"type": "int", "value": 4600}
expect get Kitty {"type": "int", "value": 0}
expect get Kitty_Active {"type": "int", "value": 0}
expect get achievement_zeppa_up {"value": 1}
expect get achievement_the_more_the_merrier {"value": 1}
expect state {"canvases": ["petReceived"]}
expect-not state {"canvases": ["shopMenu"]}
expect-not state {"canvases": ["charConfirmation"]}
expect objects CharacterPreview {"objects": [{"name": "Kitty", "tag": "CharacterPreview"}]}
# bought in the House, it is placed there at once
expect objects Characters {"objects": [{"name": "Kitty"}, {"name": "Bun"}]}
press petReceivedOkButton
expect state {"canvases": ["shopMenu", "characterShop"]}
expect-not objects CharacterPreview {"objects": [{"name": "Kitty"}]}
expect controls {"controls": [{"name": "buyKitty", "label": "Owned", "usable": false}]}
# not enough coins: the confirmation opens, but its buy button cannot be used
set Coins int 100
press buyFoxy
expect controls {"controls": [{"name": "confirmBuyButton", "usable": false}]}
press cancelBuyButton
expect-not state {"canvases": ["charConfirmation"]}
expect get Foxy {"absent": true}
expect get Coins {"value": 100}
# the back key cancels an open confirmation and leaves the shop tab open
press buyFoxy
back
expect-not state {"canvases": ["charConfirmation"]}
expect state {"canvases": ["shopMenu", "characterShop"]}
# a pet bought while the Backyard is shown joins the House and is placed there next time
set Coins int 5000
press shopCloseButton
press backyardButton
expect objects {"objects": [{"name": "backyardCounter"}]}
press shopButton
press buyPip
press confirmBuyButton
expect get Coins {"value": 4200}
expect get Pip_Active {"type": "int", "value": 0}
expect get Pip_IsOnBackyard {"absent": true}
expect-not objects Characters {"objects": [{"name": "Pip"}]}
press petReceivedOkButton
press shopCloseButton
press houseButton
frames 1
expect objects Characters {"objects": [{"name": "Pip"}, {"name": "Kitty"}, {"name": "Bun"}]}
expect-not objects {"objects": [{"name": "backyardCounter"}]}
relaunch
frames 1
tap 540 1500
press shopButton
expect controls {"controls": [{"name": "buyKitty", "usable": false}, {"name": "buyPip", "usable": false}, {"name": "buyFoxy", "usable": true}]}
