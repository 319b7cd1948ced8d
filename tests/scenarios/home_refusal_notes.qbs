# A tap on a control that cannot be used says why, for a moment: a pet's purchase short of coins,
# Feed in an empty Backyard, and the coin video after the day's two.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Quillby_Active int 0
set Coins int 70
frames 1
tap 540 1500
wait 1
click-control shopButton
click-control buyBun
expect controls {"controls": [{"name": "confirmBuyButton", "usable": false, "whyNot": "130 more coins"}]}
expect-not state {"canvases": ["refusalNote"]}
click-control confirmBuyButton
expect state {"canvases": ["refusalNote"]}
expect get Coins {"value": 70}
wait 2
expect-not state {"canvases": ["refusalNote"]}
click-control cancelBuyButton
click-control shopCloseButton
# the Backyard holds no pet yet
click-control backyardButton
wait 1
expect controls {"controls": [{"name": "feedButton", "usable": false, "whyNot": "No pet here to feed"}]}
click-control feedButton
expect state {"canvases": ["refusalNote"]}
expect-not state {"canvases": ["feedMenu"]}
click-control houseButton
wait 2
# two coin videos today already
set DailyAdsCountForCoins int 2
click-control addCoinButton
wait 0.5
expect controls {"controls": [{"name": "coinVideoButton", "usable": false, "whyNot": "Back tomorrow"}]}
click-control coinVideoButton
expect state {"canvases": ["refusalNote"]}
expect-not state {"canvases": ["standinVideo"]}
