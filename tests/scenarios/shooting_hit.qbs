# A frog's bubble that meets the runner costs one hit point and bursts; the runner's invincibility
# after the hit spares it from the next.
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
audio
spawn frog -4 6
wait 4
expect audio {"effects": {"played": ["Enemy Shoot", "Char Damaged"]}}
expect state {"run": {"hitPoints": 2, "enemyBonus": 0}}
