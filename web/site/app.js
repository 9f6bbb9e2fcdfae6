// @ts-check
// The page: loads the catalogue module and the page's language, starts the
// lookup and the fit search, keeps the language switch, and routes between
// the two views (Sizes, and the Job view at #job). Every list, text, picture
// and rule comes from the module; the scripts only move the builder's
// choices in and the answers onto the page.
import { language, onLanguageChange, preferredLanguage, speakWith, useLanguage } from './language.js';
import { startLookup } from './sizes/lookup.js';
import { startFitForm } from './sizes/fit-form.js';
import { startOfflineStatus } from './offline.js';

// The module is asked for once the markup's opening photograph is painted (or
// two seconds on): on a weak signal the two would share the line, and the
// lists, which wait for the module either way, get it no sooner for that.
async function loadCatalogue() {
  const photo = /** @type {HTMLImageElement} */ (document.getElementById('type-picture'));
  await Promise.race([photo.decode().catch(() => {}), new Promise((go) => setTimeout(go, 2000))]);
  await new Promise((go) => requestAnimationFrame(() => setTimeout(go)));
  // The compiled module travels beside its loader, which then finds it on its way.
  const preload = Object.assign(document.createElement('link'),
    { rel: 'preload', href: 'quorvel-web.wasm', as: 'fetch', type: 'application/wasm', crossOrigin: 'anonymous' });
  document.head.append(preload);
  return (await import('./quorvel-web.js')).default();
}

// The texts are shown as soon as they arrive, while the module still loads.
const [catalogue] = await Promise.all([loadCatalogue(), useLanguage(preferredLanguage())]);
speakWith(catalogue);

startLookup(catalogue);
startFitForm(catalogue);

const languageButtons = /** @type {NodeListOf<HTMLButtonElement>} */ (document.querySelectorAll('#languages button'));
function showLanguageSwitch() {
  for (const button of languageButtons)
    button.setAttribute('aria-pressed', String(button.dataset.language === language));
}
for (const button of languageButtons) {
  button.addEventListener('click', () => {
    if (button.dataset.language !== language)
      useLanguage(button.dataset.language ?? language, { remember: true });
  });
}
onLanguageChange(showLanguageSwitch);
showLanguageSwitch();
document.body.dataset.ready = 'true';

// The Job view, its code and its stored jobs, only once it is asked for: a
// look-up never waits for them. Until it is ready the Sizes view stays.
const jobSection = /** @type {HTMLElement} */ (document.getElementById('job-view'));
/** @type {Promise<void> | null} */
let jobView = null;
/** @param {Event} [event] the builder's move to the view, not the page opened on it */
function openJobView(event) {
  jobView ??= import('./job/view.js').then(async ({ JobView }) => {
    const view = await JobView.load(catalogue);
    const route = (/** @type {Event | undefined} */ moved) => {
      showView(view.content);
      if (moved && location.hash === '#job')
        view.arrived();
    };
    window.addEventListener('hashchange', route);
    route(event);
    await view.open();
  });
}

// The view the address names. The Job view's content is taken out while
// the Sizes view is shown, so that its fields, named as the fit form's are,
// are not in the document twice.
/** @param {Element} jobContent */
function showView(jobContent) {
  const job = location.hash === '#job';
  for (const section of document.querySelectorAll('main > section'))
    /** @type {HTMLElement} */ (section).hidden = job !== (section === jobSection);
  if (job)
    jobSection.append(jobContent);
  else
    jobContent.remove();
  document.getElementById(job ? 'view-job' : 'view-sizes')?.setAttribute('aria-current', 'page');
  document.getElementById(job ? 'view-sizes' : 'view-job')?.removeAttribute('aria-current');
}

if (location.hash === '#job')
  openJobView();
else
  window.addEventListener('hashchange', openJobView, { once: true });

// Cached for use without a network once the page has what it needs and the
// browser is idle: filling the cache must not hold up the first answer. The
// header says when it is done.
if ('serviceWorker' in navigator) {
  // Refused where the browser keeps no site data: the page works on without it.
  const register = () => navigator.serviceWorker.register('sw.js');
  startOfflineStatus(/** @type {HTMLElement} */ (document.getElementById('offline-status')), register);
  const registerWhenIdle = () => {
    const idle = window.requestIdleCallback ?? ((/** @type {() => void} */ callback) => setTimeout(callback, 1));
    idle(() => register().catch(() => {}));
  };
  if (document.readyState === 'complete')
    registerWhenIdle();
  else
    window.addEventListener('load', registerWhenIdle);
}
