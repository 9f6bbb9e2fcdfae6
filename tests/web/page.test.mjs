// The job-site page in Debian's chromium, used as a person uses it: the real
// lists, the fit form and its button, a reload with the network gone. What
// it shows is compared with the native catalogue's own output.
//
//   node page.test.mjs SITE CHART CATALOGUE_JSON
// SITE: the built page; CHART: quorvel-chart; CATALOGUE_JSON: a program that
// prints the catalogue's lines and notes as JSON.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { field as box, journeyArguments, launch, openPage, parseCsv, serve, stop } from './browser.mjs';

const [site, chart, catalogueJson] = journeyArguments(import.meta.url, 'SITE CHART CATALOGUE_JSON');

// ---------------------------------------------------------------- native side

// The chart in English, whatever this machine's locale: the page under test is.
const chartEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8', LANGUAGE: '', LC_ALL: '' };

// Every size of both lines, in the lists' order, with its two texts.
const sizes = parseCsv(execFileSync(chart, ['--csv', '-'], { env: chartEnv, encoding: 'utf8' }))
  .slice(1)
  .map(([line, type, size, feetInches, millimetres]) => ({ line, type, size, feetInches, millimetres }));
const native = JSON.parse(execFileSync(catalogueJson, { env: chartEnv, encoding: 'utf8' }));

const lines = [...new Set(sizes.map((s) => s.line))];
const typesOf = (line) => [...new Set(sizes.filter((s) => s.line === line).map((s) => s.type))];
const sizesOf = (line, type) => sizes.filter((s) => s.line === line && s.type === type);
function notesOf(line, type) {
  const own = native.ownNotes.find((n) => n.brand === line && n.type === type);
  const notes = own ? own.notes : native.brands.find((b) => b.brand === line).notes;
  return notes.filter((note) => note !== '');
}

// ---------------------------------------------------------------- page side

// The rough openings: statuses named by what they are, their figure their
// content, so that the figure is said once.
const FeetInchesName = 'Rough opening, feet and inches';
const MillimetresName = 'Rough opening, millimetres';
const feetInches = (page) => page.getByRole('status', { name: FeetInchesName, exact: true });
const millimetres = (page) => page.getByRole('status', { name: MillimetresName, exact: true });

// Which of the three lists have had their entries replaced since the last call.
async function watchLists(page) {
  await page.evaluate(() => {
    window.refilled = new Set();
    for (const id of ['company', 'type', 'size'])
      new MutationObserver(() => window.refilled.add(id))
        .observe(document.getElementById(id), { childList: true });
  });
}
async function refilledLists(page) {
  return page.evaluate(() => {
    const ids = [...window.refilled].sort();
    window.refilled.clear();
    return ids;
  });
}

async function entries(select) {
  return select.evaluate((s) => ({
    texts: [...s.options].map((o) => o.text),
    selected: s.selectedIndex,
  }));
}

// Waits until the picture has loaded and answers its alt text and pixel width.
async function picture(page, id) {
  const img = page.locator(`#${id}`);
  await page.waitForFunction((id) => {
    const img = document.getElementById(id);
    return !img.hidden && img.complete && img.naturalWidth > 0;
  }, id);
  return img.evaluate((img) => ({ alt: img.alt, width: img.naturalWidth, src: img.currentSrc }));
}

// How many pixels of the picture's file are not fully opaque.
async function seeThroughPixels(page, id) {
  return page.evaluate(async (id) => {
    const img = document.getElementById(id);
    const bitmap = await createImageBitmap(await (await fetch(img.currentSrc)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const { data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    let count = 0;
    for (let i = 3; i < data.length; i += 4)
      count += data[i] < 255 ? 1 : 0;
    return count;
  }, id);
}

async function chooseAndCheckSize(page, expected) {
  await box(page, 'SIZE').selectOption({ label: expected.size });
  // Found by a name that holds the figure, and showing the stored text exactly.
  assert.equal(await feetInches(page).textContent(), expected.feetInches, expected.size);
  assert.equal(await millimetres(page).textContent(), expected.millimetres, expected.size);
  // Choosing a size leaves the lists' entries alone.
  assert.deepEqual(await refilledLists(page), [], expected.size);
  const listed = expected.millimetres !== '';
  assert.equal(await page.getByText('No rough opening is listed for this size.').isVisible(), !listed,
    `${expected.type} ${expected.size}`);
  const drawing = await picture(page, 'size-picture');
  assert.equal(drawing.alt, expected.size);
  // The drawing for the screen's density: 116 by 107, from a file of twice that.
  assert.equal(drawing.width, 116, drawing.src);
  assert.match(drawing.src, /@2x\.png$/);
}

async function fitAnswer(page, { measured, unit, tolerance }) {
  await page.getByLabel('Measured opening', { exact: true }).fill(measured);
  await page.getByLabel('Unit', { exact: true }).selectOption({ label: unit });
  await page.getByLabel('Tolerance (mm)', { exact: true }).fill(tolerance);
  await page.getByRole('button', { name: 'Find sizes' }).click();
  const alert = (await page.getByRole('alert').textContent()).trim();
  return { alert, rows: await shownRows(page) };
}

// The fit table's rows as shown, each cell's first line; [] with no table.
async function shownRows(page) {
  const table = page.getByRole('table', { name: 'Sizes that fit' });
  return await table.isVisible()
    ? table.locator('tbody tr').evaluateAll((trs) => trs.map((tr) =>
      [...tr.cells].map((td) => td.firstChild?.textContent ?? '')))
    : [];
}

// ---------------------------------------------------------------- the tests

let served;
let browser;

before(async () => {
  served = await serve(site);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  if (served)
    await stop(served.server);
});

describe('the catalogue through the page\'s lists', () => {
  test('the lists hold the window\'s entries in order, and each choice selects what the window selects', async () => {
    const page = await openPage(browser.context, served.url);
    assert.deepEqual(await entries(box(page, 'COMPANY')), { texts: lines, selected: 0 });
    // The first size's rough opening, as the accessibility tree holds it: its
    // figure once, as the status's content and not in its name.
    const first = sizesOf(lines[0], typesOf(lines[0])[0])[0];
    const snapshot = await page.locator('.result').ariaSnapshot();
    assert.ok(snapshot.includes(`- status "${MillimetresName}": ${first.millimetres}`), snapshot);
    assert.equal(snapshot.split(first.millimetres).length - 1, 1, snapshot);
    await watchLists(page);
    // A list is refilled only when its entries change: a screen reader
    // announces a refilled list again.
    const refilledBy = (before, after) => ['size', 'type'].filter((id) =>
      JSON.stringify(before[id].texts) !== JSON.stringify(after[id].texts)).sort();
    const current = async () => ({ type: await entries(box(page, 'TYPE')), size: await entries(box(page, 'SIZE')) });
    // The first line again at the end, chosen after the other one; the same
    // line twice in a row changes nothing.
    for (const line of [...lines, lines[0], lines[0]]) {
      let before = await current();
      await box(page, 'COMPANY').selectOption({ label: line });
      const types = typesOf(line);
      assert.deepEqual(await entries(box(page, 'TYPE')), { texts: types, selected: 0 }, line);
      assert.deepEqual(await entries(box(page, 'SIZE')),
        { texts: sizesOf(line, types[0]).map((s) => s.size), selected: 0 }, line);
      assert.deepEqual(await refilledLists(page), refilledBy(before, await current()), line);
      for (const type of types) {
        before = await current();
        await box(page, 'TYPE').selectOption({ label: type });
        assert.deepEqual(await entries(box(page, 'TYPE')), { texts: types, selected: types.indexOf(type) });
        assert.deepEqual(await entries(box(page, 'SIZE')),
          { texts: sizesOf(line, type).map((s) => s.size), selected: 0 }, `${line} ${type}`);
        assert.deepEqual(await refilledLists(page), refilledBy(before, await current()), `${line} ${type}`);
        assert.deepEqual(await page.locator('#notes li').allTextContents(), notesOf(line, type),
          `${line} ${type}`);
        const photo = await picture(page, 'type-picture');
        assert.equal(photo.alt, type);
        assert.equal(photo.width, 220, photo.src);
        assert.match(photo.src, /@2x\.jpg$/);
        // Photographs are shown whole: their colour-keyed pixels do not speckle them.
        assert.equal(await seeThroughPixels(page, 'type-picture'), 0, photo.src);
      }
    }
  });

  test('the opening pictures are on the screen before the module arrives, and are the ones it then shows', async () => {
    const shown = (page) => page.evaluate(() => ['type-picture', 'size-picture'].map((id) => {
      const img = document.getElementById(id);
      return { id, painted: !img.hidden && img.complete && img.naturalWidth > 0, src: img.currentSrc };
    }));
    // The module held back, on a first visit (a service worker would answer
    // past the hold): what the markup alone shows.
    const fresh = await launch();
    const early = fresh.context.pages()[0];
    let held;
    const arrived = new Promise((resolve) => { held = resolve; });
    await early.route('**/quorvel-web.js', async (route) => { await arrived; await route.continue(); });
    try {
      await early.goto(served.url);
      await early.waitForFunction(() => ['type-picture', 'size-picture'].every((id) =>
        document.getElementById(id).complete && document.getElementById(id).naturalWidth > 0));
      assert.equal(await box(early, 'COMPANY').isDisabled(), true);
      const before = await shown(early);
      held();
      await early.waitForSelector('body[data-ready="true"]');
      assert.deepEqual(await shown(early), before);
      assert.ok(before.every((picture) => picture.painted && /@2x\./.test(picture.src)), JSON.stringify(before));
    } finally {
      held();
      await fresh.close();
    }
  });

  test('every size of every type shows both stored texts, or says it has none', async () => {
    const page = await openPage(browser.context, served.url);
    await watchLists(page);
    let checked = 0;
    for (const line of lines) {
      await box(page, 'COMPANY').selectOption({ label: line });
      for (const type of typesOf(line)) {
        await box(page, 'TYPE').selectOption({ label: type });
        await refilledLists(page);
        const expected = sizesOf(line, type);
        // A new type starts on its first size, even after another was chosen.
        assert.equal(await box(page, 'SIZE').evaluate((s) => s.selectedIndex), 0);
        for (const size of [...expected.slice(1), expected[0]]) {
          await chooseAndCheckSize(page, size);
          ++checked;
        }
      }
    }
    assert.equal(checked, sizes.length);
    assert.ok(sizes.some((s) => s.millimetres === ''), 'the catalogue has sizes without a row');
    assert.deepEqual(browser.errors, []);
  });
});

describe('which sizes fit', () => {
  // Where quorvel-chart answers the same question, the page must give its rows.
  const chartKnowsFit = spawnSync(chart, ['--fit', '609 x 457', '--unit', 'mm', '--csv', '-'],
    { env: chartEnv }).status === 0;

  function chartFit({ measured, unit, tolerance }) {
    const run = spawnSync(chart, ['--fit', measured, '--unit', unit === 'mm' ? 'mm' : 'in',
      '--tolerance', tolerance, '--csv', '-'], { env: chartEnv, encoding: 'utf8' });
    return run;
  }

  // The chart's rows: the five texts, the total gap, and the warning about the
  // size's figures ('' for none; null from a chart without the column).
  function chartRows(c) {
    const run = chartFit(c);
    assert.equal(run.status, 0, `${c.measured}: ${run.stderr}`);
    const [header, ...records] = parseCsv(run.stdout);
    const gap = header.findIndex((name) => /^total gap/i.test(name));
    const warning = header.findIndex((name) => /warning/i.test(name));
    assert.ok(gap >= 0, header.join());
    return records.map((r) => ({ texts: r.slice(0, 5), gap: Number(r[gap]), warning: warning < 0 ? null : r[warning] }));
  }

  // The page's rows hold the chart's, gaps to a tenth of a millimetre, and each
  // size's warning in the last column.
  function assertSameRows(shown, expected, what) {
    assert.deepEqual(shown.map((r) => r.slice(0, 5)), expected.map((r) => r.texts), what);
    shown.forEach((row, i) => {
      assert.ok(Math.abs(Number(row[5]) - expected[i].gap) <= 0.051, `${what}: ${row.join(' | ')} / ${expected[i].gap}`);
      if (expected[i].warning !== null)
        assert.equal(row[6], expected[i].warning, `${what}: ${row.join(' | ')}`);
    });
  }

  // first: the nearest size as [line, type, size, gap]; count: how many fit.
  const cases = [
    { measured: '609 x 457', unit: 'mm', tolerance: '0', first: ['WEATHER SEAL', 'AWNING', '2016', '0'] },
    { measured: '927 x 1219', unit: 'mm', tolerance: '25' },
    { measured: '927x1,219', unit: 'mm', tolerance: '25' },
    { measured: '36 1/2 x 48', unit: 'inches', tolerance: '25' },
    { measured: '36.5 x 48', unit: 'inches', tolerance: '25' },
    { measured: '3\'-0 1/2" x 4\'-0"', unit: 'mm', tolerance: '25' },
    { measured: '1,624 x 1,219', unit: 'mm', tolerance: '10',
      first: ['WEATHER SEAL', 'BAY', '1640/3040/1640', '0'] },
    { measured: '2,438 x 610', unit: 'mm', tolerance: '1', first: ['WEATHER SEAL', 'ELLIPSE', '8020', '1'] },
    { measured: '1930 x 1230', unit: 'mm', tolerance: '100' },
  ];
  const noFit = [
    { measured: '100 x 100', unit: 'mm', tolerance: '25' },
    { measured: '609 x 457', unit: 'inches', tolerance: '25' },
  ];
  const badInput = [
    { measured: '', unit: 'mm', tolerance: '25' },
    { measured: 'wide x high', unit: 'mm', tolerance: '25' },
    { measured: '927', unit: 'mm', tolerance: '25' },
    { measured: '0 x 1219', unit: 'mm', tolerance: '25' },
    { measured: '-927 x 1219', unit: 'mm', tolerance: '25' },
    { measured: '20000 x 1219', unit: 'mm', tolerance: '25' },
    { measured: 'NaN x Infinity', unit: 'inches', tolerance: '25' },
    { measured: '9'.repeat(5000) + ' x 1', unit: 'mm', tolerance: '25' },
    { measured: '927 x 1219', unit: 'mm', tolerance: 'lots' },
    { measured: '927 x 1219', unit: 'mm', tolerance: '-1' },
    // Millimetres typed with inches chosen: the message suggests millimetres.
    { measured: '927 x 1219', unit: 'inches', tolerance: '25' },
  ];

  test('a table of measured openings lists the sizes that fit, nearest first', async () => {
    const page = await openPage(browser.context, served.url);
    assert.equal(await page.getByLabel('Tolerance (mm)', { exact: true }).inputValue(), '25');
    for (const c of cases) {
      const { alert, rows } = await fitAnswer(page, c);
      assert.equal(alert, '', c.measured);
      assert.ok(rows.length > 0, c.measured);
      if (c.first)
        assert.deepEqual([...rows[0].slice(0, 3), rows[0][5]], c.first, c.measured);
      const gaps = rows.map((r) => Number(r[5]));
      assert.deepEqual(gaps, [...gaps].sort((a, b) => a - b), `${c.measured}: nearest first`);
      for (const row of rows) {
        const stored = sizes.find((s) => s.line === row[0] && s.type === row[1] && s.size === row[2]);
        assert.ok(stored, row.join(' | '));
        assert.deepEqual(row.slice(3, 5), [stored.feetInches, stored.millimetres], row.join(' | '));
        assert.ok(Number(row[5]) >= 0 && Number(row[5]) <= 2 * Number(c.tolerance), row.join(' | '));
      }
      if (chartKnowsFit)
        assertSameRows(rows, chartRows(c), c.measured);
    }
    // The same opening typed three ways gives the same sizes.
    const [mm, grouped] = [cases[1], cases[2]];
    assert.deepEqual((await fitAnswer(page, mm)).rows, (await fitAnswer(page, grouped)).rows);
  });

  test('each INTEGRITY size\'s own feet-and-inches text, typed back, lists it with gap 0, as the chart does',
    { skip: !chartKnowsFit }, async () => {
      const page = await openPage(browser.context, served.url);
      const own = sizes.filter((s) => s.line === 'INTEGRITY' && s.feetInches !== '');
      const texts = [...new Set(own.map((s) => s.feetInches))];
      assert.ok(texts.includes('2\'-6 1/2" x 4\'-0 1/4"'), 'IDH3048\'s opening'); // the builder's report
      for (const [i, text] of texts.entries()) {
        // The marks say the unit, whichever the list shows.
        const c = { measured: text, unit: i % 2 ? 'mm' : 'inches', tolerance: '0' };
        const { alert, rows } = await fitAnswer(page, c);
        assert.equal(alert, '', text);
        assertSameRows(rows, chartRows(c), text);
        for (const size of own.filter((s) => s.feetInches === text))
          assert.ok(rows.some((r) => r[0] === size.line && r[1] === size.type && r[2] === size.size && r[5] === '0'),
            `${size.size}: ${text}`);
      }
    });

  test('the catalogue\'s notes: the measure used, width and height swapped, a size whose figures disagree',
    { skip: !chartKnowsFit }, async () => {
      const page = await openPage(browser.context, served.url);
      const status = async () => (await answerRegion(page).textContent()).trim();

      // Three widths and two heights: the smallest of each, said first.
      const several = { measured: '36 1/2 / 36 3/8 / 36 5/8 x 48 1/4 / 48 1/8', unit: 'inches', tolerance: '25' };
      const smallest = { ...several, measured: '36 3/8 x 48 1/8' };
      let answer = await fitAnswer(page, several);
      assert.equal(answer.alert, '');
      assertSameRows(answer.rows, chartRows(smallest), several.measured);
      assert.match(await status(), /^Smallest of 3 widths.*36 3\/8.*48 1\/8.*\. \d+ sizes? fits?\./);

      // Height first: nothing listed, and the hint says how many the other way round fit.
      const right = { measured: '2\'-6 1/2" x 4\'-0 1/4"', unit: 'inches', tolerance: '25' };
      answer = await fitAnswer(page, { ...right, measured: '4\'-0 1/4" x 2\'-6 1/2"' });
      assert.deepEqual(answer.rows, []);
      const count = chartRows(right).length;
      assert.ok(answer.alert.includes(`width comes first: ${right.measured} fits ${count} size${count === 1 ? '' : 's'}`),
        answer.alert);

      // A size whose two stored figures disagree, typed as its millimetre text.
      const patio = sizes.find((s) => s.line === 'WEATHER SEAL' && s.type === 'PATIO DOOR' && s.size === '2868');
      const c = { measured: patio.millimetres, unit: 'mm', tolerance: '0' };
      answer = await fitAnswer(page, c);
      const expected = chartRows(c);
      assertSameRows(answer.rows, expected, c.measured);
      const row = answer.rows.find((r) => r[2] === '2868' && r[1] === patio.type);
      assert.match(row[6], /^the two catalogue figures for this size differ by \d+ mm: confirm with the distributor$/);
      // Only such sizes carry it.
      for (const r of answer.rows)
        assert.equal(r[6] !== '', expected.find((e) => e.texts.join() === r.slice(0, 5).join()).warning !== '');
      if (answer.rows[0] === row)
        assert.ok((await status()).endsWith(`Note: ${row[6]}.`), await status());
    });

  test('no fit and bad input say so in an alert, with no table', async () => {
    const page = await openPage(browser.context, served.url);
    const messages = new Set();
    for (const c of [...noFit, ...badInput]) {
      await fitAnswer(page, cases[0]); // a table on the page first, which the answer must take away
      const { alert, rows } = await fitAnswer(page, c);
      assert.notEqual(alert, '', JSON.stringify(c).slice(0, 80));
      assert.deepEqual(rows, [], c.measured.slice(0, 80));
      messages.add(alert);
      if (chartKnowsFit && badInput.includes(c)) {
        const run = chartFit(c);
        assert.equal(run.status, 2, c.measured.slice(0, 80));
        assert.ok(run.stderr.includes(alert), `${alert} / ${run.stderr}`);
      }
    }
    // Each kind of fault has its own message, not one catch-all text.
    assert.ok(messages.size >= 5, [...messages].join('\n'));
    assert.deepEqual(browser.errors, []);
  });

  // What a screen reader is handed: every text added to the answer's polite
  // region and to its alert, in order.
  async function recordAnnouncements(page) {
    await page.evaluate(() => {
      window.announced = [];
      for (const [region, kind] of [[document.getElementById('fit-status'), 'polite'],
        [document.querySelector('[role=alert]'), 'alert']]) {
        new MutationObserver((records) => {
          for (const record of records)
            for (const node of record.addedNodes)
              window.announced.push([kind, node.textContent.trim()]);
        }).observe(region, { childList: true });
      }
    });
  }
  const announced = (page) => page.evaluate(() => window.announced.splice(0));
  const answerRegion = (page) => page.locator('#fit-status');

  // "3 sizes fit. Nearest: ..." from the chart's own answer.
  function expectedSummary(rows) {
    const [line, type, size] = rows[0].texts;
    const gap = rows[0].gap.toFixed(1).replace(/\.0$/, '');
    const warning = rows[0].warning ? ` Note: ${rows[0].warning}.` : '';
    return `${rows.length} ${rows.length === 1 ? 'size fits' : 'sizes fit'}. Nearest: ${line} ${type} ${size}, gap ${gap} mm.${warning}`;
  }

  test('the answer follows the typing politely, and is said again on Enter with the focus kept', { skip: !chartKnowsFit }, async () => {
    const page = await openPage(browser.context, served.url);
    const field = page.getByLabel('Measured opening', { exact: true });
    await recordAnnouncements(page);
    let previous = '';
    for (const c of cases.filter((c) => c.measured.includes(' x '))) {
      await page.getByLabel('Unit', { exact: true }).selectOption({ label: c.unit });
      await page.getByLabel('Tolerance (mm)', { exact: true }).fill(c.tolerance);
      await field.fill('');
      // Typed key by key, as a builder types: no button, no Enter.
      await field.pressSequentially(c.measured);
      const expected = chartRows(c);
      const summary = expectedSummary(expected);
      await answerRegion(page).filter({ hasText: summary }).waitFor();
      assertSameRows(await shownRows(page), expected, c.measured);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'measured');
      // Politely, and each answer once: a pause in the typing may answer a
      // part of the text, but an unchanged answer is not said again.
      const heard = await announced(page);
      assert.ok(heard.every(([kind]) => kind === 'polite'), JSON.stringify(heard));
      if (heard.length > 0 || summary !== previous)
        assert.deepEqual(heard.at(-1), ['polite', summary], c.measured);
      previous = summary;
      assert.ok(heard.every(([, text], i) => i === 0 || text !== heard[i - 1][1]), JSON.stringify(heard));

      // Enter says the same answer again, and the focus stays in the field.
      await field.press('Enter');
      assert.deepEqual(await announced(page), [['polite', summary]], c.measured);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'measured');
      assert.equal(await page.getByRole('alert').textContent(), '');
    }
    // The region that speaks the answer is polite: it waits for the screen
    // reader to finish what it is saying.
    assert.equal(await answerRegion(page).evaluate((p) => p.getAttribute('aria-live') ?? 'polite'), 'polite');
    assert.equal(await answerRegion(page).getAttribute('role'), 'status');
  });

  test('while typing, no fit is said politely and a refusal only shown; an alert comes only on request', async () => {
    const page = await openPage(browser.context, served.url);
    const field = page.getByLabel('Measured opening', { exact: true });
    await recordAnnouncements(page);
    for (const c of [...noFit, ...badInput.filter((c) => c.measured.trim() !== '' && c.measured.length < 100)]) {
      await page.getByLabel('Unit', { exact: true }).selectOption({ label: c.unit });
      await page.getByLabel('Tolerance (mm)', { exact: true }).fill(c.tolerance);
      await field.fill('');
      await field.pressSequentially(c.measured);
      // The chart's exit status says which texts are refused rather than answered.
      const refused = chartFit(c).status === 2;
      let message;
      if (refused) {
        // Shown under the field, not announced at every pause.
        await page.locator('#fit-problem').filter({ hasText: /./ }).waitFor();
        message = (await page.locator('#fit-problem').textContent()).trim();
        assert.deepEqual(await announced(page), [], c.measured);
        assert.equal(await field.getAttribute('aria-invalid'), 'false', c.measured);
      } else {
        await answerRegion(page).filter({ hasText: /./ }).waitFor();
        message = (await answerRegion(page).textContent()).trim();
        assert.deepEqual(await announced(page), [['polite', message]], c.measured);
      }
      assert.equal(await page.getByRole('alert').textContent(), '', c.measured);
      assert.deepEqual(await shownRows(page), [], c.measured);

      // Enter or the button makes it an alert, each time it is asked for,
      // with the focus where it was.
      for (const [ask, focus] of [[() => field.press('Enter'), 'measured'], [() => field.press('Enter'), 'measured'],
        [() => page.getByRole('button', { name: 'Find sizes' }).click(), 'BUTTON']]) {
        await ask();
        assert.equal(await page.evaluate(() => document.activeElement.id || document.activeElement.tagName), focus);
        assert.deepEqual(await announced(page), [['alert', message]], c.measured);
        assert.equal((await page.getByRole('alert').textContent()).trim(), message);
        assert.equal(await answerRegion(page).textContent(), '');
        assert.equal(await page.locator('#fit-problem').textContent(), '');
        assert.equal(await field.getAttribute('aria-invalid'), String(refused), c.measured);
      }
    }
  });

  test('each column header is one line at any width: a screen reader reads a line at a time', async () => {
    const page = await openPage(browser.context, served.url);
    await fitAnswer(page, cases[2]);
    // A phone (the headers hidden but read), 200% zoom on it, a tablet, a desktop.
    for (const width of [360, 180, 800, 1280]) {
      await page.setViewportSize({ width, height: 640 });
      const lines = await page.getByRole('columnheader').evaluateAll((headers) => headers.map((th) => {
        const range = document.createRange();
        range.selectNodeContents(th);
        return [th.textContent, new Set([...range.getClientRects()].map((box) => Math.round(box.top))).size];
      }));
      assert.ok(lines.length >= 6);
      for (const [header, count] of lines)
        assert.equal(count, 1, `${header} at ${width} px`);
    }
    await page.setViewportSize({ width: 360, height: 640 });
  });

  test('the unit last chosen is the one the page opens with', async () => {
    for (const [unit, value] of [['mm', 'mm'], ['inches', 'in'], ['mm', 'mm']]) {
      const page = await openPage(browser.context, served.url);
      await page.getByLabel('Unit', { exact: true }).selectOption({ label: unit });
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      assert.equal(await page.getByLabel('Unit', { exact: true }).inputValue(), value);
    }
    // And a measure typed then is read in it: in inches this one fits nothing.
    const page = await openPage(browser.context, served.url);
    await page.getByLabel('Tolerance (mm)', { exact: true }).fill('0');
    await page.getByLabel('Measured opening', { exact: true }).fill('609 x 457');
    await page.getByLabel('Measured opening', { exact: true }).press('Enter');
    assert.deepEqual((await shownRows(page))[0].slice(0, 3), cases[0].first.slice(0, 3));
  });
});

describe('offline', () => {
  test('a first visit within 1 MB, after which the page opens and answers with the server gone', async () => {
    const own = await serve(site);
    const { context, errors, close } = await launch({ serviceWorker: true });
    try {
      // What the first visit transfers until the page answers with its pictures.
      const page = context.pages()[0];
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      let bytes = 0;
      cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
      await openPage(context, own.url);
      await picture(page, 'type-picture');
      await picture(page, 'size-picture');
      const firstVisitBytes = bytes;
      console.log(`first visit, bytes before the page answers: ${firstVisitBytes}`);
      assert.ok(firstVisitBytes > 0 && firstVisitBytes <= 1_000_000, String(firstVisitBytes));

      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      // Every file of the page is in the cache, every picture included.
      const cached = await page.evaluate(async () => {
        const names = await caches.keys();
        const cache = await caches.open(names[0]);
        return { names, urls: (await cache.keys()).map((r) => new URL(r.url).pathname) };
      });
      assert.equal(cached.names.length, 1);
      const files = listFiles(site).filter((f) => f !== 'sw.js').map((f) => `/${f}`);
      assert.deepEqual([...cached.urls].sort(), ['/', ...files].sort());

      await stop(own.server);
      await context.setOffline(true);
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      const line = lines.at(-1);
      const type = typesOf(line).at(-1);
      await box(page, 'COMPANY').selectOption({ label: line });
      await box(page, 'TYPE').selectOption({ label: type });
      await watchLists(page);
      await chooseAndCheckSize(page, sizesOf(line, type).at(-1));
      assert.equal((await picture(page, 'type-picture')).alt, type);
      const { alert, rows } = await fitAnswer(page, { measured: '609 x 457', unit: 'mm', tolerance: '0' });
      assert.equal(alert, '');
      assert.ok(rows.length > 0);
      assert.deepEqual(errors, []);
    } finally {
      await close();
      await stop(own.server);
    }
  });

  // The header's status of the page's readiness for use without a network,
  // each time its words changed, and whether a screen reader was told (it was
  // a live region then).
  const OfflineReady = 'Ready to work without a signal';
  const NotSaved = 'No connection, and this page is not yet saved for use without a signal: ' +
    'keep it open until the connection is back, or it will not open again.';
  const NewVersionReady = 'A new version of this page is ready to work without a signal. ' +
    'Reload the page to use it; every job is kept.';
  function watchOfflineStatus() {
    window.offlineStatus = [];
    new MutationObserver((records) => {
      const region = document.getElementById('offline-status');
      if (!region || !records.some((record) => region.contains(record.target)))
        return;
      window.offlineStatus.push({ text: region.textContent, said: region.getAttribute('role') === 'status' });
    }).observe(document, { subtree: true, childList: true, characterData: true });
  }
  const offlineStatus = (page) => page.evaluate(() => window.offlineStatus);
  const offlineStatusShows = (page, text) =>
    page.waitForFunction((wanted) => document.getElementById('offline-status')?.textContent === wanted, text);

  test('the builder is told when the page works without a signal, and plainly when the signal goes before that', async () => {
    // The worker held back at first, as a slow link holds back the storing.
    const copy = mkdtempSync(path.join(tmpdir(), 'quorvel-web-site-'));
    cpSync(site, copy, { recursive: true });
    const worker = path.join(copy, 'sw.js');
    renameSync(worker, `${worker}.held`);
    let own = await serve(copy);
    const { context, errors, close } = await launch({ serviceWorker: true });
    try {
      const page = context.pages()[0];
      await page.addInitScript(watchOfflineStatus);
      await openPage(context, own.url);
      assert.equal(await page.locator('#offline-status').textContent(), '');

      // The signal goes before the page is stored: said plainly, and true.
      await context.setOffline(true);
      await offlineStatusShows(page, NotSaved);
      await assert.rejects(context.newPage().then((other) => other.goto(own.url)));

      // Back: the page is stored and says so, once, on both views.
      renameSync(`${worker}.held`, worker);
      await context.setOffline(false);
      await offlineStatusShows(page, OfflineReady);
      assert.deepEqual((await offlineStatus(page)).filter((change) => change.said && change.text !== '').map((c) => c.text),
        [NotSaved, OfflineReady]);
      await page.getByRole('link', { name: 'Job', exact: true }).click();
      await page.waitForSelector('#job-view[data-ready="true"]');
      assert.ok(await page.locator('#offline-status').isVisible());
      // In Korean, in the glossary's words, and not said again for the switch.
      await page.getByRole('button', { name: '한국어', exact: true }).click();
      await offlineStatusShows(page, '인터넷 연결 없이 쓸 준비가 되었습니다');
      await page.getByRole('button', { name: 'English', exact: true }).click();
      await offlineStatusShows(page, OfflineReady);
      assert.equal((await offlineStatus(page)).filter((change) => change.said && change.text !== '').length, 2);

      // The signal goes after it: nothing more to say, and the page opens again.
      await context.setOffline(true);
      await stop(own.server);
      await page.goto(own.url);
      await page.waitForSelector('body[data-ready="true"]');
      await offlineStatusShows(page, OfflineReady);
      assert.deepEqual((await offlineStatus(page)).filter((change) => change.said && change.text !== ''), []);

      // A new version, stored behind the open page, says so; a reload brings it in.
      writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const VERSION = '[^']*'/, "const VERSION = 'quorvel-next'"));
      const index = path.join(copy, 'index.html');
      writeFileSync(index, readFileSync(index, 'utf8').replace('<h1>Quorvel</h1>', '<h1>Quorvel 2</h1>'));
      own = await serve(copy, own.port);
      await context.setOffline(false);
      await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
      await offlineStatusShows(page, NewVersionReady);
      assert.deepEqual((await offlineStatus(page)).filter((change) => change.said && change.text !== '').map((c) => c.text),
        [NewVersionReady]);
      await context.setOffline(true);
      await stop(own.server);
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Quorvel 2');
      await offlineStatusShows(page, OfflineReady);
      assert.deepEqual(errors, []);
    } finally {
      await close();
      await stop(own.server);
      rmSync(copy, { recursive: true, force: true });
    }
  });

  test('a new version of the page replaces the cached one on the next visit', async () => {
    const copy = mkdtempSync(path.join(tmpdir(), 'quorvel-web-site-'));
    cpSync(site, copy, { recursive: true });
    const own = await serve(copy);
    const { context, close } = await launch({ serviceWorker: true });
    try {
      const page = await openPage(context, own.url);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      const before = await page.evaluate(() => caches.keys());

      // What a new build writes: a changed page and a worker with a new cache name.
      const index = path.join(copy, 'index.html');
      writeFileSync(index, readFileSync(index, 'utf8').replace('<h1>Quorvel</h1>', '<h1>Quorvel 2</h1>'));
      const worker = path.join(copy, 'sw.js');
      writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const VERSION = '[^']*'/, "const VERSION = 'quorvel-next'"));

      await openPage(context, own.url);
      // The new worker fills its cache, takes over and drops the old one.
      while ((await page.evaluate(() => caches.keys())).join() !== 'quorvel-next')
        await page.waitForTimeout(100);
      await stop(own.server);
      await context.setOffline(true);
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Quorvel 2');
      assert.equal(before.length, 1);
      assert.notEqual(before[0], 'quorvel-next');
    } finally {
      await close();
      await stop(own.server);
      rmSync(copy, { recursive: true, force: true });
    }
  });
});

function listFiles(folder, prefix = '') {
  return readdirSync(path.join(folder, prefix)).flatMap((name) => {
    const relative = prefix ? `${prefix}/${name}` : name;
    return statSync(path.join(folder, relative)).isDirectory() ? listFiles(folder, relative) : [relative];
  });
}
