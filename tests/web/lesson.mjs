// Files on the web page, with the browser's own mouse, its file picker and its downloads:
//   node tests/web/lesson.mjs BUILD_WEB
// The journal: in the bubble window the learner sets a row of their own, makes steps with the
// step buttons and takes the last one back with "Шаг назад", makes two more and takes the last
// back again; "Сохранить журнал..." downloads "журнал.txt": the heading (method, row, date, mode),
// the header and one tab-separated line per step as the page showed it after that step (the
// button, the comment, both counters, the row), without the steps taken back.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  serveFolder, launchBrowser, openPage, charactersOutsideFaces, chooseMenuItem,
} from './page.mjs';

const buildFolder = process.argv[2];
if (!buildFolder) {
  console.error('usage: node lesson.mjs BUILD_WEB');
  process.exit(2);
}

function check(condition, what) {
  if (process.env.WEB_TEST_VERBOSE) console.error('.. ' + what);
  if (!condition) throw new Error(what);
}

const kWindow = 'TForm5';
const kMethod = 'Сортировка методом пузырька';
const kRow = [30, 10, 40, 20];
const kSteps = ['BBegin', 'BPoisk', 'BZamena'];

const caption = (page, name) =>
  page.$eval(`#${kWindow} [data-name="${name}"]`, (e) => e.textContent);

// The values the first n tiles show, from their pictures.
const shownRow = (page, n) => page.evaluate((window, count) => {
  const values = [];
  for (let k = 1; k <= count; ++k) {
    const src = document.querySelector(`#${window} [data-name="Image${k}"]`).getAttribute('src');
    values.push(Number(/(\d+)\.jpg$/.exec(src ?? '')?.[1] ?? 0));
  }
  return values;
}, kWindow, n);

// The step button that takes the next click, once a step and its animation are over: the
// first enabled one, with every tile back in the row.
async function nextStep(page) {
  const next = await page.waitForFunction((window, names, count) => {
    const tops = new Set();
    for (let k = 1; k <= count; ++k) {
      tops.add(document.querySelector(`#${window} [data-name="Image${k}"]`).style.top);
    }
    if (tops.size !== 1) return null;
    return names.find((name) =>
      !document.querySelector(`#${window} [data-name="${name}"]`).disabled) ?? null;
  }, { timeout: 15000 }, kWindow, kSteps, kRow.length);
  return next.jsonValue();
}

async function setOwnRow(page, row) {
  await chooseMenuItem(page, kWindow, 'Свой массив...', 'NLearner');
  await page.waitForSelector('#TOwnValues:not([hidden])');
  await page.click('#TOwnValues [data-name="EditValues"]', { clickCount: 3 });
  await page.keyboard.type(row.join(' '));
  await page.click('#TOwnValues [data-name="ButtonOk"]');
  await page.waitForSelector('#TOwnValues', { hidden: true });
}

// The row as bubble sort holds it after each step: the comparison of a pair whose right element
// is lighter exchanges the values at once (the tiles follow with "Замена").
function bubbleModel(row) {
  return { a: [...row], pass: 0, j: 0 };
}
function modelStep(model, button) {
  if (button === 'BBegin') {
    model.pass += 1;
    model.j = model.a.length;
  } else if (button === 'BPoisk') {
    model.j -= 1;
    const j = model.j;
    if (model.a[j] < model.a[j - 1]) [model.a[j - 1], model.a[j]] = [model.a[j], model.a[j - 1]];
  }
}

// A step: its button's caption and the comment before the click (the pointer over the button
// shows its own comment), then what the page shows once it is over.
async function makeStep(page, model) {
  const button = await nextStep(page);
  const step = await caption(page, button);
  await page.hover(`#${kWindow} [data-name="${button}"]`);
  const shownBefore = {
    comment: await caption(page, 'LComment'), comparisons: await caption(page, 'LSrav'),
    exchanges: await caption(page, 'LPeres'), tiles: (await shownRow(page, kRow.length)).join(' '),
  };
  await page.click(`#${kWindow} [data-name="${button}"]`);
  const saved = structuredClone(model);
  modelStep(model, button);
  const next = await nextStep(page);
  return {
    button, before: saved, shownBefore, line: {
      step, comment: await caption(page, 'LComment'), row: model.a.join(' '),
      comparisons: await caption(page, 'LSrav'), exchanges: await caption(page, 'LPeres'),
    },
    tiles: (await shownRow(page, kRow.length)).join(' '), exchangeDue: next === 'BZamena',
  };
}

// "Шаг назад" from the menu: the model goes back with it, and `taken.restored` is what the
// window shows then.
async function stepBack(page, model, taken) {
  await chooseMenuItem(page, kWindow, 'Шаг назад', 'NLearner');
  Object.assign(model, taken.before);
  await nextStep(page);
  taken.restored = {
    comment: await caption(page, 'LComment'), comparisons: await caption(page, 'LSrav'),
    exchanges: await caption(page, 'LPeres'), tiles: (await shownRow(page, kRow.length)).join(' '),
  };
}

async function waitForFile(file) {
  for (let tries = 0; tries < 100; ++tries) {
    if (fs.existsSync(file) && fs.statSync(file).size > 0) return fs.readFileSync(file);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`${path.basename(file)} was not downloaded`);
}

// "дд.мм.гггг чч:мм" as a time of the machine's clock.
function parseDate(text) {
  const [, d, m, y, hh, mm] = /^(\d\d)\.(\d\d)\.(\d{4}) (\d\d):(\d\d)$/.exec(text) ?? [];
  return d ? new Date(Number(y), Number(m) - 1, Number(d), Number(hh), Number(mm)) : null;
}

const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'sortdemo-journal-'));
const { server, address } = await serveFolder(buildFolder, 0);
const { browser, close } = await launchBrowser();
let failed = false;
const done = [];
try {
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

  // The journal of a row of the learner's own.
  const { page, errors } = await openPage(browser, address);
  await page.waitForSelector('#TMainForm:not([hidden])');
  await page.click('#TMainForm [data-name="BitBtn4"]');
  await page.waitForSelector(`#${kWindow}:not([hidden])`);
  await chooseMenuItem(page, kWindow, 'Быстро', 'NLearner');
  await setOwnRow(page, kRow);
  const model = bubbleModel(kRow);
  const kept = [];
  for (let s = 0; s < 5; ++s) kept.push(await makeStep(page, model));
  // The fifth step is taken back, then made again; of the two after it the last is taken back.
  const undone = [kept.pop()];
  await stepBack(page, model, undone[0]);
  kept.push(await makeStep(page, model));
  kept.push(await makeStep(page, model));
  undone.push(kept.pop());
  await stepBack(page, model, undone[1]);
  check(kept.some((taken) => taken.button === 'BZamena'), 'no exchange among the steps kept');
  for (const taken of kept) {
    if (!taken.exchangeDue) {
      check(taken.line.row === taken.tiles,
            `after "${taken.line.step}" the tiles show ${taken.tiles}, the row is ${taken.line.row}`);
    }
  }
  // Each step taken back puts the window back as it was before its click.
  for (const taken of undone) {
    check(JSON.stringify(taken.restored) === JSON.stringify(taken.shownBefore),
          `"Шаг назад" after "${taken.line.step}" shows ${JSON.stringify(taken.restored)}, ` +
          `before the click the window showed ${JSON.stringify(taken.shownBefore)}`);
  }

  const before = Date.now();
  await chooseMenuItem(page, kWindow, 'Сохранить журнал...', 'NLearner');
  const bytes = await waitForFile(path.join(downloads, 'журнал.txt'));
  const saved = fs.readdirSync(downloads);
  check(saved.length === 1 && saved[0] === 'журнал.txt', `downloaded: ${saved.join(', ')}`);
  const text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  check(text.endsWith('\n'), 'the journal does not end with a line end');
  const lines = text.slice(0, -1).split('\n');
  check(lines[0] === `Журнал: ${kMethod}`, `the first line is "${lines[0]}"`);
  check(lines[1] === `Массив: ${kRow.join(' ')}`, `the second line is "${lines[1]}"`);
  const date = parseDate(lines[2].replace(/^Дата: /, ''));
  check(lines[2].startsWith('Дата: ') && date !== null &&
        Math.abs(date.getTime() - before) < 10 * 60 * 1000,
        `the third line "${lines[2]}" is not the date and time of the download`);
  check(lines[3] === 'Режим: смотрю', `the fourth line is "${lines[3]}"`);
  check(lines[4] === '№\tШаг\tКомментарий\tМассив\tСравнений\tЗамен\tОтвет\tОценка',
        `the header is "${lines[4]}"`);
  const steps = lines.slice(5);
  check(steps.length === kept.length,
        `the journal has ${steps.length} step lines, ${kept.length} steps were kept`);
  for (const [k, taken] of kept.entries()) {
    const expected = [k + 1, taken.line.step, taken.line.comment, taken.line.row,
      taken.line.comparisons, taken.line.exchanges, '', ''].join('\t');
    check(steps[k] === expected, `step line ${k + 1} is "${steps[k]}", the page showed ` +
          `"${expected}"`);
  }
  // The last step taken back was not made again.
  const gone = undone[1].line;
  check(!steps.some((line) => line.split('\t').slice(1, 6).join('\t') ===
                              [gone.step, gone.comment, gone.row, gone.comparisons,
                                gone.exchanges].join('\t')),
        `the step taken back ("${gone.comment}") is in the journal`);
  check(await page.$$eval('#messages .message-box', (boxes) => boxes.length) === 0,
        'saving the journal showed a message');
  check(errors.length === 0, 'the page reported errors:\n' + errors.join('\n'));
  done.push(`the journal of ${kept.length} steps (${undone.length} taken back) downloaded`);

  const outside = await charactersOutsideFaces(page);
  check(outside.length === 0, 'characters shown outside their faces:\n' + outside.join('\n'));
  console.log(`web lesson: ${done.join('; ')}`);
} catch (error) {
  failed = true;
  console.error('web lesson: FAILED: ' + error.message);
} finally {
  await close();
  server.close();
  fs.rmSync(downloads, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
