// Whether the Job view stays responsive while photos are scaled: ten
// phone-sized photos (4032 x 3024, held upright as a phone tags it) added to
// an opening at once through Add photo, and, while they are scaled and
// stored, the longest task on the page's main thread (PerformanceObserver's
// long tasks, 50 ms and over) and the longest gap between two frames. Beside
// it, as a yardstick, the same ten scaled the same way on the main thread.
// Six fill an opening, so the other four go to a second one; the time to
// enter it is no part of the times.
// Each figure is a median of RUNS runs. A benchmark, not a test: it asserts
// nothing about the times.
//
//   node photos-bench.mjs SITE [RUNS]
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { journeyArguments, launch, median, serve, stop } from './browser.mjs';
import { drawnPicture, withExif } from './photo-fixtures.mjs';

const [site, runsArgument] = journeyArguments(import.meta.url, 'SITE [RUNS]');
const runs = Number(runsArgument ?? 5);
const Count = 10;

// Starts watching the main thread: long tasks and the gaps between frames.
const watch = (page) => page.evaluate(() => {
  window.benchWatch = { longest: 0, gap: 0, running: true };
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries())
      window.benchWatch.longest = Math.max(window.benchWatch.longest, entry.duration);
  }).observe({ type: 'longtask' });
  let last = performance.now();
  const frame = (now) => {
    window.benchWatch.gap = Math.max(window.benchWatch.gap, now - last);
    last = now;
    if (window.benchWatch.running)
      requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
});
const stopWatching = (page) => page.evaluate(() => {
  window.benchWatch.running = false;
  return { longest: window.benchWatch.longest, gap: window.benchWatch.gap };
});

const work = mkdtempSync(path.join(tmpdir(), 'quorvel-photos-bench-'));
const served = await serve(site);
const browser = await launch();
try {
  const page = browser.context.pages()[0];
  await page.goto(served.url);
  const files = [];
  for (let i = 0; i < Count; ++i) {
    const jpeg = await drawnPicture(page, { width: 4032, height: 3024, label: `photo ${i + 1}` });
    files.push(path.join(work, `photo-${i + 1}.jpg`));
    writeFileSync(files.at(-1), withExif(jpeg, { orientation: 6, gps: true }));
  }

  const inWorker = { longest: [], gap: [], total: [] };
  const onMain = { longest: [], gap: [], total: [] };
  for (let run = 0; run < runs; ++run) {
    await page.goto(`${served.url}#job`);
    await page.waitForSelector('#job-view[data-ready="true"]');
    const view = page.locator('#job-view');
    await view.getByRole('button', { name: 'New job', exact: true }).click();
    await view.getByLabel('Location', { exact: true }).fill(`Bench ${run}`);
    await view.getByLabel('Measured opening', { exact: true }).fill('36 x 48');
    await view.getByRole('radio', { name: 'No size yet' }).check();
    await view.getByRole('button', { name: 'Add opening', exact: true }).click();
    const add = view.getByRole('button', { name: /^Add photo to / }).last();
    await add.waitFor();
    await page.waitForTimeout(500);

    // The page's own way: the photo worker.
    await watch(page);
    const start = performance.now();
    const chooser = page.waitForEvent('filechooser');
    await add.click();
    await (await chooser).setFiles(files.slice(0, 6));
    await page.waitForFunction(() => document.querySelectorAll('#schedule-rows tr:last-child button.thumb').length === 6,
      null, { timeout: 120_000 });
    let scaling = performance.now() - start;
    // Six fill an opening: the other four go to a second one.
    await view.getByLabel('Location', { exact: true }).fill(`Bench ${run} b`);
    await view.getByLabel('Measured opening', { exact: true }).fill('36 x 48');
    await view.getByRole('radio', { name: 'No size yet' }).check();
    await view.getByRole('button', { name: 'Add opening', exact: true }).click();
    await page.waitForFunction(() => document.querySelectorAll('#schedule-rows tr').length === 2);
    const second = page.waitForEvent('filechooser');
    const secondStart = performance.now();
    await view.getByRole('button', { name: /^Add photo to / }).last().click();
    await (await second).setFiles(files.slice(6));
    await page.waitForFunction((n) => document.querySelectorAll('#schedule-rows tr:last-child button.thumb').length === n,
      Count - 6, { timeout: 120_000 });
    scaling += performance.now() - secondStart;
    inWorker.total.push(scaling);
    const seen = await stopWatching(page);
    inWorker.longest.push(seen.longest);
    inWorker.gap.push(seen.gap);

    // The yardstick: the same decoding, scaling and encoding on the main thread.
    const mainInput = await page.evaluateHandle(() => {
      const input = document.createElement('input');
      input.type = 'file';
      input.multiple = true;
      input.hidden = true;
      document.body.append(input);
      return input;
    });
    await mainInput.setInputFiles(files);
    await watch(page);
    const mainBegin = performance.now();
    await mainInput.evaluate(async (input) => {
      for (const file of input.files) {
        const bitmap = await createImageBitmap(file, { imageOrientation: 'from-image' });
        const factor = Math.min(1, 1600 / Math.max(bitmap.width, bitmap.height));
        const canvas = document.createElement('canvas');
        canvas.width = Math.round(bitmap.width * factor);
        canvas.height = Math.round(bitmap.height * factor);
        const context = canvas.getContext('2d');
        context.imageSmoothingQuality = 'high';
        context.drawImage(bitmap, 0, 0, canvas.width, canvas.height);
        bitmap.close();
        await new Promise((resolve) => canvas.toBlob(resolve, 'image/jpeg', 0.85));
      }
    });
    onMain.total.push(performance.now() - mainBegin);
    const mainSeen = await stopWatching(page);
    onMain.longest.push(mainSeen.longest);
    onMain.gap.push(mainSeen.gap);
  }

  const row = (name, key) => {
    const worker = median(inWorker[key]);
    const main = median(onMain[key]);
    console.log(`  ${name.padEnd(34)} ${worker.toFixed(0).padStart(8)} ${main.toFixed(0).padStart(8)} ${(worker / main).toFixed(2).padStart(7)}`);
  };
  console.log(`${runs} runs, medians, ${Count} photos of 4032 x 3024:`);
  console.log(`  ${''.padEnd(34)} ${'worker'.padStart(8)} ${'main'.padStart(8)} ${'ratio'.padStart(7)}`);
  row('longest main-thread task (ms)', 'longest');
  row('longest gap between frames (ms)', 'gap');
  row('all ten scaled (and stored) (ms)', 'total');
  if (browser.errors.length > 0)
    console.log(`page errors: ${browser.errors.join('; ')}`);
} finally {
  await browser.close();
  await stop(served.server);
  rmSync(work, { recursive: true, force: true });
}
