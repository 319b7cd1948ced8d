# Deleting all data from the settings: the question comes first, cancelling keeps every key, and
# confirming leaves just the keys a first launch writes.
# a first launch to its end (quitting writes too), and the next launch at the title
frames 2
relaunch
frames 2
keys mark first-launch
press agreeButton
tap 540 1500
press chooseQuillby
set Coins int 777
press dailyRewardButton
press settingsButton
press MusicSettingToggle
expect get Coins {"value": 877}
keys mark played
press deleteDataButton
expect controls {"controls": [{"name": "deleteDataYesButton"}, {"name": "deleteDataNoButton"}]}
press deleteDataNoButton
expect keys since-mark played {"sinceMark": {"same": true}}
press deleteDataButton
back
expect keys since-mark played {"sinceMark": {"same": true}}
expect controls {"controls": [{"name": "deleteDataButton"}]}
# confirmed: nothing a first launch would not write is left, and the next launch writes just those
press deleteDataButton
press deleteDataYesButton
expect state {"canvases": ["titleScreen"]}
expect keys since-mark first-launch {"sinceMark": {"count": {"added": 0}}}
# the next launch writes the rest of them; quitting wrote the empty poop counts, as quitting does once
# the home was entered
relaunch
frames 2
expect keys since-mark first-launch {"sinceMark": {"count": {"added": 2, "removed": 0, "changed": 0}, "added": ["PoopOnHouse", "PoopOnBackyard"]}}
