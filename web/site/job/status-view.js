// @ts-check
// What the Job view says of the job: a notice (storage not kept for good,
// waiting for other tabs), an alert (a refused edit or file, with its
// problems), the status line of the last edit, with its Undo, and what the
// browser's storage holds.
import { locale, onLanguageChange, strings } from '../language.js';
import { el, itemList } from '../lib/dom.js';
import { keep, kept } from '../lib/local-storage.js';
import { exportedText } from './job-bar.js';
import { focusOpening } from './schedule-view.js';

/**
 * @param {import('./state.js').JobState} state
 * @param {(id: string) => any} $
 * @param {HTMLElement} section the view's section, which carries how many writes are on their way
 */
export function startStatus(state, $, section) {
  // The storage notice is said once a page load (and once more when the
  // first photo makes it plainer); it stays shown, but a new job or an
  // export that changes its last words does not say it again.
  /** @type {'' | 'persist' | 'photos'} which storage notice was said */
  let storageNoticeSaid = '';
  // A storage notice read on an earlier visit is a short line that opens to
  // the whole text: on a phone the whole of it filled the view's first screen.
  const readEarlier = (kept(NoticesReadKey) ?? '').split(' ');
  const show = () => {
    // Where the browser may drop the jobs, the notice says so (more plainly
    // once photos are stored), and when the job was last exported.
    const storageNotice = Boolean(state.store && state.persistGranted === false);
    const kind = state.photoWarning ? 'photos' : 'persist';
    const warning = kind === 'photos' ? strings.photosNotKept : strings.persistNotGranted;
    const exported = state.job ? exportedText(state.job) : '';
    const notice = storageNotice ? `${warning} ${exported}`.trim() : state.notice();
    const short = storageNotice && readEarlier.includes(kind)
      ? `${kind === 'photos' ? strings.photosNotKeptShort : strings.persistNotGrantedShort} ${exported}`.trim() : '';
    const region = $('job-notice');
    if (storageNotice && storageNoticeSaid === kind)
      region.removeAttribute('role');
    else
      region.setAttribute('role', 'status');
    const shown = short ? `${short}\n${warning}` : notice;
    if (region.dataset.shown !== shown) {
      region.dataset.shown = shown;
      if (short) {
        const details = el('details');
        details.open = region.querySelector('details')?.open ?? false;
        details.append(el('summary', short), el('p', warning));
        region.replaceChildren(details);
      } else {
        region.textContent = notice;
      }
    }
    region.hidden = notice === '';
    if (storageNotice) {
      storageNoticeSaid = kind;
      const read = (kept(NoticesReadKey) ?? '').split(' ');
      if (!read.includes(kind))
        keep(NoticesReadKey, [...read.filter(Boolean), kind].join(' '));
    }
    $('job-alert').replaceChildren(...state.alert().map((line) => (typeof line === 'string' ? el('p', line) : itemList(line))));
    $('job-status-text').textContent = state.status();
    $('job-undo').hidden = !state.undoAction;
    showStorage();
  };
  const showStorage = () => {
    const storage = state.storage;
    $('job-storage').hidden = !storage || !state.store;
    if (storage) {
      $('job-storage').textContent = strings.storageUse(megabytes(storage.usage),
        megabytes(Math.max(0, storage.quota - storage.usage)));
    }
  };
  state.addEventListener('change', (event) => {
    const change = /** @type {CustomEvent<import('./records.js').Change>} */ (event).detail;
    if (change.said || change.job)
      show();
    else if (change.storage)
      showStorage();
    // How many writes are still on their way to the disk ("0": all stored).
    if (change.writing)
      section.dataset.writing = String(state.writing);
  });
  onLanguageChange(show);
  $('job-undo').addEventListener('click', () => undoWithFocus(state, $));
  // Ctrl+Z (Cmd+Z) undoes what the status line's Undo would, from wherever
  // the builder is in the view; a text field keeps it for its own typing.
  document.addEventListener('keydown', (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.shiftKey || event.altKey || event.key.toLowerCase() !== 'z')
      return;
    if (section.hidden || !state.undoAction || typesText(event.target))
      return;
    event.preventDefault();
    undoWithFocus(state, $);
  });
}

// The Undo goes away with what it undid: focus goes to what came back, or
// to the job list (New job when there is no job to list).
/**
 * @param {import('./state.js').JobState} state
 * @param {(id: string) => any} $
 */
export async function undoWithFocus(state, $) {
  const restored = await state.undo();
  if (restored?.openingId)
    focusOpening($, restored.openingId);
  else
    ($('job-pick-field').hidden ? $('job-new') : $('job-pick')).focus();
}

/** @param {EventTarget | null} target */
function typesText(target) {
  if (target instanceof HTMLTextAreaElement || (target instanceof HTMLElement && target.isContentEditable))
    return true;
  return target instanceof HTMLInputElement &&
    ['text', 'search', 'url', 'tel', 'email', 'password', 'number'].includes(target.type);
}

// The storage notices (persist, photos) shown whole once, in this browser.
const NoticesReadKey = 'quorvel.storageNoticesRead';

// Bytes as megabytes with a decimal below 10 MB, in the page's language's digits.
/** @param {number} bytes */
function megabytes(bytes) {
  const mb = bytes / 1e6;
  return new Intl.NumberFormat(locale(), { maximumFractionDigits: mb < 10 ? 1 : 0 }).format(mb);
}
