# The engine demonstration: critters fall, the button is usable, the field takes a name.
#! --demo
wait 2
expect objects Characters {"objects": [{"name": "Critter", "tag": "Characters"}]}
expect controls {"controls": [{"name": "hopButton", "label": "Boing!", "usable": true}, {"name": "nameField", "kind": "field"}]}
press hopButton
enter nameField Pip <b>
expect controls {"controls": [{"name": "nameField", "label": "Pip <b>"}]}
tap 540 600
expect objects Characters {"objects": [{"name": "Critter"}, {"name": "Critter"}]}
screenshot demo_scene.png
