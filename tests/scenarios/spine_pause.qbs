# A run (started from the pet panel) pauses and resumes by the back key and the
# pause menu; the pause menu's home button restores time.
# The agreement and the starting pet are behind us (pets_first_launch.qbs plays them).
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Quillby_Active int 0
frames 1
tap 540 1500
wait 1
tap-object Quillby
press startJumping
expect state {"gameState": "playMode", "canvases": ["playAreaUI", "playAreaCharInfo"], "objects": ["playArea"], "timeScale": 1}
expect-not state {"canvases": ["mainMenu"]}
expect-not controls {"controls": [{"name": "addCoinButton"}]}
back
expect state {"canvases": ["PauseMenu"], "timeScale": 0}
back
expect state {"timeScale": 1}
expect-not state {"canvases": ["PauseMenu"]}
press pauseButton
expect state {"canvases": ["PauseMenu"], "timeScale": 0}
press resumeButton
expect state {"timeScale": 1}
press pauseButton
press pauseHomeButton
expect state {"gameState": "roomMode", "area": "House", "canvases": ["mainMenu"], "timeScale": 1}
expect-not state {"objects": ["playArea"]}
expect controls {"controls": [{"name": "addCoinButton", "usable": true}]}
