// The page of a person's session: placeholder until the page is built.
const app = document.getElementById('app');
const response = await fetch('/api/state');
const state = await response.json();
app.textContent = `Version ${state.version}`;
