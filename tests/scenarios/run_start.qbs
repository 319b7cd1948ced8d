# A run from the pet panel: the run screens, the runner on the tower, and the death line
# still for its delay of 3 seconds, then rising.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
tap 540 1500
wait 1
tap-object Quillby
press startJumping
expect state {"gameState": "playMode", "canvases": ["playAreaUI", "playAreaCharInfo"], "objects": ["playArea", "playAreaBG", "movingShadowHazard"]}
expect objects Characters {"objects": [{"name": "Quillby"}]}
expect objects Ground {"objects": [{"name": "GroundTrigger"}]}
expect objects Death {"objects": [{"name": "movingShadowHazard", "position": [0.0, -14.0]}]}
wait 2.5
expect objects Death {"objects": [{"position": [0.0, -14.0]}]}
wait 1
expect-not objects Death {"objects": [{"position": [0.0, -14.0]}]}
expect get achievement_lets_go {"value": 1}
