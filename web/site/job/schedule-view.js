// @ts-check
// The window schedule: a row for each opening of the open job, with what
// the catalogue derives of it (both rough-opening texts, the gaps, the
// warnings), its photos, and the buttons that edit, move and delete it.
import { onLanguageChange, strings } from '../language.js';
import { dataCell, dataRow, el, showHeaders } from '../lib/dom.js';
import { showPrintedSchedule } from './printed-schedule.js';
import { undoWithFocus } from './status-view.js';

/** @typedef {import('./records.js').OpeningRecord} OpeningRecord */

/**
 * @param {import('./state.js').JobState} state
 * @param {(id: string) => any} $
 * @param {import('./opening-form.js').OpeningForm} form
 * @param {import('./photos-view.js').PhotosView} photos
 */
export function startSchedule(state, $, form, photos) {
  const catalogue = state.catalogue;

  function show() {
    const headers = ['mark', 'location', 'measured', 'quantity', 'size', 'feetInches', 'millimetres', 'gaps',
      'note', 'warnings', 'photos', 'actions'].map((key) => strings.columns[key]);
    showHeaders($('schedule-head'), headers);
    $('schedule-empty').textContent = strings.noOpenings;
    $('schedule-empty').hidden = state.openings.length > 0;
    $('schedule').hidden = state.openings.length === 0;
    /** @type {import('./printed-schedule.js').PrintedRow[]} */
    const printed = [];
    $('schedule-rows').replaceChildren(...state.openings.map((opening, index) => {
      const derived = state.derived(opening);
      const size = opening.line ? strings.listedSize(opening.line, opening.type, opening.size) : strings.noSize;
      const gaps = derived.widthGap === '' ? '' : strings.gapsText(derived.widthGap, derived.heightGap);
      const unit = strings.unitNames[opening.unit] ?? opening.unit;
      const measured = strings.measuredIn(opening.measured, unit);
      // The diagonals go with the measurement they check, shown only where
      // they were taken, so a schedule without them reads as it always did.
      const diagonals = opening.diagonals ? strings.diagonalsIn(opening.diagonals, unit) : '';
      const measuredCell = dataCell(measured, headers[2]);
      if (diagonals !== '') {
        const line = el('small', diagonals);
        line.className = 'diagonals';
        measuredCell.append(' ', line);
      }
      const worded = derived.warnings.map((warning) => catalogue.say(warning));
      printed.push({ texts: [opening.mark, opening.location, measured, String(opening.quantity), size,
        derived.feetInches, derived.millimetres, gaps], diagonals: opening.diagonals ?? '', note: opening.note,
      warnings: worded, unit, photos: state.photosOf(opening.id).map((photo) => photos.urls.url(photo)) });
      const warnings = dataCell('', headers[9]);
      warnings.className = 'warnings';
      warnings.append(...worded.map((warning) => el('span', warning)));
      const photoCell = dataCell('', headers[10]);
      photoCell.className = 'photos';
      photos.fill(opening, photoCell);
      const actions = dataCell('', headers[11]);
      actions.className = 'actions';
      actions.append(
        actionButton(strings.editText, strings.edit(opening.mark), () => form.edit(opening)),
        actionButton(strings.upText, strings.moveUp(opening.mark), () => move(opening, -1), index === 0, -1),
        actionButton(strings.downText, strings.moveDown(opening.mark), () => move(opening, 1),
          index === state.openings.length - 1, 1),
        actionButton(strings.removeText, strings.remove(opening.mark), () => remove(opening)));
      const row = dataRow([opening.mark, opening.location, measuredCell, String(opening.quantity),
        size, derived.feetInches, derived.millimetres, gaps, opening.note, warnings, photoCell, actions], headers);
      row.dataset.id = opening.id;
      photos.takeDrops(opening, row);
      if (derived.warnings.length > 0)
        row.classList.add('warned');
      return row;
    }));
    showPrintedSchedule($('printed-schedule'), printed);
    photos.afterShow();
    placeNearUndo();
  }

  // A deletion's Undo also sits one Shift+Tab before where the focus went,
  // for as long as the status line offers it: first in the actions of the
  // opening that took the focus, or before the form when none is left.
  /** @type {{ undo: Function, mark: string, focusId: string | null } | null} */
  let deletion = null;
  const nearUndo = el('button', strings.undo);
  nearUndo.type = 'button';
  nearUndo.id = 'job-undo-near';
  nearUndo.className = 'inline';
  nearUndo.addEventListener('click', () => undoWithFocus(state, $));
  function placeNearUndo() {
    if (!deletion || state.undoAction !== deletion.undo) {
      deletion = null;
      nearUndo.remove();
      return;
    }
    nearUndo.textContent = strings.undo;
    nearUndo.setAttribute('aria-label', strings.undoDeleting(deletion.mark));
    const actions = deletion.focusId
      ? $('schedule-rows').querySelector(`[data-id="${CSS.escape(deletion.focusId)}"] .actions`) : null;
    if (actions)
      actions.prepend(nearUndo);
    else
      $('opening-form').before(nearUndo);
  }

  // Focus stays on the moved opening's button, or its first one at an end.
  /**
   * @param {OpeningRecord} opening
   * @param {-1 | 1} step
   */
  async function move(opening, step) {
    if (!(await state.moveOpening(opening, step)))
      return;
    const rows = $('schedule-rows');
    const button = rows.querySelector(`[data-id="${opening.id}"] [data-move="${step}"]`);
    (button && !button.disabled ? button : rows.querySelector(`[data-id="${opening.id}"] button`))?.focus();
  }

  // Focus goes on to the next opening, or the one before at the end, or
  // to the form when none is left: never lost with the deleted row.
  /** @param {OpeningRecord} opening */
  async function remove(opening) {
    const index = state.openings.findIndex((o) => o.id === opening.id);
    if (!(await state.deleteOpening(opening)))
      return;
    const next = state.openings[index] ?? state.openings[index - 1];
    deletion = state.undoAction && { undo: state.undoAction, mark: opening.mark, focusId: next?.id ?? null };
    placeNearUndo();
    if (next)
      focusOpening($, next.id);
    else
      $('opening-mark').focus();
  }

  state.addEventListener('change', (event) => {
    const change = /** @type {CustomEvent<import('./records.js').Change>} */ (event).detail;
    if ((change.openings || change.photos) && state.job)
      show();
    else if (change.said)
      placeNearUndo();
  });
  onLanguageChange(() => {
    if (state.job)
      show();
  });
}

// Focus on an opening's Edit, the first of its own buttons in the schedule.
/**
 * @param {(id: string) => any} $
 * @param {string} id
 */
export function focusOpening($, id) {
  $('schedule-rows').querySelector(`[data-id="${CSS.escape(id)}"] .actions button:not(#job-undo-near)`)?.focus();
}

/**
 * @param {string} text
 * @param {string} name
 * @param {() => void} action
 * @param {boolean} [disabled]
 * @param {number} [move] which way the button moves its opening
 */
function actionButton(text, name, action, disabled = false, move = 0) {
  const button = el('button', text);
  button.type = 'button';
  button.className = 'inline';
  button.setAttribute('aria-label', name);
  button.disabled = disabled;
  if (move)
    button.dataset.move = String(move);
  button.addEventListener('click', action);
  return button;
}
