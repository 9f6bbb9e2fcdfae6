// Times the job package on the page with a house of 100 openings and 3
// photos each (JPEGs at the page's long edge): importing its package as a
// new job, and exporting that job again, from the chosen file or the click
// to the status or the download; medians of RUNS, with the longest
// main-thread task seen during each (the packing and unpacking are the
// package worker's, off the main thread). Twice: with photos as the page
// keeps them (no metadata, kept byte for byte), and with the same photos
// still carrying the encoder's colour profile (each made again).
//
//   node package-bench.mjs SITE [RUNS]
// Run from a folder where `npm ci` installed tests/web (as web_site does).
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  button, journeyArguments, launch, median, openJobView, pageJobFile, serve, stop, writeZip
} from './browser.mjs';
import { drawnPicture } from './photo-fixtures.mjs';

const [site, runsArgument] = journeyArguments(import.meta.url, 'SITE [RUNS]');
const runs = Number(runsArgument ?? 3);
const Openings = 100;
const PhotosEach = 3;
const work = mkdtempSync(path.join(tmpdir(), 'quorvel-package-bench-'));

const served = await serve(site);
const browser = await launch();
try {
  const page = browser.context.pages()[0] ?? await browser.context.newPage();
  await page.goto(served.url);
  const jobFile = [...await pageJobFile(page, { name: 'Bench house', site: '', openings: Array.from({ length: Openings },
    (_, i) => ({ mark: `W${i + 1}`, location: `Room ${i + 1}`, measured: '36 x 48', unit: 'in', quantity: 1, line: '',
      type: '', size: '', note: '' })) })];
  const drawn = [];
  for (let i = 0; i < PhotosEach; ++i)
    drawn.push(await drawnPicture(page, { width: 1600, height: 1200, label: `photo ${i + 1}` }));
  for (const [kind, photos] of [['kept as the page keeps them', drawn.map(withoutAppBlocks)],
    ['each carrying a colour profile, made again', drawn]])
    await bench(page, jobFile, photos, kind);
} finally {
  await browser.close();
  await stop(served.server);
  rmSync(work, { recursive: true, force: true });
}

// The JPEG without its APP1 to APP15 blocks, as the page stores photos.
function withoutAppBlocks(jpeg) {
  const kept = [jpeg.subarray(0, 2)];
  for (let at = 2; ;) {
    const marker = jpeg.readUInt16BE(at);
    if (marker === 0xFFDA) {
      kept.push(jpeg.subarray(at));
      return Buffer.concat(kept);
    }
    const end = at + 2 + jpeg.readUInt16BE(at + 2);
    if (marker < 0xFFE1 || marker > 0xFFEF)
      kept.push(jpeg.subarray(at, end));
    at = end;
  }
}

async function bench(page, jobFile, photos, kind) {
  const entries = [{ name: 'Bench house.csv', data: Buffer.from(jobFile), deflate: true }];
  let index = 'Mark,File\r\n';
  for (let o = 1; o <= Openings; ++o) {
    for (let p = 1; p <= PhotosEach; ++p) {
      const name = `photos/${String(o).padStart(4, '0')}-${p}.jpg`;
      index += `W${o},${name}\r\n`;
      entries.push({ name, data: photos[p - 1] });
    }
  }
  entries.push({ name: 'photos.csv', data: Buffer.from(index), deflate: true });
  const archive = path.join(work, `Bench house ${kind.length}.zip`);
  writeZip(archive, entries);

  const view = await openJobView(page, served.url);
  await page.evaluate(() => {
    window.longest = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries())
        window.longest = Math.max(window.longest, entry.duration);
    }).observe({ type: 'longtask' });
  });
  const results = { import: [], importLongest: [], export: [], exportLongest: [] };
  for (let run = 0; run < runs; ++run) {
    await page.evaluate(() => { window.longest = 0; });
    let start = Date.now();
    await page.locator('#job-import').setInputFiles(archive);
    await page.waitForFunction(() => /^Imported the job package/.test(document.getElementById('job-status-text').textContent),
      null, { timeout: 300_000 });
    results.import.push(Date.now() - start);
    results.importLongest.push(await page.evaluate(() => window.longest));

    await page.evaluate(() => { window.longest = 0; });
    start = Date.now();
    const download = page.waitForEvent('download', { timeout: 300_000 });
    await button(view, 'Export job file').click();
    await download;
    results.export.push(Date.now() - start);
    results.exportLongest.push(await page.evaluate(() => window.longest));
  }
  // The yardstick: opening the same job from the list, its schedule and
  // thumbnails drawn, with no package at all.
  const opening = [];
  for (let run = 0; run < runs; ++run) {
    const jobs = await page.locator('#job-pick option').evaluateAll((options) => options.map((o) => [o.value, o.textContent]));
    const [from, to] = [jobs[run % jobs.length], jobs[(run + 1) % jobs.length]];
    for (const [job, name] of [from, to]) {
      if (job === to[0])
        await page.evaluate(() => { window.longest = 0; });
      await page.locator('#job-pick').selectOption(job);
      await page.waitForFunction(({ name, count }) => document.getElementById('job-name').value === name
        && document.querySelectorAll('#schedule-rows button.thumb').length === count, { name, count: Openings * PhotosEach });
      await page.waitForTimeout(300);
    }
    opening.push(await page.evaluate(() => window.longest));
  }
  const bytes = statSync(archive).size;
  console.log(`A house of ${Openings} openings x ${PhotosEach} photos ${kind}, a package of ${(bytes / 1048576).toFixed(1)} MB, ${runs} runs, medians:`);
  console.log(`  import  ${median(results.import)} ms   longest main-thread task ${median(results.importLongest).toFixed(0)} ms   (runs: ${results.import.join(', ')})`);
  console.log(`  export  ${median(results.export)} ms   longest main-thread task ${median(results.exportLongest).toFixed(0)} ms   (runs: ${results.export.join(', ')})`);
  console.log(`  opening the job from the list: longest main-thread task ${median(opening).toFixed(0)} ms`);
}
