# Every fifth game over asks for an interstitial video, shown at the game over, never over a climb;
# once a coin pack was bought no interstitial is asked for again.
set DoneWithAgreement int 0
set StartingCharacter int 0
set InitialSignInDone int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
tap 540 1500
wait 1
# four game overs: no video
tap-object Quillby
press startJumping
wait 17
press gameOverHomeButton
wait 1
tap-object Quillby
press startJumping
wait 17
press gameOverHomeButton
wait 1
tap-object Quillby
press startJumping
wait 17
press gameOverHomeButton
wait 1
tap-object Quillby
press startJumping
wait 17
press gameOverHomeButton
expect ads {"ads": {"asked": {}}}
expect-not ads {"ads": {"asked": {"video": 1}}}
# the fifth
wait 1
tap-object Quillby
press startJumping
wait 17
expect state {"canvases": ["gameOver", "standinVideo"]}
expect ads {"ads": {"showing": {"placement": "video", "rewarded": false}}}
press standinVideoCloseButton
press gameOverHomeButton
# a coin pack bought; five more game overs ask for nothing
wait 1
press addCoinButton
store ok
press coinPack0Button
grownup pass
wait 1
expect get AlreadyDidIAP {"value": 0}
press shopCloseButton
wait 1
tap-object Quillby
press startJumping
wait 17
press gameOverHomeButton
wait 1
tap-object Quillby
press startJumping
wait 17
press gameOverHomeButton
wait 1
tap-object Quillby
press startJumping
wait 17
press gameOverHomeButton
wait 1
tap-object Quillby
press startJumping
wait 17
press gameOverHomeButton
wait 1
tap-object Quillby
press startJumping
wait 17
expect-not state {"canvases": ["standinVideo"]}
expect ads {"ads": {"asked": {"video": 1}}}
