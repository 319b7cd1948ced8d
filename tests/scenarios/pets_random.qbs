# The random purchase draws only pets not owned (a draw of an owned pet would buy nothing) and costs
# the random price whatever it draws; with fewer than two pets left it cannot be used.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Bun int 0
set Kitty int 0
set Coins int 5000
frames 1
tap 540 1500
press shopButton
expect controls {"controls": [{"name": "randomBuyButton", "usable": true}]}
# drawing again and again: each draw opens the same random confirmation
press randomBuyButton
expect state {"canvases": ["charConfirmation"]}
press cancelBuyButton
press randomBuyButton
press confirmBuyButton
expect get Coins {"type": "int", "value": 4200}
expect objects CharacterPreview {"objects": [{"tag": "CharacterPreview"}]}
press petReceivedOkButton
# three were left, two are now: the random purchase is still offered
expect controls {"controls": [{"name": "randomBuyButton", "usable": true}, {"name": "buyQuillby", "label": "Owned"}, {"name": "buyBun", "label": "Owned"}, {"name": "buyKitty", "label": "Owned"}]}
press randomBuyButton
press confirmBuyButton
expect get Coins {"value": 3400}
press petReceivedOkButton
# one pet is left: only its own row can buy it
expect controls {"controls": [{"name": "randomBuyButton", "usable": false}, {"label": "Buy", "usable": true}]}
expect get Quillby {"value": 0}
expect get Bun {"value": 0}
expect get Kitty {"value": 0}
