// The menu bar. File, Edit and Help are the page's own; Object and Window list what the host
// last reported for the application's menus, so opening either asks the host first.
import { command, state, whenVersion } from './api.js';
import { selectedHandles } from './artboard.js';
import { askText, chooseFrom, element } from './overlays.js';

let openTitle = null;
let lastSaved = 'drawing.mvd';

const ref = (h) => ({ h });

function close() {
  openTitle = null;
  for (const menu of document.querySelectorAll('#menubar .menu')) menu.classList.remove('open');
}

function entry(text, action, { enabled = true, checked = false } = {}) {
  const item = element('button', 'menu-item', text);
  item.type = 'button';
  item.setAttribute('role', 'menuitem');
  item.disabled = !enabled;
  if (checked) item.classList.add('checked');
  item.addEventListener('click', () => {
    close();
    action();
  });
  return item;
}

function separator() {
  return element('hr', 'menu-separator');
}

async function saveAs() {
  const name = await askText('Save', 'File name in the working folder', lastSaved);
  if (!name) return;
  const reply = await command(['save', name]);
  if (reply.ok) lastSaved = name;
}

async function openFile() {
  const name = await chooseFrom('Open', (state()?.files ?? []).filter((file) => /\.mvd$/i.test(file)));
  if (name) command(['open', name]);
}

async function exportAs(kind) {
  const name = await askText(`Export ${kind.toUpperCase()}`, 'File name in the working folder',
    lastSaved.replace(/\.[^.]*$/, '') + `.${kind}`);
  if (name) command(['export', kind, name]);
}

function downloadScript() {
  document.getElementById('download-script').click();
}

function fileItems() {
  return [
    entry('New document', () => command(['new'])),
    entry('Open…', openFile),
    entry('Save…', saveAs, { enabled: Boolean(state()?.document) }),
    separator(),
    entry('Export SVG…', () => exportAs('svg'), { enabled: Boolean(state()?.document) }),
    entry('Export PNG…', () => exportAs('png'), { enabled: Boolean(state()?.document) }),
    separator(),
    entry('Download script', downloadScript),
  ];
}

function editItems() {
  const history = state()?.document?.history ?? { undo: null, redo: null };
  const selected = selectedHandles();
  return [
    entry(history.undo ?? 'Undo', () => command(['undo']), { enabled: Boolean(history.undo) }),
    entry(history.redo ?? 'Redo', () => command(['redo']), { enabled: Boolean(history.redo) }),
    separator(),
    entry('Delete', () => command(['delete', ...selected.map(ref)]), { enabled: selected.length > 0 }),
    entry('Select All', () => command(['select', 'all']), { enabled: Boolean(state()?.document) }),
    entry('Deselect', () => command(['select', 'none']), { enabled: selected.length > 0 }),
  ];
}

function helpItems() {
  return [entry('About Morvellan', () => command(['about', 'Morvellan']))];
}

// The host's items under a top-level title, nested by their paths.
function hostItems(title) {
  const prefix = `${title}/`;
  const items = (state()?.menus ?? []).filter((item) => item.path.startsWith(prefix));
  const build = (parent) => {
    const depth = parent.split('/').length + 1;
    return items
      .filter((item) => item.path.startsWith(`${parent}/`) && item.path.split('/').length === depth)
      .map((item) => {
        const text = item.path.slice(parent.length + 1);
        if (!item.submenu) {
          return entry(text, () => command(['menu', item.path]), item);
        }
        const holder = element('div', 'submenu');
        const label = element('button', 'menu-item submenu-title', text);
        label.type = 'button';
        label.disabled = !item.enabled;
        label.addEventListener('click', () => holder.classList.toggle('open'));
        const list = element('div', 'menu-list');
        list.append(...build(item.path));
        holder.append(label, list);
        return holder;
      });
  };
  const built = build(title);
  return built.length ? built : [element('div', 'menu-empty', 'Nothing here')];
}

const menus = [
  { title: 'File', items: fileItems },
  { title: 'Edit', items: editItems },
  { title: 'Object', items: () => hostItems('Object'), fromHost: true },
  { title: 'Window', items: () => hostItems('Window'), fromHost: true },
  { title: 'Help', items: helpItems },
];

async function openMenu(menu, holder, list) {
  if (openTitle === menu.title) {
    close();
    return;
  }
  close();
  openTitle = menu.title;
  // The host reports its menus as they are when a menu is opened: after the update messages.
  const reply = await command(['menus']);
  if (reply.ok) await whenVersion(reply.version);
  if (openTitle !== menu.title) return;
  list.replaceChildren(...menu.items());
  holder.classList.add('open');
}

export function setUpMenus() {
  const bar = document.getElementById('menubar');
  for (const menu of menus) {
    const holder = element('div', 'menu');
    holder.dataset.menu = menu.title;
    const title = element('button', 'menu-title', menu.title);
    title.type = 'button';
    const list = element('div', 'menu-list');
    list.setAttribute('role', 'menu');
    title.addEventListener('click', () => openMenu(menu, holder, list));
    holder.append(title, list);
    bar.append(holder);
  }
  document.addEventListener('pointerdown', (event) => {
    if (openTitle && !event.target.closest('#menubar')) close();
  });
}

export function closeMenus() {
  close();
}

