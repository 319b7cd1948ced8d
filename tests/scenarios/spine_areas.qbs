# The House/Backyard switch: the scenery follows, the area is remembered across launches.
# The agreement and the starting pet are behind us (pets_first_launch.qbs plays them).
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
tap 540 1500
press backyardButton
expect state {"area": "Backyard", "objects": ["backyard"]}
expect-not state {"objects": ["room"]}
expect controls {"controls": [{"name": "houseButton", "usable": true}, {"name": "decorateButton", "usable": true}]}
expect get CurrentArea {"value": "Backyard"}
relaunch
frames 1
tap 540 1500
expect state {"area": "Backyard", "objects": ["backyard"]}
press houseButton
expect state {"area": "House", "objects": ["room"]}
expect controls {"controls": [{"name": "backyardButton"}, {"name": "decorateButton", "usable": true}]}
