# Foxy's acorn popper rides along and pops acorns straight up: one knocks out a bat above the runner
# for the enemy bonus, with its popup and the enemy-death sound.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Foxy int 0
set Foxy_Active int 0
tap 540 1500
wait 1
tap-object Foxy
press startJumping
# The bat goes above the runner at once, where it patrols up and down in the acorns' way, before the
# popper meets the first floor's own enemies.
audio
wait 0.1
spawn bat 0 6
wait 1.2
expect objects PlayerProjectile {"objects": [{"name": "GadgetShot"}]}
wait 3
expect state {"run": {"hitPoints": 3, "enemyBonus": 20}}
expect audio {"effects": {"played": ["Enemy Death"]}}
expect get achievement_bonk {"value": 1}
