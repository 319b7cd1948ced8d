# Buying a skin spends its price and marks it owned; selecting it counts once the edit is done, and
# the choice is still there at the next launch.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Coins int 1000
frames 1
tap 540 1500
press decorateButton
press editBedButton
press decoScrollNext
expect controls {"controls": [{"name": "decoBuyButton", "usable": true}]}
press decoBuyButton
expect get Coins {"value": 400}
expect get Pink Hearts Bed_Bought {"type": "int", "value": 0}
expect get achievement_home_shopping {"value": 1}
expect controls {"controls": [{"name": "decoSelectButton", "label": "Select", "usable": true}]}
expect-not controls {"controls": [{"name": "decoBuyButton"}]}
press decoSelectButton
expect controls {"controls": [{"name": "decoSelectedButton", "usable": false}]}
expect get Bed_Selected_Skin {"value": "Blue Quilt Bed"}
press decorateBackButton
expect state {"canvases": ["decorateSubmenu"]}
expect get Bed_Selected_Skin {"value": "Pink Hearts Bed"}
relaunch
frames 1
tap 540 1500
expect get Bed_Selected_Skin {"value": "Pink Hearts Bed"}
expect get Coins {"value": 400}
press decorateButton
press editBedButton
# the editor opens on the chosen skin, the second of five
expect controls {"controls": [{"name": "decoScrollBack", "usable": true}, {"name": "decoScrollNext", "usable": true}, {"name": "decoSelectedButton"}]}
