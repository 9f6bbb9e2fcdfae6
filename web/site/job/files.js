// @ts-check
// The job file between the page and the device: exported as a download or
// shared with another app, imported from a chosen or dropped file (always
// as a new job; merge-view.js adds a file's openings to the open job). The
// catalogue writes and reads the file; what it says of a file is kept as it
// answered and worded when shown. Spreadsheets on Korean
// Windows save "CSV" in CP949; the reader says when a file is not UTF-8, and
// such a file is then decoded here, with the browser's own decoder.
import { strings } from '../language.js';

const CsvType = 'text/csv;charset=utf-8';

/**
 * @param {import('./state.js').JobState} state
 * @param {(id: string) => any} $
 * @param {HTMLElement} zone where a file can be dropped
 */
export function startFiles(state, $, zone) {
  const catalogue = state.catalogue;

  /** @param {boolean} share */
  async function exportFile(share) {
    if (!state.job)
      return;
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
    state.setAlert(() => []);
    state.say(() => strings.exportDone(fileName));
    if (state.store)
      await state.setJobField('exported', Date.now()).catch(() => {});
  }

  /** @param {File | undefined} file */
  async function importFile(file) {
    if (!file || !state.store)
      return;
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
  $('job-import').addEventListener('change', async () => {
    await importFile($('job-import').files[0]);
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
    importFile(event.dataTransfer?.files[0]);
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
 * @param {Uint8Array<ArrayBuffer>} bytes
 * @param {string} fileName
 */
function download(bytes, fileName) {
  const url = URL.createObjectURL(new Blob([bytes], { type: CsvType }));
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
 * @param {Uint8Array<ArrayBuffer>} bytes
 * @param {string} fileName
 * @param {string} title
 */
async function shareFile(bytes, fileName, title) {
  const file = new File([bytes], fileName, { type: CsvType });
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
