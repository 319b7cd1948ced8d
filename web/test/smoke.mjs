// Plays the browser build in Debian's Chromium as a player on a phone would: touch taps at a
// 390 x 844 viewport at 3x, through the agreement, the pet choice, a rename, a photo kept in the
// album, shopping, settings, a run to its game over and a shared picture. After each of twelve
// changes the browser is killed the moment a frame shows it, and every change so far must be there
// on the next start. Last, with the site's server stopped, the page must start again from its
// offline copy.
// Usage: node smoke.mjs SITE_URL SERVER_PID [SCREENSHOT.png]. Prints one line per check, the
// measurements, and "N passed, M failed"; exits 1 when a check failed.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const site = process.argv[2];
const serverPid = Number(process.argv[3]);
const screenshotFile = process.argv[4];
const kChromium = process.env.QB_CHROMIUM || '/usr/bin/chromium';
const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kReference = { width: 1080, height: 1920 };
const kStartTimeoutMs = 60000;
// An iPhone's notch and home bar, as env(safe-area-inset-*) tells them.
const kSafeArea = { top: 47, bottom: 34, left: 0, right: 0 };
const kBarColor = [0xf4, 0xe6, 0xd4];

let passed = 0;
let failed = 0;
function check(name, ok, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'pass' : 'FAIL'}: ${name}${detail ? ` (${detail})` : ''}`);
  return ok;
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const profile = mkdtempSync(join(tmpdir(), 'quillby-chromium-'));
const pageErrors = [];
const measured = {};

// What the page's own services were handed, recorded by stand-ins put in before the page loads:
// the share sheet (which takes files), the vibration motor and new tabs.
function recordPlatformServices() {
  const recorded = (window.quillbyRecorded = { shared: [], vibrations: [], opened: [] });
  navigator.canShare = (data) => !!data && Array.isArray(data.files) && data.files.length > 0;
  navigator.share = async (data) => {
    const file = data.files[0];
    const head = Array.from(new Uint8Array(await file.slice(0, 8).arrayBuffer()));
    recorded.shared.push({ name: file.name, type: file.type, size: file.size, head, text: data.text });
  };
  navigator.vibrate = (pattern) => {
    recorded.vibrations.push(pattern);
    return true;
  };
  window.open = (address, target) => {
    recorded.opened.push({ address, target });
    return null;
  };
}

async function launch() {
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    userDataDir: profile,
    // As on a phone, sound may only start with a touch.
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
      '--no-default-browser-check', '--autoplay-policy=user-gesture-required'],
  });
  const page = (await browser.pages())[0] || (await browser.newPage());
  await page.setViewport(kPhone);
  const client = await page.createCDPSession();
  await client.send('Emulation.setSafeAreaInsetsOverride', { insets: kSafeArea });
  await page.evaluateOnNewDocument(recordPlatformServices);
  page.on('pageerror', (error) => pageErrors.push(error.message));
  const started = Date.now();
  await page.goto(site, { waitUntil: 'load' });
  await page.waitForFunction(() => window.quillbyTimings && window.quillbyTimings.firstFrameMs !== null,
    { timeout: kStartTimeoutMs, polling: 50 });
  return { browser, page, startMs: Date.now() - started };
}

const inspect = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._quillby_inspect())));
const timings = (page) => page.evaluate(() => ({ ...window.quillbyTimings }));
const recorded = (page) => page.evaluate(() => window.quillbyRecorded);

// Waits until the game's description satisfies `ready`; the last description either way.
async function waitFor(page, ready, timeoutMs = 10000) {
  const until = Date.now() + timeoutMs;
  let game = await inspect(page);
  while (!ready(game) && Date.now() < until) {
    await sleep(100);
    game = await inspect(page);
  }
  return game;
}

// A finger tap at a point in reference pixels, through the game area where the canvas shows it.
async function tapReference(page, x, y) {
  const { gameArea: area } = await inspect(page);
  const box = await page.$eval('#canvas', (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top };
  });
  await page.touchscreen.tap(box.left + area.x + (x * area.width) / kReference.width,
    box.top + area.y + (y * area.height) / kReference.height);
}

async function tapControl(page, game, name) {
  const control = game.controls.find((c) => c.name === name);
  if (!control) return false;
  await tapReference(page, control.x, control.y);
  return true;
}

// Taps a control once it shows (menus pop in), and returns what the game shows after the tap.
async function tapWhenShown(page, name) {
  const game = await waitFor(page, (g) => g.controls.some((c) => c.name === name && c.usable));
  await sleep(300);  // until the menu has settled where it pops in
  await tapControl(page, await inspect(page), name);
  return game;
}

const hasCanvas = (name) => (game) => game.canvases.includes(name);

// Pets wander: a tap that finds the pet gone is tried again where it went, as a player would.
async function openPetPanel(page, name) {
  let game = await inspect(page);
  for (let attempt = 0; attempt < 5 && !hasCanvas('characterInfo')(game); attempt++) {
    game = await waitFor(page, (g) => g.pets.some((p) => p.name === name));
    const pet = game.pets.find((p) => p.name === name);
    if (pet) await tapReference(page, pet.x, pet.y);
    game = await waitFor(page, hasCanvas('characterInfo'), 1500);
  }
  return game;
}

// From the title to the home, where a start after the first one opens.
async function enterHome(page) {
  await waitFor(page, hasCanvas('titleScreen'));
  await tapReference(page, 540, 1500);
  return waitFor(page, (g) => g.state.gameState === 'roomMode' && g.pets.length > 0);
}

// The share of the screen outside the game area that shows the page's plain bar colour.
async function barShare(page) {
  const { gameArea } = await inspect(page);
  const shot = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (data, area, bar) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const scale = image.width / window.innerWidth;
    let outside = 0;
    let plain = 0;
    for (let y = 0; y < image.height; y++) {
      for (let x = 0; x < image.width; x++) {
        const cssX = x / scale, cssY = y / scale;
        const inside = cssX >= area.x && cssX < area.x + area.width && cssY >= area.y && cssY < area.y + area.height;
        if (inside) continue;
        outside++;
        const at = (y * image.width + x) * 4;
        if (bar.every((channel, i) => Math.abs(pixels[at + i] - channel) <= 3)) plain++;
      }
    }
    return outside ? plain / outside : 0;
  }, shot, gameArea, kBarColor);
}

// The game area: 9:16, inside the safe area, with every control in it.
function checkScreen(game, where) {
  const area = game.gameArea;
  check(`${where}: the 9:16 game area lies inside the phone's safe area`,
    Math.abs(area.width * 16 - area.height * 9) <= 16 && area.y >= kSafeArea.top &&
    area.y + area.height <= kPhone.height - kSafeArea.bottom, JSON.stringify(area));
  const outside = game.controls.filter((c) => c.x < 0 || c.y < 0 || c.x > kReference.width ||
    c.y > kReference.height);
  check(`${where}: no control lies past the game area`, outside.length === 0,
    outside.map((c) => c.name).join(', '));
}

// The game-services account's record, kept beside the save.
const kServicesFile = '/save/save-game-services.json';
const servicesRecord = (page) => page.evaluate((file) => {
  try {
    return JSON.parse(Module.FS.readFile(file, { encoding: 'utf8' }));
  } catch (error) {
    return {};
  }
}, kServicesFile);

// Resolves at the end of the first frame drawn whose game satisfies `changed` (the source of a
// function of the game's description run in the page): the moment the player sees the change.
function shownOnce(page, changed) {
  return page.evaluate((source) => new Promise((resolve) => {
    const isChanged = eval(source);
    const shown = Module.onFrame;
    Module.onFrame = (workMs) => {
      shown(workMs);
      if (!isChanged(JSON.parse(Module.UTF8ToString(Module._quillby_inspect())))) return;
      Module.onFrame = shown;
      resolve();
    };
  }), changed);
}

// The changes a player makes, each killed the moment it shows: `act` makes it on the page (from
// the screen the last one left), `shows` (page source) tells its frame, `kept` checks a new start.
const settingChange = (toggle, key, value) => ({
  name: `the ${key} setting turned ${value ? 'on' : 'off'}`,
  key,
  act: async (page) => {
    await enterHome(page);
    await tapWhenShown(page, 'settingsButton');
    await tapWhenShown(page, toggle);
  },
  shows: `(g) => g.store[${JSON.stringify(key)}] === ${value}`,
  kept: (game) => game.store[key] === value,
});
const areaChange = (area, buttonName) => ({
  name: `a move to the ${area}`,
  key: 'CurrentArea',
  act: async (page) => {
    await waitFor(page, hasCanvas('titleScreen'));
    await tapReference(page, 540, 1500);
    const game = await waitFor(page, (g) => g.state.gameState === 'roomMode');
    // The area's button is named after the Backyard both ways; its label says where it leads.
    const button = game.controls.find((c) => c.name === buttonName || c.label === area);
    await tapWhenShown(page, button ? button.name : buttonName);
  },
  shows: `(g) => g.store.CurrentArea === ${JSON.stringify(area)}`,
  kept: (game) => game.store.CurrentArea === area,
});
const kChanges = [
  {
    name: 'the agreement accepted',
    act: async (page) => {
      const game = await waitFor(page, hasCanvas('agreement'));
      const agree = game.controls.find((c) => c.label === 'I agree');
      check('the agreement offers "I agree"', !!agree);
      await tapWhenShown(page, agree ? agree.name : 'agreeButton');
    },
    shows: `(g) => 'DoneWithAgreement' in g.store`,
    kept: (game) => 'DoneWithAgreement' in game.store && !hasCanvas('agreement')(game),
  },
  {
    name: 'the first pet chosen',
    act: async (page) => {
      await waitFor(page, hasCanvas('titleScreen'));
      await tapReference(page, 540, 1500);
      await tapWhenShown(page, 'chooseQuillby');
    },
    shows: `(g) => 'Quillby' in g.store`,
    kept: (game) => 'Quillby' in game.store,
  },
  {
    name: 'a rename',
    act: async (page) => {
      await enterHome(page);
      const game = await openPetPanel(page, 'Quillby');
      check('a tap on the pet opens its panel', hasCanvas('characterInfo')(game));
      await page.goBack();
      const closed = await waitFor(page, (g) => !hasCanvas('characterInfo')(g));
      check('the back gesture closes the panel and stays on the page',
        !hasCanvas('characterInfo')(closed) && page.url().startsWith(site));
      await tapControl(page, await openPetPanel(page, 'Quillby'), 'nameInput');
      // Typing starts once the field shows its caret, as a player's would.
      await page.waitForFunction(() => Module._quillby_text_input_wanted() === 1, { timeout: 5000, polling: 50 })
        .catch(() => {});
      const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
      check('a tap on the name field opens the keyboard', focused === 'keyboard', `focus on ${focused}`);
      for (let i = 0; i < 8; i++) await page.keyboard.press('Backspace');
      await page.keyboard.type('Sir Quill');
      await page.keyboard.press('Enter');
    },
    shows: `(g) => g.store.Quillby_GivenName === 'Sir Quill'`,
    kept: (game) => game.store.Quillby_GivenName === 'Sir Quill',
  },
  {
    name: 'a sign-in, which the account records',
    act: async (page) => {
      await enterHome(page);
      await tapWhenShown(page, 'gameServicesButton');
      await tapWhenShown(page, 'signInButton');
    },
    // What was unlocked while signed out is reported at the sign-in, into the account's file.
    shows: `() => { try { return JSON.parse(Module.FS.readFile(${JSON.stringify(kServicesFile)},
      { encoding: 'utf8' })).achievements.length > 0; } catch (e) { return false; } }`,
    kept: (game, record) => Array.isArray(record.achievements) && record.achievements.length > 0,
  },
  {
    name: 'a photo kept in the album',
    act: async (page) => {
      await enterHome(page);
      await tapWhenShown(page, 'screenshotButton');
      await tapWhenShown(page, 'keepInAlbumButton');
    },
    shows: `(g) => 'Quillby_AlbumPhotos' in g.store && (g.state.albumFiles || []).length === 1`,
    // The list in the store and the picture in the folder beside it, both.
    kept: (game) => {
      try {
        const photos = JSON.parse(game.store.Quillby_AlbumPhotos);
        return photos.length === 1 && (game.state.albumFiles || []).includes(photos[0].file);
      } catch (e) {
        return false;
      }
    },
  },
  settingChange('MusicSettingToggle', 'Music', 0),
  settingChange('SFXSettingToggle', 'SFX', 0),
  settingChange('GhostSettingToggle', 'Ghost', 0),
  settingChange('ReduceMotionSettingToggle', 'ReduceMotion', 1),
  settingChange('MusicSettingToggle', 'Music', 1),
  areaChange('Backyard', 'backyardButton'),
  areaChange('House', 'Backyard'),
];

async function runChanges(visit) {
  let { browser, page } = visit;
  const lost = [];
  for (let i = 0; i < kChanges.length; i++) {
    const change = kChanges[i];
    const shown = shownOnce(page, change.shows);
    await change.act(page);
    const seen = await Promise.race([shown.then(() => true), sleep(15000).then(() => false)]);
    browser.process().kill('SIGKILL');
    check(`${change.name} shows`, seen);
    await sleep(300);
    ({ browser, page } = await launch());
    const game = await waitFor(page, (g) => g.state.gameState !== undefined);
    const record = await servicesRecord(page);
    const made = kChanges.slice(0, i + 1);
    // A setting changed again counts as its last change.
    made.filter((kept, at) => !kept.key || !made.slice(at + 1).some((later) => later.key === kept.key))
      .forEach((kept) => {
        if (!kept.kept(game, record)) lost.push(`${kept.name} (after killing at ${change.name})`);
      });
    if (lost.length > 0) break;  // the next changes start from a screen that is not there
  }
  check(`every change survives killing the browser the moment it shows (${kChanges.length} kills)`,
    lost.length === 0, `lost: ${lost.join('; ')}`);
  return { browser, page };
}

try {
  // --- a first visit ---
  let { browser, page, startMs } = await launch();
  let t = await timings(page);
  measured.firstFrameMs = Math.round(t.firstFrameMs);
  measured.firstFrameWorkMs = Math.round(t.worstFrameMs);
  let game = await waitFor(page, hasCanvas('agreement'));
  await sleep(500);
  const title = await page.screenshot(screenshotFile ? { path: screenshotFile.replace(/\.png$/, '-title.png') } : {});
  check('the title draws behind the agreement', hasCanvas('titleScreen')(game) && title.length > 100000,
    `${title.length} bytes of screenshot, first frame after ${measured.firstFrameMs} ms, page up in ${startMs} ms`);
  const audioBefore = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  await tapReference(page, 540, 300);  // a first touch, on no control
  await sleep(200);
  const audioAfter = await page.evaluate(() => Module.SDL2.audioContext.state);
  check('audio runs once the page is touched', audioAfter === 'running', `${audioBefore} before, ${audioAfter} after`);

  // --- the changes, each killed at once ---
  const started = Date.now();
  ({ browser, page } = await runChanges({ browser, page }));
  measured.killTrialsMs = Date.now() - started;
  check('the agreement is not asked again', !hasCanvas('agreement')(await inspect(page)));

  // --- the whole screen: the backdrop reaches past the game area ---
  game = await enterHome(page);
  await sleep(500);
  checkScreen(game, 'the home');
  let plain = await barShare(page);
  check('the room reaches the screen\'s edges', plain < 0.02, `${Math.round(plain * 100)} % plain bars`);
  if (screenshotFile) await page.screenshot({ path: screenshotFile.replace(/\.png$/, '-home.png') });

  // --- a run ---
  game = await openPetPanel(page, 'Quillby');
  await page.evaluate(() => window.quillbyResetTimings());
  await tapControl(page, game, 'startJumping');
  game = await waitFor(page, (g) => g.state.gameState === 'playMode');
  check('the pet panel starts a run', game.state.gameState === 'playMode');
  await sleep(1500);
  t = await timings(page);
  measured.enterRun = { worstFrameMs: Math.round(t.worstFrameMs), worstRefreshGapMs: Math.round(t.worstRefreshGapMs) };
  for (let jump = 0; jump < 3; jump++) {
    await tapReference(page, 540, 1300);
    await sleep(400);
  }
  if (screenshotFile) await page.screenshot({ path: screenshotFile });
  checkScreen(await inspect(page), 'the run');
  plain = await barShare(page);
  check('the tower reaches the screen\'s edges', plain < 0.02, `${Math.round(plain * 100)} % plain bars`);
  game = await waitFor(page, hasCanvas('gameOver'), 60000);
  check('the run ends in a game over', hasCanvas('gameOver')(game) && 'HighScore' in game.store,
    `high score ${game.store.HighScore}`);
  // A hit is a thump, the runner's end a double buzz.
  const vibrations = (await recorded(page)).vibrations;
  check('the run vibrates the phone', vibrations.length > 0 &&
    vibrations.every((v) => ['[45]', '[30,60,30]'].includes(JSON.stringify(v))), JSON.stringify(vibrations));
  // The card pops in and settles; a tap that lands before it has is tried again, as a player would.
  for (let attempt = 0; attempt < 3 && game.state.gameState !== 'roomMode'; attempt++) {
    await tapWhenShown(page, 'gameOverHomeButton');
    game = await waitFor(page, (g) => g.state.gameState === 'roomMode', 3000);
  }
  check('the game over leads home', game.state.gameState === 'roomMode',
    `${game.state.gameState}, ${game.controls.map((c) => c.name).join(' ')}`);

  // --- a picture shared through the browser's share sheet, asking no permission ---
  await tapWhenShown(page, 'screenshotButton');
  game = await tapWhenShown(page, 'takeScreenShotButton');
  check('the camera asks for no storage permission', !game.canvases.some((c) => /ermission/.test(c)),
    game.canvases.join(', '));
  await page.waitForFunction(() => window.quillbyRecorded.shared.length > 0, { timeout: 5000, polling: 100 })
    .catch(() => {});
  const shared = (await recorded(page)).shared;
  const kPngSignature = [137, 80, 78, 71, 13, 10, 26, 10];
  check('the picture goes to the share sheet as a PNG file', shared.length === 1 &&
    shared[0].type === 'image/png' && shared[0].size > 10000 &&
    JSON.stringify(shared[0].head) === JSON.stringify(kPngSignature) && shared[0].text === '#Quillby2',
    JSON.stringify(shared));
  t = await timings(page);
  measured.frames = t.frames;
  measured.saveCopies = t.saveCopies;

  // --- a second tab on the same save ---
  const second = await browser.newPage();
  await second.setViewport(kPhone);
  await second.goto(site, { waitUntil: 'load' });
  const refused = await second.waitForFunction(
    () => document.getElementById('loading-text').textContent.includes('already open in another tab'),
    { timeout: kStartTimeoutMs, polling: 100 }).then(() => true, () => false);
  const secondFrames = await second.evaluate(() => window.quillbyTimings.frames);
  check('a second tab says the game is already open and does not start', refused && secondFrames === 0,
    `${secondFrames} frames run`);
  await second.close();

  // --- installable, and offline ---
  const client = await page.createCDPSession();
  const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
  const { errors: manifestErrors } = await client.send('Page.getAppManifest');
  check('Chromium finds the page installable and its manifest sound',
    installabilityErrors.length === 0 && manifestErrors.length === 0,
    JSON.stringify({ installabilityErrors, manifestErrors }));
  const manifest = await page.evaluate(async () => {
    const response = await fetch(document.querySelector('link[rel=manifest]').href);
    const data = await response.json();
    const sizes = await Promise.all((data.icons || []).map((icon) => new Promise((resolve) => {
      const image = new Image();
      image.onload = () => resolve({ src: icon.src, width: image.naturalWidth, height: image.naturalHeight });
      image.onerror = () => resolve({ src: icon.src, width: 0, height: 0 });
      image.src = new URL(icon.src, response.url).href;
    })));
    return { data, sizes };
  });
  check('the manifest names the game and its icons load', manifest.data.name === 'Quillby 2' &&
    manifest.data.short_name && manifest.data.start_url && manifest.sizes.length > 0 &&
    manifest.sizes.every((icon) => icon.width > 0 && icon.height > 0), JSON.stringify(manifest.sizes));

  await page.evaluate(() => navigator.serviceWorker.ready);
  process.kill(serverPid, 'SIGKILL');
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.quillbyTimings && window.quillbyTimings.firstFrameMs !== null,
    { timeout: kStartTimeoutMs, polling: 50 }).catch(() => {});
  game = await waitFor(page, (g) => g.state.gameState !== undefined);
  check('with the server gone the offline copy starts the game on its save',
    game.state.gameState !== undefined && game.store.Quillby_GivenName === 'Sir Quill');

  check('no page errors', pageErrors.length === 0, pageErrors.join(' | '));
  await browser.close();
} catch (error) {
  check('the smoke test runs to its end', false, error.stack || String(error));
} finally {
  rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
}

console.log(`measured: ${JSON.stringify(measured)}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
