// Plays the browser build in Debian's Chromium as a player on a phone would: touch taps at a
// 390 x 844 viewport at 3x, through the agreement, the pet choice, a rename, a run to its game
// over; kills the browser right after a save and checks the save on a new start.
// Usage: node smoke.mjs SITE_URL [SCREENSHOT.png]. Prints one line per check, the measurements,
// and "N passed, M failed"; exits 1 when a check failed.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const site = process.argv[2];
const screenshotFile = process.argv[3];
const kChromium = process.env.QB_CHROMIUM || '/usr/bin/chromium';
const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kReference = { width: 1080, height: 1920 };
const kStartTimeoutMs = 60000;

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
  page.on('pageerror', (error) => pageErrors.push(error.message));
  const started = Date.now();
  await page.goto(site, { waitUntil: 'load' });
  await page.waitForFunction(() => window.quillbyTimings && window.quillbyTimings.firstFrameMs !== null,
    { timeout: kStartTimeoutMs, polling: 50 });
  return { browser, page, startMs: Date.now() - started };
}

const inspect = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._quillby_inspect())));
const timings = (page) => page.evaluate(() => ({ ...window.quillbyTimings }));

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

// A finger tap at a point in reference pixels, through the canvas where the page shows it.
async function tapReference(page, x, y) {
  const box = await page.$eval('#canvas', (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  await page.touchscreen.tap(box.left + (x * box.width) / kReference.width, box.top + (y * box.height) / kReference.height);
}

async function tapControl(page, game, name) {
  const control = game.controls.find((c) => c.name === name);
  if (!control) return false;
  await tapReference(page, control.x, control.y);
  return true;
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

try {
  // --- a first visit ---
  let { browser, page, startMs } = await launch();
  let t = await timings(page);
  measured.firstFrameMs = Math.round(t.firstFrameMs);
  measured.firstFrameWorkMs = Math.round(t.worstFrameMs);
  let game = await waitFor(page, hasCanvas('agreement'));
  await sleep(500);
  const title = await page.screenshot();
  check('the title draws behind the agreement', hasCanvas('titleScreen')(game) && title.length > 100000,
    `${title.length} bytes of screenshot, first frame after ${measured.firstFrameMs} ms, page up in ${startMs} ms`);
  const audioBefore = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);

  const agree = game.controls.find((c) => c.label === 'I agree');
  check('the agreement offers "I agree"', !!agree);
  if (agree) await tapControl(page, game, agree.name);
  game = await waitFor(page, (g) => !hasCanvas('agreement')(g));
  check('a tap passes the agreement', !hasCanvas('agreement')(game) && 'DoneWithAgreement' in game.store);
  const audioAfter = await page.evaluate(() => Module.SDL2.audioContext.state);
  check('audio runs once the page is touched', audioAfter === 'running', `${audioBefore} before, ${audioAfter} after`);

  await tapReference(page, 540, 1500);
  game = await waitFor(page, hasCanvas('startingCharacterSelection'));
  check('a tap on the title opens the pet choice', hasCanvas('startingCharacterSelection')(game));
  await page.evaluate(() => window.quillbyResetTimings());
  await tapControl(page, game, 'chooseQuillby');
  game = await waitFor(page, (g) => g.state.gameState === 'roomMode' && g.pets.length > 0);
  check('choosing Quillby opens the home with it', game.state.gameState === 'roomMode' && 'Quillby' in game.store &&
    game.pets.some((p) => p.name === 'Quillby'));
  await sleep(1500);
  t = await timings(page);
  measured.enterHome = { worstFrameMs: Math.round(t.worstFrameMs), worstRefreshGapMs: Math.round(t.worstRefreshGapMs) };

  // --- the pet panel: the back gesture closes it, the name field opens the keyboard ---
  game = await openPetPanel(page, 'Quillby');
  check('a tap on the pet opens its panel', hasCanvas('characterInfo')(game));
  await page.goBack();
  game = await waitFor(page, (g) => !hasCanvas('characterInfo')(g));
  check('the back gesture closes the panel and stays on the page',
    !hasCanvas('characterInfo')(game) && page.url().startsWith(site));

  game = await openPetPanel(page, 'Quillby');
  await tapControl(page, game, 'nameInput');
  // Typing starts once the field shows its caret, as a player's would.
  await page.waitForFunction(() => Module._quillby_text_input_wanted() === 1, { timeout: 5000, polling: 50 })
    .catch(() => {});
  const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
  check('a tap on the name field opens the keyboard', focused === 'keyboard', `focus on ${focused}`);
  for (let i = 0; i < 8; i++) await page.keyboard.press('Backspace');
  await page.keyboard.type('Sir Quill');
  await page.keyboard.press('Enter');
  game = await waitFor(page, (g) => g.store.Quillby_GivenName === 'Sir Quill', 3000);
  check('the typed name is the pet\'s name', game.store.Quillby_GivenName === 'Sir Quill',
    `name "${game.store.Quillby_GivenName}"`);
  // The frame that wrote the name is at most this one; the game runs no frame while a copy to
  // IndexedDB is in flight, so once a later frame has run the name must be in IndexedDB: the
  // browser is killed right then.
  const writtenBy = (await timings(page)).frames;
  await page.waitForFunction((frames) => window.quillbyTimings.frames > frames, { polling: 'raf' }, writtenBy);
  browser.process().kill('SIGKILL');
  await sleep(500);

  // --- the browser killed and started again ---
  ({ browser, page } = await launch());
  game = await waitFor(page, (g) => g.state.gameState !== undefined);
  check('the name survives killing the browser', game.store.Quillby_GivenName === 'Sir Quill',
    `name "${game.store.Quillby_GivenName}"`);
  check('the agreement is not asked again', !hasCanvas('agreement')(game));

  // --- a run ---
  await tapReference(page, 540, 1500);
  game = await waitFor(page, (g) => g.state.gameState === 'roomMode' && g.pets.length > 0);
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
  game = await waitFor(page, hasCanvas('gameOver'), 60000);
  check('the run ends in a game over', hasCanvas('gameOver')(game) && 'HighScore' in game.store,
    `high score ${game.store.HighScore}`);
  await sleep(800);
  game = await inspect(page);
  await tapControl(page, game, 'gameOverHomeButton');
  game = await waitFor(page, (g) => g.state.gameState === 'roomMode');
  check('the game over leads home', game.state.gameState === 'roomMode');
  t = await timings(page);
  measured.frames = t.frames;
  measured.saveCopies = t.saveCopies;

  check('no page errors', pageErrors.length === 0, pageErrors.join(' | '));
  await browser.close();
} catch (error) {
  check('the smoke test runs to its end', false, error.stack || String(error));
} finally {
  rmSync(profile, { recursive: true, force: true });
}

console.log(`measured: ${JSON.stringify(measured)}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
