// A learner at the web version, with the browser's own mouse and keyboard and the page's own
// clock:   node tests/web/learner.mjs BUILD_WEB
// The main menu window opens with the keyboard focus on "2. Метод прямого выбора" and Tab
// follows the keyboard order; Enter opens the method. The element count dialog holds the page
// while it is open, takes typed text and closes on Space on "Ok". A whole straight selection
// sort of four tiles runs by mouse to the banner at the fast pace; a row of the learner's own
// whose picture the server lacks gives the desktop's message and the window goes on; "Помощь"
// opens the help page in a new tab; the
// comparison window counts 4950 comparisons of straight selection for 100 elements; "Выход"
// ends the program on the page. Every character shown was in the face it was drawn with.
import {
  serveFolder, launchBrowser, openPage, charactersOutsideFaces, chooseMenuItem,
} from './page.mjs';

const buildFolder = process.argv[2];
if (!buildFolder) {
  console.error('usage: node learner.mjs BUILD_WEB');
  process.exit(2);
}

function step(what) {
  if (process.env.WEB_TEST_VERBOSE) console.error('.. ' + what);
}

function check(condition, what) {
  step(what);
  if (!condition) throw new Error(what);
}

const focused = (page) => page.evaluate(() => document.activeElement?.dataset?.name ?? '');
const caption = (page, window, name) =>
  page.$eval(`#${window} [data-name="${name}"]`, (e) => e.value ?? e.textContent);
const shown = (page, window) => page.$eval(`#${window}`, (e) => !e.hidden);

// One tile picture is missing from the server.
const { server, address } = await serveFolder(buildFolder, 0, { missing: ['Images/7.jpg'] });
const { browser, close } = await launchBrowser();
let failed = false;
try {
  const { page, errors } = await openPage(browser, address);
  await page.waitForSelector('#TMainForm:not([hidden])');

  // Keyboard order of the main menu window.
  await page.waitForFunction(() => document.activeElement?.dataset?.name === 'BVibor');
  await page.keyboard.press('Tab');
  check(await focused(page) === 'BitBtn2', `Tab went to ${await focused(page)}, not BitBtn2`);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  check(await focused(page) === 'BVibor', `Shift+Tab went to ${await focused(page)}`);
  await page.keyboard.press('Enter');
  check(await shown(page, 'TForm1') && !(await shown(page, 'TMainForm')),
        'Enter on "2. Метод прямого выбора" did not open the selection window');

  // The element count dialog: modal, typed into, closed from the keyboard.
  await chooseMenuItem(page, 'TForm1', 'Изменить N');
  await page.waitForSelector('#TFromN:not([hidden])');
  const commentBefore = await caption(page, 'TForm1', 'LComment');
  const behind = await page.$('#TForm1 [data-name="LComment"]');
  const box = await behind.boundingBox();
  await page.mouse.click(box.x + 5, box.y + 5);
  check(await shown(page, 'TFromN'), 'a click behind the dialog closed it');
  check(await caption(page, 'TForm1', 'LComment') === commentBefore, 'a click got past the dialog');
  await page.click('#TFromN [data-name="Edit1"]', { clickCount: 3 });
  await page.keyboard.type('4');
  check(await caption(page, 'TFromN', 'Edit1') === '4', 'typing did not replace the count');
  await page.keyboard.press('Tab');
  check(await focused(page) === 'Button1', `Tab in the dialog went to ${await focused(page)}`);
  await page.keyboard.press(' ');
  check(!(await shown(page, 'TFromN')), 'Space on "Ok" did not close the dialog');
  check(await caption(page, 'TForm1', 'LabelN') === 'N = 4', 'the count did not reach the window');

  // The fast pace: one radio item of the pace checked at a time, the language's left as it was.
  await chooseMenuItem(page, 'TForm1', 'Быстро', 'NLearner');
  const marks = await page.$$eval('#TForm1 [role="menuitemradio"]', (items) =>
    items.map((item) => `${item.dataset.name}=${item.getAttribute('aria-checked')}`).join(' '));
  check(marks === 'NSpeedSlow=false NSpeedNormal=false NSpeedFast=true NLangRu=true NLangEn=false',
        `pace marks ${marks}`);

  // A whole straight selection sort with the mouse, on the page's own timers. A tile whose
  // picture the server lacks shows nothing, so the learner asks for new rows until one has all
  // four pictures (the message of a missing one is answered as on the desktop).
  const missingMessage = 'Cannot open picture "Images/7.jpg": No such file or directory';
  const answerMissingPicture = async () => {
    // A picture's failure is reported when its fetch ends: wait for every tile's fetch first.
    await page.waitForFunction(() => [...document.querySelectorAll('#TForm1 img[data-name^="Image"]')]
      .every((tile) => !tile.getAttribute('src') || tile.complete), { timeout: 10000 });
    for (const box of await page.$$('#messages .message-box')) {
      const text = await box.$eval('.message-text', (e) => e.textContent);
      check(text === missingMessage, `a message "${text}" during the sort`);
      await box.$eval('.message-ok', (button) => button.click());
    }
  };
  const tileValues = () => [...document.querySelectorAll('#TForm1 img[data-name^="Image"]')]
    .filter((tile) => /^Image[1-4]$/.test(tile.dataset.name))
    .map((tile) => Number(/(\d+)\.jpg$/.exec(tile.getAttribute('src') ?? '')?.[1] ?? 7));
  let rows = 0;
  do {
    check(++rows <= 30, 'thirty new rows all held the missing picture');
    await chooseMenuItem(page, 'TForm1', 'Новый массив');
    await answerMissingPicture();
  } while ((await page.evaluate(tileValues)).includes(7));
  const steps = ['BBegin', 'BPoisk', 'BZamena'];
  let clicks = 0;
  while (await page.$eval('#TForm1 [data-name="LRezultVibor"]', (e) => e.hidden)) {
    check(++clicks <= 60, 'the sort did not end within 60 clicks');
    const next = await page.waitForFunction((names) => names.find((name) =>
      !document.querySelector(`#TForm1 [data-name="${name}"]`).disabled), { timeout: 10000 }, steps);
    await page.click(`#TForm1 [data-name="${await next.jsonValue()}"]`);
  }
  // The banner comes with the last exchange; its tiles land a moment later.
  const sorted = await page.waitForFunction(`(${tileValues})().every((v, i, all) => i === 0 ||
      all[i - 1] <= v)`, { timeout: 10000 }).then(() => true, () => false);
  const values = await page.evaluate(tileValues);
  check(sorted && values.length === 4, `the tiles after the sort show ${values.join(' ')}`);

  // A row of the learner's own with a picture the server does not have: the message of the
  // desktop, and the program goes on.
  await chooseMenuItem(page, 'TForm1', 'Свой массив...', 'NLearner');
  await page.waitForSelector('#TOwnValues:not([hidden])');
  await page.click('#TOwnValues [data-name="EditValues"]');
  await page.keyboard.type('7 3');
  await page.click('#TOwnValues [data-name="ButtonOk"]');
  await page.waitForSelector('#messages .message-box', { timeout: 5000 });
  const message = await page.$eval('#messages .message-text', (e) => e.textContent);
  check(message === missingMessage, `the missing picture gave the message "${message}"`);
  await page.click('#messages .message-ok');
  check(await page.$$eval('#messages .message-box', (boxes) => boxes.length) === 0,
        'OK did not close the message box');
  await page.click('#TForm1 [data-name="BBegin"]');
  check((await caption(page, 'TForm1', 'LComment')).startsWith('Идет поиск'),
        'the window does not go on after the missing picture');
  // The pass shows A[1] in its picture box: the same message once more.
  for (const box of await page.$$('#messages .message-box')) {
    check(await box.$eval('.message-text', (e) => e.textContent) === message,
          'another message than the missing picture\'s');
    await box.$eval('.message-ok', (button) => button.click());
  }

  // Help in a new tab.
  const opened = new Promise((resolve) => browser.once('targetcreated', resolve));
  await chooseMenuItem(page, 'TForm1', 'Помощь');
  const help = await Promise.race([opened, new Promise((r) => setTimeout(() => r(null), 5000))]);
  const helpUrl = help ? help.url() : '';
  check(helpUrl.endsWith('/Help/helpsort.html'), `"Помощь" opened "${helpUrl}"`);
  // The program's tab comes back in front: a tab behind draws no frames.
  const helpPage = help ? await help.page() : null;
  if (helpPage) await helpPage.close();
  await page.bringToFront();

  // The comparison window.
  await chooseMenuItem(page, 'TForm1', '<- Назад ');
  await page.click('#TMainForm [data-name="BitBtn1"]');
  check(await shown(page, 'TForm4'), 'the comparison window did not open');
  await page.click('#TForm4 [data-name="Edit1"]');
  await page.keyboard.type('100');
  await page.click('#TForm4 [data-name="BStart"]');
  check(await caption(page, 'TForm4', 'L1Srav') === '4950',
        `straight selection of 100 elements made ${await caption(page, 'TForm4', 'L1Srav')}`);

  // The end.
  await page.click('#TForm4 [data-name="BQuit"]');
  await page.click('#TMainForm [data-name="BQuit"]');
  const notice = await page.$eval('#ended', (e) => (e.hidden ? '' : e.textContent));
  check(notice.includes('Программа завершена'), 'the page does not say that the program ended');
  const unexpected = errors.filter((error) => !error.includes('/Images/7.jpg'));
  check(unexpected.length === 0, 'the page reported errors:\n' + unexpected.join('\n'));
  const outside = await charactersOutsideFaces(page);
  check(outside.length === 0, 'characters shown outside their faces:\n' + outside.join('\n'));
  console.log(`web learner: sorted in ${clicks} clicks, comparison and end as expected`);
} catch (error) {
  failed = true;
  console.error('web learner: FAILED: ' + error.message);
} finally {
  await close();
  server.close();
}
process.exit(failed ? 1 : 0);
