# Pip brings its leaf shield: it appears circling the runner at the start of the run, goes at the
# game over, and a runner revived for coins runs without it.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Pip int 0
set Pip_Active int 0
set Coins int 150
tap 540 1500
wait 1
tap-object Pip
press startJumping
wait 0.5
expect objects PlayerProjectile {"objects": [{"name": "leafShield"}]}
wait 20
expect state {"gameState": "playMode", "canvases": ["gameOver"]}
expect-not objects PlayerProjectile {"objects": [{"name": "leafShield"}]}
press reviveByCoinsButton
expect objects Characters {"objects": [{"name": "Pip"}]}
wait 1
expect-not objects PlayerProjectile {"objects": [{"name": "leafShield"}]}
