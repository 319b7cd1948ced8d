// Plays one session of the browser build in Debian's Chromium at a phone's viewport (390 x 844 at 3x,
// touch) and measures its frames: a first visit's home, the shop, a run of up to 60 s with jumps, its
// game over and home again. Usage: node web_session.mjs SITE_URL CPU_SLOWDOWN
// Prints one line of JSON: the first frame's time from navigation, the worst frame after the first
// (its own work, and where it happened), the p99 of the frames after the first, the longest time
// between two frames (what the player sees, painting between frames included), how many ran, the
// run's length and the worst frame of each part of the session.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const site = process.argv[2];
const slowdown = Number(process.argv[3] || 1);
const kChromium = process.env.QB_CHROMIUM || '/usr/bin/chromium';
const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kReference = { width: 1080, height: 1920 };
const kLongestRunMs = 60000;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Every game frame's work as the game reports it, and what the session was doing then: the page's
// module is wrapped as it is set, before the game starts.
function recordFrames() {
  window.quillbyBench = { phase: 'start', frames: [] };
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      if (value === module) return;  // the game's script sets it again
      module = value;
      const onFrame = value.onFrame;
      value.onFrame = (workMs) => {
        window.quillbyBench.frames.push({ workMs, at: performance.now(), phase: window.quillbyBench.phase });
        onFrame(workMs);
      };
    },
  });
}

const inspect = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._quillby_inspect())));
const setPhase = (page, phase) => page.evaluate((p) => { window.quillbyBench.phase = p; }, phase);
const hasCanvas = (name) => (game) => game.canvases.includes(name);

async function waitFor(page, ready, timeoutMs = 30000) {
  const until = Date.now() + timeoutMs;
  let game = await inspect(page);
  while (!ready(game) && Date.now() < until) {
    await sleep(100);
    game = await inspect(page);
  }
  if (!ready(game)) throw new Error(`the game did not get there in ${timeoutMs} ms: ${JSON.stringify(game.canvases)}`);
  return game;
}

async function tapReference(page, x, y) {
  const box = await page.$eval('#canvas', (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  await page.touchscreen.tap(box.left + (x * box.width) / kReference.width, box.top + (y * box.height) / kReference.height);
}

async function tapControl(page, name, where) {
  const game = await waitFor(page, (g) => g.controls.some((c) => c.name === name || c.label === name));
  const control = game.controls.find((c) => c.name === name || c.label === name);
  await setPhase(page, where);
  await tapReference(page, control.x, control.y);
}

async function openPetPanel(page) {
  for (let attempt = 0; attempt < 10; attempt++) {
    const game = await waitFor(page, (g) => g.pets.length > 0);
    if (hasCanvas('characterInfo')(game)) return;
    await tapReference(page, game.pets[0].x, game.pets[0].y);
    await sleep(800);
  }
  await waitFor(page, hasCanvas('characterInfo'), 1000);
}

async function play(page) {
  await page.waitForFunction(() => window.quillbyTimings && window.quillbyTimings.firstFrameMs !== null,
    { timeout: 120000, polling: 100 });
  await setPhase(page, 'title');
  await tapControl(page, 'I agree', 'title');
  await waitFor(page, (g) => !hasCanvas('agreement')(g));
  await tapReference(page, 540, 1500);
  await tapControl(page, 'chooseQuillby', 'entering the home');
  await waitFor(page, (g) => g.state.gameState === 'roomMode' && g.pets.length > 0);
  await sleep(3000);
  await tapControl(page, 'shopButton', 'the shop');
  for (const tab of ['foodShopButton', 'coinShopButton', 'petShopButton']) {
    await tapControl(page, tab, 'the shop');
    await sleep(800);
  }
  await tapControl(page, 'shopCloseButton', 'the home');
  await sleep(1000);
  await openPetPanel(page);
  await tapControl(page, 'startJumping', 'entering a run');
  await waitFor(page, (g) => g.state.gameState === 'playMode');
  await sleep(3000);
  await setPhase(page, 'the run');
  const runStarted = Date.now();
  const until = runStarted + kLongestRunMs;
  while (Date.now() < until && !hasCanvas('gameOver')(await inspect(page))) {
    await tapReference(page, 540, 1300);
    await sleep(600);
  }
  await setPhase(page, 'the game over');
  await waitFor(page, hasCanvas('gameOver'), 60000);
  const runMs = Date.now() - runStarted;
  await sleep(1000);
  await tapControl(page, 'gameOverHomeButton', 'home again');
  await waitFor(page, (g) => g.state.gameState === 'roomMode');
  await sleep(2000);
  return runMs;
}

function summary(firstFrameMs, frames, runMs) {
  const after = frames.slice(1);
  const sorted = after.map((f) => f.workMs).sort((a, b) => a - b);
  const worst = after.reduce((w, f) => (f.workMs > w.workMs ? f : w), { workMs: 0, phase: 'none' });
  let worstGapMs = 0;
  for (let i = 1; i < frames.length; i++) worstGapMs = Math.max(worstGapMs, frames[i].at - frames[i - 1].at);
  const worstIn = {};
  for (const f of after) worstIn[f.phase] = Math.max(worstIn[f.phase] || 0, Math.round(f.workMs * 10) / 10);
  return {
    slowdown,
    firstFrameMs: Math.round(firstFrameMs),
    worstMs: worst.workMs,
    worstPhase: worst.phase,
    worstGapMs,
    p99Ms: sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * 0.99))],
    frames: frames.length,
    runSeconds: Math.round(runMs / 1000),
    worstIn,
  };
}

const profile = mkdtempSync(join(tmpdir(), 'quillby-bench-chromium-'));
let browser;
try {
  browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
      '--no-default-browser-check'],
  });
  const page = (await browser.pages())[0] || (await browser.newPage());
  await page.setViewport(kPhone);
  await page.evaluateOnNewDocument(recordFrames);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  await page.goto(site, { waitUntil: 'load' });
  const runMs = await play(page);
  const firstFrameMs = await page.evaluate(() => window.quillbyTimings.firstFrameMs);
  const frames = await page.evaluate(() => window.quillbyBench.frames);
  console.log(JSON.stringify(summary(firstFrameMs, frames, runMs)));
} finally {
  if (browser) await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
