# The "Reduce motion" switch of the settings: off at first, on with a press, and still on after a
# relaunch.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
tap 540 1500
wait 1
press settingsButton
expect controls {"controls": [{"name": "ReduceMotionSettingToggle", "label": "Off", "usable": true}]}
press ReduceMotionSettingToggle
expect get ReduceMotion {"value": 1}
expect controls {"controls": [{"name": "ReduceMotionSettingToggle", "label": "On"}]}
relaunch
frames 2
tap 540 1500
wait 1
press settingsButton
expect controls {"controls": [{"name": "ReduceMotionSettingToggle", "label": "On"}]}
