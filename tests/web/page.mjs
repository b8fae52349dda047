// What the browser tests share: Debian's Chromium, headless, with a fresh profile that talks to
// no one, and the page of the web version in a tab of the windows' size.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export { serveFolder } from './server.mjs';

// Debian's Chromium, headless; the profile is thrown away with the browser. It speaks Russian, the
// program's own language, as a learner's browser that the page's texts are written for.
export async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sortdemo-chromium-'));
  fs.mkdirSync(path.join(profile, 'Default'));
  fs.writeFileSync(path.join(profile, 'Default', 'Preferences'),
                   JSON.stringify({ intl: { accept_languages: 'ru-RU,ru' } }));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--disable-dev-shm-usage'],
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// The browser's choice of web font faces, run in the page (window.sortdemoFaces): of the faces
// `faces` (each with family, weight, style and unicodeRange as a FontFace has them), those the
// browser draws text of the computed style `style` with: its first family, the nearest style and
// weight. inRange(face, code) says whether the face's unicode-range holds the character.
export function installFaceMatching() {
  const inRange = (face, code) => (face.unicodeRange || 'U+0-10FFFF').split(',').some((piece) => {
    const [low, high = low] = piece.trim().replace(/^U\+/i, '').split('-');
    return code >= parseInt(low, 16) && code <= parseInt(high, 16);
  });
  const facesFor = (faces, style) => {
    const family = style.fontFamily.split(',')[0].trim().replace(/^["']|["']$/g, '');
    let found = faces.filter((face) => face.family.replace(/["']/g, '') === family);
    const italic = style.fontStyle !== 'normal';
    const sameStyle = found.filter((face) => (face.style !== 'normal') === italic);
    if (sameStyle.length > 0) found = sameStyle;
    const bold = Number(style.fontWeight) >= 600 || style.fontWeight === 'bold';
    const isBold = (face) => face.weight === 'bold' || Number(face.weight) >= 600;
    const sameWeight = found.filter((face) => isBold(face) === bold);
    return sameWeight.length > 0 ? sameWeight : found;
  };
  // The page's @font-face rules as faces, each with the file it is fetched from.
  const declaredFaces = () => {
    const faces = [];
    for (const sheet of document.styleSheets) {
      for (const rule of sheet.cssRules) {
        if (!(rule instanceof CSSFontFaceRule)) continue;
        const value = (name, otherwise) => rule.style.getPropertyValue(name) || otherwise;
        faces.push({
          family: value('font-family', ''), weight: value('font-weight', 'normal'),
          style: value('font-style', 'normal'), unicodeRange: value('unicode-range', ''),
          file: new URL(/url\("?([^")]+)"?\)/.exec(value('src', ''))[1], sheet.href).href,
        });
      }
    }
    return faces;
  };
  window.sortdemoFaces = { inRange, facesFor, declaredFaces };
}

// Records, from the page's first script on, every text the program puts into its windows and
// message boxes with the font it is drawn in (window.sortdemoTextsSeen: family, weight and style
// -> each character -> the controls that showed it). The close box's cross is the page's own
// and drawn in the browser's face.
function recordTexts() {
  const seen = new Map();
  window.sortdemoTextsSeen = seen;
  const note = (text, element) => {
    if (!element || !element.closest('.window, #messages') || element.closest('.closebox')) return;
    const characters = text.replace(/\s/g, '');
    if (!characters) return;
    // An element already gone from the page (a window of a finished scenario) has no computed
    // style; the font its control's layout gave it stays in its style attribute.
    let style = element.isConnected ? getComputedStyle(element) : null;
    if (style === null) {
      for (let place = element; place && style === null; place = place.parentElement) {
        if (place.style && place.style.fontFamily) style = place.style;
      }
      if (style === null) return;
    }
    const key = JSON.stringify([style.fontFamily, style.fontWeight, style.fontStyle]);
    if (!seen.has(key)) seen.set(key, new Map());
    const shownBy = seen.get(key);
    const control = element.closest('[data-name], .message-box');
    const name = control ? control.dataset.name || 'a message box' : element.className;
    for (const character of characters) {
      if (!shownBy.has(character)) shownBy.set(character, new Set());
      shownBy.get(character).add(name);
    }
  };
  const visit = (node, parent) => {
    if (node.nodeType === Node.TEXT_NODE) {
      note(node.textContent, node.parentElement || parent);
      return;
    }
    if (node.nodeType !== Node.ELEMENT_NODE) return;
    const walker = document.createTreeWalker(node, NodeFilter.SHOW_TEXT);
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
      note(text.textContent, text.parentElement);
    }
  };
  new MutationObserver((records) => {
    for (const record of records) {
      if (record.type === 'characterData') visit(record.target, null);
      for (const node of record.addedNodes) visit(node, record.target);
    }
  }).observe(document, { childList: true, subtree: true, characterData: true });
}

// Prepares a tab before it opens the page: face matching and the record of the texts shown.
export async function watchPage(page) {
  await page.evaluateOnNewDocument(installFaceMatching);
  await page.evaluateOnNewDocument(recordTexts);
}

// The characters the program has shown so far that no face of the page it was drawn with holds
// (so the browser drew them in a face of its own), one line each with the font and the controls
// that showed it; empty when every one was in its face's cut-down set.
export async function charactersOutsideFaces(page) {
  return page.evaluate(() => {
    const faces = window.sortdemoFaces.declaredFaces();
    const outside = [];
    for (const [key, shownBy] of window.sortdemoTextsSeen) {
      const [fontFamily, fontWeight, fontStyle] = JSON.parse(key);
      const drawnWith = window.sortdemoFaces.facesFor(faces, { fontFamily, fontWeight, fontStyle });
      for (const [character, controls] of shownBy) {
        const code = character.codePointAt(0);
        if (drawnWith.some((face) => window.sortdemoFaces.inRange(face, code))) continue;
        outside.push(`${fontFamily} ${fontWeight} ${fontStyle}: "${character}" ` +
                     `(U+${code.toString(16).toUpperCase()}) in ${[...controls].join(', ')}`);
      }
    }
    return outside;
  });
}

// A new tab of the size the windows need; the page's errors are collected in `errors`. With
// `locale` ("en-US") the tab's browser speaks that language (navigator.language, the
// Accept-Language header, number formats); `context` is the browser context the tab opens in
// (one of its own keeps its storage apart).
export async function openPage(browser, address, { locale, context } = {}) {
  const page = await (context ?? browser).newPage();
  await page.setViewport({ width: 1024, height: 768 });
  if (locale) {
    const session = await page.createCDPSession();
    await session.send('Emulation.setUserAgentOverride',
                       { userAgent: await browser.userAgent(), acceptLanguage: locale });
    await session.send('Emulation.setLocaleOverride', { locale });
  }
  await watchPage(page);
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') {
      errors.push(`${message.text()} (${message.location()?.url ?? 'the page'})`);
    }
  });
  await page.goto(address, { waitUntil: 'load' });
  return { page, errors };
}

// Opens the window's menu (its layout name) and chooses the item with this caption, with the mouse.
export async function chooseMenuItem(page, window, text, menu = 'N1') {
  await page.click(`#${window} .menubar > .menu[data-name="${menu}"]`);
  const items = await page.$$(`#${window} .menu.open .menu-item`);
  for (const item of items) {
    if ((await item.evaluate((e) => e.querySelector('.menu-text').textContent)) === text) {
      await item.click();
      return;
    }
  }
  throw new Error(`${window} has no menu item "${text}"`);
}

// Sets the method window's row with "Свой массив...", typed into the dialog as a learner does.
export async function setOwnRow(page, window, row) {
  await chooseMenuItem(page, window, 'Свой массив...', 'NLearner');
  await page.waitForSelector('#TOwnValues:not([hidden])');
  await page.click('#TOwnValues [data-name="EditValues"]', { clickCount: 3 });
  await page.keyboard.type(row.join(' '));
  await page.click('#TOwnValues [data-name="ButtonOk"]');
  await page.waitForSelector('#TOwnValues', { hidden: true });
}

// The values the window's first n tiles show, from their pictures.
export function shownRow(page, window, n) {
  return page.evaluate((name, count) => {
    const values = [];
    for (let k = 1; k <= count; ++k) {
      const src = document.querySelector(`#${name} [data-name="Image${k}"]`).getAttribute('src');
      values.push(Number(/(\d+)\.jpg$/.exec(src ?? '')?.[1] ?? 0));
    }
    return values;
  }, window, n);
}
