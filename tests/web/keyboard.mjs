// The web page from the browser's own keyboard alone:   node tests/web/keyboard.mjs BUILD_WEB
// The focused button shows its dotted frame from the first; Tab and Enter open the bubble window;
// Alt+У opens the learner's menu, drawn open with its first item highlighted in a dotted frame,
// the arrow keys move the highlight and Escape closes the menu a level at a time, Alt alone
// highlights the first title and leaves it; the item's
// letter opens "Свой массив", whose refused row shows a box that Escape answers, the focus back
// in the field; Enter sets the row and the window's first step button has the focus. In the
// comparison window the arrow keys check a radio button, which shows its frame, and "График
// роста" opens the chart panel from Enter, which Escape closes with the focus back on the button.
import { serveFolder, launchBrowser, openPage, charactersOutsideFaces } from './page.mjs';

const buildFolder = process.argv[2];
if (!buildFolder) {
  console.error('usage: node keyboard.mjs BUILD_WEB');
  process.exit(2);
}

function check(condition, what) {
  if (process.env.WEB_TEST_VERBOSE) console.error('.. ' + what);
  if (!condition) throw new Error(what);
}

const focused = (page) => page.evaluate(() => document.activeElement?.dataset?.name ?? '');
const outline = (page, selector) => page.$eval(selector, (e) => {
  const style = getComputedStyle(e);
  return `${style.outlineStyle} ${style.outlineWidth}`;
});
const classes = (page, selector) => page.$eval(selector, (e) => [...e.classList].sort().join(' '));
const shown = (page, selector) =>
  page.$eval(selector, (e) => !e.hidden && e.checkVisibility());

const { server, address } = await serveFolder(buildFolder, 0);
const { browser, close } = await launchBrowser();
let failed = false;
try {
  const { page, errors } = await openPage(browser, address);
  const input = await page.createCDPSession();
  // A key as a keyboard with the Russian layout gives it: `key` is what it types, `code` the
  // physical key; Alt is modifier 1.
  const press = async (key, code, { alt = false } = {}) => {
    const modifiers = alt ? 1 : 0;
    await input.send('Input.dispatchKeyEvent',
                     { type: 'keyDown', key, code, modifiers, text: alt ? '' : key });
    await input.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code, modifiers });
  };
  await page.waitForSelector('#TMainForm:not([hidden])');
  await page.waitForFunction(() => document.activeElement?.dataset?.name === 'BVibor');
  check(await outline(page, '#TMainForm [data-name="BVibor"]') === 'dotted 1px',
        'the first button shows no dotted frame before any key');

  // Tab to "3. Метод пузырька", Enter.
  for (const name of ['BitBtn2', 'BitBtn3', 'BQuit', 'BitBtn1', 'BitBtn4']) {
    await page.keyboard.press('Tab');
    check(await focused(page) === name, `Tab went to ${await focused(page)}, not ${name}`);
  }
  await page.keyboard.press('Enter');
  await page.waitForSelector('#TForm5:not([hidden])');

  // Alt+У: the learner's menu opens with its first item highlighted.
  const learner = '#TForm5 .menubar > .menu[data-name="NLearner"]';
  const item = (name) => `#TForm5 .menu-item[data-name="${name}"]`;
  await press('у', 'KeyE', { alt: true });
  check((await classes(page, learner)).includes('open'), 'Alt+У did not open the learner menu');
  check(await shown(page, `${learner} > .menu-list`), 'the learner menu is not drawn');
  check((await classes(page, item('NOwnValues'))).includes('active'),
        'the first item is not highlighted');
  check(await outline(page, item('NOwnValues')) === 'dotted 1px',
        'the highlighted item shows no dotted frame');
  await page.keyboard.press('ArrowDown');
  check((await classes(page, item('NAscending'))).includes('active') &&
        !(await classes(page, item('NOwnValues'))).includes('active'),
        'ArrowDown did not move the highlight');
  await page.keyboard.press('Escape');
  check(!(await shown(page, `${learner} > .menu-list`)) &&
        (await classes(page, learner)).includes('active'),
        'the first Escape did not leave the title highlighted with its menu closed');
  await page.keyboard.press('Escape');
  check(!(await classes(page, learner)).includes('active'), 'the second Escape left the bar');
  // Alt alone highlights the first title, and again leaves the bar.
  const menu = '#TForm5 .menubar > .menu[data-name="N1"]';
  await page.keyboard.press('Alt');
  check((await classes(page, menu)).includes('active') &&
        await outline(page, menu) === 'dotted 1px', 'Alt alone did not highlight "Меню"');
  await page.keyboard.press('Alt');
  check(!(await classes(page, menu)).includes('active'), 'Alt alone again left the title');

  // "Свой массив..." by its letter; a refused row's box answers Escape.
  await press('у', 'KeyE', { alt: true });
  await press('с', 'KeyC');
  await page.waitForSelector('#TOwnValues:not([hidden])');
  check(await focused(page) === 'EditValues', 'the dialog opened without its field focused');
  await page.keyboard.type('9 x');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#messages .message-box');
  check(await page.evaluate(() => document.activeElement?.classList.contains('message-ok')),
        'the box opened without its OK focused');
  check(await outline(page, '#messages .message-ok') === 'dotted 1px', 'the OK shows no frame');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('#messages .message-box'));
  check(await shown(page, '#TOwnValues'), 'Escape on the box closed the dialog too');
  check(await focused(page) === 'EditValues', `after the box the focus is on "${await focused(page)}"`);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type('3 1 2');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#TOwnValues', { hidden: true });
  await page.waitForFunction(() => document.activeElement?.dataset?.name === 'BBegin');

  // Back to the main menu ("&Меню", "<- На&зад ") and into the comparison window.
  await press('м', 'KeyV', { alt: true });
  await press('з', 'KeyP');
  await page.waitForSelector('#TMainForm:not([hidden])');
  check(await focused(page) === 'BitBtn4', `the main menu has the focus on "${await focused(page)}"`);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#TForm4:not([hidden])');
  check(await focused(page) === 'BQuit', 'the comparison window opened without "Выход" focused');
  await page.keyboard.press('Tab');
  await page.keyboard.type('50');
  for (const name of ['BStart', 'BPlot', 'RRandom']) {
    await page.keyboard.press('Tab');
    check(await focused(page) === name, `Tab went to ${await focused(page)}, not ${name}`);
  }
  await page.keyboard.press('ArrowRight');
  check(await focused(page) === 'RAscending', 'ArrowRight did not move to "упорядоченный"');
  check(await page.$eval('#TForm4 [data-name="RAscending"] input', (e) => e.checked),
        'ArrowRight did not check "упорядоченный"');
  check(await outline(page, '#TForm4 [data-name="RAscending"]') === 'dotted 1px',
        'the focused radio button shows no frame');

  // The chart panel from Enter, closed by Escape.
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  check(await focused(page) === 'BPlot', `Shift+Tab went to ${await focused(page)}`);
  await page.keyboard.press('Enter');
  await page.waitForSelector('.chart-window:not([hidden])');
  await page.keyboard.press('Escape');
  await page.waitForSelector('.chart-window', { hidden: true });
  await page.waitForFunction(() => document.activeElement?.dataset?.name === 'BPlot');

  const outside = await charactersOutsideFaces(page);
  check(outside.length === 0, 'characters shown outside their faces:\n' + outside.join('\n'));
  check(errors.length === 0, 'the page reported errors:\n' + errors.join('\n'));
  console.log('web keyboard: the menus, a dialog, a box, a radio group and the chart panel ' +
              'without the mouse');
} catch (error) {
  failed = true;
  console.error('web keyboard: ' + error.message);
} finally {
  await close();
  server.close();
}
process.exit(failed ? 1 : 0);
