// @ts-check
// The form that adds an opening to the open job, or saves the one being
// edited: its mark proposed by the catalogue, the sizes that fit the typed
// measurement offered nearest first, or a size picked from the lists.
import { defaultUnit, onLanguageChange, strings } from '../language.js';
import { el } from '../lib/dom.js';
import { gapText } from '../lib/gaps.js';
import { say } from '../lib/live-region.js';
import { fitSummary } from '../sizes/fit-summary.js';

// The answer is said once the builder pauses, as on the Sizes view: only
// about the text as it then stands, never about a half-typed one.
const TypingPauseMs = 400;

/** @typedef {import('../quorvel-web.js').SizeChoice} SizeChoice */
/** @typedef {import('./records.js').OpeningRecord} OpeningRecord */

/**
 * @param {SizeChoice | null} a
 * @param {SizeChoice | null} b
 */
const same = (a, b) => Boolean(a && b && a.line === b.line && a.type === b.type && a.size === b.size);

// The form's control for each field the catalogue names by the job file's
// column; a size's fields have no one control.
/** @type {Record<string, string>} */
const FieldControls = {
  'Mark': 'opening-mark',
  'Location': 'opening-location',
  'Measured opening': 'opening-measured',
  'Unit': 'opening-unit',
  'Quantity': 'opening-quantity',
  'Note': 'opening-note',
  'Diagonals': 'opening-diagonals',
};

export class OpeningForm {
  /**
   * @param {import('./state.js').JobState} state
   * @param {(id: string) => any} $
   */
  constructor(state, $) {
    this.state = state;
    this.catalogue = state.catalogue;
    this.$ = $;
    /** @type {OpeningRecord | null} the opening being edited, as it was when the form opened */
    this.editing = null;
    this.unitChosen = false; // the unit picked by the builder, not the language's
    this.markTyped = false;  // the mark typed here, not proposed
    /** @type {SizeChoice | null} the size chosen in the form */
    this.chosen = null;
    /** @type {import('../quorvel-web.js').FitAnswer | null} the fit search's answer to what is typed */
    this.fitAnswer = null;
    this.typingPause = 0;
    /** @type {() => string} what the form's status says, worded in the page's language of the moment */
    this.spoken = () => '';
    $('opening-unit').value = defaultUnit();
    this.wire();
    state.addEventListener('change', (event) => this.onChange(/** @type {CustomEvent} */ (event).detail));
    onLanguageChange(() => this.showLanguage());
  }

  /** @param {import('./records.js').Change} change */
  onChange(change) {
    if (change.switched && this.state.job)
      this.reset();
    else if (change.deleted && this.editing?.id === change.deleted)
      this.reset();
    // The proposal follows marks changed elsewhere; a mark typed here stays
    // when another tab changed them.
    else if (change.proposeMark && !this.editing && !(change.otherTab && this.markTyped))
      this.proposeMark();
  }

  proposeMark() {
    this.$('opening-mark').value = this.catalogue.nextMark(this.state.openings.map((o) => o.mark));
  }

  // Everything the form wrote, again in the page's new language; what was
  // typed stays. Nothing is asked of the catalogue again.
  showLanguage() {
    const $ = this.$;
    // Nothing typed: there is no answer to word in the other unit.
    if (!this.unitChosen && !this.editing && $('opening-measured').value.trim() === '')
      $('opening-unit').value = defaultUnit();
    this.showLegend();
    say($('opening-fit-status'), this.spoken());
    if (this.state.job) {
      this.showFits();
      if ($('pick-line').options.length > 0)
        this.fillPickLists();
    }
  }

  reset() {
    const $ = this.$;
    this.editing = null;
    this.chosen = null;
    this.markTyped = false;
    this.showLegend();
    this.proposeMark();
    $('opening-location').value = '';
    $('opening-measured').value = '';
    $('opening-quantity').value = '1';
    $('opening-note').value = '';
    $('opening-diagonals').value = '';
    $('opening-lists').open = false;
    this.findFits();
    this.quiet();
  }

  // Nothing waits to be said about what the form held.
  quiet() {
    clearTimeout(this.typingPause);
    this.typingPause = 0;
    this.speak(() => '');
  }

  /** @param {() => string} words */
  speak(words) {
    this.spoken = words;
    say(this.$('opening-fit-status'), words());
  }

  // Says, once the typing pauses, what wordsThen() makes of the form as it
  // then stands; the answer is worded again when the language changes.
  /** @param {() => () => string} wordsThen */
  sayAfterPause(wordsThen) {
    clearTimeout(this.typingPause);
    this.typingPause = setTimeout(() => {
      this.typingPause = 0;
      this.speak(wordsThen());
    }, TypingPauseMs);
  }

  // The answer to the measurement as it stands once the typing pauses.
  answerAfterPause() {
    this.sayAfterPause(() => {
      // A refusal of what is typed is shown, not said: "36 1/2 x" is no
      // mistake yet, and the Add button says what is wrong when pressed.
      const answer = this.fitAnswer;
      return () => (answer && !answer.error ? fitSummary(this.catalogue, answer) : '');
    });
  }

  /** @param {OpeningRecord} opening */
  edit(opening) {
    const $ = this.$;
    this.editing = structuredClone(opening);
    this.showLegend();
    $('opening-mark').value = opening.mark;
    $('opening-location').value = opening.location;
    $('opening-measured').value = opening.measured;
    $('opening-unit').value = opening.unit;
    $('opening-quantity').value = String(opening.quantity);
    $('opening-note').value = opening.note;
    $('opening-diagonals').value = opening.diagonals ?? '';
    this.chosen = opening.line ? { line: opening.line, type: opening.type, size: opening.size } : null;
    this.findFits();
    this.quiet();
    $('opening-form').scrollIntoView({ block: 'start' });
    $('opening-mark').focus();
  }

  // The form adds an opening, or saves the one being edited.
  showLegend() {
    const $ = this.$;
    $('opening-legend').textContent = this.editing ? strings.editLegend(this.editing.mark) : strings.addOpening;
    $('opening-submit').textContent = this.editing ? strings.saveButton : strings.addOpening;
    $('opening-cancel').hidden = !this.editing;
  }

  typed() {
    const $ = this.$;
    const chosen = this.chosen ?? { line: '', type: '', size: '' };
    return {
      mark: $('opening-mark').value,
      location: $('opening-location').value,
      measured: $('opening-measured').value,
      unit: $('opening-unit').value,
      quantity: $('opening-quantity').value,
      note: $('opening-note').value,
      diagonals: $('opening-diagonals').value,
      ...chosen,
    };
  }

  // The sizes that fit the typed measurement, asked of the catalogue.
  findFits() {
    const measured = this.$('opening-measured').value;
    this.fitAnswer = measured.trim() === '' ? null
      : this.catalogue.findSizes(measured, this.$('opening-unit').value, String(this.catalogue.defaultTolerance()));
    this.showFits();
  }

  // The fits as choices, nearest first; the size already chosen stays
  // offered even when it does not fit.
  showFits() {
    const $ = this.$;
    const answer = this.fitAnswer;
    const fits = answer?.matches ?? [];
    $('opening-fit-hint').textContent = !answer ? strings.fitHint
      : answer.error ? this.catalogue.say(answer.error) : fits.length === 0 ? strings.noFit : '';
    /** @type {{size: SizeChoice | null, text: string, detail?: string, warning?: string}[]} */
    const choices = [{ size: null, text: strings.noSize }];
    if (this.chosen && !fits.some((f) => same(f, this.chosen)))
      choices.push({ size: this.chosen, text: strings.listedSize(this.chosen.line, this.chosen.type, this.chosen.size) });
    for (const fit of fits) {
      choices.push({
        size: { line: fit.line, type: fit.type, size: fit.size },
        text: strings.listedSize(fit.line, fit.type, fit.size),
        detail: `${fit.feetInches} · ${fit.millimetres} · ${strings.gapSummary(gapText(fit.totalGapMm),
          gapText(fit.widthGapMm), gapText(fit.heightGapMm))}`,
        warning: fit.warning ? strings.warning(this.catalogue.say(fit.warning)) : undefined,
      });
    }
    $('opening-size-choices').replaceChildren(...choices.map((choice, index) => {
      const label = el('label');
      label.className = 'choice';
      const radio = el('input');
      radio.type = 'radio';
      radio.name = 'opening-size';
      radio.value = String(index);
      radio.checked = choice.size ? same(choice.size, this.chosen) : !this.chosen;
      radio.addEventListener('change', () => this.choose(choice.size));
      const name = el('span', choice.text);
      name.id = `opening-size-name-${index}`;
      radio.setAttribute('aria-labelledby', name.id);
      label.append(radio, name);
      // The figures and the warning are the radio's description: a screen
      // reader says them with the size as it is chosen. Hidden from the
      // reading order itself, or browse mode reads them again as lines of
      // their own between the sizes, where Space chooses nothing.
      const described = [];
      for (const [text, kind] of [[choice.detail, 'detail'], [choice.warning, 'warning']]) {
        if (!text)
          continue;
        const small = el('small', text);
        small.className = `choice-${kind}`;
        small.id = `opening-size-${kind}-${index}`;
        small.setAttribute('aria-hidden', 'true');
        described.push(small.id);
        label.append(small);
      }
      if (described.length > 0)
        radio.setAttribute('aria-describedby', described.join(' '));
      return label;
    }));
  }

  // A size chosen by its radio or from the lists. What the catalogue warns
  // of it with the typed measurement (its figures disagree, it is larger
  // than the opening) is said now, not only when the opening is saved.
  /** @param {SizeChoice | null} size */
  choose(size) {
    this.chosen = size;
    const typed = this.typed();
    const warnings = size && typed.measured.trim() !== ''
      ? this.catalogue.checkOpening(typed).warnings : [];
    this.speak(() => warnings.map((w) => strings.warning(this.catalogue.say(w))).join(' '));
  }

  // The diagonals as they stand once the typing pauses: what they add to
  // the opening's warnings (out of square) is said; a slip is shown by the
  // Add button's alert, as for the measurement.
  diagonalsAfterPause() {
    this.sayAfterPause(() => {
      const typed = this.typed();
      const warnings = this.catalogue.checkOpening(typed).warnings;
      const without = this.catalogue.checkOpening({ ...typed, diagonals: '' }).warnings;
      return () => {
        const said = (/** @type {import('../quorvel-web.js').Message} */ w) => this.catalogue.say(w);
        const before = without.map(said);
        return warnings.map(said).filter((w) => !before.includes(w)).map((w) => strings.warning(w)).join(' ');
      };
    });
  }

  fillPickLists() {
    const $ = this.$;
    /**
     * @param {HTMLSelectElement} box
     * @param {string[]} texts
     * @param {string} prompt
     * @param {string} selected
     */
    const fill = (box, texts, prompt, selected) => {
      box.replaceChildren(new Option(prompt, ''), ...texts.map((text) => new Option(text, text)));
      box.value = texts.includes(selected) ? selected : '';
    };
    const line = $('pick-line').value;
    fill($('pick-line'), this.catalogue.brands(), strings.chooseLine, line);
    const type = $('pick-type').value;
    fill($('pick-type'), $('pick-line').value ? this.catalogue.typesOf($('pick-line').value) : [], strings.chooseType, type);
    const size = $('pick-size').value;
    fill($('pick-size'), $('pick-type').value ? this.catalogue.sizesOf($('pick-line').value, $('pick-type').value) : [],
      strings.chooseSize, size);
  }

  async submit() {
    // Asked: what follows is the alert or what was saved, not the answer
    // the typing was still waiting for.
    this.quiet();
    const typed = this.typed();
    const { problems, markKey } = this.catalogue.checkOpening(typed);
    if (problems.length > 0) {
      this.state.setAlert(() => problems.map((p) =>
        strings.fieldProblem(strings.fields[p.field] ?? p.field, this.catalogue.say(p.message))));
      // The alert is heard wherever the focus is; the focus goes where the
      // first fix is typed, so that it need not be searched for.
      const control = FieldControls[problems[0].field];
      if (control)
        this.$(control).focus();
      return;
    }
    // Checked above: a whole number from 1 to 999, perhaps with blanks.
    const opening = { ...typed, quantity: Number(typed.quantity.trim()), markKey };
    if (this.editing) {
      if (await this.state.saveOpening(this.editing, opening))
        this.reset();
      return;
    }
    if (await this.state.addOpening(opening)) {
      this.reset();
      this.$('opening-location').focus();
    }
  }

  wire() {
    const $ = this.$;
    $('opening-form').addEventListener('submit', (/** @type {Event} */ event) => {
      event.preventDefault();
      this.submit();
    });
    $('opening-cancel').addEventListener('click', () => this.reset());
    $('opening-mark').addEventListener('input', () => { this.markTyped = true; });
    $('opening-measured').addEventListener('input', () => {
      this.findFits();
      this.answerAfterPause();
    });
    $('opening-diagonals').addEventListener('input', () => this.diagonalsAfterPause());
    $('opening-unit').addEventListener('change', () => {
      this.unitChosen = true;
      this.findFits();
      this.answerAfterPause();
    });
    $('opening-lists').addEventListener('toggle', () => this.fillPickLists());
    $('pick-line').addEventListener('change', () => this.fillPickLists());
    $('pick-type').addEventListener('change', () => this.fillPickLists());
    $('pick-size').addEventListener('change', () => {
      if (!$('pick-size').value)
        return;
      this.choose({ line: $('pick-line').value, type: $('pick-type').value, size: $('pick-size').value });
      this.showFits();
    });
  }
}
