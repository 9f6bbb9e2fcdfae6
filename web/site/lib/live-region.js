// @ts-check
// Puts text in a live region, as a paragraph of its own, so that a screen
// reader hears it whole. again: even when the words are those shown, so that
// asking again is answered again; otherwise an unchanged text is left alone
// and not said once more.
//
// Orca passes over a text inserted into a live region when it equals the
// last one it took, wherever that was: the same answer asked for twice, or
// a refusal first shown politely and then asked for, would go unheard. So
// every other text ends in a no-break space, which is not heard.
import { el } from './dom.js';

let evenTurn = false;
/**
 * @param {HTMLElement} region
 * @param {string} text
 * @param {boolean} [again]
 */
export function say(region, text, again = false) {
  if ((region.textContent ?? '').trim() === text && !again)
    return;
  if (!text) {
    region.replaceChildren();
    return;
  }
  evenTurn = !evenTurn;
  region.replaceChildren(el('p', evenTurn ? `${text}\u00a0` : text));
}
