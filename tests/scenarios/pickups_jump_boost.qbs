# The jump boost: "MAXIMUM BORKDRIVE", five jumps a series, a faster run; when its six seconds are up
# the runner is back to two jumps and its own speed, still facing and heading the way it went.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
tap 540 1500
wait 1
tap-object Quillby
press startJumping
wait 0.5
spawn jumpBoost 2.5 1.2
wait 0.4
expect state {"run": {"extraJumps": 5, "powerUps": {"jumpBoost": true}}}
expect objects {"objects": [{"name": "powerUpInfo"}, {"name": "SuperBoostShades"}, {"name": "runHudBoost"}]}
tap 540 1300
wait 0.2
tap 540 1300
wait 0.2
tap 540 1300
wait 0.2
tap 540 1300
wait 0.2
tap 540 1300
wait 0.2
expect get achievement_jump_master {"value": 5}
wait 4.1
expect state {"run": {"facingRight": false, "powerUps": {"jumpBoost": true}}}
wait 0.6
expect state {"run": {"facingRight": false, "extraJumps": 2, "powerUps": {"jumpBoost": false}}}
expect-not objects {"objects": [{"name": "SuperBoostShades"}]}
