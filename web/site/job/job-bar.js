// @ts-check
// The jobs themselves: which one is open, a new one, its name and site,
// deleting it, and when it was last exported.
import { locale, onLanguageChange, strings } from '../language.js';

/**
 * When the job was last exported, in the page's language.
 * @param {import('./records.js').JobRecord | null} job
 */
export function exportedText(job) {
  return job?.exported ? strings.exported(new Date(job.exported).toLocaleString(locale())) : strings.neverExported;
}

/**
 * @param {import('./state.js').JobState} state
 * @param {(id: string) => any} $
 */
export function startJobBar(state, $) {
  const showJobs = () => {
    $('job-pick').replaceChildren(...state.jobs.map((job) => new Option(job.name, job.id)));
    // An empty list would be a stop in the tab order that offers nothing.
    $('job-pick-field').hidden = state.jobs.length === 0;
    $('job-empty').hidden = state.jobs.length > 0;
  };
  const showJob = () => {
    const job = state.job;
    $('job-body').hidden = !job;
    if (!job)
      return;
    $('job-pick').value = job.id;
    const option = $('job-pick').selectedOptions[0];
    if (option && option.textContent !== job.name)
      option.textContent = job.name;
    // A field being typed in keeps what is typed: its writes are on their way.
    for (const [input, value] of [[$('job-name'), job.name], [$('job-site'), job.site]]) {
      if (document.activeElement !== input || input.value === value)
        input.value = value;
    }
    $('job-exported').textContent = exportedText(state.job);
  };
  state.addEventListener('change', (event) => {
    const change = /** @type {CustomEvent<import('./records.js').Change>} */ (event).detail;
    if (change.jobs)
      showJobs();
    if (change.job)
      showJob();
  });
  onLanguageChange(() => {
    $('job-empty').textContent = strings.noJob;
    $('job-exported').textContent = exportedText(state.job);
  });
  $('job-empty').textContent = strings.noJob;
  $('job-exported').textContent = exportedText(state.job);

  $('job-pick').addEventListener('change', () => state.openJob(state.jobs.find((j) => j.id === $('job-pick').value) ?? null));
  $('job-new').addEventListener('click', async () => {
    // Until the new job is open the fields still hold the one before it, and
    // what is typed there would rename that one: they wait, read-only.
    const fields = [$('job-name'), $('job-site')];
    for (const input of fields)
      input.readOnly = true;
    try {
      await state.newJob();
    } finally {
      for (const input of fields)
        input.readOnly = false;
    }
    $('job-name').focus();
    $('job-name').select();
  });
  $('job-name').addEventListener('input', () => state.setJobField('name', $('job-name').value).catch(() => {}));
  $('job-site').addEventListener('input', () => state.setJobField('site', $('job-site').value).catch(() => {}));
  $('job-delete').addEventListener('click', () => state.deleteJob().catch(() => {}));
}
