// The page's behaviour: shows what the catalogue module answers. Every list,
// text, picture and rule comes from the module; this file only moves the
// user's choices in and the answers onto the page.
import { defaultUnit, language, onLanguageChange, preferredLanguage, speakWith, strings, useLanguage } from './language.js';

// The module is asked for once the markup's opening photograph is painted (or
// two seconds on): on a weak signal the two would share the line, and the
// lists, which wait for the module either way, get it no sooner for that.
async function loadCatalogue() {
  const photo = document.getElementById('type-picture');
  await Promise.race([photo.decode().catch(() => {}), new Promise((go) => setTimeout(go, 2000))]);
  await new Promise((go) => requestAnimationFrame(() => setTimeout(go)));
  // The compiled module travels beside its loader, which then finds it on its way.
  const preload = Object.assign(document.createElement('link'),
    { rel: 'preload', href: 'quorvel-web.wasm', as: 'fetch', type: 'application/wasm', crossOrigin: 'anonymous' });
  document.head.append(preload);
  return (await import('./quorvel-web.js')).default();
}

// The texts are shown as soon as they arrive, while the module still loads.
const [catalogue] = await Promise.all([loadCatalogue(), useLanguage(preferredLanguage())]);
speakWith(catalogue);

const $ = (id) => document.getElementById(id);
const company = $('company');
const type = $('type');
const size = $('size');

// A list is refilled only when its entries change: a screen reader announces
// a refilled list again, and hearing the other lists at every choice drowns
// the one that changed.
function fillBox(box, texts, selected) {
  const same = box.options.length === texts.length &&
    texts.every((text, i) => box.options[i].text === text);
  if (!same)
    box.replaceChildren(...texts.map((text) => new Option(text, text)));
  if (box.selectedIndex !== selected)
    box.selectedIndex = selected;
}

// A rough opening's accessible name goes on with its figure: reading the
// page, Orca says a status bar's name and not its content, and a name
// given by aria-label replaces the content. The name is the text the
// markup names for the label.
function showFigure(output, text) {
  output.value = text;
  output.setAttribute('aria-label', strings.namedValue(strings[output.dataset.sAriaLabel], text));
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
  showFigure($('feet-inches'), opening ? opening.feetInches : '');
  showFigure($('millimetres'), opening ? opening.millimetres : '');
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
const headers = document.querySelectorAll('#fit-answer th');

// Cells carry their roles: the narrow layout displays them as blocks.
function cell(row, text) {
  const td = row.insertCell();
  td.setAttribute('role', 'cell');
  td.dataset.label = headers[td.cellIndex].textContent;
  td.textContent = text;
  return td;
}

const measured = $('measured');
const unit = $('unit');
const tolerance = $('tolerance');
const fitStatus = $('fit-status');   // polite: the answer, as it follows the typing
const fitMessage = $('fit-message'); // an alert: what stops an answer, on request only
const fitProblem = $('fit-problem'); // the same while typing, shown and not announced

// Puts text in a region, as a paragraph of its own, so that a screen reader
// hears it whole. again: even when the words are those shown, so that asking
// again is answered again; otherwise an unchanged answer is left alone and
// not said at the next pause.
//
// Orca passes over a text inserted into a live region when it equals the
// last one it took, wherever that was: the same answer asked for twice, or
// a refusal first shown politely and then asked for, would go unheard. So
// every other text ends in a no-break space, which is not heard.
let evenTurn = false;
function say(region, text, again) {
  if (region.textContent.trim() === text && !again)
    return;
  if (!text) {
    region.replaceChildren();
    return;
  }
  const paragraph = document.createElement('p');
  evenTurn = !evenTurn;
  paragraph.textContent = evenTurn ? `${text}\u00a0` : text;
  region.replaceChildren(paragraph);
}

function showRows(matches) {
  const rows = $('fit-rows');
  rows.replaceChildren();
  for (const match of matches) {
    const row = rows.insertRow();
    row.setAttribute('role', 'row');
    cell(row, match.line);
    cell(row, match.type);
    cell(row, match.size);
    cell(row, match.feetInches);
    cell(row, match.millimetres);
    const gap = cell(row, gapFormat.format(match.totalGapMm));
    const parts = document.createElement('small');
    parts.textContent = ` ${strings.gapParts(gapFormat.format(match.widthGapMm), gapFormat.format(match.heightGapMm))}`;
    gap.append(document.createElement('br'), parts);
    cell(row, match.warning ?? '');
  }
  $('fit-answer').hidden = matches.length === 0;
}

// What is said of an answer: which measures were used when there were
// several, how many sizes fit and the nearest (with its warning), or why
// none does.
function summary(answer) {
  const [first] = answer.matches;
  const parts = [answer.measuresNote];
  if (!first)
    parts.push(answer.swappedHint ? strings.noSizeFitsSwapped(answer.swappedHint) : strings.noSizeFits);
  else
    parts.push(strings.sizesFit(answer.matches.length),
      strings.nearest(first.line, first.type, first.size, gapFormat.format(first.totalGapMm)),
      first.warning ? strings.warning(first.warning) : '');
  return parts.filter((part) => part !== '').join(' ');
}

// asked: the builder pressed Find sizes or Enter. Then the answer is said
// again even when it has not changed, and what stops an answer is an alert.
// While typing the answer is polite, and a refusal is only shown: a screen
// reader is not interrupted at every pause, and "36 1/2 x" is no mistake yet.
let fitShown = null; // {asked}: what showFit last showed, to show again in another language
function showFit(answer, asked) {
  fitShown = { asked };
  const matches = answer.matches ?? [];
  const refused = answer.error !== undefined;
  const message = refused ? answer.error : summary(answer);
  let status = '';
  let alert = '';
  let shown = '';
  if (matches.length > 0)
    status = message;
  else if (asked)
    alert = message;
  else if (!refused)
    status = message;
  else if (measured.value.trim() !== '')
    shown = message;
  showRows(matches);
  say(fitStatus, status, asked);
  say(fitMessage, alert, asked);
  say(fitProblem, shown);
  measured.setAttribute('aria-invalid', String(alert !== '' && refused));
}

function findSizes() {
  return catalogue.findSizes(measured.value, unit.value, tolerance.value);
}

// The answer follows the typing once the builder pauses.
const TypingPauseMs = 400;
let typingPause = 0;
function answerAfterPause() {
  clearTimeout(typingPause);
  typingPause = setTimeout(() => showFit(findSizes(), false), TypingPauseMs);
}
measured.addEventListener('input', answerAfterPause);
tolerance.addEventListener('input', answerAfterPause);

// The unit last chosen is the builder's habit: the page opens with it;
// until there is one, the language's.
const unitKey = 'quorvel.fit.unit';
function rememberedUnit() {
  try {
    return localStorage.getItem(unitKey);
  } catch {
    return null; // storage switched off: the page's own default
  }
}
unit.addEventListener('change', () => {
  try {
    localStorage.setItem(unitKey, unit.value);
  } catch {
    // Not remembered, but still used for this answer.
  }
  answerAfterPause();
});
const chosenUnit = () => [...unit.options].some((option) => option.value === rememberedUnit());
unit.value = chosenUnit() ? rememberedUnit() : defaultUnit();

$('fit').addEventListener('submit', (event) => {
  event.preventDefault();
  clearTimeout(typingPause);
  showFit(findSizes(), true);
});

fillBox(company, catalogue.brands(), 0);
show(catalogue.chooseBrand(company.value));
$('tolerance').value = String(catalogue.defaultTolerance());

// Another language: the module's messages and everything shown again, the
// typing and every choice kept. A builder who has chosen no unit and typed
// nothing gets the language's unit, as on opening the page.
onLanguageChange(() => {
  show(catalogue.state());
  if (!chosenUnit() && measured.value.trim() === '')
    unit.value = defaultUnit();
  if (fitShown) {
    clearTimeout(typingPause);
    showFit(findSizes(), fitShown.asked);
  }
  showLanguageSwitch();
});

const languageButtons = document.querySelectorAll('#languages button');
function showLanguageSwitch() {
  for (const button of languageButtons)
    button.setAttribute('aria-pressed', String(button.dataset.language === language));
}
for (const button of languageButtons) {
  button.addEventListener('click', () => {
    if (button.dataset.language !== language)
      useLanguage(button.dataset.language, { remember: true });
  });
}
showLanguageSwitch();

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
