// The web build played as a phone player would, in Debian's headless chromium:
//   node web/test/web-test.mjs [BUILD_DIR]   (default build-web; pictures in BUILD_DIR/web-test/)
// A fresh browser profile, a phone viewport with touch, the page served on 127.0.0.1 only. The
// consent dialog is answered by a tap; a touch drag starts level 1, a finger steers the runner
// to the battle, drags the hand's cards onto the units, and the fight must be won (level 2
// next). Then the profile must be in the browser's storage without the page going away (the tab
// is crashed), a reload must go on with the same profile, and a save that no longer reads is
// kept aside. Last the phone's back asks "Quit the game?", and "Yes" leaves a still "closed"
// page whose tap starts the game again. (--battle, once needed for the fight, is still taken.)
import { mkdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launch } from './browser.mjs';
import { Finger, ask, closeAds, colourCount, dataFiles, openGame, phone, press, sleep, tap, waitFor } from './phone.mjs';
import { serve } from './server.mjs';

const args = process.argv.slice(2);
const buildDir = resolve(args.find((a) => !a.startsWith('--')) || 'build-web');
const outDir = join(buildDir, 'web-test');
mkdirSync(outDir, { recursive: true });

const log = [];
let failed = 0, passed = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'}  ${what}`);
  ok ? ++passed : ++failed;
  return ok;
}
const shot = (page, name) => page.screenshot({ path: join(outDir, name) });
const state = async (page) => (await ask(page, 'vex_web_level'))?.state;
const started = (lines) => lines.some((l) => l.startsWith('vexlore: started'));

// Nothing of the page moved under the fingers: no scrolling, no zoom.
async function pageStayedPut(page, when) {
  const v = await page.evaluate(() => ({ x: scrollX, y: scrollY, scale: visualViewport.scale }));
  check(v.x === 0 && v.y === 0 && v.scale === 1, `the page did not scroll or zoom ${when} (${JSON.stringify(v)})`);
}

// Steers with one finger held on the track until the run ends.
async function runTrack(page) {
  const finger = new Finger(page);
  const y = phone.height * 0.6;
  let x = phone.width / 2, pictured = false;
  const t0 = Date.now();
  await finger.down(x, y);
  while ((await state(page)) === 'Running' && Date.now() - t0 < 120_000) {
    const level = await ask(page, 'vex_web_level');
    if (level.steerX !== undefined) x += Math.max(-12, Math.min(12, level.steerX - x));
    await finger.move(x, y);
    if (!pictured && Date.now() - t0 > 3000) {
      pictured = true;
      const png = await shot(page, 'track.png');
      const colours = await colourCount(page, png);
      check(colours > 200, `the track is a real picture (${colours} colours) -> ${join(outDir, 'track.png')}`);
    }
    await sleep(50);
  }
  await finger.up();
}

// Drags the cards of the hand, one at a time, from the hand onto a unit worth it.
async function playHand(page) {
  const finger = new Finger(page);
  let dropped = 0, pictured = false, held = false;
  for (let tries = 0; tries < 30 && (await state(page)) === 'Strategy'; ++tries) {
    // A lesson over the battle ("Your first card: …") is understood first.
    const shown = (await ask(page, 'vex_web_buttons')) || [];
    if (!pictured && shown.some((b) => b.name === 'BtnUnderstand')) { pictured = true; await shot(page, 'lesson.png'); }
    const lesson = await press(page, ['BtnUnderstand']);
    if (lesson) {
      log.push(`test: pressed ${lesson}`);
      await sleep(800);
      continue;
    }
    const level = await ask(page, 'vex_web_level');
    const card = level.cards.find((c) => c.target);
    log.push(`test: the hand ${JSON.stringify(level.cards)}`);
    if (!card) { await sleep(300); continue; }
    await finger.swipe(card, card.target, {
      // A card is taken where the finger rests on the frame it goes down: rest a moment first, as a
      // player does, however slowly the software renderer draws.
      steps: 10, ms: 40, hold: 300,
      whileDown: async () => {
        await sleep(200);
        if (!held) { held = true; await shot(page, 'circle.png'); }
      },
    });
    await sleep(700);
    const after = await ask(page, 'vex_web_level');
    if ((after.cards?.length ?? 0) < level.cards.length || after.state !== 'Strategy') ++dropped;
  }
  return dropped;
}

const { server, url } = await serve(buildDir);
const chrome = await launch();
const browser = chrome.browser;
try {
  // 1. A first visit: the page boots the game at the screen's density.
  const { page, lines } = await openGame(browser, url, log);
  await waitFor('the game to start', () => started(lines));
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return { w: c.width, h: c.height, cssW: r.width, cssH: r.height };
  });
  check(canvas.w === Math.round(canvas.cssW * phone.deviceScaleFactor) && canvas.cssH === phone.height,
        `the canvas fills the phone's height at its density (${canvas.w}x${canvas.h} pixels for ${canvas.cssW}x${canvas.cssH} CSS)`);

  // 2. Consent asks first; a tap on its first (main) button answers it, and the tap starts sound.
  const dialog = await waitFor('the consent dialog', async () => (await ask(page, 'vex_web_overlay'))?.dialog);
  await shot(page, 'consent.png');
  check(dialog.buttons.length > 0, `the consent dialog shows: "${dialog.title}" with ${dialog.buttons.map((b) => b.label).join(', ')}`);
  await tap(page, dialog.buttons[0]);
  await waitFor('the dialog to close', async () => !(await ask(page, 'vex_web_overlay'))?.dialog, 10_000);
  check(true, `a tap on "${dialog.buttons[0].label}" answered it`);
  check(await waitFor('sound', () => lines.some((l) => l.startsWith('vexlore: sound started')), 5000).catch(() => false),
        'the first touch started the sound');

  // 3. Home: ads closed as they come, then a touch drag on the track starts the level.
  await closeAds(page, 8, log);
  await shot(page, 'home.png');
  const from = { x: phone.width * 0.5, y: phone.height * 0.35 };
  let running = false;
  for (let attempt = 0; attempt < 6 && !running; ++attempt) {
    await new Finger(page).swipe(from, { x: from.x - phone.width * 0.2, y: from.y });
    running = await waitFor('Running', async () => (await state(page)) === 'Running', 4000).catch(() => false);
    if (!running) await closeAds(page, 2, log);
  }
  check(running, 'a touch drag started the level (game state: Running)');
  check(lines.includes('game state: Running'), 'the page reported it on the console');

  // 4. The track, the cards dropped on the circle, the fight.
  await runTrack(page);
  await pageStayedPut(page, 'during the run');
  check(await waitFor('the battle', async () => (await state(page)) === 'Strategy', 15_000).catch(() => false),
        'the run ended in the battle view');
  await sleep(2500);
  await shot(page, 'battle-view.png');
  const dropped = await playHand(page);
  check(dropped > 0, `cards dragged from the hand onto the units were played (${dropped})`);
  check(await waitFor('the fight', async () => ['Combat', 'End'].includes(await state(page)), 20_000).catch(() => false),
        'the fight started');
  await sleep(1500);
  await shot(page, 'battle.png');
  await waitFor('the end of the fight', async () => (await state(page)) === 'End', 180_000);

  // 5. The win: level 2 is next and the win screen shows.
  const won = await waitFor('the level counter', async () => (await ask(page, 'vex_web_profile'))?.level === 2, 20_000)
    .catch(() => false);
  check(won, 'level 1 was won: the level counter moved to 2');
  await sleep(4000);
  await shot(page, 'win.png');
  await pageStayedPut(page, 'after the battle');
  const profile = await ask(page, 'vex_web_profile');
  check(profile && profile.firstTime, `the profile: ${JSON.stringify(profile)}`);
  await waitFor('the storage to settle', async () => !(await ask(page, 'vex_web_storage')).pending, 20_000);

  // 6. The tab dies without a word (no hide, no unload): what the storage holds is all there is.
  const cdp = await page.createCDPSession();
  cdp.send('Page.crash').catch(() => {});
  await sleep(1000);
  const second = await openGame(browser, url, log);
  await waitFor('the game to start again', () => started(second.lines));
  await waitFor('the profile', async () => (await ask(second.page, 'vex_web_profile'))?.level, 30_000);
  const kept = await ask(second.page, 'vex_web_profile');
  check(kept.level === profile.level && kept.firstTime === profile.firstTime && kept.coins === profile.coins,
        `a crashed tab lost nothing: ${JSON.stringify(kept)}`);
  await sleep(3000);
  check(!(await ask(second.page, 'vex_web_overlay'))?.dialog, 'the consent answer was kept: no dialog');

  // 7. A reload as a player does it: the same profile, on the home screen.
  second.lines.length = 0;
  await second.page.reload({ waitUntil: 'load' });
  await waitFor('the game after the reload', () => started(second.lines));
  await waitFor('the profile', async () => (await ask(second.page, 'vex_web_profile'))?.level, 30_000);
  const reloaded = await ask(second.page, 'vex_web_profile');
  check(reloaded.level === profile.level && reloaded.firstTime === profile.firstTime,
        `the reload kept the profile: ${JSON.stringify(reloaded)}`);
  await closeAds(second.page, 6, log);
  await shot(second.page, 'reload.png');

  // 8. A save that no longer reads is kept aside, and the game goes on from the backup.
  const garbage = Array.from({ length: 64 }, (_, i) => (i * 37) & 0xff);
  await second.page.evaluate((bytes) => new Promise((done) => {
    Module.FS.writeFile('/data/save.dat', new Uint8Array(bytes));
    Module.FS.syncfs(false, done);
  }), garbage);
  const cdp2 = await second.page.createCDPSession();
  cdp2.send('Page.crash').catch(() => {});
  await sleep(1000);
  const third = await openGame(browser, url, log);
  await waitFor('the game with a damaged save', () => started(third.lines));
  await waitFor('the profile', async () => (await ask(third.page, 'vex_web_profile'))?.level, 30_000);
  const files = await dataFiles(third.page);
  const aside = Object.keys(files).find((n) => n.startsWith('save.dat.unreadable-'));
  check(aside && JSON.stringify(files[aside]) === JSON.stringify(garbage),
        `the unreadable save was kept aside as ${aside} (files: ${Object.keys(files).join(', ')})`);
  const fromBackup = await ask(third.page, 'vex_web_profile');
  check(fromBackup.firstTime === profile.firstTime, `the same profile went on from its backup: ${JSON.stringify(fromBackup)}`);
  await waitFor('the storage to settle', async () => !(await ask(third.page, 'vex_web_storage')).pending, 20_000);
  check(third.lines.some((l) => l.includes('Kept the unreadable save file')), 'the console said so');

  // 9. The phone's back at home asks "Quit the game?"; "Yes" closes the game, and the page stays
  // still and says so (a page cannot end its process); a tap on it starts the game again.
  await closeAds(third.page, 6, log);
  let asked = null;
  for (let attempt = 0; attempt < 4 && !asked; ++attempt) {
    await third.page.evaluate(() => history.back());
    asked = await waitFor('"Quit the game?"', async () => (await ask(third.page, 'vex_web_buttons'))
      .find((b) => b.name === 'BtnYes'), 4000).catch(() => null);
    if (!asked) await closeAds(third.page, 2, log);
  }
  check(asked, 'the back gesture at home asked "Quit the game?"');
  await shot(third.page, 'quit.png');
  const errorsBefore = third.lines.filter((l) => l.startsWith('page error')).length;
  if (asked) await tap(third.page, asked);
  const closedShown = await waitFor('the closed page', () => third.page.evaluate(() => {
    const closed = document.getElementById('closed'), canvas = document.getElementById('canvas');
    return getComputedStyle(closed).display !== 'none' && getComputedStyle(canvas).display === 'none';
  }), 10_000).catch(() => false);
  check(closedShown && third.lines.includes('vexlore: the game was closed by the player'),
        '"Yes" closed the game: the page shows it is closed');
  await sleep(1000);
  await shot(third.page, 'closed.png');
  check(third.lines.filter((l) => l.startsWith('page error')).length === errorsBefore, 'no page error after closing');
  third.lines.length = 0;
  const box = await third.page.evaluate(() => {
    const r = document.getElementById('closed').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await third.page.touchscreen.tap(box.x, box.y);
  await waitFor('the game after the closed page', () => started(third.lines), 30_000);
  await waitFor('the profile', async () => (await ask(third.page, 'vex_web_profile'))?.level, 30_000);
  const again = await ask(third.page, 'vex_web_profile');
  check(again.level === profile.level && again.firstTime === profile.firstTime,
        `a tap on the closed page started the game again with the profile: ${JSON.stringify(again)}`);
} catch (e) {
  check(false, e.message);
} finally {
  writeFileSync(join(outDir, 'console.txt'), log.join('\n') + '\n');
  await chrome.close();
  server.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
