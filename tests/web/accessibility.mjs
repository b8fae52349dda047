// What a screen reader is told on the web page, and the page's language, read from the browser's
// accessibility tree (the DevTools protocol's Accessibility.getFullAXTree):
//   node tests/web/accessibility.mjs BUILD_WEB
// In the bubble window, after a row of the learner's own and steps made by the step buttons: every
// tile is an image called "A[k] = v" by the value it shows, the comment line is a polite live
// region whose text changes with a step, the window's live region says the tiles an exchange put
// in place, and the step buttons carry their descriptions. Chosen in the learner's menu, English
// names the window, its menus, counters, buttons and close box in English, and a reload keeps it,
// as far as the notice the page ends with. A first visit follows the browser's language: English
// for en-US, Russian for ru-RU.
import {
  serveFolder, launchBrowser, openPage, charactersOutsideFaces, setOwnRow, shownRow,
} from './page.mjs';

const buildFolder = process.argv[2];
if (!buildFolder) {
  console.error('usage: node accessibility.mjs BUILD_WEB');
  process.exit(2);
}

function check(condition, what) {
  if (process.env.WEB_TEST_VERBOSE) console.error('.. ' + what);
  if (!condition) throw new Error(what);
}

const kWindow = 'TForm5';
const kRow = [30, 10, 40, 20];
const kStepButtons = ['BBegin', 'BPoisk', 'BZamena'];
const kCyrillic = /[\u0400-\u04FF]/;

// The page's accessibility tree as a screen reader gets it: the nodes it is told of (ignored ones
// left out), found by the element they stand for.
async function accessibilityTree(session) {
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const { root } = await session.send('DOM.getDocument', { depth: 0 });
  const nodeOf = async (selector) => {
    const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector });
    check(nodeId !== 0, `the page has no ${selector}`);
    const { node } = await session.send('DOM.describeNode', { nodeId });
    return nodes.find((ax) => ax.backendDOMNodeId === node.backendNodeId && !ax.ignored) ?? null;
  };
  // The node and every node under it that is not ignored.
  const under = (node) => {
    const found = [];
    const visit = (id) => {
      const child = byId.get(id);
      if (!child) return;
      if (!child.ignored) found.push(child);
      for (const next of child.childIds ?? []) visit(next);
    };
    visit(node.nodeId);
    return found;
  };
  return { nodeOf, under };
}

const nameOf = (node) => node?.name?.value ?? '';
const descriptionOf = (node) => node?.description?.value ?? '';
const property = (node, name) => node?.properties?.find((p) => p.name === name)?.value?.value;
const roleOf = (node) => node?.role?.value ?? '';

// What the screen reader reads of a region: its name, or the texts inside it.
function spoken(tree, node) {
  if (!node) return '';
  if (nameOf(node)) return nameOf(node);
  return tree.under(node).filter((n) => roleOf(n) === 'StaticText').map(nameOf).join('');
}

// The names of the window's tiles, each an image, by their layout names.
async function tileNames(tree) {
  const names = [];
  for (let k = 1; k <= kRow.length; ++k) {
    const tile = await tree.nodeOf(`#${kWindow} [data-name="Image${k}"]`);
    check(roleOf(tile) === 'image', `Image${k} is told as "${roleOf(tile)}", not as an image`);
    names.push(nameOf(tile));
  }
  return names;
}

async function checkTilesNamedByTheirValues(page, tree, when) {
  const values = await shownRow(page, kWindow, kRow.length);
  const names = await tileNames(tree);
  const expected = values.map((value, k) => `A[${k + 1}] = ${value}`);
  check(JSON.stringify(names) === JSON.stringify(expected),
        `${when}: the tiles are called ${JSON.stringify(names)}, they show ${values.join(' ')}`);
  return names;
}

// The step button that takes a click now, once the window has finished the last step (the tiles
// have landed).
async function nextStepButton(page) {
  const next = await page.waitForFunction((window, buttons) => buttons.find(
    (name) => !document.querySelector(`#${window} [data-name="${name}"]`).disabled),
  { timeout: 15000 }, kWindow, kStepButtons);
  return next.jsonValue();
}

async function openBubbleWindow(page) {
  await page.waitForSelector('#TMainForm:not([hidden])');
  await page.click('#TMainForm [data-name="BitBtn4"]');
  await page.waitForSelector(`#${kWindow}:not([hidden])`);
}

// Chooses an item of the learner's menu by its layout name; an item of a submenu (`submenu`)
// is reached over its submenu, as the pointer reaches it.
async function chooseLearnerItem(page, item, submenu) {
  await page.click(`#${kWindow} .menubar > .menu[data-name="NLearner"]`);
  if (submenu) await page.hover(`#${kWindow} [data-name="${submenu}"]`);
  await page.click(`#${kWindow} [data-name="${item}"]`);
}

const shownTitle = (page, window) =>
  page.$eval(`#${window} .titlebar .title`, (e) => e.textContent);
const pageLanguage = (page) => page.evaluate(() => document.documentElement.lang);
const keptLanguage = (page) => page.evaluate(() => localStorage.getItem('sortdemo.language'));

const { server, address } = await serveFolder(buildFolder, 0);
const { browser, close } = await launchBrowser();
let failed = false;
try {
  // A first visit follows the browser's language and keeps nothing until the learner chooses.
  for (const [locale, language, cyrillicTitle] of [['en-US', 'en', false], ['ru-RU', 'ru', true]]) {
    const context = await browser.createBrowserContext();
    const { page, errors } = await openPage(browser, address, { locale, context });
    await page.waitForSelector('#TMainForm:not([hidden])');
    const session = await page.createCDPSession();
    const tree = await accessibilityTree(session);
    const title = nameOf(await tree.nodeOf('#TMainForm'));
    check(await pageLanguage(page) === language,
          `a first visit in ${locale} shows the page in "${await pageLanguage(page)}"`);
    check(title !== '' && title === await shownTitle(page, 'TMainForm'),
          `in ${locale} the main menu is called "${title}", not by its title`);
    check(kCyrillic.test(title) === cyrillicTitle, `in ${locale} the main menu is called "${title}"`);
    check(await keptLanguage(page) === null, `a first visit in ${locale} kept a language`);
    check(errors.length === 0, `the page reported errors in ${locale}: ${errors.join('; ')}`);
    await context.close();
  }

  // Russian, the browser's language here: the row, then steps with the step buttons.
  const context = await browser.createBrowserContext();
  const { page, errors } = await openPage(browser, address, { locale: 'ru-RU', context });
  const session = await page.createCDPSession();
  await openBubbleWindow(page);
  const russianTitle = await shownTitle(page, kWindow);
  await chooseLearnerItem(page, 'NSpeedFast');
  await setOwnRow(page, kWindow, kRow);
  let tree = await accessibilityTree(session);
  await checkTilesNamedByTheirValues(page, tree, 'with the row set');
  const begin = await tree.nodeOf(`#${kWindow} [data-name="BBegin"]`);
  check(descriptionOf(begin) === 'Начать сортировку массива A',
        `"Начало.." is described as "${descriptionOf(begin)}"`);
  const comment = await tree.nodeOf(`#${kWindow} [data-name="LComment"]`);
  check(property(comment, 'live') === 'polite',
        `the comment line is a live region "${property(comment, 'live')}"`);

  let exchanged = false;
  let exchangeDescribed = false;
  for (let step = 1; step <= 4; ++step) {
    const button = await nextStepButton(page);
    const before = spoken(tree, await tree.nodeOf(`#${kWindow} [data-name="LComment"]`));
    await page.click(`#${kWindow} [data-name="${button}"]`);
    await nextStepButton(page);
    tree = await accessibilityTree(session);
    const line = await tree.nodeOf(`#${kWindow} [data-name="LComment"]`);
    const after = spoken(tree, line);
    const drawn = await page.$eval(`#${kWindow} [data-name="LComment"]`, (e) => e.textContent);
    check(property(line, 'live') === 'polite', `after ${button} the comment line is no live region`);
    check(after === drawn.trim() && after !== before,
          `after ${button} the comment line says "${after}" (before: "${before}", drawn "${drawn}")`);
    const names = await checkTilesNamedByTheirValues(page, tree, `after ${button}`);
    if (await nextStepButton(page) === 'BZamena') {
      // The exchange to come is described as its hint says it: the pair the pointers stand at.
      const at = async (marker) => Number(/A\[(\d+)\]$/.exec(
        nameOf(await tree.nodeOf(`#${kWindow} [data-name="${marker}"]`)))?.[1] ?? 0);
      const [red, grey] = [await at('LabelKrug'), await at('LabelKrugK')];
      const values = await shownRow(page, kWindow, kRow.length);
      const expected = `Меняем элементы местами, т.к. A[${red}]=${values[red - 1]} "легче" ` +
                       `чем A[${grey}]=${values[grey - 1]}`;
      const described = descriptionOf(await tree.nodeOf(`#${kWindow} [data-name="BZamena"]`));
      check(red > 0 && described === expected,
            `after ${button} "Замена эл-тов" is described as "${described}", not "${expected}"`);
      exchangeDescribed = true;
    }
    if (button === 'BZamena') {
      // The tiles that changed places are said once they have landed, by their new names.
      const heard = spoken(tree, await tree.nodeOf(`.announcer[data-announces="${kWindow}"]`));
      const region = await tree.nodeOf(`.announcer[data-announces="${kWindow}"]`);
      check(property(region, 'live') === 'polite', 'the window\'s live region is not polite');
      const said = heard.split(', ');
      check(said.length === 2 && said.every((name) => names.includes(name)),
            `after the exchange the window said "${heard}", the tiles are ${names.join(', ')}`);
      exchanged = true;
    }
  }
  check(exchanged && exchangeDescribed, 'the steps made no exchange');

  // English, chosen in the learner's menu: the window, its menu, counters and buttons are named
  // in English, the tiles as before.
  await chooseLearnerItem(page, 'NLangEn', 'NLanguage');
  await page.waitForFunction(() => document.documentElement.lang === 'en', { timeout: 5000 });
  tree = await accessibilityTree(session);
  const englishTitle = nameOf(await tree.nodeOf(`#${kWindow}`));
  check(englishTitle === await shownTitle(page, kWindow) && englishTitle !== russianTitle &&
        !kCyrillic.test(englishTitle), `in English the window is called "${englishTitle}"`);
  for (const selector of ['.menubar > .menu[data-name="NLearner"]', '[data-name="LSrav"]',
                          '[data-name="BBegin"]', '.titlebar .closebox']) {
    const node = await tree.nodeOf(`#${kWindow} ${selector}`);
    check(nameOf(node) !== '' && !kCyrillic.test(nameOf(node) + descriptionOf(node)),
          `in English ${selector} is called "${nameOf(node)}" ("${descriptionOf(node)}")`);
  }
  await checkTilesNamedByTheirValues(page, tree, 'in English');
  const englishMainTitle = await shownTitle(page, 'TMainForm');
  check(!kCyrillic.test(englishMainTitle), `in English the main menu is "${englishMainTitle}"`);
  check(await keptLanguage(page) === 'en', `the page kept the language "${await keptLanguage(page)}"`);
  check(errors.length === 0, `the page reported errors: ${errors.join('; ')}`);

  // A reload, in the same browser speaking Russian, opens in English.
  await page.reload({ waitUntil: 'load' });
  await page.waitForSelector('#TMainForm:not([hidden])');
  tree = await accessibilityTree(session);
  check(await pageLanguage(page) === 'en', `after a reload the page is "${await pageLanguage(page)}"`);
  check(nameOf(await tree.nodeOf('#TMainForm')) === englishMainTitle,
        `after a reload the main menu is called "${nameOf(await tree.nodeOf('#TMainForm'))}"`);
  await openBubbleWindow(page);
  tree = await accessibilityTree(session);
  check(nameOf(await tree.nodeOf(`#${kWindow}`)) === englishTitle,
        `after a reload the window is called "${nameOf(await tree.nodeOf(`#${kWindow}`))}"`);

  // The page's own notice at the end speaks the language too.
  await page.click(`#${kWindow} .menubar > .menu[data-name="N1"]`);
  await page.click(`#${kWindow} [data-name="N3"]`);
  await page.waitForSelector('#TMainForm:not([hidden])');
  await page.click('#TMainForm [data-name="BQuit"]');
  await page.waitForSelector('#ended:not([hidden])');
  const notice = await page.$eval('#ended', (e) => e.innerText.trim());
  check(notice !== '' && !kCyrillic.test(notice), `in English the page ends with "${notice}"`);
  check(!kCyrillic.test(await page.title()), `in English the page is called "${await page.title()}"`);

  const outside = await charactersOutsideFaces(page);
  check(outside.length === 0, 'characters shown outside their faces:\n' + outside.join('\n'));
  check(errors.length === 0, `the page reported errors: ${errors.join('; ')}`);
  await context.close();
} catch (error) {
  console.error(String(error.stack || error));
  failed = true;
} finally {
  await close();
  server.close();
}
console.log(failed ? 'accessibility: FAILED' : 'accessibility: passed');
process.exit(failed ? 1 : 0);
