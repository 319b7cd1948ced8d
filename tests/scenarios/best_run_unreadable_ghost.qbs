# A best run's ghost that cannot be read is ignored and the run goes on; one from another version of the
# game too; one cut short plays until it ends, then fades where it ended.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
set HighScore int 14
set BestRunGhost string ghost1:@@@ not a recording @@@
tap 540 1500
wait 1
tap-object Quillby
press startJumping
frames 10
expect state {"records": {"ghost": {"shown": false, "poses": 0}, "best": {"score": 14}}, "run": {"hitPoints": 3}}
press pauseButton
press pauseHomeButton
set BestRunGhost string ghost9:0H4tuwKIhRdWlsbGJ5IGg-HgKwsC7ACoWxVAnlDGSv-PlB_MBssficCLDgE5ChVDd0bVg9sPUavvetff3k
wait 1
tap-object Quillby
press startJumping
frames 10
expect state {"records": {"ghost": {"shown": false, "poses": 0}}}
press pauseButton
press pauseHomeButton
# the first half of a real recording
set BestRunGhost string ghost1:0H4tuwKIhRdWlsbGJ5IGg-HgKwsC7ACoWxVAnlDGSv-PlB_MBssficCLDgE5Ch
wait 1
tap-object Quillby
press startJumping
frames 10
expect state {"records": {"ghost": {"shown": true}}}
expect-not state {"records": {"ghost": {"poses": 0}}}
wait 6
expect state {"records": {"ghost": {"shown": false}}, "run": {"hitPoints": 3}}
