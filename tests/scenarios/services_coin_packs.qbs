# A coin pack is bought through the grown-up check and the store's sheet: it credits once and the coin
# display shows it at once; a store that reports the purchase twice credits nothing more; a
# cancelled sheet credits nothing.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Coins int 250
frames 1
tap 540 1500
wait 1
press addCoinButton
expect controls {"controls": [{"name": "coinPack0Button", "label": "$0.99", "usable": true}, {"name": "coinPack3Button", "label": "$4.99"}]}
press coinPack1Button
expect state {"canvases": ["grownUpCheck"]}
expect store {"store": {"asked": []}}
grownup fail
expect state {"canvases": ["grownUpCheck"]}
expect store {"store": {"asked": [], "sheet": null}}
grownup pass
expect-not state {"canvases": ["grownUpCheck"]}
expect state {"canvases": ["standinPurchase"]}
expect store {"store": {"asked": ["1200"], "sheet": {"product": "1200", "price": "$1.99", "processing": false}}}
press standinPurchaseBuy
audio
expect store {"store": {"sheet": {"processing": true}, "unfinished": [{"product": "1200"}]}}
wait 1
expect-not state {"canvases": ["standinPurchase"]}
expect get Coins {"value": 5250}
# the display counts up to the new balance
wait 0.7
expect state {"coinDisplay": "5250"}
expect audio {"effects": {"played": ["Shop"]}}
expect get AlreadyDidIAP {"value": 0}
expect store {"store": {"unfinished": [], "transactions": [{"product": "1200", "completed": true}]}}
# the store reports the next purchase twice: one credit
store ok twice
press coinPack0Button
grownup pass
wait 1
expect get Coins {"value": 7250}
wait 0.7
expect state {"coinDisplay": "7250"}
# a cancelled sheet
store cancel
press coinPack3Button
grownup pass
wait 1
expect get Coins {"value": 7250}
expect-not state {"canvases": ["standinPurchase"]}
