// The Morvellan palette: the picture the plug-in's draw procedures made, with an invisible hit
// area over each item. Every press is one click for the host; the host's timers tell a double
// click from two clicks, as in the application.
import { command } from './api.js';
import { element } from './overlays.js';

let drawnPicture = null;
let menuOpen = false;

function modifierWords(event) {
  const words = [];
  if (event.shiftKey) words.push('shift');
  if (event.altKey) words.push('alt');
  if (event.ctrlKey || event.metaKey) words.push('ctrl');
  return words;
}

function hitArea(item, titleBar) {
  const area = element('button', 'palette-item');
  area.type = 'button';
  const [left, top, right, bottom] = item.rect;
  area.style.left = `${left}px`;
  area.style.top = `${top + titleBar}px`;
  area.style.width = `${right - left}px`;
  area.style.height = `${bottom - top}px`;
  area.dataset.role = item.role;
  area.dataset.item = String(item.id);
  area.setAttribute('aria-label', item.tip || item.text || item.role || `item ${item.id}`);
  if (item.tip) area.title = item.tip;
  area.setAttribute('aria-disabled', String(!item.enabled));
  area.classList.toggle('disabled', !item.enabled);
  area.addEventListener('click', (event) => {
    if (!item.enabled) return;
    command(['click', item.role || String(item.id), ...modifierWords(event)]);
  });
  return area;
}

function paletteMenu(palette) {
  const holder = element('div', 'palette-menu');
  const button = element('button', 'palette-menu-button', '☰');
  button.type = 'button';
  button.title = 'Palette menu';
  button.setAttribute('aria-label', 'Palette menu');
  const list = element('div', 'menu-list');
  list.setAttribute('role', 'menu');
  for (const entry of palette.menu) {
    const item = element('button', entry.checked ? 'menu-item checked' : 'menu-item', entry.text);
    item.type = 'button';
    item.setAttribute('role', 'menuitemcheckbox');
    item.setAttribute('aria-checked', String(entry.checked));
    item.addEventListener('click', () => {
      menuOpen = false;
      holder.classList.remove('open');
      command(['palette-menu', entry.text]);
    });
    list.append(item);
  }
  holder.classList.toggle('open', menuOpen);
  button.addEventListener('click', () => {
    menuOpen = !menuOpen;
    holder.classList.toggle('open', menuOpen);
  });
  holder.append(button, list);
  return holder;
}

export function renderPalette(state) {
  const panel = document.getElementById('palette-panel');
  const palette = state.palette;
  if (!palette) {
    drawnPicture = null;
    panel.replaceChildren(element('p', 'empty', 'The Morvellan palette is closed (Window > Morvellan).'));
    return;
  }
  // The picture holds the window: its title bar with the caption and the menu button, then the
  // face. The page's menu button lies over the picture's own.
  const titleBar = palette.titleBar ?? 0;
  const menu = paletteMenu(palette);
  menu.style.height = `${titleBar}px`;
  const face = element('div', 'palette-face');
  face.style.width = `${palette.width}px`;
  face.style.height = `${palette.height + titleBar}px`;
  const picture = element('img', 'palette-picture');
  picture.alt = `${palette.caption} palette`;
  picture.width = palette.width;
  picture.height = palette.height + titleBar;
  // Keep the image element while its picture is the same, so it does not flicker.
  const previous = panel.querySelector('.palette-picture');
  const reuse = previous && drawnPicture === palette.picture;
  face.append(reuse ? previous : picture);
  if (!reuse) picture.src = palette.picture;
  drawnPicture = palette.picture;
  for (const item of palette.items) {
    if (item.visible) face.append(hitArea(item, titleBar));
  }
  face.append(menu);
  panel.replaceChildren(face);
}
