// Files on the web page, with the browser's own mouse, its file picker and its downloads:
//   node tests/web/lesson.mjs BUILD_WEB
// The journal: in the bubble window the learner sets a row of their own, makes steps with the
// step buttons and takes the last one back with "Шаг назад", makes two more and takes the last
// back again; "Сохранить журнал..." downloads "журнал.txt": the heading (method, row, date, mode),
// the header and one tab-separated line per step as the page showed it after that step (the
// button, the comment, both counters, the row), without the steps taken back.
// Lessons: "Открыть урок..." opens the browser's file picker; a cancel opens nothing, a shipped
// example opens the window "Урок" with its exercises, a file over 1 MB is refused. The address
// `?lesson=<file>` opens a lesson of the page's folder Lessons/ at start; a name that is no plain
// file name (a way up, a folder, another site) is refused with a message and fetches nothing, and
// a file the server lacks is refused with its reason.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  serveFolder, launchBrowser, openPage, charactersOutsideFaces, chooseMenuItem, setOwnRow,
  shownRow,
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
const kLessonsSource = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..',
                                 'assets', 'Lessons');

const caption = (page, name) =>
  page.$eval(`#${kWindow} [data-name="${name}"]`, (e) => e.textContent);
// The row the tiles show now, as the journal writes a row.
const tilesNow = async (page) => (await shownRow(page, kWindow, kRow.length)).join(' ');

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
    exchanges: await caption(page, 'LPeres'), tiles: await tilesNow(page),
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
    tiles: await tilesNow(page), exchangeDue: next === 'BZamena',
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
    exchanges: await caption(page, 'LPeres'), tiles: await tilesNow(page),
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

// A lesson file as the lesson window lists it: the title of its "урок:" line (the file's name
// when it has none) and each exercise's method word and mode (смотрю when the line gives none).
function lessonOf(file) {
  const exercises = [];
  let title = file;
  for (const raw of fs.readFileSync(path.join(kLessonsSource, file), 'utf8').split('\n')) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const named = /^урок\s*:(.*)$/i.exec(line);
    if (named) {
      title = named[1].trim();
      continue;
    }
    const [head, mode] = line.split('|').map((part) => part.trim());
    exercises.push({ method: head.slice(0, head.indexOf(':')).trim(), mode: mode || 'смотрю' });
  }
  return { title, exercises };
}

async function messages(page) {
  return page.$$eval('#messages .message-box .message-text', (boxes) =>
    boxes.map((box) => box.textContent));
}

async function waitForMessage(page) {
  await page.waitForSelector('#messages .message-box', { timeout: 10000 });
  const shown = await messages(page);
  await page.click('#messages .message-ok');
  return shown;
}

// The lesson window is not shown (its elements are built when it first is).
const lessonHidden = async (page) => (await page.$('#TLesson:not([hidden])')) === null;

// The lesson window as shown: its title and the captions of the exercise lines shown.
async function lessonShown(page) {
  await page.waitForSelector('#TLesson:not([hidden])', { timeout: 10000 });
  return page.evaluate(() => {
    const lines = [];
    for (let k = 1; ; ++k) {
      const line = document.querySelector(`#TLesson [data-name="LExercise${k}"]`);
      if (!line || line.hidden) break;
      lines.push(line.textContent);
    }
    return {
      title: document.querySelector('#TLesson [data-name="LTitle"]').textContent, lines,
    };
  });
}

function checkLesson(shown, file) {
  const { title, exercises } = lessonOf(file);
  check(shown.title === title, `the lesson ${file} has the title "${shown.title}", not "${title}"`);
  check(exercises.length > 0 && shown.lines.length === exercises.length,
        `the lesson ${file} lists ${shown.lines.length} exercises, the file has ` +
        `${exercises.length}`);
  for (const [k, exercise] of exercises.entries()) {
    const line = shown.lines[k];
    check(line.startsWith(`${k + 1}. ${exercise.method}: `) && line.endsWith(`| ${exercise.mode}`),
          `exercise ${k + 1} of ${file} is listed as "${line}"`);
  }
}

const kLessons = fs.existsSync(kLessonsSource)
  ? fs.readdirSync(kLessonsSource).filter((name) => name.endsWith('.urok')).sort() : [];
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
  await setOwnRow(page, kWindow, kRow);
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
    // The journal's row is the one the tiles show after the step.
    const expected = [k + 1, taken.line.step, taken.line.comment, taken.tiles,
      taken.line.comparisons, taken.line.exchanges, '', ''].join('\t');
    check(steps[k] === expected, `step line ${k + 1} is "${steps[k]}", the page showed ` +
          `"${expected}"`);
  }
  // The last step taken back was not made again.
  const gone = undone[1].line;
  check(!steps.some((line) => line.split('\t').slice(1, 6).join('\t') ===
                              [gone.step, gone.comment, undone[1].tiles, gone.comparisons,
                                gone.exchanges].join('\t')),
        `the step taken back ("${gone.comment}") is in the journal`);
  check(await page.$$eval('#messages .message-box', (boxes) => boxes.length) === 0,
        'saving the journal showed a message');
  check(errors.length === 0, 'the page reported errors:\n' + errors.join('\n'));
  done.push(`the journal of ${kept.length} steps (${undone.length} taken back) downloaded`);

  // "Открыть урок...": the browser's file picker, from the menu command.
  check(kLessons.length > 0, `no example lessons in ${kLessonsSource}`);
  let chooser = page.waitForFileChooser({ timeout: 5000 });
  await chooseMenuItem(page, kWindow, 'Открыть урок...', 'NLearner');
  let picker = await chooser;
  check(picker.isMultiple() === false, 'the picker takes several files');
  const accept = await page.$eval('input[type=file]', (input) => input.accept);
  check(accept === '.urok,.txt', `the picker accepts "${accept}"`);
  await picker.cancel();
  await page.waitForFunction(() => document.querySelector('input[type=file]') === null);
  check(await lessonHidden(page), 'a cancelled picker opened a lesson');
  check((await messages(page)).length === 0, 'a cancelled picker showed a message');

  chooser = page.waitForFileChooser({ timeout: 5000 });
  await chooseMenuItem(page, kWindow, 'Открыть урок...', 'NLearner');
  picker = await chooser;
  const chosen = kLessons[kLessons.length - 1];
  await picker.accept([path.join(kLessonsSource, chosen)]);
  const shown = await lessonShown(page);
  checkLesson(shown, chosen);
  await page.click('#TLesson [data-name="BClose"]');
  await page.waitForSelector('#TLesson', { hidden: true });

  // A file over 1 MB: the picker's file is read no further than that, and refused.
  const large = path.join(downloads, 'большой.urok');
  fs.writeFileSync(large, '# ' + 'а'.repeat(600 * 1024) + '\nпузырёк: 3 2 1\n');
  check(fs.statSync(large).size > 1024 * 1024, 'the large lesson is not over 1 MB');
  chooser = page.waitForFileChooser({ timeout: 5000 });
  await chooseMenuItem(page, kWindow, 'Открыть урок...', 'NLearner');
  await (await chooser).accept([large]);
  const refusal = await waitForMessage(page);
  check(refusal.length === 1 && refusal[0] === 'Урок «большой.urok» не открыт: файл больше 1 МБ',
        `the large lesson gave the messages ${JSON.stringify(refusal)}`);
  check(await lessonHidden(page), 'the large lesson opened');
  check(errors.length === 0, 'the page reported errors:\n' + errors.join('\n'));
  done.push('the file picker cancelled, a lesson chosen, a large one refused');

  // A lesson named in the address opens at start.
  for (const file of kLessons) {
    const opened = await openPage(browser, `${address}?lesson=${encodeURIComponent(file)}`);
    const lesson = await lessonShown(opened.page);
    checkLesson(lesson, file);
    check(await opened.page.$eval('#TMainForm', (e) => !e.hidden), 'the main menu is hidden');
    check((await messages(opened.page)).length === 0, `the lesson ${file} showed a message`);
    check(opened.errors.length === 0, 'the page reported errors:\n' + opened.errors.join('\n'));
    await opened.page.close();
  }
  done.push(`${kLessons.length} lessons opened from the address`);

  // Names that are no plain file name of the folder, and a file that is not there.
  const kRule = 'в адресе страницы после «?lesson=» можно указать только имя файла из папки ' +
                'Lessons рядом со страницей, без «/», «\\», «:» и «..»';
  const refused = [
    ['../x', kRule], ['Lessons/' + kLessons[0], kRule], ['..', kRule], ['.', kRule],
    ['%2E%2E%2Fsortdemo.js', kRule], ['http://127.0.0.1:1/x.urok', kRule],
    ['..\\index.html', kRule], ['', 'в адресе страницы после «?lesson=» не указано имя файла'],
    ['нет_такого.urok', 'файла нет в папке Lessons рядом со страницей'],
  ];
  for (const [name, reason] of refused) {
    const query = name.startsWith('%') ? name : encodeURIComponent(name);
    // Every address the tab asks for, from its first request on.
    const asked = [];
    const opened = await openPage(browser, 'about:blank');
    opened.page.on('request', (request) => asked.push(request.url()));
    await opened.page.goto(`${address}?lesson=${query}`, { waitUntil: 'load' });
    const shownName = decodeURIComponent(query);
    const message = await waitForMessage(opened.page);
    check(message.length === 1 && message[0] === `Урок «${shownName}» не открыт: ${reason}`,
          `?lesson=${query} gave the messages ${JSON.stringify(message)}`);
    check(await lessonHidden(opened.page), `?lesson=${query} opened`);
    check(await opened.page.$eval('#TMainForm', (e) => !e.hidden), 'the main menu is hidden');
    // Besides the page itself and its program, styles and faces.
    const fetched = asked.filter((url) => !url.startsWith('data:') &&
      url !== `${address}?lesson=${query}` &&
      !new RegExp(`^${address}(fonts/|sortdemo\\.(js|wasm|css)$)`).test(url));
    const expected = reason === kRule || reason.includes('не указано') ? []
      : [new URL(`Lessons/${encodeURIComponent(name)}`, address).href];
    check(JSON.stringify(fetched) === JSON.stringify(expected),
          `?lesson=${query} fetched ${JSON.stringify(fetched)}`);
    const outside = await charactersOutsideFaces(opened.page);
    check(outside.length === 0, 'characters shown outside their faces:\n' + outside.join('\n'));
    check(opened.errors.every((error) => error.includes('404')),
          'the page reported errors:\n' + opened.errors.join('\n'));
    await opened.page.close();
  }
  done.push(`${refused.length} names refused`);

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
