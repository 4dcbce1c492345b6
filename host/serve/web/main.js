// The page of a person's session: wires the parts together and follows the host's state.
import { command, onState, pollState, state } from './api.js';
import {
  cancelGesture, finishPath, renderArtboard, selectedHandles, setUpArtboard, setZoom,
} from './artboard.js';
import { renderDialogs } from './dialogs.js';
import { closeMenus, setUpMenus } from './menus.js';
import { overlayOpen } from './overlays.js';
import { renderPalette } from './palette.js';
import { renderPanels, setUpPanels } from './panels.js';
import { currentTool, setUpTools, toolForKey, useTool } from './tools.js';

const ref = (h) => ({ h });
const NUDGES = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };

function typingInField(event) {
  const target = event.target;
  return target instanceof HTMLElement &&
    (target.isContentEditable || ['INPUT', 'TEXTAREA', 'SELECT'].includes(target.tagName));
}

function onKey(event) {
  if (overlayOpen() || typingInField(event) || !state()?.document) return;
  const selected = selectedHandles();
  if (event.key in NUDGES) {
    event.preventDefault();
    if (selected.length === 0) return;
    const step = event.shiftKey ? 10 : 1;
    const [dx, dy] = NUDGES[event.key];
    command(['move', ...selected.map(ref), dx * step, dy * step]);
  } else if (event.key === 'Delete' || event.key === 'Backspace') {
    event.preventDefault();
    if (selected.length > 0) command(['delete', ...selected.map(ref)]);
  } else if (event.key === 'Enter' && currentTool() === 'path') {
    event.preventDefault();
    finishPath();
  } else if (event.key === 'Escape') {
    closeMenus();
    if (cancelGesture()) return;
    if (state().document.isolation) command(['isolate', 'none']);
  } else if (!event.ctrlKey && !event.metaKey && !event.altKey && toolForKey(event.key)) {
    useTool(toolForKey(event.key));
  }
}

setUpTools();
setUpMenus();
setUpArtboard();
setUpPanels();
document.getElementById('zoom-in').addEventListener('click', () => setZoom(1.25));
document.getElementById('zoom-out').addEventListener('click', () => setZoom(0.8));
document.getElementById('zoom-fit').addEventListener('click', () => setZoom('fit'));
document.addEventListener('keydown', onKey);
onState((next) => {
  renderArtboard(next);
  renderPalette(next);
  renderPanels(next);
  renderDialogs(next);
});
pollState();
