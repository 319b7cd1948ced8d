# Walking into an enemy: the runner loses a hit point, flashes through its invincibility and is
# vulnerable again after it; the enemy stays where it was, unharmed.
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
spawn beetle 3 0.85
wait 0.5
expect state {"run": {"hitPoints": 2, "invincible": true, "enemyBonus": 0}}
expect audio {"effects": {"played": ["Char Damaged"]}}
expect get achievement_bonk {"value": 0}
wait 1.5
expect state {"run": {"hitPoints": 2, "invincible": false}}
