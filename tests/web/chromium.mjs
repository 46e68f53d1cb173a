// Where the browser is: the path given, else $LEXIDECK_CHROMIUM, else chromium on PATH.
import fs from 'node:fs';
import path from 'node:path';

export function findChromium(given = process.env.LEXIDECK_CHROMIUM, hint = 'set LEXIDECK_CHROMIUM') {
  if (given) return given;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
      if (dir && fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error(`no chromium on PATH; ${hint}`);
}
