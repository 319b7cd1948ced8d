# Screenshot mode: the picture is written and shared only once the storage permission is granted; a
# share sheet that fails to open leaves the buttons back for another try.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Quillby_Active int 0
relaunch
frames 1
tap 540 1500
press screenshotButton
expect-not state {"canvases": ["mainMenu"]}
expect-not state {"canvases": ["popupUi"]}
expect controls {"controls": [{"name": "takeScreenShotButton"}, {"name": "screenshotBackButton"}]}
# not granted: the game explains first, and nothing is written
press takeScreenShotButton
expect state {"canvases": ["readWritePermissionCanvas"]}
press readWritePermissionNo
press takeScreenShotButton
back
expect-not state {"canvases": ["readWritePermissionCanvas"]}
press takeScreenShotButton
press readWritePermissionYes
expect share {"share": {"permission": {"granted": false, "asking": "android.permission.WRITE_EXTERNAL_STORAGE"}}}
frames 1
expect state {"canvases": ["standinPermission"]}
# the back key on the system's question denies it
back
expect share {"share": {"permission": {"granted": false, "asking": null}, "shares": []}}
press takeScreenShotButton
press readWritePermissionYes
frames 1
expect share {"share": {"shares": []}}
press standinPermissionAllow
frames 2
# allowing takes the picture that was asked for: written and shared with the hashtag
expect share {"share": {"permission": {"granted": true}}}
expect share {"share": {"shares": [{"name": "shared img.png", "text": "#Quillby2", "written": true}], "showing": {"name": "shared img.png"}}}
expect-not share {"share": {"shares": [{"bytes": 0}]}}
expect controls {"controls": [{"name": "takeScreenShotButton"}, {"name": "screenshotBackButton"}]}
frames 1
press standinShareDone
# a share sheet that cannot open: both buttons are back
share fail
press takeScreenShotButton
expect share {"share": {"showing": null}}
expect controls {"controls": [{"name": "takeScreenShotButton"}, {"name": "screenshotBackButton"}]}
press screenshotBackButton
expect state {"canvases": ["mainMenu", "popupUi", "coinsUI"]}
