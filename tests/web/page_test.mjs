// The page in a real browser (Debian's Chromium, headless), held against the
// desktop program: the same gestures played at both, on the page with the
// browser's pointer and keys and on the desktop with the headless host
// (tools/replay), must leave the same screen, and the same file when saved.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { DESKTOP_BIN, PAGE_DIR, SAMPLES, Screen, difference, findChromium, openBrowser, playOnDesktop,
         servePage } from './page_driver.mjs';

const missing = !fs.existsSync(path.join(PAGE_DIR, 'tambex.wasm')) ? `no page built in ${PAGE_DIR}`
              : !fs.existsSync(path.join(DESKTOP_BIN, 'tambex_replay')) ? `no tambex_replay in ${DESKTOP_BIN}`
              : !findChromium() ? 'no chromium on PATH' : null;
const SAMPLE = path.join(SAMPLES, 'desktop', 'gemxm_DESKHI.ICN');
const DAMAGED = path.join(SAMPLES, 'ico', 'imagers_crash-981fee30.ico');
const haveSamples = fs.existsSync(SAMPLE) && fs.existsSync(DAMAGED);
const noSamples = haveSamples ? false : `sample icon files not found under ${SAMPLES}`;

const CTRL = 0x04;

let served;
before(async () => {
  if (!missing) served = await servePage();
});
after(() => {
  if (served) served.server.close();
});

// The page in a browser of its own, with a fresh profile: nothing a test
// keeps in the browser's storage reaches another.
async function withPage(body) {
  const browser = await openBrowser();
  try {
    const screen = new Screen(await browser.context.newPage());
    await screen.load(served.url);
    await body(screen);
    assert.deepEqual(screen.errors, [], 'the page ran without errors');
  } finally {
    await browser.close();
  }
}

// Both screens are kept as pictures (PPM) when they differ, to look at.
function sameScreen(page, desktop, what) {
  const d = difference(page, desktop);
  if (d.count === 0) return;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tambex-screens-'));
  const ppm = (rgb) => Buffer.concat([Buffer.from('P6\n640 480\n255\n'), rgb]);
  fs.writeFileSync(path.join(dir, 'page.ppm'), ppm(page));
  fs.writeFileSync(path.join(dir, 'desktop.ppm'), ppm(desktop));
  assert.fail(`${what}: ${d.count} pixels differ from the desktop program's screen, the first at ` +
              `${JSON.stringify(d.first)} (both in ${dir})`);
}

// Plays the gestures at the page; a file to open is given through the file
// input or dropped on the page. Returns the screens by tag.
async function playOnPage(screen, steps, files, how) {
  const screens = {};
  let given = 0;
  for (const step of steps) {
    if (step[0] === 'screen') {
      screens[step[1]] = await screen.rgb();
    } else if (step[0] === 'open') {
      const name = step[1];
      if (how === 'drop') {
        await screen.drop(name, files[name]);
      } else {
        const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tambex-pick-'));
        fs.writeFileSync(path.join(dir, name), files[name]);
        await screen.pick([path.join(dir, name)]);
      }
      await screen.handed(++given);
      await screen.rest();
    } else {
      await screen.play(step);
    }
  }
  return screens;
}

describe('the page', { skip: missing || false }, () => {
  test('the first frame shows the desktop and the menu bar, as the desktop program starts', async () => {
    const home = fs.mkdtempSync(path.join(os.tmpdir(), 'tambex-config-'));
    const desktop = playOnDesktop([['screen', 'start']], {}, home);
    await withPage(async (screen) => {
      sameScreen(await screen.rgb(), desktop.screens.start, 'the first frame');
      // The menu bar's titles are drawn: black on white at its top.
      const first = await screen.rgb();
      let black = 0;
      for (let i = 0; i < 640 * 18 * 3; i += 3) if (first[i] === 0 && first[i + 1] === 0 && first[i + 2] === 0) ++black;
      assert.ok(black > 200, `the menu bar holds ${black} black pixels`);
      // Idle, the program stays in its wait: nothing runs until input comes.
      const waits = await screen.page.evaluate(() => window.tambexIdle);
      await screen.page.waitForTimeout(300);
      assert.equal(await screen.page.evaluate(() => window.tambexIdle), waits, 'no wait ended while idle');
    });
  });

  test('a file given to the file input opens with its icons; an edit in the editor is saved and downloads ' +
       'with the bytes the desktop program writes', { skip: noSamples }, async () => {
    const name = 'gemxm_DESKHI.ICN';
    const files = { [name]: fs.readFileSync(SAMPLE) };
    const steps = [
      ['open', name], ['screen', 'opened'],
      ['dclick', 46, 80], ['screen', 'editor'],       // the first icon, into the editor
      ['click', 100, 150], ['screen', 'painted'],     // one cell painted with the ink
      ['click', 8, 27],                               // the editor's closer stores the icon back
      ['key', 'Control+s', 0x1F13, CTRL], ['screen', 'saved'],
    ];
    const home = fs.mkdtempSync(path.join(os.tmpdir(), 'tambex-config-'));
    const desktop = playOnDesktop(steps, files, home);
    const written = fs.readFileSync(path.join(desktop.dir, name));
    assert.notDeepEqual(written, files[name], 'the desktop program saved the edit');

    await withPage(async (screen) => {
      const download = screen.page.waitForEvent('download');
      const page = await playOnPage(screen, steps, files, 'pick');
      for (const tag of ['opened', 'editor', 'painted', 'saved']) sameScreen(page[tag], desktop.screens[tag], tag);
      const got = await download;
      assert.equal(got.suggestedFilename(), name);
      const bytes = fs.readFileSync(await got.path());
      assert.ok(bytes.equals(written), `the download (${bytes.length} bytes) is what the desktop program wrote ` +
                                       `(${written.length} bytes)`);
    });
  });

  test('preferences chosen are kept across a reload of the page', async () => {
    const choose = [
      ['move', 135, 8], ['click', 180, 138],          // Edit > Preferences...
      ['click', 275, 288], ['click', 212, 345],       // the windows' colour: cyan
      ['click', 427, 336],                            // OK
    ];
    const look = [['move', 135, 8], ['click', 180, 138], ['screen', 'prefs']];
    const home = fs.mkdtempSync(path.join(os.tmpdir(), 'tambex-config-'));
    playOnDesktop(choose, {}, home);
    const desktop = playOnDesktop(look, {}, home);  // a new run of the program reads them back

    await withPage(async (screen) => {
      await playOnPage(screen, choose, {}, 'pick');
      await screen.page.waitForFunction(() => window.Module.filesKept(), null, { timeout: 10000 });
      await screen.load(served.url);                   // the page again, the program started anew
      const page = await playOnPage(screen, look, {}, 'pick');
      sameScreen(page.prefs, desktop.screens.prefs, 'the preferences after the reload');
    });
  });

  test('a damaged file dropped on the page gives the desktop program\'s alert, and the page goes on',
       { skip: noSamples }, async () => {
    const bad = 'imagers_crash-981fee30.ico', good = 'gemxm_DESKHI.ICN';
    const files = { [bad]: fs.readFileSync(DAMAGED), [good]: fs.readFileSync(SAMPLE) };
    const steps = [['open', bad], ['screen', 'alert'], ['key', 'Enter', 0x1C0D, 0], ['screen', 'after'],
                   ['open', good], ['screen', 'then']];
    const home = fs.mkdtempSync(path.join(os.tmpdir(), 'tambex-config-'));
    const desktop = playOnDesktop(steps, files, home);
    await withPage(async (screen) => {
      const page = await playOnPage(screen, steps, files, 'drop');
      for (const tag of ['alert', 'after', 'then']) sameScreen(page[tag], desktop.screens[tag], tag);
    });
  });
});
