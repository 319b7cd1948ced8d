# A run (started from the home's temporary play button) pauses and resumes by the back key and the
# pause menu; the pause menu's home button restores time.
frames 1
press tapToStart
press playButton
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
