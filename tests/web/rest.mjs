// The page at rest and hidden: on a level left alone for a few seconds, and on the pause
// panel, where nothing moves, no frame is drawn and the page does not call into the game at
// all (nothing on either screen is due); a hidden page suspends its audio and runs
// nothing, and on return resumes the audio and draws again.
import path from 'node:path';

const counts = (page) => page.evaluate(() => ({
  drawn: window.lexideckFramesDrawn || 0,
  runs: window.lexideckGameRuns || 0,
  audio: window.Module && Module.lexideckAudio ? Module.lexideckAudio.context.state : 'none',
}));

// The page as the browser would have it, hidden or shown (the page cannot tell the difference).
const setHidden = (page, hidden) => page.evaluate((hide) => {
  if (hide) {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
  } else {
    delete document.visibilityState;
    delete document.hidden;
  }
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

// Past the few seconds without input after which a looping invitation (a pulsing slot)
// holds still, and the round it finishes.
const LOOPS_REST_MS = 6500;
// Long enough for a loop on a fixed tick, even a slow one, to run the game a few times.
const WATCH_MS = 3000;

export async function restAndHiddenTab(page, out, checks, waitSeconds) {
  const name = 'at rest nothing is drawn, and a hidden page suspends its audio';
  const audioWas = (await counts(page)).audio;
  if (audioWas !== 'running') {
    checks.fail(name, `the audio is ${audioWas} after the player's taps, not running`);
    return;
  }
  // Left alone on the level, its pulsing slots finish their round and hold still.
  await page.waitForTimeout(LOOPS_REST_MS);
  await page.screenshot({ path: path.join(out, 'rest-level.png') });
  const levelFrom = await counts(page);
  await page.waitForTimeout(WATCH_MS);
  const levelTo = await counts(page);
  const drawnOnLevel = levelTo.drawn - levelFrom.drawn, runsOnLevel = levelTo.runs - levelFrom.runs;

  await page.keyboard.press('Escape');  // the pause panel: the game clock stops
  await page.waitForTimeout(WATCH_MS);  // its opening settles
  await page.screenshot({ path: path.join(out, 'rest-paused.png') });
  const before = await counts(page);
  await page.waitForTimeout(WATCH_MS);
  const rest = await counts(page);
  const drawnAtRest = rest.drawn - before.drawn, runsAtRest = rest.runs - before.runs;

  await setHidden(page, true);
  let suspended = true;
  await page.waitForFunction(() => Module.lexideckAudio.context.state === 'suspended', null, { timeout: 5000 })
    .catch(() => { suspended = false; });
  const hiddenFrom = await counts(page);
  await page.waitForTimeout(WATCH_MS);
  const hidden = await counts(page);

  await setHidden(page, false);
  let resumed = true;
  await page.waitForFunction(() => Module.lexideckAudio.context.state === 'running', null, { timeout: 5000 })
    .catch(() => { resumed = false; });
  let redrawn = true;
  await page.waitForFunction((seen) => window.lexideckFramesDrawn > seen, hidden.drawn, { timeout: waitSeconds * 1000 })
    .catch(() => { redrawn = false; });
  await page.keyboard.press('Escape');  // back to the level
  await page.waitForTimeout(500);

  const faults = [];
  if (drawnOnLevel !== 0) faults.push(`${drawnOnLevel} frames drawn on the level left alone (rest-level.png)`);
  if (drawnAtRest !== 0) faults.push(`${drawnAtRest} frames drawn at rest on the pause panel (rest-paused.png)`);
  if (runsOnLevel !== 0) faults.push(`the game ran ${runsOnLevel} times on the level left alone`);
  if (runsAtRest !== 0) faults.push(`the game ran ${runsAtRest} times at rest on the pause panel`);
  if (!suspended) faults.push(`hidden, the audio stayed ${(await counts(page)).audio}`);
  if (hidden.runs !== hiddenFrom.runs || hidden.drawn !== hiddenFrom.drawn)
    faults.push(`hidden, the game ran ${hidden.runs - hiddenFrom.runs} times and drew ${hidden.drawn - hiddenFrom.drawn} frames`);
  if (!resumed) faults.push('shown again, the audio did not resume');
  if (!redrawn) faults.push('shown again, no frame was drawn');
  const detail = `${drawnOnLevel} frames drawn and ${runsOnLevel} game runs on the level left alone, ` +
    `${drawnAtRest} frames drawn and ${runsAtRest} game runs on the pause panel, each in ${WATCH_MS / 1000} s; ` +
    `hidden: audio ${suspended ? 'suspended' : 'playing'}, ${hidden.runs - hiddenFrom.runs} runs`;
  if (faults.length === 0) checks.pass(name, detail);
  else checks.fail(name, faults.join('; '));
}
