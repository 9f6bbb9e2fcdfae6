// @ts-check
// The lookup: a line, a type and a size chosen in the window's cascade, and
// what the catalogue shows for them (the rough opening in feet-and-inches
// and in millimetres, the type photograph, the size drawing, the notes).
import { onLanguageChange } from '../language.js';
import { el, fillBox, within } from '../lib/dom.js';

/** @typedef {import('../quorvel-web.js').Catalogue} Catalogue */
/** @typedef {import('../quorvel-web.js').LookupState} LookupState */
/** @typedef {import('../quorvel-web.js').Picture} Picture */

/** @param {Catalogue} catalogue */
export function startLookup(catalogue) {
  const $ = within(document);
  const company = $('company');
  const type = $('type');
  const size = $('size');

  /** @param {LookupState} state */
  function show(state) {
    fillBox(type, state.types, state.typeIndex);
    fillBox(size, state.sizes, state.sizeIndex);

    const opening = state.roughOpening;
    showFigure($('feet-inches'), opening ? opening.feetInches : '');
    showFigure($('millimetres'), opening ? opening.millimetres : '');
    $('no-opening').hidden = Boolean(opening) || state.sizeIndex < 0;

    showPicture($('type-picture'), state.typePicture, state.types[state.typeIndex] ?? '');
    showPicture($('size-picture'), state.sizePicture, state.sizes[state.sizeIndex] ?? '');

    $('notes').replaceChildren(...state.notes.filter((note) => note !== '').map((note) => el('li', note)));
  }

  /**
   * @param {HTMLImageElement} img
   * @param {Picture | null} slot
   * @param {string} alt
   */
  function showPicture(img, slot, alt) {
    img.hidden = !slot;
    if (!slot)
      return;
    img.srcset = `${slot.src2x} 2x`;
    img.src = slot.src;
    img.alt = slot.noImage ? catalogue.noPictureNote() : alt;
  }

  company.addEventListener('change', () => show(catalogue.chooseBrand(company.value)));
  type.addEventListener('change', () => show(catalogue.chooseType(type.selectedIndex)));
  size.addEventListener('change', () => show(catalogue.chooseSize(size.selectedIndex)));

  fillBox(company, catalogue.brands(), 0);
  show(catalogue.chooseBrand(company.value));
  onLanguageChange(() => show(catalogue.state()));
  for (const control of [company, type, size])
    control.disabled = false;
}

// A rough opening's accessible name says what it is and its content the
// figure: a name that held the figure too had it said twice on arrival.
/**
 * @param {HTMLOutputElement} output
 * @param {string} text
 */
function showFigure(output, text) {
  output.value = text;
}
