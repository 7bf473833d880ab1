// Driving the page in the system's Chromium (playwright-core, no browser of
// its own): a static server for the built page on the loopback, a browser
// with a fresh profile, and gestures at screen pixels of the GEM screen, as
// the headless host's tests make them.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const ROOT = path.resolve(here, '../..');
export const PAGE_DIR = process.env.TAMBEX_WEB_DIR || path.join(ROOT, 'build-web');
export const DESKTOP_BIN = process.env.TAMBEX_BIN_DIR || path.join(ROOT, 'build', 'bin');
export const SAMPLES = path.resolve(ROOT, '..', 'shared', 'samples');

const require_ = (await import('node:module')).createRequire(path.join(ROOT, 'web', 'package.json'));
const { chromium } = require_('playwright-core');

// The Chromium on PATH (Debian's), or the one a setting names.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      try { fs.accessSync(p, fs.constants.X_OK); return p; } catch { /* not here */ }
    }
  }
  return null;
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

// Serves the page's folder on a free loopback port.
export async function servePage(dir = PAGE_DIR) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export const CHROMIUM_FLAGS = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                               '--disable-component-update', '--disable-sync'];

// A browser with a profile of its own (kept across reloads of its pages).
export async function openBrowser(viewport = { width: 1400, height: 1100 }) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tambex-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(), headless: true, args: CHROMIUM_FLAGS, viewport, acceptDownloads: true });
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, close };
}

export class Screen {
  constructor(page) { this.page = page; this.errors = []; page.on('pageerror', (e) => this.errors.push(e.message)); }

  async load(url) {
    await this.page.goto(url);
    await this.page.waitForFunction(() => window.tambexFirstFrame !== undefined && window.Module.atRest
                                           && window.Module.atRest(), null, { timeout: 20000 });
  }

  // Waits until the program has done all it was given and waits for input.
  async rest() {
    await this.page.waitForFunction(() => window.Module.atRest(), null, { timeout: 20000, polling: 10 });
  }

  async point(x, y) {
    const r = await this.page.evaluate(() => {
      const b = document.getElementById('screen').getBoundingClientRect();
      return { left: b.left, top: b.top, sx: b.width / 640, sy: b.height / 480 };
    });
    return { x: r.left + (x + 0.5) * r.sx, y: r.top + (y + 0.5) * r.sy };
  }

  // The canvas as RGB bytes, row after row: the screen the program drew.
  async rgb() {
    const b64 = await this.page.evaluate(() => {
      const c = document.getElementById('screen');
      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      let s = '';
      for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
      return btoa(s);
    });
    return Buffer.from(b64, 'base64');
  }

  // Waits until the page has handed n files in all to the program.
  async handed(n) {
    await this.page.waitForFunction((n) => (window.Module.filesGiven || 0) >= n, n, { timeout: 20000 });
  }

  // Files handed to the page's file input, as a person picks them.
  async pick(files) {
    await this.page.setInputFiles('#files', files);
  }

  // A file dropped on the page.
  async drop(name, bytes) {
    const data = await this.page.evaluateHandle(({ name, b64 }) => {
      const dt = new DataTransfer();
      const raw = atob(b64), bytes = new Uint8Array(raw.length);
      for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
      dt.items.add(new File([bytes], name));
      return dt;
    }, { name, b64: Buffer.from(bytes).toString('base64') });
    await this.page.dispatchEvent('body', 'drop', { dataTransfer: data });
  }

  // One gesture (see GESTURES below); each ends when the program rests again.
  async play(step) {
    const [verb, ...args] = step;
    const m = this.page.mouse;
    if (verb === 'move') {
      const p = await this.point(args[0], args[1]);
      await m.move(p.x, p.y);
    } else if (verb === 'click') {
      const p = await this.point(args[0], args[1]);
      await m.click(p.x, p.y);
    } else if (verb === 'dclick') {
      const p = await this.point(args[0], args[1]);
      await m.dblclick(p.x, p.y);
    } else if (verb === 'key') {
      await this.page.keyboard.press(args[0]);
    } else {
      throw new Error('not a gesture: ' + verb);
    }
    await this.rest();
  }
}

// Gestures as both sides take them: ['move'|'click'|'dclick', x, y],
// ['key', page's name, BIOS code, shift state], ['open', name] (a file given
// to the page, handed to the desktop program the same way), and
// ['screen', tag] (the screen at that point, for comparing).
export function gestureScript(steps, dir) {
  return steps.map((s) => {
    if (s[0] === 'key') return `key ${s[1]} ${s[2].toString(16)} ${s[3].toString(16)}`;
    if (s[0] === 'screen') return `screen ${path.join(dir, s[1] + '.rgb')}`;
    return s.join(' ');
  }).join('\n') + '\n';
}

// Plays the gestures at the desktop program on the headless host in a folder
// of its own holding the given files, with settings of its own (configHome,
// kept by the caller to carry settings over to a later run). Returns the
// screens by tag and the folder.
export function playOnDesktop(steps, files, configHome) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tambex-desktop-'));
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), bytes);
  const script = path.join(dir, 'gestures.txt');
  fs.writeFileSync(script, gestureScript(steps, dir));
  const env = { ...process.env, XDG_CONFIG_HOME: configHome, XDG_STATE_HOME: path.join(dir, '.state') };
  const r = spawnSync(path.join(DESKTOP_BIN, 'tambex_replay'), [script], { cwd: dir, env, encoding: 'utf8' });
  if (r.status !== 0) throw new Error('the desktop program did not play the gestures: ' + r.stderr + (r.error || ''));
  const screens = {};
  for (const s of steps) if (s[0] === 'screen') screens[s[1]] = fs.readFileSync(path.join(dir, s[1] + '.rgb'));
  return { dir, screens };
}

// Where two screens differ: how many pixels and the first of them.
export function difference(a, b) {
  let count = 0, first = null;
  for (let i = 0; i < a.length; i += 3) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) {
      if (!first) first = { x: (i / 3) % 640, y: Math.floor(i / 3 / 640) };
      ++count;
    }
  }
  return { count, first };
}
