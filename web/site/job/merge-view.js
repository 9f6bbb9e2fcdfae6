// @ts-check
// "Add openings from a job file": a crew member's file goes into the open
// job. Before anything is written the catalogue's plan is shown (how many
// openings come in, which marks are taken and what each becomes, which are
// identical to one already there); the builder confirms or cancels.
import { onLanguageChange, strings } from '../language.js';
import { el } from '../lib/dom.js';
import { say } from '../lib/live-region.js';
import { readJobFile } from './files.js';

/**
 * @param {import('./state.js').JobState} state
 * @param {(id: string) => any} $
 */
export function startMerge(state, $) {
  const catalogue = state.catalogue;

  function show() {
    const merge = state.merge;
    $('merge-preview').hidden = !merge;
    if (!merge) {
      say($('merge-said'), '');
      return;
    }
    const { plan } = merge;
    $('merge-heading').textContent = strings.mergeHeading(merge.fileName);
    $('merge-stale').textContent = merge.stale ? strings.mergeStale : '';
    $('merge-stale').hidden = !merge.stale;
    $('merge-summary').textContent = strings.mergeSummary(plan.incoming, plan.added);
    $('merge-report').replaceChildren(...plan.report.map((message) => el('li', catalogue.say(message))));
    $('merge-report').hidden = plan.report.length === 0;
    $('merge-skip-choice').hidden = plan.identical === 0;
    $('merge-skip').checked = plan.skipIdentical;
    $('merge-skip-text').textContent = strings.mergeSkip(plan.identical);
    $('merge-confirm').textContent = strings.mergeConfirm(plan.added);
    $('merge-confirm').disabled = plan.added === 0;
    // The preview is said whole as it appears or changes, since the focus
    // lands on its heading only: a reader hears what will happen before
    // choosing the button.
    say($('merge-said'), [merge.stale ? strings.mergeStale : '', strings.mergeSummary(plan.incoming, plan.added),
      ...plan.report.map((message) => `${catalogue.say(message)}.`)].filter(Boolean).join(' '));
  }

  /** @param {File | undefined} file */
  async function choose(file) {
    if (!file || !state.store || !state.job)
      return;
    const read = await readJobFile(catalogue, file);
    if (!read.job) {
      const problems = read.problems;
      state.cancelMerge();
      state.setAlert(() => [strings.mergeRefused(file.name), problems.map((problem) => catalogue.say(problem))]);
      return;
    }
    state.previewMerge(read.job, file.name);
    const { plan } = /** @type {NonNullable<typeof state.merge>} */ (state.merge);
    if (plan.refusals.length > 0) {
      const refusals = plan.refusals;
      state.cancelMerge();
      state.setAlert(() => [strings.mergeRefused(file.name), refusals.map((refusal) => catalogue.say(refusal))]);
      return;
    }
    const { warnings } = read;
    state.setAlert(() => (warnings.length > 0 ? [warnings.map((warning) => catalogue.say(warning))] : []));
    $('merge-heading').focus();
  }

  $('merge-file').addEventListener('change', async () => {
    await choose($('merge-file').files[0]);
    $('merge-file').value = '';
  });
  $('merge-skip').addEventListener('change', () => {
    const merge = state.merge;
    if (merge)
      state.previewMerge(merge.incoming, merge.fileName, $('merge-skip').checked, merge.stale);
  });
  $('merge-confirm').addEventListener('click', async () => {
    await state.confirmMerge();
    // Fresh after a refused confirm; else done, and the file picker next.
    (state.merge ? $('merge-heading') : $('merge-file')).focus();
  });
  $('merge-cancel').addEventListener('click', () => {
    state.cancelMerge();
    $('merge-file').focus();
  });
  state.addEventListener('change', (event) => {
    const change = /** @type {CustomEvent<import('./records.js').Change>} */ (event).detail;
    if (change.merge)
      show();
  });
  onLanguageChange(show);
}
