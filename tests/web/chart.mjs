// The growth chart of the comparison window in the browser, with the browser's own mouse:
//   node tests/web/chart.mjs BUILD_WEB
// "График роста" opens the chart panel over the page and holds the windows behind it; both
// charts carry the window's three methods and the two guides, their points are the counted
// routines' (at n = N the same counts as "ЗАПУСК" shows for ordered input), the axes are
// logarithmic and labelled as on the desktop, the check box turns them linear, "Сохранить..."
// offers a PNG and an SVG file that download whole, the close box gives the window back. A
// large N is found point by point: the panel shows the points as they come and closing it
// stops the rest; the next request draws only its own points. Every character shown was in the
// face it was drawn with.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serveFolder, launchBrowser, openPage, charactersOutsideFaces } from './page.mjs';

const buildFolder = process.argv[2];
if (!buildFolder) {
  console.error('usage: node chart.mjs BUILD_WEB');
  process.exit(2);
}

function check(condition, what) {
  if (process.env.WEB_TEST_VERBOSE) console.error('.. ' + what);
  if (!condition) throw new Error(what);
}

const caption = (page, name) =>
  page.$eval(`#TForm4 [data-name="${name}"]`, (e) => e.value ?? e.textContent);

// Every line of both charts as drawn: its name and its points (n, count).
const drawnLines = (page) => page.$$eval('#TPlot g.chart', (charts) => Object.fromEntries(
  charts.map((chart) => [chart.dataset.name, [...chart.querySelectorAll('g.series')].map((g) => ({
    name: g.dataset.name,
    points: (g.dataset.points ? g.dataset.points.split(' ') : []).map((p) => p.split(':').map(Number)),
    drawn: g.querySelector('polyline').getAttribute('points').split(' ').filter(Boolean).length,
  }))])));

const pointCount = (page) =>
  page.$eval('#TPlot g.chart g.series', (g) => (g.dataset.points ? g.dataset.points.split(' ').length : 0));

async function typeCount(page, text) {
  await page.click('#TForm4 [data-name="Edit1"]', { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
}

async function waitForFile(file) {
  for (let tries = 0; tries < 100; ++tries) {
    if (fs.existsSync(file) && fs.statSync(file).size > 0) return fs.readFileSync(file);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`${path.basename(file)} was not downloaded`);
}

const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'sortdemo-chart-'));
const { server, address } = await serveFolder(buildFolder, 0);
const { browser, close } = await launchBrowser();
let failed = false;
try {
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const { page, errors } = await openPage(browser, address);
  await page.waitForSelector('#TMainForm:not([hidden])');
  await page.click('#TMainForm [data-name="BitBtn1"]');
  await page.waitForSelector('#TForm4:not([hidden])');

  // The window's own counts for 100 ordered elements.
  await typeCount(page, '100');
  await page.click('#TForm4 [data-name="RAscending"]');
  await page.click('#TForm4 [data-name="BStart"]');
  const windowCounts = {
    selection: [Number(await caption(page, 'L1Srav')), Number(await caption(page, 'L1Perest'))],
    shell: [Number(await caption(page, 'L3Srav')), Number(await caption(page, 'L3Perest'))],
  };
  const methods = [await caption(page, 'Label3'), await caption(page, 'Label4'),
                   await caption(page, 'Label5')];

  await page.click('#TForm4 [data-name="BPlot"]');
  await page.waitForSelector('#TPlot:not([hidden])');
  check(await page.$eval('#TPlot .title', (e) => e.textContent) ===
            'Рост числа операций с ростом N — упорядоченный',
        'the chart panel has another title');
  check(await page.$eval('#TForm4', (e) => e.inert), 'the comparison window takes input behind the chart');
  check(await page.$eval('#modal-backdrop', (e) => !e.hidden), 'no backdrop behind the chart');
  await page.waitForSelector('#TPlot[aria-busy="false"]', { timeout: 20000 });

  const lines = await drawnLines(page);
  check(Object.keys(lines).join(' ') === 'ChartComparisons ChartPermutations',
        `the charts are ${Object.keys(lines).join(' ')}`);
  const titles = await page.$$eval('#TPlot .chart-title', (all) => all.map((e) => e.textContent));
  check(titles.join(' ') === 'Сравнения Перестановки', `chart titles ${titles.join(' ')}`);
  let sizes = null;
  for (const [chart, series] of Object.entries(lines)) {
    const names = series.map((s) => s.name);
    check(names.join('|') === [...methods, 'n(n−1)/2', 'n·log₂n'].join('|'),
          `${chart} shows ${names.join('|')}`);
    sizes ??= series[0].points.map(([n]) => n);
    check(sizes[0] === 2 && sizes.at(-1) === 100 && sizes.length >= 15 && sizes.length <= 25 &&
          sizes.every((n, i) => i === 0 || sizes[i - 1] < n), `sizes ${sizes.join(' ')}`);
    for (const line of series) {
      check(line.points.map(([n]) => n).join(' ') === sizes.join(' '),
            `${chart} ${line.name} is not drawn at every size`);
      check(line.drawn === sizes.length, `${chart} ${line.name} draws ${line.drawn} points`);
    }
    for (const [n, count] of series[3].points) check(count === n * (n - 1) / 2, `n(n−1)/2 at ${n}`);
    for (const [n, count] of series[4].points) {
      check(Math.abs(count - n * Math.log2(n)) < 1e-6 * n, `n·log₂n at ${n}`);
    }
  }
  // Straight selection always makes n(n-1)/2 comparisons; at n = N both ordered-input lines
  // meet the window's own counts.
  const comparisons = lines.ChartComparisons;
  const permutations = lines.ChartPermutations;
  for (const [n, count] of comparisons[0].points) check(count === n * (n - 1) / 2, `selection at ${n}`);
  const atN = (series) => series.points.at(-1)[1];
  check(atN(comparisons[0]) === windowCounts.selection[0] &&
        atN(permutations[0]) === windowCounts.selection[1],
        `selection at 100: ${atN(comparisons[0])}/${atN(permutations[0])}, window ${windowCounts.selection}`);
  check(atN(comparisons[2]) === windowCounts.shell[0] && atN(permutations[2]) === windowCounts.shell[1],
        `Shell at 100: ${atN(comparisons[2])}/${atN(permutations[2])}, window ${windowCounts.shell}`);

  // Logarithmic axes, labelled as on the desktop: round ticks in full, thousands grouped.
  const labels = (axis) => page.$$eval(`#TPlot g.chart[data-name="ChartComparisons"] .axis.${axis} text`,
    (all) => all.map((e) => e.textContent));
  check((await labels('size')).join(' ') === '1 10 100 Число элементов N',
        `size axis ${(await labels('size')).join(' ')}`);
  check((await labels('count')).join(' ') === '1 10 100 1\u00a0000 Число сравнений',
        `count axis ${(await labels('count')).join(' ')}`);

  // A click behind the panel reaches nothing.
  const quit = await (await page.$('#TForm4 [data-name="BQuit"]')).boundingBox();
  await page.mouse.click(quit.x + quit.width / 2, quit.y + quit.height / 2);
  check(await page.$eval('#TForm4', (e) => !e.hidden), 'a click behind the chart closed the window');

  // Linear axes.
  await page.click('#TPlot [data-name="CLogScale"]');
  const scales = await page.$$eval('#TPlot g.chart', (all) => all.map((e) => e.dataset.scale));
  check(scales.join(' ') === 'linear linear', `scales after the check box: ${scales.join(' ')}`);
  check((await labels('size')).join(' ') === '0 20 40 60 80 100 Число элементов N',
        `linear size axis ${(await labels('size')).join(' ')}`);

  // Saving both kinds of file.
  for (const [file, test] of [['growth.png', (bytes) => bytes.subarray(0, 4).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47]))],
                              ['growth.svg', (bytes) => bytes.toString().includes('<svg') &&
                                bytes.toString().includes('Перестановки')]]) {
    await page.click('#TPlot [data-name="BSave"]');
    await page.waitForSelector('#TPlot .chart-save:not([hidden])');
    await page.click(`#TPlot [data-file="${file}"]`);
    const bytes = await waitForFile(path.join(downloads, file));
    check(bytes.length > 1000 && test(bytes), `${file} is not a picture of the chart`);
  }
  check(await page.$eval('#TPlot .chart-save', (e) => e.hidden), 'the choice of file stays open');

  // The close box gives the window back.
  await page.click('#TPlot .closebox');
  check(await page.$eval('#TPlot', (e) => e.hidden), 'the close box did not close the chart');
  check(await page.$eval('#TForm4', (e) => !e.inert), 'the window is still held');
  await typeCount(page, '50');
  await page.click('#TForm4 [data-name="BStart"]');
  check(await caption(page, 'L1Srav') === '1225', 'the window does not count after the chart');

  // A large N: points come one after another, each drawn as it comes; the close box, pressed
  // as soon as the first one is drawn, stops the rest.
  await typeCount(page, '32000');
  await page.click('#TForm4 [data-name="RRandom"]');
  await page.evaluate(() => {
    window.chartClosedAt = new Promise((resolve) => {
      const chart = document.querySelector('#TPlot');
      const observer = new MutationObserver(() => {
        const g = chart.querySelector('g.chart g.series');
        const count = g && g.dataset.points ? g.dataset.points.split(' ').length : 0;
        if (count === 0 || chart.hidden) return;
        observer.disconnect();
        resolve({ count, busy: chart.getAttribute('aria-busy') });
        chart.querySelector('.closebox').click();
      });
      observer.observe(chart, { subtree: true, childList: true, attributes: true });
    });
  });
  await page.click('#TForm4 [data-name="BPlot"]');
  const first = await page.evaluate(() => window.chartClosedAt);
  check(first.count === 1 && first.busy === 'true',
        `the first drawing of N = 32000 showed ${first.count} points, busy ${first.busy}`);
  const stopped = await pointCount(page);
  check(await page.$eval('#TPlot', (e) => e.hidden && e.getAttribute('aria-busy') === 'false'),
        'the close box left the chart open or busy');
  await new Promise((resolve) => setTimeout(resolve, 1000));
  check(await pointCount(page) === stopped && stopped === 1,
        `points came after the chart was closed (${stopped}, then ${await pointCount(page)})`);

  await typeCount(page, '50');
  await page.click('#TForm4 [data-name="BPlot"]');
  await page.waitForSelector('#TPlot:not([hidden])[aria-busy="false"]', { timeout: 20000 });
  const small = await drawnLines(page);
  const smallSizes = small.ChartPermutations[0].points.map(([n]) => n);
  check(smallSizes.at(-1) === 50 && smallSizes.every((n) => n <= 50),
        `the chart of 50 shows sizes ${smallSizes.join(' ')}`);
  check(errors.length === 0, 'the page reported errors:\n' + errors.join('\n'));
  const outside = await charactersOutsideFaces(page);
  check(outside.length === 0, 'characters shown outside their faces:\n' + outside.join('\n'));
  console.log(`web chart: ${sizes.length} sizes, both charts, both scales, PNG and SVG saved, ` +
              `closing at the first of 25 points stopped the rest`);
} catch (error) {
  failed = true;
  console.error('web chart: FAILED: ' + error.message);
} finally {
  await close();
  server.close();
  fs.rmSync(downloads, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
