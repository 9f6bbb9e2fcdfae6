// @ts-check
// What the Job view says of the job: a notice (storage not kept for good,
// waiting for other tabs), an alert (a refused edit or file, with its
// problems) and the status line of the last edit, with its Undo.
import { onLanguageChange, strings } from '../language.js';
import { el, itemList } from '../lib/dom.js';
import { exportedText } from './job-bar.js';
import { focusOpening } from './schedule-view.js';

/**
 * @param {import('./state.js').JobState} state
 * @param {(id: string) => any} $
 * @param {HTMLElement} section the view's section, which carries how many writes are on their way
 */
export function startStatus(state, $, section) {
  // The storage notice is said once a page load; it stays shown, but a new
  // job or an export that changes its last words does not say it again.
  let storageNoticeSaid = false;
  const show = () => {
    // Where the browser may drop the jobs, the notice says so, and when the
    // job was last exported.
    const storageNotice = Boolean(state.store && state.persistGranted === false);
    const notice = storageNotice
      ? `${strings.persistNotGranted} ${state.job ? exportedText(state.job) : ''}`.trim() : state.notice();
    const region = $('job-notice');
    if (storageNotice && storageNoticeSaid)
      region.removeAttribute('role');
    else
      region.setAttribute('role', 'status');
    if (region.textContent !== notice)
      region.textContent = notice;
    region.hidden = notice === '';
    storageNoticeSaid ||= storageNotice;
    $('job-alert').replaceChildren(...state.alert().map((line) => (typeof line === 'string' ? el('p', line) : itemList(line))));
    $('job-status-text').textContent = state.status();
    $('job-undo').hidden = !state.undoAction;
  };
  state.addEventListener('change', (event) => {
    const change = /** @type {CustomEvent<import('./records.js').Change>} */ (event).detail;
    if (change.said || change.job)
      show();
    // How many writes are still on their way to the disk ("0": all stored).
    if (change.writing)
      section.dataset.writing = String(state.writing);
  });
  onLanguageChange(show);
  // The Undo button goes away with what it undid: focus goes to what came
  // back, or to the job list.
  $('job-undo').addEventListener('click', async () => {
    const restored = await state.undo();
    if (restored?.openingId)
      focusOpening($, restored.openingId);
    else
      $('job-pick').focus();
  });
}
