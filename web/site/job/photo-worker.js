// @ts-check
// Makes a photo fit to keep, off the page's main thread: a phone's picture
// is 12 megapixels or more, and decoding and scaling it there would freeze
// the schedule for most of a second. The browser's own decoder reads it,
// turned upright as its orientation tag says; it is scaled down to the
// job's long edge and encoded again as JPEG. What comes out is only pixels:
// the original's metadata (where it was taken, the phone, the time) is never
// copied, so none of it reaches the distributor.
//
// A module worker from the page's own folder: the page's
// Content-Security-Policy lets no worker start from a blob: address, and the
// service worker keeps this file for use offline like every other.

// The encoder's quality: at 0.85 the mark written on a sheet and the grain
// of a sill stay sharp, at about a quarter of the bytes of 0.95.
const Quality = 0.85;

/** @typedef {import('./photo-scaler.js').ScaledPhoto} ScaledPhoto */

/** @param {Blob} file */
async function isHeic(file) {
  const head = new Uint8Array(await file.slice(0, 12).arrayBuffer());
  const text = String.fromCharCode(...head);
  return text.slice(4, 8) === 'ftyp' && /^(heic|heix|heim|heis|hevc|hevx|mif1|msf1|avci)$/.test(text.slice(8, 12));
}

/**
 * @param {Blob} file
 * @param {number} longEdge
 * @returns {Promise<ScaledPhoto>}
 */
async function scale(file, longEdge) {
  let bitmap;
  try {
    bitmap = await createImageBitmap(file, { imageOrientation: 'from-image' });
  } catch {
    return { ok: false, reason: (await isHeic(file)) ? 'heic' : 'unreadable', detail: '' };
  }
  const factor = Math.min(1, longEdge / Math.max(bitmap.width, bitmap.height));
  const width = Math.max(1, Math.round(bitmap.width * factor));
  const height = Math.max(1, Math.round(bitmap.height * factor));
  const canvas = new OffscreenCanvas(width, height);
  const context = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext('2d'));
  // A transparent picture (a PNG) shows on white, as on paper.
  context.fillStyle = '#fff';
  context.fillRect(0, 0, width, height);
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = 'high';
  context.drawImage(bitmap, 0, 0, width, height);
  bitmap.close();
  const blob = await canvas.convertToBlob({ type: 'image/jpeg', quality: Quality });
  return { ok: true, blob, width, height };
}

self.onmessage = async (event) => {
  const { id, file, longEdge } = event.data;
  /** @type {ScaledPhoto & {id: number}} */
  let answer;
  try {
    answer = { id, ...(await scale(file, longEdge)) };
  } catch (error) {
    answer = { id, ok: false, reason: 'failed', detail: String(/** @type {any} */ (error)?.message ?? error) };
  }
  self.postMessage(answer);
};
