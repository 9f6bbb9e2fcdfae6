// @ts-check
// The tables JobStore's rules run over (store.js): one transaction's view of
// each store of records, which the database gives (database-tables.js) and,
// where the browser refuses storage, the page's memory (memory-store.js).

/**
 * One store's records inside a transaction. Reads answer copies; a write is
 * refused with a ConstraintError when its key, or a unique index's, is taken.
 * A write need not be awaited: its failure fails the whole transaction.
 * @typedef {object} Table
 * @property {(key: string) => Promise<any>} get
 * @property {() => Promise<any[]>} all in key order
 * @property {(index: string, key: unknown) => Promise<any[]>} byIndex in key order
 * @property {(record: any) => Promise<unknown>} add
 * @property {(record: any) => Promise<unknown>} put
 * @property {(key: string) => Promise<unknown>} delete
 */

/**
 * Where the records live: the database, or the page's memory.
 * @typedef {object} Tables
 * @property {boolean} persistent whether the records outlive the page
 * @property {(names: string[], mode: IDBTransactionMode,
 *   work: (tables: Record<string, Table>) => any) => Promise<any>} transact
 *   runs work in one transaction and resolves with its answer once it has
 *   committed; when work or any write fails, nothing is kept
 */

// A write whose failure is the transaction's: it is awaited with the
// others before the transaction counts as done, and never left unhandled.
/** @param {Promise<unknown>} write @param {Promise<unknown>[]} writes */
export function tracked(write, writes) {
  write.catch(() => {});
  writes.push(write);
  return write;
}
