// The swatches, symbols and transcript panels.
import { command, commands } from './api.js';
import { selectedHandles } from './artboard.js';
import { askText, element } from './overlays.js';
import { showStatus } from './status.js';

const ref = (h) => ({ h });

// Plain colours a person can paint with besides the document's swatches.
const COLOURS = ['none', '#000000', '#ffffff', '#808080', '#e53935', '#fb8c00', '#fdd835',
  '#43a047', '#1e88e5', '#8e24aa'];

function paintSelection(paint) {
  const selected = selectedHandles();
  if (selected.length === 0) {
    showStatus('Select something to paint first', true);
    return;
  }
  commands(selected.map((h) => ['paint', ref(h), 'fill', paint]));
}

async function newFromSelection(kind) {
  const selected = selectedHandles();
  if (selected.length === 0) {
    showStatus(`Select the art of the ${kind} first`, true);
    return;
  }
  const name = await askText(`New ${kind}`, `${kind[0].toUpperCase()}${kind.slice(1)} name`);
  if (name) command([kind, name, 'from', ...selected.map(ref)]);
}

function colourOf(color) {
  if (Array.isArray(color?.rgb)) {
    const hex = color.rgb.map((c) => Math.round(Math.min(1, Math.max(0, c)) * 255)
      .toString(16).padStart(2, '0')).join('');
    return `#${hex}`;
  }
  return null;
}

function swatchItem(swatch) {
  const item = element('li');
  const button = element('button', 'swatch');
  button.type = 'button';
  button.dataset.swatch = swatch.name;
  const chip = element('span', 'chip');
  const rgb = colourOf(swatch.color);
  const pattern = swatch.color && typeof swatch.color === 'object' ? swatch.color.pattern : null;
  if (rgb) chip.style.background = rgb;
  else if (pattern) chip.classList.add('pattern-chip');
  else chip.classList.add('none-chip');
  button.append(chip, element('span', 'swatch-name', swatch.name || '(unnamed)'));
  button.title = pattern ? `Paint the selection's fill with the pattern ${pattern}` : 'Paint the fill';
  button.addEventListener('click', () => paintSelection(pattern ? `pattern:${pattern}` : rgb ?? 'none'));
  item.append(button);
  return item;
}

function renderSwatches(doc) {
  const list = document.getElementById('swatch-list');
  list.replaceChildren(...(doc?.swatches ?? []).map(swatchItem));
}

function renderSymbols(doc) {
  const list = document.getElementById('symbol-list');
  const symbols = doc?.symbols ?? [];
  if (symbols.length === 0) {
    list.replaceChildren(element('li', 'empty', 'No symbols yet'));
    return;
  }
  list.replaceChildren(...symbols.map((name) => {
    const item = element('li');
    const button = element('button', 'symbol', name);
    button.type = 'button';
    button.dataset.symbol = name;
    button.title = `Place an instance of ${name}`;
    button.addEventListener('click', () => command(['instance', name]));
    item.append(button);
    return item;
  }));
}

let transcriptCount = -1;

function renderTranscript(transcript) {
  if (!transcript || transcript.count === transcriptCount) return;
  transcriptCount = transcript.count;
  const view = document.getElementById('transcript');
  view.textContent = transcript.lines.join('\n');
  view.scrollTop = view.scrollHeight;
}

// The lists as last drawn: most states leave them as they were.
let drawnLists = null;

export function renderPanels(state) {
  const lists = JSON.stringify([state.document?.swatches, state.document?.symbols]);
  if (lists !== drawnLists) {
    drawnLists = lists;
    renderSwatches(state.document);
    renderSymbols(state.document);
  }
  renderTranscript(state.transcript);
}

export function setUpPanels() {
  const chips = document.getElementById('colour-chips');
  for (const colour of COLOURS) {
    const chip = element('button', colour === 'none' ? 'chip none-chip' : 'chip');
    chip.type = 'button';
    chip.dataset.paint = colour;
    chip.title = colour === 'none' ? 'No fill' : `Fill ${colour}`;
    if (colour !== 'none') chip.style.background = colour;
    chip.addEventListener('click', () => paintSelection(colour));
    chips.append(chip);
  }
  document.getElementById('new-pattern').addEventListener('click', () => newFromSelection('pattern'));
  document.getElementById('new-symbol').addEventListener('click', () => newFromSelection('symbol'));
}
