// The web version in headless Chromium, as a learner meets it:
//   node tests/web/smoke.mjs BUILD_WEB
// The page shows the main menu window within two seconds of navigation, and counts it shown only
// once the faces of its text have arrived: those faces (and no other) were fetched before, and
// the page fetches them from its start on; no tile picture is fetched for the main menu.
// "2. Метод прямого выбора" and then "Новый массив" in its menu show 15 tiles whose pictures
// loaded; every stand-in face of the program is shipped beside the page, and every character
// shown is in the face it is drawn with. The page draws as the desktop does: a label's underline
// reaches its text (the main menu's "Выберите метод:", the counters' "Анализ эффективности"),
// tiles stand behind the labels (the markers) and labels behind buttons, and the comparison
// window's radio buttons keep their texts on one line inside their group box. The page is
// driven with the browser's own mouse, and the last screen is kept as BUILD_WEB/smoke-web.png.
import path from 'node:path';
import {
  serveFolder, launchBrowser, openPage, watchPage, charactersOutsideFaces,
} from './page.mjs';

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

// The controls of the shown windows whose font is underlined but whose text is drawn without
// the line, and how many underlined ones there are.
async function underlinesLost(page) {
  return page.evaluate(() => {
    const underlined = [...document.querySelectorAll('.window:not([hidden]) [data-name]')]
      .filter((control) => control.style.textDecorationLine.includes('underline'));
    const lost = underlined.filter((control) => [...control.querySelectorAll('.text')].some(
      (text) => !getComputedStyle(text).textDecorationLine.includes('underline')));
    return { count: underlined.length, lost: lost.map((control) => control.dataset.name) };
  });
}

// The control drawn at the centre of `under` when `over` (a sibling) is moved to cover it; both
// go back to their places. Returns the name of the control drawn there.
async function drawnOnTop(page, window, under, over) {
  return page.evaluate((window, under, over) => {
    const lower = document.querySelector(`#${window} [data-name="${under}"]`);
    const upper = document.querySelector(`#${window} [data-name="${over}"]`);
    const place = { left: upper.style.left, top: upper.style.top };
    upper.style.left = `${lower.offsetLeft + lower.offsetWidth / 2 - upper.offsetWidth / 2}px`;
    upper.style.top = `${lower.offsetTop + lower.offsetHeight / 2 - upper.offsetHeight / 2}px`;
    const box = lower.getBoundingClientRect();
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    Object.assign(upper.style, place);
    return hit?.closest('[data-name]')?.dataset.name ?? '';
  }, window, under, over);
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
  await watchPage(page);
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

  // The faces the main menu's text is drawn with had arrived when the page counted it shown, no
  // other face was fetched before, and the page asks for exactly those from its start.
  const fetching = await page.evaluate(() => {
    const faces = window.sortdemoFaces.declaredFaces();
    const needed = new Set();
    const walker = document.createTreeWalker(document.querySelector('#TMainForm'),
                                             NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const text = node.textContent.trim();
      if (!text || !node.parentElement.checkVisibility()) continue;
      const drawnWith = window.sortdemoFaces.facesFor(faces, getComputedStyle(node.parentElement));
      for (const character of text) {
        for (const face of drawnWith) {
          if (window.sortdemoFaces.inRange(face, character.codePointAt(0))) needed.add(face.file);
        }
      }
    }
    const shownAt = performance.getEntriesByName('sortdemo-main-window')[0].startTime;
    const fonts = performance.getEntriesByType('resource')
      .filter((entry) => faces.some((face) => face.file === entry.name));
    return {
      needed: [...needed].sort(),
      late: [...needed].filter((file) => !fonts.some(
        (entry) => entry.name === file && entry.responseEnd <= shownAt)),
      early: fonts.filter((entry) => !needed.has(entry.name) && entry.startTime < shownAt)
        .map((entry) => entry.name),
      preloaded: [...document.querySelectorAll('link[rel="preload"][as="font"]')]
        .map((link) => link.href).sort(),
    };
  });
  check(fetching.needed.length > 0, 'the main menu draws its text with none of the page\'s faces');
  check(fetching.late.length === 0, `the main menu was counted shown before ${fetching.late} arrived`);
  check(fetching.early.length === 0, `${fetching.early} fetched before the main menu was shown`);
  check(JSON.stringify(fetching.preloaded) === JSON.stringify(fetching.needed),
        `the page preloads ${fetching.preloaded.join(' ')} where the main menu needs ` +
        fetching.needed.join(' '));
  // Tile pictures wait for the window that shows them.
  await page.waitForNetworkIdle({ idleTime: 300, timeout: 10000 });
  const pictures = await page.evaluate(() => performance.getEntriesByType('resource')
    .filter((entry) => /\/Images\//.test(entry.name)).length);
  check(pictures === 0, `${pictures} tile pictures fetched for the main menu`);

  const mainUnderlines = await underlinesLost(page);
  check(mainUnderlines.count > 0, 'the main menu has no underlined label');
  check(mainUnderlines.lost.length === 0,
        `the main menu draws ${mainUnderlines.lost} without the underline of its font`);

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
  const counterUnderlines = await underlinesLost(page);
  check(counterUnderlines.count > 0, 'the selection window has no underlined label');
  check(counterUnderlines.lost.length === 0,
        `the selection window draws ${counterUnderlines.lost} without the underline of its font`);

  // A tile moved over the marker of the selection window stays behind it (the marker comes
  // first in the table); the marker moved over "Начало.." stays behind the button.
  const [marker, tile] = ['LabelKrug', 'Image1'];
  const overMarker = await drawnOnTop(page, 'TForm1', marker, tile);
  check(overMarker === marker, `the tile ${tile} moved over the marker ${marker} hides it`);
  const overButton = await drawnOnTop(page, 'TForm1', 'BBegin', marker);
  check(overButton === 'BBegin', `the marker ${marker} moved over "Начало.." hides it`);
  check(errors.length === 0, 'the page reported errors:\n' + errors.join('\n'));

  // The comparison window's group box "Исходный массив": each radio button's text on one line,
  // within the box's frame.
  const comparison = await openPage(browser, address);
  await comparison.page.waitForSelector('#TMainForm:not([hidden])');
  await comparison.page.click('#TMainForm [data-name="BitBtn1"]');
  await comparison.page.waitForSelector('#TForm4:not([hidden])');
  await comparison.page.evaluate(() => document.fonts.ready);
  const radios = await comparison.page.$$eval('#TForm4 .radio', (all) => all.map((radio) => {
    const frame = radio.closest('.group').getBoundingClientRect();
    const range = document.createRange();
    range.selectNodeContents(radio.querySelector('.text'));
    const lines = new Set([...range.getClientRects()].map((rect) => Math.round(rect.top)));
    const text = range.getBoundingClientRect();
    return { name: radio.dataset.name, lines: lines.size,
             inside: text.left >= frame.left && text.right <= frame.right &&
                     text.top >= frame.top && text.bottom <= frame.bottom };
  }));
  check(radios.length === 4, `the comparison window has ${radios.length} radio buttons`);
  for (const radio of radios) {
    check(radio.lines === 1, `the radio button ${radio.name} wraps its text over ${radio.lines} lines`);
    check(radio.inside, `the radio button ${radio.name} draws its text outside its group box`);
  }
  const outside = [...await charactersOutsideFaces(page),
                   ...await charactersOutsideFaces(comparison.page)];
  check(outside.length === 0, 'characters shown outside their faces:\n' + outside.join('\n'));
  check(comparison.errors.length === 0,
        'the page reported errors:\n' + comparison.errors.join('\n'));
  await comparison.page.close();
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
