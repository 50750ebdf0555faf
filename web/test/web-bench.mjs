// The bench of the window in the browser: node web/test/web-bench.mjs BUILD_DIR UNITS [FRAMES]
// opens ?bench=FRAMES&units=UNITS and prints the page's bench lines.
import { resolve } from 'node:path';
import { launch, localPage } from './browser.mjs';
import { serve } from './server.mjs';

const buildDir = resolve(process.argv[2] || 'build-web');
const units = Number(process.argv[3] || 1000), frames = Number(process.argv[4] || 300);
const { server, url } = await serve(buildDir);
const chrome = await launch();
const log = [];
try {
  const page = await localPage(chrome.browser, log);
  await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await page.goto(`${url}?bench=${frames}&units=${units}`, { waitUntil: 'load' });
  const end = Date.now() + 600_000;
  while (!lines.some((l) => l.startsWith('draw calls')) && Date.now() < end) await new Promise((r) => setTimeout(r, 500));
  for (const l of lines) if (/^(frames|update|draw)/.test(l)) console.log(l);
} finally {
  await chrome.close();
  server.close();
}
