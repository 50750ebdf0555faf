// A phone player's hands on the page: taps and swipes of one finger on the canvas, and what the game
// tells the page about itself (see apps/vexlore-web/main.cpp).
import { localPage } from './browser.mjs';

// A phone held upright: 360 x 740 CSS pixels at twice the density, with a touch screen.
export const phone = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const userAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                  'Chrome/156.0.0.0 Mobile Safari/537.36';

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function waitFor(what, fn, timeout = 120_000, every = 250) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await fn();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(every);
  }
}

// One of the game's JSON answers, or null before the game runs.
export const ask = (page, name) => page.evaluate((n) => (window.Module && Module.calledRun
  ? JSON.parse(Module.ccall(n, 'string', [], [])) : null), name);

// Opens the game in a new tab of `browser`; every console line goes to `lines` and to `log`.
export async function openGame(browser, url, log) {
  const page = await localPage(browser, log);
  await page.emulate({ viewport: phone, userAgent });
  const lines = [];
  page.on('console', (m) => { lines.push(m.text()); log.push(m.text()); });
  page.on('pageerror', (e) => { lines.push('page error: ' + e.message); log.push('page error: ' + e.message); });
  await page.goto(url, { waitUntil: 'load' });
  return { page, lines };
}

// A point of the canvas (CSS pixels from its top-left) in page coordinates.
async function onCanvas(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top };
  });
  return { x: box.left + x, y: box.top + y };
}

export async function tap(page, rect) {
  const p = await onCanvas(page, rect.x + rect.w / 2, rect.y + rect.h / 2);
  await page.touchscreen.tap(p.x, p.y);
}

// A finger held on the canvas: put down, moved, lifted.
export class Finger {
  constructor(page) { this.page = page; }
  async down(x, y) {
    const p = await onCanvas(this.page, x, y);
    await this.page.touchscreen.touchStart(p.x, p.y);
  }
  async move(x, y) {
    const p = await onCanvas(this.page, x, y);
    await this.page.touchscreen.touchMove(p.x, p.y);
  }
  async up() { await this.page.touchscreen.touchEnd(); }
  // A swipe in `steps` moves, `ms` apart, after the finger rested `hold` ms where it went down;
  // `whileDown` runs before it is lifted.
  async swipe(from, to, { steps = 12, ms = 30, hold = 0, whileDown } = {}) {
    await this.down(from.x, from.y);
    if (hold) await sleep(hold);
    for (let i = 1; i <= steps; ++i) {
      await this.move(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
      await sleep(ms);
    }
    if (whileDown) await whileDown();
    await this.up();
  }
}

// Distinct colours in a PNG, counted by the page's own decoder.
export async function colourCount(page, png) {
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

// Full-screen ads that come up (the app-open ad, interstitials) closed as a player would, for
// `seconds`; the titles of those closed go to `log`.
export async function closeAds(page, seconds, log) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const overlay = await ask(page, 'vex_web_overlay');
    if (overlay && overlay.ad) {
      log.push(`test: closing the ${overlay.ad.title}`);
      await tap(page, overlay.ad.close);
    }
    await sleep(300);
  }
}

// Taps the first of the buttons `names` that answers a press now; its name, or null.
export async function press(page, names) {
  const shown = (await ask(page, 'vex_web_buttons')) || [];
  for (const name of names) {
    const button = shown.find((b) => b.name === name);
    if (button) {
      await tap(page, button);
      return name;
    }
  }
  return null;
}

// The data folder as the page's memory holds it: name -> bytes (as an array).
export const dataFiles = (page) => page.evaluate(() => {
  const out = {};
  for (const name of Module.FS.readdir('/data'))
    if (name !== '.' && name !== '..' && Module.FS.isFile(Module.FS.stat('/data/' + name).mode))
      out[name] = Array.from(Module.FS.readFile('/data/' + name));
  return out;
});
