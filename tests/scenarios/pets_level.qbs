# A level-1 pet with 260 stored experience climbs one level each time one of its instances starts:
# level 2, then level 3, where 260 is short of the next threshold (500).
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Quillby_Active int 0
set Quillby_charLevel int 1
set Quillby_charExp int 260
frames 1
expect get Quillby_charLevel {"type": "int", "value": 2}
relaunch
frames 1
expect get Quillby_charLevel {"type": "int", "value": 3}
relaunch
frames 1
expect get Quillby_charLevel {"type": "int", "value": 3}
expect get Quillby_charExp {"type": "int", "value": 260}
# the stored experience total is never reset by a level-up
tap 540 1500
frames 1
expect get Quillby_charLevel {"value": 3}
expect objects Characters {"objects": [{"name": "Quillby"}]}
