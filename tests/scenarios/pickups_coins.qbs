# Coins: the runner runs through a gold coin and a rose one; each adds its amount to "Coins" and
# advances "achievement_shiny_collector" by it, the run counts the six coins the wallet got, each plays
# "Coin Get", and the game-over screen shows those six.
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
spawn coin 2.5 1.2
spawn bigCoin 4.5 1.2
wait 0.8
expect get Coins {"value": 6}
expect get achievement_shiny_collector {"value": 6}
expect state {"run": {"coins": 6}}
expect audio {"effects": {"played": ["Coin Get", "Coin Get"]}}
wait 20
expect state {"canvases": ["gameOver"]}
expect get Coins {"value": 6}
