# The daily reward pays 100 once a day, with its sound and its panel, and stops at 99999; the first
# launch on a new date brings the gift back and resets the coin videos watched.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Coins int 250
date 2030-03-01
relaunch
frames 1
tap 540 1500
expect controls {"controls": [{"name": "dailyRewardButton", "usable": true}]}
audio
press dailyRewardButton
expect get Coins {"value": 350}
expect get DailyReward_Done {"type": "int", "value": 0}
expect audio {"effects": {"played": ["Shop"]}}
expect state {"canvases": ["dailyRewardPanel"]}
# the display counts up to the new balance
wait 1
expect state {"coinDisplay": "350"}
expect-not controls {"controls": [{"name": "dailyRewardButton"}]}
wait 3
expect-not state {"canvases": ["dailyRewardPanel"]}
# later the same day: no gift
relaunch
frames 1
tap 540 1500
expect-not controls {"controls": [{"name": "dailyRewardButton"}]}
expect get Coins {"value": 350}
# the next date: the gift is back, and it stops at the ceiling
set Coins int 99950
set DailyAdsCountForCoins int 2
date 2030-03-02
relaunch
frames 1
expect get DailyAdsCountForCoins {"value": 0}
expect get DailyReward_Done {"absent": true}
tap 540 1500
press dailyRewardButton
expect get Coins {"value": 99999}
wait 1
expect state {"coinDisplay": "99999"}
