// The page's figures, measured in one run of the system's Chromium and held
// against the desktop program's benchmarks run beside it:
//   - the size of the page's files (wasm, script, data, the page): <= 1.5 MB;
//   - load to first frame (from the start of navigation): <= 300 ms;
//   - a full redraw of a full-screen window of 72 icons and the presentation
//     of the whole screen on the canvas, as a multiple of a memset of the
//     screen measured in the same browser, against the same multiple on the
//     desktop (bench_redraw and bench_host, each against its own memset):
//     at most 3 times it.
// Not a test: it prints the figures and whether each is within its goal.
//   node bench/web_bench.mjs      (after ./run --web or ./test built the page)
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { PAGE_DIR, ROOT, SAMPLES, Screen, openBrowser, servePage } from '../tests/web/page_driver.mjs';

const BENCH_DIR = process.env.TAMBEX_BENCH_DIR || path.join(ROOT, 'build', 'bin');
const SAMPLE = path.join(SAMPLES, 'desktop', 'gemxm_DESKHI.ICN');

function line(what, value, goal, ok) {
  console.log(`${what.padEnd(52)} ${value.padStart(14)}   goal ${goal.padEnd(12)} ${ok ? 'within' : 'OVER'}`);
}

// Google Benchmark's mean real time of each benchmark matched, in ms.
function desktopFigures(program, filter) {
  const r = spawnSync(path.join(BENCH_DIR, program), [`--benchmark_filter=${filter}`, '--benchmark_format=json',
                                                      '--benchmark_repetitions=3',
                                                      '--benchmark_report_aggregates_only=true'],
                      { encoding: 'utf8', env: { ...process.env, TAMBEX_SAMPLES_DIR: SAMPLES } });
  if (r.status !== 0) throw new Error(`${program} failed: ${r.stderr}`);
  const out = {};
  for (const b of JSON.parse(r.stdout).benchmarks) {
    if (b.aggregate_name !== 'median') continue;
    const scale = { ns: 1e-6, us: 1e-3, ms: 1 }[b.time_unit];
    out[b.run_name] = b.real_time * scale;
  }
  return out;
}

// Milliseconds an iteration of the page's measurement, taken over at least
// 300 ms of work once warmed up.
async function pageFigure(page, fn) {
  await page.evaluate(({ fn }) => window.Module[fn](20), { fn });
  let n = 20, ms = 0;
  for (;;) {
    ms = await page.evaluate(({ fn, n }) => window.Module[fn](n), { fn, n });
    if (ms < 0) return ms;
    if (ms * n >= 300 || n >= 1 << 20) return ms;
    n *= 4;
  }
}

const files = ['index.html', 'tambex.js', 'tambex.wasm', 'tambex.data'];
const sizes = Object.fromEntries(files.map((f) => [f, fs.statSync(path.join(PAGE_DIR, f)).size]));
const total = Object.values(sizes).reduce((a, b) => a + b, 0);
console.log('The page\'s files: ' + files.map((f) => `${f} ${(sizes[f] / 1024).toFixed(0)} KiB`).join(', '));
line('page files', `${(total / 1e6).toFixed(3)} MB`, '<= 1.5 MB', total <= 1.5e6);

const served = await servePage();
const browser = await openBrowser({ width: 1280, height: 800 });
try {
  const page = await browser.context.newPage();
  const screen = new Screen(page);
  // Load to first frame, five times (the first fills the browser's caches).
  const loads = [];
  for (let i = 0; i < 5; ++i) {
    await screen.load(served.url);
    loads.push(await page.evaluate(() => window.tambexFirstFrame));
  }
  const sorted = [...loads].sort((a, b) => a - b);
  console.log('Loads to first frame (ms): ' + loads.map((v) => v.toFixed(0)).join(', '));
  line('load to first frame (median)', `${sorted[2].toFixed(0)} ms`, '<= 300 ms', sorted[2] <= 300);
  line('load to first frame (first, nothing cached)', `${loads[0].toFixed(0)} ms`, '<= 300 ms', loads[0] <= 300);

  if (!fs.existsSync(SAMPLE)) {
    console.log(`The redraw figures need ${SAMPLE}: skipped.`);
  } else {
    await screen.pick([SAMPLE]);
    await screen.handed(1);
    await screen.rest();
    const redraw = await pageFigure(page, '_tambex_bench_redraw');
    const present = await pageFigure(page, '_tambex_bench_present');
    const memset = await pageFigure(page, '_tambex_bench_memset');
    if (redraw < 0) throw new Error('no document window on the page');

    const d = { ...desktopFigures('bench_redraw', 'BM_RedrawFullScreen72|BM_Floor_ScreenMemset'),
                ...desktopFigures('bench_host', 'BM_HostPresent/1$') };
    const dRedraw = d['BM_RedrawFullScreen72'], dPresent = d['BM_HostPresent/1'], dMemset = d['BM_Floor_ScreenMemset'];
    const us = (ms) => `${(ms * 1000).toFixed(1)} us`;
    console.log(`Page:    redraw ${us(redraw)}, presentation ${us(present)}, screen memset ${us(memset)}`);
    console.log(`Desktop: redraw ${us(dRedraw)}, presentation ${us(dPresent)}, screen memset ${us(dMemset)}`);
    const pageRatio = (redraw + present) / memset, desktopRatio = (dRedraw + dPresent) / dMemset;
    console.log(`Redraw and presentation in memsets: page ${pageRatio.toFixed(1)}, desktop ${desktopRatio.toFixed(1)}`);
    const times = pageRatio / desktopRatio;
    line('redraw + presentation, page / desktop (in memsets)', `${times.toFixed(2)} x`, '<= 3 x', times <= 3);
    const rr = (redraw / memset) / (dRedraw / dMemset), pr = (present / memset) / (dPresent / dMemset);
    console.log(`  of which: redraw ${rr.toFixed(2)} x, presentation ${pr.toFixed(2)} x the desktop's`);
  }
} finally {
  await browser.close();
  served.server.close();
}
