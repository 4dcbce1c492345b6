// Starts the host in serve mode and a headless Chromium for the page's tests. Every wait has a
// time limit; the host is killed when a test is done.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const hostBinary = process.env.MORVELLAN_HOST ?? '';
export const pluginFolder = process.env.MORVELLAN_PLUGINS ?? '';
export const screenshotFolder = process.env.MORVELLAN_SCREENSHOTS ?? path.join(tmpdir(), 'morvellan-screenshots');
const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

export function ready() {
  return existsSync(hostBinary) && existsSync(chromiumPath);
}

function firstLine(stream, timeoutMs) {
  return new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`no address within ${timeoutMs} ms: ${text}`)), timeoutMs);
    stream.on('data', (chunk) => {
      text += chunk;
      const end = text.indexOf('\n');
      if (end >= 0) {
        clearTimeout(timer);
        resolve(text.slice(0, end).trim());
      }
    });
  });
}

// A host serving one session in a fresh working folder.
export async function startHost(extraArgs = []) {
  const workFolder = mkdtempSync(path.join(tmpdir(), 'morvellan-page-'));
  const args = ['--serve', '127.0.0.1:0', '--work-folder', workFolder, ...extraArgs];
  if (pluginFolder) args.unshift('--plugins', pluginFolder);
  if (process.env.MORVELLAN_WEB_FOLDER) args.push('--web-folder', process.env.MORVELLAN_WEB_FOLDER);
  const child = spawn(hostBinary, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  let errors = '';
  child.stderr.on('data', (chunk) => { errors += chunk; });
  let address;
  try {
    address = await firstLine(child.stdout, 10000);
  } catch (error) {
    child.kill('SIGKILL');
    throw new Error(`${error.message}\n${errors}`);
  }
  const url = new URL(address);
  return {
    address,
    base: `${url.protocol}//${url.host}`,
    token: url.searchParams.get('token'),
    workFolder,
    errors: () => errors,
    async stop() {
      if (child.exitCode !== null) return;
      const exited = new Promise((resolve) => child.once('exit', resolve));
      child.kill('SIGTERM');
      const timer = setTimeout(() => child.kill('SIGKILL'), 3000);
      await exited;
      clearTimeout(timer);
    },
  };
}

export async function launchBrowser() {
  const args = typeof process.getuid === 'function' && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return chromium.launch({ executablePath: chromiumPath, headless: true, args, timeout: 30000 });
}

// A page open on the host's session, once it has drawn its first state.
export async function openSession(browser, host, viewport = { width: 1400, height: 900 }) {
  const context = await browser.newContext({ viewport, acceptDownloads: true });
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  await page.goto(host.address);
  await page.waitForSelector('body[data-version]');
  return { page, context, problems };
}

export async function version(page) {
  return Number(await page.getAttribute('body', 'data-version'));
}

// Waits until the page has drawn a state newer than `after`.
export async function drawnAfter(page, after, timeout = 10000) {
  await page.waitForFunction((v) => Number(document.body.dataset.version) > v, after, { timeout });
}

// Does something on the page and waits until the state it leads to has been drawn.
export async function act(page, action, timeout = 10000) {
  const before = await version(page);
  await action();
  await drawnAfter(page, before, timeout);
}

// The host's state as the page's own requests see it.
export async function pageState(page) {
  return page.evaluate(async () => (await fetch('/api/state?after=0&wait=0')).json());
}

// Runs shell commands through the page's action API, in order; fails on the first refusal.
export async function run(page, ...commandList) {
  for (const words of commandList) {
    const reply = await page.evaluate(async (body) => {
      const response = await fetch('/api/action', {
        method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body),
      });
      return response.json();
    }, { command: words });
    if (!reply.ok) throw new Error(`${JSON.stringify(words)}: ${reply.error}`);
  }
}

export async function screenshot(page, name) {
  mkdirSync(screenshotFolder, { recursive: true });
  await page.screenshot({ path: path.join(screenshotFolder, `${name}.png`) });
}

// The centre of a page-coordinate point (points, vertical axis up) on the screen.
export async function screenPoint(page, x, y) {
  return page.evaluate(([px, py]) => {
    const svg = document.querySelector('#artboard svg.page');
    const flip = [...svg.children].find((child) => child.tagName === 'g');
    const point = new DOMPoint(px, py).matrixTransform(flip.getScreenCTM());
    return { x: point.x, y: point.y };
  }, [x, y]);
}

// Drags on the artboard between two document points (vertical axis up).
export async function dragOnPage(page, from, to, steps = 5) {
  const a = await screenPoint(page, from[0], from[1]);
  const b = await screenPoint(page, to[0], to[1]);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps });
  await page.mouse.up();
}

// Clicks on the artboard at a document point, holding the named keys (e.g. ['Shift']).
export async function clickOnPage(page, x, y, { modifiers = [], clickCount = 1 } = {}) {
  const point = await screenPoint(page, x, y);
  for (const key of modifiers) await page.keyboard.down(key);
  try {
    await page.mouse.click(point.x, point.y, { clickCount });
  } finally {
    for (const key of modifiers) await page.keyboard.up(key);
  }
}
