# The coin magnet: taken, it names itself "MAGNETIC FUR", raises the music and pulls coins from out of
# the runner's way into it; after its eight seconds it ends, the music comes back down, and coins off
# the runner's way stay where they are.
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
spawn magnet 2.5 1.2
wait 0.4
expect state {"run": {"powerUps": {"magnet": true}}}
expect objects {"objects": [{"name": "powerUpInfo"}, {"name": "CoinMagnetSensor"}, {"name": "runHudMagnet"}]}
expect-not audio {"music": {"pitch": 1}}
spawn coinRow 0 4.5
wait 1
expect state {"run": {"coins": 3}}
wait 7
expect state {"run": {"powerUps": {"magnet": false}}}
expect-not objects {"objects": [{"name": "CoinMagnetSensor"}]}
expect-not objects {"objects": [{"name": "runHudMagnet"}]}
expect audio {"music": {"pitch": 1}}
spawn coinRow 0 4.5
wait 1
expect state {"run": {"coins": 3}}
