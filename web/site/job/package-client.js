// @ts-check
// The page's side of the package worker (package-worker.js): each step a
// request answered by a promise. The worker starts with the first package
// and stays for the next.

/** @typedef {import('./package-worker.js').DirectoryEntry} DirectoryEntry */

export class PackageWorker {
  constructor() {
    /** @type {Worker | null} */
    this.worker = null;
    /** @type {Map<number, {resolve: (answer: any) => void, reject: (error: Error) => void}>} */
    this.waiting = new Map();
    this.next = 0;
  }

  start() {
    const worker = new Worker(new URL('./package-worker.js', import.meta.url), { type: 'module' });
    worker.onmessage = (event) => {
      const { id, ok, detail, ...answer } = event.data;
      const waiting = this.waiting.get(id);
      this.waiting.delete(id);
      if (ok)
        waiting?.resolve(answer);
      else
        waiting?.reject(new Error(detail));
    };
    // A worker that cannot start (or dies) fails what it was given; the
    // next request starts a new one.
    worker.onerror = (event) => {
      event.preventDefault();
      for (const { reject } of this.waiting.values())
        reject(new Error(event.message || 'worker'));
      this.waiting.clear();
      worker.terminate();
      this.worker = null;
    };
    return worker;
  }

  /**
   * @param {string} op
   * @param {object} request
   * @returns {Promise<any>}
   */
  ask(op, request) {
    this.worker ??= this.start();
    const id = ++this.next;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject });
      /** @type {Worker} */ (this.worker).postMessage({ id, op, ...request });
    });
  }

  /**
   * @param {{name: string, data: Blob | Uint8Array<ArrayBuffer>, deflate: boolean}[]} entries
   * @returns {Promise<Blob>}
   */
  async pack(entries) {
    return (await this.ask('pack', { entries })).blob;
  }

  /**
   * The archive's directory, or null when it has none.
   * @param {Blob} file
   * @returns {Promise<DirectoryEntry[] | null>}
   */
  async directory(file) {
    return (await this.ask('directory', { file })).entries;
  }

  /**
   * Each entry unpacked up to its stopAt (null: left packed); null for one
   * that cannot be unpacked.
   * @param {Blob} file
   * @param {DirectoryEntry[]} entries
   * @param {(number | null)[]} stopAt
   * @returns {Promise<({bytes: Uint8Array<ArrayBuffer>, size: number} | null)[]>}
   */
  async unpack(file, entries, stopAt) {
    return (await this.ask('unpack', { file, entries, stopAt })).unpacked;
  }
}
