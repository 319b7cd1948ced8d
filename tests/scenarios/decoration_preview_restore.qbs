# Finishing an edit while an unowned skin is previewed puts the selected skin back and saves nothing
# new, by the editor's back button and by the device back key alike.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
tap 540 1500
press decorateButton
press editLampButton
press decoScrollNext
press decoScrollNext
press decoScrollNext
press decoScrollNext
expect controls {"controls": [{"name": "decoScrollNext", "usable": false}, {"name": "decoBuyButton", "usable": false}]}
press decorateBackButton
expect state {"canvases": ["decorateSubmenu"]}
expect get Lamp_Selected_Skin {"value": "Mushroom Lamp"}
# opened again, the editor starts from the skin the lamp shows: the selected first one
press editLampButton
expect controls {"controls": [{"name": "decoScrollBack", "usable": false}, {"name": "decoSelectedButton"}]}
press decoScrollNext
back
expect state {"canvases": ["decorateSubmenu"]}
expect-not state {"canvases": ["decorate"]}
expect get Lamp_Selected_Skin {"value": "Mushroom Lamp"}
expect get Moon Lamp_Bought {"absent": true}
press editLampButton
expect controls {"controls": [{"name": "decoScrollBack", "usable": false}, {"name": "decoSelectedButton"}]}
