// The builder's jobs in the browser's IndexedDB: one record for each job's
// own fields and one for each opening, so that every edit is a small
// transaction of its own, written the moment it is made. Marks are kept
// unique by a unique index on [jobId, markKey], which the database checks
// inside the writing transaction: two tabs adding the same mark cannot both
// succeed.
//
// A later version of the page that needs another schema appends a step to
// `migrations`; the database's version is the number of steps, and each
// step upgrades the records of the one before, so no job is left behind.
//
// Photos are records of their own store, a few hundred kilobytes each, so
// that an opening's fields are never rewritten with them and a photo the
// disk cannot take fails alone. Whatever removes an opening or a job removes
// its photos in the same transaction, and its undo puts them back in one.
//
// The rules are written once, in JobStore, over the tables of one
// transaction; the database gives those tables here, and where the browser
// refuses storage the page's memory gives the same (memory-store.js), so
// that both answer alike: the contract their shared tests hold them to.

import { DatabaseTables } from './database-tables.js';

/** @typedef {import('./tables.js').Tables} Tables */
/** @typedef {import('./tables.js').Table} Table */

export const DatabaseName = 'quorvel-jobs';

/** @type {((db: IDBDatabase, tx: IDBTransaction | null) => void)[]} */
export const migrations = [
  function firstSchema(db) {
    db.createObjectStore('jobs', { keyPath: 'id' });
    const openings = db.createObjectStore('openings', { keyPath: 'id' });
    openings.createIndex('byJob', 'jobId');
    openings.createIndex('byMark', ['jobId', 'markKey'], { unique: true });
  },
  // Openings may carry their diagonals. A record without them has none, so
  // no record is rewritten; the step is here so that a tab of an older page,
  // which would export a job without them, lets go of the database.
  function diagonals() {},
  // Whatever came before it, the jobs and openings stay as they are.
  function photoStore(db) {
    const photos = db.createObjectStore('photos', { keyPath: 'id' });
    photos.createIndex('byJob', 'jobId');
    photos.createIndex('byOpening', 'openingId');
  },
];

// An opening keeps its photos in positions 0 to limit - 1; answers the
// lowest free one, or -1 when every one is taken.
/** @param {{position: number}[]} photos @param {number} limit */
export function freePosition(photos, limit) {
  const taken = new Set(photos.map((p) => p.position));
  for (let position = 0; position < limit; ++position) {
    if (!taken.has(position))
      return position;
  }
  return -1;
}

// The opening already holds as many photos as it may.
export class PhotosFullError extends Error {
  constructor(limit) {
    super(`full (${limit})`);
    this.name = 'PhotosFullError';
    this.limit = limit;
  }
}

// A database written by a later version of the page than this one: it can
// neither be read nor upgraded here, and is left exactly as it is.
export class NewerDatabaseError extends Error {
  constructor() {
    super('newer database');
    this.name = 'NewerDatabaseError';
  }
}

// A mark another opening of the job already has.
export class MarkTakenError extends Error {
  constructor(mark) {
    super(mark);
    this.name = 'MarkTakenError';
    this.mark = mark;
  }
}

// The job is not what a merge was planned for any more (another tab, an
// edit): nothing was written, and the merge is to be shown afresh.
export class StaleMergeError extends Error {
  constructor() {
    super('stale');
    this.name = 'StaleMergeError';
  }
}

// The record an edit was meant for is gone (deleted in another tab).
export class GoneError extends Error {
  constructor() {
    super('gone');
    this.name = 'GoneError';
  }
}

export class JobStore {
  // Opens the database, running whatever migrations it has not had.
  // onBlocked: an older tab holds the database open; onVersionChange: a
  // newer tab needs it (this one has already let go). name: a database
  // other than the page's, for the store's own tests.
  static open({ onBlocked, onVersionChange }, name = DatabaseName) {
    return new Promise((resolve, reject) => {
      let request;
      try {
        request = indexedDB.open(name, migrations.length);
      } catch (error) {
        reject(error);
        return;
      }
      request.onupgradeneeded = (event) => {
        const db = request.result;
        for (let step = event.oldVersion; step < migrations.length; ++step)
          migrations[step](db, request.transaction);
      };
      request.onblocked = () => onBlocked?.();
      request.onerror = () => reject(request.error?.name === 'VersionError' ? new NewerDatabaseError() : request.error);
      request.onsuccess = () => {
        const db = request.result;
        db.onversionchange = () => {
          db.close();
          onVersionChange?.();
        };
        resolve(new JobStore(new DatabaseTables(db)));
      };
    });
  }

  /** @param {Tables} tables */
  constructor(tables) {
    this.tables = tables;
  }

  get persistent() {
    return this.tables.persistent;
  }

  /** @type {Tables['transact']} */
  transact(names, mode, work) {
    return this.tables.transact(names, mode, work);
  }

  async jobs() {
    return this.transact(['jobs'], 'readonly', ({ jobs }) => jobs.all());
  }

  async job(id) {
    return this.transact(['jobs'], 'readonly', ({ jobs }) => jobs.get(id));
  }

  // The job's openings in the builder's order.
  async openings(jobId) {
    const list = await this.transact(['openings'], 'readonly',
      ({ openings }) => openings.byIndex('byJob', jobId));
    return list.sort((a, b) => a.position - b.position);
  }

  async opening(id) {
    return this.transact(['openings'], 'readonly', ({ openings }) => openings.get(id));
  }

  async addJob(job) {
    await this.transact(['jobs'], 'readwrite', ({ jobs }) => jobs.add(job));
    return job;
  }

  // A job with its openings and their photos, added whole or not at all.
  // name(existing) gives the job's name given the names already taken, read
  // in the same transaction.
  async addWholeJob(job, openings, name, photos = []) {
    return this.transact(['jobs', 'openings', 'photos'], 'readwrite', async (stores) => {
      const taken = (await stores.jobs.all()).map((j) => j.name);
      const named = { ...job, name: name(taken) };
      stores.jobs.add(named);
      for (const opening of openings)
        stores.openings.add(opening);
      for (const photo of photos)
        stores.photos.add(photo);
      return named;
    });
  }

  // Sets one field of a job; other fields, perhaps just changed by another
  // tab, stay as they are.
  async setJobField(id, field, value) {
    return this.transact(['jobs'], 'readwrite', async ({ jobs }) => {
      const job = await jobs.get(id);
      if (!job)
        throw new GoneError();
      job[field] = value;
      jobs.put(job);
      return job;
    });
  }

  // Adds openings at the end of a job, all or none, in one transaction.
  // merge(job, openings) answers the records to add given the job and its
  // openings as stored now, read in the same transaction, or null when the
  // merge no longer fits them.
  async mergeOpenings(jobId, merge) {
    return this.transact(['jobs', 'openings'], 'readwrite', async (stores) => {
      const job = await stores.jobs.get(jobId);
      if (!job)
        throw new GoneError();
      const openings = (await stores.openings.byIndex('byJob', jobId))
        .sort((a, b) => a.position - b.position);
      const added = merge(job, openings);
      if (!added)
        throw new StaleMergeError();
      const last = openings.reduce((max, o) => Math.max(max, o.position), 0);
      const records = added.map((opening, i) => ({ ...opening, position: last + i + 1 }));
      await Promise.all(records.map((record) => this.putUnique(stores.openings, record, 'add')));
      return records;
    });
  }

  // Takes the openings of a merge out again, those still there, with any
  // photo added to them since.
  async removeOpenings(ids) {
    return this.transact(['openings', 'photos'], 'readwrite', async ({ openings, photos }) => {
      const stored = (await Promise.all(ids.map((id) => openings.get(id)))).filter(Boolean);
      const taken = (await Promise.all(stored.map((o) => photos.byIndex('byOpening', o.id)))).flat().map((p) => p.id);
      for (const opening of stored)
        openings.delete(opening.id);
      for (const id of taken)
        photos.delete(id);
      return stored;
    });
  }

  // Removes a job, its openings and their photos; answers them, for an undo.
  async deleteJob(id) {
    return this.transact(['jobs', 'openings', 'photos'], 'readwrite', async (stores) => {
      const job = await stores.jobs.get(id);
      const openings = await stores.openings.byIndex('byJob', id);
      const photos = await stores.photos.byIndex('byJob', id);
      stores.jobs.delete(id);
      for (const opening of openings)
        stores.openings.delete(opening.id);
      for (const photo of photos)
        stores.photos.delete(photo.id);
      return { job, openings, photos };
    });
  }

  async restoreJob({ job, openings, photos }) {
    return this.transact(['jobs', 'openings', 'photos'], 'readwrite', (stores) => {
      stores.jobs.add(job);
      for (const opening of openings)
        stores.openings.add(opening);
      for (const photo of photos)
        stores.photos.add(photo);
    });
  }

  // Adds an opening at the end of its job.
  async addOpening(opening) {
    return this.transact(['openings'], 'readwrite', async ({ openings }) => {
      const siblings = await openings.byIndex('byJob', opening.jobId);
      const record = {
        ...opening,
        position: siblings.reduce((last, o) => Math.max(last, o.position), 0) + 1,
      };
      await this.putUnique(openings, record, 'add');
      return record;
    });
  }

  // Puts an opening back where it was with its photos, as an undo does.
  async restoreOpening({ opening, photos }) {
    return this.transact(['openings', 'photos'], 'readwrite', async (stores) => {
      await this.putUnique(stores.openings, opening, 'add');
      for (const photo of photos)
        stores.photos.add(photo);
      return opening;
    });
  }

  // Writes only the fields given, over what is stored now.
  async updateOpening(id, changes) {
    return this.transact(['openings'], 'readwrite', async ({ openings }) => {
      const stored = await openings.get(id);
      if (!stored)
        throw new GoneError();
      const record = { ...stored, ...changes };
      await this.putUnique(openings, record, 'put');
      return record;
    });
  }

  // Removes an opening and its photos; answers them, for an undo.
  async deleteOpening(id) {
    return this.transact(['openings', 'photos'], 'readwrite', async (stores) => {
      const opening = await stores.openings.get(id);
      if (!opening)
        throw new GoneError();
      const photos = await stores.photos.byIndex('byOpening', id);
      stores.openings.delete(id);
      for (const photo of photos)
        stores.photos.delete(photo.id);
      return { opening, photos };
    });
  }

  // An opening's photos in their order.
  async photosOfOpening(openingId) {
    const list = await this.transact(['photos'], 'readonly',
      ({ photos }) => photos.byIndex('byOpening', openingId));
    return list.sort((a, b) => a.position - b.position);
  }

  // A job's photos, by opening and then in their order.
  async photosOfJob(jobId) {
    const list = await this.transact(['photos'], 'readonly',
      ({ photos }) => photos.byIndex('byJob', jobId));
    return list.sort((a, b) => a.openingId.localeCompare(b.openingId) || a.position - b.position);
  }

  // Adds a photo to its opening in the lowest free position, read in the same
  // transaction as the opening itself: a photo of an opening deleted
  // meanwhile, or one more than it may hold, is refused. Answers it as stored.
  async addPhoto(photo, limit) {
    return this.transact(['openings', 'photos'], 'readwrite', async (stores) => {
      const [opening, siblings] = await Promise.all([stores.openings.get(photo.openingId),
        stores.photos.byIndex('byOpening', photo.openingId)]);
      if (!opening)
        throw new GoneError();
      const position = freePosition(siblings, limit);
      if (position < 0)
        throw new PhotosFullError(limit);
      const record = { ...photo, jobId: opening.jobId, position };
      await stores.photos.add(record);
      return record;
    });
  }

  // Removes one photo; answers it, for an undo.
  async deletePhoto(id) {
    return this.transact(['photos'], 'readwrite', async ({ photos }) => {
      const stored = await photos.get(id);
      if (!stored)
        throw new GoneError();
      photos.delete(id);
      return stored;
    });
  }

  // Puts a deleted photo back in its place, or in the lowest free one when
  // another photo has taken it meanwhile.
  async restorePhoto(photo, limit) {
    return this.transact(['openings', 'photos'], 'readwrite', async (stores) => {
      const [opening, siblings] = await Promise.all([stores.openings.get(photo.openingId),
        stores.photos.byIndex('byOpening', photo.openingId)]);
      if (!opening)
        throw new GoneError();
      const position = siblings.some((p) => p.position === photo.position) ? freePosition(siblings, limit)
        : photo.position;
      if (position < 0)
        throw new PhotosFullError(limit);
      const record = { ...photo, position };
      await stores.photos.add(record);
      return record;
    });
  }

  // Swaps the places of two openings: two records, nothing else.
  async swapOpenings(firstId, secondId) {
    return this.transact(['openings'], 'readwrite', async ({ openings }) => {
      const [first, second] = await Promise.all([openings.get(firstId), openings.get(secondId)]);
      if (!first || !second)
        throw new GoneError();
      [first.position, second.position] = [second.position, first.position];
      openings.put(first);
      openings.put(second);
      return [first, second];
    });
  }

  // The unique index refuses a second opening with the same mark key.
  async putUnique(store, record, method) {
    try {
      await store[method](record);
    } catch (error) {
      if (/** @type {any} */ (error)?.name === 'ConstraintError')
        throw new MarkTakenError(record.mark);
      throw error;
    }
    return record;
  }
}
