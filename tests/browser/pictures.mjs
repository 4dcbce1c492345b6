// Pictures of the page at the main steps of a live copy's road, for the README and docs/. Not
// part of the tests; run by hand after a build:
//   MORVELLAN_HOST=build/host/cli/morvellan-host MORVELLAN_PLUGINS=build/plugins \
//     node tests/browser/pictures.mjs
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, openSession, pageState, run, startHost } from './harness.mjs';

const folder = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../docs/pictures');
mkdirSync(folder, { recursive: true });

async function picture(page, name) {
  await page.waitForTimeout(1000); // the live copy's update and the palette's picture follow on their own
  await page.screenshot({ path: path.join(folder, `${name}.png`) });
  console.log(`docs/pictures/${name}.png`);
}

const browser = await launchBrowser();
const host = await startHost();
try {
  const { page } = await openSession(browser, host, { width: 1200, height: 800 });
  await run(page,
    ['rect', 100, 560, 60, 60, 'fill', 'none', 'stroke', 'none', 'as', 'tile'],
    ['ellipse', 130, 590, 15, 15, 'fill', '#1e88e5', 'as', 'dot'],
    ['pattern', 'Dots', 'from', 'tile', 'dot'],
    ['rect', 230, 420, 160, 160, 'fill', 'pattern:Dots', 'as', 'upper'],
    ['rect', 230, 200, 160, 160, 'fill', 'pattern:Dots', 'as', 'lower'],
    ['select', 'upper']);
  await picture(page, 'page-1-painted');
  await run(page, ['menu', 'Object/Morvellan/Make']);
  // A dot in the corner of the edit art's tile (the widest of the selected objects).
  const state = await pageState(page);
  const [left, , , bottom] = state.document.selection.map((s) => s.bounds)
    .reduce((a, b) => ((b[2] - b[0]) > (a[2] - a[0]) ? b : a));
  await run(page, ['ellipse', left + 12, state.document.height - bottom + 12, 7, 7, 'fill', '#43a047']);
  await picture(page, 'page-2-edited');
  await run(page, ['isolate', 'none'], ['label', 'lc', '@top'], ['select', 'lc']);
  await page.click('#palette-panel .palette-item[data-role="new"]');
  await page.locator('.host-dialog').waitFor();
  await picture(page, 'page-3-new-dialog');
  await page.keyboard.press('Escape');
  await page.locator('.host-dialog').waitFor({ state: 'detached' });
} finally {
  await browser.close();
  await host.stop();
}
