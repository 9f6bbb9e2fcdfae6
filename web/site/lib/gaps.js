// @ts-check
// Gaps to a tenth of a millimetre: a tape measure reads no finer.
const format = new Intl.NumberFormat('en', { maximumFractionDigits: 1 });

/**
 * @param {number} mm
 * @returns {string}
 */
export function gapText(mm) {
  return format.format(mm);
}
