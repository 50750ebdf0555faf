// The web build played as a phone player would, in Debian's headless chromium:
//   node web/test/web-test.mjs [BUILD_DIR]      (default build-web; pictures in BUILD_DIR/web-test/)
// A fresh browser profile, a phone viewport with touch, the page served on 127.0.0.1 only. The
// consent dialog is answered by a tap, a touch drag starts the level, the game must report
// "Running" and draw a real picture, and a reload must find the same profile in the browser's
// storage without asking for consent again.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launch, localPage } from './browser.mjs';
import { serve } from './server.mjs';

const buildDir = resolve(process.argv[2] || 'build-web');
const outDir = join(buildDir, 'web-test');
mkdirSync(outDir, { recursive: true });
// A phone held upright: 360 x 740 CSS pixels at twice the density.
const phone = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const startTimeout = 120_000;

const log = [];
let passed = 0, failed = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'}  ${what}`);
  ok ? ++passed : ++failed;
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(what, fn, timeout = startTimeout) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await fn();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(250);
  }
}

// The game's own answers to the page (see apps/vexlore-web/main.cpp).
const call = (page, name) => page.evaluate((n) => (window.Module && Module.calledRun
  ? JSON.parse(Module.ccall(n, 'string', [], [])) : null), name);

// A point of the canvas (CSS pixels from its top-left) in page coordinates.
async function onCanvas(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top };
  });
  return { x: box.left + x, y: box.top + y };
}

async function tap(page, rect) {
  const p = await onCanvas(page, rect.x + rect.w / 2, rect.y + rect.h / 2);
  await page.touchscreen.tap(p.x, p.y);
}

// A finger put down, moved in steps and lifted, as a player's swipe.
async function drag(page, from, to, steps = 12) {
  const a = await onCanvas(page, from.x, from.y), b = await onCanvas(page, to.x, to.y);
  await page.touchscreen.touchStart(a.x, a.y);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(a.x + ((b.x - a.x) * i) / steps, a.y + ((b.y - a.y) * i) / steps);
    await sleep(30);
  }
  await page.touchscreen.touchEnd();
}

// Distinct colours in a PNG, counted by the page's own decoder.
async function colourCount(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < px.length; i += 4) seen.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
    return seen.size;
  }, Buffer.from(png).toString('base64'));
}

async function openGame(browser, url) {
  const page = await localPage(browser, log);
  await page.emulate({
    viewport: phone,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
               'Chrome/156.0.0.0 Mobile Safari/537.36',
  });
  const lines = [];
  page.on('console', (m) => { lines.push(m.text()); log.push(m.text()); });
  page.on('pageerror', (e) => { lines.push('page error: ' + e.message); log.push('page error: ' + e.message); });
  await page.goto(url, { waitUntil: 'load' });
  return { page, lines };
}

async function closeAds(page, seconds) {
  // Full-screen ads that come up (the app-open ad, interstitials) are closed as a player would.
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const overlay = await call(page, 'vex_web_overlay');
    if (overlay && overlay.ad) {
      log.push(`test: closing the ${overlay.ad.title}`);
      await tap(page, overlay.ad.close);
    }
    await sleep(300);
  }
}

const { server, url } = await serve(buildDir);
const chrome = await launch();
const browser = chrome.browser;
let code = 1;
try {
  const { page, lines } = await openGame(browser, url);
  await waitFor('the game to start', () => lines.some((l) => l.startsWith('vexlore: started')));
  check(true, 'the page started the game: ' + lines.find((l) => l.startsWith('vexlore: started')));

  // A fresh profile: the consent dialog asks first. Tap its first (main) button.
  const dialog = await waitFor('the consent dialog', async () => (await call(page, 'vex_web_overlay'))?.dialog);
  check(dialog.buttons.length > 0, `the consent dialog shows: "${dialog.title}" with ${dialog.buttons.map((b) => b.label).join(', ')}`);
  await tap(page, dialog.buttons[0]);
  await waitFor('the dialog to close', async () => !(await call(page, 'vex_web_overlay'))?.dialog, 10_000);
  check(true, `a tap on "${dialog.buttons[0].label}" answered it`);

  // The home screen lets the start drag through once its blocker is down (about 6 s of game time).
  await closeAds(page, 8);
  await page.screenshot({ path: join(outDir, 'home.png') });
  const from = { x: phone.width * 0.5, y: phone.height * 0.35 };
  let running = false;
  for (let attempt = 0; attempt < 6 && !running; ++attempt) {
    await drag(page, from, { x: from.x - phone.width * 0.2, y: from.y });
    running = await waitFor('Running', () => lines.includes('game state: Running'), 4000).catch(() => false);
    if (!running) await closeAds(page, 2);
  }
  check(running, 'a touch drag started the level (game state: Running)');
  await sleep(2500);
  const shot = await page.screenshot({ path: join(outDir, 'track.png') });
  const colours = await colourCount(page, shot);
  check(colours > 200, `the canvas is a real picture (${colours} colours) -> ${join(outDir, 'track.png')}`);

  // What the browser keeps: wait for a sync of the data folder after the level started.
  const before = await call(page, 'vex_web_profile');
  const syncs = await page.evaluate(() => Module.ccall('vex_web_syncs', 'number', [], []));
  check(before && before.firstTime, `the profile exists: ${JSON.stringify(before)} (${syncs} syncs so far)`);
  await sleep(1000);
  lines.length = 0;
  await page.reload({ waitUntil: 'load' });
  await waitFor('the game to start again', () => lines.some((l) => l.startsWith('vexlore: started')));
  await waitFor('the home screen again', () => lines.includes('game state: Start'), 30_000).catch(() => {});
  const after = await call(page, 'vex_web_profile');
  check(after && after.firstTime === before.firstTime && after.level === before.level,
        `the reload kept the profile: ${JSON.stringify(after)}`);
  await sleep(3000);
  const again = await call(page, 'vex_web_overlay');
  check(!again?.dialog, 'the consent answer was kept: no dialog after the reload');
  await page.screenshot({ path: join(outDir, 'reload.png') });
  code = failed === 0 ? 0 : 1;
} catch (e) {
  check(false, e.message);
} finally {
  writeFileSync(join(outDir, 'console.txt'), log.join('\n') + '\n');
  await chrome.close();
  server.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? code : 1);
