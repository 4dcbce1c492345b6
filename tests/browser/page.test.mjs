// The serve mode's page in a real browser: a person's road through one live copy with the
// mouse, the dialogs and alerts, the script the page downloads, and the requests it refuses.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  act, clickOnPage, dragOnPage, drawnAfter, launchBrowser, openSession, pageState, ready,
  screenshot, startHost, version,
} from './harness.mjs';

const skip = ready() ? false : 'the built host or /usr/bin/chromium is missing';
let browser;

before(async () => {
  if (!skip) browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

// A host and a page for one test; the host is stopped and the page closed however it ends.
async function withSession(body) {
  const host = await startHost();
  let session;
  try {
    session = await openSession(browser, host);
    await body(session.page, host);
    assert.deepEqual(session.problems, [], 'the page reported errors');
  } finally {
    await session?.context.close();
    await host.stop();
  }
}

async function setPaint(page, which, colour) {
  await page.setChecked(`#${which}-none`, colour === 'none');
  if (colour !== 'none') await page.fill(`#${which}-color`, colour);
}

async function useTool(page, tool) {
  await page.click(`#tools [data-tool="${tool}"]`);
}

async function drawRect(page, from, to, fill, stroke = '#000000') {
  await setPaint(page, 'fill', fill);
  await setPaint(page, 'stroke', stroke);
  await useTool(page, 'rect');
  await act(page, () => dragOnPage(page, from, to));
}

async function drawEllipse(page, from, to, fill) {
  await setPaint(page, 'fill', fill);
  await setPaint(page, 'stroke', '#000000');
  await useTool(page, 'ellipse');
  await act(page, () => dragOnPage(page, from, to));
}

async function answerPrompt(page, text) {
  const field = page.locator('.modal input[type=text]');
  await field.fill(text);
  await page.click('.modal button.default');
}

async function chooseMenu(page, title, ...path) {
  await page.click(`#menubar [data-menu="${title}"] > .menu-title`);
  const list = page.locator(`#menubar [data-menu="${title}"].open > .menu-list`);
  await list.waitFor();
  let scope = list;
  for (const [i, text] of path.entries()) {
    const item = scope.locator(':scope > .menu-item, :scope > .submenu > .menu-item')
      .filter({ hasText: new RegExp(`^${text}$`) }).first();
    if (i < path.length - 1) {
      await item.click();
      scope = scope.locator(':scope > .submenu.open > .menu-list');
    } else {
      await item.click();
    }
  }
}

// The pattern the artboard paints the given objects with, and its art as SVG text.
async function patternOf(page, handles) {
  return page.evaluate((hs) => {
    const svg = document.querySelector('#artboard svg.page');
    const fills = hs.map((h) => svg.querySelector(`[data-h="${h}"]`)?.getAttribute('fill'));
    const id = /^url\(#(.*)\)$/.exec(fills[0] ?? '')?.[1];
    const pattern = id ? svg.getElementById(id) : null;
    return { fills, markup: pattern ? pattern.innerHTML : null };
  }, handles);
}

describe('the road of one live copy, with the mouse', { skip }, () => {
  test('a circle drawn inside the live copy shows in both painted rectangles, and Initial takes it away', async () => {
    await withSession(async (page) => {
      // A tile (unpainted) and a shape in it, made a pattern from the swatches panel.
      await drawRect(page, [100, 500], [160, 560], 'none', 'none');
      await drawEllipse(page, [115, 515], [145, 545], '#1e88e5');
      await useTool(page, 'select');
      await act(page, () => clickOnPage(page, 104, 556, { modifiers: ['Shift'] }));
      assert.equal((await pageState(page)).document.selection.length, 2);
      await page.click('#new-pattern');
      await act(page, () => answerPrompt(page, 'Tile'));
      await page.locator('#swatch-list [data-swatch="Tile"]').waitFor();

      // Two rectangles painted with it.
      await drawRect(page, [250, 420], [370, 540], '#fdd835');
      await act(page, () => page.click('#swatch-list [data-swatch="Tile"]'));
      const upper = (await pageState(page)).document.selection[0].h;
      await drawRect(page, [250, 200], [370, 320], '#fdd835');
      await act(page, () => page.click('#swatch-list [data-swatch="Tile"]'));
      const lower = (await pageState(page)).document.selection[0].h;
      await useTool(page, 'select');
      await act(page, () => clickOnPage(page, 300, 480));
      assert.deepEqual((await pageState(page)).document.selection.map((s) => s.h), [upper]);
      await screenshot(page, 'road-1-painted');

      // Make: drawing now goes into the live copy's edit art.
      await act(page, () => chooseMenu(page, 'Object', 'Morvellan', 'Make'));
      let state = await pageState(page);
      assert.equal(state.document.isolation?.kind, 'edit');
      assert.equal(state.document.history.undo, 'Undo Make');
      const tile = state.document.selection.map((s) => s.bounds)
        .reduce((a, b) => ((b[2] - b[0]) > (a[2] - a[0]) ? b : a));
      const [left, , , bottom] = tile; // page coordinates, vertical axis down
      const docBottom = state.document.height - bottom;
      await drawEllipse(page, [left + 4, docBottom + 4], [left + 16, docBottom + 16], '#43a047');
      await page.waitForFunction(() =>
        document.querySelector('#artboard svg.page defs')?.innerHTML.includes('#43a047'));
      const drawn = await patternOf(page, [upper, lower]);
      assert.equal(drawn.fills[0], drawn.fills[1], 'both rectangles use one pattern');
      assert.match(drawn.fills[0], /^url\(#/);
      assert.match(drawn.markup, /fill="#43a047"/, 'the circle is in the pattern both use');
      await screenshot(page, 'road-2-circle');

      // The Initial thumbnail reverts the live copy once the host's double-click time passes.
      await page.click('#palette-panel .palette-item[data-role="initial"]');
      await page.waitForTimeout(400);
      await page.waitForFunction(() =>
        !document.querySelector('#artboard svg.page defs')?.innerHTML.includes('#43a047'), null, { timeout: 5000 });
      const reverted = await patternOf(page, [upper, lower]);
      assert.equal(reverted.fills[0], reverted.fills[1]);
      assert.doesNotMatch(reverted.markup, /#43a047/);
      assert.match(reverted.markup, /#1e88e5/, 'the first shape stays');
      await screenshot(page, 'road-3-initial');
    });
  });
});
