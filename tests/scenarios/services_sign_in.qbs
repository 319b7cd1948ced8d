# The first launch signs in to the game services by itself, once; the next launch does not. What is
# unlocked while signed out reaches the account after the player signs in from the menu, and the
# service's own screens then list it.
frames 1
expect state {"canvases": ["standinServicesBanner"]}
wait 1
expect services {"services": {"signedIn": true, "signInAttempts": 1}}
expect get InitialSignInDone {"value": 0}
relaunch
wait 1
expect services {"services": {"signedIn": false, "signInAttempts": 0}}
expect-not state {"canvases": ["standinServicesBanner"]}
# choosing the starting pet unlocks an achievement while signed out
press agreeButton
tap 540 1500
press chooseQuillby
frames 2
expect get achievement_good_decision_Unlocked {"value": 0}
expect services {"services": {"achievements": [], "reports": []}}
# the achievements button asks to sign in first
press achievementsButton
expect state {"canvases": ["signInOutMenu"]}
expect-not state {"canvases": ["mainMenu"]}
expect controls {"controls": [{"name": "signInButton", "usable": true}, {"name": "signOutButton", "usable": false}]}
press signInButton
expect state {"canvases": ["mainMenu"]}
wait 1
expect services {"services": {"signedIn": true, "achievements": ["quillby2.good_decision"]}}
press achievementsButton
expect state {"canvases": ["standinServicesScreen"]}
expect services {"services": {"screen": "achievements"}}
press standinServicesCloseButton
press leaderboardButton
expect services {"services": {"screen": "leaderboard"}}
press standinServicesCloseButton
# signing out keeps the next launches signed out
press gameServicesButton
press signOutButton
expect get PlayerSignedOut {"value": 0}
relaunch
wait 1
expect services {"services": {"signedIn": false, "signInAttempts": 0}}
