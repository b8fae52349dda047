// "Сортирую сам" on the web page, with the browser's own mouse and keyboard and the page's own
// clock:   node tests/web/self.mjs BUILD_WEB
// The bubble window sorts a row of the learner's own in watch mode first, by its step buttons.
// Then, for the same row and with "Сортирую сам" on, the tiles take the pointer's hand and the
// keyboard focus (Tab reaches them, they look as before until one has the focus, which shows a
// frame), and the learner makes every decision of the sort by clicking the left tile of the pair
// that bubble sort exchanges next, found here from the row; one decision is made with the
// keyboard (Tab, the arrow keys, Enter). Each right click shows "Верно." and the exchange, the
// last one the final score; the counters end as in watch mode. On a second row one wrong click
// shows the method's rule and changes nothing. With the mode off the tiles take no click and no
// focus.
import {
  serveFolder, launchBrowser, openPage, charactersOutsideFaces, chooseMenuItem, setOwnRow,
  shownRow,
} from './page.mjs';

const buildFolder = process.argv[2];
if (!buildFolder) {
  console.error('usage: node self.mjs BUILD_WEB');
  process.exit(2);
}

function check(condition, what) {
  if (process.env.WEB_TEST_VERBOSE) console.error('.. ' + what);
  if (!condition) throw new Error(what);
}

const kWindow = 'TForm5';
const kRow = [30, 10, 40, 20, 50, 15];
const kTask = 'Какая пара поменяется местами следующей? Щелкните по левому из двух.';
const kRule = 'Не так. Метод сравнивает соседей от правого конца к левому и меняет их, если ' +
              'правый легче.';

// Bubble sort as the window runs it: passes i = 1 .. N-1, each comparing the pairs (j, j+1) from
// the right end down to j = i and exchanging a pair whose right element is lighter. Each exchange
// is a decision of the learner's: the left position of the pair and the row after it.
function bubbleSort(row) {
  const a = [...row];
  const decisions = [];
  let comparisons = 0;
  for (let i = 1; i < a.length; ++i) {
    for (let j = a.length - 1; j >= i; --j) {
      ++comparisons;
      if (a[j] < a[j - 1]) {
        [a[j - 1], a[j]] = [a[j], a[j - 1]];
        decisions.push({ position: j, row: [...a] });
      }
    }
  }
  return { decisions, comparisons, exchanges: decisions.length };
}

const tile = (k) => `#${kWindow} [data-name="Image${k}"]`;
const caption = (page, name) =>
  page.$eval(`#${kWindow} [data-name="${name}"]`, (e) => e.textContent);
const focused = (page) => page.evaluate(() => document.activeElement?.dataset?.name ?? '');

// Every tile of the row in its slot (no exchange under way) and showing its value of `row`.
async function waitForRestingRow(page, row, slots) {
  await page.waitForFunction((window, values, places) => values.every((value, i) => {
    const e = document.querySelector(`#${window} [data-name="Image${i + 1}"]`);
    return (e.getAttribute('src') ?? '').endsWith(`/${value}.jpg`) && e.complete &&
           e.naturalWidth > 0 &&
           e.style.left === places[i].left && e.style.top === places[i].top;
  }), { timeout: 15000 }, kWindow, row, slots);
}

// A tile as drawn, for comparing its look.
const picture = async (page, k) => Buffer.from(await (await page.$(tile(k))).screenshot());

const { server, address } = await serveFolder(buildFolder, 0);
const { browser, close } = await launchBrowser();
let failed = false;
try {
  const { page, errors } = await openPage(browser, address);
  await page.waitForSelector('#TMainForm:not([hidden])');
  await page.click('#TMainForm [data-name="BitBtn4"]');
  await chooseMenuItem(page, kWindow, 'Быстро', 'NLearner');
  const sort = bubbleSort(kRow);
  const n = kRow.length;

  // Watch mode: the step buttons, clicked as they become enabled, up to the banner.
  await setOwnRow(page, kWindow, kRow);
  const slots = await page.evaluate((window, count) => {
    const places = [];
    for (let k = 1; k <= count; ++k) {
      const e = document.querySelector(`#${window} [data-name="Image${k}"]`);
      places.push({ left: e.style.left, top: e.style.top });
    }
    return places;
  }, kWindow, n);
  check(new Set(slots.map((slot) => slot.top)).size === 1, 'the tiles do not stand in one row');
  let clicks = 0;
  while (await page.$eval(`#${kWindow} [data-name="LRezultVibor"]`, (e) => e.hidden)) {
    check(++clicks <= 100, 'watch mode did not end within 100 clicks');
    const next = await page.waitForFunction((window) => ['BBegin', 'BPoisk', 'BZamena'].find(
      (name) => !document.querySelector(`#${window} [data-name="${name}"]`).disabled),
    { timeout: 10000 }, kWindow);
    await page.click(`#${kWindow} [data-name="${await next.jsonValue()}"]`);
  }
  const sorted = [...kRow].sort((a, b) => a - b);
  await waitForRestingRow(page, sorted, slots);
  const watchComparisons = await caption(page, 'LSrav');
  const watchExchanges = await caption(page, 'LPeres');
  check(watchComparisons === String(sort.comparisons) && watchExchanges === String(sort.exchanges),
        `watch mode counted ${watchComparisons} comparisons and ${watchExchanges} exchanges, ` +
        `bubble sort makes ${sort.comparisons} and ${sort.exchanges}`);

  // The same row again; the tiles look the same before and after the mode is on.
  await setOwnRow(page, kWindow, kRow);
  await waitForRestingRow(page, kRow, slots);
  check(await page.$eval(tile(2), (e) => !e.hasAttribute('tabindex') && e.tabIndex === -1),
        'a tile takes the focus with the mode off');
  const looksOff = [];
  for (let k = 1; k <= n; ++k) looksOff.push(await picture(page, k));
  await chooseMenuItem(page, kWindow, 'Сортирую сам', 'NLearner');
  const firstTask = await caption(page, 'LTask');
  check(firstTask === kTask, `the first question is "${firstTask}"`);
  check(await page.$eval(`#${kWindow} [data-name="BBegin"]`, (e) => e.disabled),
        'the step buttons still take clicks');
  const cursors = [];
  for (let k = 1; k <= n; ++k) {
    cursors.push(await page.$eval(tile(k), (e) => getComputedStyle(e).cursor));
  }
  check(cursors.length === n && cursors.every((cursor) => cursor === 'pointer'),
        `the tiles show the cursors ${cursors.join(' ')}`);
  // The page's focus moves to a tile once the step buttons are out of reach; it is left out.
  const focusedAtStart = await focused(page);
  for (let k = 1; k <= n; ++k) {
    if (`Image${k}` === focusedAtStart) continue;
    check(looksOff[k - 1].equals(await picture(page, k)), `Image${k} looks different in the mode`);
  }

  // Tab visits the tiles in the row's order after the window's own controls (out of reach now).
  await page.click(`#${kWindow} [data-name="LComment"]`);
  const beside = await focused(page);
  check(beside === '', `a click beside the tiles left the focus on ${beside}`);
  for (let k = 1; k <= n; ++k) {
    await page.keyboard.press('Tab');
    check(await focused(page) === `Image${k}`, `Tab number ${k} went to ${await focused(page)}`);
  }
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  check(await focused(page) === `Image${n - 1}`, `Shift+Tab went to ${await focused(page)}`);
  const frame = await page.$eval(tile(n - 1), (e) => {
    const style = getComputedStyle(e);
    return `${style.outlineStyle} ${style.outlineWidth}`;
  });
  check(frame === 'solid 3px', `the focused tile has the outline "${frame}"`);
  check(!looksOff[n - 2].equals(await picture(page, n - 1)), 'the focused tile shows no frame');
  check(await page.$eval(tile(n), (e) => getComputedStyle(e).outlineStyle) === 'none',
        'a tile without the focus shows a frame');

  // Every decision: the left tile of the next exchanged pair, one of them from the keyboard.
  const keyboardDecision = 2;
  for (const [d, decision] of sort.decisions.entries()) {
    const task = await caption(page, 'LTask');
    check(task === kTask, `question ${d + 1}: "${task}"`);
    const right = `Image${decision.position}`;
    if (d === keyboardDecision) {
      // From the tile the last click focused: Tab to the next tile, then the arrows to the right
      // one.
      const last = await focused(page);
      const from = sort.decisions[d - 1].position;
      check(last === `Image${from}`, `the clicked tile has no focus: ${last}`);
      await page.keyboard.press('Tab');
      let at = from + 1;
      const tabbed = await focused(page);
      check(tabbed === `Image${at}`, `Tab from Image${from} went to ${tabbed}`);
      while (at !== decision.position) {
        const key = decision.position < at ? 'ArrowLeft' : 'ArrowRight';
        await page.keyboard.press(key);
        at += key === 'ArrowLeft' ? -1 : 1;
        const moved = await focused(page);
        check(moved === `Image${at}`, `${key} went to ${moved}, not Image${at}`);
      }
      await page.keyboard.press('Enter');
    } else {
      await page.click(tile(decision.position));
      const clicked = await focused(page);
      check(clicked === right, `the click on ${right} left the focus on ${clicked}`);
    }
    const verdict = await caption(page, 'LVerdict');
    check(verdict === 'Верно.', `decision ${d + 1} (${right}): "${verdict}"`);
    check(await caption(page, 'LSelfScore') === `Верных ходов: ${d + 1} из ${d + 1}`,
          `after decision ${d + 1} the score is "${await caption(page, 'LSelfScore')}"`);
    check(await caption(page, 'LPeres') === String(d + 1), `decision ${d + 1} made no exchange`);
    await waitForRestingRow(page, decision.row, slots);
  }
  await page.waitForFunction((window, text) =>
    document.querySelector(`#${window} [data-name="LTask"]`).textContent === text,
  { timeout: 15000 }, kWindow,
  `Сортировка выполнена. Верных ходов: ${sort.exchanges} из ${sort.exchanges}`);
  check(!(await page.$eval(`#${kWindow} [data-name="LRezultVibor"]`, (e) => e.hidden)),
        'no banner after the last decision');
  const selfComparisons = await caption(page, 'LSrav');
  const selfExchanges = await caption(page, 'LPeres');
  check(selfComparisons === watchComparisons && selfExchanges === watchExchanges,
        `the sort by hand counted ${selfComparisons} comparisons and ${selfExchanges} ` +
        `exchanges, watch mode ${watchComparisons} and ${watchExchanges}`);
  check((await shownRow(page, kWindow, n)).join(' ') === sorted.join(' '), 'the row is not sorted');

  // A wrong click on a new row: the rule, and the row and the counters stay as they are.
  const second = [20, 10, 30];
  await setOwnRow(page, kWindow, second);
  await waitForRestingRow(page, second, slots);
  check(await caption(page, 'LTask') === kTask, 'the new row asks no question');
  await page.click(tile(2));
  const wrong = await caption(page, 'LVerdict');
  check(wrong === kRule, `the wrong click shows "${wrong}"`);
  const afterWrong = await shownRow(page, kWindow, second.length);
  check(afterWrong.join(' ') === second.join(' '), `the wrong click made the row ${afterWrong}`);
  check(await caption(page, 'LSrav') === '0' && await caption(page, 'LPeres') === '0',
        'the wrong click changed the counters');
  check(await caption(page, 'LSelfScore') === 'Верных ходов: 0 из 0', 'the wrong click was scored');
  await page.click(tile(1));
  check(await caption(page, 'LVerdict') === 'Верно.',
        'the right click after a wrong one is not right');
  await waitForRestingRow(page, [10, 20, 30], slots);
  await page.waitForFunction((window) => document.querySelector(
    `#${window} [data-name="LTask"]`).textContent === 'Сортировка выполнена. Верных ходов: 0 из 1',
  { timeout: 15000 }, kWindow);

  // Off: no pointer's hand, no focus, no click.
  await chooseMenuItem(page, kWindow, 'Сортирую сам', 'NLearner');
  check(await page.$eval(tile(1), (e) => !e.hasAttribute('tabindex') &&
        getComputedStyle(e).cursor !== 'pointer'),
        'a tile still takes the focus with the mode off');
  check(await page.$eval(`#${kWindow} [data-name="PanelSelf"]`, (e) => e.hidden),
        'the panel stays');
  const comment = await caption(page, 'LComment');
  await page.click(tile(2));
  check(await caption(page, 'LComment') === comment && await focused(page) !== 'Image2',
        'a tile took a click with the mode off');

  const outside = await charactersOutsideFaces(page);
  check(outside.length === 0, 'characters shown outside their faces:\n' + outside.join('\n'));
  check(errors.length === 0, 'the page reported errors:\n' + errors.join('\n'));
  console.log(`web self sort: ${sort.exchanges} decisions by the learner (one from the ` +
              `keyboard), ${watchComparisons} comparisons and ${watchExchanges} exchanges as ` +
              'in watch mode');
} catch (error) {
  failed = true;
  console.error('web self sort: FAILED: ' + error.message);
} finally {
  await close();
  server.close();
}
process.exit(failed ? 1 : 0);
