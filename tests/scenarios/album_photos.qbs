# Photos in the album: "Keep in album" in screenshot mode keeps the picture, without the buttons, for
# the pet whose panel was opened last; the page lists it newest first with its day, after a relaunch
# too. Twelve is the most a pet keeps: a thirteenth is refused with a line saying so and the oldest
# stays. A photo can be removed in the viewer; one whose file is gone shows a placeholder once and
# leaves the list; delete-all leaves no album key and no photo file.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Quillby_Active int 0
set Kitty int 0
set Kitty_Active int 0
date 2027-03-01
frames 1
tap 540 1500
wait 1
tap-object Kitty
press characterInfoCloseButton
press screenshotButton
expect controls {"controls": [{"name": "takeScreenShotButton"}, {"name": "screenshotBackButton"}, {"name": "keepInAlbumButton", "label": "Keep in album", "usable": true}]}
press keepInAlbumButton
# the picture is taken without the buttons, which come back afterwards
expect-not controls {"controls": [{"name": "keepInAlbumButton"}]}
frames 1
expect controls {"controls": [{"name": "keepInAlbumButton", "usable": true}, {"name": "takeScreenShotButton"}]}
expect state {"albumNotice": "Kept in Kitty's album", "albumFiles": ["Kitty-20270301-1.png"]}
date 2027-03-02
press keepInAlbumButton
frames 1
expect state {"album": {"Kitty": {"photos": [{"file": "Kitty-20270302-1.png", "day": "2027-03-02"}, {"file": "Kitty-20270301-1.png", "day": "2027-03-01"}]}, "Quillby": {"photos": []}}}
relaunch
frames 1
tap 540 1500
wait 1
expect state {"album": {"Kitty": {"photos": [{"day": "2027-03-02"}, {"day": "2027-03-01"}]}}}
press albumButton
press albumNext
expect state {"albumShown": "Kitty"}
expect controls {"controls": [{"name": "albumPhoto1", "usable": true}, {"name": "albumPhoto2", "usable": true}]}
expect-not controls {"controls": [{"name": "albumPhoto3"}]}
press albumPhoto2
expect state {"albumPhotoShown": "Kitty-20270301-1.png"}
press albumViewerNext
expect state {"albumPhotoShown": "Kitty-20270302-1.png"}
press albumRemovePhoto
expect state {"albumPhotoShown": "Kitty-20270301-1.png", "album": {"Kitty": {"photos": [{"file": "Kitty-20270301-1.png"}]}}, "albumFiles": ["Kitty-20270301-1.png"]}
press albumViewerClose
expect state {"albumShown": "Kitty", "albumPhotoShown": null}
press albumCloseButton
# a full album keeps its twelve and says so
tap-object Kitty
press characterInfoCloseButton
press screenshotButton
press keepInAlbumButton
frames 1
press keepInAlbumButton
frames 1
press keepInAlbumButton
frames 1
press keepInAlbumButton
frames 1
press keepInAlbumButton
frames 1
press keepInAlbumButton
frames 1
press keepInAlbumButton
frames 1
press keepInAlbumButton
frames 1
press keepInAlbumButton
frames 1
press keepInAlbumButton
frames 1
press keepInAlbumButton
frames 1
expect state {"albumNotice": "Kept in Kitty's album", "album": {"Kitty": {"photos": [{"file": "Kitty-20270302-11.png"}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"file": "Kitty-20270301-1.png"}]}}}
press keepInAlbumButton
frames 1
expect state {"albumNotice": "Kitty's album is full: remove a photo from it to keep a new one"}
expect state {"album": {"Kitty": {"photos": [{"file": "Kitty-20270302-11.png"}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"file": "Kitty-20270301-1.png"}]}}}
expect-not state {"albumFiles": ["Kitty-20270302-12.png"]}
press screenshotBackButton
# a photo whose file is gone shows a placeholder once and leaves the list
set Quillby_AlbumPhotos string [{"file": "Quillby-20270301-1.png", "day": "2027-03-01"}, {"file": "../../escape.png", "day": "2027-03-01"}]
expect state {"album": {"Quillby": {"photos": [{"file": "Quillby-20270301-1.png"}]}}}
press albumButton
expect state {"albumShown": "Quillby"}
expect controls {"controls": [{"name": "albumPhoto1", "usable": true}]}
expect state {"album": {"Quillby": {"photos": []}}}
press albumCloseButton
# delete-all: no album key, no photo file
press settingsButton
press deleteDataButton
press deleteDataYesButton
expect state {"albumFiles": []}
expect-not keys {"keys": {"Kitty_Album": {}}}
expect-not keys {"keys": {"Kitty_AlbumPhotos": {}}}
expect-not keys {"keys": {"Quillby_Album": {}}}
