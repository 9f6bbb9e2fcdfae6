// The page's behaviour: shows what the catalogue module answers. Every list,
// text, picture and rule comes from the module; this file only moves the
// user's choices in and the answers onto the page.
import createQuorvel from './quorvel-web.js';

const catalogue = await createQuorvel();

const $ = (id) => document.getElementById(id);
const company = $('company');
const type = $('type');
const size = $('size');

function fillBox(box, texts, selected) {
  box.replaceChildren(...texts.map((text) => new Option(text, text)));
  box.selectedIndex = selected;
}

function showPicture(img, slot, alt) {
  img.hidden = !slot;
  if (!slot)
    return;
  img.srcset = `${slot.src2x} 2x`;
  img.src = slot.src;
  img.alt = slot.noImage ? catalogue.noPictureNote() : alt;
}

function show(state) {
  fillBox(type, state.types, state.typeIndex);
  fillBox(size, state.sizes, state.sizeIndex);

  const opening = state.roughOpening;
  $('feet-inches').value = opening ? opening.feetInches : '';
  $('millimetres').value = opening ? opening.millimetres : '';
  $('no-opening').hidden = Boolean(opening) || state.sizeIndex < 0;

  showPicture($('type-picture'), state.typePicture, state.types[state.typeIndex] ?? '');
  showPicture($('size-picture'), state.sizePicture, state.sizes[state.sizeIndex] ?? '');

  $('notes').replaceChildren(...state.notes.filter((note) => note !== '').map((note) => {
    const item = document.createElement('li');
    item.textContent = note;
    return item;
  }));
}

company.addEventListener('change', () => show(catalogue.chooseBrand(company.value)));
type.addEventListener('change', () => show(catalogue.chooseType(type.selectedIndex)));
size.addEventListener('change', () => show(catalogue.chooseSize(size.selectedIndex)));

// Gaps to a tenth of a millimetre: a tape measure reads no finer.
const gapFormat = new Intl.NumberFormat('en', { maximumFractionDigits: 1 });

// The column headers, also shown beside each figure on a narrow screen.
const headers = [...document.querySelectorAll('#fit-answer th')].map((th) => th.textContent);

// Cells carry their roles: the narrow layout displays them as blocks.
function cell(row, text) {
  const td = row.insertCell();
  td.setAttribute('role', 'cell');
  td.dataset.label = headers[td.cellIndex];
  td.textContent = text;
  return td;
}

function showFit(answer) {
  const message = $('fit-message');
  const table = $('fit-answer');
  const rows = $('fit-rows');
  if (answer.error || answer.matches.length === 0) {
    message.textContent = answer.error ||
      'No offered size fits this opening within the tolerance. Check the measure and the unit, or allow a larger tolerance.';
    table.hidden = true;
    rows.replaceChildren();
    return;
  }
  message.textContent = '';
  rows.replaceChildren();
  for (const match of answer.matches) {
    const row = rows.insertRow();
    row.setAttribute('role', 'row');
    cell(row, match.line);
    cell(row, match.type);
    cell(row, match.size);
    cell(row, match.feetInches);
    cell(row, match.millimetres);
    const gap = cell(row, gapFormat.format(match.totalGapMm));
    const parts = document.createElement('small');
    parts.textContent = ` width ${gapFormat.format(match.widthGapMm)}, height ${gapFormat.format(match.heightGapMm)}`;
    gap.append(document.createElement('br'), parts);
  }
  table.hidden = false;
}

$('fit').addEventListener('submit', (event) => {
  event.preventDefault();
  showFit(catalogue.findSizes($('measured').value, $('unit').value, $('tolerance').value));
});

fillBox(company, catalogue.brands(), 0);
show(catalogue.chooseBrand(company.value));
$('tolerance').value = String(catalogue.defaultTolerance());
for (const control of [company, type, size, document.querySelector('#fit button')])
  control.disabled = false;
document.body.dataset.ready = 'true';

// The Job view, its code and its stored jobs, only once it is asked for:
// a look-up never waits for them.
if (location.hash === '#job')
  import('./job.js').then(({ startJobView }) => startJobView(catalogue));
else {
  window.addEventListener('hashchange', () =>
    import('./job.js').then(({ startJobView }) => startJobView(catalogue)), { once: true });
}

// Cached for use without a network once the page has what it needs and the
// browser is idle: filling the cache must not hold up the first answer.
if ('serviceWorker' in navigator) {
  const register = () => {
    const idle = window.requestIdleCallback ?? ((callback) => setTimeout(callback, 1));
    // Refused where the browser keeps no site data: the page works on without it.
    idle(() => navigator.serviceWorker.register('sw.js').catch(() => {}));
  };
  if (document.readyState === 'complete')
    register();
  else
    window.addEventListener('load', register);
}
