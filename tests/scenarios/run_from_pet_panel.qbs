# A run starts from the pet info panel, with the pet shown there as the runner.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Quillby_Active int 0
set Bun int 0
set Bun_Active int 0
relaunch
frames 2
tap 540 1500
wait 1
tap-object Bun
expect state {"canvases": ["characterInfo"]}
press startJumping
expect state {"gameState": "playMode", "canvases": ["playAreaUI", "playAreaCharInfo"]}
wait 1
expect objects Characters {"objects": [{"name": "Bun"}]}
expect-not objects Characters {"objects": [{"name": "Quillby"}]}
