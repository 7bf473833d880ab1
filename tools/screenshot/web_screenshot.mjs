// The README's picture of the page, taken in headless Chromium: the page as
// a person first sees it, with a new collection of the built-in icons
// (Ctrl+N, then the New dialog's default button).
//   node tools/screenshot/web_screenshot.mjs [OUT.png]   (after ./run --web built the page)
import path from 'node:path';

import { ROOT, Screen, openBrowser, servePage } from '../../tests/web/page_driver.mjs';

const out = process.argv[2] || path.join(ROOT, 'docs', 'web-screenshot.png');
const served = await servePage();
const browser = await openBrowser({ width: 1320, height: 1030 });
try {
  const screen = new Screen(await browser.context.newPage());
  await screen.load(served.url);
  await screen.play(['key', 'Control+n']);
  await screen.play(['key', 'Enter']);
  await screen.page.mouse.move(0, 0);  // the pointer off the picture
  await screen.page.screenshot({ path: out });
  console.log(out);
} finally {
  await browser.close();
  served.server.close();
}
