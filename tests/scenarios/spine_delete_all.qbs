# Deleting all data asks first, then leaves only the purchase mark, shows the title again, and the next entry
# into the home starts afresh.
set AlreadyDidIAP int 0
set DoneWithAgreement int 0
set Coins int 4321
set StartingCharacter int 0
set Pip int 0
set Pip_StatusPoints float 0.5
frames 1
tap 540 1500
press settingsButton
# the button only asks; "Keep" and the back key keep every key
press deleteDataButton
expect controls {"controls": [{"name": "deleteDataYesButton"}, {"name": "deleteDataNoButton"}]}
expect-not controls {"controls": [{"name": "deleteDataButton"}]}
press deleteDataNoButton
expect get Coins {"value": 4321}
expect-not controls {"controls": [{"name": "deleteDataYesButton"}]}
press deleteDataButton
back
expect get Coins {"value": 4321}
expect state {"canvases": ["settingsMenu"]}
press deleteDataButton
press deleteDataYesButton
expect get AlreadyDidIAP {"type": "int", "value": 0}
expect get Coins {"absent": true}
expect get StartingCharacter {"absent": true}
expect get CurrentArea {"absent": true}
expect get Pip {"absent": true}
expect get Pip_StatusPoints {"absent": true}
expect get achievement_jump_master {"absent": true}
expect state {"gameState": "roomMode", "canvases": ["titleScreen"], "objects": ["titleScreen", "agreement"]}
expect-not state {"canvases": ["settingsMenu"]}
expect-not state {"canvases": ["coinsUI"]}
# the title is up: the back key stays out of the home
back
expect state {"canvases": ["titleScreen"]}
# the agreement and the starting-pet choice come back
press agreeButton
tap 540 1500
press chooseQuillby
expect state {"area": "House", "canvases": ["mainMenu"]}
expect get CurrentArea {"value": "House"}
# progress keys come back at the next launch
relaunch
frames 1
expect get achievement_jump_master {"type": "int", "value": 0}
expect get AlreadyDidIAP {"value": 0}
