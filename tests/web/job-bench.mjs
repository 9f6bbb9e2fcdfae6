// How the Job view keeps up with a big job: a job of 500 openings, imported
// from a job file, then (1) the time from a key press in the form to the
// next paint, and (2) from a click on "Export job file" to the file, each
// repeated and quoted as a median. A benchmark, not a test: it asserts
// nothing about the times.
//
//   node job-bench.mjs SITE CHART [RUNS]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import {
  ChromiumFlags, journeyArguments, median, newProfile, parseCsv, removeProfile, serve, stop
} from './browser.mjs';

const [site, chart, runsArgument] = journeyArguments(import.meta.url, 'SITE CHART [RUNS]');
const runs = Number(runsArgument ?? 25);

const sizes = parseCsv(execFileSync(chart, ['--csv', '-'], {
  env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8',
})).slice(1).filter((row) => row[4] !== '');

// 500 openings, sizes chosen, Hangul in the texts. Only the entered columns:
// the derived ones may be left out of a file the page reads.
const header = 'Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note';
const quote = (text) => (/[",\r\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text);
const rows = Array.from({ length: 500 }, (_, i) => {
  const [line, type, size, , millimetres] = sizes[i % sizes.length];
  return ['Bench house', '벤치 현장', `W${i + 1}`, `방 ${i + 1}, north wall`, millimetres, 'mm', String(1 + (i % 4)),
    line, type, size, i % 3 ? '' : '유리 확인'].map(quote).join(',');
});
const work = mkdtempSync(path.join(tmpdir(), 'quorvel-job-bench-'));
const file = path.join(work, 'bench.csv');
writeFileSync(file, `\ufeff${header}\r\n${rows.join('\r\n')}\r\n`);

const served = await serve(site);
const profile = newProfile();
const context = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.QUORVEL_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ChromiumFlags,
  viewport: { width: 360, height: 640 },
  acceptDownloads: true,
  // The page in English, whatever the machine's language: it is driven by its English labels.
  locale: 'en-US',
});
try {
  const page = context.pages()[0];
  await page.goto(`${served.url}#job`);
  await page.waitForSelector('#job-view[data-ready="true"]');
  await page.getByLabel('Import job file', { exact: true }).setInputFiles(file);
  await page.waitForFunction(() => document.querySelectorAll('#schedule-rows tr').length === 500);

  // Key press to the next paint: stamped at keydown, read in the first task
  // after the frame that follows it.
  await page.evaluate(() => {
    window.paintTimes = [];
    document.addEventListener('keydown', () => {
      const start = performance.now();
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => window.paintTimes.push(performance.now() - start);
        channel.port2.postMessage(null);
      });
    }, { capture: true });
  });
  const fields = [
    ['Measured opening', '1219 x 1219'], // the fitting sizes offered again at each key
    ['Location', 'Hall 2'],       // Hangul comes from an input method, without key presses
    ['Job name', ' 2'],                  // written to the database at each key
  ];
  const results = {};
  for (const [name, text] of fields) {
    const input = page.locator('#job-view').getByLabel(name, { exact: true });
    await page.evaluate(() => { window.paintTimes = []; });
    for (let run = 0; run < runs; ++run) {
      await input.fill('');
      await input.focus();
      for (const key of text)
        await page.keyboard.type(key);
    }
    await page.waitForFunction((n) => window.paintTimes.length >= n, runs * text.length, { timeout: 5000 })
      .catch(async () => console.log(`${name}: ${await page.evaluate(() => window.paintTimes.length)} of ${runs * text.length} key presses painted`));
    results[`key press to paint, ${name} (ms)`] = median(await page.evaluate(() => window.paintTimes));
  }

  const exportTimes = [];
  for (let run = 0; run < runs; ++run) {
    const start = performance.now();
    const [download] = await Promise.all([page.waitForEvent('download'),
      page.getByRole('button', { name: 'Export job file', exact: true }).click()]);
    await download.path();
    exportTimes.push(performance.now() - start);
  }
  results['export click to file (ms)'] = median(exportTimes);
  console.log(`${runs} runs each, medians, job of 500 openings:`);
  for (const [name, value] of Object.entries(results))
    console.log(`  ${name}: ${value.toFixed(1)}`);
} finally {
  await context.close();
  removeProfile(profile);
  await stop(served.server);
  rmSync(work, { recursive: true, force: true });
}
