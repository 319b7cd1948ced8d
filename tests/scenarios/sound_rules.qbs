# The sound rules: the home tune plays from the first frame and goes on without restarting when the
# home is entered again; a tap on a button plays "Button Tap"; muting keeps the tune advancing.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
frames 30
expect audio {"music": {"clip": "Hearthwel", "playing": true, "pitch": 1}}
# into the home: StartMainMenu raises OnStartMainMenu, which asks for the same tune again
tap 540 1500
frames 28
expect audio {"music": {"clip": "Hearthwel", "position": 2.0}}
# a finger on the shop button: the button sound, then the shop
tap-control shopButton
expect audio {"effects": {"played": ["Button Tap"]}}
# back to the home through StartMainMenu: still the same tune, still advancing
back
expect state {"canvases": ["mainMenu"]}
expect audio {"music": {"clip": "Hearthwel", "position": 2.1}}
set Music int 0
relaunch
frames 30
expect audio {"music": {"clip": "Hearthwel", "playing": true, "volume": 0, "position": 1.0}}
