# A run played to its game over, a coin revive and a second game over: the headless peak memory figure.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
set Coins int 150
tap 540 1500
wait 1
tap-object Quillby
press startJumping
frames 20
tap 540 1300
frames 8
tap 540 1300
wait 17
press reviveByCoinsButton
wait 30
