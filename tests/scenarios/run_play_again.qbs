# "Play again" on the game-over screen: one tap starts a new run with the same pet (Bun, chosen on
# the pet panel over Quillby), and nothing of the old run is left: its tower, its risen goo and the
# game-over screen are gone.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
set Bun int 0
set Bun_Active int 0
tap 540 1500
wait 1
tap-object Bun
press startJumping
expect objects Characters {"objects": [{"name": "Bun"}]}
frames 20
tap 540 1300
frames 8
tap 540 1300
wait 17
expect state {"gameState": "playMode", "canvases": ["gameOver"]}
expect-not objects Characters {"objects": [{"name": "Bun"}]}
expect-not state {"run": {"deathLine": -14}}
expect controls {"controls": [{"name": "gameOverHomeButton", "usable": true}, {"name": "playAgainButton", "label": "Play again", "usable": true}]}
press playAgainButton
expect state {"gameState": "playMode", "canvases": ["playAreaUI", "playAreaCharInfo"], "run": {"floor": 1, "liveFloors": 6, "hitPoints": 3, "deathLine": -14}}
expect-not state {"canvases": ["gameOver"]}
expect-not state {"canvases": ["mainMenu"]}
expect objects Characters {"objects": [{"name": "Bun"}]}
expect-not objects Characters {"objects": [{"name": "Quillby"}]}
# The new run plays: a jump climbs, and its game over comes round again with the offer to revive.
frames 20
tap 540 1300
wait 20
expect state {"canvases": ["gameOver"]}
expect controls {"controls": [{"name": "reviveByCoinsButton"}]}
