// The algorithm panel on the web page, with the browser's own mouse and the page's own clock:
//   node tests/web/algorithm.mjs BUILD_WEB
// Unchecked, the bubble window has its layout's width and no panel. "Алгоритм" shows the panel
// beside the board and widens the window by it; after the steps of the worked example
// (30 10 40 20) the panel highlights the same lines and shows the same variables as the headless
// host does after them; the choice shows in every method window and is still there after the page
// is loaded again. Every character of the listing was drawn in its face. "Равные и инверсии"
// grows the window by the strip of the inversion count and shows the letters of equal values.
import {
  serveFolder, launchBrowser, openPage, charactersOutsideFaces, chooseMenuItem,
} from './page.mjs';

const buildFolder = process.argv[2];
if (!buildFolder) {
  console.error('usage: node algorithm.mjs BUILD_WEB');
  process.exit(2);
}

function check(condition, what) {
  if (process.env.WEB_TEST_VERBOSE) console.error('.. ' + what);
  if (!condition) throw new Error(what);
}

const caption = (page, window, name) =>
  page.$eval(`#${window} [data-name="${name}"]`, (e) => e.value ?? e.textContent);
const hidden = (page, window, name) =>
  page.$eval(`#${window} [data-name="${name}"]`, (e) => e.hidden || e.closest('[hidden]') !== null);
const clientWidth = (page, window) =>
  page.$eval(`#${window} .client`, (e) => Math.round(e.getBoundingClientRect().width));
// The highlighted line: where the marker stands, in lines of 20 pixels from the first at 40.
const line = (page, window) =>
  page.$eval(`#${window} [data-name="LAlgorithmMarker"]`,
             (e) => Math.round((parseInt(e.style.top || '20', 10) - 20) / 20));

// Clicks the step button once it is enabled (an animation may still run).
async function step(page, window, name) {
  await page.waitForFunction((w, n) =>
    !document.querySelector(`#${w} [data-name="${n}"]`).disabled, { timeout: 10000 }, window, name);
  await page.click(`#${window} [data-name="${name}"]`);
}

// Clicks each step and checks the line and the variables the panel shows after it.
async function followSteps(page, window, steps) {
  for (const [button, wantedLine, vars] of steps) {
    await step(page, window, button);
    const shownLine = await line(page, window);
    const shownVars = await caption(page, window, 'LVars');
    check(shownLine === wantedLine, `${button}: line ${shownLine}, not ${wantedLine}`);
    check(shownVars === vars, `${button}: "${shownVars}", not "${vars}"`);
  }
}

const { server, address } = await serveFolder(buildFolder, 0);
const { browser, close } = await launchBrowser();
let failed = false;
try {
  const { page, errors } = await openPage(browser, address);
  await page.waitForSelector('#TMainForm:not([hidden])');
  await page.click('#TMainForm [data-name="BitBtn4"]');
  check(await clientWidth(page, 'TForm5') === 801, 'the bubble window is not 801 px wide');
  check(await hidden(page, 'TForm5', 'PanelAlgorithm'), 'the panel shows while unchecked');

  await chooseMenuItem(page, 'TForm5', 'Свой массив...', 'NLearner');
  await page.waitForSelector('#TOwnValues:not([hidden])');
  await page.click('#TOwnValues [data-name="EditValues"]');
  await page.keyboard.type('30 10 40 20');
  await page.click('#TOwnValues [data-name="ButtonOk"]');
  // The worked example's steps, with the lines and variables the headless host shows after them.
  const expected = [
    ['BBegin', 1, 'i = 1'],
    ['BPoisk', 3, 'i = 1, j = 3'],
    ['BZamena', 4, 'i = 1, j = 3'],
  ];
  await followSteps(page, 'TForm5', expected);
  // Shown mid-sort, during the exchange animation: the present step.
  await chooseMenuItem(page, 'TForm5', 'Алгоритм', 'NLearner');
  check(!(await hidden(page, 'TForm5', 'PanelAlgorithm')), 'the panel did not show');
  const panelRight = await page.$eval('#TForm5 [data-name="PanelAlgorithm"]',
    (e) => e.offsetLeft + e.offsetWidth);
  check(await clientWidth(page, 'TForm5') === panelRight,
        `the window is ${await clientWidth(page, 'TForm5')} px wide, the panel ends at ${panelRight}`);
  check(await line(page, 'TForm5') === 4, 'the panel shown mid-sort is not at line 4');
  check(!(await hidden(page, 'TForm5', 'LAlgorithmBar')) &&
        !(await hidden(page, 'TForm5', 'LAlgorithmMarker')), 'the highlighted line is not marked');
  const rest = [
    ['BPoisk', 3, 'i = 1, j = 2'],
    ['BPoisk', 3, 'i = 1, j = 1'],
    ['BZamena', 4, 'i = 1, j = 1'],
    ['BBegin', 1, 'i = 2'],
  ];
  await followSteps(page, 'TForm5', rest);
  const outside = await charactersOutsideFaces(page);
  check(outside.length === 0, 'characters shown outside their faces:\n' + outside.join('\n'));
  check(errors.length === 0, 'the page reported errors:\n' + errors.join('\n'));

  // The choice is the program's, and the browser keeps it for the next visit.
  await chooseMenuItem(page, 'TForm5', '<- Назад ');
  await page.click('#TMainForm [data-name="BitBtn2"]');
  check(!(await hidden(page, 'TForm3', 'PanelAlgorithm')), 'the Shell window has no panel');
  await page.reload();
  await page.waitForSelector('#TMainForm:not([hidden])');
  await page.click('#TMainForm [data-name="BitBtn6"]');
  check(!(await hidden(page, 'TForm7', 'PanelAlgorithm')), 'the choice was not kept');
  check(await clientWidth(page, 'TForm7') > 801, 'the counting window did not grow');
  check(await line(page, 'TForm7') === 0, 'a fresh window highlights a line');
  await chooseMenuItem(page, 'TForm7', 'Алгоритм', 'NLearner');
  check(await hidden(page, 'TForm7', 'PanelAlgorithm'), 'unchecking did not hide the panel');
  check(await clientWidth(page, 'TForm7') === 801, 'the counting window did not shrink back');
  // "Равные и инверсии": the strip grows the window downwards, the letters show under the tiles.
  const clientHeight = (window) =>
    page.$eval(`#${window} .client`, (e) => Math.round(e.getBoundingClientRect().height));
  const heightBefore = await clientHeight('TForm7');
  await chooseMenuItem(page, 'TForm7', 'Равные и инверсии', 'NLearner');
  check(!(await hidden(page, 'TForm7', 'PanelTwins')), 'the strip of equal values did not show');
  const stripBottom = await page.$eval('#TForm7 [data-name="PanelTwins"]',
    (e) => e.offsetTop + e.offsetHeight);
  check(await clientHeight('TForm7') === stripBottom && stripBottom > heightBefore,
        `the window is ${await clientHeight('TForm7')} px high, the strip ends at ${stripBottom}`);
  await chooseMenuItem(page, 'TForm7', 'Свой массив...', 'NLearner');
  await page.waitForSelector('#TOwnValues:not([hidden])');
  await page.click('#TOwnValues [data-name="EditValues"]');
  await page.keyboard.type('20 10 20');
  await page.click('#TOwnValues [data-name="ButtonOk"]');
  check(await caption(page, 'TForm7', 'LTwin3') === 'б' && !(await hidden(page, 'TForm7', 'LTwin3')),
        'the second 20 shows no letter "б"');
  check(await caption(page, 'TForm7', 'LInversions') === 'Инверсий: 1', 'the count is not 1');
  await chooseMenuItem(page, 'TForm7', 'Равные и инверсии', 'NLearner');
  check(await clientHeight('TForm7') === heightBefore, 'the window did not shrink back');
  check(await hidden(page, 'TForm7', 'LTwin3'), 'the letters stayed');
  console.log('web algorithm panel: the same lines and variables as the headless host; ' +
              'the strip of equal values grows the window and goes');
} catch (error) {
  failed = true;
  console.error('web algorithm panel: FAILED: ' + error.message);
} finally {
  await close();
  server.close();
}
process.exit(failed ? 1 : 0);
