// @ts-check
// Which language the page speaks, and its texts. The page opens in the
// language the builder last chose on it, or else the first of the browser's
// languages the page has (English when it has none of them). `strings` is
// the language's text table (lang/CODE.js); modules that import it see a
// switch at once, and onLanguageChange tells them to show it.
import { keep, kept } from './lib/local-storage.js';

export const Languages = ['ko', 'en'];


const languageKey = 'quorvel.language';

export let language = 'en';
/** @type {any} the language's table, lang/CODE.js */
export let strings = null;

const listeners = [];

// The code the page opens in: the builder's choice, kept in this browser,
// or the browser's languages in order of preference.
export function preferredLanguage() {
  const chosen = kept(languageKey);
  if (chosen !== null && Languages.includes(chosen))
    return chosen;
  for (const tag of navigator.languages ?? [navigator.language]) {
    const code = String(tag).toLowerCase().split('-')[0];
    if (Languages.includes(code))
      return code;
  }
  return 'en';
}

// The catalogue module, once it is loaded: it says the messages in the
// page's language and knows which unit its builders measure in.
/** @type {import('./quorvel-web.js').Catalogue | null} */
let catalogue = null;

/** @param {import('./quorvel-web.js').Catalogue} module */
export function speakWith(module) {
  catalogue = module;
  catalogue.setLanguage(language);
}

/** @returns {import('./quorvel-web.js').Unit} */
export function defaultUnit() {
  return /** @type {import('./quorvel-web.js').Catalogue} */ (catalogue).defaultUnit();
}

// The browser's own locale for dates in the page's language: the first of
// its languages in it (a date in "en-GB" stays as that builder reads dates).
export function locale() {
  return (navigator.languages ?? []).find((tag) => tag.toLowerCase().split('-')[0] === language) ?? language;
}

// Loads the language's texts and shows them in the document's markup and
// then, through the listeners, in what the scripts wrote. remember: the
// builder chose it, so the page opens in it next time.
let asked = 0;
export async function useLanguage(code, { remember = false } = {}) {
  // Kept at once: a reload right after the choice opens in it.
  if (remember)
    keep(languageKey, code);
  const ticket = ++asked;
  const table = (await import(`./lang/${code}.js`)).strings;
  if (ticket !== asked)
    return; // another language was asked for meanwhile: that one is shown
  language = code;
  strings = table;
  // Before the listeners show anything: the module's messages and unit too.
  catalogue?.setLanguage(code);
  document.documentElement.lang = code;
  showStrings(document);
  for (const listener of listeners)
    listener(code);
}

export function onLanguageChange(listener) {
  listeners.push(listener);
}

// Fills an element's markup from the texts: data-s="key" sets the text,
// data-s-NAME="key" the attribute NAME. root need not be in the document
// (the Job view's content is kept outside it while not shown).
export function showStrings(root) {
  for (const element of [root, ...root.querySelectorAll('*')]) {
    for (const { name, value } of [...(element.attributes ?? [])]) {
      if (name === 'data-s')
        element.textContent = strings[value];
      else if (name.startsWith('data-s-'))
        element.setAttribute(name.slice('data-s-'.length), strings[value]);
    }
  }
}
