# Coin videos: a skipped or a failed video pays nothing; two finished ones on one day pay 400, and the
# button is unusable until the next date's first launch.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Coins int 100
frames 1
tap 540 1500
wait 1
press addCoinButton
expect controls {"controls": [{"name": "coinVideoButton", "label": "Watch", "usable": true}]}
ads skip
press coinVideoButton
expect state {"canvases": ["standinVideo"]}
wait 2
expect-not state {"canvases": ["standinVideo"]}
expect get Coins {"value": 100}
expect get DailyAdsCountForCoins {"absent": true}
wait 1
ads fail
press coinVideoButton
frames 2
expect-not state {"canvases": ["standinVideo"]}
expect ads {"ads": {"requests": [{"placement": "rewardedVideo", "result": "Skipped"}, {"placement": "rewardedVideo", "result": "Failed"}]}}
expect get Coins {"value": 100}
# two watched to the end
wait 1
press coinVideoButton
expect state {"canvases": ["standinVideo"]}
wait 5.2
audio
press standinVideoCloseButton
frames 2
expect get Coins {"value": 300}
# the display counts up to the new balance
wait 0.7
expect state {"coinDisplay": "300"}
expect audio {"effects": {"played": ["Shop"]}}
wait 1
ads finish
press coinVideoButton
wait 5.5
expect get Coins {"value": 500}
expect get DailyAdsCountForCoins {"value": 2}
wait 0.7
expect state {"coinDisplay": "500"}
wait 1
expect ads {"ads": {"ready": true}}
expect controls {"controls": [{"name": "coinVideoButton", "usable": false}]}
# later the same day the button stays unusable
relaunch
frames 1
tap 540 1500
wait 1
press addCoinButton
expect controls {"controls": [{"name": "coinVideoButton", "usable": false}]}
# the next date's first launch gives two more
date 2000-01-02
relaunch
frames 1
tap 540 1500
wait 1
press addCoinButton
expect get DailyAdsCountForCoins {"value": 0}
expect controls {"controls": [{"name": "coinVideoButton", "usable": true}]}
