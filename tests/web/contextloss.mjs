// Keys while the WebGL context is lost: nothing is on the screen, so Escape must not open
// the pause panel behind the player's back; once the picture is back the level shows as it
// was, and the same key then opens the panel (so the pictures can tell the two apart).
import path from 'node:path';

import { decodePng } from './png.mjs';

// A pixel counts as changed when a channel moves this much; the pause's dim moves nearly all.
const CHANNEL_STEP = 40;
// Of the screen: the level's own motion stays well under it, the pause panel far over it.
const CHANGED_SHARE = 0.2;

function changedShare(a, b) {
  let changed = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    if (Math.abs(a.rgba[i] - b.rgba[i]) > CHANNEL_STEP || Math.abs(a.rgba[i + 1] - b.rgba[i + 1]) > CHANNEL_STEP ||
        Math.abs(a.rgba[i + 2] - b.rgba[i + 2]) > CHANNEL_STEP) changed++;
  }
  return changed / (a.width * a.height);
}

const shot = async (page, out, name) => {
  const buffer = await page.screenshot({ type: 'png', path: path.join(out, name) });
  return decodePng(buffer);
};

// The extension is kept from before the loss: a lost context hands out none.
const setContext = (page, lose) => page.evaluate((yes) => {
  if (!window.lexideckTestLoseContext) {
    const gl = document.getElementById('canvas').getContext('webgl2');
    window.lexideckTestLoseContext = gl && gl.getExtension('WEBGL_lose_context');
  }
  const ext = window.lexideckTestLoseContext;
  if (!ext) return false;
  if (yes) ext.loseContext();
  else ext.restoreContext();
  return true;
}, lose);

export async function keysWhileContextLost(page, out, checks, waitSeconds) {
  const name = 'a key pressed while the WebGL context is lost does nothing';
  const level = await shot(page, out, 'context-before.png');
  if (!(await setContext(page, true))) {
    checks.fail(name, 'the page offers no WEBGL_lose_context');
    return;
  }
  await page.waitForTimeout(300);
  await page.keyboard.press('Escape');
  await page.waitForTimeout(500);
  const drawn = await page.evaluate(() => window.lexideckFramesDrawn || 0);
  if (!(await setContext(page, false))) {
    checks.fail(name, 'the lost context could not be restored');
    return;
  }
  let redrawn = true;
  await page.waitForFunction((seen) => (window.lexideckFramesDrawn || 0) > seen, drawn, { timeout: waitSeconds * 1000 })
    .catch(() => { redrawn = false; });
  await page.waitForTimeout(1000);
  const back = await shot(page, out, 'context-restored.png');
  await page.keyboard.press('Escape');  // now it opens the pause panel
  await page.waitForTimeout(1000);
  const paused = await shot(page, out, 'context-then-paused.png');
  await page.keyboard.press('Escape');  // back to the level
  await page.waitForTimeout(500);

  const afterLoss = changedShare(level, back), byPause = changedShare(back, paused);
  const detail = `${(100 * afterLoss).toFixed(1)}% changed across the loss, ${(100 * byPause).toFixed(1)}% by the pause`;
  const faults = [];
  if (!redrawn) faults.push('no frame was drawn once the context came back');
  if (afterLoss > CHANGED_SHARE) faults.push('the screen changed across the loss (context-restored.png)');
  if (byPause <= CHANGED_SHARE) faults.push('Escape after the loss did not open the pause, so the check tells nothing');
  if (faults.length === 0) checks.pass(name, detail);
  else checks.fail(name, `${faults.join('; ')}; ${detail}`);
}
