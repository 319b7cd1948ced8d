# The toggle at the end of the home's bottom row slides the row out of view and back. While the row
# is away no finger can reach its buttons: the driver lists none of them, and the toggle stays.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Quillby_Active int 0
frames 1
tap 540 1500
wait 1
expect controls {"controls": [{"name": "shopButton", "usable": true}, {"name": "lowerUiToggle", "usable": true}]}
click-control lowerUiToggle
wait 1
expect-not controls {"controls": [{"name": "shopButton"}]}
expect-not controls {"controls": [{"name": "backyardButton"}]}
expect controls {"controls": [{"name": "lowerUiToggle", "usable": true}]}
click-control lowerUiToggle
wait 1
expect controls {"controls": [{"name": "shopButton", "usable": true}, {"name": "backyardButton", "usable": true}]}
click-control shopButton
expect state {"canvases": ["shopMenu"]}
