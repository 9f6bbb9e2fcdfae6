// The window schedule as it goes to the distributor on paper (shown only in
// print, job.css). Each opening is a table body of its own, so that a page
// break never parts its figures from its note and warnings: the figures in
// one row, then the note and the warnings across the paper's whole width,
// where a long note reads as it was typed instead of a letter at a time.
// Its photos, when the builder chose to print them, go in a row of their own
// under the note, in the same table body: on the same page as its figures.
// @ts-check
import { strings } from '../language.js';
import { el } from '../lib/dom.js';

const Columns = ['mark', 'location', 'measured', 'quantity', 'size', 'feetInches', 'millimetres', 'gaps'];

/**
 * @typedef {{ texts: string[], diagonals: string, unit: string, note: string, warnings: string[],
 *   photos: string[] }} PrintedRow
 *   an opening's texts in Columns' order, its diagonals as typed ("" for none)
 *   and the unit's name, its note, its worded warnings and the addresses of
 *   its photos
 */

/**
 * @param {string} tag
 * @param {string} text
 * @param {string} [className]
 */
function cell(tag, text, className) {
  const element = el(tag, text);
  if (className)
    element.className = className;
  return element;
}

/**
 * @param {HTMLTableElement} table
 * @param {PrintedRow[]} rows
 */
export function showPrintedSchedule(table, rows) {
  const head = /** @type {HTMLTableSectionElement} */ (table.tHead).rows[0];
  head.replaceChildren(...Columns.map((key) => cell('th', strings.columns[key], key)));
  for (const body of [...table.tBodies])
    body.remove();
  table.append(...rows.map(({ texts, diagonals, unit, note, warnings, photos }) => {
    const body = document.createElement('tbody');
    const figures = body.insertRow();
    texts.forEach((text, i) => figures.append(cell('td', text, Columns[i])));
    if (diagonals !== '' || note !== '' || warnings.length > 0) {
      const under = cell('td', '', 'under');
      under.colSpan = Columns.length;
      if (diagonals !== '') {
        const line = cell('p', '', 'diagonals');
        line.append(cell('span', strings.diagonals, 'label'), ' ', strings.measuredIn(diagonals, unit));
        under.append(line);
      }
      if (note !== '') {
        const line = cell('p', '', 'note');
        line.append(cell('span', strings.columns.note, 'label'), ' ', note);
        under.append(line);
      }
      under.append(...warnings.map((warning) => cell('p', warning, 'warning')));
      body.insertRow().append(under);
    }
    if (photos.length > 0) {
      const strip = cell('td', '', 'photos');
      strip.colSpan = Columns.length;
      strip.append(...photos.map((url) => {
        const image = el('img');
        image.src = url;
        image.alt = '';
        return image;
      }));
      const row = body.insertRow();
      row.className = 'photo-row';
      row.append(strip);
    }
    return body;
  }));
  table.hidden = rows.length === 0;
  // The page boxes' footer: "page N of M" in the page's language, its
  // numbers counted by the printer (job.css reads --page-of).
  const [page, pages] = ['\u0001', '\u0002'];
  const css = strings.pageOf(page, pages).split(/([\u0001\u0002])/).filter((part) => part !== '')
    .map((part) => (part === page ? 'counter(page)' : part === pages ? 'counter(pages)'
      : `"${part.replace(/[\\"]/g, '\\$&')}"`));
  document.documentElement.style.setProperty('--page-of', css.join(' '));
}
