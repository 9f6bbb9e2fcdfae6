// @ts-check
// The order summary: how many windows of each size the open job needs, in
// the catalogue's order, and how many openings have no size yet.
import { onLanguageChange, strings } from '../language.js';
import { dataRow, showHeaders } from '../lib/dom.js';

/**
 * @param {import('./state.js').JobState} state
 * @param {(id: string) => any} $
 */
export function startOrderSummary(state, $) {
  // Asked of the catalogue once for each list of openings.
  let summarised = null;
  let summary = state.catalogue.orderSummary([]);

  function show() {
    if (summarised !== state.openings) {
      summarised = state.openings;
      summary = state.catalogue.orderSummary(state.openings);
    }
    const headers = ['line', 'type', 'size', 'quantity'].map((key) => strings.columns[key]);
    showHeaders($('summary-head'), headers);
    $('summary-rows').replaceChildren(...summary.lines.map((line) =>
      dataRow([line.line, line.type, line.size, String(line.quantity)], headers)));
    $('summary-unsized').hidden = summary.unsizedOpenings === 0;
    $('summary-unsized').textContent = strings.unsized(summary.unsizedOpenings, summary.unsizedQuantity);
  }

  state.addEventListener('change', (event) => {
    if (/** @type {CustomEvent<import('./records.js').Change>} */ (event).detail.openings && state.job)
      show();
  });
  onLanguageChange(() => {
    if (state.job)
      show();
  });
}
