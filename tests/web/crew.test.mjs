// A crew on one house, in Debian's chromium: each measures a floor on a
// phone, and their job files end in one job through "Add openings from a job
// file", shown before anything is written and taken back by one undo; a job
// changed since the preview, a second tab, a browser killed mid-merge. And
// the two diagonals of an opening: typed, checked, shown and warned about.
// The merged job is compared with what quorvel-chart makes of the same files.
//
//   node crew.test.mjs SITE CHART [SHOTS_DIR]
// SITE: the built page; CHART: quorvel-chart; SHOTS_DIR: where to keep the
// screenshots and printed pages (a temporary folder when not given).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  button, field, importFile, journeyArguments, launch, newProfile, openJobView, parseCsv, removeProfile, serve,
  startChromium, stop, waitForAlert, waitForStatus, waitForStatusStart
} from './browser.mjs';

const [site, chart, shots] = journeyArguments(import.meta.url, 'SITE CHART [SHOTS_DIR]');
const work = mkdtempSync(path.join(tmpdir(), 'quorvel-crew-test-'));

const chartEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8', LANGUAGE: '', LC_ALL: '' };

// ---------------------------------------------------------------- job files

const Header = 'Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note';

// A crew member's job file, as a person could have typed it into a
// spreadsheet: only the entered columns.
function jobFile(name, job, openings) {
  const quote = (cell) => (/[",\r\n]/.test(cell) ? `"${cell.replace(/"/g, '""')}"` : cell);
  const rows = openings.map((o) => [job.name, job.site, o.mark, o.location, o.measured, o.unit ?? 'mm',
    String(o.quantity ?? 1), ...(o.size ?? ['', '', '']), o.note ?? ''].map(quote).join(','));
  const file = path.join(work, name);
  writeFileSync(file, `\uFEFF${[Header, ...rows].join('\r\n')}\r\n`);
  return file;
}

const Park = { name: 'Park house', site: '7 Crew Lane' };
const Fixed = ['WEATHER SEAL', 'FIXED', '3040'];
const Awning = ['WEATHER SEAL', 'AWNING', '2016'];
// The one who started the job measured the ground floor.
const ground = [
  { mark: 'W1', location: 'Living room south', measured: '927 x 1219', size: Fixed },
  { mark: 'W2', location: 'Kitchen', measured: '609 x 457', size: Awning, quantity: 2 },
  { mark: 'W3', location: 'Hall', measured: '609 x 457' },
];
// Upstairs: marks the ground floor already uses, one opening measured by
// both (every field alike), and one with a mark of its own.
const upstairs = [
  { mark: 'W1', location: 'Bedroom 1', measured: '927 x 1219', size: Fixed },
  { mark: 'W2', location: 'Kitchen', measured: '609 x 457', size: Awning, quantity: 2 },
  { mark: 'W4', location: 'Bedroom 2', measured: '930 x 1220', size: Fixed },
  { mark: 'w3', location: 'Bath', measured: '609 x 457', note: 'obscure glass' },
];
// The basement, measured last: its W4 collides with the upstairs one.
const basement = [
  { mark: 'W4', location: 'Laundry', measured: '609 x 460' },
  { mark: 'B1', location: 'Storage', measured: '609 x 457', size: Awning },
];

// What quorvel-chart makes of the same files: the merged job's marks and the
// checked job file, byte for byte what the page exports of the merged job.
function chartMerge(...files) {
  const run = spawnSync(chart, ['--schedule', ...files, '--csv', '-'], { env: chartEnv });
  assert.equal(run.status, 0, String(run.stderr));
  const rows = parseCsv(run.stdout.toString('utf8').replace(/^\uFEFF/, '')).slice(1);
  return { bytes: run.stdout, marks: rows.map((row) => row[2]), stderr: String(run.stderr) };
}

// What the chart tool said on standard error of one file's openings.
const said = (stderr, file) => stderr.split('\n').filter((line) => line.startsWith(`quorvel-chart: ${file}: `))
  .map((line) => line.slice(`quorvel-chart: ${file}: `.length));

// ---------------------------------------------------------------- the page

// Imports a job file as a new job, and waits for its openings to show.
async function importJob(view, file, name, count) {
  await importFile(view, file);
  await view.page().waitForFunction(({ name, count }) =>
    document.querySelector('#job-pick').selectedOptions[0]?.textContent === name
    && document.querySelectorAll('#schedule-rows tr').length === count, { name, count });
}

const marks = (view) => view.locator('#schedule-rows tr').evaluateAll((rows) => rows.map((row) => row.cells[0].textContent));
const locations = (view) => view.locator('#schedule-rows tr').evaluateAll((rows) => rows.map((row) => row.cells[1].textContent));

// The preview as a person reads it.
async function preview(view) {
  const region = view.getByRole('region', { name: /^Add openings from / });
  await region.waitFor();
  return region.evaluate((section) => ({
    heading: section.querySelector('h3').textContent,
    stale: section.querySelector('#merge-stale').hidden ? '' : section.querySelector('#merge-stale').textContent,
    summary: section.querySelector('#merge-summary').textContent,
    report: [...section.querySelectorAll('#merge-report li')].map((li) => li.textContent),
    skip: section.querySelector('#merge-skip-choice').hidden ? null : section.querySelector('#merge-skip-choice').textContent.trim(),
    confirm: section.querySelector('#merge-confirm').textContent,
  }));
}

async function chooseMergeFile(view, file) {
  await field(view, 'Add openings from a job file').setInputFiles(file);
}

async function exportBytes(view) {
  const page = view.page();
  const [download] = await Promise.all([page.waitForEvent('download'), button(view, 'Export job file').click()]);
  const file = path.join(work, `${Date.now()}-${download.suggestedFilename()}`);
  await download.saveAs(file);
  return readFileSync(file);
}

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

const groundFile = jobFile('ground.csv', Park, ground);
const upstairsFile = jobFile('upstairs.csv', Park, upstairs);
const basementFile = jobFile('basement.csv', Park, basement);

describe('a crew on one house', () => {
  test('two files merge into the open job: previewed, confirmed, the same as the chart tool, one undo back', async () => {
    const { context, errors, close } = await launch({ viewport: { width: 1280, height: 900 } });
    try {
      const view = await openJobView(context.pages()[0], served.url);
      await importJob(view, groundFile, 'Park house', ground.length);
      assert.deepEqual(await marks(view), ['W1', 'W2', 'W3']);

      // Nothing is written before the builder confirms: the preview says
      // what comes in, which marks change to what, and which is already there.
      await chooseMergeFile(view, upstairsFile);
      const shownBefore = await preview(view);
      assert.deepEqual(shownBefore, {
        heading: 'Add openings from upstairs.csv',
        stale: '',
        summary: 'The file holds 4 openings; 3 come into this job.',
        report: [
          'mark “W1” is already in the job: the opening becomes “W5”',
          'mark “W2” is the same opening as “W2” of the job, every field alike: left out',
          'mark “w3” is already in the job: the opening becomes “w6”',
        ],
        skip: 'Leave out the opening identical to one already in the job',
        confirm: 'Add 3 openings',
      });
      assert.deepEqual(await marks(view), ['W1', 'W2', 'W3']);
      await view.locator('#merge-preview').screenshot({ path: path.join(shots, 'crew-preview.png') });
      // Kept instead, the identical opening comes in under a mark of its own.
      await field(view, 'Leave out the opening identical to one already in the job').uncheck();
      const kept = await preview(view);
      assert.equal(kept.summary, 'The file holds 4 openings; 4 come into this job.');
      assert.equal(kept.confirm, 'Add 4 openings');
      await field(view, 'Leave out the opening identical to one already in the job').check();
      assert.equal((await preview(view)).confirm, 'Add 3 openings');

      await button(view, 'Add 3 openings').click();
      await waitForStatusStart(view, 'Added 3 openings from upstairs.csv: ');
      assert.ok(await view.locator('#merge-preview').isHidden());
      const afterUpstairs = chartMerge(groundFile, upstairsFile);
      assert.deepEqual(await marks(view), afterUpstairs.marks);
      assert.deepEqual(await marks(view), ['W1', 'W2', 'W3', 'W5', 'W4', 'w6']);
      // The chart tool says each renamed and left-out opening in the same words.
      assert.deepEqual(said(afterUpstairs.stderr, upstairsFile), shownBefore.report);
      const shownAfterUpstairs = await locations(view);

      // The basement's W4 now collides with the upstairs W4.
      await chooseMergeFile(view, basementFile);
      assert.deepEqual(await preview(view), {
        heading: 'Add openings from basement.csv',
        stale: '',
        summary: 'The file holds 2 openings; 2 come into this job.',
        report: ['mark “W4” is already in the job: the opening becomes “W7”'],
        skip: null,
        confirm: 'Add 2 openings',
      });
      await button(view, 'Add 2 openings').click();
      await waitForStatusStart(view, 'Added 2 openings from basement.csv: ');
      const all = chartMerge(groundFile, upstairsFile, basementFile);
      assert.deepEqual(await marks(view), all.marks);

      // One undo takes the whole last merge back, and only it, for good.
      await button(view, 'Undo').click();
      await waitForStatus(view, 'Took the 2 added openings out again.');
      assert.deepEqual(await locations(view), shownAfterUpstairs);
      await view.page().reload();
      await view.page().waitForSelector('#job-view[data-ready="true"]');
      assert.deepEqual(await marks(view), afterUpstairs.marks);

      // Merged again, the job goes out as the chart tool writes the three files merged.
      await chooseMergeFile(view, basementFile);
      await button(view, 'Add 2 openings').click();
      await waitForStatusStart(view, 'Added 2 openings from basement.csv: ');
      await view.page().screenshot({ path: path.join(shots, 'crew-merged.png'), fullPage: true });
      assert.ok(Buffer.compare(await exportBytes(view), all.bytes) === 0, 'the page and the chart tool merge alike');

      // A file of another job is refused whole, with the reason.
      await chooseMergeFile(view, jobFile('neighbour.csv', { name: 'Lee house', site: '9 Crew Lane' }, basement));
      await waitForAlert(view);
      assert.deepEqual(await view.getByRole('alert').locator('p, li').allTextContents(), [
        'The openings of neighbour.csv were not added. Nothing was changed:',
        'the file holds the job “Lee house”, not “Park house”',
      ]);
      assert.ok(await view.locator('#merge-preview').isHidden());
      assert.deepEqual(await marks(view), all.marks);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('a job changed in another tab since the preview: confirm shows the fresh preview and writes nothing', async () => {
    const { context, errors, close } = await launch({ viewport: { width: 1280, height: 900 } });
    try {
      const first = await openJobView(context.pages()[0], served.url);
      await importJob(first, groundFile, 'Park house', ground.length);
      await chooseMergeFile(first, basementFile);
      assert.deepEqual((await preview(first)).report, []);

      // Meanwhile a second tab adds W4, a mark the file uses.
      const second = await openJobView(await context.newPage(), served.url);
      await field(second, 'Location').fill('Porch');
      await field(second, 'Measured opening').fill('609 x 457');
      await field(second, 'Unit').selectOption('mm');
      await field(second, 'Mark').fill('W4');
      await button(second, 'Add opening').click();
      await waitForStatusStart(second, 'W4 added: ');
      await first.page().waitForFunction(() => document.querySelectorAll('#schedule-rows tr').length === 4);

      await first.page().bringToFront();
      await button(first, 'Add 2 openings').click();
      await first.page().waitForFunction(() => !document.getElementById('merge-stale').hidden);
      assert.deepEqual(await preview(first), {
        heading: 'Add openings from basement.csv',
        stale: 'The job changed since this was shown. This is what the file adds now: confirm again to add it.',
        summary: 'The file holds 2 openings; 2 come into this job.',
        report: ['mark “W4” is already in the job: the opening becomes “W5”'],
        skip: null,
        confirm: 'Add 2 openings',
      });
      assert.deepEqual(await marks(first), ['W1', 'W2', 'W3', 'W4']);
      await button(first, 'Add 2 openings').click();
      await waitForStatusStart(first, 'Added 2 openings from basement.csv: ');
      assert.deepEqual(await marks(first), ['W1', 'W2', 'W3', 'W4', 'W5', 'B1']);
      await second.page().waitForFunction(() => document.querySelectorAll('#schedule-rows tr').length === 6);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('a browser killed during a merge leaves the job as before or as after, never between', async () => {
    // A file big enough that the kill can land while it is being written.
    const many = Array.from({ length: 400 }, (_, i) => ({ mark: `U${i + 1}`, location: `Upstairs ${i + 1}`,
      measured: '609 x 457', size: Awning }));
    const manyFile = jobFile('many.csv', Park, many);
    const outcomes = [];
    for (const delay of [0, 5, 20, 60]) {
      const profile = newProfile();
      let chromiumRun = await startChromium(profile);
      try {
        let page = await chromiumRun.context.newPage();
        let view = await openJobView(page, served.url);
        await importJob(view, groundFile, 'Park house', ground.length);
        await page.waitForFunction(() => document.getElementById('job-view').dataset.writing === '0');
        await chooseMergeFile(view, manyFile);
        assert.equal((await preview(view)).confirm, 'Add 400 openings');
        await button(view, 'Add 400 openings').click();
        if (delay)
          await new Promise((resolve) => setTimeout(resolve, delay));
        await chromiumRun.kill();

        chromiumRun = await startChromium(profile);
        page = await chromiumRun.context.newPage();
        view = await openJobView(page, served.url);
        const found = await marks(view);
        assert.ok(found.length === 3 || found.length === 403, `${found.length} openings after the crash`);
        assert.deepEqual(found.slice(0, 3), ['W1', 'W2', 'W3']);
        if (found.length === 403)
          assert.deepEqual(found.slice(3), many.map((o) => o.mark));
        outcomes.push(found.length);
        assert.deepEqual(chromiumRun.errors, []);
      } finally {
        await chromiumRun.close().catch(() => {});
        removeProfile(profile);
      }
    }
    console.log(`# openings found after each kill: ${outcomes.join(', ')}`);
  });
});

describe('the diagonals of an opening', () => {
  test('typed, checked, shown under the measurement, warned about on screen and in print, and exported', async () => {
    const { context, errors, close } = await launch({ viewport: { width: 1280, height: 900 } });
    try {
      const view = await openJobView(context.pages()[0], served.url);
      await importJob(view, groundFile, 'Park house', ground.length);
      await field(view, 'Location').fill('Den');
      await field(view, 'Measured opening').fill('1200 x 1500');
      await field(view, 'Unit').selectOption('mm');
      // A diagonal shorter than the longer side is a typing slip.
      await field(view, 'Diagonals').fill('1400 / 1930');
      await button(view, 'Add opening').click();
      assert.match(await waitForAlert(view), /^Diagonals: The first diagonal \(“1400”\) is shorter than the longer side \(“1500”\)/);
      assert.equal((await marks(view)).length, 3);

      await field(view, 'Diagonals').fill('1915 / 1930');
      await button(view, 'Add opening').click();
      await waitForStatusStart(view, 'W4 added: ');
      const row = view.locator('#schedule-rows tr').nth(3);
      assert.equal(await row.locator('td').nth(2).textContent(), '1200 x 1500 mm diagonals 1915 / 1930 mm');
      const warnings = await row.locator('td.warnings span').allTextContents();
      assert.match(warnings.at(-1), /^out of square: the diagonals differ by 15 mm, more than 6 mm/);
      await row.scrollIntoViewIfNeeded();
      await row.screenshot({ path: path.join(shots, 'out-of-square-row.png') });
      // On a phone the row is a card, the diagonals and the warning in it.
      await view.page().setViewportSize({ width: 360, height: 640 });
      await row.scrollIntoViewIfNeeded();
      assert.ok(await row.locator('.diagonals').isVisible());
      assert.ok(await view.page().evaluate(() => document.documentElement.scrollWidth <= 360));
      await row.screenshot({ path: path.join(shots, 'out-of-square-card.png') });
      await view.page().setViewportSize({ width: 1280, height: 900 });

      // On paper: the diagonals under the figures, then the warning.
      const pdf = path.join(shots, 'out-of-square-print.pdf');
      await view.page().pdf({ path: pdf, format: 'A4', preferCSSPageSize: true, printBackground: false });
      const text = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
      assert.ok(text.includes('Diagonals 1915 / 1930 mm'), text);
      assert.ok(text.includes(warnings.at(-1)), text);
      execFileSync('pdftoppm', ['-png', '-r', '80', '-f', '1', '-l', '1', pdf, path.join(shots, 'out-of-square-print')]);

      // Edited, the diagonals are in the form; the file carries them after Note.
      await button(view, 'Edit W4').click();
      assert.equal(await field(view, 'Diagonals').inputValue(), '1915 / 1930');
      await field(view, 'Diagonals').fill('1915 / 1918');
      await button(view, 'Save opening').click();
      await waitForStatusStart(view, 'W4 saved: ');
      assert.ok(!(await row.locator('td.warnings').textContent()).includes('out of square'));
      const bytes = await exportBytes(view);
      const [header, ...rows] = parseCsv(bytes.toString('utf8').replace(/^\uFEFF/, ''));
      assert.equal(header.indexOf('Diagonals'), header.indexOf('Note') + 1);
      assert.deepEqual(rows.map((r) => r[header.indexOf('Diagonals')]), ['', '', '', '1915 / 1918']);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});
