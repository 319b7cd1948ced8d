# The potion: a runner hurt by a beetle is back to its full three hit points after one; a second at full
# changes nothing, though it still names itself.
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
spawn beetle 3 0.85
wait 0.5
expect state {"run": {"hitPoints": 2}}
wait 1.6
spawn potion 2.5 1.2
wait 0.4
expect state {"run": {"hitPoints": 3}}
spawn potion 2.5 1.2
wait 0.4
expect state {"run": {"hitPoints": 3}}
expect objects {"objects": [{"name": "powerUpInfo"}]}
