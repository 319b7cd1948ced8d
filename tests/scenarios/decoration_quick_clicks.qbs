# A quick double click on a skin's Buy buys it and no more: the Select button that takes Buy's place
# lets the second click of the pair pass, and a click once it has settled selects.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Coins int 1000
frames 1
tap 540 1500
press decorateButton
press editBedButton
press decoScrollNext
click-control decoBuyButton
frames 3
click-control decoSelectButton
expect get Coins {"value": 400}
expect get Pink Hearts Bed_Bought {"type": "int", "value": 0}
expect controls {"controls": [{"name": "decoSelectButton", "usable": true}]}
press decorateBackButton
expect get Bed_Selected_Skin {"value": "Blue Quilt Bed"}
press editBedButton
press decoScrollNext
wait 0.5
click-control decoSelectButton
expect controls {"controls": [{"name": "decoSelectedButton"}]}
press decorateBackButton
expect get Bed_Selected_Skin {"value": "Pink Hearts Bed"}
