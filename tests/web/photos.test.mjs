// Photos of the openings in Debian's chromium, added as a builder adds
// them: through the Add photo button and the file chooser it opens (the
// phone's camera). What the page stores is read back from the browser's
// database and checked as the distributor would get it: upright by its
// pixels, no larger than the job's long edge, a JPEG with no metadata of
// the original left. Then the photos' safety: kept through a crash, an
// upgrade of the stored jobs, no storage, a full quota, a database of a
// newer page; and the printed schedule with them on A4 and Letter.
//
//   node photos.test.mjs SITE CHART [PICTURES_DIR]
// PICTURES_DIR: where to keep the screenshots and the printed pages (a
// temporary folder when not given).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  addPhotos, addUnsizedOpening, button, field, journeyArguments, launch, newJob, newProfile, openJobView,
  removeProfile, restoreStoredJobs, serve, shownJob, startChromium, stop, waitForAlert, waitForStatus,
  waitForThumbnails
} from './browser.mjs';
import { CameraMake, drawnPicture, jpegSegments, withExif } from './photo-fixtures.mjs';

const [site, , pictures] = journeyArguments(import.meta.url, 'SITE CHART [PICTURES_DIR]');
const work = mkdtempSync(path.join(tmpdir(), 'quorvel-photos-test-'));

// The job rules' limits, as the page's module answers them.
const LongEdge = 1600;
const PerOpening = 6;

// ---------------------------------------------------------------- the page

const thumbnails = (view, mark) => view.locator(`#schedule-rows tr:has(td:first-child:text-is("${mark}")) button.thumb`);

// Every stored photo, as the database holds it: its fields, its bytes, and
// the colour at four corners of its pixels (decoded as stored: nothing is
// left to turn it).
function storedPhotos(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('quorvel-jobs');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const all = db.transaction('photos').objectStore('photos').getAll();
      all.onsuccess = async () => {
        db.close();
        const colour = ([r, g, b]) => (r > 150 && g < 90 && b < 90 ? 'red' : g > 120 && r < 90 && b < 90 ? 'green'
          : b > 120 && r < 90 ? 'blue' : `${r},${g},${b}`);
        resolve(await Promise.all(all.result.map(async (photo) => {
          const bitmap = await createImageBitmap(photo.blob, { imageOrientation: 'none' });
          const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
          const context = canvas.getContext('2d');
          context.drawImage(bitmap, 0, 0);
          const at = (x, y) => colour(context.getImageData(Math.round(x * (bitmap.width - 1)),
            Math.round(y * (bitmap.height - 1)), 1, 1).data);
          const { blob, ...fields } = photo;
          return {
            ...fields,
            type: blob.type,
            bytes: [...new Uint8Array(await blob.arrayBuffer())],
            decoded: { width: bitmap.width, height: bitmap.height },
            corners: { topLeft: at(0.05, 0.05), topRight: at(0.95, 0.05), bottomLeft: at(0.05, 0.95),
              bottomRight: at(0.95, 0.95) },
          };
        })));
      };
    };
  })).then((photos) => photos.map((photo) => ({ ...photo, bytes: Buffer.from(photo.bytes) })));
}

const openingsStored = (page) => page.evaluate(() => new Promise((resolve) => {
  indexedDB.open('quorvel-jobs').onsuccess = (event) => {
    const db = event.target.result;
    const all = db.transaction('openings').objectStore('openings').getAll();
    all.onsuccess = () => {
      db.close();
      resolve(all.result);
    };
  };
}));

// ---------------------------------------------------------------- fixtures

const file = (name, buffer) => {
  const at = path.join(work, name);
  writeFileSync(at, buffer);
  return at;
};

let served;
// A camera's pictures (2400 x 1200 as stored, held three ways, one with
// where it was taken), a screenshot as PNG, a HEIC the browser cannot
// read and a file cut short.
const camera = {};

before(async () => {
  served = await serve(site);
  const browser = await launch();
  try {
    const page = browser.context.pages()[0];
    await page.goto(served.url);
    const jpeg = await drawnPicture(page, { width: 2400, height: 1200 });
    camera.upright = file('upright.jpg', withExif(jpeg, { orientation: 1 }));
    camera.turnedRight = file('turned-right.jpg', withExif(jpeg, { orientation: 6 }));
    camera.turnedLeft = file('turned-left.jpg', withExif(jpeg, { orientation: 8, gps: true }));
    camera.png = file('screenshot.png', await drawnPicture(page, { width: 1000, height: 700, type: 'image/png' }));
    camera.heic = file('IMG_0412.HEIC', Buffer.concat([Buffer.from([0, 0, 0, 0x18]), Buffer.from('ftypheic\0\0\0\0mif1heic'),
      Buffer.alloc(400, 7)]));
    camera.broken = file('broken.jpg', jpeg.subarray(0, 120));
  } finally {
    await browser.close();
  }
});

after(async () => {
  if (served)
    await stop(served.server);
  rmSync(work, { recursive: true, force: true });
});

// ---------------------------------------------------------------- journeys

describe('photos added through the camera input', () => {
  let browser;
  let view;
  let page;
  before(async () => {
    browser = await launch();
    page = browser.context.pages()[0];
    view = await openJobView(page, served.url);
    await newJob(view, 'Photo house');
    await addUnsizedOpening(view, 'Kitchen', 'W1');
  });
  after(async () => browser?.close());

  test('each is kept upright by its pixels, at most the long edge, a JPEG with no metadata; the unreadable are refused with their reason', async () => {
    const usageBefore = await page.evaluate(async () => (await navigator.storage.estimate()).usage);
    const picked = await addPhotos(view, 'W1', [camera.upright, camera.turnedRight, camera.turnedLeft, camera.png,
      camera.heic, camera.broken]);
    // The phone's camera, several at once.
    assert.equal(await picked.element().getAttribute('capture'), 'environment');
    assert.equal(await picked.element().getAttribute('accept'), 'image/*');
    assert.ok(picked.isMultiple());
    await waitForThumbnails(view, 'W1', 4);
    await waitForStatus(view, '4 photos added to W1.');

    const alert = await waitForAlert(view, { rendered: true });
    assert.match(alert, /2 photos were not added\. Nothing else was changed/);
    assert.match(alert, /IMG_0412\.HEIC: a HEIC photo, which this browser cannot read/);
    assert.match(alert, /broken\.jpg: not a photo this browser can read/);

    const stored = (await storedPhotos(page)).sort((a, b) => a.position - b.position);
    assert.deepEqual(stored.map((p) => p.position), [0, 1, 2, 3]);
    // Upright: the red block in the corner the orientation turns it to.
    const expected = [
      { size: [1600, 800], corners: { topLeft: 'red', topRight: 'green', bottomLeft: 'blue', bottomRight: 'blue' } },
      { size: [800, 1600], corners: { topLeft: 'blue', topRight: 'red', bottomLeft: 'blue', bottomRight: 'green' } },
      { size: [800, 1600], corners: { topLeft: 'green', topRight: 'blue', bottomLeft: 'red', bottomRight: 'blue' } },
      // A picture already small enough keeps its size.
      { size: [1000, 700], corners: { topLeft: 'red', topRight: 'green', bottomLeft: 'blue', bottomRight: 'blue' } },
    ];
    stored.forEach((photo, i) => {
      const where = `photo ${i}`;
      assert.deepEqual([photo.width, photo.height], expected[i].size, where);
      assert.deepEqual([photo.decoded.width, photo.decoded.height], expected[i].size, where);
      assert.ok(Math.max(photo.width, photo.height) <= LongEdge, where);
      assert.deepEqual(photo.corners, expected[i].corners, where);
      assert.equal(photo.type, 'image/jpeg', where);
      // No metadata block of any kind (APP1 to APP15, comments), and none of
      // the original's words anywhere in the bytes.
      const markers = jpegSegments(photo.bytes).map((s) => s.marker);
      assert.deepEqual(markers.filter((m) => (m >= 0xFFE1 && m <= 0xFFEF) || m === 0xFFFE), [], where);
      for (const word of ['Exif', CameraMake, 'GPS'])
        assert.equal(photo.bytes.includes(Buffer.from(word, 'latin1')), false, `${where}: ${word}`);
    });

    // What the storage holds is said, and it grew by the photos.
    await page.waitForFunction(() => /MB used, .* MB left/.test(document.getElementById('job-storage').textContent));
    const usageAfter = await page.evaluate(async () => (await navigator.storage.estimate()).usage);
    assert.ok(usageAfter > usageBefore, `${usageBefore} -> ${usageAfter}`);
    // The opening's own fields are as they were.
    const [opening] = await openingsStored(page);
    assert.equal(opening.location, 'Kitchen');
    await page.screenshot({ path: path.join(pictures, 'photos-phone-card.png'), fullPage: true });
    assert.deepEqual(browser.errors, []);
  });

  test('an opening keeps at most its limit; the one over it is refused and Add photo is off', async () => {
    await addPhotos(view, 'W1', [camera.upright, camera.turnedRight, camera.upright]);
    await waitForThumbnails(view, 'W1', PerOpening);
    assert.match(await waitForAlert(view, { rendered: true }), /upright\.jpg: W1 already has 6 photos, as many as an opening keeps/);
    assert.ok(await button(view, 'Add photo to W1').isDisabled());
    assert.equal((await storedPhotos(page)).length, PerOpening);
  });

  test('a thumbnail opens the photo large, by tap or by keyboard, and the view is labelled', async () => {
    const first = thumbnails(view, 'W1').first();
    assert.equal(await first.getAttribute('aria-label'), 'W1, photo 1 of 6');
    await first.click();
    const dialog = page.getByRole('dialog', { name: 'W1, photo 1 of 6' });
    await dialog.waitFor();
    assert.equal(await dialog.locator('img').evaluate((image) => image.complete && image.naturalWidth), 1600);
    await page.screenshot({ path: path.join(pictures, 'photo-large.png') });
    await page.keyboard.press('Escape');
    await dialog.waitFor({ state: 'hidden' });
    // The focus is back on the thumbnail; Enter on a thumbnail opens it.
    assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('aria-label')), 'W1, photo 1 of 6');
    await thumbnails(view, 'W1').nth(1).focus();
    await page.keyboard.press('Enter');
    await page.getByRole('dialog', { name: 'W1, photo 2 of 6' }).waitFor();
    await page.getByRole('dialog').getByRole('button', { name: 'Close' }).click();
    await page.getByRole('dialog').waitFor({ state: 'hidden' });
  });

  test('a photo is deleted from its large view and comes back with Undo, in its place', async () => {
    const before = (await storedPhotos(page)).sort((a, b) => a.position - b.position);
    await thumbnails(view, 'W1').nth(2).click();
    await page.getByRole('dialog').getByRole('button', { name: 'Delete photo' }).click();
    await waitForThumbnails(view, 'W1', PerOpening - 1);
    await waitForStatus(view, 'Photo of W1 deleted.');
    // The focus goes to the opening's Add photo, now on again.
    await page.waitForFunction(() => document.activeElement?.getAttribute('aria-label') === 'Add photo to W1');
    assert.deepEqual((await storedPhotos(page)).map((p) => p.id).sort(),
      before.filter((p) => p.position !== 2).map((p) => p.id).sort());
    await button(view, 'Undo').click();
    await waitForThumbnails(view, 'W1', PerOpening);
    await waitForStatus(view, 'Photo of W1 is back.');
    const after = (await storedPhotos(page)).sort((a, b) => a.position - b.position);
    assert.deepEqual(after.map((p) => [p.id, p.position, p.bytes.length]), before.map((p) => [p.id, p.position, p.bytes.length]));
  });

  test('deleting the opening or the job takes its photos along, and Undo brings them back whole', async () => {
    const before = (await storedPhotos(page)).map((p) => [p.id, p.openingId, p.position, p.bytes.toString('base64')]).sort();
    await button(view, 'Delete W1').click();
    await waitForStatus(view, 'Opening W1 deleted.');
    await page.waitForFunction(() => document.getElementById('job-view').dataset.writing === '0');
    assert.deepEqual(await storedPhotos(page), []);
    await button(view, 'Undo').click();
    await waitForThumbnails(view, 'W1', PerOpening);
    assert.deepEqual((await storedPhotos(page)).map((p) => [p.id, p.openingId, p.position, p.bytes.toString('base64')]).sort(), before);

    await button(view, 'Delete job').click();
    await page.waitForFunction(() => /deleted/.test(document.getElementById('job-status-text').textContent));
    await page.waitForFunction(() => document.getElementById('job-view').dataset.writing === '0');
    assert.deepEqual(await storedPhotos(page), []);
    await button(view, 'Undo').click();
    await waitForThumbnails(view, 'W1', PerOpening);
    assert.deepEqual((await storedPhotos(page)).map((p) => [p.id, p.openingId, p.position, p.bytes.toString('base64')]).sort(), before);
    assert.deepEqual(browser.errors, []);
  });

  test('photos dropped on an opening on a desktop go to that opening', async () => {
    await addUnsizedOpening(view, 'Hall', 'W2');
    const row = view.locator('#schedule-rows tr:has(td:first-child:text-is("W2"))');
    const bytes = [...readFileSync(camera.png)];
    const transfer = await page.evaluateHandle((bytes) => {
      const data = new DataTransfer();
      data.items.add(new File([new Uint8Array(bytes)], 'dropped.png', { type: 'image/png' }));
      return data;
    }, bytes);
    await row.dispatchEvent('dragover', { dataTransfer: transfer });
    await row.dispatchEvent('drop', { dataTransfer: transfer });
    await waitForThumbnails(view, 'W2', 1);
    // Not taken for a job file.
    assert.equal(await view.locator('#job-pick option').count(), 1);
  });
});

describe('the builder is told how safe the photos are', () => {
  test('without persistent storage, the first photo says it makes the browser likelier to clear the page, and how to keep it', async () => {
    const browser = await launch();
    try {
      const page = browser.context.pages()[0];
      const view = await openJobView(page, served.url);
      // A page in a tab, not installed: headless chromium grants no persistent storage.
      assert.equal(await page.evaluate(() => navigator.storage.persisted()), false);
      await newJob(view, 'Warned house');
      await addUnsizedOpening(view, 'Porch', 'W1');
      assert.doesNotMatch(await view.locator('#job-notice').textContent(), /Photos take much room/);
      await addPhotos(view, 'W1', [camera.upright]);
      await waitForThumbnails(view, 'W1', 1);
      const notice = await view.locator('#job-notice').textContent();
      assert.match(notice, /Photos take much room, which makes this browser likelier to clear/);
      assert.match(notice, /Install the page/);
      assert.match(notice, /export each job/);
      assert.deepEqual(browser.errors, []);
    } finally {
      await browser.close();
    }
  });
});

describe('nothing added is lost', () => {
  test('a photo added just before the browser is killed is there when it starts again', async () => {
    const profile = newProfile();
    let run = await startChromium(profile);
    try {
      let page = await run.context.newPage();
      let view = await openJobView(page, served.url);
      await newJob(view, 'Crash house');
      await addUnsizedOpening(view, 'Garage', 'W1');
      await addPhotos(view, 'W1', [camera.turnedRight]);
      await waitForThumbnails(view, 'W1', 1);
      const [added] = await storedPhotos(page);
      await run.kill();

      run = await startChromium(profile);
      page = await run.context.newPage();
      view = await openJobView(page, served.url);
      await waitForThumbnails(view, 'W1', 1);
      const [kept] = await storedPhotos(page);
      assert.equal(kept.id, added.id);
      assert.ok(kept.bytes.equals(added.bytes));
      assert.deepEqual(run.errors, []);
    } finally {
      await run.close().catch(() => {});
      removeProfile(profile);
    }
  });

  test('a full quota refuses the photo with that reason, and every earlier photo and opening stays', async () => {
    const browser = await launch();
    try {
      const page = browser.context.pages()[0];
      const view = await openJobView(page, served.url);
      await newJob(view, 'Full house');
      await addUnsizedOpening(view, 'Attic', 'W1');
      await addPhotos(view, 'W1', [camera.upright]);
      await waitForThumbnails(view, 'W1', 1);
      const earlier = await storedPhotos(page);
      const openings = await openingsStored(page);
      // The quota reached: the database refuses the next photo's record as
      // Chromium does, with a QuotaExceededError. (The DevTools protocol's
      // Storage.overrideQuotaForOrigin changed nothing in this Chromium from
      // a page's session, so the refusal is made here.)
      await page.evaluate(() => {
        const add = IDBObjectStore.prototype.add;
        IDBObjectStore.prototype.add = function (...values) {
          if (this.name === 'photos')
            throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
          return add.apply(this, values);
        };
      });
      await addPhotos(view, 'W1', [camera.turnedLeft]);
      const alert = await waitForAlert(view, { rendered: true });
      assert.match(alert, /turned-left\.jpg: The browser's storage for this page is full/);
      await page.waitForFunction(() => document.getElementById('job-view').dataset.writing === '0');
      assert.equal(await thumbnails(view, 'W1').count(), 1);
      assert.deepEqual((await storedPhotos(page)).map((p) => p.bytes.toString('base64')),
        earlier.map((p) => p.bytes.toString('base64')));
      assert.deepEqual(await openingsStored(page), openings);
      assert.deepEqual(browser.errors, []);
    } finally {
      await browser.close();
    }
  });

  test('where the browser refuses storage, photos live in the page, and go with their opening', async () => {
    const { context, errors, close } = await launch({
      preferences: { profile: { default_content_setting_values: { cookies: 2 } } },
    });
    try {
      const page = context.pages()[0];
      const view = await openJobView(page, served.url);
      assert.match(await waitForAlert(view, { rendered: true }), /does not let the page save/);
      await newJob(view, 'No storage');
      await addUnsizedOpening(view, 'Shed', 'W1');
      await addPhotos(view, 'W1', [camera.upright, camera.png]);
      await waitForThumbnails(view, 'W1', 2);
      await button(view, 'Delete W1').click();
      await waitForStatus(view, 'Opening W1 deleted.');
      await button(view, 'Undo').click();
      await waitForThumbnails(view, 'W1', 2);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});

describe('stored jobs and a newer page', () => {
  const fixture = JSON.parse(readFileSync(new URL('./fixtures/stored-jobs.json', import.meta.url), 'utf8'));

  test('a database written by an earlier page gains the photos and every job shows as it did', async () => {
    const browser = await launch();
    try {
      const page = browser.context.pages()[0];
      await restoreStoredJobs(page, served.url, fixture);
      const view = await openJobView(page, served.url);
      for (const job of fixture.shown) {
        await field(view, 'Open job').selectOption(job.id);
        // The job's fields show at once, its openings once they are read.
        await page.waitForFunction(({ name, rows }) => document.getElementById('job-name').value === name
          && document.querySelectorAll('#schedule-rows tr').length === rows, { name: job.name, rows: job.schedule.length });
        assert.deepEqual(await shownJob(page), job, job.name);
      }
      const schema = await page.evaluate(() => new Promise((resolve) => {
        indexedDB.open('quorvel-jobs').onsuccess = (event) => {
          const db = event.target.result;
          const photos = db.transaction('photos').objectStore('photos');
          resolve({ stores: [...db.objectStoreNames].sort(), keyPath: photos.keyPath, indexes: [...photos.indexNames].sort() });
          db.close();
        };
      }));
      assert.deepEqual(schema.stores.filter((s) => ['jobs', 'openings', 'photos'].includes(s)), ['jobs', 'openings', 'photos']);
      assert.equal(schema.keyPath, 'id');
      assert.deepEqual(schema.indexes, ['byJob', 'byOpening']);
      // An opening of before takes a photo.
      const job = fixture.shown.find((j) => j.schedule.length > 0);
      await field(view, 'Open job').selectOption(job.id);
      await page.waitForFunction(({ name, rows }) => document.getElementById('job-name').value === name
        && document.querySelectorAll('#schedule-rows tr').length === rows, { name: job.name, rows: job.schedule.length });
      const mark = job.schedule[0][0];
      await addPhotos(view, mark, [camera.upright]);
      await waitForThumbnails(view, mark, 1);
      assert.deepEqual(browser.errors, []);
    } finally {
      await browser.close();
    }
  });

  test('a database of a newer page is said as such, never as storage refused, and left untouched', async () => {
    const browser = await launch();
    try {
      const page = browser.context.pages()[0];
      await page.goto(new URL('manifest.webmanifest', served.url).href);
      await page.evaluate(() => new Promise((resolve) => {
        const request = indexedDB.open('quorvel-jobs', 1000);
        request.onupgradeneeded = () => request.result.createObjectStore('later', { keyPath: 'id' }).add({ id: 'kept' });
        request.onsuccess = () => {
          request.result.close();
          resolve();
        };
      }));
      const view = await openJobView(page, served.url);
      const alert = await waitForAlert(view, { rendered: true });
      assert.match(alert, /written by a newer version of this page/);
      assert.doesNotMatch(alert, /does not let the page save/);
      assert.ok(await button(view, 'New job').isDisabled());
      const left = await page.evaluate(() => new Promise((resolve) => {
        indexedDB.open('quorvel-jobs').onsuccess = (event) => {
          const db = event.target.result;
          const get = db.transaction('later').objectStore('later').get('kept');
          get.onsuccess = () => {
            resolve({ version: db.version, record: get.result });
            db.close();
          };
        };
      }));
      assert.deepEqual(left, { version: 1000, record: { id: 'kept' } });
      assert.deepEqual(browser.errors, []);
    } finally {
      await browser.close();
    }
  });
});

// Each page's words and how many pictures it holds (pdfimages), so that an
// opening's photos can be found on the page of its mark.
function pdfPages(pdf) {
  const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }).split('\f').slice(0, -1);
  const images = execFileSync('pdfimages', ['-list', pdf], { encoding: 'utf8' }).split('\n').slice(2)
    .filter((line) => line.trim() !== '').map((line) => Number(line.trim().split(/\s+/)[0]));
  const size = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
  const [, width, height] = /Page size:\s+([\d.]+) x ([\d.]+)/.exec(size);
  return { size: [+width, +height], pages: text.map((words, i) => ({ words, images: images.filter((p) => p === i + 1).length })) };
}

describe('the printed schedule with photos', () => {
  test('each opening\'s photos print beside it, on its page, on A4 and on Letter, only when chosen', async () => {
    const browser = await launch({ viewport: { width: 1280, height: 900 } });
    try {
      const page = browser.context.pages()[0];
      const view = await openJobView(page, served.url);
      await newJob(view, 'Printed house');
      // Openings with from none to six photos each, every photo its own.
      const counts = [3, 6, 1, 0, 5, 2, 6, 4];
      for (const [i, count] of counts.entries()) {
        const mark = `W${i + 1}`;
        await addUnsizedOpening(view, `Room ${i + 1}`, mark);
        const files = [];
        for (let n = 0; n < count; ++n) {
          const wide = n % 2 === 0;
          files.push(file(`${mark}-${n}.jpg`, await drawnPicture(page,
            { width: wide ? 1200 : 900, height: wide ? 900 : 1200, label: `${mark}-${n + 1}` })));
        }
        if (count > 0) {
          await addPhotos(view, mark, files);
          await waitForThumbnails(view, mark, count);
        }
      }
      await page.screenshot({ path: path.join(pictures, 'photos-desktop.png'), fullPage: true });

      const pdf = (name, format) => path.join(pictures, `${name}-${format}.pdf`);
      // Not chosen: the schedule prints as before, without a picture.
      await page.pdf({ path: pdf('without-photos', 'A4'), format: 'A4', preferCSSPageSize: true });
      assert.equal(pdfPages(pdf('without-photos', 'A4')).pages.reduce((n, p) => n + p.images, 0), 0);

      await view.getByLabel('Print the photos with the schedule').check();
      await page.waitForFunction(() => [...document.querySelectorAll('#printed-schedule img')]
        .every((image) => image.complete && image.naturalWidth > 0));
      const paper = { A4: [842, 595], Letter: [792, 612] };
      for (const format of ['A4', 'Letter']) {
        await page.pdf({ path: pdf('with-photos', format), format, preferCSSPageSize: true });
        const { size, pages } = pdfPages(pdf('with-photos', format));
        assert.ok(size.every((points, i) => Math.abs(points - paper[format][i]) < 2), `${format}: ${size}`);
        assert.ok(pages.length >= 2, `${format}: ${pages.length} pages`);
        // Every mark on exactly one page, and that page holds exactly its
        // openings' photos: none parted from its opening.
        counts.forEach((count, i) => {
          const mark = new RegExp(`^\\s*W${i + 1}\\s`, 'm');
          assert.equal(pages.filter((p) => mark.test(p.words)).length, 1, `${format}: W${i + 1}`);
        });
        pages.forEach((p, n) => {
          const expected = counts.reduce((sum, count, i) => sum + (new RegExp(`^\\s*W${i + 1}\\s`, 'm').test(p.words) ? count : 0), 0);
          assert.equal(p.images, expected, `${format} page ${n + 1}`);
        });
        execFileSync('pdftoppm', ['-png', '-r', '50', pdf('with-photos', format), path.join(pictures, `with-photos-${format}`)]);
      }
      assert.deepEqual(browser.errors, []);
    } finally {
      await browser.close();
    }
  });
});
