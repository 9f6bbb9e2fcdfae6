// The Job view: a builder's jobs, each a window schedule of measured
// openings with the size chosen for each. What an opening derives (its
// rough-opening texts, gaps, warnings), the next mark, the order summary and
// the job file all come from the catalogue module; this file shows them,
// takes the builder's edits and stores each one at once (job-store.js).
import { defaultUnit, locale, onLanguageChange, showStrings, strings } from './language.js';
import { GoneError, JobStore, MarkTakenError } from './job-store.js';
import { MemoryStore } from './job-memory-store.js';
import { JobSync } from './job-sync.js';
import { decodeCp949, exportJob, shareJob } from './job-transfer.js';
import { showPrintedSchedule } from './printed-schedule.js';

// The view's section stays in the page; its content (from a template, so
// never in the document before this runs) is taken out while another view is
// shown, so that its fields, named as the fit form's are, are not in the
// document twice. Looked up within the content, attached or not.
const section = document.getElementById('job-view');
const content = document.getElementById('job-template').content.firstElementChild;
const $ = (id) => content.querySelector(`#${id}`);
const el = (tag, text) => {
  const element = document.createElement(tag);
  if (text !== undefined)
    element.textContent = text;
  return element;
};

const OpeningFields = ['mark', 'location', 'measured', 'unit', 'quantity', 'note'];

// The form's unit, as the fit search's: the language's until the builder picks one.
const languageUnit = () => (defaultUnit() === 'mm' ? 'mm' : 'in');

export async function startJobView(catalogue) {
  showStrings(content);
  $('job-empty').textContent = strings.noJob;
  $('schedule-empty').textContent = strings.noOpenings;
  $('opening-unit').value = languageUnit();

  // The view's own styles, before it is first shown.
  await new Promise((resolve) => {
    const sheet = document.createElement('link');
    sheet.rel = 'stylesheet';
    sheet.href = 'job.css';
    sheet.onload = sheet.onerror = resolve;
    document.head.append(sheet);
  });
  const view = new JobView(catalogue);
  view.wireViews();
  onLanguageChange(() => view.showLanguage());
  await view.openStore();
  return view;
}

class JobView {
  constructor(catalogue) {
    this.catalogue = catalogue;
    this.store = null;
    this.jobs = [];
    this.job = null;       // the open job's record
    this.openings = [];    // its openings, in order
    this.editing = null;   // the opening being edited, as it was when the form opened
    this.unitChosen = false; // the form's unit picked by the builder, not the language's
    this.chosen = null;    // {line, type, size} picked in the form, or null
    this.fits = [];
    this.undo = null;
    // What the notice, the alert and the status line say, each as a function
    // that writes it in the page's language at the time.
    this.noticeText = () => '';
    this.alertLines = () => [];
    this.statusText = () => '';
    this.sync = new JobSync((message) => this.onOtherTab(message));
  }

  // ------------------------------------------------------------ views

  wireViews() {
    const show = () => {
      const job = location.hash === '#job';
      for (const other of document.querySelectorAll('main > section'))
        other.hidden = job !== (other === section);
      if (job)
        section.append(content);
      else
        content.remove();
      document.getElementById(job ? 'view-job' : 'view-sizes').setAttribute('aria-current', 'page');
      document.getElementById(job ? 'view-sizes' : 'view-job').removeAttribute('aria-current');
    };
    window.addEventListener('hashchange', show);
    show();
  }

  // ------------------------------------------------------------ storage

  async openStore() {
    try {
      this.store = await JobStore.open({
        onBlocked: () => this.notice(() => strings.waitingForTabs),
        onVersionChange: () => this.closedForNewVersion(),
      });
      this.notice(() => ''); // no longer waiting for other tabs
    } catch {
      this.store = new MemoryStore();
      this.alert(() => [strings.storageUnavailable]);
    }
    if (this.store.persistent)
      this.askToPersist();
    this.wireControls();
    for (const control of [$('job-pick'), $('job-new'), $('job-import')])
      control.disabled = false;
    await this.reloadJobs(localStorageGet('quorvel-open-job'));
    section.dataset.ready = 'true';
  }

  async askToPersist() {
    const granted = await navigator.storage?.persisted?.() || await navigator.storage?.persist?.().catch(() => false);
    this.persistGranted = Boolean(granted);
    this.showExported();
  }

  closedForNewVersion() {
    this.store = null;
    this.alert(() => [strings.newerVersion]);
    for (const control of content.querySelectorAll('input, select, button'))
      control.disabled = true;
  }

  notice(text) {
    this.noticeText = text;
    const shown = text();
    $('job-notice').textContent = shown;
    $('job-notice').hidden = shown === '';
  }

  // lines: a function answering the texts and elements to show.
  alert(lines) {
    this.alertLines = lines;
    $('job-alert').replaceChildren(...lines().map((line) => (typeof line === 'string' ? el('p', line) : line)));
  }

  say(text, undo = null) {
    this.statusText = text;
    $('job-status-text').textContent = text();
    this.undo = undo;
    $('job-undo').hidden = !undo;
  }

  // Everything the view wrote, again in the page's new language; what was
  // typed in the form stays, and nothing stored changes.
  showLanguage() {
    showStrings(content);
    $('job-empty').textContent = strings.noJob;
    $('schedule-empty').textContent = strings.noOpenings;
    if (!this.unitChosen && !this.editing && $('opening-measured').value.trim() === '')
      $('opening-unit').value = languageUnit();
    this.notice(this.noticeText);
    this.alert(this.alertLines);
    $('job-status-text').textContent = this.statusText();
    this.showLegend();
    this.showExported();
    if ($('print-date').textContent !== '')
      this.showPrintDate();
    if (this.job) {
      this.showFits();
      if ($('pick-line').options.length > 0)
        this.fillPickLists();
      this.render();
    }
  }

  // Runs a store call; a refused write is said, never silent.
  async write(action) {
    if (!this.store)
      return undefined;
    // How many writes are still on their way to the disk ("0": all stored).
    const view = section;
    view.dataset.writing = String(Number(view.dataset.writing ?? 0) + 1);
    try {
      const answer = await action(this.store);
      this.alert(() => []);
      return answer;
    } catch (error) {
      if (error instanceof MarkTakenError)
        this.alert(() => [strings.markTaken(error.mark)]);
      else if (error instanceof GoneError)
        this.alert(() => [strings.openingGone]);
      else
        this.alert(() => [strings.storageFailed(error?.message ?? String(error))]);
      throw error;
    } finally {
      view.dataset.writing = String(Number(view.dataset.writing) - 1);
    }
  }

  // ------------------------------------------------------------ jobs

  async reloadJobs(openId = this.job?.id) {
    if (!this.store)
      return;
    this.jobs = (await this.store.jobs()).sort((a, b) => a.created - b.created);
    const pick = $('job-pick');
    pick.replaceChildren(...this.jobs.map((job) => new Option(job.name, job.id)));
    const job = this.jobs.find((j) => j.id === openId) ?? this.jobs.at(-1) ?? null;
    $('job-empty').hidden = this.jobs.length > 0;
    await this.openJob(job);
  }

  async openJob(job) {
    const switched = job?.id !== this.job?.id;
    this.job = job;
    $('job-body').hidden = !job;
    if (!job) {
      this.openings = [];
      return;
    }
    $('job-pick').value = job.id;
    localStorageSet('quorvel-open-job', job.id);
    this.showJobFields();
    this.openings = await this.store.openings(job.id);
    if (switched)
      this.resetForm();
    this.render();
  }

  showJobFields() {
    for (const [input, value] of [[$('job-name'), this.job.name], [$('job-site'), this.job.site]]) {
      if (document.activeElement !== input || input.value === value)
        input.value = value;
    }
    $('print-name').textContent = this.job.name;
    $('print-site').textContent = this.job.site;
    this.showExported();
  }

  showExported() {
    const exported = () => (this.job?.exported
      ? strings.exported(new Date(this.job.exported).toLocaleString(locale())) : strings.neverExported);
    $('job-exported').textContent = exported();
    if (this.store && this.persistGranted === false)
      this.notice(() => `${strings.persistNotGranted} ${this.job ? exported() : ''}`.trim());
  }

  async newJob() {
    const name = this.catalogue.uniqueJobName(strings.newJobName, this.jobs.map((j) => j.name));
    const job = { id: crypto.randomUUID(), name, site: '', created: Date.now(), exported: 0 };
    await this.write((store) => store.addJob(job));
    this.sync.post({ jobs: true });
    await this.reloadJobs(job.id);
    this.say(() => strings.jobCreated(name));
    $('job-name').focus();
    $('job-name').select();
  }

  async setJobField(field, value) {
    const id = this.job.id;
    const job = await this.write((store) => store.setJobField(id, field, value));
    if (this.job?.id === id) {
      this.job = job;
      if (field === 'name') {
        $('job-pick').selectedOptions[0].textContent = value;
        $('print-name').textContent = value;
      }
      $('print-site').textContent = this.job.site;
    }
    this.sync.post({ jobs: field === 'name', jobId: id });
  }

  async deleteJob() {
    const deleted = await this.write((store) => store.deleteJob(this.job.id));
    this.sync.post({ jobs: true, jobId: deleted.job.id });
    await this.reloadJobs(null);
    this.say(() => strings.jobDeleted(deleted.job.name), async () => {
      await this.write((store) => store.restoreJob(deleted));
      this.sync.post({ jobs: true, jobId: deleted.job.id });
      await this.reloadJobs(deleted.job.id);
      this.say(() => strings.jobRestored(deleted.job.name));
    });
  }

  // ------------------------------------------------------------ the form

  resetForm() {
    this.editing = null;
    this.chosen = null;
    this.markTyped = false;
    this.showLegend();
    $('opening-mark').value = this.catalogue.nextMark(this.openings.map((o) => o.mark));
    $('opening-location').value = '';
    $('opening-measured').value = '';
    $('opening-quantity').value = '1';
    $('opening-note').value = '';
    $('opening-lists').open = false;
    this.showFits();
  }

  editOpening(opening) {
    this.editing = structuredClone(opening);
    this.showLegend();
    $('opening-mark').value = opening.mark;
    $('opening-location').value = opening.location;
    $('opening-measured').value = opening.measured;
    $('opening-unit').value = opening.unit;
    $('opening-quantity').value = String(opening.quantity);
    $('opening-note').value = opening.note;
    this.chosen = opening.line ? { line: opening.line, type: opening.type, size: opening.size } : null;
    this.showFits();
    $('opening-form').scrollIntoView({ block: 'start' });
    $('opening-mark').focus();
  }

  // The form adds an opening, or saves the one being edited.
  showLegend() {
    const mark = this.editing?.mark;
    $('opening-legend').textContent = this.editing ? strings.editLegend(mark) : strings.addOpening;
    $('opening-submit').textContent = this.editing ? strings.saveButton : strings.addOpening;
    $('opening-cancel').hidden = !this.editing;
  }

  formOpening() {
    const chosen = this.chosen ?? { line: '', type: '', size: '' };
    return {
      mark: $('opening-mark').value,
      location: $('opening-location').value,
      measured: $('opening-measured').value,
      unit: $('opening-unit').value,
      quantity: $('opening-quantity').value,
      note: $('opening-note').value,
      ...chosen,
    };
  }

  // The sizes that fit the typed measurement, nearest first, as choices;
  // the size already chosen stays offered even when it does not fit.
  showFits() {
    const measured = $('opening-measured').value;
    const answer = measured.trim() === '' ? { matches: [] }
      : this.catalogue.findSizes(measured, $('opening-unit').value === 'mm' ? 'mm' : 'inches',
        String(this.catalogue.defaultTolerance()));
    this.fits = answer.matches ?? [];
    $('opening-fit-hint').textContent = measured.trim() === '' ? strings.fitHint
      : answer.error ? answer.error : this.fits.length === 0 ? strings.noFit : '';
    const same = (a, b) => a && b && a.line === b.line && a.type === b.type && a.size === b.size;
    const choices = [{ size: null, text: strings.noSize }];
    if (this.chosen && !this.fits.some((f) => same(f, this.chosen)))
      choices.push({ size: this.chosen, text: strings.listedSize(this.chosen.line, this.chosen.type, this.chosen.size) });
    const format = new Intl.NumberFormat('en', { maximumFractionDigits: 1 });
    for (const fit of this.fits) {
      choices.push({
        size: { line: fit.line, type: fit.type, size: fit.size },
        text: strings.listedSize(fit.line, fit.type, fit.size),
        detail: `${fit.feetInches} · ${fit.millimetres} · ${strings.gapSummary(format.format(fit.totalGapMm),
          format.format(fit.widthGapMm), format.format(fit.heightGapMm))}`,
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
      radio.addEventListener('change', () => { this.chosen = choice.size; });
      label.append(radio, el('span', choice.text));
      if (choice.detail)
        label.append(el('small', choice.detail));
      return label;
    }));
  }

  fillPickLists() {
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

  async submitOpening() {
    const typed = this.formOpening();
    const { problems, markKey } = this.catalogue.checkOpening(typed);
    if (problems.length > 0) {
      this.alert(() => this.catalogue.checkOpening(typed).problems.map((p) =>
        strings.fieldProblem(strings.fields[p.field] ?? p.field, p.message)));
      return;
    }
    const opening = {
      ...typed,
      // Checked above: a whole number from 1 to 999, perhaps with blanks.
      quantity: Number(typed.quantity.trim()),
      markKey,
    };
    if (this.editing) {
      // Only the fields changed here: another tab's edits to the others stay.
      const before = this.editing;
      const changes = {};
      for (const field of [...OpeningFields, 'line', 'type', 'size'])
        if (opening[field] !== before[field])
          changes[field] = opening[field];
      if ('mark' in changes)
        changes.markKey = opening.markKey;
      const saved = await this.write((store) => store.updateOpening(before.id, changes)).catch(() => null);
      if (!saved)
        return;
      this.replaceOpening(saved);
      this.sync.post({ jobId: saved.jobId, openingId: saved.id });
      this.resetForm();
      this.render();
      this.say(() => strings.openingSaved(saved.mark));
      return;
    }
    const added = await this.write((store) => store.addOpening({ id: crypto.randomUUID(), jobId: this.job.id, ...opening }))
      .catch(() => null);
    if (!added)
      return;
    this.openings.push(added);
    this.sync.post({ jobId: added.jobId, openingId: added.id });
    this.resetForm();
    this.render();
    this.say(() => strings.openingAdded(added.mark));
    $('opening-location').focus();
  }

  replaceOpening(record) {
    const index = this.openings.findIndex((o) => o.id === record.id);
    if (index >= 0)
      this.openings[index] = record;
  }

  async moveOpening(opening, step) {
    const index = this.openings.findIndex((o) => o.id === opening.id);
    const other = this.openings[index + step];
    if (!other)
      return;
    const swapped = await this.write((store) => store.swapOpenings(opening.id, other.id)).catch(() => null);
    if (!swapped)
      return;
    for (const record of swapped)
      this.replaceOpening(record);
    this.openings.sort((a, b) => a.position - b.position);
    this.sync.post({ jobId: opening.jobId });
    this.render();
    const count = this.openings.length;
    this.say(() => strings.openingMoved(opening.mark, index + step + 1, count));
    const button = $('schedule-rows').querySelector(`[data-id="${opening.id}"] [data-move="${step}"]`);
    (button && !button.disabled ? button : $('schedule-rows').querySelector(`[data-id="${opening.id}"] button`))?.focus();
  }

  async deleteOpening(opening) {
    const deleted = await this.write((store) => store.deleteOpening(opening.id)).catch(() => null);
    if (!deleted)
      return;
    this.openings = this.openings.filter((o) => o.id !== opening.id);
    if (this.editing?.id === opening.id)
      this.resetForm();
    else if (!this.editing)
      $('opening-mark').value = this.catalogue.nextMark(this.openings.map((o) => o.mark));
    this.sync.post({ jobId: opening.jobId });
    this.render();
    this.say(() => strings.openingDeleted(deleted.mark), async () => {
      const restored = await this.write((store) => store.restoreOpening(deleted)).catch(() => null);
      if (!restored)
        return;
      this.sync.post({ jobId: restored.jobId });
      if (this.job?.id === restored.jobId) {
        this.openings = await this.store.openings(restored.jobId);
        if (!this.editing)
          $('opening-mark').value = this.catalogue.nextMark(this.openings.map((o) => o.mark));
        this.render();
      }
      this.say(() => strings.openingRestored(restored.mark));
    });
  }

  // ------------------------------------------------------------ the tables

  render() {
    this.renderSchedule();
    this.renderSummary();
  }

  renderSchedule() {
    const headers = ['mark', 'location', 'measured', 'quantity', 'size', 'feetInches', 'millimetres', 'gaps',
      'note', 'warnings', 'actions'].map((key) => strings.columns[key]);
    showHeaders($('schedule-head'), headers);
    $('schedule-empty').hidden = this.openings.length > 0;
    $('schedule').hidden = this.openings.length === 0;
    const printed = [];
    $('schedule-rows').replaceChildren(...this.openings.map((opening, index) => {
      const derived = this.catalogue.checkOpening(opening);
      const row = el('tr');
      row.setAttribute('role', 'row');
      row.dataset.id = opening.id;
      const size = opening.line ? strings.listedSize(opening.line, opening.type, opening.size) : strings.noSize;
      const gaps = derived.widthGap === '' ? '' : strings.gapsText(derived.widthGap, derived.heightGap);
      const measured = strings.measuredIn(opening.measured, strings.unitNames[opening.unit] ?? opening.unit);
      const texts = [opening.mark, opening.location, measured, String(opening.quantity),
        size, derived.feetInches, derived.millimetres, gaps, opening.note];
      texts.forEach((text, i) => row.append(dataCell(text, headers[i])));
      printed.push({ texts: texts.slice(0, 8), note: opening.note, warnings: derived.warnings });
      const warnings = dataCell('', headers[9]);
      warnings.className = 'warnings';
      warnings.append(...derived.warnings.map((warning) => el('span', warning)));
      row.append(warnings);
      if (derived.warnings.length > 0)
        row.classList.add('warned');
      const actions = dataCell('', headers[10]);
      actions.className = 'actions';
      actions.append(
        actionButton(strings.editText, strings.edit(opening.mark), () => this.editOpening(opening)),
        actionButton(strings.upText, strings.moveUp(opening.mark), () => this.moveOpening(opening, -1), index === 0, -1),
        actionButton(strings.downText, strings.moveDown(opening.mark), () => this.moveOpening(opening, 1),
          index === this.openings.length - 1, 1),
        actionButton(strings.removeText, strings.remove(opening.mark), () => this.deleteOpening(opening)));
      row.append(actions);
      return row;
    }));
    showPrintedSchedule($('printed-schedule'), printed);
  }

  renderSummary() {
    const headers = ['line', 'type', 'size', 'quantity'].map((key) => strings.columns[key]);
    showHeaders($('summary-head'), headers);
    const summary = this.catalogue.orderSummary(this.openings);
    $('summary-rows').replaceChildren(...summary.lines.map((line) => {
      const row = el('tr');
      row.setAttribute('role', 'row');
      [line.line, line.type, line.size, String(line.quantity)].forEach((text, i) => row.append(dataCell(text, headers[i])));
      return row;
    }));
    $('summary-unsized').hidden = summary.unsizedOpenings === 0;
    $('summary-unsized').textContent = strings.unsized(summary.unsizedOpenings, summary.unsizedQuantity);
  }

  // ------------------------------------------------------------ files

  jobForFile() {
    return {
      name: this.job.name,
      site: this.job.site,
      openings: this.openings,
    };
  }

  async exportJob(share) {
    const job = this.jobForFile();
    const file = this.catalogue.writeJobFile(job);
    if (file.problems) {
      this.alert(() => this.catalogue.writeJobFile(job).problems ?? []);
      return;
    }
    const done = share ? await shareJob(file.bytes, file.fileName, strings.shareTitle(this.job.name))
      : exportJob(file.bytes, file.fileName);
    const fileName = file.fileName;
    if (!done)
      return;
    this.alert(() => []);
    this.say(() => strings.exportDone(fileName));
    if (this.store) {
      const id = this.job.id;
      const job = await this.write((store) => store.setJobField(id, 'exported', Date.now())).catch(() => null);
      if (job && this.job?.id === id) {
        this.job = job;
        this.showExported();
      }
      this.sync.post({ jobId: id });
    }
  }

  async importFile(file) {
    if (!file || !this.store)
      return;
    // Only as much as the reader accepts, and one byte more for it to refuse.
    const bytes = new Uint8Array(await file.slice(0, this.catalogue.jobLimits().maxFileBytes + 1).arrayBuffer());
    // Read again for the texts in another language: the module words them.
    const readFile = () => {
      const read = this.catalogue.readJobFile(bytes);
      const text = read.notUtf8 ? decodeCp949(bytes) : null;
      return text === null ? read : this.catalogue.readConvertedJobFile(text);
    };
    const itemList = (texts) => {
      const list = el('ul');
      list.append(...texts.map((text) => el('li', text)));
      return list;
    };
    const read = readFile();
    if (!read.job) {
      this.alert(() => [strings.importRefused(file.name), itemList(readFile().problems)]);
      return;
    }
    const id = crypto.randomUUID();
    const openings = read.job.openings.map((opening, index) => ({
      ...opening,
      id: crypto.randomUUID(),
      jobId: id,
      markKey: this.catalogue.markKey(opening.mark),
      position: index + 1,
    }));
    const job = { id, name: read.job.name, site: read.job.site, created: Date.now(), exported: 0 };
    const added = await this.write((store) => store.addWholeJob(job, openings,
      (taken) => this.catalogue.uniqueJobName(read.job.name, taken))).catch(() => null);
    if (!added)
      return;
    this.sync.post({ jobs: true });
    await this.reloadJobs(added.id);
    this.alert(() => (read.warnings.length > 0 ? [itemList(readFile().warnings)] : []));
    this.say(() => `${strings.importDone(added.name)} ${readFile().notice}`.trim());
  }

  showPrintDate() {
    $('print-date').textContent = strings.printedOn(new Date().toLocaleDateString(locale()));
  }

  // ------------------------------------------------------------ other tabs

  async onOtherTab(message) {
    if (!this.store)
      return;
    if (message.jobs) {
      await this.reloadJobs();
      return;
    }
    if (message.jobId !== this.job?.id)
      return;
    const job = await this.store.job(message.jobId);
    if (!job) {
      await this.reloadJobs();
      return;
    }
    this.job = job;
    this.showJobFields();
    this.openings = await this.store.openings(job.id);
    // The proposal follows the other tab's new marks; a mark typed here stays.
    if (!this.editing && !this.markTyped)
      $('opening-mark').value = this.catalogue.nextMark(this.openings.map((o) => o.mark));
    this.render();
  }

  // ------------------------------------------------------------ controls

  wireControls() {
    $('job-pick').addEventListener('change', () => this.openJob(this.jobs.find((j) => j.id === $('job-pick').value)));
    $('job-new').addEventListener('click', () => this.newJob());
    $('job-name').addEventListener('input', () => this.setJobField('name', $('job-name').value).catch(() => {}));
    $('job-site').addEventListener('input', () => this.setJobField('site', $('job-site').value).catch(() => {}));
    $('job-delete').addEventListener('click', () => this.deleteJob().catch(() => {}));
    $('job-undo').addEventListener('click', () => {
      const undo = this.undo;
      this.say(() => '');
      undo?.().catch(() => {});
    });
    $('opening-form').addEventListener('submit', (event) => {
      event.preventDefault();
      this.submitOpening();
    });
    $('opening-cancel').addEventListener('click', () => this.resetForm());
    $('opening-mark').addEventListener('input', () => { this.markTyped = true; });
    $('opening-measured').addEventListener('input', () => this.showFits());
    $('opening-unit').addEventListener('change', () => {
      this.unitChosen = true;
      this.showFits();
    });
    $('opening-lists').addEventListener('toggle', () => this.fillPickLists());
    $('pick-line').addEventListener('change', () => this.fillPickLists());
    $('pick-type').addEventListener('change', () => this.fillPickLists());
    $('pick-size').addEventListener('change', () => {
      if (!$('pick-size').value)
        return;
      this.chosen = { line: $('pick-line').value, type: $('pick-type').value, size: $('pick-size').value };
      this.showFits();
    });
    $('job-export').addEventListener('click', () => this.exportJob(false));
    if (navigator.canShare?.({ files: [new File([''], 'job.csv', { type: 'text/csv' })] })) {
      $('job-share').hidden = false;
      $('job-share').addEventListener('click', () => this.exportJob(true));
    }
    $('job-print').addEventListener('click', () => {
      this.showPrintDate();
      window.print();
    });
    window.addEventListener('beforeprint', () => this.showPrintDate());
    $('job-import').addEventListener('change', async () => {
      await this.importFile($('job-import').files[0]);
      $('job-import').value = '';
    });
    const zone = section;
    zone.addEventListener('dragover', (event) => {
      if ([...event.dataTransfer.types].includes('Files')) {
        event.preventDefault();
        zone.classList.add('dropping');
      }
    });
    zone.addEventListener('dragleave', () => zone.classList.remove('dropping'));
    zone.addEventListener('drop', (event) => {
      event.preventDefault();
      zone.classList.remove('dropping');
      this.importFile(event.dataTransfer.files[0]);
    });
  }
}

// A table's header row, made again only when its texts change.
function showHeaders(row, texts) {
  if (row.childElementCount === texts.length && texts.every((text, i) => row.children[i].textContent === text))
    return;
  row.replaceChildren(...texts.map((text) => {
    const th = el('th', text);
    th.setAttribute('role', 'columnheader');
    th.scope = 'col';
    return th;
  }));
}

// Cells carry their roles and their column's name: on a phone each row is a
// card that labels its own figures.
function dataCell(text, header) {
  const td = el('td', text);
  td.setAttribute('role', 'cell');
  td.dataset.label = header;
  return td;
}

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

// Which job was open, kept per browser; nothing depends on it being there.
function localStorageGet(key) {
  try { return localStorage.getItem(key); } catch { return null; }
}
function localStorageSet(key, value) {
  try { localStorage.setItem(key, value); } catch { /* not kept: the last job opens instead */ }
}
