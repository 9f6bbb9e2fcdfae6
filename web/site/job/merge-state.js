// @ts-check
// A job file's openings added to the open job: shown first as the
// catalogue plans the merge, then written in one transaction, taken back
// whole by one undo.
import { strings } from '../language.js';
import { OpeningsState } from './openings-state.js';
import { StaleMergeError } from './store.js';

/** @typedef {import('./records.js').JobRecord} JobRecord */
/** @typedef {import('./records.js').OpeningRecord} OpeningRecord */

export class MergeState extends OpeningsState {
  /** @param {import('../quorvel-web.js').Catalogue} catalogue */
  constructor(catalogue) {
    super(catalogue);
    /**
     * @type {{fileName: string, incoming: import('../quorvel-web.js').Job,
     *   plan: import('../quorvel-web.js').MergePlan, stale: boolean} | null}
     * a job file's openings shown before they go into the open job
     */
    this.merge = null;
  }

  // The preview was for the job no longer open.
  jobSwitched() {
    this.merge = null;
  }

  // What adding a file's openings to the open job would do, worked out by
  // the catalogue from the openings held now; nothing is written yet.
  /**
   * @param {import('../quorvel-web.js').Job} incoming
   * @param {string} fileName
   */
  previewMerge(incoming, fileName, skipIdentical = true, stale = false) {
    const job = /** @type {JobRecord} */ (this.job);
    const plan = this.catalogue.planMerge({ name: job.name, site: job.site, openings: this.openings }, incoming,
      skipIdentical);
    this.merge = { fileName, incoming, plan, stale };
    this.changed({ merge: true });
  }

  cancelMerge() {
    this.merge = null;
    this.changed({ merge: true });
  }

  // Adds the previewed openings in one transaction, which applies the plan
  // to the job as stored at that moment: when it changed since the preview
  // (another tab, an edit), nothing is written and the preview is shown
  // afresh. One undo takes the whole merge back.
  async confirmMerge() {
    const merge = this.merge;
    if (!merge || !this.job)
      return;
    const jobId = this.job.id;
    const { incoming, plan, fileName } = merge;
    /** @param {JobRecord} job @param {OpeningRecord[]} openings */
    const apply = (job, openings) => this.catalogue.applyMerge({ name: job.name, site: job.site, openings },
      incoming, plan)?.map((opening) => ({ ...opening, id: crypto.randomUUID(), jobId,
      markKey: this.catalogue.markKey(opening.mark) })) ?? null;
    let added;
    try {
      added = await this.write((store) => store.mergeOpenings(jobId, apply));
    } catch (error) {
      if (!(error instanceof StaleMergeError) || !this.store || this.job?.id !== jobId)
        return;
      this.job = (await this.store.job(jobId)) ?? this.job;
      this.openings = await this.store.openings(jobId);
      this.changed({ job: true, openings: true, proposeMark: true });
      this.previewMerge(incoming, fileName, plan.skipIdentical, true);
      return;
    }
    if (!added)
      return;
    this.merge = null;
    this.openings = [...this.openings, ...added];
    this.post({ jobId });
    this.changed({ openings: true, proposeMark: true, merge: true });
    const ids = added.map((o) => o.id);
    const count = added.length;
    const marks = added.map((o) => o.mark);
    this.say(() => strings.mergeDone(count, fileName, marks), async () => {
      const removed = await this.write((store) => store.removeOpenings(ids)).catch(() => null);
      if (!removed)
        return;
      this.post({ jobId });
      if (this.store && this.job?.id === jobId) {
        this.openings = await this.store.openings(jobId);
        this.changed({ openings: true, proposeMark: true });
      }
      this.say(() => strings.mergeUndone(removed.length));
    });
  }
}
