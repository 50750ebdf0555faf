// Debian's chromium, headless, for the page's test and bench: a fresh profile every time, drawing
// WebGL with SwiftShader, and nothing that calls home.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export async function launch() {
  const userDataDir = mkdtempSync(join(tmpdir(), 'vexlore-chromium-'));
  const args = ['--headless=new', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic', '--no-default-browser-check', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // chromium refuses root otherwise
  const browser = await puppeteer.launch({
    executablePath: process.env.VEX_CHROMIUM || '/usr/bin/chromium', headless: true, args, userDataDir });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(userDataDir, { recursive: true, force: true });
    },
  };
}

// A page that may fetch from 127.0.0.1 only; anything else is refused and named in `log`.
export async function localPage(browser, log) {
  const page = await browser.newPage();
  await page.setRequestInterception(true);
  page.on('request', (req) => {
    const address = new URL(req.url());
    // The page's own pictures decoded from memory are no request to anywhere.
    if (address.hostname === '127.0.0.1' || address.protocol === 'data:') return req.continue();
    log.push('refused request to ' + req.url().slice(0, 200));
    req.abort();
  });
  return page;
}
