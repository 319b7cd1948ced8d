# A first launch: the title, then the home in the House; the back key asks to leave and comes back.
# The agreement and the starting pet are behind us (pets_first_launch.qbs plays them).
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 2
expect state {"gameState": "titlescreenMode", "area": null, "canvases": ["titleScreen"]}
expect-not state {"canvases": ["coinsUI"]}
expect get CurrentArea {"absent": true}
expect get Coins {"absent": true}
# achievement progress starts at 0 for every achievement
expect get achievement_jump_master {"type": "int", "value": 0}
expect get achievement_im_back {"type": "int", "value": 0}
tap 540 1500
expect state {"gameState": "roomMode", "area": "House", "canvases": ["mainMenu", "coinsUI"], "objects": ["room"]}
expect-not state {"canvases": ["titleScreen"]}
expect get CurrentArea {"type": "string", "value": "House"}
# no pets yet: nothing to feed
expect controls {"controls": [{"name": "feedButton", "usable": false}, {"name": "backyardButton", "usable": true}, {"name": "addCoinButton", "usable": true}]}
back
expect state {"canvases": ["ExitGameMenu"]}
expect-not state {"canvases": ["mainMenu"]}
back
expect state {"gameState": "roomMode", "canvases": ["mainMenu"]}
expect-not state {"canvases": ["ExitGameMenu"]}
# the exit menu's own stay button does the same
back
press exitStayButton
expect state {"canvases": ["mainMenu"]}
