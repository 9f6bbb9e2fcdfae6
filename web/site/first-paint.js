// The catalogue module, asked for once the first screen is on the screen.
// The markup already shows the opening pictures; on a weak signal they would
// share the line with the module's 180 KB and appear seconds later, and the
// lists, which wait for the module either way, get it no sooner for that: the
// same bytes cross the same line.
const longestWait = 2000; // ms: a picture that never arrives holds nothing up

function firstScreenShown() {
  const picture = document.getElementById('type-picture');
  const loaded = picture?.getAttribute('src') ? picture.decode().catch(() => {}) : Promise.resolve();
  const waited = new Promise((resolve) => setTimeout(resolve, longestWait));
  // A frame after the picture is ready it has been painted.
  return Promise.race([loaded, waited]).then(() => new Promise((resolve) =>
    requestAnimationFrame(() => setTimeout(resolve))));
}

export async function loadCatalogue() {
  await firstScreenShown();
  // The compiled module and its loader travel side by side; the loader's own
  // request for the module then finds it on its way.
  const preload = document.createElement('link');
  Object.assign(preload, { rel: 'preload', href: 'quorvel-web.wasm', as: 'fetch', crossOrigin: 'anonymous' });
  preload.type = 'application/wasm';
  document.head.append(preload);
  const { default: createQuorvel } = await import('./quorvel-web.js');
  return createQuorvel();
}
