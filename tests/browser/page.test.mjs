// The serve mode's page in a real browser: a person's road through one live copy with the
// mouse, the dialogs and alerts, the script the page downloads, and the requests it refuses.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFileSync, writeFileSync, mkdtempSync, appendFileSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  act, clickOnPage, dragOnPage, hostBinary, launchBrowser, openSession, pageState, pluginFolder,
  ready, run, screenshot, startHost,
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
// `expected` matches console messages the test provokes on purpose.
async function withSession(body, expected = null) {
  const host = await startHost();
  let session;
  try {
    session = await openSession(browser, host);
    await body(session.page, host);
    const problems = session.problems.filter((problem) => !expected?.test(problem));
    assert.deepEqual(problems, [], 'the page reported errors');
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
      await chooseMenu(page, 'Object', 'Morvellan', 'Make');
      await page.locator('#isolation-bar').waitFor({ state: 'visible' });
      const state = await pageState(page);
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

// A pattern, two objects painted with it and a live copy made of one, built through the shell's
// commands; the live copy is selected and drawing goes back to the layer.
async function liveCopyScene(page) {
  await run(page,
    ['rect', 100, 500, 60, 60, 'fill', 'none', 'stroke', 'none', 'as', 'tile'],
    ['ellipse', 130, 530, 15, 15, 'fill', '#1e88e5', 'as', 'dot'],
    ['pattern', 'Tile', 'from', 'tile', 'dot'],
    ['rect', 250, 420, 120, 120, 'fill', 'pattern:Tile', 'as', 'r1'],
    ['rect', 250, 200, 120, 120, 'fill', 'pattern:Tile', 'as', 'r2'],
    ['select', 'r1'],
    ['menu', 'Object/Morvellan/Make'],
    ['isolate', 'none'],
    ['label', 'lc', '@top'],
    ['select', 'lc']);
}

async function editMenuTexts(page) {
  await page.click('#menubar [data-menu="Edit"] > .menu-title');
  const items = page.locator('#menubar [data-menu="Edit"].open .menu-item');
  await items.first().waitFor();
  const texts = await items.evaluateAll((all) => all.map((item) => ({ text: item.textContent, enabled: !item.disabled })));
  await page.click('#menubar [data-menu="Edit"] > .menu-title');
  return texts;
}

// The artboard's elements as text, tags and attributes only (the overlay and the zoom left out),
// to compare the picture a page kept up to date with the one a new page draws.
async function artboardPicture(page) {
  return page.evaluate(() => {
    const write = (element) => {
      const attributes = [...element.attributes].map((a) => `${a.name}=${a.value}`).sort().join(' ');
      return `<${element.tagName} ${attributes}>${[...element.children].map(write).join('')}</>`;
    };
    const svg = document.querySelector('#artboard svg.page');
    return [...svg.children].filter((child) => !child.classList.contains('overlay')).map(write).join('\n');
  });
}

// Waits until the page has drawn the host's latest state.
async function settled(page) {
  const latest = (await pageState(page)).version;
  await page.waitForFunction((v) => Number(document.body.dataset.version) >= v, latest);
}

describe('the artboard kept up to date in pieces', { skip }, () => {
  test('after each kind of change the page shows what a newly opened page shows', async () => {
    await withSession(async (page, host) => {
      const steps = {
        'a live copy and plain objects': async () => {
          await liveCopyScene(page);
          await run(page, ['rect', 400, 600, 80, 40, 'fill', '#e53935', 'as', 'a'],
            ['ellipse', 450, 650, 30, 20, 'fill', '#fdd835', 'as', 'b']);
        },
        'reordered, moved to another layer, a layer hidden and shown': async () => {
          await run(page, ['arrange', 'a', 'above', 'b'], ['layer', 'add', 'Front'], ['layer', 'use', 'Front'],
            ['rect', 60, 60, 50, 50, 'fill', '#43a047', 'as', 'c'], ['arrange', 'r2', 'above', 'c'],
            ['layer', 'hide', 'Front', 'on'], ['layer', 'hide', 'Front', 'off'], ['move', 'c', 10, 10]);
        },
        'drawn inside the live copy, then left': async () => {
          await run(page, ['select', 'lc'], ['isolate', '@sel/edit'],
            ['ellipse', 110, 510, 8, 8, 'fill', '#8e24aa']);
          await settled(page);
          assert.ok(await page.locator('#artboard [data-isolated]').count(), 'the edit art is on top');
          await run(page, ['isolate', 'none']);
        },
        'undone, redone, grouped and deleted': async () => {
          await run(page, ['undo'], ['undo'], ['redo'], ['group', 'a', 'b', 'as', 'ab'], ['delete', 'c']);
        },
      };
      // The last step: a state that names a piece the page never had. The page asks for the
      // whole picture again and goes on.
      steps['a piece neither sent nor held'] = async () => {
        let spoiled = false;
        let askedWhole;
        const wholeAgain = new Promise((resolve) => { askedWhole = resolve; });
        await page.route('**/api/state*', async (route) => {
          // The page's own polls name what they hold; the test's look-ups do not.
          const have = new URL(route.request().url()).searchParams.get('have');
          if (spoiled && have === '0') askedWhole();
          const response = await route.fetch();
          const json = await response.json();
          if (!spoiled && have !== null && json.artboard?.containers?.length) {
            spoiled = true;
            json.artboard.containers[0].pieces.push(['999999', null]);
          }
          await route.fulfill({ response, json });
        });
        await run(page, ['move', 'ab', 5, 5]);
        await settled(page);
        await run(page, ['move', 'ab', 5, 5]);
        await Promise.race([wholeAgain, new Promise((resolve, reject) => {
          setTimeout(() => reject(new Error('the page did not ask for the whole picture')), 10000).unref();
        })]);
        // A poll still held by the handler is let go; its page polls again.
        await page.unrouteAll({ behavior: 'ignoreErrors' });
        await run(page, ['move', 'ab', -10, -10]);
      };
      for (const [name, step] of Object.entries(steps)) {
        await step();
        await settled(page);
        const fresh = await openSession(browser, host);
        try {
          await settled(fresh.page);
          assert.equal(await artboardPicture(page), await artboardPicture(fresh.page), name);
        } finally {
          await fresh.context.close();
        }
      }
    });
  });
});

describe('entering and leaving', { skip }, () => {
  test('a double click enters a live copy\'s edit art or a group, and Escape leaves', async () => {
    await withSession(async (page) => {
      await liveCopyScene(page);
      await run(page, ['rect', 420, 100, 40, 40, 'fill', '#e53935', 'as', 'm1'],
        ['rect', 470, 100, 40, 40, 'fill', '#fdd835', 'as', 'm2'], ['group', 'm1', 'm2', 'as', 'pair']);
      await settled(page);
      // The live copy lies beside the rectangles, its dot in the middle.
      const cases = [
        { name: 'the live copy', at: [306, 396], kind: 'edit' },
        { name: 'the group', at: [440, 120], kind: 'group' },
      ];
      for (const { name, at, kind } of cases) {
        await act(page, () => clickOnPage(page, ...at, { clickCount: 2 }));
        await page.waitForFunction(() => document.body.dataset.version && !document.getElementById('isolation-bar').hidden);
        assert.equal((await pageState(page)).document.isolation?.kind, kind, name);
        await act(page, () => page.keyboard.press('Escape'));
        await settled(page);
        assert.equal((await pageState(page)).document.isolation, null, `${name}: left`);
      }
    });
  });
});

describe('dialogs, alerts and the history', { skip }, () => {
  test('the New dialog survives a reload, a refused name shows an alert, and undo and redo carry the step names', async () => {
    await withSession(async (page) => {
      await liveCopyScene(page);
      await page.click('#palette-panel .palette-item[data-role="new"]');
      await page.locator('.host-dialog').waitFor();
      assert.equal(await page.locator('.host-dialog .modal-title').textContent(), 'New Pattern×');

      // The dialog lives in the host: a reloaded page shows it again.
      await page.reload();
      const field = page.locator('.host-dialog input.dialog-field');
      await field.waitFor();
      await screenshot(page, 'dialog-after-reload');

      // A name in use: the plug-in's alert, then the dialog again.
      await field.fill('Tile');
      await page.click('.host-dialog button.default');
      const alert = page.locator('.modal.alert');
      await alert.waitFor();
      assert.match(await alert.textContent(), /already in use/);
      await screenshot(page, 'dialog-alert');
      await alert.locator('button').click();
      await alert.waitFor({ state: 'detached' });
      await field.waitFor();
      await field.fill('Mine');
      await page.click('.host-dialog button.default');
      await page.locator('#swatch-list [data-swatch="Mine"]').waitFor();
      await page.locator('.host-dialog').waitFor({ state: 'detached' });

      // The alert is not shown again after a reload.
      await page.reload();
      await page.waitForSelector('body[data-version]');
      await page.waitForTimeout(200);
      assert.equal(await page.locator('.modal').count(), 0);

      const history = (await pageState(page)).document.history;
      assert.ok(history.undo?.startsWith('Undo '), history.undo);
      const before = await editMenuTexts(page);
      assert.deepEqual(before.slice(0, 2), [{ text: history.undo, enabled: true }, { text: 'Redo', enabled: false }]);
      await act(page, () => chooseMenu(page, 'Edit', history.undo));
      await page.locator('#swatch-list [data-swatch="Mine"]').waitFor({ state: 'detached' });
      const undone = (await pageState(page)).document.history;
      assert.equal(undone.redo, history.undo.replace(/^Undo/, 'Redo'));
      const middle = await editMenuTexts(page);
      assert.deepEqual(middle[1], { text: undone.redo, enabled: true });
      await act(page, () => chooseMenu(page, 'Edit', undone.redo));
      await page.locator('#swatch-list [data-swatch="Mine"]').waitFor();
      assert.equal((await pageState(page)).document.history.undo, history.undo);
    });
  });
});

function shell(args, cwd) {
  return new Promise((resolve, reject) => {
    execFile(hostBinary, args, { cwd, timeout: 30000 }, (error, stdout, stderr) => {
      if (error) reject(new Error(`${error.message}\n${stderr}`));
      else resolve(stdout);
    });
  });
}

describe('the downloaded script', { skip }, () => {
  test('replays in the shell to the document the page shows', async () => {
    await withSession(async (page, host) => {
      await liveCopyScene(page);
      // Mouse work: a drag, nudges, and a shape drawn inside the live copy.
      await useTool(page, 'select');
      await act(page, () => dragOnPage(page, [310, 260], [330, 240]));
      await act(page, () => page.keyboard.press('ArrowUp'));
      await act(page, () => page.keyboard.press('Shift+ArrowLeft'));
      await act(page, () => clickOnPage(page, 310, 480));
      await page.keyboard.press('Escape');
      await run(page, ['isolate', 'lc/edit']);
      await drawEllipse(page, [104, 504], [116, 516], '#8e24aa');
      await page.click('#palette-panel .palette-item[data-role="initial"]');
      await page.waitForTimeout(400);
      await act(page, () => page.keyboard.press('Escape'));
      await run(page, ['export', 'svg', 'page.svg']);

      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.click('#download-script'),
      ]);
      const folder = mkdtempSync(path.join(tmpdir(), 'morvellan-replay-'));
      const script = path.join(folder, 'session.txt');
      await download.saveAs(script);
      const text = readFileSync(script, 'utf8');
      assert.match(text, /\nmove /, 'the drag and the nudges are in the script');
      assert.match(text, /\nexport svg page.svg/);

      await shell(['--plugins', pluginFolder, script], folder);
      assert.equal(readFileSync(path.join(folder, 'page.svg'), 'utf8'),
        readFileSync(path.join(host.workFolder, 'page.svg'), 'utf8'));
      // The replay is itself repeatable to the same dump.
      appendFileSync(script, '\ndump replay.json\n');
      await shell(['--plugins', pluginFolder, script], folder);
      const first = readFileSync(path.join(folder, 'replay.json'), 'utf8');
      await shell(['--plugins', pluginFolder, script], folder);
      assert.equal(readFileSync(path.join(folder, 'replay.json'), 'utf8'), first);
    });
  });
});

// A raw request to the host, with exactly the headers given.
function request(host, { method = 'GET', target = '/api/state?after=0&wait=0', headers = {}, body } = {}) {
  const url = new URL(host.base);
  return new Promise((resolve, reject) => {
    const req = http.request({ host: url.hostname, port: url.port, method, path: target, headers, timeout: 5000 },
      (response) => {
        let text = '';
        response.on('data', (chunk) => { text += chunk; });
        response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, text }));
      });
    req.on('timeout', () => req.destroy(new Error('the host did not answer in time')));
    req.on('error', reject);
    req.end(body);
  });
}

describe('refused requests', { skip }, () => {
  test('without the token, with another Host or another Origin, nothing runs; a malformed request shows its error and the session goes on', async () => {
    await withSession(async (page, host) => {
      const cookie = (await page.context().cookies()).map((c) => `${c.name}=${c.value}`).join('; ');
      const own = new URL(host.base).host;
      const action = JSON.stringify({ command: ['rect', 0, 0, 10, 10] });
      const json = { 'Content-Type': 'application/json' };
      const cases = [
        { name: 'no token', headers: { Host: own }, status: 403 },
        { name: 'another Host', headers: { Host: `evil.example:${new URL(host.base).port}`, Cookie: cookie }, status: 403 },
        { name: 'POST without the token', method: 'POST', target: '/api/action', body: action,
          headers: { ...json, Host: own, Origin: host.base }, status: 403 },
        { name: 'POST from another Origin', method: 'POST', target: '/api/action', body: action,
          headers: { ...json, Host: own, Cookie: cookie, Origin: 'http://evil.example' }, status: 403 },
        { name: 'POST without an Origin', method: 'POST', target: '/api/action', body: action,
          headers: { ...json, Host: own, Cookie: cookie }, status: 403 },
      ];
      const before = (await pageState(page)).version;
      for (const refused of cases) {
        const reply = await request(host, refused);
        assert.equal(reply.status, refused.status, `${refused.name}: ${reply.text}`);
        assert.equal(reply.headers['access-control-allow-origin'], undefined);
      }
      assert.equal((await pageState(page)).version, before, 'no refused request ran');
      const rightly = await request(host, { headers: { Host: own, Cookie: cookie } });
      assert.equal(rightly.status, 200);

      // A malformed request from the page: its error shows, and the next action works.
      const malformed = ['{"command": ', '{"command": [5, [1]]}', '{"command": ["pref", "a", "b", "c"]}'];
      for (const body of malformed) {
        const reply = await page.evaluate(async (text) => {
          const api = await import('/app/api.js');
          return api.rawPost(text);
        }, body);
        assert.equal(reply.ok, false, body);
        await page.waitForSelector('#status.error');
        assert.ok((await page.textContent('#status')).length > 0);
      }
      await drawRect(page, [50, 50], [90, 90], '#e53935');
      // The action's reply, which clears the error, may come after the state it drew.
      await page.waitForSelector('#status:not(.error)');
      assert.match(await page.textContent('#status'), /^✓ /);
      assert.equal((await pageState(page)).document.selection.length, 1);
    }, /status of 400/);
  });
});
