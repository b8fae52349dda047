// What the browser tests share: Debian's Chromium, headless, with a fresh profile that talks to
// no one, and the page of the web version in a tab of the windows' size.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export { serveFolder } from './server.mjs';

// Debian's Chromium, headless; the profile is thrown away with the browser.
export async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sortdemo-chromium-'));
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

// A new tab of the size the windows need; the page's errors are collected in `errors`.
export async function openPage(browser, address) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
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
