// A phone held sideways (844x390 at 3x, by touch), each time in a fresh browser profile: the
// first frame and a tap that places a card, against the desktop's pictures of the same seed
// on that screen; then the same with a notch on each side and a home bar, the insets given
// to the page the way it reads them (its --lexideck-inset-* properties stand in for
// env(safe-area-inset-*)). The desktop drew that plan with the same insets, where its layout
// test checks that the top bar and the deck keep clear of them; the web's picture must
// match it, and must differ from the picture without insets (the insets reached the game).
import fs from 'node:fs';
import path from 'node:path';

function readPlan(dir) {
  return JSON.parse(fs.readFileSync(path.join(dir, 'plan.json'), 'utf8'));
}

// Sets the insets before the game first reads them (it reads them at every frame); the
// script runs before the document has its root element.
function insetScript(insets) {
  return `(() => {
    const set = () => {
      const style = document.documentElement.style;
      for (const [side, px] of Object.entries(${JSON.stringify(insets)}))
        style.setProperty('--lexideck-inset-' + side, px + 'px');
    };
    if (document.documentElement) set();
    else document.addEventListener('DOMContentLoaded', set);
  })()`;
}

function shareDiffering(a, b) {
  if (!a || !b || a.width !== b.width || a.height !== b.height) return 1;
  let differing = 0;
  for (let i = 0; i < a.rgba.length; i += 4)
    if (Math.abs(a.rgba[i] - b.rgba[i]) + Math.abs(a.rgba[i + 1] - b.rgba[i + 1]) +
        Math.abs(a.rgba[i + 2] - b.rgba[i + 2]) > 48) differing++;
  return differing / (a.rgba.length / 4);
}

// Plays the plan's first frame and its tap in a fresh context; returns the first frame's shot.
async function playOpening(browser, url, planDir, label, out, checks, waitSeconds, errors, pictureMatcher) {
  const plan = readPlan(planDir);
  const context = await browser.newContext({
    viewport: plan.viewport, deviceScaleFactor: plan.deviceScaleFactor, hasTouch: true, isMobile: true,
  });
  const insets = plan.insets || {};
  if (Object.values(insets).some((v) => v > 0)) await context.addInitScript(insetScript(insets));
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(`page error (${label}): ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(`console error (${label}): ${m.text()}`);
  });
  let first = null;
  try {
    const started = Date.now();
    await page.goto(url);
    await page.waitForFunction(() => window.lexideckReady === true, null, { timeout: waitSeconds * 1000 });
    const loaded = ((Date.now() - started) / 1000).toFixed(2);
    const matches = pictureMatcher(page, planDir, plan, out, waitSeconds);
    for (const [number, step] of plan.steps.entries()) {
      const name = `${label}: ${step.check} [${step.name}]`;
      let did = `first frame after ${loaded} s`;
      if (number > 0) {
        await page.touchscreen.tap(step.action.at[0], step.action.at[1]);
        did = `tap at ${step.action.at.map((v) => v.toFixed(1)).join(', ')}`;
      }
      const seen = await matches(step);
      if (number === 0) first = seen.shot;
      if (number === 0 && seen.ok) {
        const canvas = await page.evaluate(() => [document.getElementById('canvas').width,
          document.getElementById('canvas').height]);
        const want = [plan.viewport.width, plan.viewport.height].map((v) => Math.round(v * plan.deviceScaleFactor));
        if (canvas[0] !== want[0] || canvas[1] !== want[1]) {
          checks.fail(name, `the canvas is ${canvas.join('x')}, not ${want.join('x')}`);
          break;
        }
      }
      if (seen.ok) checks.pass(name, `${did}; ${seen.detail}`);
      else {
        checks.fail(name, `${did}; ${seen.why}`);
        break;
      }
    }
  } catch (e) {
    checks.fail(`${label} screens`, e.stack || String(e));
  } finally {
    await context.close();
  }
  return first;
}

export async function landscapeScreens(browser, url, plans, out, checks, waitSeconds, errors, pictureMatcher) {
  const dir = path.join(out, 'landscape');
  fs.mkdirSync(dir, { recursive: true });
  const plain = await playOpening(browser, url, plans.landscape, 'landscape', dir, checks, waitSeconds, errors,
    pictureMatcher);
  const notchedDir = path.join(out, 'landscape-notched');
  fs.mkdirSync(notchedDir, { recursive: true });
  const notched = await playOpening(browser, url, plans.notched, 'landscape with notches', notchedDir, checks,
    waitSeconds, errors, pictureMatcher);
  const name = 'the safe-area insets reach the game\'s layout';
  const share = shareDiffering(plain, notched);
  // The whole level moves in from the notches and the home bar: far more than noise.
  if (plain && notched && share > 0.02) checks.pass(name, `${(100 * share).toFixed(1)}% of the screen moved`);
  else checks.fail(name, `${(100 * share).toFixed(2)}% of the screen differs from the picture without insets`);
}
