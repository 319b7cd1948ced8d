# The shield: "HAMSTER BALL" and the bubble round the runner, which then runs through a beetle and over
# spikes unharmed, leaving the beetle be; the bubble goes when the shield's time is up.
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
spawn shield 2.5 1.2
wait 0.3
expect state {"run": {"powerUps": {"shield": true}}}
expect objects {"objects": [{"name": "ShieldBubble"}, {"name": "runHudShield"}]}
spawn beetle 3 0.85
spawn spikes 5 0
wait 1
expect state {"run": {"hitPoints": 3, "enemyBonus": 0}}
wait 7
expect state {"run": {"powerUps": {"shield": false}}}
expect-not objects {"objects": [{"name": "ShieldBubble"}]}
