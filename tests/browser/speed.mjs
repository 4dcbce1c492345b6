// How quickly the page follows an arrow-key nudge of an object inside a live copy: from the key
// event to the first animation frame after the new artboard is in the page. Not part of the
// tests; run by hand after a build:
//   MORVELLAN_HOST=build/host/cli/morvellan-host MORVELLAN_PLUGINS=build/plugins \
//     node tests/browser/speed.mjs [--pace MS] [OBJECTS...]      (default: 1000 10000)
// Nudges follow one another as soon as the page has drawn the last one; --pace waits that long
// between key presses instead, as a key held down repeats (about 33 ms) or a person taps.
// The scene: a tile of 100 objects made a pattern, 50 rectangles painted with it, a live copy of
// the swatch made from one of them, and plain objects up to the count asked for.
import { launchBrowser, openSession, run, startHost } from './harness.mjs';

const NUDGES = 200;
const TILE_OBJECTS = 100;
const PAINTED = 50;

function bit(value, k) {
  return Math.floor(value / 2 ** k) % 2 === 1;
}

// Plain objects, about `count` of them, built by doubling groups so that a large scene takes
// few commands: groups of 10, 20, 40... and a copy kept of each that the count's binary digits
// name.
async function fillUp(page, count) {
  const units = Math.max(0, Math.round(count / 10));
  if (units === 0) return;
  const base = [];
  for (let i = 0; i < 10; ++i) {
    base.push(['rect', 20 + i * 50, 20, 40, 40, 'fill', '#9e9e9e', 'stroke', 'none', 'as', `f${i}`]);
  }
  await run(page, ...base, ['group', ...base.map((_, i) => `f${i}`), 'as', 'g0']);
  for (let k = 0; 2 ** k <= units; ++k) {
    if (bit(units, k)) await run(page, ['duplicate', `g${k}`, 'as', `keep${k}`]);
    if (2 ** (k + 1) > units) {
      await run(page, ['delete', `g${k}`]);
      break;
    }
    await run(page, ['duplicate', `g${k}`, 'as', `t${k}`], ['group', `g${k}`, `t${k}`, 'as', `g${k + 1}`]);
  }
}

async function buildScene(page, objects) {
  const tile = [['rect', 0, 600, 100, 100, 'fill', 'none', 'stroke', 'none', 'as', 'tile']];
  for (let i = 1; i < TILE_OBJECTS; ++i) {
    const x = (i % 10) * 10 + 2;
    const y = 600 + Math.floor(i / 10) * 10 + 2;
    tile.push(['rect', x, y, 6, 6, 'fill', i % 2 ? '#1e88e5' : '#e53935', 'stroke', 'none', 'as', `s${i}`]);
  }
  await run(page, ...tile,
    ['pattern', 'Tile', 'from', 'tile', ...tile.slice(1).map((words) => words[words.length - 1])],
    ['delete', 'tile', ...tile.slice(1).map((words) => words[words.length - 1])]);
  const painted = [];
  for (let i = 0; i < PAINTED; ++i) {
    painted.push(['rect', 120 + (i % 10) * 45, 300 + Math.floor(i / 10) * 45, 40, 40,
      'fill', 'pattern:Tile', 'stroke', 'none', 'as', `p${i}`]);
  }
  await run(page, ...painted);
  await fillUp(page, objects - TILE_OBJECTS - PAINTED);
  await run(page, ['select', 'p0'], ['menu', 'Object/Morvellan/Make']);
  // One object of the edit art, the front-most, selected for the nudges.
  await page.waitForSelector('#artboard [data-isolated] > [data-h]', { state: 'attached' });
  const h = await page.evaluate(() => {
    const container = document.querySelector('#artboard [data-isolated] > [data-h]');
    return Number(container.lastElementChild.getAttribute('data-h'));
  });
  await run(page, ['select', { h }]);
  await page.waitForFunction((x) => document.querySelector(`.selection-box[data-for="${x}"]`), h);
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

async function measure(page, pace) {
  await page.evaluate(() => {
    window.nudgeSamples = [];
    window.replySamples = [];
    window.stateSamples = [];
    let started = null;
    // When the action's reply and the new state arrive, to tell the host's share from the page's.
    const fetchBefore = window.fetch;
    window.fetch = async (...args) => {
      const response = await fetchBefore(...args);
      if (started !== null && String(args[0]).startsWith('/api/action')) {
        window.replySamples.push(performance.now() - started);
      }
      if (started !== null && String(args[0]).startsWith('/api/state')) {
        window.stateSamples.push(performance.now() - started);
      }
      return response;
    };
    document.addEventListener('keydown', () => { started = performance.now(); }, { capture: true });
    new MutationObserver(() => {
      if (started === null) return;
      const from = started;
      started = null;
      requestAnimationFrame(() => window.nudgeSamples.push(performance.now() - from));
    }).observe(document.body, { attributes: true, attributeFilter: ['data-version'] });
  });
  await page.focus('#artboard');
  for (let i = 0; i < NUDGES; ++i) {
    const pressed = Date.now();
    await page.keyboard.press(i % 2 ? 'ArrowLeft' : 'ArrowRight');
    await page.waitForFunction((n) => window.nudgeSamples.length >= n, i + 1, { timeout: 20000 });
    const left = pace - (Date.now() - pressed);
    if (left > 0) await new Promise((resolve) => setTimeout(resolve, left));
  }
  const samples = await page.evaluate(() => [window.nudgeSamples, window.replySamples, window.stateSamples]);
  return samples.map((list) => [...list].sort((a, b) => a - b));
}

const words = process.argv.slice(2);
const paceAt = words.indexOf('--pace');
const pace = paceAt >= 0 ? Number(words.splice(paceAt, 2)[1]) || 0 : 0;
const counts = words.map(Number).filter((n) => n > 0);
const browser = await launchBrowser();
try {
  for (const objects of counts.length ? counts : [1000, 10000]) {
    const host = await startHost();
    try {
      const { page } = await openSession(browser, host);
      page.setDefaultTimeout(60000);
      const building = Date.now();
      await buildScene(page, objects);
      const built = ((Date.now() - building) / 1000).toFixed(1);
      const [sorted, replies, states] = await measure(page, pace);
      const svgObjects = await page.evaluate(() => document.querySelectorAll('#artboard [data-h]').length);
      console.log(`${objects} objects (${svgObjects} marked elements, scene built in ${built} s): ` +
        `${NUDGES} nudges${pace ? ` ${pace} ms apart` : ''}, p50 ${percentile(sorted, 50).toFixed(1)} ms, ` +
        `p95 ${percentile(sorted, 95).toFixed(1)} ms, max ${sorted[sorted.length - 1].toFixed(1)} ms; ` +
        `the action's reply: p50 ${percentile(replies, 50).toFixed(1)} ms, p95 ${percentile(replies, 95).toFixed(1)} ms; ` +
        `the state's answer: p50 ${percentile(states, 50).toFixed(1)} ms, p95 ${percentile(states, 95).toFixed(1)} ms`);
      await page.context().close();
    } finally {
      await host.stop();
    }
  }
} finally {
  await browser.close();
}
