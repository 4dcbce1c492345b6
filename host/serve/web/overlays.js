// In-page modal boxes: the page's own questions (a name, a file to open), the plug-in's alerts
// and the host's modal dialogs. Only one is open at a time; the others wait their turn.
const waiting = [];
let open = null;

function layer() {
  return document.getElementById('overlays');
}

export function overlayOpen() {
  return open !== null;
}

function showNext() {
  if (open || waiting.length === 0) return;
  open = waiting.shift();
  layer().append(open.element);
  open.element.querySelector('[autofocus]')?.focus();
}

// Opens a box built by `build(close)`; close(value) removes it and resolves the promise.
// `key` names the box, so the same box is not queued twice.
export function openBox(build, key = null) {
  if (key && (open?.key === key || waiting.some((box) => box.key === key))) return null;
  return new Promise((resolve) => {
    const backdrop = document.createElement('div');
    backdrop.className = 'modal-backdrop';
    const box = { key, element: backdrop };
    const close = (value) => {
      backdrop.remove();
      if (open === box) open = null;
      const at = waiting.indexOf(box);
      if (at >= 0) waiting.splice(at, 1);
      resolve(value);
      showNext();
    };
    backdrop.append(build(close));
    waiting.push(box);
    showNext();
  });
}

// Removes a box that is no longer wanted (the dialog it showed was answered elsewhere).
export function closeBox(key) {
  if (open?.key === key) {
    open.element.remove();
    open = null;
  }
  const at = waiting.findIndex((box) => box.key === key);
  if (at >= 0) waiting.splice(at, 1);
  showNext();
}

export function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

function frame(title, role = 'dialog') {
  const box = element('div', 'modal');
  box.setAttribute('role', role);
  box.setAttribute('aria-modal', 'true');
  box.append(element('div', 'modal-title', title));
  return box;
}

function onKeys(box, { enter, escape }) {
  box.addEventListener('keydown', (event) => {
    event.stopPropagation();
    if (event.key === 'Escape' && escape) {
      event.preventDefault();
      escape();
    } else if (event.key === 'Enter' && enter && event.target.tagName !== 'BUTTON') {
      event.preventDefault();
      enter();
    }
  });
}

// Asks for a name; resolves to the text, or null when cancelled.
export function askText(title, label, initial = '') {
  return openBox((close) => {
    const box = frame(title);
    const field = element('input');
    field.type = 'text';
    field.value = initial;
    field.autofocus = true;
    field.setAttribute('aria-label', label);
    const ok = element('button', 'default', 'OK');
    const cancel = element('button', '', 'Cancel');
    ok.type = cancel.type = 'button';
    const submit = () => close(field.value.trim() || null);
    ok.addEventListener('click', submit);
    cancel.addEventListener('click', () => close(null));
    onKeys(box, { enter: submit, escape: () => close(null) });
    box.append(element('label', 'modal-label', label), field, buttonRow(ok, cancel));
    return box;
  });
}

// Offers a list of names to choose from; resolves to the name, or null.
export function chooseFrom(title, names) {
  return openBox((close) => {
    const box = frame(title);
    const list = element('ul', 'choices');
    if (names.length === 0) list.append(element('li', 'empty', 'The working folder has no files.'));
    for (const name of names) {
      const item = element('li');
      const button = element('button', '', name);
      button.type = 'button';
      button.addEventListener('click', () => close(name));
      item.append(button);
      list.append(item);
    }
    const cancel = element('button', '', 'Cancel');
    cancel.type = 'button';
    cancel.autofocus = true;
    cancel.addEventListener('click', () => close(null));
    onKeys(box, { escape: () => close(null) });
    box.append(list, buttonRow(cancel));
    return box;
  });
}

// An alert the plug-in showed; the host has already answered it, so this only tells.
export function showAlert(title, texts, key) {
  return openBox((close) => {
    const box = frame(title || 'Alert', 'alertdialog');
    box.classList.add('alert');
    for (const text of texts) box.append(element('p', 'alert-text', text));
    const ok = element('button', 'default', 'OK');
    ok.type = 'button';
    ok.autofocus = true;
    ok.addEventListener('click', () => close(true));
    onKeys(box, { enter: () => close(true), escape: () => close(true) });
    box.append(buttonRow(ok));
    return box;
  }, key);
}

export function buttonRow(...buttons) {
  const row = element('div', 'modal-buttons');
  row.append(...buttons);
  return row;
}

export { frame, onKeys };
