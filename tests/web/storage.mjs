// The page's localStorage as the browser test handles it: filled until the browser refuses
// more, freed again, and the game's saved progress read back.

const FILLER = 'f-';

// Fills the site's storage with filler keys until not one more key fits; returns how many.
export function fillStorage(page) {
  return page.evaluate((prefix) => {
    let n = 0;
    const put = (value) => {
      try {
        localStorage.setItem(prefix + n, value);
        n++;
        return true;
      } catch (e) {
        return false;
      }
    };
    for (let size = 1 << 20; size >= 1; size >>= 1) {
      const chunk = 'x'.repeat(size);
      while (put(chunk));
    }
    while (put(''));
    return n;
  }, FILLER);
}

// Removes the filler keys and, in the same task (so that no timer of the page runs in
// between), fires `event` ('pagehide' on the window, 'visibilitychange' on the document)
// if given; returns what then waits to be written and the saved progress's values.
export function freeStorage(page, event = null) {
  return page.evaluate(({ prefix, event }) => {
    for (const key of Object.keys(localStorage)) if (key.startsWith(prefix)) localStorage.removeItem(key);
    if (event === 'pagehide') window.dispatchEvent(new PageTransitionEvent('pagehide'));
    if (event === 'visibilitychange') document.dispatchEvent(new Event('visibilitychange'));
    return { waiting: window.lexideckSavesWaiting, text: localStorage.getItem('lexideck.progress') };
  }, { prefix: FILLER, event });
}

// The saved progress's values by key (see the program's TextSavedIntegers), or null.
export async function savedValues(page) {
  const text = await page.evaluate(() => localStorage.getItem('lexideck.progress'));
  return parseProgress(text);
}

export function parseProgress(text) {
  if (text === null || !text.startsWith('lexideck-progress 1\n')) return null;
  const values = {};
  for (const line of text.split('\n').slice(1)) {
    const space = line.indexOf(' ');
    if (space > 0) values[line.slice(space + 1)] = Number(line.slice(0, space));
  }
  return values;
}
