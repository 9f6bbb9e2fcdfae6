// @ts-check
// Where the browser will not let the page store anything: the same tables
// as the database's, kept only for as long as the page is open, so that a
// job can still be entered and exported. JobStore's rules run over them
// unchanged; these keep what the database itself keeps: each record a copy,
// keys and the unique mark index refused when taken, a transaction's writes
// kept all together or not at all, one transaction at a time.
import { JobStore, NewerDatabaseError } from './store.js';
import { tracked } from './tables.js';

/** @typedef {import('./tables.js').Table} Table */

// The database, or where the browser refuses storage, a store in the page:
// the jobs live only while it is open, and export still works. A database
// of a newer page is no refusal: the jobs are there, for that page.
export async function openStore(handlers) {
  try {
    return await JobStore.open(handlers);
  } catch (error) {
    if (error instanceof NewerDatabaseError)
      throw error;
    return new JobStore(new MemoryTables());
  }
}

// A photo's blob is immutable, so a copy of its record may share it.
const copy = (record) => structuredClone(record);

// The database's schema (see migrations in store.js): each store's key, and
// its indexes by the fields they read, the unique ones marked.
const Schema = {
  jobs: { key: 'id', indexes: {} },
  openings: { key: 'id', indexes: { byJob: { fields: ['jobId'] }, byMark: { fields: ['jobId', 'markKey'], unique: true } } },
  photos: { key: 'id', indexes: { byJob: { fields: ['jobId'] }, byOpening: { fields: ['openingId'] } } },
};

const inKeyOrder = (key) => (a, b) => (a[key] < b[key] ? -1 : a[key] > b[key] ? 1 : 0);

function constraintError(what) {
  return new DOMException(what, 'ConstraintError');
}

export class MemoryTables {
  constructor() {
    /** @type {Record<string, Map<string, any>>} */
    this.stores = Object.fromEntries(Object.keys(Schema).map((name) => [name, new Map()]));
    this.persistent = false;
    /** @type {Promise<unknown>} the transaction before, which the next waits for */
    this.last = Promise.resolve();
  }

  /** @type {import('./tables.js').Tables['transact']} */
  transact(names, mode, work) {
    const run = this.last.then(() => this.run(names, mode, work));
    this.last = run.catch(() => {});
    return run;
  }

  async run(names, mode, work) {
    // The writes go to copies of the stores, which replace them once the
    // whole transaction has succeeded.
    const staged = Object.fromEntries(names.map((name) => [name, new Map(this.stores[name])]));
    /** @type {Promise<unknown>[]} */
    const writes = [];
    const tables = Object.fromEntries(names.map((name) => [name, table(name, staged[name], writes)]));
    const answer = await work(tables);
    await Promise.all(writes);
    if (mode === 'readwrite')
      Object.assign(this.stores, staged);
    return answer;
  }
}

/**
 * @param {string} name @param {Map<string, any>} records @param {Promise<unknown>[]} writes
 * @returns {Table}
 */
function table(name, records, writes) {
  const { key, indexes } = Schema[name];
  const sorted = (list) => list.sort(inKeyOrder(key)).map(copy);
  const matches = (index, record, value) => {
    const { fields } = indexes[index];
    const values = fields.length === 1 ? [value] : value;
    return fields.every((field, i) => record[field] === values[i]);
  };
  // A unique index refuses a second record with its values.
  const checkUnique = (record) => {
    for (const [index, { fields, unique }] of Object.entries(indexes)) {
      if (!unique)
        continue;
      for (const other of records.values()) {
        if (other[key] !== record[key] && fields.every((field) => other[field] === record[field]))
          throw constraintError(`${name}.${index}`);
      }
    }
  };
  // Made at once, as the database makes a request's change before any
  // request issued after it reads.
  const write = (change) => {
    let done;
    try {
      change();
      done = Promise.resolve();
    } catch (error) {
      done = Promise.reject(error);
    }
    return tracked(done, writes);
  };
  return {
    get: async (id) => (records.has(id) ? copy(records.get(id)) : undefined),
    all: async () => sorted([...records.values()]),
    byIndex: async (index, value) => sorted([...records.values()].filter((r) => matches(index, r, value))),
    add: (record) => write(() => {
      if (records.has(record[key]))
        throw constraintError(`${name} key`);
      checkUnique(record);
      records.set(record[key], copy(record));
    }),
    put: (record) => write(() => {
      checkUnique(record);
      records.set(record[key], copy(record));
    }),
    delete: (id) => write(() => {
      records.delete(id);
    }),
  };
}
