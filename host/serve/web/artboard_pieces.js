// The artboard's picture as the host sends it, in pieces: the frame (the <svg> with its empty
// <defs> and flipped page group), each definition, each container's opening tag (a layer's
// group, the on-top group of the edit art) and each object's element in them. A state brings
// the text of only those pieces that changed since the version the page holds, null for the
// others, so the page parses and replaces only what an edit changed.

import { flipGroup } from './svg_tree.js';

const WRAPPER_START =
  '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">';

// The <svg> element of the text; an error when the text is not well-formed SVG.
function readSvg(text) {
  const root = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
  if (root.nodeName !== 'svg' || root.getElementsByTagName('parsererror').length > 0) {
    throw new Error('a piece of the artboard could not be read');
  }
  return root;
}

// Puts exactly these elements into the parent, in this order, moving only those out of place.
function placeInOrder(parent, elements) {
  const wanted = new Set(elements);
  for (const child of [...parent.children]) {
    if (!wanted.has(child)) child.remove();
  }
  let cursor = parent.firstElementChild;
  for (const element of elements) {
    if (element === cursor) cursor = cursor.nextElementSibling;
    else parent.insertBefore(element, cursor);
  }
}

// The texts sent, parsed together: one parser call however many pieces changed. Each text is
// read inside a group of its own, which gives back its element.
class Batch {
  constructor() {
    this.texts = [];
  }

  add(text) {
    this.texts.push(`<g>${text}</g>`);
    return this.texts.length - 1;
  }

  parse() {
    if (this.texts.length === 0) return [];
    const root = readSvg(`${WRAPPER_START}${this.texts.join('')}</svg>`);
    const wrappers = [...document.importNode(root, true).children];
    if (wrappers.length !== this.texts.length) throw new Error('the artboard\'s pieces are out of step');
    return wrappers.map((wrapper) => {
      if (wrapper.childElementCount !== 1) throw new Error('a piece of the artboard is not one element');
      return wrapper.firstElementChild;
    });
  }
}

export class ArtboardPieces {
  constructor() {
    this.svg = null;
    this.definitions = new Map(); // id -> element
    this.openings = new Map(); // container key -> empty element of its opening tag
    this.objects = new Map(); // handle -> element
  }

  // Brings the picture to the artboard of a state; answers the <svg>, a new one only when the
  // frame changed. Throws when a piece is neither sent nor held, or cannot be read: the page
  // then asks for the whole picture again.
  apply(board) {
    let svg = this.svg;
    if (board.frame !== null) {
      svg = document.importNode(readSvg(board.frame), true);
    }
    if (!svg) throw new Error('the artboard came without its frame');

    const batch = new Batch();
    const sent = (pieces) => pieces.map(([key, text]) => [key, text === null ? -1 : batch.add(text)]);
    const definitions = sent(board.definitions);
    const containers = board.containers.map((container) => ({
      key: container.key,
      opening: container.open === null ? -1 : batch.add(`${container.open}</g>`),
      pieces: sent(container.pieces),
    }));
    const parsed = batch.parse();

    const pick = (held, key, at) => {
      const element = at >= 0 ? parsed[at] : held.get(key);
      if (!element) throw new Error(`the artboard's piece ${key} was neither sent nor held`);
      return element;
    };
    // Every piece is found before anything moves, so that a failure leaves the picture as it was.
    const nextDefinitions = new Map(definitions.map(([key, at]) => [key, pick(this.definitions, key, at)]));
    const nextObjects = new Map();
    const nextOpenings = new Map();
    const filled = containers.map((container) => {
      const element = pick(this.openings, container.key, container.opening);
      nextOpenings.set(container.key, element);
      const children = container.pieces.map(([key, at]) => {
        const child = pick(this.objects, key, at);
        nextObjects.set(key, child);
        return child;
      });
      return { element, children };
    });
    const defs = svg.querySelector(':scope > defs');
    const page = flipGroup(svg);
    if (!defs || !page) throw new Error('the artboard\'s frame has no definitions or page');

    for (const { element, children } of filled) placeInOrder(element, children);
    placeInOrder(defs, [...nextDefinitions.values()]);
    placeInOrder(page, filled.map(({ element }) => element));
    this.svg = svg;
    this.definitions = nextDefinitions;
    this.objects = nextObjects;
    this.openings = nextOpenings;
    return svg;
  }
}
