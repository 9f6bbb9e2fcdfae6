// The job file between the page and the device: saving it as a download or
// handing it to another app, and reading a chosen or dropped file into bytes
// for the catalogue's reader. Spreadsheets on Korean Windows save "CSV" in
// CP949; the reader says when a file is not UTF-8, and such a file is then
// decoded here, with the browser's own decoder.
const CsvType = 'text/csv;charset=utf-8';

export function exportJob(bytes, fileName) {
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

// Answers whether the file was handed over (false when the person cancelled).
export async function shareJob(bytes, fileName, title) {
  const file = new File([bytes], fileName, { type: CsvType });
  try {
    await navigator.share({ files: [file], title });
    return true;
  } catch (error) {
    if (error?.name === 'AbortError')
      return false;
    return exportJob(bytes, fileName);
  }
}

// A file that is not UTF-8 read as CP949, or null when it is not that either.
export function decodeCp949(bytes) {
  try {
    return new TextDecoder('euc-kr', { fatal: true }).decode(bytes);
  } catch {
    return null;
  }
}
