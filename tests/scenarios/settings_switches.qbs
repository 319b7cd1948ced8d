# The settings' switches: music flipped twice is on again, a switch kept across launches, the volumes
# applied at once, and no haptic pulse while vibration is off.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Quillby_Active int 0
set Strawberry int 5
relaunch
frames 1
tap 540 1500
press settingsButton
expect controls {"controls": [{"name": "MusicSettingToggle", "label": "On"}, {"name": "SFXSettingToggle", "label": "On"}, {"name": "VibrationSettingToggle", "label": "On"}]}
press MusicSettingToggle
expect get Music {"type": "int", "value": 0}
expect controls {"controls": [{"name": "MusicSettingToggle", "label": "Off"}]}
expect audio {"music": {"volume": 0}}
press MusicSettingToggle
expect get Music {"value": 1}
expect controls {"controls": [{"name": "MusicSettingToggle", "label": "On"}]}
expect-not audio {"music": {"volume": 0}}
# music on after the two flips, and sound effects off, both kept across a relaunch
press SFXSettingToggle
expect audio {"effects": {"volume": 0}}
relaunch
frames 1
tap 540 1500
expect get Music {"value": 1}
expect get SFX {"value": 0}
expect audio {"effects": {"volume": 0}}
expect-not audio {"music": {"volume": 0}}
press settingsButton
expect controls {"controls": [{"name": "SFXSettingToggle", "label": "Off"}, {"name": "MusicSettingToggle", "label": "On"}]}
# vibration on: a dropped treat pulses; off: it does not
press settingsMenuCloseButton
press feedButton
tap 540 1450
expect haptics {"haptics": {"pulses": {"medium": 1}, "total": 1}}
press feedMenuCloseButton
press settingsButton
press VibrationSettingToggle
expect get Vibration {"value": 0}
press settingsMenuCloseButton
press feedButton
tap 540 1450
frames 2
expect haptics {"haptics": {"pulses": {"medium": 1}, "total": 1}}
expect get Strawberry {"value": 3}
