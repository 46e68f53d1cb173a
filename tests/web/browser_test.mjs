// The web build in headless Chromium on a phone's screen, played by touch the way the
// desktop reference played the same seed (web_reference wrote where to touch and what the
// desktop drew after each touch). Each step waits until the page shows what the desktop
// showed, outside the pixels that move at rest; a step that never gets there fails and
// leaves the desktop's picture and the difference beside the web's in the output folder.
// Before the first tap, a finger lands where it goes and slides off: that places nothing.
// The win is made while the site's storage is full, and must be written once it frees.
// Then a second tab opens the game: it must say the game is open elsewhere, take it over
// when asked, and keep the first tab from writing; and a load with storage full must write
// what waited when the storage frees and the page is hidden or left. The page is served as
// README says, by tools/serve_web.py from a copy of web-dist; its first download fails and
// is retried, its manifest and service worker are checked, it starts again offline, and a
// new build takes over (app.mjs). A key pressed while the WebGL context is lost does nothing
// (contextloss.mjs). Persistent storage is asked for after the win, not before.
// With --landscape and --notched (the desktop's plans of a phone held sideways, without and
// with safe-area insets), the game's opening is played on that screen too (landscape.mjs).
// With --board (a lexideck-server's address that allows the page's origin, served then on
// --page-port), the server's daily is played and sent from the page (online.mjs).
//   node browser_test.mjs --site WEB_DIST_DIR --plan DIR --out DIR [--chromium PATH]
//                         [--landscape DIR --notched DIR] [--board URL --page-port PORT]
// Chromium is --chromium, else $LEXIDECK_CHROMIUM, else chromium on PATH. Waiting for a
// picture gives up after $LEXIDECK_WEB_WAIT_SECONDS (default 45) seconds.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

import { checkManifest, checkServer, checkServiceWorker, failThenRetry, installOffer, newBuildTakesOver,
  offlineStart, startServer } from './app.mjs';
import { findChromium } from './chromium.mjs';
import { comparePictures, diffPicture } from './compare.mjs';
import { decodePng, encodePng } from './png.mjs';
import { fillStorage, freeStorage, parseProgress, savedValues } from './storage.mjs';
import { restAndHiddenTab } from './rest.mjs';
import { keysWhileContextLost } from './contextloss.mjs';
import { landscapeScreens } from './landscape.mjs';
import { onlineBoard } from './online.mjs';

// The share of compared pixels that may differ: over the whole screen, and inside a region
// that must show one thing (the card in its slot, the coins). At rest the two renderers
// differ in some thousandths of a percent of the screen; one other letter on a card is a
// tenth of a percent.
const SCREEN_SHARE = 0.0003;
const REGION_SHARE = 0.02;
// A region mostly covered by moving pixels says nothing; the plan must not ask for one.
const REGION_COMPARED = 0.5;

function parseArguments(argv) {
  const o = { chromium: process.env.LEXIDECK_CHROMIUM };
  for (let i = 2; i < argv.length; i += 2) {
    const flag = argv[i].replace(/^--/, ''), value = argv[i + 1];
    if (!['site', 'plan', 'out', 'chromium', 'landscape', 'notched', 'board', 'page-port'].includes(flag) || value === undefined) {
      console.error(`browser_test: bad argument ${argv[i]}`);
      process.exit(2);
    }
    o[flag] = value;
  }
  if (!o.site || !o.plan || !o.out) {
    console.error('usage: node browser_test.mjs --site DIR --plan DIR --out DIR [--chromium PATH]');
    process.exit(2);
  }
  return o;
}

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');

// A copy of web-dist with a file beside it that must not be served, as in a build folder
// (a new build is laid into the copy later).
function copySite(site) {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), 'lexideck-site-'));
  const dist = path.join(top, 'web-dist');
  fs.cpSync(site, dist, { recursive: true });
  fs.writeFileSync(path.join(top, 'CMakeCache.txt'), 'not for the browser\n');
  return { top, dist };
}

function readPicture(file) {
  return decodePng(fs.readFileSync(file));
}

// Waits until the page shows a step's picture of the plan in planDir; false (with the
// pictures saved in out) if it never does.
function pictureMatcher(page, planDir, plan, out, waitSeconds) {
  const scale = plan.deviceScaleFactor;
  return async (step) => {
    const want = readPicture(path.join(planDir, step.picture));
    const moving = readPicture(path.join(planDir, step.moving));
    const regions = (step.regions || []).map((r) => ({
      name: r.name, x: r.box.x * scale, y: r.box.y * scale, w: r.box.w * scale, h: r.box.h * scale,
    }));
    const deadline = Date.now() + waitSeconds * 1000;
    let shot, result, agree, shots = 0;
    do {
      shot = decodePng(await page.screenshot({ type: 'png' }));
      shots++;
      result = comparePictures(shot, want, moving, plan.tolerance, regions);
      agree = result.share <= SCREEN_SHARE &&
        result.regions.every((r) => r.comparedShare >= REGION_COMPARED && r.share <= REGION_SHARE);
    } while (!agree && Date.now() <= deadline);
    // The web's picture is kept to look at; on a failure with the desktop's and a diff.
    const base = path.join(out, step.picture.replace(/\.png$/, ''));
    fs.writeFileSync(`${base}-web.png`, encodePng(shot.width, shot.height, shot.rgba));
    const where = result.regions.map((r, i) =>
      `${regions[i].name} ${(100 * r.share).toFixed(2)}% of ${(100 * r.comparedShare).toFixed(0)}% compared`);
    const summary = `${(100 * result.share).toFixed(3)}% of the screen differs${where.length ? `, ${where.join(', ')}` : ''}`;
    if (agree) return { ok: true, detail: `${summary}, ${shots} shot${shots > 1 ? 's' : ''}`, shot };
    fs.copyFileSync(path.join(planDir, step.picture), `${base}-desktop.png`);
    const diff = diffPicture(want, moving, result.marks);
    fs.writeFileSync(`${base}-diff.png`, encodePng(diff.width, diff.height, diff.rgba));
    return { ok: false, why: `${summary}; pictures in ${base}-{web,desktop,diff}.png`, shot };
  };
}

class Checks {
  constructor() {
    this.passed = 0;
    this.failed = 0;
  }
  pass(name, detail) {
    this.passed++;
    console.log(`ok: ${name}${detail ? ` (${detail})` : ''}`);
  }
  fail(name, why) {
    this.failed++;
    console.log(`FAILED: ${name}: ${why}`);
  }
}

const WAITING = () => window.lexideckSavesWaiting > 0;

// The winning tap is made with the storage full: the win waits in memory, the storage
// frees, and the retry every few seconds writes it (the step's picture then shows no
// banner about unsaved progress, once it is written).
async function winWithStorageFull(page, checks, waitSeconds) {
  const name = 'a win made while storage is full is written once it frees';
  const fillers = await fillStorage(page);
  const persist = 'persistent storage is asked for after the first win, not before';
  const askedBefore = await page.evaluate(() => window.lexideckPersistAsked);
  return {
    afterTheTap: async () => {
      try {
        await page.waitForFunction(WAITING, null, { timeout: waitSeconds * 1000 });
      } catch (e) {
        checks.fail(name, `no value waits after the winning tap (${fillers} filler keys)`);
      }
      const before = await savedValues(page);
      if (before && before.levelsfinishedkey >= 1) checks.fail(name, 'the win was written into full storage');
      await freeStorage(page);
    },
    afterThePicture: async () => {
      const after = await savedValues(page);
      if (after && after.levelsfinishedkey === 1 && after.totalplayercurrency > 0)
        checks.pass(name, `${fillers} filler keys; written without an event`);
      else checks.fail(name, `saved after freeing: ${JSON.stringify(after)}`);
      const askedAfter = await page.evaluate(() => window.lexideckPersistAsked);
      if (askedBefore === 0 && askedAfter === 1) checks.pass(persist);
      else checks.fail(persist, `asked ${askedBefore} times before the win, ${askedAfter} after`);
    },
  };
}

const shown = (selector) => {
  const e = document.querySelector(selector);
  return !!e && !e.closest('[hidden]');
};

// Tab A plays (won level 1, opened level 2); tab B opens the same page in the same profile.
async function twoTabsAndFullStorage(context, a, url, plan, out, checks, waitSeconds, errors) {
  const timeout = waitSeconds * 1000;
  const b = await context.newPage();
  b.on('pageerror', (e) => errors.push(`page error in the second tab: ${e.message}`));
  b.on('console', (m) => {
    if (m.type() === 'error') errors.push(`console error in the second tab: ${m.text()}`);
  });
  try {
    const before = await a.evaluate(() => localStorage.getItem('lexideck.progress'));
    await b.goto(url);
    await b.waitForFunction(shown, '#elsewhere', { timeout });
    await b.screenshot({ path: path.join(out, 'elsewhere-second-tab.png') });
    const text = await b.evaluate(() => document.getElementById('elsewhere-text').textContent);
    const startedThere = await b.evaluate(() => window.lexideckReady);
    const after = await a.evaluate(() => localStorage.getItem('lexideck.progress'));
    if (!startedThere && after === before && /open in another tab/.test(text))
      checks.pass('a second tab says the game is open elsewhere and does not start', text);
    else checks.fail('a second tab says the game is open elsewhere and does not start',
      `started ${startedThere}, progress ${after === before ? 'unchanged' : 'changed'}, text "${text}"`);

    await b.click('#elsewhere button');
    await b.waitForFunction(() => window.lexideckReady === true, null, { timeout });
    await a.waitForFunction(() => window.lexideckOpenElsewhere === true, null, { timeout });
    await a.waitForFunction(shown, '#elsewhere', { timeout });
    await a.screenshot({ path: path.join(out, 'elsewhere-taken-over.png') });
    const saved = await savedValues(b);
    if (saved && saved.levelsfinishedkey === 1 && saved.totalplayercurrency === plan.steps.at(-1).coins)
      checks.pass('playing here takes the game over and keeps the first tab\'s progress', JSON.stringify(saved));
    else checks.fail('playing here takes the game over and keeps the first tab\'s progress', JSON.stringify(saved));

    // Loaded with the storage full, B starts level 2, which saves the background it shows
    // and the level's record; the storage frees and the page is hidden, or left. A full
    // storage still takes a text rewritten no longer than it was, so the saved progress is
    // cut down first to the level and the coins: what the level saves makes it longer.
    const play = plan.steps.find((step) => step.name === 'level-2').action.at;
    for (const event of ['visibilitychange', 'pagehide']) {
      const name = `values that waited since a load with storage full are written at ${event}`;
      await b.evaluate(() => {
        const key = 'lexideck.progress';
        const kept = localStorage.getItem(key).split('\n')
          .filter((line, i) => i === 0 || / (levelsfinishedkey|totalplayercurrency|totalplayerscorekey)$/.test(line));
        localStorage.setItem(key, kept.join('\n') + '\n');
      });
      const fillers = await fillStorage(b);
      await b.reload();
      await b.waitForFunction(() => window.lexideckReady === true, null, { timeout });
      const notice = await b.evaluate(() => document.getElementById('notice').hidden ? '' :
        document.getElementById('notice-text').textContent);
      if (event === 'visibilitychange') await b.screenshot({ path: path.join(out, 'storage-full-at-load.png') });
      await b.click('#notice button').catch(() => {});
      // Play is tapped until the level opens (the menu takes no tap while it fades in).
      let waited = false;
      for (let tries = 0; tries < 10 && !waited; tries++) {
        await b.touchscreen.tap(play[0], play[1]);
        waited = await b.waitForFunction(WAITING, null, { timeout: 1000 }).then(() => true, () => false);
      }
      await b.screenshot({ path: path.join(out, `storage-full-${event}.png`) });
      const freed = await freeStorage(b, event);
      const values = parseProgress(freed.text);
      if (waited && /keeps trying/.test(notice) && freed.waiting === 0 && values && values.levelsfinishedkey === 1 &&
          'lastbackgroundkey' in values)
        checks.pass(name, `${fillers} filler keys`);
      else checks.fail(name, `notice "${notice}", waited ${waited}, then ${freed.waiting} waiting, saved ${freed.text}`);
    }
  } catch (e) {
    checks.fail('two tabs and full storage', e.stack || String(e));
  } finally {
    await b.close();
  }
}

async function main() {
  const o = parseArguments(process.argv);
  const plan = JSON.parse(fs.readFileSync(path.join(o.plan, 'plan.json'), 'utf8'));
  const waitSeconds = Number(process.env.LEXIDECK_WEB_WAIT_SECONDS || 45);
  const scale = plan.deviceScaleFactor;
  fs.mkdirSync(o.out, { recursive: true });
  if (!fs.existsSync(path.join(o.site, 'sw.js'))) throw new Error(`no sw.js in ${o.site}: not a web-dist folder`);

  const site = copySite(o.site);
  const server = await startServer(ROOT, site.dist, Number(o['page-port'] || 0));
  const url = `${server.base}lexideck.html?seed=${plan.seed}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lexideck-chromium-'));
  // Root may not use Chromium's sandbox; playwright then passes --no-sandbox.
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  const launch = {
    executablePath: findChromium(o.chromium, 'set LEXIDECK_CHROMIUM or pass --chromium'),
    headless: true,
    chromiumSandbox: !asRoot,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run'],
  };
  const context = await chromium.launchPersistentContext(profile, {
    ...launch,
    viewport: plan.viewport,
    deviceScaleFactor: scale,
    hasTouch: true,
    isMobile: true,
  });
  // Counts the page's requests for persistent storage (the browser's answer stays its own).
  await context.addInitScript(() => {
    window.lexideckPersistAsked = 0;
    if (!navigator.storage || !navigator.storage.persist) return;
    const persist = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => { window.lexideckPersistAsked++; return persist(); };
  });
  const checks = new Checks();
  const errors = [];
  // While a download is made to fail, or the network is off, the browser's own line about it is expected.
  let failuresExpected = false;
  const expectFailures = (yes) => { failuresExpected = yes; };
  try {
    await checkServer(server.base, site.dist, checks);
    const page = context.pages()[0] || (await context.newPage());
    page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
    page.on('console', (m) => {
      if (m.type() !== 'error' || (failuresExpected && /Failed to load resource|net::ERR_/.test(m.text()))) return;
      errors.push(`console error: ${m.text()} (${m.location().url || 'no address'})`);
    });
    page.on('crash', () => errors.push('the page crashed'));
    const cdp = await context.newCDPSession(page);

    const framesDrawn = () => page.evaluate(() => window.lexideckFramesDrawn || 0);
    // Like the desktop runner, each touch event is followed by a frame.
    const nextFrame = async () => {
      const n = await framesDrawn();
      await page.waitForFunction((seen) => (window.lexideckFramesDrawn || 0) > seen, n);
    };
    const touch = async (type, at) => {
      await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x: at[0], y: at[1] }] });
      await nextFrame();
    };
    const load = async (how) => {
      const started = Date.now();
      await how();
      await page.waitForFunction(() => window.lexideckReady === true, null, { timeout: waitSeconds * 1000 });
      return (Date.now() - started) / 1000;
    };
    const act = async (action) => {
      if (!action) return '';
      if (action.kind === 'tap') {
        await page.touchscreen.tap(action.at[0], action.at[1]);
        return `tap at ${action.at.map((v) => v.toFixed(1)).join(', ')}`;
      }
      if (action.kind === 'drag') {
        const [a, b] = [action.from, action.to];
        await touch('touchStart', a);
        for (let i = 1; i <= action.moves; i++) {
          const t = i / action.moves;
          await touch('touchMove', [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t]);
        }
        await touch('touchEnd', b);
        return `drag in ${action.moves} moves`;
      }
      if (action.kind === 'reload') return `reload, first frame after ${(await load(() => page.reload())).toFixed(2)} s`;
      throw new Error(`unknown action ${action.kind}`);
    };

    const matches = pictureMatcher(page, o.plan, plan, o.out, waitSeconds);

    // A finger that lands where the step's tap goes, slides well away and lifts places
    // nothing: the page still shows the step before, and the tap then plays as planned.
    const slideOff = async (before, action) => {
      const name = 'a finger slid off a slot before it lifts places nothing';
      const [x, y] = action.at, h = plan.viewport.height;
      await touch('touchStart', [x, y]);
      await touch('touchMove', [x, y < h / 2 ? y + h * 0.3 : y - h * 0.3]);
      await touch('touchEnd', [x, y]);
      const seen = await matches(before);
      if (seen.ok) checks.pass(name, seen.detail);
      else checks.fail(name, seen.why);
    };
    let slidOff = false;

    // What a screen reader is told after a tap: the live region says where the hand card
    // went and what became of it (with the hand card dealt after it).
    const heardAfterTap = async () => {
      const name = 'the live region says the placement a tap made';
      const live = await page.evaluate(() => {
        const region = document.getElementById('announcer');
        return region ? region.getAttribute('aria-live') : null;
      });
      if (live !== 'polite') {
        checks.fail(name, `the page has ${live === null ? 'no #announcer' : `#announcer with aria-live="${live}"`}`);
        return;
      }
      const said = await page.waitForFunction(() => {
        const text = document.getElementById('announcer').textContent;
        return /placed in row \d+, (kept|blacked out)/.test(text) && text;
      }, null, { timeout: 5000, polling: 100 }).then((h) => h.jsonValue()).catch(() => null);
      if (said) checks.pass(name, `"${said}"`);
      else checks.fail(name, `it says "${await page.evaluate(() => document.getElementById('announcer').textContent)}"`);
    };
    let heard = false;

    const firstFrame = await failThenRetry(page, url, o.out, checks, load, expectFailures);
    await checkManifest(cdp, server.base, checks);
    await installOffer(page, o.out, checks);
    let reached = true;
    for (const [number, step] of plan.steps.entries()) {
      const name = `${step.check} [${step.name}]`;
      if (!reached) {
        checks.fail(name, 'not reached: an earlier step did not show what the desktop did');
        continue;
      }
      const started = Date.now();
      const full = step.name === 'win' ? await winWithStorageFull(page, checks, waitSeconds) : null;
      if (!slidOff && number > 0 && step.action && step.action.kind === 'tap' && step.name === 'tap') {
        slidOff = true;
        await slideOff(plan.steps[number - 1], step.action);
      }
      const did = number === 0 ? `first frame after ${firstFrame.toFixed(2)} s` : await act(step.action);
      if (full) await full.afterTheTap();
      let seen = await matches(step);
      if (full) await full.afterThePicture();
      if (number === 0 && seen.ok) {
        // Drawn at the device's pixels, not scaled up from CSS ones (which the tolerance
        // for soft edges might let pass).
        const canvas = await page.evaluate(() => {
          const c = document.getElementById('canvas');
          return c ? [c.width, c.height] : null;
        });
        const want = [Math.round(plan.viewport.width * scale), Math.round(plan.viewport.height * scale)];
        if (!canvas || canvas[0] !== want[0] || canvas[1] !== want[1])
          seen = { ok: false, why: `the canvas is ${canvas ? canvas.join('x') : 'missing'}, not ${want.join('x')}` };
      }
      const took = `${((Date.now() - started) / 1000).toFixed(1)} s`;
      if (seen.ok) checks.pass(name, `${did}; ${seen.detail}; ${took}`);
      if (seen.ok && !heard && step.name === 'tap') {
        heard = true;
        await heardAfterTap();
      }
      if (!seen.ok) {
        checks.fail(name, `${did}; ${seen.why}; ${took}`);
        reached = false;
      }
    }
    if (o.landscape && o.notched) {
      const browser = await chromium.launch(launch);
      try {
        await landscapeScreens(browser, url, { landscape: o.landscape, notched: o.notched }, o.out, checks,
          waitSeconds, errors, pictureMatcher);
      } finally {
        await browser.close();
      }
    }
    if (reached) await restAndHiddenTab(page, o.out, checks, waitSeconds);
    if (reached) await keysWhileContextLost(page, o.out, checks, waitSeconds);
    if (reached) await twoTabsAndFullStorage(context, page, url, plan, o.out, checks, waitSeconds, errors);
    const cache = await checkServiceWorker(page, checks, waitSeconds);
    if (cache) {
      await offlineStart(context, page, o.out, checks, load, expectFailures);
      await newBuildTakesOver(page, site.dist, cache, o.out, checks, load, waitSeconds);
    }
    if (o.board) {
      const browser = await chromium.launch(launch);
      try {
        await onlineBoard(browser, server.base, o.board, o.out, checks, waitSeconds, errors);
      } finally {
        await browser.close();
      }
    }
    // What the page keeps, for whoever reads a failed run (only read, never written).
    const stored = await page.evaluate(() => JSON.stringify(Object.fromEntries(Object.entries(localStorage)
      .filter(([key]) => !key.startsWith('f-')))));
    console.log(`localStorage: ${stored}`);
  } catch (e) {
    checks.fail('the browser run', e.stack || String(e));
  } finally {
    await context.close();
    server.stop();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(site.top, { recursive: true, force: true });
  }
  if (errors.length === 0) checks.pass('no page error or console error');
  else checks.fail('no page error or console error', errors.join('; '));
  console.log(`${checks.passed} passed, ${checks.failed} failed`);
  process.exitCode = checks.failed ? 1 : 0;
}

main().catch((e) => {
  console.error(e.stack || String(e));
  console.log('0 passed, 1 failed');
  process.exitCode = 1;
});
