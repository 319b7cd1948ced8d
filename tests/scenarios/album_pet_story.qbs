# A pet's album page keeps its story as it happens: Kitty, adopted in the shop, renamed twice, fed its
# favourite food, levelled up and run three times (a coin and a stomp on the way), shows all of it,
# each on its day, and still does after a relaunch.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Quillby_Active int 0
set Coins int 5000
date 2027-03-01
frames 1
tap 540 1500
press shopButton
press buyKitty
press confirmBuyButton
expect state {"album": {"Kitty": {"arrival": "adopted", "joined": "2027-03-01", "names": [{"name": "Kitty", "day": "2027-03-01"}], "levels": [{"level": 1, "day": "2027-03-01"}], "favouriteFound": "", "runs": 0}}}
# Quillby was owned before the album began: what the save knows, the rest before the album
expect state {"album": {"Quillby": {"arrival": "before the album", "joined": "", "names": [{"name": "Quillby", "day": ""}], "runsBeforeAlbum": true}}}
press petReceivedOkButton
press shopCloseButton
# Kitty alone in the House, with fruit as its favourite
set Quillby_IsOnBackyard int 0
set Kitty_FavFoodType string Fruit
date 2027-03-02
relaunch
frames 2
tap 540 1500
wait 1
tap-object Kitty
enter nameInput Whiskers
date 2027-03-03
enter nameInput Sir Whiskers
press characterInfoCloseButton
expect state {"album": {"Kitty": {"names": [{"name": "Kitty"}, {"name": "Whiskers", "day": "2027-03-02"}, {"name": "Sir Whiskers", "day": "2027-03-03"}]}}}
# a carrot is not its favourite; an apple is
press shopButton
press foodShopButton
press buyCarrotButton
press buyAppleButton
press shopCloseButton
press feedButton
tap-object Kitty
wait 1
expect state {"album": {"Kitty": {"favouriteFound": ""}}}
date 2027-03-04
tap-object Kitty
wait 1
expect state {"album": {"Kitty": {"favouriteFound": "2027-03-04"}}}
press feedMenuCloseButton
# enough experience for the next level: it is reached when the pet next comes into the scene
set Kitty_charExp int 300
date 2027-03-05
relaunch
frames 2
expect state {"album": {"Kitty": {"levels": [{"level": 1, "day": "2027-03-01"}, {"level": 2, "day": "2027-03-05"}]}}}
tap 540 1500
wait 1
tap-object Kitty
press startJumping
wait 0.5
spawn bigCoin 2.5 1.2
wait 0.8
tap 540 1300
wait 0.35
spawn beetle 2 -3
wait 20
expect state {"canvases": ["gameOver"], "album": {"Kitty": {"runs": 1, "coins": 5, "enemies": 1, "bestDay": "2027-03-05"}}}
press playAgainButton
wait 20
press playAgainButton
wait 20
expect state {"canvases": ["gameOver"], "album": {"Kitty": {"runs": 3, "coins": 5, "enemies": 1}}}
press gameOverHomeButton
relaunch
frames 2
expect state {"album": {"Kitty": {"arrival": "adopted", "joined": "2027-03-01", "names": [{"name": "Kitty"}, {"name": "Whiskers"}, {"name": "Sir Whiskers"}], "favouriteFound": "2027-03-04", "levels": [{"level": 1}, {"level": 2}, {"level": 3, "day": "2027-03-05"}], "runs": 3, "coins": 5, "enemies": 1, "runsBeforeAlbum": false}}}
expect state {"album": {"Quillby": {"runs": 0}}}
