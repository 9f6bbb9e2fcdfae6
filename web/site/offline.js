// @ts-check
// Whether the page opens again without a network, on both views: the
// service worker stores the whole site before it becomes active, so an
// active worker is the page stored. A builder who loses the signal before
// that is told plainly that the page will not open again; the moment it is
// stored is said once, and a new version stored behind an open page says
// so, for a reload to bring it in.
import { onLanguageChange, strings } from './language.js';

/** @typedef {'' | 'notSaved' | 'ready' | 'newVersion'} Offline */

/** @type {Record<Offline, () => string>} */
const Wording = {
  '': () => '',
  notSaved: () => strings.offlineNotSaved,
  ready: () => strings.offlineReady,
  newVersion: () => strings.newVersionReady,
};

/**
 * @param {HTMLElement} region a polite live region, shown on both views
 * @param {() => Promise<unknown>} register registers the service worker; refused where the browser keeps no site data
 */
export function startOfflineStatus(region, register) {
  const workers = navigator.serviceWorker;
  /** @type {Offline} */
  let offline = '';
  /**
   * @param {Offline} next
   * @param {boolean} say a change the builder is told of; the state the page
   *   opened in, or the same words in another language, is only shown
   */
  const show = (next, say) => {
    offline = next;
    // Left out of the live region while its words change unsaid, and put back
    // after, so that the next change is said.
    if (!say) {
      region.removeAttribute('role');
      setTimeout(() => region.setAttribute('role', 'status'));
    }
    region.textContent = Wording[offline]();
    region.dataset.offline = offline;
  };
  onLanguageChange(() => show(offline, false));

  // A page opened by an active worker is stored already.
  const storedAtOpening = Boolean(workers.controller);
  if (storedAtOpening)
    show('ready', false);
  workers.ready.then(() => {
    if (offline === '' || offline === 'notSaved')
      show('ready', true);
  });
  // A worker taking over an open page that another one served is a new version.
  let served = storedAtOpening;
  workers.addEventListener('controllerchange', () => {
    if (served)
      show('newVersion', true);
    served = true;
  });

  const dropped = () => {
    if (offline === '')
      show('notSaved', true);
  };
  window.addEventListener('offline', dropped);
  // The connection may have gone while the page was still loading.
  if (!navigator.onLine)
    dropped();
  // Storing stops when the connection drops; it starts again when it is back.
  window.addEventListener('online', () => {
    if (offline === 'notSaved') {
      show('', true);
      register().catch(() => {});
    }
  });
}
