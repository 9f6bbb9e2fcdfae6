// @ts-check
// What the Job view says of the job: a notice (storage not kept for good,
// waiting for other tabs), an alert (a refused edit or file, with its
// problems) and the status line of the last edit, with its Undo.
import { onLanguageChange, strings } from '../language.js';
import { el, itemList } from '../lib/dom.js';
import { exportedText } from './job-bar.js';

/**
 * @param {import('./state.js').JobState} state
 * @param {(id: string) => any} $
 * @param {HTMLElement} section the view's section, which carries how many writes are on their way
 */
export function startStatus(state, $, section) {
  const show = () => {
    // Where the browser may drop the jobs, the notice says so, and when the
    // job was last exported.
    const notice = state.store && state.persistGranted === false
      ? `${strings.persistNotGranted} ${state.job ? exportedText(state.job) : ''}`.trim() : state.notice();
    $('job-notice').textContent = notice;
    $('job-notice').hidden = notice === '';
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
  $('job-undo').addEventListener('click', () => state.undo());
}
