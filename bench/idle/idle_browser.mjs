// The page at rest in headless Chromium: the share of the main thread it takes, how often
// it draws and how often it runs the game when nobody touches it, on the menu, on a level,
// paused, in settings and hidden, each against a reference measured in the same session: a
// blank page running an empty requestAnimationFrame loop, as a page that never rests does
// (a loop at the display's pace would run the game once an animation frame). Each phase
// also tells why the game asked to run again (the display's pace, the idle rate, something
// due), and how often it asked for no wake at all.
//
//   node bench/idle/idle_browser.mjs [WEB_DIST]   (default: build/web/web-dist)
//
// Needs tests/web's packages (npm ci in tests/web) and a Chromium on PATH (or
// LEXIDECK_CHROMIUM). SECONDS_EACH sets each phase's length (default 5).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const require = createRequire(path.join(ROOT, 'tests/web/package.json'));
const { chromium } = require('playwright-core');
const { startServer } = await import(path.join(ROOT, 'tests/web/app.mjs'));
const { findChromium } = await import(path.join(ROOT, 'tests/web/chromium.mjs'));

const dist = path.resolve(process.argv[2] || path.join(ROOT, 'build/web/web-dist'));
const seconds = Number(process.env.SECONDS_EACH || 5);
const viewport = { width: 390, height: 844 };

// Counts every animation-frame callback the page runs.
function countAnimationFrames() {
  window.lexideckAnimationFrames = 0;
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => ask((t) => { window.lexideckAnimationFrames++; callback(t); });
}

const counters = (page) => page.evaluate(() => ({
  rafs: window.lexideckAnimationFrames || 0,
  drawn: window.lexideckFramesDrawn || 0,
  runs: window.lexideckGameRuns || 0,
  wakes: { ...(window.lexideckWakes || {}) },
}));

async function taskSeconds(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

// One phase: the main thread's share and the counters a second.
async function measure(page, cdp) {
  const c0 = await counters(page), t0 = await taskSeconds(cdp), s0 = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const c1 = await counters(page), t1 = await taskSeconds(cdp), d = (Date.now() - s0) / 1000;
  const wakes = {};
  for (const why of ['display', 'idle', 'due', 'never']) wakes[why] = ((c1.wakes[why] || 0) - (c0.wakes[why] || 0)) / d;
  return {
    share: (t1 - t0) / d, rafs: (c1.rafs - c0.rafs) / d, drawn: (c1.drawn - c0.drawn) / d, runs: (c1.runs - c0.runs) / d,
    wakes,
  };
}

function print(name, m, ref) {
  let line = `${name.padEnd(9)} ${(100 * m.share).toFixed(2).padStart(6)}% of the main thread  ` +
    `${m.rafs.toFixed(1).padStart(5)} animation frames a second  ${m.drawn.toFixed(1).padStart(5)} drawn  ` +
    `${m.runs.toFixed(1).padStart(5)} game runs`;
  if (ref) {
    line += `   ${(m.share / ref.share).toFixed(3)} of the reference's share, ${(m.rafs / ref.rafs).toFixed(3)} of its animation frames, ` +
      `runs ${(m.runs / ref.rafs).toFixed(3)} of them`;
    const w = m.wakes;
    line += `\n          asked a second: ${w.display.toFixed(1)} display, ${w.idle.toFixed(1)} idle rate, ` +
      `${w.due.toFixed(1)} due, ${w.never.toFixed(1)} no wake`;
  }
  console.log(line);
}

const server = await startServer(ROOT, dist);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lexideck-idle-'));
const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
const context = await chromium.launchPersistentContext(profile, {
  executablePath: findChromium(), headless: true, chromiumSandbox: !asRoot,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
  viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
});
try {
  await context.addInitScript(countAnimationFrames);
  const page = context.pages()[0] || (await context.newPage());
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');

  await page.goto('about:blank');
  await page.evaluate(() => { const loop = () => requestAnimationFrame(loop); requestAnimationFrame(loop); });
  const ref = await measure(page, cdp);
  print('reference', ref);

  await page.goto(`${server.base}lexideck.html?seed=7`);
  await page.waitForFunction(() => window.lexideckReady === true, null, { timeout: 60000 });
  await page.waitForTimeout(4000);  // the start-up fade
  print('menu', await measure(page, cdp), ref);

  await page.touchscreen.tap(viewport.width * 0.5, viewport.height * 0.69);  // the menu's play button
  await page.waitForTimeout(8000);  // the level's intro and the cards dealt
  print('level', await measure(page, cdp), ref);

  await page.keyboard.press('Escape');  // the pause panel: nothing moves
  await page.waitForTimeout(2000);
  print('paused', await measure(page, cdp), ref);

  await page.keyboard.press('Escape');  // back to the level, then its menu's settings
  await page.waitForTimeout(1000);
  await page.goto(`${server.base}lexideck.html?seed=7`);
  await page.waitForFunction(() => window.lexideckReady === true, null, { timeout: 60000 });
  await page.waitForTimeout(4000);
  await page.touchscreen.tap(viewport.width * 0.72, viewport.height * 0.85);  // the menu's Settings
  await page.waitForTimeout(3000);
  print('settings', await measure(page, cdp), ref);

  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  print('hidden', await measure(page, cdp), ref);
} finally {
  await context.close();
  server.stop();
  fs.rmSync(profile, { recursive: true, force: true });
}
