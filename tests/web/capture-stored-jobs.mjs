// Writes the stored-jobs fixture (fixtures/stored-jobs.json) with a build of
// the page as it stood: a builder's jobs entered, edited, exported and
// imported through that page, then everything it left in the browser (the
// database's schema and records, the local storage) and what it showed of
// each job. job.test.mjs puts the same database in front of the page under
// test and expects each job shown exactly as before. Run again only to add a
// fixture for a page that stores differently; never over an old one.
//
//   node capture-stored-jobs.mjs SITE OUT_JSON
import { writeFileSync } from 'node:fs';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launch, serve, shownJob, stop } from './browser.mjs';

const [site, out] = process.argv.slice(2);
if (!site || !out)
  throw new Error('usage: node capture-stored-jobs.mjs SITE OUT_JSON');
const work = mkdtempSync(path.join(tmpdir(), 'quorvel-capture-'));

const served = await serve(site);
const browser = await launch({ languages: ['en-US'] });
try {
  const page = browser.context.pages()[0] ?? await browser.context.newPage();
  await page.goto(`${served.url}`);
  await page.waitForSelector('body[data-ready="true"]');
  // The fit form's unit, kept as the page kept it.
  await page.getByLabel('Unit', { exact: true }).selectOption({ label: 'inches' });
  await page.goto(`${served.url}#job`);
  await page.waitForSelector('#job-view[data-ready="true"]');
  const view = page.locator('#job-view');
  const field = (name) => view.getByLabel(name, { exact: true });
  const button = (name) => view.getByRole('button', { name, exact: true });
  const status = (text) => page.waitForFunction((text) =>
    document.getElementById('job-status-text').textContent === text, text);

  await button('New job').click();
  await status('Started a new job, named New job.');
  await field('Job name').fill('이 씨 댁 Lee house');
  await field('Site').fill('서울 마포구 Mapo-gu, "north" lot');
  const openings = [
    { location: '거실 남쪽 창', measured: '927 x 1219', unit: 'mm', quantity: '2', note: '', size: 'fit' },
    { location: 'Kitchen, north wall', measured: '36 1/2 x 48', unit: 'in', quantity: '1', note: 'check sill', size: null },
    { location: '안방', measured: '609 x 457', unit: 'mm', quantity: '3', note: '', size: 'fit' },
    { location: 'Bath "small"', measured: '3\'-0 1/2" x 4\'-0"', unit: 'in', quantity: '1', note: '창 교체', size: 'fit' },
    { location: 'Stair', measured: '1930 x 1230', unit: 'mm', quantity: '1', note: '', size: 'lists' },
    { location: '아이 방', measured: '30 x 40', unit: 'in', quantity: '2', note: '', size: null },
  ];
  for (const [i, o] of openings.entries()) {
    await field('Location').fill(o.location);
    await field('Measured opening').fill(o.measured);
    await field('Unit').selectOption(o.unit);
    await field('Quantity').fill(o.quantity);
    await field('Note').fill(o.note);
    if (o.size === 'fit')
      await view.getByRole('group', { name: 'Size' }).getByRole('radio').nth(1).check();
    if (o.size === 'lists') {
      // A size far from the measure: the schedule warns of its gaps.
      await view.locator('#opening-lists summary').click();
      await field('Line').selectOption({ index: 1 });
      await field('Type').selectOption({ index: 1 });
      await field('Size from the lists').selectOption({ index: 1 });
    }
    await button('Add opening').click();
    await status(`Opening W${i + 1} added.`);
  }
  await button('Move W3 up').click();
  await status('W3 is now 2 of 6.');
  await button('Delete W2').click();
  await status('Opening W2 deleted.');
  await button('Edit W1').click();
  await field('Note').fill('edited: 유리 확인');
  await button('Save opening').click();
  await status('Opening W1 saved.');
  const [download] = await Promise.all([page.waitForEvent('download'), button('Export job file').click()]);
  const exported = path.join(work, 'exported.csv');
  await download.saveAs(exported);

  // The same job back as a new one, from its file; and a job with nothing in it yet.
  await field('Import job file').setInputFiles(exported);
  await page.waitForFunction(() => document.querySelectorAll('#job-pick option').length === 2);
  await button('New job').click();
  await status('Started a new job, named New job.');
  await field('Job name').fill('Empty job');
  await page.waitForFunction(() => document.querySelector('#job-pick').selectedOptions[0]?.textContent === 'Empty job');
  await page.waitForSelector('#job-view[data-writing="0"]');

  // What the page shows of each job, opened afresh as the test opens it.
  await page.reload();
  await page.waitForSelector('#job-view[data-ready="true"]');
  const shown = [];
  for (const option of await view.locator('#job-pick option').all()) {
    const id = await option.getAttribute('value');
    await field('Open job').selectOption(id);
    await page.waitForFunction((id) => document.querySelector('#job-pick').value === id, id);
    await page.waitForTimeout(200);
    shown.push(await shownJob(page));
  }

  // Everything the page left in the browser.
  const database = await page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('quorvel-jobs');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const tx = db.transaction([...db.objectStoreNames]);
      const stores = {};
      for (const name of db.objectStoreNames) {
        const store = tx.objectStore(name);
        const indexes = [...store.indexNames].map((index) => {
          const i = store.index(index);
          return { name: i.name, keyPath: i.keyPath, unique: i.unique, multiEntry: i.multiEntry };
        });
        stores[name] = { keyPath: store.keyPath, autoIncrement: store.autoIncrement, indexes };
        store.getAll().onsuccess = (event) => { stores[name].records = event.target.result; };
      }
      tx.oncomplete = () => {
        resolve({ name: db.name, version: db.version, stores });
        db.close();
      };
    };
  }));
  const storage = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
  writeFileSync(out, `${JSON.stringify({ database, localStorage: storage, shown }, null, 1)}\n`);
  if (browser.errors.length > 0)
    throw new Error(browser.errors.join('\n'));
} finally {
  await browser.close();
  await stop(served.server);
}
