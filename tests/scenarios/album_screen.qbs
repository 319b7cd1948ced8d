# The album screen: the home's album button shows every pet's page in turn (arrows and swipes, round
# from the last to the first); the pet panel's button opens on that pet's page; the back key and the
# close button go back to the home.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Quillby_Active int 0
set Kitty int 0
set Kitty_Active int 0
set Kitty_GivenName string Sir Whiskers
frames 1
tap 540 1500
wait 1
expect state {"albumShown": null}
press albumButton
expect state {"albumShown": "Quillby", "canvases": ["albumScreen"]}
expect-not state {"canvases": ["mainMenu"]}
expect controls {"controls": [{"name": "albumPrevious", "usable": true}, {"name": "albumNext", "usable": true}]}
press albumNext
expect state {"albumShown": "Kitty"}
press albumNext
expect state {"albumShown": "Quillby"}
press albumPrevious
expect state {"albumShown": "Kitty"}
# a swipe to the right turns back, to the left on; a short one, or one up the page, turns nothing
swipe 300 1000 800 1000
expect state {"albumShown": "Quillby"}
swipe 800 1000 300 1000
expect state {"albumShown": "Kitty"}
swipe 500 1000 600 1000
swipe 500 700 600 1300
expect state {"albumShown": "Kitty"}
back
expect state {"albumShown": null, "canvases": ["mainMenu"]}
expect-not state {"canvases": ["albumScreen"]}
# from the pet panel: that pet's page
tap-object Kitty
expect state {"canvases": ["characterInfo"]}
press petAlbumButton
expect state {"albumShown": "Kitty", "canvases": ["albumScreen"]}
expect-not state {"canvases": ["characterInfo"]}
press albumCloseButton
expect state {"albumShown": null, "canvases": ["mainMenu"]}
