// Where the browser will not let the page store anything: the same answers
// as JobStore, kept only for as long as the page is open, so that a job can
// still be entered and exported.
import { freePosition, GoneError, JobStore, MarkTakenError, NewerDatabaseError, PhotosFullError, StaleMergeError } from './store.js';

// A photo's blob is immutable, so a copy of its record may share it.
const copy = (record) => structuredClone(record);

// The database, or where the browser refuses storage, a store in the page:
// the jobs live only while it is open, and export still works. A database
// of a newer page is no refusal: the jobs are there, for that page.
export async function openStore(handlers) {
  try {
    return await JobStore.open(handlers);
  } catch (error) {
    if (error instanceof NewerDatabaseError)
      throw error;
    return new MemoryStore();
  }
}

export class MemoryStore {
  constructor() {
    this.jobRecords = new Map();
    this.openingRecords = new Map();
    this.photoRecords = new Map();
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

  async addWholeJob(job, openings, name, photos = []) {
    const named = { ...job, name: name([...this.jobRecords.values()].map((j) => j.name)) };
    this.jobRecords.set(named.id, copy(named));
    for (const opening of openings)
      this.openingRecords.set(opening.id, copy(opening));
    for (const photo of photos)
      this.photoRecords.set(photo.id, copy(photo));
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
    for (const opening of stored) {
      this.openingRecords.delete(opening.id);
      for (const photo of this.ofOpening(opening.id))
        this.photoRecords.delete(photo.id);
    }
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
    const photos = [...this.photoRecords.values()].filter((p) => p.jobId === id);
    this.jobRecords.delete(id);
    for (const opening of openings)
      this.openingRecords.delete(opening.id);
    for (const photo of photos)
      this.photoRecords.delete(photo.id);
    return { job, openings, photos };
  }

  async restoreJob({ job, openings, photos }) {
    this.jobRecords.set(job.id, job);
    for (const opening of openings)
      this.openingRecords.set(opening.id, opening);
    for (const photo of photos)
      this.photoRecords.set(photo.id, photo);
  }

  async addOpening(opening) {
    const siblings = [...this.openingRecords.values()].filter((o) => o.jobId === opening.jobId);
    const record = { ...opening, position: siblings.reduce((last, o) => Math.max(last, o.position), 0) + 1 };
    return this.putUnique(record);
  }

  async restoreOpening({ opening, photos }) {
    const restored = this.putUnique(opening);
    for (const photo of photos)
      this.photoRecords.set(photo.id, copy(photo));
    return restored;
  }

  async updateOpening(id, changes) {
    const stored = this.openingRecords.get(id);
    if (!stored)
      throw new GoneError();
    return this.putUnique({ ...stored, ...changes });
  }

  async deleteOpening(id) {
    const opening = this.openingRecords.get(id);
    if (!opening)
      throw new GoneError();
    const photos = this.ofOpening(id);
    this.openingRecords.delete(id);
    for (const photo of photos)
      this.photoRecords.delete(photo.id);
    return { opening, photos };
  }

  /** @param {string} openingId */
  ofOpening(openingId) {
    return [...this.photoRecords.values()].filter((p) => p.openingId === openingId);
  }

  async photosOfOpening(openingId) {
    return this.ofOpening(openingId).sort((a, b) => a.position - b.position).map(copy);
  }

  async photosOfJob(jobId) {
    return [...this.photoRecords.values()].filter((p) => p.jobId === jobId)
      .sort((a, b) => a.openingId.localeCompare(b.openingId) || a.position - b.position).map(copy);
  }

  async addPhoto(photo, limit) {
    const opening = this.openingRecords.get(photo.openingId);
    if (!opening)
      throw new GoneError();
    const position = freePosition(this.ofOpening(photo.openingId), limit);
    if (position < 0)
      throw new PhotosFullError(limit);
    const record = { ...photo, jobId: opening.jobId, position };
    this.photoRecords.set(record.id, copy(record));
    return record;
  }

  async deletePhoto(id) {
    const stored = this.photoRecords.get(id);
    if (!stored)
      throw new GoneError();
    this.photoRecords.delete(id);
    return stored;
  }

  async restorePhoto(photo, limit) {
    if (!this.openingRecords.has(photo.openingId))
      throw new GoneError();
    const siblings = this.ofOpening(photo.openingId);
    const position = siblings.some((p) => p.position === photo.position) ? freePosition(siblings, limit)
      : photo.position;
    if (position < 0)
      throw new PhotosFullError(limit);
    const record = { ...photo, position };
    this.photoRecords.set(record.id, copy(record));
    return record;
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
