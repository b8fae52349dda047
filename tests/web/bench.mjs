// The web version's size and start-up time:
//   node tests/web/bench.mjs BUILD_WEB [RUNS]
// Transfer size: sortdemo.wasm + sortdemo.js + index.html as served (no pictures, fonts or
// style sheets), and gzip-compressed for a server that compresses. Start-up: the time from
// navigation to the main menu window shown (the page's "sortdemo-main-window" mark), each run
// in a fresh tab with the browser's cache off. Goals: at most 1 MB and at most 1 s.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { serveFolder, launchBrowser } from './page.mjs';

const [folder, runsText = '5'] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node bench.mjs BUILD_WEB [RUNS]');
  process.exit(2);
}
const kSizeGoal = 1024 * 1024;
const kTimeGoalMs = 1000;

let total = 0;
let compressed = 0;
for (const file of ['sortdemo.wasm', 'sortdemo.js', 'index.html']) {
  const body = fs.readFileSync(path.join(folder, file));
  const gzipped = zlib.gzipSync(body, { level: 9 }).length;
  total += body.length;
  compressed += gzipped;
  console.log(`${file.padEnd(14)} ${String(body.length).padStart(9)} bytes (gzip ${gzipped})`);
}
console.log(`transfer size  ${String(total).padStart(9)} bytes (gzip ${compressed}); goal at most ` +
            `${kSizeGoal}: ${total <= kSizeGoal ? 'met' : 'NOT met'}`);

const { server, address } = await serveFolder(folder);
const { browser, close } = await launchBrowser();
const times = [];
try {
  for (let run = 0; run < Number(runsText); ++run) {
    const page = await browser.newPage();
    await page.setCacheEnabled(false);
    await page.goto(address, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(
      () => performance.getEntriesByName('sortdemo-main-window').length > 0, { timeout: 30000 });
    times.push(await page.evaluate(
      () => performance.getEntriesByName('sortdemo-main-window')[0].startTime));
    await page.close();
  }
} finally {
  await close();
  server.close();
}
const sorted = [...times].sort((a, b) => a - b);
const median = sorted[Math.floor(sorted.length / 2)];
console.log(`navigation to main window: ${times.map((t) => Math.round(t) + ' ms').join(', ')}`);
console.log(`median ${Math.round(median)} ms; goal at most ${kTimeGoalMs} ms: ` +
            `${median <= kTimeGoalMs ? 'met' : 'NOT met'}`);
