// The page as the online board's client, against a real lexideck-server on the loopback (run.sh
// starts it, allowing the page's origin): two installs, each in a profile of its own, play the
// server's daily and give it up from the pause panel (a daily left is lost, and counts). The
// first gives up while every call to the server fails: the run must wait in the saved progress
// and reach the server at the next start. The second, named Ann, gives up with the server
// there, opens the daily's leaderboard from the result and must hear where it ranks among the
// players online; the server, asked from here, must hold both runs. The board is kept as a
// picture held upright and sideways.
import path from 'node:path';

// What a profile starts with: the board turned on (as its switch in Settings does) and the
// first-level hints seen, so the daily opens straight on its cards.
const PROGRESS = ['lexideck-progress 1', '1 settingsonlinekey', '1 tutorialbasicskey', '1 tutorialearlycollectkey',
  '1 tutorialjokerkey', '1 tutorialtargetkey', '1 tutorialunknownwordkey', ''].join('\n');
// A run waits for the server in the saved progress.
const KEPT = /(^|\n)[1-9]\d* onlinependingcount\n/;
const VIEWPORTS = { portrait: { width: 540, height: 960 }, landscape: { width: 960, height: 540 } };

async function getJson(url) {
  const response = await fetch(url, { signal: AbortSignal.timeout(10000) });
  return { status: response.status, body: await response.json().catch(() => null) };
}

// Every line the live region says, kept in order (it says one line at a time).
function listenToTheAnnouncer() {
  window.lexideckHeard = [];
  const watch = () => {
    const region = document.getElementById('announcer');
    if (!region) return;
    new MutationObserver(() => {
      if (region.textContent) window.lexideckHeard.push(region.textContent);
    }).observe(region, { childList: true, characterData: true, subtree: true });
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', watch);
  else watch();
}

function seedProgress(progress) {
  try {
    if (location.protocol === 'http:' && !localStorage.getItem('lexideck.progress'))
      localStorage.setItem('lexideck.progress', progress);
  } catch (e) {
    // about:blank has no storage
  }
}

const heard = (page, pattern, seconds) => page.waitForFunction(
  (source) => (window.lexideckHeard || []).find((t) => new RegExp(source).test(t)),
  pattern.source, { timeout: seconds * 1000, polling: 100 }).then((h) => h.jsonValue());

const savedCount = (page, key) => page.evaluate((k) => {
  const text = localStorage.getItem('lexideck.progress') || '';
  const line = text.split('\n').find((l) => l.endsWith(' ' + k));
  return line ? Number(line.split(' ')[0]) : 0;
}, key);

// The board's name, as the name entry saves it: five bits a letter, A as 1.
function savedName(name) {
  const packed = [0, 0];
  [...name.toUpperCase()].forEach((c, i) => { packed[Math.floor(i / 6)] |= (c.charCodeAt(0) - 64) << (5 * (i % 6)); });
  return `${packed[0]} boardnamekey\n${packed[1]} boardnamerestkey\n`;
}

async function newProfile(browser, viewport, errors, expected, name) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 1, hasTouch: true });
  await context.addInitScript(listenToTheAnnouncer);
  await context.addInitScript(seedProgress, PROGRESS + (name ? savedName(name) : ''));
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(`page error (online board): ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error' && !expected.failing) errors.push(`console error (online board): ${m.text()}`);
  });
  return { context, page };
}

// The day's daily opened on the page, left at once through the pause panel's Restart (which,
// on a daily, gives it up), with the keys: Tab walks the panel's buttons top down.
async function playAndGiveUp(page, url, out, tag, seconds) {
  await page.goto(url);
  await page.waitForFunction(() => window.lexideckReady === true, null, { timeout: seconds * 1000 });
  await heard(page, /^Hand: /, seconds);  // the deal is dealt
  await page.waitForTimeout(1500);  // the deal settles in
  await page.keyboard.press('Escape');
  await page.waitForTimeout(800);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.screenshot({ path: path.join(out, `online-${tag}-pause.png`) });
  await page.keyboard.press('Enter');
  await page.waitForTimeout(800);
  await page.keyboard.press('Tab');  // the question's Restart, left of "Keep playing"
  await page.screenshot({ path: path.join(out, `online-${tag}-question.png`) });
  await page.keyboard.press('Enter');
}

export async function onlineBoard(browser, base, board, out, checks, seconds, errors) {
  const today = await getJson(`${board}/v1/daily`);
  if (today.status !== 200 || !today.body || !today.body.date) {
    checks.fail('the online board', `the server at ${board} gave no daily: ${today.status}`);
    return;
  }
  const date = today.body.date;
  const page1 = `${base}lexideck.html?daily=${date}&server=${encodeURIComponent(board)}`;
  const expected = { failing: false };
  const held = await newProfile(browser, VIEWPORTS.portrait, errors, expected);
  const kept = 'a daily given up while the server is down is kept and sent at the next start';
  try {
    let asked = 0;
    expected.failing = true;
    await held.context.route(`${board}/**`, (route) => {
      asked++;
      return route.abort('connectionrefused');
    });
    await playAndGiveUp(held.page, page1, out, 'down', seconds);
    await held.page.waitForFunction((source) => new RegExp(source).test(localStorage.getItem('lexideck.progress')),
      KEPT.source, { timeout: seconds * 1000 });
    const waiting = await savedCount(held.page, 'onlinependingcount');
    const before = await getJson(`${board}/v1/boards/daily/${date}`);
    await held.context.unroute(`${board}/**`);
    await held.page.waitForTimeout(500);
    expected.failing = false;
    await held.page.goto(`${base}lexideck.html`);
    await held.page.waitForFunction(() => window.lexideckReady === true, null, { timeout: seconds * 1000 });
    await held.page.waitForFunction((source) => !new RegExp(source).test(localStorage.getItem('lexideck.progress')),
      KEPT.source, { timeout: seconds * 1000 }).catch(() => {});
    const left = await savedCount(held.page, 'onlinependingcount');
    const after = await getJson(`${board}/v1/boards/daily/${date}`);
    const runs = after.body ? after.body.runs : undefined;
    if (asked > 0 && waiting === 1 && before.body && before.body.runs === 0 && left === 0 && after.status === 200 && runs === 1)
      checks.pass(kept, `${asked} calls refused, 1 run kept; sent at the next start, the server holds ${runs}`);
    else checks.fail(kept, `${asked} calls refused, ${waiting} kept, server before ${JSON.stringify(before.body)}; ` +
      `then ${left} kept, server ${after.status} with ${runs} runs`);
  } catch (e) {
    checks.fail(kept, e.stack || String(e));
  } finally {
    expected.failing = false;
    await held.context.close();
  }

  const shown = 'a daily sent from the page is ranked on the server and its leaderboard says the rank online';
  const live = await newProfile(browser, VIEWPORTS.portrait, errors, expected, 'Ann');
  try {
    await playAndGiveUp(live.page, page1, out, 'up', seconds);
    await live.page.waitForTimeout(2500);  // the result comes up
    await live.page.screenshot({ path: path.join(out, 'online-result.png') });
    await live.page.keyboard.press('Tab');  // the result's first button: Leaderboard
    await live.page.keyboard.press('Enter');
    const said = await heard(live.page, /^Players online/, seconds).catch(() => null);
    await live.page.waitForTimeout(1500);  // the climb and the panel settle
    // Upright, then sideways: the simulated field with the board's line, and the players' lines
    // over it (the switch is the last button but the way back, in the keys' order upright; the
    // focus stays on it when the screen turns).
    const shot = (name) => live.page.screenshot({ path: path.join(out, `online-${name}.png`) });
    await shot('board-portrait');
    await live.page.keyboard.press('Shift+Tab');
    await live.page.keyboard.press('Shift+Tab');
    await live.page.keyboard.press('Enter');
    await live.page.waitForTimeout(600);
    await shot('players-portrait');
    await live.page.setViewportSize(VIEWPORTS.landscape);
    await live.page.waitForTimeout(1500);
    await shot('players-landscape');
    await live.page.keyboard.press('Enter');
    await live.page.waitForTimeout(600);
    await shot('board-landscape');
    const got = await getJson(`${board}/v1/boards/daily/${date}?limit=10`);
    const lines = got.body && Array.isArray(got.body.board) ? got.body.board : [];
    const names = lines.map((l) => l.name).sort();
    // A daily given up keeps its cards, and they count for nothing, as in the game's own result.
    const lostWithCards = lines.filter((l) => !l.won && l.cardsLeft !== 0).length;
    const want = `Players online, daily ${date}: rank 1 of 2`;
    if (said && said.replace(/\.$/, '') === want && got.status === 200 && got.body.runs === 2 &&
        names.join() === 'Ann,Player' && lostWithCards === 0)
      checks.pass(shown, `"${said}"; the server's board: ${names.join(', ')}`);
    else checks.fail(shown, `heard ${JSON.stringify(said)} (all: ${JSON.stringify(await live.page.evaluate(
      () => window.lexideckHeard))}); the server's board ${got.status}: ${JSON.stringify(got.body)}`);
  } catch (e) {
    await live.page.screenshot({ path: path.join(out, 'online-failed.png') }).catch(() => {});
    checks.fail(shown, e.stack || String(e));
  } finally {
    await live.context.close();
  }
}
