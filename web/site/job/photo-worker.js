// @ts-check
// Makes a photo fit to keep, off the page's main thread: a phone's picture
// is 12 megapixels or more, and decoding and scaling it there would freeze
// the schedule for most of a second. The browser's own decoder reads it,
// turned upright as its orientation tag says; it is scaled down to the
// job's long edge and encoded again as JPEG. What comes out is only pixels:
// the original's metadata (where it was taken, the phone, the time) is never
// copied, and the encoder's own blocks are left out, so none of it reaches
// the distributor.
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
  const encoded = await canvas.convertToBlob({ type: 'image/jpeg', quality: Quality });
  const blob = new Blob(withoutMetadata(new Uint8Array(await encoded.arrayBuffer())), { type: 'image/jpeg' });
  return { ok: true, blob, width, height };
}

// The encoder writes a colour profile (APP2) of its own: the pixels are
// sRGB, which is what a JPEG without one means, so the photo keeps only what
// decoding needs (APP0, the tables, the frame and the scan): answers those
// parts of the bytes, or the bytes whole when they are no JPEG this can walk.
/**
 * @param {Uint8Array<ArrayBuffer>} jpeg
 * @returns {Uint8Array<ArrayBuffer>[]}
 */
function withoutMetadata(jpeg) {
  if (jpeg[0] !== 0xFF || jpeg[1] !== 0xD8)
    return [jpeg];
  /** @type {Uint8Array<ArrayBuffer>[]} */
  const kept = [jpeg.subarray(0, 2)];
  let at = 2;
  while (at + 4 <= jpeg.length && jpeg[at] === 0xFF) {
    const marker = jpeg[at + 1];
    if (marker === 0xDA) // the scan: everything from here is image data
      break;
    const end = at + 2 + ((jpeg[at + 2] << 8) | jpeg[at + 3]);
    // APP1 to APP15 (Exif, XMP, ICC, IPTC, makers' own) and comments.
    if (!((marker >= 0xE1 && marker <= 0xEF) || marker === 0xFE))
      kept.push(jpeg.subarray(at, end));
    at = end;
  }
  if (at + 2 > jpeg.length || jpeg[at] !== 0xFF || jpeg[at + 1] !== 0xDA)
    return [jpeg];
  kept.push(jpeg.subarray(at));
  return kept;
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
