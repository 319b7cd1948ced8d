# A revive video brings the runner back where it fell, once per run, for free; the next game over of
# that run offers no revive at all.
set DoneWithAgreement int 0
set StartingCharacter int 0
set InitialSignInDone int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
set Coins int 40
tap 540 1500
wait 1
tap-object Quillby
press startJumping
wait 17
expect state {"gameState": "playMode", "canvases": ["gameOver"]}
expect controls {"controls": [{"name": "reviveByCoinsButton", "usable": false}, {"name": "reviveByAdsButton", "label": "Watch", "usable": true}]}
ads finish
press reviveByAdsButton
expect state {"canvases": ["standinVideo"]}
wait 5.5
expect-not state {"canvases": ["gameOver"]}
expect-not state {"canvases": ["standinVideo"]}
expect state {"canvases": ["playAreaUI", "playAreaCharInfo"]}
expect objects Characters {"objects": [{"name": "Quillby"}]}
expect get achievement_im_back {"value": 1}
expect get Coins {"value": 40}
wait 30
expect state {"canvases": ["gameOver"]}
expect-not controls {"controls": [{"name": "reviveByAdsButton"}]}
expect-not controls {"controls": [{"name": "reviveByCoinsButton"}]}
expect get achievement_im_back {"value": 1}
press gameOverHomeButton
expect state {"gameState": "roomMode"}
