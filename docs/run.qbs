# The run screenshot in docs/run.png: a climb of two floors, a wait that lets the goo come up, and a
# jump; from the repository root: build/quillby --headless --seed 1 --save :memory: --script docs/run.qbs
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
set HighScore int 148
set Coins int 120
tap 540 1500
wait 1
tap-object Quillby
press startJumping
frames 20
tap 540 1300
frames 8
tap 540 1300
frames 225
tap 540 1300
frames 7
screenshot docs/run.png
