# The decoration list opens the editor on a decoration at its selected first skin; stepping previews
# a skin that is not owned, offered for coins the player does not have.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
tap 540 1500
expect state {"area": "House", "canvases": ["mainMenu"]}
expect get Bed_Selected_Skin {"type": "string", "value": "Blue Quilt Bed"}
expect get Blue Quilt Bed_Bought {"type": "int", "value": 0}
press decorateButton
expect state {"canvases": ["decorateSubmenu"]}
expect controls {"controls": [{"name": "editBedButton", "label": "Bed", "usable": true}, {"name": "editLampButton"}, {"name": "editRugButton"}, {"name": "editWindowButton"}, {"name": "editPlantButton"}, {"name": "editPictureButton"}]}
press editBedButton
expect state {"canvases": ["decorate", "coinsUI"]}
expect-not state {"canvases": ["decorateSubmenu"]}
expect controls {"controls": [{"name": "decoScrollBack", "usable": false}, {"name": "decoScrollNext", "usable": true}, {"name": "decoSelectedButton", "label": "Selected", "usable": false}]}
expect-not controls {"controls": [{"name": "decoBuyButton"}]}
expect-not controls {"controls": [{"name": "decoSelectButton"}]}
press decoScrollNext
expect controls {"controls": [{"name": "decoScrollBack", "usable": true}, {"name": "decoBuyButton", "label": "Buy", "usable": false}]}
expect-not controls {"controls": [{"name": "decoSelectedButton"}]}
expect get Pink Hearts Bed_Bought {"absent": true}
