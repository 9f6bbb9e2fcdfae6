// @ts-check
// Writes and unpacks job packages (ZIP archives) off the page's main thread:
// a house's photos are a hundred megabytes, and packing or unpacking them
// there would freeze the schedule. What an archive may hold and how much of
// it may be unpacked is the catalogue's to say (the page asks it between the
// steps); this worker only reads the directory, unpacks each entry up to the
// count it is given, and writes what it is handed.
//
// A module worker from the page's own folder, like the photo worker: the
// page's Content-Security-Policy lets no worker start from a blob: address.
import { Inflate, Zip, ZipDeflate, ZipPassThrough } from '../lib/fflate.js';

/**
 * An entry as the archive's central directory states it.
 * @typedef {{name: string, compressedSize: number, size: number, method: number, encrypted: boolean,
 *   offset: number}} DirectoryEntry
 */

const EndSignature = 0x06054b50;
const CentralSignature = 0x02014b50;
const LocalSignature = 0x04034b50;
const EndBytes = 22;
const LocalHeaderBytes = 30;
// Compressed bytes handed to the inflater at once: deflate inflates at most
// about a thousand times, so no step makes more than a few megabytes
// before the count is looked at.
const InflateStep = 4096;

/** @param {Blob} file @param {number} start @param {number} end */
async function bytesOf(file, start, end) {
  return new Uint8Array(await file.slice(start, end).arrayBuffer());
}

/**
 * The archive's directory, read from its end without unpacking anything;
 * null when the file is no ZIP archive this can read (no end record, a
 * directory outside the file, ZIP64's markers: a package is far smaller).
 * @param {Blob} file
 * @returns {Promise<DirectoryEntry[] | null>}
 */
async function readDirectory(file) {
  const tailStart = Math.max(0, file.size - EndBytes - 0xFFFF);
  const tail = await bytesOf(file, tailStart, file.size);
  const view = new DataView(tail.buffer);
  let end = -1;
  for (let at = tail.length - EndBytes; at >= 0; --at) {
    if (view.getUint32(at, true) === EndSignature && at + EndBytes + view.getUint16(at + 20, true) === tail.length) {
      end = at;
      break;
    }
  }
  if (end < 0)
    return null;
  const count = view.getUint16(end + 10, true);
  const size = view.getUint32(end + 12, true);
  const offset = view.getUint32(end + 16, true);
  if (count === 0xFFFF || size === 0xFFFFFFFF || offset === 0xFFFFFFFF || offset + size > tailStart + end)
    return null;
  const directory = await bytesOf(file, offset, offset + size);
  const entries = new DataView(directory.buffer);
  const utf8 = new TextDecoder();
  /** @type {DirectoryEntry[]} */
  const read = [];
  let at = 0;
  for (let i = 0; i < count; ++i) {
    if (at + 46 > directory.length || entries.getUint32(at, true) !== CentralSignature)
      return null;
    const nameLength = entries.getUint16(at + 28, true);
    const next = at + 46 + nameLength + entries.getUint16(at + 30, true) + entries.getUint16(at + 32, true);
    if (next > directory.length)
      return null;
    read.push({
      name: utf8.decode(directory.subarray(at + 46, at + 46 + nameLength)),
      encrypted: (entries.getUint16(at + 8, true) & 1) !== 0,
      method: entries.getUint16(at + 10, true),
      compressedSize: entries.getUint32(at + 20, true),
      size: entries.getUint32(at + 24, true),
      offset: entries.getUint32(at + 42, true),
    });
    at = next;
  }
  return read;
}

/**
 * One entry unpacked, but never more than stopAt bytes of it: its bytes and
 * how many unpacking gave; null when it cannot be unpacked.
 * @param {Blob} file
 * @param {DirectoryEntry} entry
 * @param {number} stopAt
 * @returns {Promise<{bytes: Uint8Array<ArrayBuffer>, size: number} | null>}
 */
async function unpack(file, entry, stopAt) {
  if (entry.encrypted || (entry.method !== 0 && entry.method !== 8))
    return null;
  const header = await bytesOf(file, entry.offset, entry.offset + LocalHeaderBytes);
  const local = new DataView(header.buffer);
  if (header.length < LocalHeaderBytes || local.getUint32(0, true) !== LocalSignature)
    return null;
  const start = entry.offset + LocalHeaderBytes + local.getUint16(26, true) + local.getUint16(28, true);
  if (entry.method === 0) {
    const bytes = await bytesOf(file, start, start + Math.min(entry.compressedSize, stopAt));
    return { bytes, size: bytes.length };
  }
  const packed = await bytesOf(file, start, start + entry.compressedSize);
  /** @type {Uint8Array[]} */
  const parts = [];
  let size = 0;
  const inflater = new Inflate((chunk) => {
    if (size < stopAt)
      parts.push(chunk.slice(0, stopAt - size));
    size += chunk.length;
  });
  try {
    for (let at = 0; at < packed.length && size < stopAt; at += InflateStep)
      inflater.push(packed.subarray(at, at + InflateStep), at + InflateStep >= packed.length);
    if (packed.length === 0)
      inflater.push(packed, true);
  } catch {
    return null;
  }
  size = Math.min(size, stopAt);
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return { bytes, size };
}

/**
 * The archive of the entries given, in their order: each deflated or stored
 * as it says (photos are JPEG or PNG already and would not shrink).
 * @param {{name: string, data: Blob | Uint8Array<ArrayBuffer>, deflate: boolean}[]} entries
 * @returns {Promise<Blob>}
 */
async function pack(entries) {
  // Every entry's time, read once. fflate reads the clock for an entry's
  // local header and again for its directory record unless it is given
  // one: an export crossing one of the format's two-second steps wrote the
  // two differently, and readers that compare them refused the package.
  const time = Date.now();
  /** @type {Uint8Array[]} */
  const parts = [];
  /** @type {Promise<void>} */
  const done = new Promise((resolve, reject) => {
    const zip = new Zip((error, chunk, final) => {
      if (error) {
        reject(error);
        return;
      }
      parts.push(chunk);
      if (final)
        resolve();
    });
    (async () => {
      for (const entry of entries) {
        const file = entry.deflate ? new ZipDeflate(entry.name, { level: 6 }) : new ZipPassThrough(entry.name);
        file.mtime = time;
        zip.add(file);
        const data = entry.data instanceof Blob ? new Uint8Array(await entry.data.arrayBuffer()) : entry.data;
        file.push(data, true);
      }
      zip.end();
    })().catch(reject);
  });
  await done;
  return new Blob(/** @type {BlobPart[]} */ (parts), { type: 'application/zip' });
}

self.onmessage = async (event) => {
  const { id, op } = event.data;
  try {
    if (op === 'pack') {
      self.postMessage({ id, ok: true, blob: await pack(event.data.entries) });
    } else if (op === 'directory') {
      self.postMessage({ id, ok: true, entries: await readDirectory(event.data.file) });
    } else if (op === 'unpack') {
      const { file, entries, stopAt } = event.data;
      const unpacked = [];
      for (let i = 0; i < entries.length; ++i)
        unpacked.push(stopAt[i] === null ? null : await unpack(file, entries[i], stopAt[i]));
      self.postMessage({ id, ok: true, unpacked });
    } else {
      self.postMessage({ id, ok: false, detail: `no such step: ${op}` });
    }
  } catch (error) {
    self.postMessage({ id, ok: false, detail: String(/** @type {any} */ (error)?.message ?? error) });
  }
};
