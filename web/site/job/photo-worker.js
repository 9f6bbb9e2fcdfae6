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
import { carriesMetadata, jpegWithoutMetadata, statedSize } from './photo-metadata.js';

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
 * @param {string} [mark] drawn into the photo's corner when given
 * @returns {Promise<ScaledPhoto>}
 */
async function scale(file, longEdge, mark) {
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
  if (mark)
    drawMark(context, mark, width, height);
  const encoded = await canvas.convertToBlob({ type: 'image/jpeg', quality: Quality });
  const blob = new Blob(withoutMetadata(new Uint8Array(await encoded.arrayBuffer())), { type: 'image/jpeg' });
  return { ok: true, blob, width, height };
}

// The encoder writes a colour profile (APP2) of its own: the pixels are
// sRGB, which is what a JPEG without one means, so the photo keeps only what
// decoding needs; the bytes whole when they are no JPEG this can walk.
/** @param {Uint8Array<ArrayBuffer>} jpeg */
function withoutMetadata(jpeg) {
  return jpegWithoutMetadata(jpeg)?.kept ?? [jpeg];
}

// A photo shared on its own travels through chat apps that rename and
// recompress it: the mark written into its top left corner, dark on a light
// box, stays readable on a busy photo and after the app's compression.
/**
 * @param {OffscreenCanvasRenderingContext2D} context
 * @param {string} mark
 * @param {number} width
 * @param {number} height
 */
function drawMark(context, mark, width, height) {
  const size = Math.max(16, Math.round(Math.min(width, height) / 12));
  const margin = Math.round(size / 3);
  context.font = `bold ${size}px sans-serif`;
  context.textBaseline = 'top';
  const text = context.measureText(mark).width;
  const boxWidth = Math.min(width - margin, Math.ceil(text) + 2 * margin);
  context.fillStyle = 'rgba(255, 255, 255, 0.9)';
  context.fillRect(0, 0, boxWidth + margin, size + 2 * margin);
  context.strokeStyle = '#000';
  context.lineWidth = Math.max(2, Math.round(size / 12));
  context.strokeRect(0, 0, boxWidth + margin, size + 2 * margin);
  context.fillStyle = '#000';
  context.fillText(mark, margin, margin + Math.round(size / 10), boxWidth - margin);
}

// A photo from a package is kept byte for byte when it carries no metadata,
// its size read from its header (decoding three hundred photos of a house
// only to learn their sizes would take most of a minute on a phone); one
// that does carry metadata is made again like a new photo.
/**
 * @param {Blob} file
 * @param {number} longEdge
 * @returns {Promise<ScaledPhoto>}
 */
async function adopt(file, longEdge) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const size = carriesMetadata(bytes) ? null : statedSize(bytes);
  if (!size || size.width === 0 || size.height === 0)
    return scale(file, longEdge);
  return { ok: true, blob: file, width: size.width, height: size.height };
}

self.onmessage = async (event) => {
  const { id, file, longEdge, mark, keep } = event.data;
  /** @type {ScaledPhoto & {id: number}} */
  let answer;
  try {
    answer = { id, ...(await (keep ? adopt(file, longEdge) : scale(file, longEdge, mark))) };
  } catch (error) {
    answer = { id, ok: false, reason: 'failed', detail: String(/** @type {any} */ (error)?.message ?? error) };
  }
  self.postMessage(answer);
};
