# A pet whose stored level and experience are the largest ints, as only a damaged save holds them: it
# enters the home and starts a run without its level wrapping round.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Quillby_Active int 0
set Quillby_charLevel int 2147483647
set Quillby_charExp int 2147483647
relaunch
frames 2
tap 540 1500
wait 1
expect get Quillby_charLevel {"value": 2147483647}
tap-object Quillby
press startJumping
frames 5
expect state {"gameState": "playMode"}
expect get Quillby_charLevel {"value": 2147483647}
