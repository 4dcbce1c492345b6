// The host's modal dialog, built from its record in the state, and the alerts the plug-in
// showed. A dialog stays in the state until it is answered, so a reloaded page shows it again.
import { answer, state } from './api.js';
import { buttonRow, closeBox, element, frame, onKeys, openBox, showAlert } from './overlays.js';

const SEEN_KEY = 'morvellan-alerts-seen';
let shownDialog = null;

const isEdit = (item) => /Edit/.test(item.type);
const isButton = (item) => /Button/.test(item.type);

function itemElement(item, fields, send) {
  let made;
  if (isEdit(item)) {
    made = element('input', 'dialog-field');
    made.type = 'text';
    made.value = item.text;
    made.dataset.item = String(item.id);
    made.setAttribute('aria-label', `field ${item.id}`);
    fields.push({ id: item.id, input: made, initial: item.text });
  } else if (isButton(item)) {
    made = element('button', item.default ? 'default' : '', item.text);
    made.type = 'button';
    made.dataset.item = String(item.id);
    made.addEventListener('click', () => send(item.id));
  } else {
    made = element('span', 'dialog-text', item.text);
  }
  made.disabled = !item.enabled;
  made.hidden = !item.visible;
  return made;
}

// Places the items where the dialog's rectangles put them; a dialog without usable rectangles
// lists them in order.
function layOut(dialog, elements) {
  const face = element('div', 'dialog-face');
  const byRect = dialog.width > 0 && dialog.height > 0 &&
    dialog.items.every((item) => Array.isArray(item.rect) && item.rect[2] > item.rect[0]);
  if (!byRect) {
    face.classList.add('in-order');
    face.append(...elements.map(([, made]) => made));
    return face;
  }
  face.style.width = `${dialog.width}px`;
  face.style.height = `${dialog.height}px`;
  for (const [item, made] of elements) {
    const [left, top, right, bottom] = item.rect;
    made.style.left = `${left}px`;
    made.style.top = `${top}px`;
    made.style.width = `${right - left}px`;
    made.style.height = `${bottom - top}px`;
    face.append(made);
  }
  return face;
}

// When the host refuses an answer the dialog still waits: show it again.
async function answerAndCheck(id, steps) {
  const reply = await answer(id, steps);
  if (!reply.ok && shownDialog === id) {
    shownDialog = null;
    showDialog(state()?.dialog);
  }
}

function openDialog(dialog) {
  const key = `dialog-${dialog.id}`;
  openBox((close) => {
    const fields = [];
    const send = (buttonId) => {
      const steps = fields.map((field) => ({ type: field.id, text: field.input.value }));
      close();
      answerAndCheck(dialog.id, [...steps, { click: buttonId }]);
    };
    const dismiss = () => {
      close();
      answerAndCheck(dialog.id, [{ dismiss: true }]);
    };
    const box = frame(dialog.caption || dialog.name);
    box.classList.add('host-dialog');
    box.dataset.dialog = dialog.name;
    const closer = element('button', 'modal-close', '×');
    closer.type = 'button';
    closer.title = 'Close (Escape)';
    closer.addEventListener('click', dismiss);
    box.firstChild.append(closer);
    const visible = dialog.items.filter((item) => item.visible);
    const elements = visible.map((item) => [item, itemElement(item, fields, send)]);
    box.append(layOut(dialog, elements));
    if (!elements.some(([item]) => isButton(item))) {
      const ok = element('button', 'default', 'OK');
      ok.type = 'button';
      ok.addEventListener('click', dismiss);
      box.append(buttonRow(ok));
    }
    const defaultButton = dialog.items.find((item) => item.default && isButton(item));
    onKeys(box, { enter: defaultButton ? () => send(defaultButton.id) : null, escape: dismiss });
    const first = fields[0]?.input ?? box.querySelector('button.default');
    if (first) first.autofocus = true;
    return box;
  }, key);
  // Select the name so typing replaces it, as the application's dialogs do.
  requestAnimationFrame(() => document.querySelector('.host-dialog .dialog-field')?.select());
}

function showDialog(dialog) {
  const id = dialog?.id ?? null;
  if (id === shownDialog) return;
  if (shownDialog !== null) closeBox(`dialog-${shownDialog}`);
  shownDialog = id;
  if (dialog) openDialog(dialog);
}

function lastSeenAlert(shown) {
  const stored = sessionStorage.getItem(SEEN_KEY);
  if (stored !== null) return Number(stored);
  // A page opened afresh does not replay the alerts of earlier visits.
  const last = shown.length ? shown[shown.length - 1].index : -1;
  sessionStorage.setItem(SEEN_KEY, String(last));
  return last;
}

function showNewAlerts(shown) {
  let seen = lastSeenAlert(shown);
  for (const entry of shown) {
    if (entry.index <= seen) continue;
    seen = entry.index;
    if (entry.kind !== 'alert') continue;
    const texts = entry.texts.filter((text) => text !== 'OK' && text !== 'Cancel');
    showAlert(entry.caption || entry.name, texts, `alert-${entry.index}`);
  }
  sessionStorage.setItem(SEEN_KEY, String(seen));
}

export function renderDialogs(state) {
  showNewAlerts(state.shown ?? []);
  showDialog(state.dialog);
}
