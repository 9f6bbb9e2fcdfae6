// @ts-check
// The fit search: a measured opening typed in, the offered sizes that fit it
// listed nearest first, and what a screen reader hears of the answer.
import { defaultUnit, onLanguageChange, strings } from '../language.js';
import { dataCell, dataRow, el, within } from '../lib/dom.js';
import { gapText } from '../lib/gaps.js';
import { keep, kept } from '../lib/local-storage.js';
import { say } from '../lib/live-region.js';
import { fitSummary } from './fit-summary.js';

/** @typedef {import('../quorvel-web.js').Catalogue} Catalogue */
/** @typedef {import('../quorvel-web.js').FitAnswer} FitAnswer */
/** @typedef {import('../quorvel-web.js').FitMatch} FitMatch */

// The answer follows the typing once the builder pauses.
const TypingPauseMs = 400;

// The unit last chosen is the builder's habit: the page opens with it; until
// there is one, the language's. An older page kept inches as "inches".
const unitKey = 'quorvel.fit.unit';
const rememberedUnit = () => (kept(unitKey) === 'inches' ? 'in' : kept(unitKey));

/** @param {Catalogue} catalogue */
export function startFitForm(catalogue) {
  const $ = within(document);
  const measured = $('measured');
  const unit = $('unit');
  const tolerance = $('tolerance');
  const fitStatus = $('fit-status');   // polite: the answer, as it follows the typing
  const fitMessage = $('fit-message'); // an alert: what stops an answer, on request only
  const fitProblem = $('fit-problem'); // the same while typing, shown and not announced
  // The column headers, also shown beside each figure on a narrow screen.
  const headers = () => [...document.querySelectorAll('#fit-answer th')].map((th) => th.textContent ?? '');

  /** @param {FitMatch[]} matches */
  function showRows(matches) {
    const names = headers();
    $('fit-rows').replaceChildren(...matches.map((match) => {
      const gap = dataCell(gapText(match.totalGapMm), names[5]);
      gap.append(el('br'), el('small', ` ${strings.gapParts(gapText(match.widthGapMm), gapText(match.heightGapMm))}`));
      return dataRow([match.line, match.type, match.size, match.feetInches, match.millimetres, gap,
        catalogue.say(match.warning)], names);
    }));
    $('fit-answer').hidden = matches.length === 0;
  }

  // asked: the builder pressed Find sizes or Enter. Then the answer is said
  // again even when it has not changed, and what stops an answer is an alert.
  // While typing the answer is polite, and a refusal is only shown: a screen
  // reader is not interrupted at every pause, and "36 1/2 x" is no mistake yet.
  /** @type {{answer: FitAnswer, asked: boolean} | null} what was last shown, to word again in another language */
  let shown = null;
  /**
   * @param {FitAnswer} answer
   * @param {boolean} asked
   */
  function showFit(answer, asked) {
    shown = { answer, asked };
    const matches = answer.matches ?? [];
    const refused = answer.error !== undefined;
    const message = fitSummary(catalogue, answer);
    let status = '';
    let alert = '';
    let problem = '';
    if (matches.length > 0)
      status = message;
    else if (asked)
      alert = message;
    else if (!refused)
      status = message;
    else if (measured.value.trim() !== '')
      problem = message;
    showRows(matches);
    say(fitStatus, status, asked);
    say(fitMessage, alert, asked);
    say(fitProblem, problem, false);
    measured.setAttribute('aria-invalid', String(alert !== '' && refused));
  }

  const findSizes = () => catalogue.findSizes(measured.value, unit.value, tolerance.value);

  let typingPause = 0;
  function answerAfterPause() {
    clearTimeout(typingPause);
    typingPause = setTimeout(() => {
      typingPause = 0;
      showFit(findSizes(), false);
    }, TypingPauseMs);
  }
  measured.addEventListener('input', answerAfterPause);
  tolerance.addEventListener('input', answerAfterPause);
  unit.addEventListener('change', () => {
    keep(unitKey, unit.value);
    answerAfterPause();
  });
  const chosenUnit = () => [...unit.options].some((option) => option.value === rememberedUnit());
  unit.value = chosenUnit() ? rememberedUnit() : defaultUnit();

  $('fit').addEventListener('submit', (/** @type {Event} */ event) => {
    event.preventDefault();
    clearTimeout(typingPause);
    typingPause = 0;
    showFit(findSizes(), true);
  });
  tolerance.value = String(catalogue.defaultTolerance());

  // Another language: the answer shown is worded again, the typing and every
  // choice kept; typing still waiting for its answer is answered now. A
  // builder who has chosen no unit and typed nothing gets the language's
  // unit, as on opening the page.
  onLanguageChange(() => {
    if (!chosenUnit() && measured.value.trim() === '')
      unit.value = defaultUnit();
    if (!shown)
      return;
    if (typingPause) {
      clearTimeout(typingPause);
      typingPause = 0;
      showFit(findSizes(), shown.asked);
    } else {
      showFit(shown.answer, shown.asked);
    }
  });
  $('fit').querySelector('button').disabled = false;
}
