// Where the browser will not let the page store anything: the same answers
// as JobStore, kept only for as long as the page is open, so that a job can
// still be entered and exported.
import { GoneError, JobStore, MarkTakenError, StaleMergeError } from './store.js';

const copy = (record) => structuredClone(record);

// The database, or where the browser refuses storage, a store in the page:
// the jobs live only while it is open, and export still works.
export async function openStore(handlers) {
  try {
    return await JobStore.open(handlers);
  } catch {
    return new MemoryStore();
  }
}

export class MemoryStore {
  constructor() {
    this.jobRecords = new Map();
    this.openingRecords = new Map();
  }

  get persistent() {
    return false;
  }

  async jobs() {
    return [...this.jobRecords.values()].map(copy);
  }

  async job(id) {
    const job = this.jobRecords.get(id);
    return job && copy(job);
  }

  async openings(jobId) {
    return [...this.openingRecords.values()].filter((o) => o.jobId === jobId)
      .sort((a, b) => a.position - b.position).map(copy);
  }

  async opening(id) {
    const opening = this.openingRecords.get(id);
    return opening && copy(opening);
  }

  async addJob(job) {
    this.jobRecords.set(job.id, copy(job));
    return job;
  }

  async addWholeJob(job, openings, name) {
    const named = { ...job, name: name([...this.jobRecords.values()].map((j) => j.name)) };
    this.jobRecords.set(named.id, copy(named));
    for (const opening of openings)
      this.openingRecords.set(opening.id, copy(opening));
    return named;
  }

  // All or none, as the database does it: every record is checked before
  // the first is kept.
  async mergeOpenings(jobId, merge) {
    const job = this.jobRecords.get(jobId);
    if (!job)
      throw new GoneError();
    const openings = [...this.openingRecords.values()].filter((o) => o.jobId === jobId)
      .sort((a, b) => a.position - b.position);
    const added = merge(copy(job), openings.map(copy));
    if (!added)
      throw new StaleMergeError();
    const last = openings.reduce((max, o) => Math.max(max, o.position), 0);
    const records = added.map((opening, i) => ({ ...opening, position: last + i + 1 }));
    const keys = new Set(openings.map((o) => o.markKey));
    for (const record of records) {
      if (keys.has(record.markKey))
        throw new MarkTakenError(record.mark);
      keys.add(record.markKey);
    }
    for (const record of records)
      this.openingRecords.set(record.id, copy(record));
    return records.map(copy);
  }

  async removeOpenings(ids) {
    const stored = ids.map((id) => this.openingRecords.get(id)).filter(Boolean);
    for (const opening of stored)
      this.openingRecords.delete(opening.id);
    return stored;
  }

  async setJobField(id, field, value) {
    const job = this.jobRecords.get(id);
    if (!job)
      throw new GoneError();
    job[field] = value;
    return copy(job);
  }

  async deleteJob(id) {
    const job = this.jobRecords.get(id);
    const openings = [...this.openingRecords.values()].filter((o) => o.jobId === id);
    this.jobRecords.delete(id);
    for (const opening of openings)
      this.openingRecords.delete(opening.id);
    return { job, openings };
  }

  async restoreJob({ job, openings }) {
    this.jobRecords.set(job.id, job);
    for (const opening of openings)
      this.openingRecords.set(opening.id, opening);
  }

  async addOpening(opening) {
    const siblings = [...this.openingRecords.values()].filter((o) => o.jobId === opening.jobId);
    const record = { ...opening, position: siblings.reduce((last, o) => Math.max(last, o.position), 0) + 1 };
    return this.putUnique(record);
  }

  async restoreOpening(opening) {
    return this.putUnique(opening);
  }

  async updateOpening(id, changes) {
    const stored = this.openingRecords.get(id);
    if (!stored)
      throw new GoneError();
    return this.putUnique({ ...stored, ...changes });
  }

  async deleteOpening(id) {
    const stored = this.openingRecords.get(id);
    if (!stored)
      throw new GoneError();
    this.openingRecords.delete(id);
    return stored;
  }

  async swapOpenings(firstId, secondId) {
    const first = this.openingRecords.get(firstId);
    const second = this.openingRecords.get(secondId);
    if (!first || !second)
      throw new GoneError();
    [first.position, second.position] = [second.position, first.position];
    return [copy(first), copy(second)];
  }

  putUnique(record) {
    for (const other of this.openingRecords.values()) {
      if (other.id !== record.id && other.jobId === record.jobId && other.markKey === record.markKey)
        throw new MarkTakenError(record.mark);
    }
    this.openingRecords.set(record.id, copy(record));
    return copy(record);
  }
}
