// Runs scenario files in headless Chromium, on the web host of the scenario page:
//   node tests/web/scenarios.mjs [--language-sweep en] BUILD_WEB/scenario-page FILE...
// (a language sweep runs the files' steps in that language and lists every text the page shows,
// or tells a screen reader, that is still in Russian, as the desktop's runner does).
// The page's own scenario runner reads each file (in the page's file system, with the example
// lessons beside them in Lessons/) and acts on the page; this prints its report
// and its closing line ("N passed, N failed") and exits with its status. It fails as well when a
// character the scenarios made the page show is missing from the face it was drawn with (the
// faces are cut down to the program's characters).
import fs from 'node:fs';
import path from 'node:path';
import { serveFolder, launchBrowser, openPage, charactersOutsideFaces } from './page.mjs';

const args = process.argv.slice(2);
let sweep = '';
const sweepAsked = args[0] === '--language-sweep';
if (sweepAsked) {
  sweep = args[1] ?? '';
  args.splice(0, 2);
}
const [pageFolder, ...files] = args;
if (!pageFolder || files.length === 0 || (sweepAsked && !sweep)) {
  console.error('usage: node scenarios.mjs [--language-sweep en] SCENARIO_PAGE_FOLDER FILE...');
  process.exit(2);
}

const { server, address } = await serveFolder(pageFolder);
const { browser, close } = await launchBrowser();
let status = 2;
try {
  const { page, errors } = await openPage(browser, address);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true,
                             { timeout: 30000 });
  // The files keep their names in the page's file system, so the report names them as given.
  // Beside them stand the example lessons in Lessons/, as in the folder the desktop's runner
  // works in (the build folder).
  const read = (file, name) => ({ name, text: fs.readFileSync(file, 'utf8') });
  const lessonFolder = path.join(pageFolder, 'Lessons');
  const lessons = fs.existsSync(lessonFolder)
    ? fs.readdirSync(lessonFolder).map((file) => read(path.join(lessonFolder, file),
                                                      'Lessons/' + file))
    : [];
  const scenarios = files.map((file) => read(file, file));
  const result = await page.evaluate((written, run, language) => {
    for (const { name, text } of [...written, ...run]) {
      const folder = name.substring(0, name.lastIndexOf('/'));
      if (folder) Module.FS.mkdirTree(folder);
      Module.FS.writeFile(name, text);
    }
    return Module.runScenarioFiles(run.map((s) => s.name), language);
  }, lessons, scenarios, sweep);
  process.stdout.write(result.report);
  status = result.status;
  const outside = await charactersOutsideFaces(page);
  if (outside.length > 0) {
    console.error('characters shown outside their faces:\n' + outside.join('\n'));
    status = 1;
  }
  if (errors.length > 0) {
    console.error('the page reported errors:\n' + errors.join('\n'));
    status = 1;
  }
} finally {
  await close();
  server.close();
}
process.exit(status);
