// The session's API: the state long-poll, and actions sent one after another in the order the
// person made them.
import { showStatus } from './status.js';

const listeners = [];
const versionWaiters = [];
let current = null;

export function state() {
  return current;
}

export function onState(listener) {
  listeners.push(listener);
  if (current) listener(current);
}

// Resolves once a state of at least this version has been drawn (or after a time limit, so a
// lost reply never leaves a menu waiting forever).
export function whenVersion(version, timeoutMs = 5000) {
  if (current && current.version >= version) return Promise.resolve(current);
  return new Promise((resolve) => {
    const waiter = { version, resolve };
    versionWaiters.push(waiter);
    setTimeout(() => {
      const at = versionWaiters.indexOf(waiter);
      if (at >= 0) versionWaiters.splice(at, 1);
      resolve(current);
    }, timeoutMs);
  });
}

function publish(next) {
  current = next;
  for (const listener of listeners) {
    try {
      listener(next);
    } catch (error) {
      showStatus(`The page failed to draw the state: ${error.message}`, true);
    }
  }
  document.body.dataset.version = String(next.version);
  for (let i = versionWaiters.length - 1; i >= 0; --i) {
    if (versionWaiters[i].version <= next.version) {
      versionWaiters[i].resolve(next);
      versionWaiters.splice(i, 1);
    }
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let resyncWanted = false;

// The page lost track of the artboard's pieces: the next request asks for the whole state.
export function resync() {
  resyncWanted = true;
}

// Long-polls the state for as long as the page is open; after a failure it waits a little
// longer each time, up to a few seconds, and tries again. have= names the version whose
// artboard the page holds, so that the host sends only the pieces changed since.
export async function pollState() {
  let after = null;
  let have = 0;
  let pause = 250;
  for (;;) {
    try {
      if (resyncWanted) {
        resyncWanted = false;
        after = null;
        have = 0;
      }
      // The first request answers at once with the state as it is.
      const query = after === null ? `after=0&wait=0&have=${have}` : `after=${after}&have=${have}`;
      const response = await fetch(`/api/state?${query}`, { cache: 'no-store' });
      if (!response.ok) throw new Error(`the state answered ${response.status}`);
      const next = await response.json();
      pause = 250;
      if (typeof next.version === 'number' && (after === null || next.version > after)) {
        after = next.version;
        // A state the host could not make: the page keeps showing the last one.
        if (next.error) {
          showStatus(next.error, true);
        } else {
          publish(next);
          have = next.version;
        }
      }
    } catch (error) {
      showStatus(`Lost the session (${error.message}); trying again…`, true);
      await sleep(pause);
      pause = Math.min(pause * 2, 4000);
    }
  }
}

async function post(body) {
  let response;
  try {
    response = await fetch('/api/action', {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(body),
    });
  } catch (error) {
    return { ok: false, error: `the host did not answer (${error.message})` };
  }
  let reply;
  try {
    reply = await response.json();
  } catch {
    reply = { ok: false, error: `the host answered ${response.status}` };
  }
  if (!response.ok && reply.ok !== false) reply = { ok: false, error: `status ${response.status}` };
  return reply;
}

function report(reply) {
  if (reply.ok) {
    showStatus(reply.command ? `✓ ${reply.command}` : '✓');
  } else {
    showStatus(reply.error || 'the action failed', true);
  }
  return reply;
}

let queue = Promise.resolve();

// Runs one shell command after those sent before it. The reply says whether it ran; errors
// show in the status line. Options: quiet (no status line on failure).
export function command(words, { quiet = false } = {}) {
  const run = queue.then(async () => {
    const reply = await post({ command: words });
    if (!quiet || reply.ok) report(reply);
    return reply;
  });
  queue = run.catch(() => undefined);
  return run;
}

// Several commands in order; stops at the first that fails.
export async function commands(list) {
  let reply = { ok: true };
  for (const words of list) {
    reply = await command(words);
    if (!reply.ok) break;
  }
  return reply;
}

// Answers the open dialog. It does not wait behind the queue: the command that opened the
// dialog is still running there until this answer arrives.
export async function answer(dialogId, steps) {
  return report(await post({ answer: { dialog: dialogId, steps } }));
}

// Sends a raw body, for the page's own checks of malformed requests.
export async function rawPost(text) {
  const response = await fetch('/api/action', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: text,
  });
  return report(await response.json().catch(() => ({ ok: false, error: `status ${response.status}` })));
}
