// The artboard: the host's SVG of the page, the selection drawn over it, and what the mouse
// does there with each tool.
import { command, commands, resync, state } from './api.js';
import { ArtboardPieces } from './artboard_pieces.js';
import { showStatus } from './status.js';
import {
  SVG_NS, elementsOf, handleOf, innermostObjectAt, isPluginArt, topObjectAt,
} from './svg_tree.js';
import { currentTool, onToolChange, paintWords } from './tools.js';

const host = () => document.getElementById('artboard');
let svg = null;
let overlay = null;
let zoom = 0; // 0 fits the page in the area
let pieces = new ArtboardPieces();
let previewed = []; // elements moved on screen while a drag goes on
let gesture = null;
let pathPoints = [];

const round = (value) => Math.round(value * 100) / 100;
const ref = (h) => ({ h });

export function selectedHandles() {
  return state()?.document?.selection?.map((item) => item.h) ?? [];
}

// The canvas area's size, kept by a resize observer: reading it from the element after the
// artboard changed would make the browser lay the page out first, in the middle of drawing.
let areaSize = null;

function fittedZoom(doc) {
  if (!areaSize) {
    const area = document.getElementById('canvas-area');
    areaSize = { width: area.clientWidth, height: area.clientHeight };
  }
  const across = (areaSize.width - 32) / doc.width;
  const up = (areaSize.height - 56) / doc.height; // room for the isolation bar
  return Math.max(0.05, Math.min(across, up));
}

function effectiveZoom(doc) {
  return zoom > 0 ? zoom : fittedZoom(doc);
}

export function setZoom(next) {
  const doc = state()?.document;
  if (!doc) return;
  zoom = next === 'fit' ? 0 : Math.min(16, Math.max(0.05, effectiveZoom(doc) * next));
  applyZoom(doc);
}

function applyZoom(doc) {
  if (!svg) return;
  const factor = effectiveZoom(doc);
  const [width, height] = [String(doc.width * factor), String(doc.height * factor)];
  if (svg.getAttribute('width') !== width) svg.setAttribute('width', width);
  if (svg.getAttribute('height') !== height) svg.setAttribute('height', height);
}

// Page coordinates (points, vertical axis down) of a pointer event.
function pagePoint(event) {
  const point = new DOMPoint(event.clientX, event.clientY);
  return point.matrixTransform(svg.getScreenCTM().inverse());
}

// Document coordinates (points, vertical axis up) of a pointer event.
function documentPoint(event) {
  const doc = state().document;
  const page = pagePoint(event);
  return { x: round(page.x), y: round(doc.height - page.y) };
}

function drawSelection(doc) {
  overlay.replaceChildren();
  for (const item of doc.selection ?? []) {
    const [left, top, right, bottom] = item.bounds;
    const box = document.createElementNS(SVG_NS, 'rect');
    box.setAttribute('class', 'selection-box');
    box.setAttribute('data-for', String(item.h));
    box.setAttribute('x', String(Math.min(left, right)));
    box.setAttribute('y', String(Math.min(top, bottom)));
    box.setAttribute('width', String(Math.abs(right - left)));
    box.setAttribute('height', String(Math.abs(bottom - top)));
    overlay.append(box);
  }
}

function drawIsolationBar(doc) {
  const bar = document.getElementById('isolation-bar');
  const isolation = doc.isolation;
  bar.hidden = !isolation;
  if (!isolation) return;
  bar.textContent = isolation.kind === 'edit'
    ? 'Editing inside a live copy — Escape leaves'
    : 'Inside a group — Escape leaves';
}

export function renderArtboard(fullState) {
  const doc = fullState.document;
  const area = host();
  if (!doc || !fullState.artboard) {
    svg = null;
    pieces = new ArtboardPieces();
    area.textContent = 'No document is open: File > New document.';
    return;
  }
  // A drag in progress keeps its preview; a state after it shows where the document has it.
  if (gesture?.kind !== 'move') clearOffsets();
  let next;
  try {
    next = pieces.apply(fullState.artboard);
  } catch (error) {
    // The page asks for the whole picture again and keeps showing this one meanwhile.
    showStatus(`The artboard could not be drawn (${error.message}); reloading it`, true);
    pieces = new ArtboardPieces();
    resync();
    return;
  }
  if (next !== svg || svg.parentElement !== area) {
    next.classList.add('page');
    overlay = document.createElementNS(SVG_NS, 'g');
    overlay.setAttribute('class', 'overlay');
    next.append(overlay);
    if (svg && svg.parentElement === area) svg.replaceWith(next);
    else area.replaceChildren(next);
    svg = next;
  }
  area.classList.toggle('isolated', Boolean(doc.isolation));
  applyZoom(doc);
  drawSelection(doc);
  drawIsolationBar(doc);
  drawPathInProgress();
}

// Moving elements on screen while a drag goes on: a translation before their own transform.
function showOffset(handles, dx, dy) {
  for (const element of elementsOf(svg, handles)) {
    if (element.dataset.ownTransform === undefined) {
      element.dataset.ownTransform = element.getAttribute('transform') ?? '';
      previewed.push(element);
    }
    element.setAttribute('transform', `translate(${dx} ${dy}) ${element.dataset.ownTransform}`);
  }
  overlay.setAttribute('transform', `translate(${dx} ${-dy})`);
}

// Puts what a drag moved on screen back where the document has it.
function clearOffsets() {
  for (const element of previewed) {
    const own = element.dataset.ownTransform;
    if (own) element.setAttribute('transform', own);
    else element.removeAttribute('transform');
    delete element.dataset.ownTransform;
  }
  previewed = [];
  overlay?.removeAttribute('transform');
}

function forgetDrawnArtboard() {
  clearOffsets();
  if (state()) renderArtboard(state());
}

function rubberBand(shape) {
  let band = overlay.querySelector('.rubber');
  if (!band || band.tagName !== shape) {
    band?.remove();
    band = document.createElementNS(SVG_NS, shape);
    band.setAttribute('class', 'rubber');
    overlay.append(band);
  }
  return band;
}

function drawPathInProgress() {
  if (!overlay) return;
  overlay.querySelector('.rubber')?.remove();
  if (pathPoints.length === 0) return;
  const doc = state().document;
  const line = rubberBand('polyline');
  line.setAttribute('points', pathPoints.map((p) => `${p.x},${doc.height - p.y}`).join(' '));
}

function pickWithSelectionTool(event) {
  const doc = state().document;
  const object = topObjectAt(event.target, svg, doc.isolation);
  if (!object) {
    if (!event.shiftKey) command(['select', 'none']);
    return null;
  }
  const h = handleOf(object);
  const selected = selectedHandles();
  if (selected.includes(h) && !event.shiftKey) return selected;
  command([event.shiftKey ? 'select+' : 'select', ref(h)]);
  return event.shiftKey ? [...new Set([...selected, h])] : [h];
}

function startDrag(event, handles) {
  if (!handles || handles.length === 0) return;
  gesture = { kind: 'move', handles, start: pagePoint(event), dx: 0, dy: 0, moved: false };
}

function startShape(event, kind) {
  gesture = { kind, start: pagePoint(event), end: pagePoint(event) };
}

function onPointerDown(event) {
  if (!svg || event.button !== 0 || !state()?.document) return;
  host().focus({ preventScroll: true });
  host().setPointerCapture?.(event.pointerId);
  const tool = currentTool();
  if (tool === 'select') {
    startDrag(event, pickWithSelectionTool(event));
  } else if (tool === 'direct') {
    const object = innermostObjectAt(event.target, svg);
    if (!object) {
      command(['select', 'none']);
      return;
    }
    command(['direct', ref(handleOf(object))]);
    startDrag(event, [handleOf(object)]);
  } else if (tool === 'rect' || tool === 'ellipse') {
    startShape(event, tool);
  } else if (tool === 'path') {
    const point = documentPoint(event);
    const last = pathPoints[pathPoints.length - 1];
    if (!last || Math.hypot(last.x - point.x, last.y - point.y) > 0.5) pathPoints.push(point);
    drawPathInProgress();
  }
}

function onPointerMove(event) {
  if (!gesture || !svg) return;
  const at = pagePoint(event);
  if (gesture.kind === 'move') {
    const dx = at.x - gesture.start.x;
    const dy = gesture.start.y - at.y; // the document's vertical axis points up
    const factor = effectiveZoom(state().document);
    if (!gesture.moved && Math.hypot(dx, dy) * factor < 3) return;
    gesture.moved = true;
    gesture.dx = dx;
    gesture.dy = dy;
    showOffset(gesture.handles, dx, dy);
  } else if (gesture.kind === 'rect' || gesture.kind === 'ellipse') {
    gesture.end = at;
    const left = Math.min(gesture.start.x, at.x);
    const top = Math.min(gesture.start.y, at.y);
    const width = Math.abs(at.x - gesture.start.x);
    const height = Math.abs(at.y - gesture.start.y);
    if (gesture.kind === 'rect') {
      const band = rubberBand('rect');
      band.setAttribute('x', String(left));
      band.setAttribute('y', String(top));
      band.setAttribute('width', String(width));
      band.setAttribute('height', String(height));
    } else {
      const band = rubberBand('ellipse');
      band.setAttribute('cx', String(left + width / 2));
      band.setAttribute('cy', String(top + height / 2));
      band.setAttribute('rx', String(width / 2));
      band.setAttribute('ry', String(height / 2));
    }
  }
}

async function finishMove(move) {
  const reply = await command(['move', ...move.handles.map(ref), round(move.dx), round(move.dy)]);
  if (!reply.ok) forgetDrawnArtboard();
}

function finishShape(shape) {
  overlay?.querySelector('.rubber')?.remove();
  const doc = state().document;
  const left = Math.min(shape.start.x, shape.end.x);
  const right = Math.max(shape.start.x, shape.end.x);
  const top = Math.min(shape.start.y, shape.end.y);
  const bottom = Math.max(shape.start.y, shape.end.y);
  if (right - left < 1 || bottom - top < 1) return;
  if (shape.kind === 'rect') {
    command(['rect', round(left), round(doc.height - bottom), round(right - left),
      round(bottom - top), ...paintWords()]);
  } else {
    command(['ellipse', round((left + right) / 2), round(doc.height - (top + bottom) / 2),
      round((right - left) / 2), round((bottom - top) / 2), ...paintWords()]);
  }
}

function onPointerUp(event) {
  if (!gesture) return;
  const done = gesture;
  gesture = null;
  if (done.kind === 'move' && done.moved) {
    onPointerMove(event);
    finishMove(done);
  } else if (done.kind === 'rect' || done.kind === 'ellipse') {
    done.end = pagePoint(event);
    finishShape(done);
  }
}

export function finishPath() {
  const points = pathPoints;
  pathPoints = [];
  drawPathInProgress();
  if (points.length < 2) return;
  command(['path', ...points.map((p) => `${p.x},${p.y}`), ...(points.length > 2 ? ['closed'] : []),
    ...paintWords()]);
}

export function cancelGesture() {
  const hadPath = pathPoints.length > 0;
  pathPoints = [];
  drawPathInProgress();
  return hadPath;
}

// Double-click enters a group, or a live copy's edit art: the artboard marks live copies.
function enter(object) {
  const h = handleOf(object);
  if (isPluginArt(object)) commands([['select', ref(h)], ['isolate', '@sel/edit']]);
  else command(['isolate', ref(h)]);
}

function onDoubleClick(event) {
  if (!svg) return;
  const tool = currentTool();
  if (tool === 'path') {
    finishPath();
  } else if (tool === 'select') {
    // The artboard holds the pointer from the press on, so the event names it as its target,
    // not the element under the pointer.
    const under = document.elementFromPoint(event.clientX, event.clientY);
    const object = topObjectAt(under, svg, state().document.isolation);
    if (object && object.tagName === 'g') enter(object);
  }
}

export function setUpArtboard() {
  const area = host();
  area.addEventListener('pointerdown', onPointerDown);
  area.addEventListener('pointermove', onPointerMove);
  area.addEventListener('pointerup', onPointerUp);
  area.addEventListener('pointercancel', () => {
    gesture = null;
    forgetDrawnArtboard();
  });
  area.addEventListener('dblclick', onDoubleClick);
  onToolChange(() => cancelGesture());
  new ResizeObserver(([entry]) => {
    const area = entry.target;
    areaSize = { width: area.clientWidth, height: area.clientHeight };
    if (state()?.document) applyZoom(state().document);
  }).observe(document.getElementById('canvas-area'));
}
