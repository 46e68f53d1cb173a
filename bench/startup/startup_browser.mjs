// The page's start-up on a phone's screen (390x844 at 3x) in headless Chromium, at 4x CPU
// throttling (CDP's Emulation.setCPUThrottlingRate) against the same page unthrottled in the
// same process: the first frame, the first tap that places a card, and the first tap on a
// word's meaning. The game is played as tests/web's plan says (web_reference's taps and
// pictures for the seed): each step waits until the page shows the step's picture, then its
// tap or drag is made. Printed for each run: the first frame and the placing tap's frame
// from the start of the navigation, and how long the placing tap and the meaning tap took
// to answer (the tap to the next frame drawn); then the throttled run against the
// unthrottled one and against the goals (3 s, 3.5 s, 150 ms). Before those, each run's
// start as the page marks it on its timeline (performance.mark "lexideck-*": the program's
// downloads, its compile, its main and the steps of the game's setup). A second pair of
// runs taps the placing tap's slot at the first frame, as an eager player would, and waits
// for the page's live region to say a card was placed (if it does not, the slot is tapped
// every 100 ms until it does): the earliest placing tap's frame, without the waits for the
// plan's pictures. Last, a blank page that only clears a WebGL canvas, at 4x on the same
// screen: the throttled first frame and earliest tap are printed against its first frame
// too, which tells the game's own start from what any page pays on this machine.
//
//   node bench/startup/startup_browser.mjs [--site WEB_DIST] [--plan DIR]
//
// WEB_DIST defaults to build/web/web-dist, the plan to build/webtest/reference (both made
// by tests/web/run.sh; web_reference makes a plan too). Needs tests/web's packages (npm ci
// in tests/web) and a Chromium on PATH (or LEXIDECK_CHROMIUM). The waits between steps
// include the bench's own screenshots, so the placing tap's time from navigation is an
// upper bound of what a player's quickest tap would see.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const require = createRequire(path.join(ROOT, 'tests/web/package.json'));
const { chromium } = require('playwright-core');
const { startServer } = await import(path.join(ROOT, 'tests/web/app.mjs'));
const { findChromium } = await import(path.join(ROOT, 'tests/web/chromium.mjs'));
const { comparePictures } = await import(path.join(ROOT, 'tests/web/compare.mjs'));
const { decodePng } = await import(path.join(ROOT, 'tests/web/png.mjs'));

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const dist = path.resolve(option('--site', path.join(ROOT, 'build/web/web-dist')));
const planDir = path.resolve(option('--plan', path.join(ROOT, 'build/webtest/reference')));
const plan = JSON.parse(fs.readFileSync(path.join(planDir, 'plan.json'), 'utf8'));
const GOALS = { firstFrame: 3000, placingTap: 3500, meaningTap: 150 };
const SCREEN_SHARE = 0.0003;
const WAIT_MS = 30000;

// Keeps the time of every frame the page draws (the page counts them in lexideckFramesDrawn),
// and keeps the page's install offer away, as tests/web puts it away before its plan.
function keepFrameTimes() {
  try { localStorage.setItem('lexideck.install-declined', '1'); } catch (e) {}
  window.lexideckFrameTimes = [];
  let drawn = 0;
  Object.defineProperty(window, 'lexideckFramesDrawn', {
    configurable: true,
    get: () => drawn,
    set: (n) => {
      if (n > drawn) window.lexideckFrameTimes.push(performance.now());
      drawn = n;
    },
  });
}

const readPicture = (file) => decodePng(fs.readFileSync(path.join(planDir, file)));

// Waits until the page shows the step's picture, outside the pixels that move at rest.
async function showsStep(page, step) {
  const want = readPicture(step.picture), moving = readPicture(step.moving);
  const deadline = Date.now() + WAIT_MS;
  let png;
  do {
    png = await page.screenshot({ type: 'png' });
    if (comparePictures(decodePng(png), want, moving, plan.tolerance, []).share <= SCREEN_SHARE) return true;
  } while (Date.now() <= deadline);
  const kept = path.join(os.tmpdir(), `lexideck-startup-${step.name}.png`);
  fs.writeFileSync(kept, png);
  console.log(`the page never showed step ${step.name}; what it showed is in ${kept}`);
  return false;
}

async function act(page, cdp, action) {
  if (action.kind === 'tap') return page.touchscreen.tap(action.at[0], action.at[1]);
  if (action.kind === 'reload') {
    await page.reload();
    return page.waitForFunction(() => window.lexideckFrameTimes.length > 0, null, { timeout: WAIT_MS });
  }
  if (action.kind !== 'drag') throw new Error(`unknown action ${action.kind}`);
  const touch = (type, at) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x: at[0], y: at[1] }] });
  const [a, b] = [action.from, action.to];
  await touch('touchStart', a);
  for (let i = 1; i <= action.moves; i++) {
    const t = i / action.moves;
    await touch('touchMove', [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t]);
    await page.waitForTimeout(16);
  }
  await touch('touchEnd', b);
}

// The tap, then the time from it to the next frame drawn, in the page's own clock.
async function timedTap(page, at) {
  const before = await page.evaluate(() => [window.lexideckFrameTimes.length, performance.now()]);
  await page.touchscreen.tap(at[0], at[1]);
  await page.waitForFunction((n) => window.lexideckFrameTimes.length > n, before[0], { timeout: WAIT_MS });
  const frame = await page.evaluate((n) => window.lexideckFrameTimes[n], before[0]);
  return { tookMs: frame - before[1], atMs: frame };
}

const isMeaningTap = (step) => (step.regions || []).some((r) => r.name === 'the meaning');
const isPlacingTap = (step) => step.action && step.action.kind === 'tap' && step.name === 'tap';

// The first frame after the first tap on the placing step's slot that places a card. The
// live region is paced for a screen reader (a message waits until the one before it, the
// level's target and hand card, has had time to be heard), so its "placed" comes up to
// READER_PACE_MS after the tap that placed the card: tapped again meanwhile, it would be a
// later tap that is credited. So the first tap, made at the first frame, is waited on alone;
// only if it placed nothing is the slot tapped every 100 ms, and then the tap after which
// the region said "placed" is an upper bound.
const READER_PACE_MS = 2500;
async function earliestPlacing(page) {
  const at = plan.steps.find(isPlacingTap).action.at;
  const placed = () => /placed/.test(document.getElementById('announcer').textContent);
  const first = await timedTap(page, at);
  try {
    await page.waitForFunction(placed, null, { timeout: READER_PACE_MS });
    return { at: first.atMs, exact: true };
  } catch {
    // the first tap was refused: tap as an eager player would
  }
  const deadline = Date.now() + WAIT_MS;
  while (Date.now() <= deadline) {
    const t = await timedTap(page, at);
    if (await page.evaluate(placed)) return { at: t.atMs, exact: false };
    await page.waitForTimeout(100);
  }
  return { at: NaN, exact: false };
}

// The reference page: as little as a page that draws can be, a WebGL 2 canvas cleared and
// shown at its first animation frame, served from the same place, on the same screen.
const BLANK_PAGE = `<!doctype html><meta name="viewport" content="width=device-width">
<canvas id="c" style="width:100vw;height:100vh"></canvas><script>
requestAnimationFrame(() => {
  const gl = document.getElementById('c').getContext('webgl2');
  gl.clearColor(0.2, 0.1, 0.4, 1); gl.clear(gl.COLOR_BUFFER_BIT);
  window.lexideckFramesDrawn = 1;
});
</script>`;

// `how`: 'plan' follows the plan's steps, 'eager' taps the slot from the first frame, and
// 'blank' loads the reference page instead of the game's.
async function run(browserPath, server, rate, how = 'plan') {
  const eager = how === 'eager';
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lexideck-startup-'));
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: browserPath, headless: true, chromiumSandbox: !asRoot,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run'],
    viewport: plan.viewport, deviceScaleFactor: plan.deviceScaleFactor, hasTouch: true, isMobile: true,
  });
  const got = { firstFrame: NaN, placingAt: NaN, placingTap: NaN, meaningTap: NaN, marks: [] };
  try {
    await context.addInitScript(keepFrameTimes);
    const page = context.pages()[0] || (await context.newPage());
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    if (how === 'blank') {
      const url = `${server.base}blank-reference.html`;
      await page.route(url, (route) => route.fulfill({ contentType: 'text/html', body: BLANK_PAGE }));
      await page.goto(url);
    } else {
      await page.goto(`${server.base}lexideck.html?seed=${plan.seed}`);
    }
    await page.waitForFunction(() => window.lexideckFrameTimes.length > 0, null, { timeout: WAIT_MS });
    got.firstFrame = await page.evaluate(() => window.lexideckFrameTimes[0]);
    if (how === 'blank') return got;
    if (eager) {
      const earliest = await earliestPlacing(page);
      return { ...got, earliestAt: earliest.at, earliestExact: earliest.exact };
    }
    got.marks = await page.evaluate(() => performance.getEntriesByType('mark')
      .filter((m) => m.name.startsWith('lexideck-')).map((m) => [m.name.slice(9), m.startTime]));
    for (const [number, step] of plan.steps.entries()) {
      if (number === 0) continue;
      if (!(await showsStep(page, plan.steps[number - 1]))) throw new Error(`step ${number - 1} (${plan.steps[number - 1].name}) never showed`);
      if (isPlacingTap(step) && Number.isNaN(got.placingTap)) {
        const t = await timedTap(page, step.action.at);
        got.placingTap = t.tookMs;
        got.placingAt = t.atMs;
      } else if (isMeaningTap(step)) {
        got.meaningTap = (await timedTap(page, step.action.at)).tookMs;
        break;
      } else if (step.action) {
        await act(page, cdp, step.action);
      }
    }
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  return got;
}

function print(name, m) {
  // Where the time to the first frame went: the page's own marks of its start, in order.
  const steps = [...m.marks, ['first frame', m.firstFrame]].map(([what, at]) => `${what} ${at.toFixed(0)}`);
  console.log(`${name.padEnd(13)} start (ms from navigation): ${steps.join(', ')}`);
  console.log(`${name.padEnd(13)} first frame ${m.firstFrame.toFixed(0).padStart(6)} ms   placing tap's frame ` +
    `${m.placingAt.toFixed(0).padStart(6)} ms (the tap ${m.placingTap.toFixed(0)} ms)   meaning tap ${m.meaningTap.toFixed(0)} ms`);
}

const server = await startServer(ROOT, dist);
try {
  const browserPath = findChromium();
  const reference = await run(browserPath, server, 1);
  print('unthrottled', reference);
  const slow = await run(browserPath, server, 4);
  print('4x throttled', slow);
  const eager = [await run(browserPath, server, 1, 'eager'), await run(browserPath, server, 4, 'eager')];
  const blank = await run(browserPath, server, 4, 'blank');
  console.log(`earliest placing tap's frame: unthrottled ${eager[0].earliestAt.toFixed(0)} ms, ` +
    `4x throttled ${eager[1].earliestAt.toFixed(0)} ms (first frames ${eager[0].firstFrame.toFixed(0)} and ` +
    `${eager[1].firstFrame.toFixed(0)} ms), ${(eager[1].earliestAt / GOALS.placingTap).toFixed(2)} of 3.5 s` +
    (eager.every((e) => e.earliestExact) ? ' (the tap at the first frame placed the card)'
      : ' (an upper bound: the tap at the first frame placed nothing)'));
  const ratio = (key, refKey = key) => (slow[key] / reference[refKey]).toFixed(2);
  console.log(`4x against unthrottled: first frame ${ratio('firstFrame')}, placing tap's frame ${ratio('placingAt')}, ` +
    `meaning tap ${ratio('meaningTap')}`);
  console.log(`4x against a blank page's first frame at 4x (${blank.firstFrame.toFixed(0)} ms): first frame ` +
    `${(slow.firstFrame / blank.firstFrame).toFixed(2)}, earliest placing tap ${(eager[1].earliestAt / blank.firstFrame).toFixed(2)}`);
  console.log(`4x against the goals: first frame ${(slow.firstFrame / GOALS.firstFrame).toFixed(2)} of 3 s, ` +
    `placing tap's frame ${(slow.placingAt / GOALS.placingTap).toFixed(2)} of 3.5 s, ` +
    `meaning tap ${(slow.meaningTap / GOALS.meaningTap).toFixed(2)} of 150 ms`);
} finally {
  server.stop();
}
