// The page's Open button offers every kind of file the program opens, named
// in small or capital letters: the browser's file dialog hides the others.
// Read from the page's source, so no browser or built page is needed.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

test('the file input accepts every kind of icon file, in small and capital letters', () => {
  const html = fs.readFileSync(new URL('../../web/index.html', import.meta.url), 'utf8');
  const input = html.match(/<input[^>]*id="files"[^>]*>/);
  assert.ok(input, 'the file input');
  const accept = input[0].match(/accept="([^"]*)"/);
  assert.ok(accept, 'it says what it accepts');
  const kinds = accept[1].split(',');
  for (const ext of ['.icn', '.ico', '.rsc', '.rcs', '.png'])
    for (const name of [ext, ext.toUpperCase()]) assert.ok(kinds.includes(name), `${name} in ${accept[1]}`);
});
