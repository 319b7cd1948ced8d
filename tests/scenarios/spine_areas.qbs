# The House/Backyard switch: the scenery follows, the area is remembered across launches.
frames 1
press tapToStart
press backyardButton
expect state {"area": "Backyard", "objects": ["backyard"]}
expect-not state {"objects": ["room"]}
expect controls {"controls": [{"name": "houseButton", "usable": true}, {"name": "decorateButton", "usable": false}]}
expect get CurrentArea {"value": "Backyard"}
relaunch
frames 1
press tapToStart
expect state {"area": "Backyard", "objects": ["backyard"]}
press houseButton
expect state {"area": "House", "objects": ["room"]}
expect controls {"controls": [{"name": "backyardButton"}, {"name": "decorateButton", "usable": true}]}
