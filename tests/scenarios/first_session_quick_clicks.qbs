# A first session played with quick clicks, each pressed and released within one frame, as a mouse
# click or a trackpad tap arrives: every click acts once, on its own control, and never on the screen
# or the world beneath it.
set Coins int 100
frames 2
expect state {"canvases": ["titleScreen", "agreement"]}
# "I agree" closes the agreement and leaves the title up
click-control agreeButton
expect get DoneWithAgreement {"value": 0}
expect state {"gameState": "titlescreenMode", "canvases": ["titleScreen"]}
expect-not state {"canvases": ["startingCharacterSelection"]}
# the next click passes the title
click 540 1500
expect state {"canvases": ["startingCharacterSelection"]}
click-control chooseQuillby
expect state {"gameState": "roomMode", "area": "House", "canvases": ["mainMenu"]}
expect-not state {"canvases": ["characterInfo"]}
expect get StartingCharacter {"value": 0}
# the shop sells one treat per click, and the pet the player owns reads "Owned"
click-control shopButton
expect state {"canvases": ["shopMenu", "characterShop"]}
expect controls {"controls": [{"name": "buyQuillby", "label": "Owned", "usable": false}]}
click-control foodShopButton
click-control buyDrumstickButton
expect get Drumstick {"value": 1}
expect get Coins {"value": 70}
click-control shopCloseButton
expect state {"canvases": ["mainMenu"]}
# opening the feeding menu drops nothing where the button was
click-control feedButton
expect state {"canvases": ["feedMenu"]}
expect get Drumstick {"value": 1}
expect-not objects Food {"objects": [{"tag": "Food"}]}
# a click on the floor drops one treat
click 540 1400
expect get Drumstick {"value": 0}
expect objects Food {"objects": [{"name": "Drumstick"}]}
click-control feedMenuCloseButton
expect state {"canvases": ["mainMenu"]}
wait 2
# the pet panel opens on the pet, and its start control starts a run without a jump
click-object Quillby
expect state {"canvases": ["characterInfo"]}
click-control startJumping
expect state {"gameState": "playMode", "canvases": ["playAreaUI"]}
expect get achievement_jump_master {"value": 0}
wait 1
click 540 1300
frames 2
expect get achievement_jump_master {"value": 1}
# pausing and resuming take no jump
click-control pauseButton
expect state {"canvases": ["PauseMenu"], "timeScale": 0}
click-control resumeButton
expect state {"timeScale": 1}
expect-not state {"canvases": ["PauseMenu"]}
expect get achievement_jump_master {"value": 1}
# the death line ends the run while the player still taps where the jumps were, on the coin revive
# and on "Play again": the card shows in the middle of it, and takes no tap until it has settled
set Coins int 500
wait 8
frames 59
expect-not state {"canvases": ["playAreaUI"]}
expect-not state {"canvases": ["gameOver"]}
click 330 1300
frames 1
click 750 1514
frames 1
click 330 1300
frames 1
click 750 1514
frames 1
click 330 1300
frames 1
click 750 1514
frames 1
click 330 1300
frames 1
click 750 1514
frames 1
click 330 1300
frames 1
click 750 1514
frames 1
click 330 1300
frames 1
click 750 1514
frames 1
click 330 1300
frames 1
click 750 1514
frames 1
expect state {"gameState": "playMode", "canvases": ["gameOver"]}
expect get Coins {"value": 500}
expect controls {"controls": [{"name": "reviveByCoinsButton", "usable": true}]}
# once it has settled, the way home opens nothing at home
wait 0.6
click-control gameOverHomeButton
expect state {"gameState": "roomMode", "canvases": ["mainMenu", "coinsUI"]}
expect-not state {"canvases": ["characterInfo"]}
expect-not state {"canvases": ["gameOver"]}
expect-not objects Food {"objects": [{"tag": "Food"}]}
# a run through a row of gold coins and a rose one: the card counts what the wallet got
wait 1
click-object Quillby
click-control startJumping
wait 0.5
set Coins int 0
spawn coinRow 2.5 1.2
spawn bigCoin 7 1.2
wait 2.5
expect get Coins {"value": 8}
wait 30
expect state {"canvases": ["gameOver"], "run": {"coins": 8}}
expect get Coins {"value": 8}
wait 0.6
click-control gameOverHomeButton
# a double click on "Delete all data" asks, then keeps: "Keep" stands where the button was
click-control settingsButton
expect state {"canvases": ["settingsMenu"]}
click 400 1585
frames 3
click 400 1585
expect get Coins {"value": 8}
expect controls {"controls": [{"name": "deleteDataButton", "usable": true}]}
# "Delete" takes no click in the moment the question appears, and deletes once it has been up
click-control deleteDataButton
frames 2
click-control deleteDataYesButton
expect get Coins {"value": 8}
expect controls {"controls": [{"name": "deleteDataYesButton", "usable": true}]}
wait 0.5
click-control deleteDataYesButton
expect get Coins {"absent": true}
expect state {"canvases": ["titleScreen", "agreement"]}
