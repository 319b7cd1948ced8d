# The pet info panel: a tap on a pet opens it; grooming a dirty pet costs the grooming price; renaming
# changes the given name only; the pet moves to the Backyard and back.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Quillby_Active int 0
set Quillby_HygienePoints float 2
set Quillby_StatusPoints float 0.5
set Coins int 100
relaunch
frames 2
tap 540 1500
wait 1
tap-object Quillby
expect state {"canvases": ["characterInfo"]}
expect-not state {"canvases": ["popupUi"]}
expect controls {"controls": [{"name": "groomCharButton", "usable": true}, {"name": "transferToBackyard", "usable": true}, {"name": "startJumping", "usable": true}]}
press groomCharButton
expect get Quillby_HygienePoints {"value": 15.0}
expect get Coins {"value": 75}
expect controls {"controls": [{"name": "groomCharButton", "usable": false}]}
enter nameInput Sir Quill
expect get Quillby_GivenName {"value": "Sir Quill"}
expect get Quillby_StatusPoints {"value": 0.5}
expect get Quillby_charLevel {"value": 1}
expect get Quillby {"value": 0}
expect get Sir Quill {"absent": true}
# a name holds 16 letters at most: the extra ones are refused, and the game says so
expect-not state {"canvases": ["refusalNote"]}
enter nameInput Sir Quillington the Third
expect get Quillby_GivenName {"value": "Sir Quillington "}
expect state {"canvases": ["refusalNote"]}
enter nameInput Sir Quill
expect get Quillby_GivenName {"value": "Sir Quill"}
# an empty name keeps the one given
enter nameInput
expect get Quillby_GivenName {"value": "Sir Quill"}
press transferToBackyard
expect get Quillby_IsOnBackyard {"value": 0}
expect-not state {"canvases": ["characterInfo"]}
frames 1
expect-not objects Characters {"objects": [{"name": "Quillby"}]}
expect controls {"controls": [{"name": "feedButton", "usable": false}]}
press backyardButton
frames 2
expect state {"area": "Backyard"}
expect objects Characters {"objects": [{"name": "Quillby"}]}
tap-object Quillby
expect controls {"controls": [{"name": "transferToRoom", "usable": true}]}
press transferToRoom
expect get Quillby_IsOnBackyard {"absent": true}
press houseButton
frames 2
expect objects Characters {"objects": [{"name": "Quillby"}]}
expect get Quillby_GivenName {"value": "Sir Quill"}
