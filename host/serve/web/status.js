// The status line under the workspace: what the last action did, or what went wrong.
const line = () => document.getElementById('status');

export function showStatus(text, isError = false) {
  const element = line();
  if (!element) return;
  element.textContent = text;
  element.classList.toggle('error', isError);
}
