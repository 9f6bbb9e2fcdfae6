// @ts-check
// The job file between the page and the device: exported as a download or
// shared with another app, imported from a chosen or dropped file (always
// as a new job; merge-view.js adds a file's openings to the open job). The
// catalogue writes and reads the file; what it says of a file is kept as it
// answered and worded when shown. Spreadsheets on Korean
// Windows save "CSV" in CP949; the reader says when a file is not UTF-8, and
// such a file is then decoded here, with the browser's own decoder.
import { onLanguageChange, strings } from '../language.js';
import { PackageWorker } from './package-client.js';
import { isArchive, packageOfJob, photosInOrder, readPackage, readSharedFiles, separateFiles } from './package-files.js';

const CsvType = 'text/csv;charset=utf-8';
const ZipType = 'application/zip';

/** What went wrong, in the words the error carries. @param {unknown} error */
const detailOf = (error) => String(/** @type {any} */ (error)?.message ?? error);

/**
 * @param {import('./state.js').JobState} state
 * @param {(id: string) => any} $
 * @param {HTMLElement} zone where a file can be dropped
 */
export function startFiles(state, $, zone) {
  const catalogue = state.catalogue;
  const packer = new PackageWorker();
  /** @type {{files: File[], title: string} | null} the separate files offered */
  let pendingShare = null;

  function showShareOffer() {
    if (pendingShare)
      $('job-share-files').textContent = strings.shareSeparately(pendingShare.files.length - 1);
  }
  onLanguageChange(showShareOffer);
  // The files offered are the job as it was: another job, or an edit, withdraws them.
  state.addEventListener('change', (event) => {
    const change = /** @type {CustomEvent<import('./records.js').Change>} */ (event).detail;
    if (pendingShare && (change.switched || change.openings || change.photos || change.job)) {
      pendingShare = null;
      $('job-share-files').hidden = true;
    }
  });

  async function shareSeparately() {
    if (!pendingShare)
      return;
    const { files, title } = pendingShare;
    try {
      await navigator.share({ files, title });
    } catch (error) {
      if (/** @type {any} */ (error)?.name !== 'AbortError')
        state.setAlert(() => [strings.packageFailed(detailOf(error))]);
      return;
    }
    pendingShare = null;
    $('job-share-files').hidden = true;
    $('job-share').focus();
    await exported(() => strings.sharedSeparately(files.length - 1));
  }

  // The job went out: said, and stamped on the job in a write of its own.
  /** @param {() => string} words */
  async function exported(words) {
    state.setAlert(() => []);
    state.say(words);
    if (state.store)
      await state.setJobField('exported', Date.now()).catch(() => {});
  }

  // Packing or unpacking failed (the worker, the memory): said, nothing written.
  /** @param {unknown} error */
  function packageFailed(error) {
    state.say(() => '');
    state.setAlert(() => [strings.packageFailed(detailOf(error))]);
  }

  // A job file and the photos shared with it, picked together.
  /** @param {File[]} files */
  async function importShared(files) {
    const jobFiles = files.filter((file) => /\.csv$/i.test(file.name));
    const names = files.map((file) => file.name).join(', ');
    if (jobFiles.length !== 1) {
      state.setAlert(() => [strings.importRefused(names), [strings.pickOneJobFile]]);
      return;
    }
    /** @type {import('./package-files.js').JobRead} */
    let read;
    try {
      read = await readSharedFiles(state, jobFiles[0], files.filter((file) => file !== jobFiles[0]));
    } catch (error) {
      const detail = detailOf(error);
      read = { problems: [], refused: () => strings.packageFailed(detail) };
    }
    await addRead(read, names);
  }

  // What a package or shared files gave: a new job with its photos, or the
  // refusal with every problem named, and nothing changed.
  /**
   * @param {import('./package-files.js').JobRead} read
   * @param {string} names the files it was read from
   */
  async function addRead(read, names) {
    if (!read.job) {
      const { problems, refused } = read;
      state.say(() => '');
      state.setAlert(() => [strings.importRefused(names),
        refused ? [refused()] : problems.map((problem) => catalogue.say(problem))]);
      return;
    }
    const { warnings, photos } = read;
    const added = await state.importJob(read.job, photos);
    if (!added)
      return;
    state.estimateStorage();
    state.setAlert(() => (warnings.length > 0 ? [warnings.map((warning) => catalogue.say(warning))] : []));
    state.say(() => strings.packageImportDone(added.name, photos.length));
  }

  /** @param {boolean} share */
  async function exportFile(share) {
    await state.settled();
    if (!state.job)
      return;
    if (photosInOrder(state).length > 0) {
      await exportPackage(share);
      return;
    }
    const file = catalogue.writeJobFile({ name: state.job.name, site: state.job.site, openings: state.openings });
    if (file.problems) {
      const problems = file.problems;
      state.setAlert(() => problems.map((problem) => catalogue.say(problem)));
      return;
    }
    const done = share ? await shareFile(file.bytes, file.fileName, strings.shareTitle(state.job.name))
      : download(file.bytes, file.fileName);
    if (!done)
      return;
    const fileName = file.fileName;
    await exported(() => strings.exportDone(fileName));
  }

  // A job with photos goes as its package; one the rules refuse (over the
  // size a package may have) is said, and nothing is written.
  /** @param {boolean} share */
  async function exportPackage(share) {
    const job = /** @type {import('./records.js').JobRecord} */ (state.job);
    state.say(() => strings.packing(job.name));
    let made;
    try {
      made = await packageOfJob(state, packer);
    } catch (error) {
      packageFailed(error);
      return;
    }
    if (made.problems) {
      const problems = made.problems;
      state.say(() => '');
      state.setAlert(() => problems.map((problem) => catalogue.say(problem)));
      return;
    }
    const { blob, fileName } = made;
    const zip = new File([blob], fileName, { type: ZipType });
    // A share sheet that takes no archive (a phone's) is offered the job
    // file and each photo on its own, prepared now so that the offer's
    // button hands them over at once.
    if (share && !navigator.canShare?.({ files: [zip] })) {
      let files;
      try {
        files = await separateFiles(state, made.jobFileName, made.jobFile);
      } catch (error) {
        packageFailed(error);
        return;
      }
      pendingShare = { files, title: strings.shareTitle(job.name) };
      showShareOffer();
      $('job-share-files').hidden = false;
      state.say(() => strings.packageNotShareable);
      $('job-share-files').focus();
      return;
    }
    const done = share ? await shareFile(blob, fileName, strings.shareTitle(job.name), ZipType)
      : download(blob, fileName);
    if (!done)
      return;
    await exported(() => strings.exportDone(fileName));
  }

  /** @param {File} file */
  async function importPackage(file) {
    state.say(() => strings.unpacking(file.name));
    /** @type {import('./package-files.js').JobRead} */
    let read;
    try {
      read = await readPackage(state, packer, file);
    } catch (error) {
      const detail = detailOf(error);
      read = { problems: [], refused: () => strings.packageFailed(detail) };
    }
    await addRead(read, file.name);
  }

  // Files picked or dropped together: a job file with the photos shared
  // beside it, or one job file or package.
  /** @param {File[]} files */
  async function importFiles(files) {
    if (files.length > 1 && state.store)
      await importShared(files);
    else
      await importFile(files[0]);
  }

  /** @param {File | undefined} file */
  async function importFile(file) {
    if (!file || !state.store)
      return;
    if (await isArchive(file)) {
      await importPackage(file);
      return;
    }
    const read = await readJobFile(catalogue, file);
    const { warnings, notice } = read;
    if (!read.job) {
      const problems = read.problems;
      state.setAlert(() => [strings.importRefused(file.name), problems.map((problem) => catalogue.say(problem))]);
      return;
    }
    const added = await state.importJob(read.job);
    if (!added)
      return;
    state.setAlert(() => (warnings.length > 0 ? [warnings.map((warning) => catalogue.say(warning))] : []));
    state.say(() => `${strings.importDone(added.name)} ${catalogue.say(notice)}`.trim());
  }

  $('job-export').addEventListener('click', () => exportFile(false));
  if (navigator.canShare?.({ files: [new File([''], 'job.csv', { type: 'text/csv' })] })) {
    $('job-share').hidden = false;
    $('job-share').addEventListener('click', () => exportFile(true));
  }
  $('job-share-files').addEventListener('click', () => shareSeparately());
  $('job-import').addEventListener('change', async () => {
    await importFiles([...$('job-import').files]);
    $('job-import').value = '';
  });
  zone.addEventListener('dragover', (event) => {
    if ([...(event.dataTransfer?.types ?? [])].includes('Files')) {
      event.preventDefault();
      zone.classList.add('dropping');
    }
  });
  zone.addEventListener('dragleave', () => zone.classList.remove('dropping'));
  zone.addEventListener('drop', (event) => {
    event.preventDefault();
    zone.classList.remove('dropping');
    importFiles([...(event.dataTransfer?.files ?? [])]);
  });
}

/**
 * A job file chosen or dropped, as the catalogue reads it; one that is not
 * UTF-8 is read again as CP949 when it decodes as that.
 * @param {import('../quorvel-web.js').Catalogue} catalogue
 * @param {File} file
 */
export async function readJobFile(catalogue, file) {
  // Only as much as the reader accepts, and one byte more for it to refuse.
  const bytes = new Uint8Array(await file.slice(0, catalogue.jobLimits().maxFileBytes + 1).arrayBuffer());
  const read = catalogue.readJobFile(bytes);
  const text = read.notUtf8 ? decodeCp949(bytes) : null;
  return text !== null ? catalogue.readConvertedJobFile(text) : read;
}

/**
 * Saves the file as a download.
 * @param {Uint8Array<ArrayBuffer> | Blob} bytes
 * @param {string} fileName
 */
function download(bytes, fileName) {
  const url = URL.createObjectURL(bytes instanceof Blob ? bytes : new Blob([bytes], { type: CsvType }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
  return true;
}

/**
 * Hands the file to another app; answers whether it was handed over (false
 * when the person cancelled).
 * @param {Uint8Array<ArrayBuffer> | Blob} bytes
 * @param {string} fileName
 * @param {string} title
 */
async function shareFile(bytes, fileName, title, type = CsvType) {
  const file = new File([bytes], fileName, { type });
  try {
    await navigator.share({ files: [file], title });
    return true;
  } catch (error) {
    if (/** @type {any} */ (error)?.name === 'AbortError')
      return false;
    return download(bytes, fileName);
  }
}

/**
 * A file that is not UTF-8 read as CP949, or null when it is not that either.
 * @param {Uint8Array} bytes
 */
function decodeCp949(bytes) {
  try {
    return new TextDecoder('euc-kr', { fatal: true }).decode(bytes);
  } catch {
    return null;
  }
}
