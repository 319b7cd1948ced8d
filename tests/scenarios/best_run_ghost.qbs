# The best run kept and shown: a first run sets the best and saves its ghost at the game over; the second
# run shows the ghost and the best mark, and passing the mark raises "New best!" once, with its sound.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
tap 540 1500
wait 1
tap-object Quillby
press startJumping
frames 20
expect state {"records": {"best": {"score": 0}, "ghost": {"shown": false, "poses": 0}, "newBest": {"toBeat": 0}}}
expect get BestRunGhost {"absent": true}
tap 540 1300
frames 8
tap 540 1300
wait 20
expect state {"canvases": ["gameOver"]}
expect-not get HighScore {"value": 0}
expect-not get BestRunGhost {"absent": true}
expect-not state {"records": {"newBest": {"raised": true}}}
press gameOverHomeButton
wait 1
tap-object Quillby
press startJumping
frames 10
expect state {"records": {"ghost": {"shown": true}, "best": {"passed": false}, "newBest": {"raised": false}}}
expect-not state {"records": {"ghost": {"poses": 0}}}
expect-not state {"records": {"best": {"score": 0}}}
audio
tap 540 1300
frames 8
tap 540 1300
frames 40
tap 540 1300
frames 8
tap 540 1300
frames 40
expect state {"records": {"best": {"passed": true}, "newBest": {"raised": true}}}
expect audio {"effects": {"played": ["New Best"]}}
tap 540 1300
frames 8
tap 540 1300
frames 40
expect-not audio {"effects": {"played": ["New Best"]}}
