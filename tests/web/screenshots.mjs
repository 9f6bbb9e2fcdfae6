// Saves the page as a phone shows it (360 x 640) and at 200% zoom, with a fit
// answer and an alert, and the Korean page (the sizes view, a fit answer and
// the Job view) on a phone and on a desktop, for a person to look at.
//   node screenshots.mjs URL FOLDER
import { chromium } from 'playwright-core';
import { mkdirSync } from 'node:fs';
import path from 'node:path';

const [url, folder] = process.argv.slice(2);
mkdirSync(folder, { recursive: true });
const browser = await chromium.launch({
  executablePath: process.env.QUORVEL_CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
// 200% zoom on a 360-pixel screen lays the page out in 180 CSS pixels.
for (const [name, zoom] of [['phone', 1], ['zoom-200', 2]]) {
  const page = await browser.newPage({
    viewport: { width: 360 / zoom, height: 640 / zoom }, deviceScaleFactor: 2 * zoom, locale: 'en-US',
  });
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForFunction(() => [...document.images].every((img) => img.hidden || img.complete));
  const shot = (what, options = {}) => {
    const file = path.join(folder, `${name}-${what}.png`);
    console.log(file);
    return page.screenshot({ path: file, ...options });
  };
  await shot('first-screen');
  await page.getByLabel('COMPANY', { exact: true }).selectOption({ label: 'INTEGRITY' });
  await page.getByLabel('TYPE', { exact: true }).selectOption({ index: 5 });
  await page.waitForFunction(() => [...document.images].every((img) => img.hidden || img.complete));
  await shot('integrity', { fullPage: true });
  await page.getByLabel('Measured opening', { exact: true }).fill('36 1/2 x 48');
  await page.getByRole('button', { name: 'Find sizes' }).click();
  await shot('fit', { fullPage: true });
  // A size whose two catalogue figures disagree, answered while typing.
  await page.getByLabel('Unit', { exact: true }).selectOption({ label: 'mm' });
  await page.getByLabel('Measured opening', { exact: true }).fill('758 x 2,032');
  await page.getByText('1 size fits.').waitFor();
  await shot('warning', { fullPage: true });
  await page.getByLabel('Unit', { exact: true }).selectOption({ label: 'inches' });
  await page.getByLabel('Measured opening', { exact: true }).fill('36 1/2');
  await page.locator('#fit-problem').getByText('height').waitFor();
  await page.locator('#fit-problem').scrollIntoViewIfNeeded();
  await shot('typing');
  await page.getByRole('button', { name: 'Find sizes' }).click();
  await page.getByRole('alert').scrollIntoViewIfNeeded();
  await shot('alert');
  await page.close();
}

// The Korean page, as a browser that prefers Korean opens it.
for (const [name, viewport] of [['phone', { width: 360, height: 640 }], ['desktop', { width: 1280, height: 800 }]]) {
  const page = await browser.newPage({ viewport, deviceScaleFactor: 2, locale: 'ko-KR' });
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForFunction(() => [...document.images].every((img) => img.hidden || img.complete));
  // The page's own Korean texts, as it loaded them.
  const s = await page.evaluate(async () => Object.fromEntries(Object.entries((await import('./lang/ko.js')).strings)
    .filter(([, text]) => typeof text === 'string')));
  const shot = (what, options = {}) => {
    const file = path.join(folder, `ko-${name}-${what}.png`);
    console.log(file);
    return page.screenshot({ path: file, ...options });
  };
  await shot('sizes');
  await page.getByLabel(s.company, { exact: true }).selectOption({ label: 'INTEGRITY' });
  await page.getByLabel(s.type, { exact: true }).selectOption({ index: 5 });
  await page.waitForFunction(() => [...document.images].every((img) => img.hidden || img.complete));
  await shot('integrity', { fullPage: true });
  await page.getByLabel(s.measuredOpening, { exact: true }).fill('758 x 2,032');
  await page.getByRole('button', { name: s.findSizes }).click();
  await page.locator('#fit-rows tr').first().waitFor();
  await page.locator('#fit-heading').scrollIntoViewIfNeeded();
  await shot('fit');
  await shot('fit-whole', { fullPage: true });
  await page.getByLabel(s.measuredOpening, { exact: true }).fill('wide');
  await page.getByRole('button', { name: s.findSizes }).click();
  await page.getByRole('alert').scrollIntoViewIfNeeded();
  await shot('alert');

  await page.getByRole('link', { name: s.viewJob, exact: true }).click();
  await page.waitForSelector('#job-view[data-ready="true"]');
  const view = page.locator('#job-view');
  await view.getByRole('button', { name: s.newJob, exact: true }).click();
  await view.getByLabel(s.jobName, { exact: true }).fill('김 씨 댁');
  await view.getByLabel(s.site, { exact: true }).fill('서울시 마포구 12, 1층');
  for (const [location, measured, sized] of [['거실 남쪽 창', '609 x 457', true], ['안방', '927 x 1219', false],
    ['주방', '1,624 x 1,219', true]]) {
    await view.getByLabel(s.location, { exact: true }).fill(location);
    await view.getByLabel(s.measuredOpening, { exact: true }).fill(measured);
    await view.getByLabel(s.unit, { exact: true }).selectOption('mm');
    await view.getByRole('group', { name: s.sizeLegend, exact: true }).getByRole('radio').nth(sized ? 1 : 0).check();
    const rows = await view.locator('#schedule-rows tr').count();
    await view.getByRole('button', { name: s.addOpening, exact: true }).click();
    await page.waitForFunction((count) => document.querySelectorAll('#schedule-rows tr').length === count, rows + 1);
  }
  await page.evaluate(() => window.scrollTo(0, 0));
  await shot('job');
  await view.locator('#schedule').scrollIntoViewIfNeeded();
  await shot('job-schedule');
  await shot('job-whole', { fullPage: true });
  await page.close();
}
await browser.close();
