// @ts-check
// What the Job view says: a notice above it, an alert of what went wrong,
// the status line after each edit and the one undo it offers. Each is a
// function that words it in the page's language of the moment, so that a
// switch of language words it again; each change fires one `change` event,
// whose detail says what changed, for the views to show it.

/** @typedef {import('./records.js').Change} Change */
/** @typedef {{ openingId?: string }} Restored what an undo brought back */

export class SaidState extends EventTarget {
  constructor() {
    super();
    // An alert's entries are a paragraph's text or a list's texts.
    this.notice = () => '';
    /** @type {() => (string | string[])[]} */
    this.alert = () => [];
    this.status = () => '';
    /** @type {(() => Promise<Restored | void>) | null} what the status line's Undo does */
    this.undoAction = null;
  }

  /** @param {Change} detail */
  changed(detail) {
    this.dispatchEvent(new CustomEvent('change', { detail }));
  }

  setNotice(text) {
    this.notice = text;
    this.changed({ said: true });
  }

  setAlert(lines) {
    this.alert = lines;
    this.changed({ said: true });
  }

  /** @param {(() => Promise<Restored | void>) | null} [undo] */
  say(text, undo = null) {
    this.status = text;
    this.undoAction = undo;
    this.changed({ said: true });
  }

  // Answers what came back, for the view to put the focus on it.
  /** @returns {Promise<Restored | void>} */
  async undo() {
    const undo = this.undoAction;
    this.say(() => '');
    return undo?.().catch(() => {});
  }
}
