// @ts-check
// The builder's jobs, the open one, its openings and their photos as
// stored: the store opened, each write run and any refusal said, the page's
// other tabs kept in step, and the edits of jobs and openings with their undo.
import { strings } from '../language.js';
import { keep, kept } from '../lib/local-storage.js';
import { openStore } from './memory-store.js';
import { SaidState } from './said.js';
import { GoneError, MarkTakenError, NewerDatabaseError, StaleMergeError } from './store.js';

/** @typedef {import('./records.js').JobRecord} JobRecord */
/** @typedef {import('./records.js').OpeningRecord} OpeningRecord */
/** @typedef {import('./records.js').PhotoRecord} PhotoRecord */

// Which job was open, kept per browser: the next visit opens it again.
const openJobKey = 'quorvel-open-job';

const OpeningFields = /** @type {const} */ (['mark', 'location', 'measured', 'unit', 'quantity', 'note', 'diagonals',
  'line', 'type', 'size']);

export class OpeningsState extends SaidState {
  /** @param {import('../quorvel-web.js').Catalogue} catalogue */
  constructor(catalogue) {
    super();
    this.catalogue = catalogue;
    /** @type {import('./records.js').Store | null} null once a newer page has the database */
    this.store = null;
    /** @type {boolean | undefined} whether the browser keeps the jobs for good, once it has said */
    this.persistGranted = undefined;
    /** @type {JobRecord[]} oldest first */
    this.jobs = [];
    /** @type {JobRecord | null} */
    this.job = null;
    /** @type {OpeningRecord[]} in the builder's order; a new array at each change */
    this.openings = [];
    /** @type {Map<string, PhotoRecord[]>} the open job's photos by opening, each in its order */
    this.photos = new Map();
    /** @type {{usage: number, quota: number} | null} what the browser's storage holds, once it has said */
    this.storage = null;
    this.writing = 0;
    /** @type {WeakMap<object, import('../quorvel-web.js').DerivedOpening>} each stored record's derivation */
    this.derivations = new WeakMap();
    // The page's tabs keep in step: after each write a tab says what it wrote
    // (which job, whether the list of jobs changed), and the others read
    // that back from the store.
    this.channel = 'BroadcastChannel' in window ? new BroadcastChannel('quorvel-jobs') : null;
    if (this.channel)
      this.channel.onmessage = (event) => this.onOtherTab(event.data);
  }

  post(message) {
    this.channel?.postMessage(message);
  }

  async openStore() {
    let store;
    try {
      store = await openStore({
        onBlocked: () => this.setNotice(() => strings.waitingForTabs),
        onVersionChange: () => this.closedForNewVersion(),
      });
    } catch (error) {
      if (!(error instanceof NewerDatabaseError))
        throw error;
      // The jobs are there, kept for the newer page: nothing here may touch them.
      this.setNotice(() => '');
      this.setAlert(() => [strings.databaseNewer]);
      this.changed({ closed: true });
      return;
    }
    this.store = store;
    this.estimateStorage();
    if (store.persistent) {
      this.setNotice(() => ''); // no longer waiting for other tabs
      this.askToPersist();
    } else {
      this.setAlert(() => [strings.storageUnavailable]);
    }
  }

  async askToPersist() {
    const granted = await navigator.storage?.persisted?.() || await navigator.storage?.persist?.().catch(() => false);
    this.persistGranted = Boolean(granted);
    this.changed({ said: true });
  }

  closedForNewVersion() {
    this.store = null;
    this.setAlert(() => [strings.newerVersion]);
    this.changed({ closed: true });
  }

  // What the browser's storage holds for the page and how much it may hold.
  async estimateStorage() {
    const estimate = await navigator.storage?.estimate?.().catch(() => null);
    if (!estimate || estimate.usage === undefined || estimate.quota === undefined)
      return;
    this.storage = { usage: estimate.usage, quota: estimate.quota };
    this.changed({ storage: true });
  }

  // Runs a store call; a refused write is said, never silent.
  /**
   * @template T
   * @param {(store: import('./records.js').Store) => Promise<T>} action
   * @returns {Promise<T | undefined>}
   */
  async write(action) {
    if (!this.store)
      return undefined;
    ++this.writing;
    this.changed({ writing: true });
    try {
      const answer = await action(this.store);
      this.setAlert(() => []);
      return answer;
    } catch (error) {
      if (error instanceof StaleMergeError)
        this.setAlert(() => []);
      else if (error instanceof MarkTakenError)
        this.setAlert(() => [strings.markTaken(error.mark)]);
      else if (isQuotaError(error))
        this.setAlert(() => [strings.storageFull]);
      else if (error instanceof GoneError)
        this.setAlert(() => [strings.openingGone]);
      else
        this.setAlert(() => [strings.storageFailed(/** @type {any} */ (error)?.message ?? String(error))]);
      throw error;
    } finally {
      --this.writing;
      this.changed({ writing: true });
    }
  }

  // Resolves once every write begun so far has ended: what goes out of the
  // page (an export) is then what the builder sees, a name typed a moment
  // before included.
  async settled() {
    while (this.writing > 0)
      await new Promise((resolve) => this.addEventListener('change', resolve, { once: true }));
  }

  /** What the catalogue derives of a stored opening, asked for once per record. */
  derived(opening) {
    let derived = this.derivations.get(opening);
    if (!derived) {
      derived = this.catalogue.checkOpening(opening);
      this.derivations.set(opening, derived);
    }
    return derived;
  }

  // The stored jobs, opening the one open on the last visit.
  load() {
    return this.reloadJobs(kept(openJobKey));
  }

  // The jobs as stored, and the job to open: openId's, else the last.
  /** @param {string | null} [openId] */
  async reloadJobs(openId = this.job?.id) {
    if (!this.store)
      return;
    this.jobs = (await this.store.jobs()).sort((a, b) => a.created - b.created);
    this.changed({ jobs: true });
    await this.openJob(this.jobs.find((j) => j.id === openId) ?? this.jobs.at(-1) ?? null);
  }

  // What was held for the job open before it goes (see MergeState).
  jobSwitched() {}

  // The job's own fields are shown at once, its openings once they are read.
  /** @param {JobRecord | null} job */
  async openJob(job) {
    const switched = job?.id !== this.job?.id;
    this.job = job;
    if (switched)
      this.jobSwitched();
    this.changed({ job: true });
    if (job) {
      keep(openJobKey, job.id);
      const store = /** @type {import('./records.js').Store} */ (this.store);
      [this.openings, this.photos] = await Promise.all([store.openings(job.id), this.readPhotos(store, job.id)]);
    } else {
      this.openings = [];
      this.photos = new Map();
    }
    this.changed({ openings: true, photos: true, switched, merge: switched });
  }

  /**
   * The job's photos by opening.
   * @param {import('./records.js').Store} store
   * @param {string} jobId
   */
  async readPhotos(store, jobId) {
    /** @type {Map<string, PhotoRecord[]>} */
    const byOpening = new Map();
    for (const photo of await store.photosOfJob(jobId))
      byOpening.set(photo.openingId, [...(byOpening.get(photo.openingId) ?? []), photo]);
    return byOpening;
  }

  /** @param {string} openingId */
  photosOf(openingId) {
    return this.photos.get(openingId) ?? [];
  }

  async newJob() {
    const name = this.catalogue.uniqueJobName(strings.newJobName, this.jobs.map((j) => j.name));
    const job = { id: crypto.randomUUID(), name, site: '', created: Date.now(), exported: 0 };
    await this.write((store) => store.addJob(job));
    this.post({ jobs: true });
    await this.reloadJobs(job.id);
    this.say(() => strings.jobCreated(name));
  }

  /** @param {'name' | 'site' | 'exported'} field */
  async setJobField(field, value) {
    const id = /** @type {JobRecord} */ (this.job).id;
    const job = await this.write((store) => store.setJobField(id, field, value));
    if (job && this.job?.id === id) {
      this.job = job;
      this.jobs = this.jobs.map((j) => (j.id === id ? job : j));
      this.changed({ job: true });
    }
    this.post({ jobs: field === 'name', jobId: id });
  }

  async deleteJob() {
    const deleted = await this.write((store) => store.deleteJob(/** @type {JobRecord} */ (this.job).id));
    if (!deleted)
      return;
    this.post({ jobs: true, jobId: deleted.job.id });
    await this.reloadJobs(null);
    this.estimateStorage();
    this.say(() => strings.jobDeleted(deleted.job.name), async () => {
      await this.write((store) => store.restoreJob(deleted));
      this.post({ jobs: true, jobId: deleted.job.id });
      await this.reloadJobs(deleted.job.id);
      this.estimateStorage();
      this.say(() => strings.jobRestored(deleted.job.name));
    });
  }

  // Adds a job read from a file, with its photos, whole or not at all, under
  // a name no other job has; answers the job as stored, or null when it was
  // refused. Each photo names its opening by its place in read.openings and
  // takes the next place among that opening's photos.
  /**
   * @param {import('../quorvel-web.js').Job} read
   * @param {{opening: number, blob: Blob, width: number, height: number}[]} photos
   */
  async importJob(read, photos = []) {
    const id = crypto.randomUUID();
    const openings = read.openings.map((opening, index) => ({ ...opening, id: crypto.randomUUID(), jobId: id,
      markKey: this.catalogue.markKey(opening.mark), position: index + 1 }));
    const job = { id, name: read.name, site: read.site, created: Date.now(), exported: 0 };
    /** @type {number[]} */
    const taken = openings.map(() => 0);
    const photoRecords = photos.map(({ opening, blob, width, height }) => ({ id: crypto.randomUUID(), jobId: id,
      openingId: openings[opening].id, position: taken[opening]++, blob, width, height }));
    const added = await this.write((store) => store.addWholeJob(job, openings,
      (/** @type {string[]} */ taken) => this.catalogue.uniqueJobName(read.name, taken), photoRecords)).catch(() => null);
    if (!added)
      return null;
    this.post({ jobs: true });
    await this.reloadJobs(added.id);
    return added;
  }

  // Adds an opening at the end of the open job; answers it as stored, or
  // null when the store refused it (and said why).
  /** @param {Omit<OpeningRecord, 'id' | 'jobId' | 'position'>} opening */
  async addOpening(opening) {
    const jobId = /** @type {JobRecord} */ (this.job).id;
    const added = await this.write((store) => store.addOpening({ id: crypto.randomUUID(), jobId, ...opening }))
      .catch(() => null);
    if (!added)
      return null;
    this.openings = [...this.openings, added];
    this.post({ jobId: added.jobId, openingId: added.id });
    this.changed({ openings: true });
    this.say(() => this.savedText(strings.openingAdded(added.mark), added));
    return added;
  }

  // Saves an edited opening: only the fields changed since before (as it
  // was when the edit began), so that another tab's edits to the others stay.
  /** @param {OpeningRecord} before @param {Omit<OpeningRecord, 'id' | 'jobId' | 'position'>} opening */
  async saveOpening(before, opening) {
    /** @type {Record<string, unknown>} */
    const changes = {};
    for (const field of OpeningFields) {
      if (opening[field] !== before[field])
        changes[field] = opening[field];
    }
    if ('mark' in changes)
      changes.markKey = opening.markKey;
    const saved = await this.write((store) => store.updateOpening(before.id, changes)).catch(() => null);
    if (!saved)
      return null;
    this.openings = this.openings.map((o) => (o.id === saved.id ? saved : o));
    this.post({ jobId: saved.jobId, openingId: saved.id });
    this.changed({ openings: true });
    this.say(() => this.savedText(strings.openingSaved(saved.mark), saved));
    return saved;
  }

  // What saving an opening is heard as: which size it was saved with (or
  // none yet), for how many windows, and what the catalogue warns of it.
  /** @param {string} done @param {OpeningRecord} opening */
  savedText(done, opening) {
    const size = opening.line ? `${opening.line} ${opening.type} ${opening.size}` : null;
    // Without a size the first warning says just that.
    const warnings = this.derived(opening).warnings.slice(size ? 0 : 1);
    return [done, strings.savedWith(size, opening.quantity),
      ...warnings.map((warning) => strings.warning(this.catalogue.say(warning)))].join(' ');
  }

  // Moves an opening one place up (-1) or down (1); answers whether it moved.
  /** @param {OpeningRecord} opening */
  async moveOpening(opening, step) {
    const index = this.openings.findIndex((o) => o.id === opening.id);
    const other = this.openings[index + step];
    if (!other)
      return false;
    const swapped = await this.write((store) => store.swapOpenings(opening.id, other.id)).catch(() => null);
    if (!swapped)
      return false;
    this.openings = this.openings.map((o) => swapped.find((record) => record.id === o.id) ?? o)
      .sort((a, b) => a.position - b.position);
    this.post({ jobId: opening.jobId });
    this.changed({ openings: true });
    const count = this.openings.length;
    this.say(() => strings.openingMoved(opening.mark, index + step + 1, count));
    return true;
  }

  // Deletes an opening with its photos; the undo brings both back. Answers
  // whether it was deleted.
  /** @param {OpeningRecord} opening */
  async deleteOpening(opening) {
    const deleted = await this.write((store) => store.deleteOpening(opening.id)).catch(() => null);
    if (!deleted)
      return false;
    this.openings = this.openings.filter((o) => o.id !== opening.id);
    this.photos = new Map([...this.photos].filter(([id]) => id !== opening.id));
    this.post({ jobId: opening.jobId });
    this.changed({ openings: true, photos: true, proposeMark: true, deleted: opening.id });
    this.estimateStorage();
    this.say(() => strings.openingDeleted(deleted.opening.mark), async () => {
      const restored = await this.write((store) => store.restoreOpening(deleted)).catch(() => null);
      if (!restored)
        return;
      this.post({ jobId: restored.jobId });
      if (this.store && this.job?.id === restored.jobId) {
        [this.openings, this.photos] = await Promise.all([this.store.openings(restored.jobId),
          this.readPhotos(this.store, restored.jobId)]);
        this.changed({ openings: true, photos: true, proposeMark: true });
      }
      this.estimateStorage();
      this.say(() => strings.openingRestored(restored.mark));
      return { openingId: restored.id };
    });
    return true;
  }

  async onOtherTab(message) {
    if (!this.store)
      return;
    if (message.jobs) {
      await this.reloadJobs();
      return;
    }
    if (!message.jobId || message.jobId !== this.job?.id)
      return;
    const job = await this.store.job(message.jobId);
    if (!job) {
      await this.reloadJobs();
      return;
    }
    this.job = job;
    this.changed({ job: true });
    [this.openings, this.photos] = await Promise.all([this.store.openings(job.id), this.readPhotos(this.store, job.id)]);
    this.changed({ openings: true, photos: true, proposeMark: true, otherTab: true });
    this.estimateStorage();
  }
}

// The browser's storage for the page is full: IndexedDB aborts the write
// with a QuotaExceededError (as the transaction's error or the request's).
/** @param {unknown} error */
export function isQuotaError(error) {
  return /** @type {any} */ (error)?.name === 'QuotaExceededError';
}
