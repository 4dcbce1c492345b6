// Finding the document's objects among the artboard's SVG elements. The host's SVG holds a
// flip group (the page's vertical axis points up) around one group per layer; every object's
// element carries its handle in data-h.

export const SVG_NS = 'http://www.w3.org/2000/svg';

export function handleOf(element) {
  return Number(element.getAttribute('data-h'));
}

export function flipGroup(svg) {
  for (const child of svg.children) {
    if (child.tagName === 'g') return child;
  }
  return null;
}

function isLayerGroup(element, svg) {
  return element.parentElement === flipGroup(svg) && element.hasAttribute('data-h');
}

// The object a click with the selection tool picks: the outermost object below the layer, or
// inside isolation the child of the isolation's container. Null for the empty page.
export function topObjectAt(target, svg, isolation) {
  let element = target instanceof Element ? target.closest('[data-h]') : null;
  if (isolation) {
    for (; element; element = element.parentElement?.closest('[data-h]') ?? null) {
      const parent = element.parentElement?.closest('[data-h]');
      if (parent && handleOf(parent) === isolation.container) return element;
    }
    return null;
  }
  let found = null;
  for (; element && !isLayerGroup(element, svg); element = element.parentElement?.closest('[data-h]') ?? null) {
    found = element;
  }
  return found;
}

// The object the direct-selection tool picks: the innermost one under the pointer.
export function innermostObjectAt(target, svg) {
  const element = target instanceof Element ? target.closest('[data-h]') : null;
  if (!element || isLayerGroup(element, svg)) return null;
  return element;
}

// Plug-in art (a live copy) is a group marked data-plugin around its result art, whose
// objects carry no marks of their own.
export function isPluginArt(element) {
  return element.hasAttribute('data-plugin');
}

export function elementsOf(svg, handles) {
  return handles
    .map((h) => svg.querySelector(`[data-h="${h}"]`))
    .filter((element) => element !== null);
}
