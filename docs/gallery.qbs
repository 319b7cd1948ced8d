# The screenshot gallery in docs/gallery/: every screen of the game, from a first launch to a run's
# end. From the repository root: build/quillby --headless --seed 1 --save :memory: --script docs/gallery.qbs
# (ctest plays it too, into a folder of its own, so the gallery's path through the game stays whole).
# Menus pop in over a few frames; each picture waits for them to settle.
set Coins int 1500
date 2027-03-14
frames 20
screenshot docs/gallery/01-agreement.png
press agreeButton
frames 10
screenshot docs/gallery/02-title.png
tap 540 1500
frames 10
screenshot docs/gallery/03-starting-pet.png
press chooseQuillby
wait 2
screenshot docs/gallery/04-home.png
tap-object Quillby
wait 1
screenshot docs/gallery/05-pet-panel.png
press nameInput
enter nameInput Sir Quillington the Third
press nameInput
wait 0.2
screenshot docs/gallery/05b-naming.png
enter nameInput Quillby
click-control groomCharButton
frames 10
screenshot docs/gallery/05c-refusal-note.png
press characterInfoCloseButton
press shopButton
wait 0.5
screenshot docs/gallery/06-pet-shop.png
press buyBun
wait 0.5
screenshot docs/gallery/07-buy-pet.png
press confirmBuyButton
wait 0.5
screenshot docs/gallery/08-new-pet.png
press petReceivedOkButton
press foodShopButton
wait 0.5
screenshot docs/gallery/09-food-shop.png
press buyStrawberryButton
press buyStrawberryButton
press coinShopButton
wait 0.5
screenshot docs/gallery/10-coin-shop.png
press coinPack0Button
wait 0.5
screenshot docs/gallery/10b-grown-up-check.png
press grownUpCloseButton
press shopCloseButton
press feedButton
wait 0.5
screenshot docs/gallery/11-feeding.png
click 540 1300
wait 0.3
press feedMenuCloseButton
press decorateButton
wait 0.5
screenshot docs/gallery/12-decorate.png
press editBedButton
wait 0.5
screenshot docs/gallery/13-decoration-editor.png
press decorateBackButton
press decorateSubmenuCloseButton
press settingsButton
wait 0.5
screenshot docs/gallery/14-settings.png
press deleteDataButton
wait 0.5
screenshot docs/gallery/14b-delete-all-question.png
press deleteDataNoButton
press settingsMenuCloseButton
tap-object Bun
wait 0.5
press transferToBackyard
press backyardButton
wait 1
screenshot docs/gallery/15-backyard.png
press backyardInstructionsButton
press decorateButton
wait 0.5
screenshot docs/gallery/15b-backyard-decorate.png
press editPondButton
press decoScrollNext
wait 0.5
screenshot docs/gallery/15c-backyard-decoration-editor.png
press decorateBackButton
press decorateSubmenuCloseButton
wait 0.5
screenshot docs/gallery/15d-furnished-backyard.png
press houseButton
wait 1
back
wait 0.5
screenshot docs/gallery/16-leaving.png
press exitStayButton
press screenshotButton
press takeScreenShotButton
wait 0.5
screenshot docs/gallery/16b-photo-explained.png
press readWritePermissionYes
wait 0.5
screenshot docs/gallery/16c-photo-permission.png
press standinPermissionAllow
wait 0.5
press standinShareDone
press screenshotBackButton
wait 0.5
tap-object Quillby
press startJumping
frames 20
screenshot docs/gallery/17-run-start.png
# Under a coin magnet the runner stays on top of the coins it wins and their "+1"s, the banner under the
# HUD's band; a spider shows its sign before it drops; a hit blinks the runner. The
# first run teaches the stomp and the spin as the spider comes into view.
spawn magnet 0 0
spawn coinArc 3 1
spawn coinRow 6 4
frames 9
screenshot docs/gallery/17b-run-magnet.png
spawn spider -5 8
wait 2.8
screenshot docs/gallery/17c-run-warned-spider.png
spawn spikes 0 0
frames 1
screenshot docs/gallery/17d-run-hit.png
tap 540 1300
frames 8
tap 540 1300
frames 100
tap 540 1300
frames 7
screenshot docs/gallery/18-run.png
press pauseButton
wait 0.5
screenshot docs/gallery/19-paused.png
press resumeButton
wait 20
screenshot docs/gallery/20-game-over.png
press reviveByCoinsButton
wait 30
screenshot docs/gallery/20b-game-over-after-a-revive.png
press gameOverHomeButton
wait 1
press screenshotButton
wait 1
press keepInAlbumButton
frames 2
press screenshotBackButton
press albumButton
wait 1
screenshot docs/gallery/21-album.png
back
wait 0.5
press achievementsButton
wait 0.5
screenshot docs/gallery/22-achievements.png
press standinServicesCloseButton
press leaderboardButton
wait 0.5
screenshot docs/gallery/23-leaderboard.png
press standinServicesCloseButton
