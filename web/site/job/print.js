// @ts-check
// Printing the open job as one window schedule: the printed page's head (the
// job's name, its site and the day it was printed), and whether the photos
// go with it. How it looks on paper is job.css's print styles.
import { locale, onLanguageChange, strings } from '../language.js';

/**
 * @param {import('./state.js').JobState} state
 * @param {(id: string) => any} $
 */
export function startPrinting(state, $) {
  const showDate = () => {
    $('print-date').textContent = strings.printedOn(new Date().toLocaleDateString(locale()));
  };
  state.addEventListener('change', (event) => {
    if (/** @type {CustomEvent<import('./records.js').Change>} */ (event).detail.job && state.job) {
      $('print-name').textContent = state.job.name;
      $('print-site').textContent = state.job.site;
    }
  });
  onLanguageChange(() => {
    if ($('print-date').textContent !== '')
      showDate();
  });
  const withPhotos = () => $('printed-schedule').classList.toggle('with-photos', $('print-photos').checked);
  $('print-photos').addEventListener('change', withPhotos);
  withPhotos();
  $('job-print').addEventListener('click', async () => {
    showDate();
    // Every photo decoded first, so that none is missing from the paper.
    if ($('print-photos').checked)
      await Promise.all([...$('printed-schedule').querySelectorAll('img')].map((image) => image.decode().catch(() => {})));
    window.print();
  });
  window.addEventListener('beforeprint', showDate);
}
