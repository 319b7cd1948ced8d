# A frog fires only at a runner in its range below it: one a floor and more above stays quiet, one
# a few units above winds up and spits a bubble on every beat, each with the enemy-shot sound.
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
spawn frog 0 20
audio
wait 5
expect-not audio {"effects": {"played": ["Enemy Shoot"]}}
spawn frog 0 7
wait 0.8
expect audio {"effects": {"played": ["Enemy Shoot"]}}
expect objects Hazards {"objects": [{"name": "EnemyShot"}]}
