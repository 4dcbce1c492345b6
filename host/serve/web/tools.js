// The tool bar: which tool is in use, and the fill and stroke new shapes get.
const listeners = [];
let tool = 'select';

export function currentTool() {
  return tool;
}

export function onToolChange(listener) {
  listeners.push(listener);
}

export function useTool(name) {
  tool = name;
  for (const button of document.querySelectorAll('#tools [data-tool]')) {
    button.classList.toggle('active', button.dataset.tool === name);
    button.setAttribute('aria-pressed', String(button.dataset.tool === name));
  }
  document.getElementById('artboard').dataset.tool = name;
  for (const listener of listeners) listener(name);
}

function paintOf(prefix) {
  const none = document.getElementById(`${prefix}-none`).checked;
  return none ? 'none' : document.getElementById(`${prefix}-color`).value;
}

// The paint words of a drawing command: fill then stroke.
export function paintWords() {
  return ['fill', paintOf('fill'), 'stroke', paintOf('stroke')];
}

const shortcuts = { v: 'select', a: 'direct', m: 'rect', l: 'ellipse', p: 'path' };

export function toolForKey(key) {
  return shortcuts[key.toLowerCase()] ?? null;
}

export function setUpTools() {
  for (const button of document.querySelectorAll('#tools [data-tool]')) {
    button.addEventListener('click', () => useTool(button.dataset.tool));
  }
  useTool('select');
}
