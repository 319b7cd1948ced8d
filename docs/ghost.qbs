# The ghost screenshot in docs/ghost.png: a first run that climbs three floors sets the best; the next run
# climbs beside its ghost, and a stomp carries it past the best mark into the "New best!" moment. From the
# repository root: build/quillby --headless --seed 1 --save :memory: --script docs/ghost.qbs
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
set Coins int 120
tap 540 1500
wait 1
tap-object Quillby
press startJumping
frames 20
tap 540 1300
frames 8
tap 540 1300
frames 30
tap 540 1300
frames 8
tap 540 1300
frames 30
tap 540 1300
frames 8
tap 540 1300
wait 25
press gameOverHomeButton
wait 1
tap-object Quillby
press startJumping
frames 26
tap 540 1300
frames 8
tap 540 1300
frames 14
tap 540 1300
frames 8
tap 540 1300
frames 14
tap 540 1300
frames 8
tap 540 1300
frames 14
tap 540 1300
frames 8
tap 540 1300
frames 14
tap 540 1300
frames 8
tap 540 1300
frames 3
screenshot docs/ghost.png
