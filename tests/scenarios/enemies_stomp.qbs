# A stomp: the runner falls onto a beetle, which is knocked out for its bonus of 20 with the
# "Boop!" popup and the enemy-death sound, and goes after its two-second exit; the runner is unhurt.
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
tap 540 1300
wait 0.35
audio
spawn beetle 2 -3
wait 0.6
expect state {"run": {"hitPoints": 3, "enemyBonus": 20, "invincible": false}}
expect audio {"effects": {"played": ["Enemy Death"]}}
expect objects {"objects": [{"name": "extraScoreInfo"}]}
expect get achievement_bonk {"value": 1}
expect get achievement_get_outta_the_way {"value": 1}
wait 2
expect state {"run": {"enemyBonus": 20}}
