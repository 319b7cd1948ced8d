# The settings switch hides the best run's ghost, and the choice is kept across launches.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
set HighScore int 14
set BestRunGhost string ghost1:0H4tuwKIhRdWlsbGJ5IGg-HgKwsC7ACoWxVAnlDGSv-PlB_MBssficCLDgE5ChVDd0bVg9sPUavvetff3k-__kz6-WgU5t_f1re_r6y_X_y5t_5c2_hqghvetff3kw
tap 540 1500
press settingsButton
expect controls {"controls": [{"name": "GhostSettingToggle", "label": "On"}]}
press GhostSettingToggle
expect controls {"controls": [{"name": "GhostSettingToggle", "label": "Off"}]}
expect get Ghost {"type": "int", "value": 0}
relaunch
frames 1
tap 540 1500
press settingsButton
expect controls {"controls": [{"name": "GhostSettingToggle", "label": "Off"}]}
press settingsMenuCloseButton
wait 1
tap-object Quillby
press startJumping
frames 10
expect state {"records": {"ghost": {"shown": false}}}
expect-not state {"records": {"ghost": {"poses": 0}}}
