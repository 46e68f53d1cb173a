// The web build in headless Chromium on a phone's screen, played by touch the way the
// desktop reference played the same seed (web_reference wrote where to touch and what the
// desktop drew after each touch). Each step waits until the page shows what the desktop
// showed, outside the pixels that move at rest; a step that never gets there fails and
// leaves the desktop's picture and the difference beside the web's in the output folder.
//   node browser_test.mjs --site DIR --plan DIR --out DIR [--chromium PATH]
// Chromium is --chromium, else $LEXIDECK_CHROMIUM, else chromium on PATH. Waiting for a
// picture gives up after $LEXIDECK_WEB_WAIT_SECONDS (default 45) seconds.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

import { comparePictures, diffPicture } from './compare.mjs';
import { decodePng, encodePng } from './png.mjs';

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
    if (!['site', 'plan', 'out', 'chromium'].includes(flag) || value === undefined) {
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

function findChromium(given) {
  if (given) return given;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
      if (dir && fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error('no chromium on PATH; set LEXIDECK_CHROMIUM or pass --chromium');
}

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.png': 'image/png', '.css': 'text/css', '.data': 'application/octet-stream',
  '.ico': 'image/x-icon', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

// The build folder on a free port of this machine's loopback, nothing else.
function serve(root) {
  const base = path.resolve(root);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.resolve(base, `.${name}`);
    if (!file.startsWith(base + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store',
    });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function readPicture(file) {
  return decodePng(fs.readFileSync(file));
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

async function main() {
  const o = parseArguments(process.argv);
  const plan = JSON.parse(fs.readFileSync(path.join(o.plan, 'plan.json'), 'utf8'));
  const waitSeconds = Number(process.env.LEXIDECK_WEB_WAIT_SECONDS || 45);
  const scale = plan.deviceScaleFactor;
  fs.mkdirSync(o.out, { recursive: true });
  if (!fs.existsSync(path.join(o.site, 'lexideck.html'))) throw new Error(`no lexideck.html in ${o.site}`);

  const server = await serve(o.site);
  const url = `http://127.0.0.1:${server.address().port}/lexideck.html?seed=${plan.seed}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lexideck-chromium-'));
  // Root may not use Chromium's sandbox; playwright then passes --no-sandbox.
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(o.chromium),
    headless: true,
    chromiumSandbox: !asRoot,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run'],
    viewport: plan.viewport,
    deviceScaleFactor: scale,
    hasTouch: true,
    isMobile: true,
  });
  const checks = new Checks();
  const errors = [];
  try {
    const page = context.pages()[0] || (await context.newPage());
    page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
    page.on('console', (m) => {
      if (m.type() === 'error') errors.push(`console error: ${m.text()} (${m.location().url || 'no address'})`);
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

    // Waits until the page shows the step's picture; false (with the pictures saved) if not.
    const matches = async (step) => {
      const want = readPicture(path.join(o.plan, step.picture));
      const moving = readPicture(path.join(o.plan, step.moving));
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
      const base = path.join(o.out, step.picture.replace(/\.png$/, ''));
      fs.writeFileSync(`${base}-web.png`, encodePng(shot.width, shot.height, shot.rgba));
      const where = result.regions.map((r, i) =>
        `${regions[i].name} ${(100 * r.share).toFixed(2)}% of ${(100 * r.comparedShare).toFixed(0)}% compared`);
      const summary = `${(100 * result.share).toFixed(3)}% of the screen differs${where.length ? `, ${where.join(', ')}` : ''}`;
      if (agree) return { ok: true, detail: `${summary}, ${shots} shot${shots > 1 ? 's' : ''}` };
      fs.copyFileSync(path.join(o.plan, step.picture), `${base}-desktop.png`);
      const diff = diffPicture(want, moving, result.marks);
      fs.writeFileSync(`${base}-diff.png`, encodePng(diff.width, diff.height, diff.rgba));
      return { ok: false, why: `${summary}; pictures in ${base}-{web,desktop,diff}.png` };
    };

    const firstFrame = await load(() => page.goto(url));
    let reached = true;
    for (const [number, step] of plan.steps.entries()) {
      const name = `${step.check} [${step.name}]`;
      if (!reached) {
        checks.fail(name, 'not reached: an earlier step did not show what the desktop did');
        continue;
      }
      const started = Date.now();
      const did = number === 0 ? `first frame after ${firstFrame.toFixed(2)} s` : await act(step.action);
      let seen = await matches(step);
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
      else {
        checks.fail(name, `${did}; ${seen.why}; ${took}`);
        reached = false;
      }
    }
    // What the page keeps, for whoever reads a failed run (only read, never written).
    const stored = await page.evaluate(() => JSON.stringify(Object.fromEntries(Object.entries(localStorage))));
    console.log(`localStorage: ${stored}`);
  } catch (e) {
    checks.fail('the browser run', e.stack || String(e));
  } finally {
    await context.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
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
