// @ts-check
// The few ways the page's scripts make and fill elements.

/**
 * An element, with its text when given.
 * @param {string} tag
 * @param {string} [text]
 * @returns {any}
 */
export function el(tag, text) {
  const element = document.createElement(tag);
  if (text !== undefined)
    element.textContent = text;
  return element;
}

/**
 * Looks up elements by id within root, which need not be in the document.
 * @param {ParentNode} root
 * @returns {(id: string) => any}
 */
export function within(root) {
  return (id) => root.querySelector(`#${id}`);
}

/**
 * Fills a list box with texts, an entry for each, and selects one. The list is
 * refilled only when its entries change: a screen reader announces a refilled
 * list again, and hearing the other lists at every choice drowns the one that
 * changed.
 * @param {HTMLSelectElement} box
 * @param {string[]} texts
 * @param {number} selected
 */
export function fillBox(box, texts, selected) {
  const same = box.options.length === texts.length &&
    texts.every((text, i) => box.options[i].text === text);
  if (!same)
    box.replaceChildren(...texts.map((text) => new Option(text, text)));
  if (box.selectedIndex !== selected)
    box.selectedIndex = selected;
}

/**
 * A table's header row, made again only when its texts change.
 * @param {HTMLElement} row
 * @param {string[]} texts
 */
export function showHeaders(row, texts) {
  if (row.childElementCount === texts.length && texts.every((text, i) => row.children[i].textContent === text))
    return;
  row.replaceChildren(...texts.map((text) => {
    const th = el('th', text);
    th.setAttribute('role', 'columnheader');
    th.scope = 'col';
    return th;
  }));
}

/**
 * A table's row; its cells carry their roles and their column's name, as the
 * narrow layout shows each row as a card that labels its own figures.
 * @param {(string | HTMLElement)[]} cells a text, or a cell made by dataCell
 * @param {string[]} headers
 * @returns {HTMLTableRowElement}
 */
export function dataRow(cells, headers) {
  const row = el('tr');
  row.setAttribute('role', 'row');
  row.append(...cells.map((cell, i) => (typeof cell === 'string' ? dataCell(cell, headers[i]) : cell)));
  return row;
}

/**
 * @param {string} text
 * @param {string} header
 * @returns {HTMLTableCellElement}
 */
export function dataCell(text, header) {
  const td = el('td', text);
  td.setAttribute('role', 'cell');
  td.dataset.label = header;
  return td;
}

/**
 * A list of texts.
 * @param {string[]} texts
 * @returns {HTMLUListElement}
 */
export function itemList(texts) {
  const list = el('ul');
  list.append(...texts.map((text) => el('li', text)));
  return list;
}
