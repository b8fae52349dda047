// The web version in headless Chromium, as a learner meets it:
//   node tests/web/smoke.mjs BUILD_WEB
// The page shows the main menu window within two seconds of navigation; "2. Метод прямого
// выбора" and then "Новый массив" in its menu show 15 tiles whose pictures loaded; every
// stand-in face of the program is shipped beside the page. The page is
// driven with the browser's own mouse, and the last screen is kept as BUILD_WEB/smoke-web.png.
import path from 'node:path';
import { serveFolder, launchBrowser, openPage } from './page.mjs';

const buildFolder = process.argv[2];
if (!buildFolder) {
  console.error('usage: node smoke.mjs BUILD_WEB');
  process.exit(2);
}

const kMainWindowDeadlineMs = 2000;
const kTileCount = 15;

function check(condition, what) {
  if (!condition) throw new Error(what);
}

async function clickByText(page, selector, text) {
  const elements = await page.$$(selector);
  for (const element of elements) {
    const caption = await element.evaluate((e) => e.textContent);
    if (caption === text) {
      await element.click();
      return;
    }
  }
  throw new Error(`no ${selector} with the text "${text}"`);
}

const { server, address } = await serveFolder(buildFolder);
const { browser, close } = await launchBrowser();
let page;
let failed = false;
try {
  // The browser's own first start (its processes, its caches) is not the page's: one visit
  // first, then the measured one in a fresh tab with the cache off.
  const warmUp = await browser.newPage();
  await warmUp.goto(address, { waitUntil: 'load' });
  await warmUp.close();
  page = await browser.newPage();
  await page.setCacheEnabled(false);
  await page.setViewport({ width: 1024, height: 768 });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });

  await page.goto(address, { waitUntil: 'domcontentloaded' });
  await page.waitForSelector('#TMainForm:not([hidden])', { timeout: 30000 });
  // When the page showed it, counted from the navigation (the page's own mark).
  const shownAt = await page.evaluate(
    () => performance.getEntriesByName('sortdemo-main-window')[0].startTime);
  check(shownAt <= kMainWindowDeadlineMs, `the main window came ${Math.round(shownAt)} ms after ` +
        `the navigation, later than ${kMainWindowDeadlineMs} ms`);
  const title = await page.$eval('#TMainForm .title', (e) => e.textContent);
  check(title === 'Обучающая программа сортировок', `the main window's title is "${title}"`);

  // Every stand-in face of the program is shipped with the page.
  const missingFaces = await page.evaluate(() => {
    const shipped = new Set([...document.fonts].map((face) => face.family.replace(/"/g, '')));
    return Module.sortdemoStandInFaces().filter((face) => !shipped.has(face));
  });
  check(missingFaces.length === 0, `the page does not ship the faces ${missingFaces.join(', ')}`);

  await clickByText(page, '#TMainForm button', '2. Метод прямого выбора');
  await page.waitForSelector('#TForm1:not([hidden])', { timeout: 5000 });
  check(await page.$eval('#TMainForm', (e) => e.hidden), 'the main menu window is still shown');

  await page.click('#TForm1 .menu[data-name="N1"]');
  await clickByText(page, '#TForm1 .menu-item', 'Новый массив');
  await page.waitForFunction((count) => {
    const tiles = [...document.querySelectorAll('#TForm1 img.picture[data-name^="Image"]')]
      .filter((tile) => /^Image\d+$/.test(tile.dataset.name) && tile.getAttribute('src'));
    return tiles.length === count && tiles.every((tile) => tile.complete);
  }, { timeout: 5000 }, kTileCount);
  const tiles = await page.$$eval('#TForm1 img.picture[data-name^="Image"]', (all) => all
    .filter((tile) => /^Image\d+$/.test(tile.dataset.name) && tile.getAttribute('src'))
    .map((tile) => ({ src: tile.getAttribute('src'), width: tile.naturalWidth })));
  check(tiles.length === kTileCount, `${tiles.length} tiles show a picture`);
  for (const tile of tiles) {
    check(/^Images\/([1-9]|[1-4][0-9]|50)\.jpg$/.test(tile.src), `a tile shows ${tile.src}`);
    check(tile.width === 50, `the picture ${tile.src} did not load`);
  }
  check(await page.$eval('#TForm1 button[data-name="BBegin"]', (b) => !b.disabled),
        '"Начало.." is not enabled after a new array');
  check(errors.length === 0, 'the page reported errors:\n' + errors.join('\n'));
  console.log(`web smoke: main window after ${Math.round(shownAt)} ms, ${tiles.length} tiles loaded`);
} catch (error) {
  failed = true;
  console.error('web smoke: FAILED: ' + error.message);
} finally {
  if (page) await page.screenshot({ path: path.join(buildFolder, 'smoke-web.png') }).catch(() => {});
  await close();
  server.close();
}
process.exit(failed ? 1 : 0);
