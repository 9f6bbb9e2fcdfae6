// @ts-check
// The Job view: a builder's jobs, each a window schedule of measured
// openings with the size chosen for each. The job's state (state.js) holds
// and stores them; the parts of the view below show it and call it, and
// each shows itself again when the page's language changes.
import { onLanguageChange, showStrings, strings } from '../language.js';
import { within } from '../lib/dom.js';
import { say } from '../lib/live-region.js';
import { startJobBar } from './job-bar.js';
import { startStatus } from './status-view.js';
import { OpeningForm } from './opening-form.js';
import { startSchedule } from './schedule-view.js';
import { PhotosView } from './photos-view.js';
import { startOrderSummary } from './order-view.js';
import { startFiles } from './files.js';
import { startMerge } from './merge-view.js';
import { startPrinting } from './print.js';
import { JobState } from './state.js';

/** @typedef {import('../quorvel-web.js').Catalogue} Catalogue */

export class JobView {
  // The view's texts and styles, ready to be shown before the jobs are read.
  /** @param {Catalogue} catalogue */
  static async load(catalogue) {
    // The view's content comes from a template, so it is never in the
    // document before this runs; the page's router puts it in and takes it out.
    const template = /** @type {HTMLTemplateElement} */ (document.getElementById('job-template'));
    const content = /** @type {HTMLElement} */ (template.content.firstElementChild);
    showStrings(content);
    await new Promise((resolve) => {
      const sheet = document.createElement('link');
      sheet.rel = 'stylesheet';
      sheet.href = 'job.css';
      sheet.onload = sheet.onerror = resolve;
      document.head.append(sheet);
    });
    return new JobView(catalogue, content);
  }

  /**
   * @param {Catalogue} catalogue
   * @param {HTMLElement} content
   */
  constructor(catalogue, content) {
    this.content = content;
    this.section = /** @type {HTMLElement} */ (document.getElementById('job-view'));
    const $ = within(content);
    // The markup's texts first: the parts then write their own over them.
    onLanguageChange(() => showStrings(content));
    /** @type {() => string} what was said on arrival, worded in the page's language of the moment */
    this.openedWords = () => '';
    onLanguageChange(() => say($('job-opened'), this.openedWords()));
    const state = new JobState(catalogue);
    this.state = state;
    /** @type {() => void} */
    this.markOpened = () => {};
    /** @type {Promise<void>} the stored jobs read */
    this.opened = new Promise((resolve) => { this.markOpened = () => resolve(); });
    startStatus(state, $, this.section);
    startJobBar(state, $);
    const form = new OpeningForm(state, $);
    startSchedule(state, $, form, new PhotosView(state, $));
    startOrderSummary(state, $);
    startFiles(state, $, this.section);
    startMerge(state, $);
    startPrinting(state, $);
    // A newer page has the database: nothing here can be stored any more.
    state.addEventListener('change', (event) => {
      if (/** @type {CustomEvent} */ (event).detail.closed) {
        for (const control of content.querySelectorAll('input, select, button'))
          /** @type {HTMLInputElement} */ (control).disabled = true;
      }
    });
  }

  // Opens the store and the job open on the last visit.
  async open() {
    await this.state.openStore();
    const $ = within(this.content);
    // A database of a newer page stays closed to this one.
    for (const control of [$('job-pick'), $('job-new'), $('job-import')])
      control.disabled = !this.state.store;
    await this.state.load();
    this.section.dataset.ready = 'true';
    this.markOpened();
  }

  // The builder came to the view by its link: the focus on its heading, as
  // a screen reader's user expects of a new page, and the open job said,
  // or that there is none, once the jobs are read.
  async arrived() {
    /** @type {HTMLElement} */ (document.getElementById('job-heading')).focus();
    await this.opened;
    const job = this.state.job;
    const count = this.state.openings.length;
    this.openedWords = () => (job ? strings.openJobSaid(job.name, count) : strings.noJob);
    say(within(this.content)('job-opened'), this.openedWords(), true);
  }
}
