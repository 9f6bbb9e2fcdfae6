// Photos as phones hand them to the page, made for each run: a JPEG drawn
// in the browser, then given the metadata block a camera writes (its make,
// the orientation it was held in, where it was taken), so that what the
// page keeps can be checked pixel by pixel and byte by byte.
//
// Every picture is a blue field with a red block in its top-left corner and
// a green one in its top-right, as stored: turned upright as its
// orientation says, the two blocks land in corners that tell which way it
// was turned.

// The camera's name in the metadata, which must never reach a stored photo.
export const CameraMake = 'QuorvelTestCam';

/**
 * A JPEG (or PNG) of width x height as the browser encodes it, the corners
 * marked, with label written in the middle so that every photo is its own.
 * @param {import('playwright-core').Page} page a page of the served site
 */
export async function drawnPicture(page, { width, height, type = 'image/jpeg', label = '' }) {
  const bytes = await page.evaluate(async ({ width, height, type, label }) => {
    const canvas = new OffscreenCanvas(width, height);
    const context = canvas.getContext('2d');
    context.fillStyle = '#2050c0';
    context.fillRect(0, 0, width, height);
    context.fillStyle = '#e00000';
    context.fillRect(0, 0, width / 4, height / 4);
    context.fillStyle = '#00c000';
    context.fillRect(width * 3 / 4, 0, width / 4, height / 4);
    if (label) {
      context.fillStyle = '#fff';
      context.font = `${Math.round(height / 6)}px sans-serif`;
      context.textAlign = 'center';
      context.fillText(label, width / 2, height / 2);
    }
    const blob = await canvas.convertToBlob({ type, quality: 0.95 });
    return [...new Uint8Array(await blob.arrayBuffer())];
  }, { width, height, type, label });
  return Buffer.from(bytes);
}

// The metadata block a camera writes (APP1, "Exif"), big-endian: its make,
// the orientation tag and, when given, a GPS block with a latitude and a
// longitude.
function exifSegment(orientation, gps) {
  const entries = [];
  const data = [];
  // Offsets count from the TIFF header; the first IFD starts at 8.
  const ifd0Count = gps ? 3 : 2;
  const ifd0Size = 2 + ifd0Count * 12 + 4;
  const gpsCount = 4;
  const gpsSize = 2 + gpsCount * 12 + 4;
  let dataOffset = 8 + ifd0Size + (gps ? gpsSize : 0);
  const make = Buffer.from(`${CameraMake}\0`, 'latin1');
  const ifd = (list) => {
    const out = Buffer.alloc(2 + list.length * 12 + 4);
    out.writeUInt16BE(list.length, 0);
    list.forEach(([tag, type, count, value], i) => {
      const at = 2 + i * 12;
      out.writeUInt16BE(tag, at);
      out.writeUInt16BE(type, at + 2);
      out.writeUInt32BE(count, at + 4);
      if (Buffer.isBuffer(value))
        value.copy(out, at + 8);
      else if (type === 3)
        out.writeUInt16BE(value, at + 8);
      else
        out.writeUInt32BE(value, at + 8);
    });
    return out;
  };
  const place = (bytes) => {
    const offset = dataOffset;
    data.push(bytes);
    dataOffset += bytes.length;
    return offset;
  };
  entries.push([0x010F, 2, make.length, place(make)]);
  entries.push([0x0112, 3, 1, orientation]);
  const parts = [];
  if (gps) {
    entries.push([0x8825, 4, 1, 8 + ifd0Size]);
    const rational = (values) => {
      const out = Buffer.alloc(values.length * 8);
      values.forEach(([n, d], i) => { out.writeUInt32BE(n, i * 8); out.writeUInt32BE(d, i * 8 + 4); });
      return out;
    };
    const latitude = place(rational([[37, 1], [33, 1], [5012, 100]]));
    const longitude = place(rational([[126, 1], [58, 1], [4110, 100]]));
    parts.push(ifd([[1, 2, 2, Buffer.from('N\0')], [2, 5, 3, latitude], [3, 2, 2, Buffer.from('E\0')],
      [4, 5, 3, longitude]]));
  }
  const tiff = Buffer.concat([Buffer.from([0x4D, 0x4D, 0x00, 0x2A, 0, 0, 0, 8]), ifd(entries), ...parts, ...data]);
  const body = Buffer.concat([Buffer.from('Exif\0\0', 'latin1'), tiff]);
  const header = Buffer.alloc(4);
  header.writeUInt16BE(0xFFE1, 0);
  header.writeUInt16BE(body.length + 2, 2);
  return Buffer.concat([header, body]);
}

/** The JPEG with a camera's metadata block put right after its start. */
export function withExif(jpeg, { orientation = 1, gps = false } = {}) {
  if (jpeg[0] !== 0xFF || jpeg[1] !== 0xD8)
    throw new Error('not a JPEG');
  return Buffer.concat([jpeg.subarray(0, 2), exifSegment(orientation, gps), jpeg.subarray(2)]);
}

/**
 * The marker segments of a JPEG before its image data: [{marker, bytes}],
 * marker as 0xFFxx. Throws for bytes that are no JPEG.
 * @param {Buffer} jpeg
 */
export function jpegSegments(jpeg) {
  if (jpeg[0] !== 0xFF || jpeg[1] !== 0xD8)
    throw new Error('no JPEG start');
  const segments = [];
  let at = 2;
  while (at + 4 <= jpeg.length) {
    if (jpeg[at] !== 0xFF)
      throw new Error(`no marker at ${at}`);
    const marker = jpeg.readUInt16BE(at);
    const length = jpeg.readUInt16BE(at + 2);
    segments.push({ marker, bytes: jpeg.subarray(at + 4, at + 2 + length) });
    if (marker === 0xFFDA) // the image data follows
      break;
    at += 2 + length;
  }
  return segments;
}
