// Saves the page as a phone shows it (360 x 640) and at 200% zoom, with a fit
// answer and an alert, for a person to look at.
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
    viewport: { width: 360 / zoom, height: 640 / zoom }, deviceScaleFactor: 2 * zoom,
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
await browser.close();
