// @ts-check
// A job with its photos as one file, the job package: exported from the
// open job and imported as a new one. The catalogue lays the package out and
// judges one before and after unpacking; the package worker writes and
// unpacks the archive; the photo worker makes again a photo that arrives
// with metadata. A bad package changes nothing.

import { strings } from '../language.js';

/** @typedef {import('../quorvel-web.js').Message} Message */
/** @typedef {import('../quorvel-web.js').PackagedPhoto} PackagedPhoto */
/**
 * A package (or shared files) read into a job and the photos to keep, each
 * naming its opening by its place in job.openings; or every problem found.
 * @typedef {{problems: Message[], refused?: () => string, job?: undefined}
 *   | {job: import('../quorvel-web.js').Job, warnings: Message[], photos: {opening: number, blob: Blob,
 *     width: number, height: number}[], problems?: undefined}} JobRead
 */

/**
 * The open job's package, or why it cannot be written.
 * @param {import('./state.js').JobState} state
 * @param {import('./package-client.js').PackageWorker} worker
 * @returns {Promise<{fileName: string, blob: Blob, jobFileName: string, jobFile: Uint8Array<ArrayBuffer>,
 *   problems?: undefined} | {problems: Message[]}>}
 */
export async function packageOfJob(state, worker) {
  const catalogue = state.catalogue;
  const job = /** @type {import('./records.js').JobRecord} */ (state.job);
  const photos = photosInOrder(state);
  const { signatureBytes } = catalogue.packageLimits();
  const heads = await Promise.all(photos.map(async ({ photo }) =>
    new Uint8Array(await photo.blob.slice(0, signatureBytes).arrayBuffer())));
  const plan = catalogue.planPackage({ name: job.name, site: job.site, openings: state.openings },
    photos.map(({ opening, photo }, i) => ({ opening, size: photo.blob.size, head: heads[i] })));
  if (plan.problems)
    return { problems: plan.problems };
  const blob = await worker.pack([
    { name: plan.jobFileEntry, data: plan.jobFile, deflate: true },
    { name: plan.indexName, data: plan.index, deflate: true },
    ...photos.map(({ photo }, i) => ({ name: plan.photoEntries[i], data: photo.blob, deflate: false })),
  ]);
  return { fileName: plan.fileName, blob, jobFileName: plan.jobFileName, jobFile: plan.jobFile };
}

/**
 * The open job as separate files, for a share sheet that takes no archive:
 * the job file, and each photo as a JPEG with its mark drawn into its corner,
 * named so that picked together again they make the job.
 * @param {import('./state.js').JobState} state
 * @param {string} jobFileName
 * @param {Uint8Array<ArrayBuffer>} jobFile
 */
export async function separateFiles(state, jobFileName, jobFile) {
  const catalogue = state.catalogue;
  const job = /** @type {import('./records.js').JobRecord} */ (state.job);
  const { photoLongEdge } = catalogue.packageLimits();
  const files = [new File([jobFile], jobFileName, { type: 'text/csv' })];
  for (const [place, opening] of state.openings.entries()) {
    for (const [i, photo] of state.photosOf(opening.id).entries()) {
      const marked = await state.scaler.scale(photo.blob, photoLongEdge, { mark: opening.mark });
      if (!marked.ok)
        throw new Error(marked.detail || marked.reason);
      files.push(new File([marked.blob], catalogue.sharedPhotoName(job.name, place + 1, i + 1), { type: 'image/jpeg' }));
    }
  }
  return files;
}

/**
 * A job file and photos picked together, read into a job and its photos as
 * a package would be; or every problem found.
 * @param {import('./state.js').JobState} state
 * @param {File} jobFile
 * @param {File[]} photoFiles
 * @returns {Promise<JobRead>}
 */
export async function readSharedFiles(state, jobFile, photoFiles) {
  const catalogue = state.catalogue;
  const { signatureBytes, photoLongEdge } = catalogue.packageLimits();
  const bytes = new Uint8Array(await jobFile.slice(0, catalogue.jobLimits().maxFileBytes + 1).arrayBuffer());
  const photos = await Promise.all(photoFiles.map(async (file) => ({ name: file.name, size: file.size,
    head: new Uint8Array(await file.slice(0, signatureBytes).arrayBuffer()) })));
  const read = catalogue.judgeSharedFiles({ name: jobFile.name, bytes }, photos);
  if (!read.job)
    return { problems: read.problems };
  return keepPhotos(state, read, (photo) => /** @type {File} */ (photoFiles.find((file) => file.name === photo.entry)),
    photoLongEdge);
}

/**
 * The open job's photos opening by opening, each opening's in its order,
 * with the opening's place in the schedule.
 * @param {import('./state.js').JobState} state
 */
export function photosInOrder(state) {
  return state.openings.flatMap((opening, place) => state.photosOf(opening.id).map((photo) => ({ opening: place, photo })));
}

/**
 * A package read into a job and its photos, each photo kept byte for byte
 * unless it carries metadata; or every problem found, with nothing unpacked
 * past the directory when the directory is bad.
 * @param {import('./state.js').JobState} state
 * @param {import('./package-client.js').PackageWorker} worker
 * @param {File} file
 * @returns {Promise<JobRead>}
 */
export async function readPackage(state, worker, file) {
  const catalogue = state.catalogue;
  const directory = await worker.directory(file);
  const verdict = catalogue.judgePackageDirectory(directory, file.size);
  if (verdict.problems.length > 0 || !directory)
    return { problems: verdict.problems };
  const stopAt = verdict.roles.map((role, i) => (role === 'folder' ? null : verdict.stopAt[i]));
  const unpacked = await worker.unpack(file, directory, stopAt);
  const { signatureBytes, photoLongEdge } = catalogue.packageLimits();
  /** @type {import('../quorvel-web.js').UnpackedEntry[]} */
  const entries = [];
  /** @type {Map<string, Uint8Array<ArrayBuffer>>} */
  const photoBytes = new Map();
  directory.forEach((entry, i) => {
    if (stopAt[i] === null)
      return;
    const got = unpacked[i];
    if (!got) {
      entries.push({ name: entry.name, size: 0, bytes: new Uint8Array(), unreadable: true });
      return;
    }
    const photo = verdict.roles[i] === 'photo';
    if (photo)
      photoBytes.set(entry.name, got.bytes);
    // A photo is judged by its signature: the module need not hold it all.
    entries.push({ name: entry.name, size: got.size, declared: entry.size,
      bytes: photo ? got.bytes.subarray(0, signatureBytes) : got.bytes });
  });
  const read = catalogue.judgePackageContents(entries);
  if (!read.job)
    return { problems: read.problems };
  return keepPhotos(state, read, (photo) => new Blob([/** @type {Uint8Array<ArrayBuffer>} */ (photoBytes.get(photo.entry))],
    { type: photo.type === 'png' ? 'image/png' : 'image/jpeg' }), photoLongEdge);
}

/**
 * The photos of a package read, each kept as it is unless it carries
 * metadata; or why one cannot be kept.
 * @param {import('./state.js').JobState} state
 * @param {{job: import('../quorvel-web.js').Job, warnings: Message[], photos: PackagedPhoto[]}} read
 * @param {(photo: PackagedPhoto) => Blob} blobOf
 * @param {number} photoLongEdge
 * @returns {Promise<JobRead>}
 */
async function keepPhotos(state, read, blobOf, photoLongEdge) {
  /** @type {{opening: number, blob: Blob, width: number, height: number}[]} */
  const photos = [];
  for (const photo of read.photos) {
    const kept = await state.scaler.scale(blobOf(photo), photoLongEdge, { keep: true });
    if (!kept.ok) {
      const { reason, detail } = kept;
      return { problems: [], refused: () => strings.photoRefused(photo.entry,
        reason === 'unreadable' || reason === 'heic' ? strings.photoUnreadable : strings.photoFailed(detail)) };
    }
    photos.push({ opening: photo.opening, blob: kept.blob, width: kept.width, height: kept.height });
  }
  return { job: read.job, warnings: read.warnings, photos };
}

/**
 * Whether the file is a ZIP archive, by its first bytes.
 * @param {Blob} file
 */
export async function isArchive(file) {
  const head = new Uint8Array(await file.slice(0, 4).arrayBuffer());
  return head[0] === 0x50 && head[1] === 0x4B && (head[2] === 3 || head[2] === 5) && (head[3] === 4 || head[3] === 6);
}
