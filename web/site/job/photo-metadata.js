// @ts-check
// Which parts of a photo's file are metadata (where it was taken, the phone,
// the time, the encoder's own notes) rather than what decoding needs. The
// page keeps photos without any: a photo it makes is cut down to the rest,
// and one that arrives with some is made again.

/**
 * The JPEG's parts without its metadata blocks (APP1 to APP15: Exif, XMP,
 * ICC, IPTC, makers' own; and comments), keeping APP0, the tables, the frame
 * and the scan; null when the bytes are no JPEG this can walk.
 * @param {Uint8Array<ArrayBuffer>} jpeg
 * @returns {{kept: Uint8Array<ArrayBuffer>[], dropped: number} | null}
 */
export function jpegWithoutMetadata(jpeg) {
  if (jpeg[0] !== 0xFF || jpeg[1] !== 0xD8)
    return null;
  /** @type {Uint8Array<ArrayBuffer>[]} */
  const kept = [jpeg.subarray(0, 2)];
  let dropped = 0;
  let at = 2;
  while (at + 4 <= jpeg.length && jpeg[at] === 0xFF) {
    const marker = jpeg[at + 1];
    if (marker === 0xDA) // the scan: everything from here is image data
      break;
    const end = at + 2 + ((jpeg[at + 2] << 8) | jpeg[at + 3]);
    if ((marker >= 0xE1 && marker <= 0xEF) || marker === 0xFE)
      ++dropped;
    else
      kept.push(jpeg.subarray(at, end));
    at = end;
  }
  if (at + 2 > jpeg.length || jpeg[at] !== 0xFF || jpeg[at + 1] !== 0xDA)
    return null;
  kept.push(jpeg.subarray(at));
  return { kept, dropped };
}

// A PNG's chunks that say something beside the pixels: Exif, texts, the
// time, and the colour profile (which names the device that made it).
const PngMetadataChunks = new Set(['eXIf', 'tEXt', 'zTXt', 'iTXt', 'tIME', 'iCCP']);

/**
 * Whether the photo carries any metadata, or is no JPEG or PNG this can walk
 * (which is then made again rather than trusted).
 * @param {Uint8Array<ArrayBuffer>} bytes
 */
export function carriesMetadata(bytes) {
  if (bytes[0] === 0xFF && bytes[1] === 0xD8) {
    const walked = jpegWithoutMetadata(bytes);
    return !walked || walked.dropped > 0;
  }
  if (bytes[0] === 0x89 && bytes[1] === 0x50) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    for (let at = 8; at + 8 <= bytes.length;) {
      const length = view.getUint32(at);
      const type = String.fromCharCode(...bytes.subarray(at + 4, at + 8));
      if (PngMetadataChunks.has(type))
        return true;
      if (type === 'IEND')
        return false;
      at += 12 + length;
    }
  }
  return true;
}

/**
 * The picture's width and height as its header states them (a JPEG's frame,
 * a PNG's IHDR), read without decoding it; null when the header says none.
 * @param {Uint8Array<ArrayBuffer>} bytes
 * @returns {{width: number, height: number} | null}
 */
export function statedSize(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  if (bytes[0] === 0x89 && bytes[1] === 0x50)
    return bytes.length >= 24 ? { width: view.getUint32(16), height: view.getUint32(20) } : null;
  if (bytes[0] !== 0xFF || bytes[1] !== 0xD8)
    return null;
  for (let at = 2; at + 9 <= bytes.length && bytes[at] === 0xFF;) {
    const marker = bytes[at + 1];
    // The frames: SOF0 to SOF15 but for DHT (C4), JPG (C8) and DAC (CC).
    if (marker >= 0xC0 && marker <= 0xCF && marker !== 0xC4 && marker !== 0xC8 && marker !== 0xCC)
      return { height: view.getUint16(at + 5), width: view.getUint16(at + 7) };
    if (marker === 0xDA)
      return null;
    at += 2 + view.getUint16(at + 2);
  }
  return null;
}
