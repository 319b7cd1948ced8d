# A run that climbs a floor and then waits for the death line: the game-over screen with the new high
# score saved, a coin revive, a second game over without the offer, and the way home.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
set Coins int 150
tap 540 1500
wait 1
tap-object Quillby
press startJumping
frames 20
tap 540 1300
frames 8
tap 540 1300
wait 17
expect state {"gameState": "playMode", "canvases": ["gameOver"]}
expect-not state {"canvases": ["playAreaUI"]}
expect-not objects Characters {"objects": [{"name": "Quillby"}]}
expect-not get HighScore {"value": 0}
expect get achievement_just_a_scratch {"value": 1}
expect controls {"controls": [{"name": "reviveByCoinsButton", "label": "100", "usable": true}]}
# The climb picks up coins on its way; the price is taken from a known balance.
set Coins int 150
press reviveByCoinsButton
expect get Coins {"value": 50}
expect state {"canvases": ["playAreaUI", "playAreaCharInfo"]}
expect-not state {"canvases": ["gameOver"]}
expect objects Characters {"objects": [{"name": "Quillby"}]}
wait 30
expect state {"canvases": ["gameOver"]}
expect-not controls {"controls": [{"name": "reviveByCoinsButton"}]}
press gameOverHomeButton
expect state {"gameState": "roomMode", "canvases": ["mainMenu"]}
expect-not state {"objects": ["playArea"]}
expect objects Characters {"objects": [{"name": "Quillby"}]}
expect-not objects Ground {"objects": [{"name": "GroundTrigger"}]}
