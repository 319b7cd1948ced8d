"""A scripted session in the real window, played with xdotool as a player would: the first launch's
agreement and starting pet, the shop's tabs with a pet and food bought, feeding, the decoration
editor, the settings, the Backyard, the pet panel and a run to its game over, and home again.
play_session returns the window's frame-time line from its log and its peak memory (KiB)."""

import os
import subprocess
import time
from pathlib import Path

# The window fills the 540 x 960 display: a reference point (1080 x 1920) is twice a display point.
AGREE = (540, 1370)
TITLE = (540, 1500)
FIRST_PET_CARD = (230, 980)
SHOP, FEED, DECORATE, AREA = (164, 1720), (414, 1720), (664, 1720), (914, 1720)
SETTINGS = (974, 104)
MENU_CLOSE = (984, 328)
FEEDING_CLOSE = (1002, 228)
SHOP_TABS = {"pets": (240, 442), "food": (540, 442), "coins": (840, 442)}
BUY_SECOND_PET, CONFIRM_BUY, WELCOME_OK = (840, 780), (730, 1316), (540, 1576)
FIRST_FOODS = [(240, 832), (540, 832)]
NEXT_FOOD = (790, 376)
FLOOR_SPOTS = [(540, 1500), (700, 1550)]
# The decoration editor opens away from what it edits: below the window and the picture, above the
# rug, the bed, the lamp and the plant. Its next-skin and back buttons:
EDITOR_BELOW = ((830, 1496), (76, 1270))
EDITOR_ABOVE = ((830, 516), (76, 290))
DECORATIONS = [((320, 580), EDITOR_BELOW), ((760, 580), EDITOR_BELOW), ((320, 980), EDITOR_ABOVE),
               ((760, 980), EDITOR_ABOVE), ((320, 1350), EDITOR_ABOVE), ((760, 1350), EDITOR_ABOVE)]
PLAY = (854, 1040)
JUMP = (540, 1300)
GAME_OVER_HOME = (540, 1414)
# Where the pets wander in the House: tapped in turn until one opens its panel.
PET_SWEEP = [(x, y) for y in (1260, 1320, 1200, 1380) for x in range(160, 960, 70)]
# A point of the panel's yellow Play button beside its label, in display points.
PLAY_PIXEL = (483, 520)


class Player:
    def __init__(self, display):
        self.env = dict(os.environ, DISPLAY=display.name)

    def tap(self, point, then=0.8):
        x, y = point[0] // 2, point[1] // 2
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.env, check=True)
        time.sleep(then)

    def pixel(self, point):
        """The display's colour at a point (display points), as (r, g, b) from 0 to 255."""
        out = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{point[0]}+{point[1]}", "-depth", "8",
                              "txt:-"], env=self.env, capture_output=True, text=True, check=True).stdout
        rgb = out.splitlines()[-1].split("(")[1].split(")")[0].split(",")
        return tuple(int(float(c)) for c in rgb[:3])

    def panel_open(self, seconds=0.6):
        """Whether the pet panel shows within `seconds` (it opens with a short animation)."""
        end = time.monotonic() + seconds
        while True:
            r, g, b = self.pixel(PLAY_PIXEL)
            if r > 220 and g > 170 and b < 120:
                return True
            if time.monotonic() > end:
                return False
            time.sleep(0.1)

    def wait_for_window(self):
        subprocess.run(["xdotool", "search", "--sync", "--name", "Quillby 2"], env=self.env, check=True,
                       stdout=subprocess.DEVNULL)


def play(player):
    player.wait_for_window()
    time.sleep(2.0)
    player.tap(AGREE, 1.0)
    player.tap(TITLE, 1.5)
    player.tap(FIRST_PET_CARD, 2.0)

    player.tap(SHOP, 1.0)
    for tab in ("food", "coins", "pets"):
        player.tap(SHOP_TABS[tab])
    player.tap(BUY_SECOND_PET)
    player.tap(CONFIRM_BUY, 1.2)
    player.tap(WELCOME_OK, 1.2)
    player.tap(SHOP)
    player.tap(SHOP_TABS["food"])
    for food in FIRST_FOODS:
        player.tap(food, 0.6)
    player.tap(MENU_CLOSE)

    player.tap(FEED)
    player.tap(FLOOR_SPOTS[0])
    player.tap(NEXT_FOOD, 0.6)
    player.tap(FLOOR_SPOTS[1], 3.0)
    player.tap(FEEDING_CLOSE)

    player.tap(DECORATE)
    for decoration, (next_skin, back) in DECORATIONS:
        player.tap(decoration)
        player.tap(next_skin, 0.6)
        player.tap(next_skin, 0.6)
        player.tap(back)
    player.tap(MENU_CLOSE)

    player.tap(SETTINGS)
    player.tap(MENU_CLOSE)
    player.tap(AREA, 2.0)  # the Backyard
    player.tap(AREA, 2.0)  # the House again

    for spot in PET_SWEEP:
        player.tap(spot, 0.1)
        if player.panel_open():
            break
    else:
        raise RuntimeError("no pet could be tapped in the House")
    player.tap(PLAY, 1.5)
    for _ in range(20):
        player.tap(JUMP, 0.4)
    time.sleep(35.0)  # the death line catches up
    player.tap(GAME_OVER_HOME, 3.0)


def play_session(build, scratch, display):
    """Plays the session on a fresh save with coins to spend; the frame-time line and the peak memory."""
    data = scratch / "session"
    save = data / "quillby2" / "save.db"
    save.parent.mkdir(parents=True, exist_ok=True)
    game = str(build / "quillby")
    subprocess.run([game, "--headless", "--save", str(save), "--script", "-"], input="set Coins int 5000\n",
                   text=True, check=True, capture_output=True)
    env = display.env(XDG_DATA_HOME=str(data))
    peak = scratch / "peak"
    # Launched from GNU time, whose report is the game's own peak (see bench_table.peak_kib).
    timer = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", str(peak), game, "--save", str(save)], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        play(Player(display))
    finally:
        # SDL turns the signal into a quit: the game ends as when its window closes.
        subprocess.run(["pkill", "-TERM", "-P", str(timer.pid)], check=False)
    if timer.wait() != 0:
        raise RuntimeError(f"the window session ended with {timer.returncode}")
    peak_kib = int(peak.read_text().split()[-1])
    # The log is beside the save, or in the data folder.
    for log in (save.parent / "quillby.log", data / "quillby2" / "quillby.log"):
        if log.exists():
            lines = [line for line in log.read_text().splitlines() if line.startswith("Frames:")]
            if lines:
                return lines[-1], peak_kib
    raise RuntimeError("the window's log has no frame times")
