# Deleting all data removes the best run's ghost and today's best with the high score: the next run
# has no ghost and no marks.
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
tap 540 1300
frames 8
tap 540 1300
wait 20
expect-not get BestRunGhost {"absent": true}
expect-not get DailyBest {"absent": true}
press gameOverHomeButton
press settingsButton
press deleteDataButton
press deleteDataYesButton
expect get BestRunGhost {"absent": true}
expect get DailyBest {"absent": true}
expect get HighScore {"absent": true}
press agreeButton
tap 540 1500
press chooseQuillby
wait 1
tap-object Quillby
press startJumping
frames 10
expect state {"records": {"ghost": {"shown": false, "poses": 0}, "best": {"score": 0}, "today": {"score": 0}}}
