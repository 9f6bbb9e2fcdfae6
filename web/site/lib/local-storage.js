// @ts-check
// The builder's preferences kept in this browser (the language, the unit, the
// job last open): nothing of the builder's work, and nothing depends on them
// being there. Where the browser keeps no site data they are simply not kept.

/**
 * @param {string} key
 * @returns {string | null}
 */
export function kept(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

/**
 * @param {string} key
 * @param {string} value
 */
export function keep(key, value) {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Not kept: the page's own default next time.
  }
}
