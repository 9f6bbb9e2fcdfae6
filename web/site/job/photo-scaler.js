// @ts-check
// Hands photos to the page's photo worker (photo-worker.js), one at a time:
// a phone holds only a few decoded 12-megapixel pictures in memory at once,
// and a builder may pick six.

/**
 * A photo ready to keep, or why a file cannot be one: heic, a HEIC/HEIF
 * picture this browser cannot decode; unreadable, no picture it can read;
 * failed, the worker could not scale it.
 * @typedef {{ok: true, blob: Blob, width: number, height: number}
 *   | {ok: false, reason: 'heic' | 'unreadable' | 'failed', detail: string}} ScaledPhoto
 */

export class PhotoScaler {
  constructor() {
    /** @type {Worker | null} started with the first photo */
    this.worker = null;
    /** @type {Map<number, (answer: ScaledPhoto) => void>} */
    this.waiting = new Map();
    this.next = 0;
    /** @type {Promise<unknown>} the photo before, which the next one waits for */
    this.queue = Promise.resolve();
  }

  start() {
    const worker = new Worker(new URL('./photo-worker.js', import.meta.url), { type: 'module' });
    worker.onmessage = (event) => {
      const { id, ...answer } = event.data;
      this.waiting.get(id)?.(answer);
      this.waiting.delete(id);
    };
    // A worker that cannot start (or dies) fails what it was given; the
    // next photo starts a new one.
    worker.onerror = (event) => {
      event.preventDefault();
      for (const done of this.waiting.values())
        done({ ok: false, reason: 'failed', detail: event.message || 'worker' });
      this.waiting.clear();
      worker.terminate();
      this.worker = null;
    };
    return worker;
  }

  /**
   * The photo upright, at most longEdge pixels on its long edge, as a JPEG
   * without metadata; or why it cannot be. mark: drawn into its corner;
   * keep: a photo from a package, answered as it is unless it carries
   * metadata.
   * @param {Blob} file
   * @param {number} longEdge
   * @param {{mark?: string, keep?: boolean}} [how]
   * @returns {Promise<ScaledPhoto>}
   */
  scale(file, longEdge, how = {}) {
    const turn = this.queue.then(() => new Promise((resolve) => {
      this.worker ??= this.start();
      const id = ++this.next;
      this.waiting.set(id, resolve);
      this.worker.postMessage({ id, file, longEdge, ...how });
    }));
    this.queue = turn;
    return /** @type {Promise<ScaledPhoto>} */ (turn);
  }
}
