// The Job view in Debian's chromium, used as a builder uses it on a phone:
// the real fields, choices and buttons, one journey for each thing the view
// promises (a whole job entered, edits kept through a crash, a reload, no
// network and a new version; two tabs; no storage; the job file out and back
// in; bad files; the printed schedule). What it shows is compared with the
// native catalogue's own output.
//
//   node job.test.mjs SITE CHART [SHOTS_DIR]
// SITE: the built page; CHART: quorvel-chart; SHOTS_DIR: where to keep the
// screenshots and the printed pages (a temporary folder when not given).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  button, field, importFile, journeyArguments, launch, newJob, newProfile, openJobView, parseCsv,
  removeProfile, restoreStoredJobs, serve, shownJob, startChromium, stop, waitForAlert, waitForStatus
} from './browser.mjs';

const [site, chart, shots] = journeyArguments(import.meta.url, 'SITE CHART [SHOTS_DIR]');
const work = mkdtempSync(path.join(tmpdir(), 'quorvel-job-test-'));

// The chart in English, whatever this machine's locale: the page under test is.
const chartEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8', LANGUAGE: '', LC_ALL: '' };
const sizes = parseCsv(execFileSync(chart, ['--csv', '-'], { env: chartEnv, encoding: 'utf8' }))
  .slice(1)
  .map(([line, type, size, feetInches, millimetres]) => ({ line, type, size, feetInches, millimetres }));
const sizeKey = (s) => `${s.line}\u0000${s.type}\u0000${s.size}`;
const catalogueOrder = new Map(sizes.map((s, i) => [sizeKey(s), i]));
const listed = sizes.filter((s) => s.millimetres !== '');

const Header = 'Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note,' +
  'Rough opening (feet-inches),Rough opening (mm),Width gap (mm),Height gap (mm),Warning';

// ---------------------------------------------------------------- the page

const alertText = async (view) => (await view.getByRole('alert').textContent()).trim();

// Enters one opening through the form and answers what was chosen.
// size: 'fit' (the nearest offered), a catalogue size (from the lists) or null.
async function addOpening(view, opening) {
  if (opening.mark !== undefined)
    await field(view, 'Mark').fill(opening.mark);
  await field(view, 'Location').fill(opening.location);
  await field(view, 'Measured opening').fill(opening.measured);
  await field(view, 'Unit').selectOption(opening.unit);
  await field(view, 'Quantity').fill(String(opening.quantity));
  await field(view, 'Note').fill(opening.note);
  const chosen = await chooseSize(view, opening.size);
  const mark = await field(view, 'Mark').inputValue();
  await button(view, 'Add opening').click();
  // As a person does, the next opening waits until this one is answered:
  // saved (the form cleared for the next) or refused.
  await view.page().waitForFunction((mark) =>
    document.getElementById('job-status-text').textContent.startsWith(`${mark} added: `) ||
    document.getElementById('job-alert').textContent !== '', mark);
  return chosen;
}

async function chooseSize(view, size) {
  if (size === 'fit') {
    const nearest = view.getByRole('group', { name: 'Size' }).getByRole('radio').nth(1);
    await nearest.check();
    const text = await nearest.locator('xpath=..').locator('span').textContent();
    const [line, type, code] = text.split(' · ');
    return sizes.find((s) => s.line === line && s.type === type && s.size === code);
  }
  if (size) {
    const lists = view.locator('#opening-lists');
    if (!(await lists.evaluate((d) => d.open)))
      await lists.locator('summary').click();
    await field(view, 'Line').selectOption(size.line);
    await field(view, 'Type').selectOption(size.type);
    await field(view, 'Size from the lists').selectOption(size.size);
    assert.ok(await view.getByRole('radio', { name: `${size.line} · ${size.type} · ${size.size}` }).isChecked());
    return size;
  }
  await view.getByRole('radio', { name: 'No size yet' }).check();
  return null;
}

// The schedule as shown: one array of cell texts per opening, its photos and
// actions left out.
async function schedule(view) {
  return view.locator('#schedule-rows tr').evaluateAll((rows) => rows.map((row) =>
    [...row.cells].filter((cell) => !cell.matches('.photos, .actions')).map((cell) => (cell.classList.contains('warnings')
      ? [...cell.children].map((span) => span.textContent).join(' | ') : cell.textContent))));
}

async function summary(view) {
  return view.locator('#summary-rows tr').evaluateAll((rows) => rows.map((row) =>
    [...row.cells].map((cell) => cell.textContent)));
}

// What the page keeps of a job: its fields, schedule and order summary.
async function shown(view) {
  return {
    name: await field(view, 'Job name').inputValue(),
    site: await field(view, 'Site').inputValue(),
    schedule: await schedule(view),
    summary: await summary(view),
  };
}

async function exportFile(view) {
  const page = view.page();
  const [download] = await Promise.all([page.waitForEvent('download'), button(view, 'Export job file').click()]);
  const file = path.join(work, `${Date.now()}-${download.suggestedFilename()}`);
  await download.saveAs(file);
  return { file, name: download.suggestedFilename(), bytes: readFileSync(file) };
}

// A drop of the file on the view, as a file manager's drag ends.
async function dropFile(view, file) {
  const bytes = [...readFileSync(file)];
  const transfer = await view.page().evaluateHandle(({ bytes, name }) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(bytes)], name, { type: 'text/csv' }));
    return data;
  }, { bytes, name: path.basename(file) });
  await view.locator('#job-import-zone').dispatchEvent('dragover', { dataTransfer: transfer });
  await view.locator('#job-import-zone').dispatchEvent('drop', { dataTransfer: transfer });
}

const jobNames = (view) => view.locator('#job-pick option').allTextContents();

// Every record the page has stored, by store, as the database holds them.
const records = (page) => page.evaluate(() => new Promise((resolve) => {
  indexedDB.open('quorvel-jobs').onsuccess = (event) => {
    const db = event.target.result;
    const tx = db.transaction([...db.objectStoreNames]);
    const all = Object.fromEntries([...db.objectStoreNames].map((store) => [store, tx.objectStore(store).getAll()]));
    tx.oncomplete = () => {
      db.close();
      resolve(Object.fromEntries(Object.entries(all).map(([store, request]) => [store, request.result])));
    };
  };
}));

// ---------------------------------------------------------------- expected

// The 30 openings of the house: Hangul and Latin texts, both units, sizes
// taken from the fit list, from the lists, and none yet.
const Locations = ['거실 남쪽 창', 'Kitchen, north wall', '안방', 'Bath "small"', '아이 방 동쪽', 'Stair, half landing'];
const house = Array.from({ length: 30 }, (_, i) => {
  const size = listed[(i * 7) % listed.length];
  const inches = i % 5 === 4;
  return {
    location: `${Locations[i % Locations.length]} ${i + 1}`,
    measured: inches ? '36 1/2 x 48' : size.millimetres,
    unit: inches ? 'in' : 'mm',
    quantity: 1 + (i % 3),
    note: i % 4 === 0 ? `확인 필요 ${i + 1}` : '',
    size: i % 6 === 5 ? null : i % 6 === 3 ? listed[(i * 11 + 3) % listed.length] : 'fit',
  };
});

function expectedSummary(openings) {
  const totals = new Map();
  for (const o of openings.filter((o) => o.chosen)) {
    const key = sizeKey(o.chosen);
    totals.set(key, (totals.get(key) ?? 0) + o.quantity);
  }
  return [...totals].sort(([a], [b]) => catalogueOrder.get(a) - catalogueOrder.get(b))
    .map(([key, quantity]) => [...key.split('\u0000'), String(quantity)]);
}

function expectedRow(o) {
  const size = o.chosen ? `${o.chosen.line} · ${o.chosen.type} · ${o.chosen.size}` : 'No size yet';
  return [o.mark, o.location, `${o.measured} ${o.unit}`, String(o.quantity), size,
    o.chosen?.feetInches ?? '', o.chosen?.millimetres ?? ''];
}

const chartSchedule = spawnSync(chart, ['--help'], { env: chartEnv, encoding: 'utf8' });
const chartKnowsSchedule = `${chartSchedule.stdout}${chartSchedule.stderr}`.includes('--schedule');

// ---------------------------------------------------------------- the tests

let served;

before(async () => {
  served = await serve(site);
});

after(async () => {
  if (served)
    await stop(served.server);
  rmSync(work, { recursive: true, force: true });
});

describe('a house measured on a phone', () => {
  let browser;
  let view;
  let entered;

  before(async () => {
    browser = await launch();
    view = await openJobView(browser.context.pages()[0], served.url);
  });
  after(async () => browser?.close());

  test('30 openings entered through the form make the window schedule and the order summary', async () => {
    const page = view.page();
    // The view is reached by its control and opens empty.
    await page.goto(served.url);
    await page.waitForSelector('body[data-ready="true"]');
    await page.getByRole('link', { name: 'Job', exact: true }).click();
    await page.waitForSelector('#job-view[data-ready="true"]');
    assert.ok(await view.getByRole('heading', { name: 'Job', exact: true }).isVisible());
    assert.equal(await view.locator('#job-empty').isVisible(), true);
    assert.ok(await page.getByRole('region', { name: 'Rough opening of a size' }).isHidden());

    await newJob(view, '김 씨 댁 (Kim house)', '서울시 마포구 12, 1층');
    entered = [];
    for (const [i, opening] of house.entries()) {
      // The next mark is proposed: the last one's prefix and number, one up.
      assert.equal(await field(view, 'Mark').inputValue(), `W${i + 1}`);
      const chosen = await addOpening(view, opening);
      await waitForStatusMatching(view, new RegExp(`^W${i + 1} added: `));
      entered.push({ ...opening, mark: `W${i + 1}`, chosen });
    }
    const rows = await schedule(view);
    assert.deepEqual(rows.map((r) => r.slice(0, 7)), entered.map(expectedRow));
    // Gaps where a size is chosen; a warning where none is.
    rows.forEach((row, i) => {
      assert.equal(row[7] === '', !entered[i].chosen, row.join(' | '));
      assert.equal(row[8], entered[i].note);
      if (!entered[i].chosen)
        assert.notEqual(row[9], '', row.join(' | '));
    });
    assert.ok(rows.some((r) => r[9] !== '' && r[4] !== 'No size yet'), 'a size picked from the lists warns');
    assert.deepEqual(await summary(view), expectedSummary(entered));
    assert.match(await view.locator('#summary-unsized').textContent(), /^\d+ openings have no size yet/);
    // A mark already in the job is refused, whatever its letter case.
    await addOpening(view, { ...house[0], mark: 'w3', size: null });
    assert.match(await waitForAlert(view), /Mark w3 is already used/);
    assert.equal((await schedule(view)).length, 30);
    await field(view, 'Mark').fill('W31');

    await page.screenshot({ path: path.join(shots, 'job-phone.png'), fullPage: false });
    await view.locator('#schedule').scrollIntoViewIfNeeded();
    await page.screenshot({ path: path.join(shots, 'job-phone-cards.png') });
    await page.setViewportSize({ width: 1280, height: 800 });
    await view.locator('#schedule').scrollIntoViewIfNeeded();
    await page.screenshot({ path: path.join(shots, 'job-wide.png') });
    // Wide: a table with its column headers; phone: cards, nothing sideways.
    assert.ok(await view.getByRole('columnheader', { name: 'Rough opening (mm)' }).first().isVisible());
    await page.setViewportSize({ width: 360, height: 640 });
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 360));
    assert.deepEqual(browser.errors, []);
  });

  test('an opening is edited, moved and deleted with undo, and the job kept through a reload', async () => {
    const page = view.page();
    await button(view, 'Edit W3').click();
    assert.equal(await view.getByRole('group', { name: 'Edit opening W3' }).count(), 1);
    assert.equal(await field(view, 'Location').inputValue(), entered[2].location);
    await field(view, 'Location').fill('다용도실');
    await field(view, 'Quantity').fill('4');
    await button(view, 'Save opening').click();
    await waitForStatusMatching(view, /^W3 saved: /);
    entered[2] = { ...entered[2], location: '다용도실', quantity: 4 };

    await button(view, 'Move W5 up').click();
    await waitForStatus(view, 'W5 is now 4 of 30.');
    [entered[3], entered[4]] = [entered[4], entered[3]];
    assert.deepEqual((await schedule(view)).map((r) => r.slice(0, 7)), entered.map(expectedRow));
    assert.deepEqual(await summary(view), expectedSummary(entered));

    await button(view, 'Delete W7').click();
    await waitForStatus(view, 'Opening W7 deleted.');
    assert.deepEqual((await schedule(view)).map((r) => r[0]), entered.filter((o) => o.mark !== 'W7').map((o) => o.mark));
    await button(view, 'Undo').click();
    await waitForStatus(view, 'Opening W7 is back.');
    assert.deepEqual((await schedule(view)).map((r) => r.slice(0, 7)), entered.map(expectedRow));

    const before = await shown(view);
    await page.reload();
    await page.waitForSelector('#job-view[data-ready="true"]');
    assert.deepEqual(await shown(view), before);
    assert.deepEqual(browser.errors, []);
  });

  test('the job file goes out and comes back as a new job, the same byte for byte', async () => {
    const out = await exportFile(view);
    assert.match(out.name, /^김 씨 댁 \(Kim house\).*\.csv$/);
    assert.deepEqual([...out.bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
    const text = out.bytes.toString('utf8').slice(1);
    assert.equal(text.split('\r\n')[0], Header);
    assert.equal(parseCsv(text).length, 31);
    // Stamped once the file is out, in a write of its own.
    await view.page().waitForFunction(() => /^Last exported /.test(document.getElementById('job-exported').textContent));
    if (chartKnowsSchedule) {
      const run = spawnSync(chart, ['--schedule', out.file, '--csv', '-'], { env: chartEnv });
      assert.equal(run.status, 0, String(run.stderr));
      assert.ok(Buffer.compare(run.stdout, out.bytes) === 0, 'the chart tool writes the same file');
      // The chart tool prints the same schedule, Hangul included.
      const pdf = path.join(shots, 'job-chart-schedule.pdf');
      const printed = spawnSync(chart, ['--schedule', out.file, '--pdf', pdf], { env: chartEnv });
      assert.equal(printed.status, 0, String(printed.stderr));
      const text = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
      for (const expected of ['김 씨 댁 (Kim house)', '서울시 마포구 12, 1층', '다용도실', '확인 필요 1'])
        assert.ok(text.includes(expected), `chart PDF: ${expected}`);
    }

    const original = await shown(view);
    await importFile(view, out.file);
    await view.page().waitForFunction(() => document.querySelector('#job-pick').selectedOptions[0]?.textContent === '김 씨 댁 (Kim house) (2)');
    assert.deepEqual(await shown(view), { ...original, name: '김 씨 댁 (Kim house) (2)' });
    assert.equal(await alertText(view), '');
    // The copy under its own name, written out again: the same bytes but for the name.
    await field(view, 'Job name').fill('김 씨 댁 (Kim house)');
    const again = await exportFile(view);
    assert.ok(Buffer.compare(again.bytes, out.bytes) === 0, 'write, read, write: the same bytes');

    // Dropped on the view, the file is a third job.
    await dropFile(view, out.file);
    await view.page().waitForFunction(() => document.querySelector('#job-pick').selectedOptions[0]?.textContent === '김 씨 댁 (Kim house) (2)');
    assert.deepEqual((await shown(view)).schedule, original.schedule);

    // Saved by a spreadsheet on Korean Windows: CP949, no byte-order mark.
    const cp949 = path.join(work, 'cp949.csv');
    writeFileSync(cp949, execFileSync('iconv', ['-f', 'UTF-8', '-t', 'CP949'], { input: out.bytes.subarray(3) }));
    await importFile(view, cp949);
    await waitForStatusMatching(view, /converted|CP949/i);
    assert.deepEqual((await shown(view)).schedule, original.schedule);
    assert.equal((await jobNames(view)).length, 4);
    assert.deepEqual(browser.errors, []);
  });

  test('the printed window schedule holds the job on A4 and on Letter, Hangul included', async () => {
    const page = view.page();
    await view.locator('#job-pick').selectOption({ index: 0 });
    await page.waitForFunction(() => document.querySelectorAll('#schedule-rows tr').length === 30);
    for (const format of ['A4', 'Letter']) {
      const pdf = path.join(shots, `job-print-${format}.pdf`);
      await page.pdf({ path: pdf, format, printBackground: false });
      // The words in reading order; a text wrapped in its cell reads on.
      const text = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
      for (const expected of ['김 씨 댁 (Kim house)', '서울시 마포구 12, 1층', 'Window schedule', 'Order summary',
        '다용도실', '거실 남쪽 창', entered[0].chosen.feetInches, entered[0].chosen.millimetres])
        assert.ok(text.includes(expected), `${format}: ${expected}`);
      // Only the job: not the lookup, the form or the buttons.
      for (const absent of ['Rough opening of a size', 'Add opening', 'Export job file'])
        assert.ok(!text.includes(absent), `${format}: ${absent}`);
      execFileSync('pdftoppm', ['-png', '-r', '50', '-f', '1', '-l', '2', pdf, path.join(shots, `job-print-${format}`)]);
    }
  });
});

async function waitForStatusMatching(view, pattern) {
  await view.page().waitForFunction((source) =>
    new RegExp(source, 'i').test(document.getElementById('job-status-text').textContent), pattern.source);
}

describe('nothing entered is lost', () => {
  test('an edit made just before the browser is killed is there when it starts again', async () => {
    const profile = newProfile();
    let chromiumRun = await startChromium(profile);
    try {
      let page = await chromiumRun.context.newPage();
      let view = await openJobView(page, served.url);
      await newJob(view, 'Crash house', '1 Test Rd');
      await addOpening(view, { location: '현관', measured: '609 x 457', unit: 'mm', quantity: 1, note: '', size: 'fit' });
      await waitForStatusMatching(view, /^W1 added: /);
      await button(view, 'Edit W1').click();
      await field(view, 'Note').fill('유리 확인');
      await button(view, 'Save opening').click();
      await waitForStatusMatching(view, /^W1 saved: /);
      await field(view, 'Site').fill('2 Test Rd');
      // Killed the moment the page has stored the last key.
      await page.waitForFunction(() => document.getElementById('job-view').dataset.writing === '0');
      await chromiumRun.kill();

      chromiumRun = await startChromium(profile);
      page = await chromiumRun.context.newPage();
      view = await openJobView(page, served.url);
      const kept = await shown(view);
      assert.equal(kept.name, 'Crash house');
      assert.equal(kept.site, '2 Test Rd');
      assert.equal(kept.schedule[0][1], '현관');
      assert.equal(kept.schedule[0][8], '유리 확인');
      assert.deepEqual(chromiumRun.errors, []);
    } finally {
      await chromiumRun.close().catch(() => {});
      removeProfile(profile);
    }
  });

  test('reload, no network, and a new version with a new schema while an old tab is open keep every job', async () => {
    const copy = mkdtempSync(path.join(tmpdir(), 'quorvel-job-site-'));
    cpSync(site, copy, { recursive: true });
    const own = await serve(copy);
    const { context, errors, close } = await launch({ serviceWorker: true });
    try {
      const oldTab = context.pages()[0];
      let view = await openJobView(oldTab, own.url);
      await newJob(view, '이 씨 댁', 'Site A');
      for (const opening of house.slice(0, 4))
        await addOpening(view, opening);
      await waitForStatusMatching(view, /^W4 added: /);
      await newJob(view, 'Second job', 'Site B');
      await addOpening(view, house[5]);
      await waitForStatusMatching(view, /^W1 added: /);
      const kept = await shown(view);
      await oldTab.waitForFunction(() => navigator.serviceWorker.controller !== null);

      await oldTab.reload();
      await oldTab.waitForSelector('#job-view[data-ready="true"]');
      assert.deepEqual(await shown(view), kept);

      await context.setOffline(true);
      await oldTab.reload();
      await oldTab.waitForSelector('#job-view[data-ready="true"]');
      assert.deepEqual(await shown(view), kept);
      await context.setOffline(false);

      // A new build: one more schema step (an index and a field on every
      // opening) and a worker with a new cache name.
      const version = await oldTab.evaluate(async () =>
        (await indexedDB.databases()).find((d) => d.name === 'quorvel-jobs')?.version);
      assert.ok(version >= 1);
      const store = path.join(copy, 'job', 'store.js');
      writeFileSync(store, `${readFileSync(store, 'utf8')}
migrations.push(function nextSchema(db, tx) {
  const openings = tx.objectStore('openings');
  openings.createIndex('byLocation', 'location');
  openings.openCursor().onsuccess = (event) => {
    const cursor = event.target.result;
    if (cursor) {
      cursor.update({ ...cursor.value, schemaTwo: true });
      cursor.continue();
    }
  };
});
`);
      const worker = path.join(copy, 'sw.js');
      writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const VERSION = '[^']*'/, "const VERSION = 'quorvel-next'"));

      const newTab = await context.newPage();
      await newTab.goto(`${own.url}#job`);
      // The new worker fills its cache, takes over and drops the old one.
      while ((await newTab.evaluate(() => caches.keys())).join() !== 'quorvel-next')
        await newTab.waitForTimeout(100);
      await newTab.reload();
      const newView = newTab.locator('#job-view');
      await newTab.waitForSelector('#job-view[data-ready="true"]');
      // The old tab let go of the database and says to reload.
      await oldTab.waitForFunction(() => /newer version/.test(document.getElementById('job-alert').textContent));
      assert.ok(await field(view, 'Job name').isDisabled());
      const upgraded = await newTab.evaluate(() => new Promise((resolve) => {
        const request = indexedDB.open('quorvel-jobs');
        request.onsuccess = () => {
          const db = request.result;
          const tx = db.transaction('openings');
          const all = tx.objectStore('openings').getAll();
          all.onsuccess = () => {
            resolve({ version: db.version, indexes: [...tx.objectStore('openings').indexNames],
              marked: all.result.every((o) => o.schemaTwo) });
            db.close();
          };
        };
      }));
      assert.deepEqual(upgraded, { version: version + 1, indexes: ['byJob', 'byLocation', 'byMark'], marked: true });
      assert.deepEqual(await shown(newView), kept);
      await newView.locator('#job-pick').selectOption({ label: '이 씨 댁' });
      await newTab.waitForFunction(() => document.querySelectorAll('#schedule-rows tr').length === 4);

      await oldTab.reload();
      view = await openJobView(oldTab, own.url);
      await view.locator('#job-pick').selectOption({ label: 'Second job' });
      assert.deepEqual(await shown(view), kept);
      assert.deepEqual(errors, []);
    } finally {
      await close();
      await stop(own.server);
      rmSync(copy, { recursive: true, force: true });
    }
  });

  test('two tabs on one job lose nothing, and a mark can be taken once', async () => {
    const { context, errors, close } = await launch();
    try {
      const one = await openJobView(context.pages()[0], served.url);
      await newJob(one, 'Two tabs', 'Site');
      for (const opening of house.slice(0, 3))
        await addOpening(one, opening);
      await waitForStatusMatching(one, /^W3 added: /);
      const two = await openJobView(await context.newPage(), served.url);
      assert.deepEqual(await shown(two), await shown(one));

      // Different fields of one opening, edited in both tabs at once.
      await button(one, 'Edit W1').click();
      await button(two, 'Edit W1').click();
      await field(one, 'Location').fill('Tab one location');
      await field(two, 'Note').fill('Tab two note');
      await button(one, 'Save opening').click();
      await waitForStatusMatching(one, /^W1 saved: /);
      await button(two, 'Save opening').click();
      await waitForStatusMatching(two, /^W1 saved: /);
      for (const tab of [one, two]) {
        await tab.page().waitForFunction(() => {
          const cells = document.querySelector('#schedule-rows tr').cells;
          return cells[1].textContent === 'Tab one location' && cells[8].textContent === 'Tab two note';
        });
      }

      // The same field: the later edit is kept, and the other tab shows it.
      await button(one, 'Edit W2').click();
      await field(one, 'Location').fill('first');
      await button(one, 'Save opening').click();
      await waitForStatusMatching(one, /^W2 saved: /);
      await button(two, 'Edit W2').click();
      await field(two, 'Location').fill('later');
      await button(two, 'Save opening').click();
      await one.page().waitForFunction(() =>
        document.querySelectorAll('#schedule-rows tr')[1].cells[1].textContent === 'later');
      // The job's name typed in one tab shows in the other.
      await field(one, 'Job name').fill('Two tabs, renamed');
      await two.page().waitForFunction(() => document.getElementById('job-name').value === 'Two tabs, renamed');

      // Both tabs add W4 at the same moment: one of them is told it is taken.
      for (const tab of [one, two]) {
        assert.equal(await field(tab, 'Mark').inputValue(), 'W4');
        await field(tab, 'Mark').fill('W4');
        await field(tab, 'Location').fill('race');
        await field(tab, 'Measured opening').fill('609 x 457');
        await field(tab, 'Unit').selectOption('mm');
      }
      await Promise.all([button(one, 'Add opening').click(), button(two, 'Add opening').click()]);
      // Each tab hears back: added, or taken.
      for (const tab of [one, two]) {
        await tab.page().waitForFunction(() => /^W4 added: /.test(document.getElementById('job-status-text').textContent ?? '') ||
          document.getElementById('job-alert').textContent !== '');
        await tab.page().waitForFunction(() => document.querySelectorAll('#schedule-rows tr').length === 4);
      }
      const alerts = [await alertText(one), await alertText(two)];
      assert.deepEqual(alerts.filter((a) => a !== ''), ['Mark W4 is already used in this job. Choose another mark.']);
      assert.deepEqual(await shown(one), await shown(two));
      assert.deepEqual((await shown(one)).schedule.map((r) => r[0]), ['W1', 'W2', 'W3', 'W4']);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('what is typed while a new job is being made never renames the job before it', async () => {
    const { context, errors, close } = await launch();
    try {
      const view = await openJobView(context.pages()[0], served.url);
      await newJob(view, 'First house', 'Site A');
      const page = view.page();
      // The jobs' store held by another connection, as a slow phone's storage
      // would be busy: the new job is still being made while the builder types.
      await page.evaluate((name) => new Promise((held, failed) => {
        const opened = indexedDB.open(name);
        opened.onerror = () => failed(opened.error);
        opened.onsuccess = () => {
          const jobs = opened.result.transaction(['jobs'], 'readwrite').objectStore('jobs');
          window.holdJobs = true;
          const keep = () => {
            if (window.holdJobs)
              jobs.count().onsuccess = keep;
          };
          keep();
          held();
        };
      }), 'quorvel-jobs');
      await button(view, 'New job').click();
      await field(view, 'Job name').click();
      await page.keyboard.type('Typed too soon');
      await field(view, 'Site').click();
      await page.keyboard.type('Wrong site');
      await page.evaluate(() => { window.holdJobs = false; });
      await waitForStatus(view, 'Started a new job, named New job.');
      await page.waitForFunction(() => document.getElementById('job-view').dataset.writing === '0');
      assert.deepEqual(await jobNames(view), ['First house', 'New job']);
      const stored = (await records(page)).jobs.map((job) => [job.name, job.site]);
      assert.deepEqual(stored.sort(), [['First house', 'Site A'], ['New job', '']]);
      // Once the new job is open, what is typed is its own.
      await newJob(view, 'Second house', 'Site B');
      assert.deepEqual(await jobNames(view), ['First house', 'New job', 'Second house']);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('where the browser refuses storage the page says so, and the job can still be exported', async () => {
    // Site data blocked in the browser's settings: IndexedDB refuses to open.
    const { context, errors, close } = await launch({
      preferences: { profile: { default_content_setting_values: { cookies: 2 } } },
    });
    try {
      const view = await openJobView(context.pages()[0], served.url);
      assert.match(await alertText(view), /does not let the page save/);
      await newJob(view, 'No storage', 'Nowhere');
      await addOpening(view, house[0]);
      await waitForStatusMatching(view, /^W1 added: /);
      const out = await exportFile(view);
      const rows = parseCsv(out.bytes.toString('utf8').slice(1));
      assert.equal(rows.length, 2);
      assert.deepEqual(rows[1].slice(0, 4), ['No storage', 'Nowhere', 'W1', house[0].location]);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});

describe('the storage notice on a phone', () => {
  test('shown whole the first time, and after that a short line that opens to the whole text', async () => {
    const Whole = 'This browser may clear saved jobs from a page that is not installed after some weeks unused. ' +
      'Install the page (Add to Home screen, or Install in the browser menu) to keep them, and export each job now and then.';
    const Short = 'This browser may clear saved jobs: install the page to keep them. Not exported yet.';
    const { context, errors, close } = await launch();
    try {
      const page = context.pages()[0];
      // A browser that keeps the page's data only until it needs the room.
      await page.addInitScript(() => {
        navigator.storage.persist = async () => false;
        navigator.storage.persisted = async () => false;
      });
      const view = await openJobView(page, served.url);
      await newJob(view, 'Basement', 'Site A');
      const notice = view.locator('#job-notice');
      await notice.waitFor();
      assert.equal((await notice.innerText()).trim(), `${Whole} Not exported yet.`);
      assert.equal(await notice.locator('details').count(), 0);
      const wholeHeight = (await notice.boundingBox()).height;

      await page.reload();
      await page.waitForSelector('#job-view[data-ready="true"]');
      const summary = notice.locator('summary');
      await summary.waitFor();
      assert.equal((await summary.innerText()).trim(), Short);
      assert.equal(await notice.getByText(Whole, { exact: true }).isVisible(), false);
      const shortHeight = (await notice.boundingBox()).height;
      assert.ok(shortHeight < wholeHeight * 0.6, `${shortHeight} px against ${wholeHeight} px`);
      // The short line opens to the whole text, by touch or by keys.
      await summary.focus();
      await page.keyboard.press('Enter');
      assert.ok(await notice.getByText(Whole, { exact: true }).isVisible());
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});

describe('job files that cannot be read', () => {
  const good = (rows) => `\ufeff${Header}\r\n${rows.map((r) => r.join(',')).join('\r\n')}\r\n`;
  const row = (mark, overrides = {}) => {
    const base = { job: 'Bad', site: 'Site', mark, location: 'Hall', measured: '609 x 457', unit: 'mm',
      quantity: '1', line: '', type: '', size: '', note: '' };
    const r = { ...base, ...overrides };
    return [r.job, r.site, r.mark, r.location, r.measured, r.unit, r.quantity, r.line, r.type, r.size, r.note];
  };
  // Each with the line and column every problem must name.
  const cases = [
    { name: 'wrong header', text: '\ufeffJob,Site,Mark\r\nA,B,W1\r\n', expect: [/line 1/] },
    { name: 'unreadable measurement', text: good([row('W1'), row('W2', { measured: 'wide' })]),
      expect: [/line 3, column Measured opening/] },
    { name: 'duplicate mark', text: good([row('W1'), row('w1')]), expect: [/line 3, column Mark/] },
    { name: 'quantity out of range', text: good([row('W1', { quantity: '0' }), row('W2', { quantity: '1000' })]),
      expect: [/line 2, column Quantity/, /line 3, column Quantity/] },
    { name: 'unknown size', text: good([row('W1', { line: 'NO SUCH LINE', type: 'AWNING', size: '2016' })]),
      expect: [/line 2, column Product line/] },
    { name: 'rows disagree on the job', text: good([row('W1'), row('W2', { job: 'Other' })]),
      expect: [/line 3, column Job/] },
    { name: 'neither UTF-8 nor CP949', bytes: Buffer.concat([Buffer.from(good([row('W1')])), Buffer.from([0xff, 0xfe, 0x0d, 0x0a])]),
      expect: [/line 3: the text is not UTF-8: .*"CSV UTF-8 \(Comma delimited\)"/] },
    { name: 'over 1 MB', text: good([row('W1', { note: 'x'.repeat(1_100_000) })]), expect: [/1 MB|MB/] },
    // Re-saved by a spreadsheet that split a cell at a semicolon: the header
    // row filled out with a column of no name. The page says the core's words.
    { name: 'cells a spreadsheet split', text: `\ufeff${Header},\r\n${row('W1').join(',')},,,,,,\r\n`,
      expect: [/line 1: .* a spreadsheet's CSV import may have split cells at semicolons or tabs; .*untick Semicolon and Tab/] },
  ];

  test('a table of bad files: every problem with its line, and nothing changed', async () => {
    const { context, errors, close } = await launch();
    try {
      const view = await openJobView(context.pages()[0], served.url);
      await newJob(view, 'Kept', 'Here');
      // A job without openings is not exported, and the page says why.
      await button(view, 'Export job file').click();
      assert.notEqual(await waitForAlert(view), '');
      const before = await jobNames(view);
      for (const c of cases) {
        const file = path.join(work, `${c.name}.csv`);
        writeFileSync(file, c.bytes ?? c.text);
        await importFile(view, file);
        await view.page().waitForFunction((start) => document.getElementById('job-alert').textContent.startsWith(start),
          `${c.name}.csv was not imported`);
        const problems = await view.locator('#job-alert li').allTextContents();
        for (const pattern of c.expect)
          assert.ok(problems.some((p) => pattern.test(p)), `${c.name}: ${problems.join(' / ')}`);
        assert.deepEqual(await jobNames(view), before, c.name);
      }

      // Markup in a good file is shown as the text it is.
      const markup = '<img src=x onerror="document.title=1"><b>bold</b>';
      const file = path.join(work, 'markup.csv');
      writeFileSync(file, good([row('W1', { location: `"${markup.replaceAll('"', '""')}"` })]));
      await importFile(view, file);
      await view.page().waitForFunction(() => document.querySelectorAll('#schedule-rows tr').length === 1);
      assert.equal((await schedule(view))[0][1], markup);
      assert.equal(await view.locator('#schedule-rows img, #schedule-rows b').count(), 0);

      // A spreadsheet that took the byte-order mark for a character of the
      // first cell wrote it back inside that cell's quotes: the file reads.
      const resaved = path.join(work, 'resaved.csv');
      writeFileSync(resaved, `\ufeff"\ufeffJob"${Header.slice(3)}\r\n${row('W1', { job: 'Resaved' }).join(',')}\r\n`);
      await importFile(view, resaved);
      await view.page().waitForFunction(() => document.querySelector('#job-pick').selectedOptions[0]?.textContent === 'Resaved');
      assert.equal(await alertText(view), '');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});

describe('the page\'s policy', () => {
  test('only the page\'s own scripts and WebAssembly may run', async () => {
    const html = readFileSync(path.join(site, 'index.html'), 'utf8');
    const policy = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(html)?.[1] ?? '';
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'/);
    assert.doesNotMatch(policy, /'unsafe-eval'|'unsafe-inline'/);
    // The module's glue has no eval of its own to need it.
    assert.doesNotMatch(readFileSync(path.join(site, 'quorvel-web.js'), 'utf8'), /new Function|\beval\(/);
  });
});

describe('jobs stored by an earlier page', () => {
  // A database written by the page before its scripts were laid out anew
  // (see capture-stored-jobs.mjs): its schema, records and local storage, and
  // what that page showed of each job.
  const fixture = JSON.parse(readFileSync(new URL('./fixtures/stored-jobs.json', import.meta.url), 'utf8'));

  const restore = (page) => restoreStoredJobs(page, served.url, fixture);

  test('every job opens and shows as it did, nothing rewritten, and the unit chosen then is still chosen', async () => {
    const browser = await launch();
    try {
      const page = browser.context.pages()[0];
      await restore(page);
      assert.ok(fixture.shown.length >= 3 && fixture.shown.some((job) => job.schedule.length > 0));
      const view = await openJobView(page, served.url);
      assert.deepEqual(await view.locator('#job-pick option').evaluateAll((options) => options.map((o) => o.value)),
        fixture.shown.map((job) => job.id));
      for (const job of fixture.shown) {
        await field(view, 'Open job').selectOption(job.id);
        await page.waitForFunction((name) => document.getElementById('job-name').value === name, job.name);
        assert.deepEqual(await shownJob(page), job, job.name);
      }
      // The page upgraded the database to its own schema, and opening the
      // jobs changed no record.
      const steps = await page.evaluate(async () => (await import('./job/store.js')).migrations.length);
      assert.ok(steps > fixture.database.version);
      assert.equal(await page.evaluate(async (name) =>
        (await indexedDB.databases()).find((d) => d.name === name)?.version, fixture.database.name), steps);
      const byId = (list) => [...list].sort((a, b) => a.id.localeCompare(b.id));
      const stored = await records(page);
      for (const [name, store] of Object.entries(fixture.database.stores))
        assert.deepEqual(byId(stored[name]), byId(store.records), name);

      // Inches, kept then, still win over the millimetres of a Korean page.
      await page.evaluate(() => localStorage.setItem('quorvel.language', 'ko'));
      await page.goto(served.url);
      await page.waitForSelector('body[data-ready="true"]');
      assert.equal(await page.locator('#unit').inputValue(), 'in');
      assert.deepEqual(browser.errors, []);
    } finally {
      await browser.close();
    }
  });
});
