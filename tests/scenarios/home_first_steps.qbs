# A new player's first steps at home: an arrow points at the pet until the first run (it steps
# aside for the pet panel), a pet reached a new level since its panel last showed it gets the
# "Level up!" badge, and after the first run the arrow is gone for good, across a relaunch.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
tap 540 1500
wait 1
expect objects {"objects": [{"name": "petPointerArrow"}]}
tap-object Quillby
expect state {"canvases": ["characterInfo"]}
expect-not objects {"objects": [{"name": "petPointerArrow"}]}
expect-not objects {"objects": [{"name": "levelUpBadge"}]}
press characterInfoCloseButton
frames 1
expect objects {"objects": [{"name": "petPointerArrow"}]}
# Enough experience for level 2: the pet's next instance takes the level, and its panel cheers.
set Quillby_charExp int 60
press backyardButton
press houseButton
wait 1
expect get Quillby_charLevel {"value": 2}
tap-object Quillby
frames 1
expect objects {"objects": [{"name": "levelUpBadge"}]}
wait 3
expect-not objects {"objects": [{"name": "levelUpBadge"}]}
press characterInfoCloseButton
# Shown again at the same level: no badge.
wait 1
tap-object Quillby
frames 1
expect-not objects {"objects": [{"name": "levelUpBadge"}]}
press startJumping
wait 1
expect-not objects {"objects": [{"name": "petPointerArrow"}]}
press pauseButton
press pauseHomeButton
wait 1
expect state {"gameState": "roomMode", "canvases": ["mainMenu"]}
expect-not objects {"objects": [{"name": "petPointerArrow"}]}
relaunch
frames 2
tap 540 1500
wait 1
expect-not objects {"objects": [{"name": "petPointerArrow"}]}
