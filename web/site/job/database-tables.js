// @ts-check
// The database's tables for JobStore (see tables.js): each transaction one
// IndexedDB transaction, committed with durability "strict".
import { tracked } from './tables.js';

/** @typedef {import('./tables.js').Tables} Tables */

function promised(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

// The database's own tables, one IndexedDB transaction each.
export class DatabaseTables {
  /** @param {IDBDatabase} db */
  constructor(db) {
    this.db = db;
    this.persistent = true;
  }

  /** @type {Tables['transact']} */
  transact(names, mode, work) {
    return new Promise((resolve, reject) => {
      const tx = this.db.transaction(names, mode, { durability: 'strict' });
      /** @type {Promise<unknown>[]} */
      const writes = [];
      const tables = Object.fromEntries(names.map((name) => {
        const store = tx.objectStore(name);
        return [name, {
          get: (key) => promised(store.get(key)),
          all: () => promised(store.getAll()),
          byIndex: (index, key) => promised(store.index(index).getAll(key)),
          add: (record) => tracked(promised(store.add(record)), writes),
          put: (record) => tracked(promised(store.put(record)), writes),
          delete: (key) => tracked(promised(store.delete(key)), writes),
        }];
      }));
      let answer;
      let failure;
      tx.oncomplete = () => resolve(answer);
      // A failed request aborts the whole transaction: nothing half-written.
      tx.onerror = () => { failure ??= tx.error; };
      tx.onabort = () => reject(failure ?? tx.error ?? new Error('aborted'));
      Promise.resolve()
        .then(() => work(tables))
        .then(async (value) => {
          await Promise.all(writes);
          answer = value;
        })
        .catch((error) => {
          failure = error;
          try { tx.abort(); } catch { /* already finished */ }
        });
    });
  }
}
