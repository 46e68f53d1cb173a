// The page as an app: served by tools/serve_web.py from a copy of web-dist, its download
// with a progress bar and a retry, its manifest, its service worker, an offline start and a
// new build taking over. Each check reports to `checks` as browser_test.mjs's do.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

import { decodePng } from './png.mjs';

const shown = (selector) => {
  const e = document.querySelector(selector);
  return !!e && !e.closest('[hidden]');
};

// tools/serve_web.py on the loopback's `port` (0: a free one), serving `dir`; resolves to
// { base, stop } once it listens.
export function startServer(root, dir, port = 0) {
  const child = spawn('python3', [path.join(root, 'tools/serve_web.py'), '--dir', dir, '--port', String(port)],
    { env: { ...process.env, LEXIDECK_SERVE_QUIET: '1' }, stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let said = '';
    child.on('exit', (code) => reject(new Error(`serve_web.py ended with ${code}: ${said}`)));
    child.stdout.on('data', (chunk) => {
      said += chunk;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(said);
      if (m) resolve({ base: `http://127.0.0.1:${m[1]}/`, stop: () => child.kill() });
    });
  });
}

// A request as given (no path clean-up), for what a browser would not send.
function request(base, pathname, headers = {}) {
  const { hostname, port } = new URL(base);
  return new Promise((resolve, reject) => {
    http.get({ hostname, port, path: pathname, headers }, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

// The server sends the page's files gzipped to a browser that takes gzip, and nothing from
// outside the folder it serves (the build folder beside web-dist holds CMakeCache.txt).
export async function checkServer(base, dist, checks) {
  const name = 'the server sends gzip copies and only the files of web-dist';
  const plain = await request(base, '/lexideck.wasm');
  const packed = await request(base, '/lexideck.wasm', { 'Accept-Encoding': 'gzip, deflate, br' });
  const outside = await Promise.all(['/../CMakeCache.txt', '/%2e%2e/CMakeCache.txt', '/..%2fCMakeCache.txt', '/icons/']
    .map(async (p) => [p, (await request(base, p)).status]));
  const wrong = [];
  if (plain.status !== 200 || plain.headers['content-encoding']) wrong.push('plain wasm ' + plain.status);
  if (packed.headers['content-encoding'] !== 'gzip' || packed.body.length >= plain.body.length ||
      !zlib.gunzipSync(packed.body).equals(plain.body))
    wrong.push(`gzip wasm: ${packed.headers['content-encoding']}, ${packed.body.length} bytes`);
  if (plain.headers['content-type'] !== 'application/wasm') wrong.push('wasm sent as ' + plain.headers['content-type']);
  for (const [p, status] of outside) if (status !== 404) wrong.push(`${p}: ${status}`);
  if (!fs.existsSync(path.join(dist, '..', 'CMakeCache.txt'))) wrong.push('no CMakeCache.txt beside web-dist to ask for');
  if (wrong.length === 0) checks.pass(name, `wasm ${plain.body.length} bytes, ${packed.body.length} gzipped`);
  else checks.fail(name, wrong.join('; '));
}

// The first visit: the packed data is held back while the bar shows what came, then fails;
// the page must offer a retry, and the retry must start the game. `load` waits for the
// first frame after what it is given.
export async function failThenRetry(page, url, out, checks, load, expectFailures) {
  const name = 'a failed download shows the bytes loaded and a retry that starts the game';
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route('**/lexideck.data', async (route) => {
    await held;
    await route.abort('connectionfailed');
  });
  expectFailures(true);
  await page.goto(url);
  await page.waitForFunction(() => /of/.test(document.getElementById('bytes').textContent) &&
    parseFloat(document.querySelector('#bar > div').style.width) > 0);
  await page.screenshot({ path: path.join(out, 'loading.png') });
  const progress = await page.evaluate(() => [document.getElementById('bytes').textContent,
    document.querySelector('#bar > div').style.width]);
  release();
  await page.waitForFunction(shown, '#retry');
  await page.screenshot({ path: path.join(out, 'retry.png') });
  const said = await page.evaluate(() => document.getElementById('status').innerText.replace(/\s+/g, ' '));
  await page.unroute('**/lexideck.data');
  expectFailures(false);
  const started = await load(() => Promise.all([page.waitForEvent('load'), page.click('#retry')]));
  if (/could not be downloaded/.test(said) && !/Error|HTTP|net::/.test(said))
    checks.pass(name, `bar at ${progress[1]} with "${progress[0]}"; "${said}"`);
  else checks.fail(name, `said "${said}", progress ${progress}`);
  return started;
}

// Chromium offers to install the page (it fires beforeinstallprompt): the page shows its
// Install button; its ✕ puts it away for good, so that it covers no picture of the game.
export async function installOffer(page, out, checks) {
  const name = 'the browser\'s install offer shows an Install button, put away for good by its ✕';
  try {
    await page.waitForFunction(shown, '#install', { timeout: 10000 });
    await page.screenshot({ path: path.join(out, 'install.png') });
    const label = await page.evaluate(() => document.querySelector('#install button').textContent);
    await page.click('#install button[aria-label]');
    const gone = await page.evaluate(() => document.getElementById('install').hidden &&
      localStorage.getItem('lexideck.install-declined') === '1');
    if (/Install/.test(label) && gone) checks.pass(name, `"${label}"`);
    else checks.fail(name, `label "${label}", put away ${gone}`);
  } catch (e) {
    checks.fail(name, e.message);
  }
}

function pngSize(buffer) {
  const picture = decodePng(buffer);
  return `${picture.width}x${picture.height}`;
}

// The manifest as Chromium reads it, its fields, and each icon fetched and measured.
export async function checkManifest(cdp, base, checks) {
  const name = 'the web app manifest is served, valid, and its icons have their sizes';
  const { url, errors, data } = await cdp.send('Page.getAppManifest');
  const wrong = (errors || []).map((e) => `manifest: ${e.message}`);
  const manifest = data ? JSON.parse(data) : {};
  const want = { name: 'Lexideck', short_name: 'Lexideck', display: 'standalone', orientation: 'portrait',
    theme_color: '#2b2d6e', background_color: '#2b2d6e' };
  for (const [key, value] of Object.entries(want))
    if (manifest[key] !== value) wrong.push(`${key} is ${JSON.stringify(manifest[key])}`);
  if (!manifest.description) wrong.push('no description');
  const icons = manifest.icons || [];
  for (const icon of icons) {
    const got = await request(base, new URL(icon.src, url).pathname);
    if (got.status !== 200) wrong.push(`${icon.src}: ${got.status}`);
    else if (pngSize(got.body) !== icon.sizes) wrong.push(`${icon.src} is ${pngSize(got.body)}, not ${icon.sizes}`);
  }
  for (const size of ['192x192', '512x512'])
    if (!icons.some((i) => i.sizes === size && (i.purpose || 'any').includes('any'))) wrong.push(`no ${size} icon`);
  if (!icons.some((i) => (i.purpose || '').includes('maskable'))) wrong.push('no maskable icon');
  if (wrong.length === 0) checks.pass(name, `${icons.length} icons`);
  else checks.fail(name, wrong.join('; '));
}

// The service worker controls the page and has kept every file it names.
export async function checkServiceWorker(page, checks, waitSeconds) {
  const name = 'the service worker registers, controls the page and keeps the page\'s files';
  try {
    await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: waitSeconds * 1000 });
    const kept = await page.evaluate(async () => {
      const names = (await caches.keys()).filter((k) => k.startsWith('lexideck-'));
      const cache = await caches.open(names[0]);
      const files = (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1));
      return { names, files, script: navigator.serviceWorker.controller.scriptURL };
    });
    const needed = ['lexideck.html', 'lexideck.js', 'lexideck.wasm', 'lexideck.data', 'meanings.txt.gz', 'manifest.webmanifest'];
    const missing = needed.filter((f) => !kept.files.includes(f));
    if (kept.names.length === 1 && missing.length === 0) checks.pass(name, `${kept.names[0]}, ${kept.files.length} files`);
    else checks.fail(name, `caches ${kept.names}, missing ${missing}`);
    return kept.names[0];
  } catch (e) {
    checks.fail(name, e.message);
    return null;
  }
}

// Without a network the page is reloaded: the game must start from what the worker kept.
export async function offlineStart(context, page, out, checks, load, expectFailures) {
  const name = 'an offline reload after one visit starts the game';
  expectFailures(true);
  await context.setOffline(true);
  try {
    const took = await load(() => page.reload());
    await page.screenshot({ path: path.join(out, 'offline-start.png') });
    const frames = await page.evaluate(() => window.lexideckFramesDrawn);
    checks.pass(name, `first frame after ${took.toFixed(2)} s offline, ${frames} frames`);
  } catch (e) {
    checks.fail(name, e.message);
  } finally {
    await context.setOffline(false);
    expectFailures(false);
  }
}

// Until `predicate` (evaluated in the page, and awaited there) is true, asked every 100 ms;
// throws after `seconds`. page.waitForFunction cannot do this: it takes the promise an
// async predicate returns for a true answer, and so never waits.
async function untilTrue(page, predicate, arg, seconds, what) {
  const end = Date.now() + seconds * 1000;
  while (!(await page.evaluate(predicate, arg))) {
    if (Date.now() > end) throw new Error(`waited ${seconds} s for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// A new build on the server (its worker says another build id): at the next start it has
// replaced the old one's cache, and the start after says so in one line.
export async function newBuildTakesOver(page, dist, oldCache, out, checks, load, waitSeconds) {
  const name = 'a new build replaces the old cache at the next start and says so';
  // A new build changes its worker's id and the page's own: both say the new one.
  const worker = path.join(dist, 'sw.js');
  const build = /const BUILD = '([^']+)'/.exec(fs.readFileSync(worker, 'utf8'))[1];
  for (const file of [worker, path.join(dist, 'lexideck.html')]) {
    fs.writeFileSync(file, fs.readFileSync(file, 'utf8').split(build).join('f'.repeat(build.length)));
    fs.rmSync(file + '.gz', { force: true });
  }
  try {
    await load(() => page.reload());
    await untilTrue(page, async (old) => {
      const keys = (await caches.keys()).filter((k) => k.startsWith('lexideck-'));
      return keys.length === 1 && keys[0] !== old;
    }, oldCache, waitSeconds, 'the new build\'s cache alone');
    await load(() => page.reload());
    await page.waitForFunction(shown, '#toast', { timeout: waitSeconds * 1000 });
    await page.screenshot({ path: path.join(out, 'new-build.png') });
    const said = await page.evaluate(() => document.getElementById('toast').textContent);
    if (/updated/.test(said)) checks.pass(name, `"${said}"`);
    else checks.fail(name, `said "${said}"`);
  } catch (e) {
    // What the caches and the worker's registration hold, to tell which step never came.
    const state = await page.evaluate(async () => {
      const keys = (await caches.keys()).filter((k) => k.startsWith('lexideck-'));
      const r = await navigator.serviceWorker.getRegistration();
      const at = (w) => (w ? w.state : 'none');
      return `caches ${keys.join(', ')}; worker active ${at(r && r.active)}, waiting ${at(r && r.waiting)}, ` +
        `installing ${at(r && r.installing)}; controlled ${!!navigator.serviceWorker.controller}, ` +
        `build kept ${localStorage.getItem('lexideck.build')}`;
    }).catch((err) => `no state: ${err.message}`);
    await page.screenshot({ path: path.join(out, 'new-build-failed.png') }).catch(() => {});
    checks.fail(name, `${e.message} (${state})`);
  }
}
