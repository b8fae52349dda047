// The web version's size and start-up:
//   node tests/web/bench.mjs BUILD_WEB [RUNS] [LINK_MBIT]
// Transfer size: sortdemo.wasm + sortdemo.js + index.html as served (no pictures, fonts or
// style sheets), and gzip-compressed for a server that compresses.
// Start-up, against the floor of a browser page: a minimal page that fetches and instantiates a
// tiny WebAssembly module and then shows one line of text. Each run opens both pages in fresh
// tabs with the browser's cache off, alternately, and times from the navigation to the moment the
// page is readable: its window (the main menu, #TMainForm; the minimal page's line) is shown,
// every face its visible text is drawn with has arrived, and the browser has drawn a frame since.
// The bytes fetched until then count every request the page started before that moment, whole.
// LINK_MBIT (unless 0) has the browser emulate a link of that many Mbit/s down and up with 20 ms
// of latency. Also printed: the page's own "sortdemo-main-window" mark.
// Goals: transfer at most 1 MB; readable within 2.5 times the minimal page's time, with at most
// 700 KB fetched until then.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { serveFolder, launchBrowser, installFaceMatching } from './page.mjs';

const [folder, runsText = '5', linkText = '0'] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node bench.mjs BUILD_WEB [RUNS] [LINK_MBIT]');
  process.exit(2);
}
const kSizeGoal = 1024 * 1024;
const kReadableRatioGoal = 2.5;
const kFetchedGoal = 700 * 1024;
const runs = Math.max(1, Number(runsText));
const linkMbit = Number(linkText);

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

// The minimal page: a module of one exported function returning 42 (the binary format written
// out by hand: header, type, function, export and code sections), instantiated from its own
// request as the program's module is, then one line of text in the browser's own face.
const kTinyModule = Uint8Array.from([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
  0x01, 0x05, 0x01, 0x60, 0x00, 0x01, 0x7f,
  0x03, 0x02, 0x01, 0x00,
  0x07, 0x08, 0x01, 0x04, 0x6d, 0x61, 0x69, 0x6e, 0x00, 0x00,
  0x0a, 0x06, 0x01, 0x04, 0x00, 0x41, 0x2a, 0x0b,
]);
const kMinimalPage = `<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title>minimal</title>
<link rel="icon" href="data:,"></head>
<body><main id="minimal" hidden>Выберите метод: <span id="answer"></span></main>
<script>
WebAssembly.instantiateStreaming(fetch('tiny.wasm')).then(function (result) {
  document.getElementById('answer').textContent = String(result.instance.exports.main());
  document.getElementById('minimal').hidden = false;
});
</script></body></html>
`;
const minimalFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'sortdemo-minimal-page-'));
fs.writeFileSync(path.join(minimalFolder, 'index.html'), kMinimalPage);
fs.writeFileSync(path.join(minimalFolder, 'tiny.wasm'), kTinyModule);

// Watches, from the page's first script on, every frame until the window is readable; the
// moment is the frame after the one in which it first was (that frame has been drawn by then).
// A text is ready when every web font face the browser draws its characters with has loaded
// (window.sortdemoFaces, page.mjs).
function watchReadable(selector) {
  const textIsReady = (root) => {
    const { inRange, facesFor } = window.sortdemoFaces;
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const text = node.textContent.trim();
      const parent = node.parentElement;
      if (!text || !parent || !parent.checkVisibility()) continue;
      const faces = facesFor([...document.fonts], getComputedStyle(parent));
      for (const character of text) {
        const code = character.codePointAt(0);
        if (faces.some((face) => inRange(face, code) && face.status !== 'loaded')) return false;
      }
    }
    return true;
  };
  const frame = () => {
    const root = document.querySelector(selector);
    if (root && root.checkVisibility() && textIsReady(root)) {
      requestAnimationFrame(() => { window.sortdemoReadableAt = performance.now(); });
      return;
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

async function measure(browser, address, selector) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  await page.setViewport({ width: 1024, height: 768 });
  if (linkMbit > 0) {
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    const bytesPerSecond = (linkMbit * 1e6) / 8;
    await session.send('Network.emulateNetworkConditions', {
      offline: false, latency: 20, downloadThroughput: bytesPerSecond,
      uploadThroughput: bytesPerSecond,
    });
  }
  await page.evaluateOnNewDocument(installFaceMatching);
  await page.evaluateOnNewDocument(`(${watchReadable})(${JSON.stringify(selector)})`);
  await page.goto(address, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.sortdemoReadableAt !== undefined, { timeout: 60000 });
  // A request still under way at that moment is counted once it has ended.
  await page.waitForNetworkIdle({ idleTime: 300, timeout: 60000 });
  const result = await page.evaluate(() => {
    const readableAt = window.sortdemoReadableAt;
    const navigation = performance.getEntriesByType('navigation')[0];
    let bytes = navigation.transferSize;
    for (const entry of performance.getEntriesByType('resource')) {
      if (entry.startTime <= readableAt) bytes += entry.transferSize;
    }
    const mark = performance.getEntriesByName('sortdemo-main-window')[0];
    return { readableAt, bytes, mark: mark ? mark.startTime : NaN };
  });
  await page.close();
  return result;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${Math.round(value)} ms`;
const kb = (bytes) => `${Math.round(bytes / 1024)} KB`;

const { server, address } = await serveFolder(folder);
const minimalServed = await serveFolder(minimalFolder);
const { browser, close } = await launchBrowser();
const program = [];
const minimal = [];
try {
  // The browser's own first start (its processes, its caches) is neither page's.
  await measure(browser, minimalServed.address, '#minimal');
  await measure(browser, address, '#TMainForm');
  for (let run = 0; run < runs; ++run) {
    minimal.push(await measure(browser, minimalServed.address, '#minimal'));
    program.push(await measure(browser, address, '#TMainForm'));
  }
} finally {
  await close();
  server.close();
  minimalServed.server.close();
  fs.rmSync(minimalFolder, { recursive: true, force: true });
}
console.log(`link: ${linkMbit > 0 ? `${linkMbit} Mbit/s, 20 ms latency` : 'loopback, unthrottled'}`);
console.log(`minimal page readable: ${minimal.map((r) => ms(r.readableAt)).join(', ')}`);
console.log(`main menu readable:    ${program.map((r) => ms(r.readableAt)).join(', ')}`);
console.log(`main menu shown (the page's mark): ${program.map((r) => ms(r.mark)).join(', ')}`);
console.log(`fetched until readable: minimal ${kb(median(minimal.map((r) => r.bytes)))}, ` +
            `program ${program.map((r) => kb(r.bytes)).join(', ')}`);
const ratio = median(program.map((r) => r.readableAt)) / median(minimal.map((r) => r.readableAt));
const fetched = median(program.map((r) => r.bytes));
console.log(`median over ${runs} runs: main menu readable ${ms(median(program.map((r) => r.readableAt)))}` +
            `, minimal page ${ms(median(minimal.map((r) => r.readableAt)))}`);
console.log(`ratio program / minimal ${ratio.toFixed(2)}; goal at most ${kReadableRatioGoal}: ` +
            `${ratio <= kReadableRatioGoal ? 'met' : 'NOT met'}`);
console.log(`fetched until readable ${kb(fetched)}; goal at most ${kb(kFetchedGoal)}: ` +
            `${fetched <= kFetchedGoal ? 'met' : 'NOT met'}`);
