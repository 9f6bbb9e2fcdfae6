// The job package in Debian's chromium, as a builder carries a job: a job
// with photos exported as one file (the job file byte for byte as Export
// writes it, the photos byte for byte), imported back as the same job,
// read by quorvel-chart; a photo with metadata made again; the job and its
// marked photos shared as separate files where the share sheet takes no
// archive (sharing stubbed: headless chromium has none) and picked together
// again; a table of bad packages each refused with its problem named,
// nothing unpacked when the directory is bad, and nothing changed; a job
// over 200 MB refused on export; and the same said in Korean. The package
// worker's clock steps two seconds at each reading, as a long export's
// does, and every package still has one time in every header; a job named
// in Hangul lists alike in Python's zipfile, unzip and bsdtar; a package
// written before, its job file named after the job, still reads.
//
//   node jobpackage.test.mjs SITE CHART
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  addPhotos, addUnsizedOpening, button, importFile, journeyArguments, launch, newJob, openJobView, serve, stop,
  waitForAlert, waitForStatus, waitForThumbnails, writeZip
} from './browser.mjs';
import { drawnPicture, jpegSegments, withExif } from './photo-fixtures.mjs';

const [site, chart] = journeyArguments(import.meta.url, 'SITE CHART');
const work = mkdtempSync(path.join(tmpdir(), 'quorvel-package-test-'));

// ---------------------------------------------------------------- archives

let archives = 0;
/** A ZIP archive of entries {name, data: Buffer, deflate?}, its directory's sizes patched by claim. */
function zipOf(entries, claim = {}) {
  const out = path.join(work, `made-${++archives}.zip`);
  writeZip(out, entries, claim);
  return out;
}

/** The entries' names, in the archive's order, as Python's zipfile, Info-ZIP's unzip and libarchive's bsdtar list them. */
function listings(file) {
  const lines = (program, args) => execFileSync(program, [...args, file]).toString().split('\n').filter(Boolean);
  return {
    zipfile: execFileSync('python3', ['-c', 'import sys, zipfile; print("\\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))', file])
      .toString().split('\n').filter(Boolean),
    unzip: lines('unzip', ['-Z1']),
    bsdtar: lines('bsdtar', ['-tf']),
  };
}

/**
 * Each entry's time as its local header and its directory record state it
 * (MS-DOS date and time as one number).
 */
function headerTimes(file) {
  const zip = readFileSync(file);
  const end = zip.lastIndexOf(Buffer.from([0x50, 0x4B, 5, 6]));
  const times = [];
  for (let i = 0, at = zip.readUInt32LE(end + 16); i < zip.readUInt16LE(end + 10); ++i) {
    const nameLength = zip.readUInt16LE(at + 28);
    times.push({ name: zip.toString('utf8', at + 46, at + 46 + nameLength), central: zip.readUInt32LE(at + 12),
      local: zip.readUInt32LE(zip.readUInt32LE(at + 42) + 10) });
    at += 46 + nameLength + zip.readUInt16LE(at + 30) + zip.readUInt16LE(at + 32);
  }
  return times;
}

// The package worker's clock, stepping two seconds (the resolution of a ZIP
// archive's times) at every reading from a day in 2030, so that every export
// crosses a step as a large one does.
const SteppingClock = `{
  const Clock = Date;
  let now = new Clock(2030, 5, 1, 12, 0, 0).getTime();
  globalThis.Date = class extends Clock {
    constructor(...given) { super(...(given.length ? given : [now += 2000])); }
    static now() { return now += 2000; }
  };
}
`;

/** Asserts that every header of the package states one time, read from the stepping clock. */
function assertOneTime(file) {
  const times = headerTimes(file);
  const time = times[0].central;
  assert.deepEqual(times.map(({ name, local, central }) => [name, local, central]),
    times.map(({ name }) => [name, time, time]), 'one time in every local header and directory record');
  assert.equal((time >>> 25) + 1980, 2030, 'the time read from the worker\'s stepping clock');
}

/** Every entry of an archive, by name, as Python's zipfile reads it. */
function entriesOf(file) {
  const listed = execFileSync('python3', ['-c', `
import base64, json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive:
    print(json.dumps([[i.filename, i.compress_type, base64.b64encode(archive.read(i)).decode()] for i in archive.infolist()]))
`, file]).toString();
  return new Map(JSON.parse(listed).map(([name, method, data]) => [name, { method, bytes: Buffer.from(data, 'base64') }]));
}

// ---------------------------------------------------------------- the page

let served;
let browser;
let page;
let view;
const pictures = {};
// The job file of the first journey, which the packages made here hold.
let leeJobFile;
// A photo as the page keeps it: no metadata block at all.
let cleanPhoto;

before(async () => {
  served = await serve(site);
  browser = await launch();
  page = browser.context.pages()[0] ?? await browser.context.newPage();
  await page.route('**/job/package-worker.js', async (route) => {
    const response = await route.fetch();
    await route.fulfill({ response, body: SteppingClock + await response.text() });
  });
  await page.goto(served.url);
  for (const label of ['one', 'two', 'three'])
    pictures[label] = await drawnPicture(page, { width: 800, height: 600, label });
  pictures.withGps = withExif(await drawnPicture(page, { width: 800, height: 600, label: 'gps' }), { gps: true });
  pictures.png = await drawnPicture(page, { width: 300, height: 200, type: 'image/png' });
  view = await openJobView(page, served.url);
  // Counts what the page asks its workers to unpack: a package refused by
  // its directory must have had nothing unpacked.
  await page.evaluate(() => {
    const post = Worker.prototype.postMessage;
    window.unpacked = 0;
    Worker.prototype.postMessage = function (message, ...rest) {
      if (message?.op === 'unpack')
        ++window.unpacked;
      return post.call(this, message, ...rest);
    };
  });
});

after(async () => {
  await browser?.close();
  if (served)
    await stop(served.server);
  rmSync(work, { recursive: true, force: true });
});

// Photo bytes as the files a phone hands over, named after their opening.
function photoFiles(mark, buffers) {
  return buffers.map((buffer, i) => {
    const at = path.join(work, `${mark}-${i}-${buffer.length}.${buffer[0] === 0x89 ? 'png' : 'jpg'}`);
    writeFileSync(at, buffer);
    return at;
  });
}

/** Clicks Export and answers the file it saved, and its name. */
async function exported() {
  const download = page.waitForEvent('download');
  await button(view, 'Export job file').click();
  const saved = await download;
  const at = path.join(work, `${archives++}-${saved.suggestedFilename()}`);
  await saved.saveAs(at);
  return { name: saved.suggestedFilename(), file: at };
}

// The stored job's photos by mark and place, with their bytes; and every job.
const stored = () => page.evaluate(() => new Promise((resolve) => {
  indexedDB.open('quorvel-jobs').onsuccess = (event) => {
    const db = event.target.result;
    const read = db.transaction(['jobs', 'openings', 'photos']);
    const all = (store) => new Promise((done) => { read.objectStore(store).getAll().onsuccess = (e) => done(e.target.result); });
    Promise.all([all('jobs'), all('openings'), all('photos')]).then(async ([jobs, openings, photos]) => {
      db.close();
      const markOf = new Map(openings.map((o) => [o.id, o.mark]));
      const jobOf = new Map(jobs.map((j) => [j.id, j.name]));
      resolve({
        jobs: jobs.map((j) => j.name).sort(),
        photos: (await Promise.all(photos.map(async (p) => ({
          job: jobOf.get(p.jobId), mark: markOf.get(p.openingId), position: p.position, type: p.blob.type,
          width: p.width, height: p.height, bytes: [...new Uint8Array(await p.blob.arrayBuffer())],
        })))).sort((a, b) => a.job.localeCompare(b.job) || a.mark.localeCompare(b.mark) || a.position - b.position),
      });
    });
  };
})).then((s) => ({ ...s, photos: s.photos.map((p) => ({ ...p, bytes: Buffer.from(p.bytes) })) }));

// ---------------------------------------------------------------- journeys

describe('a job with photos travels as one file', () => {
  test('export gives the package, import gives the same job with the same photos, and the chart reads it', async () => {
    await newJob(view, 'Lee house');
    await addUnsizedOpening(view, '거실 창, 남쪽', 'W1');
    await addUnsizedOpening(view, 'Bath', 'W2');
    await addUnsizedOpening(view, 'Hall', 'W3');
    // The job file Export writes for the job, before it has photos.
    const plain = await exported();
    assert.equal(plain.name, 'Lee house.csv');
    const jobFile = readFileSync(plain.file);
    leeJobFile = jobFile;
    await addPhotos(view, 'W1', photoFiles('W1', [pictures.one, pictures.two]));
    await waitForThumbnails(view, 'W1', 2);
    await addPhotos(view, 'W3', photoFiles('W3', [pictures.three, pictures.png]));
    await waitForThumbnails(view, 'W3', 2);
    const before = (await stored()).photos;
    cleanPhoto = before[0].bytes;

    const packed = await exported();
    assert.equal(packed.name, 'Lee house.zip');
    await waitForStatus(view, 'Saved Lee house.zip.');
    const entries = entriesOf(packed.file);
    assert.deepEqual([...entries.keys()].sort(),
      ['job.csv', 'photos.csv', 'photos/0001-1.jpg', 'photos/0001-2.jpg', 'photos/0003-1.jpg', 'photos/0003-2.jpg']);
    assertOneTime(packed.file);
    assert.ok(entries.get('job.csv').bytes.equals(jobFile), 'the job file as Export writes it');
    assert.equal(entries.get('photos/0001-1.jpg').method, 0, 'photos stored, not deflated');
    assert.equal(entries.get('job.csv').method, 8, 'the job file deflated');
    const byEntry = { 'photos/0001-1.jpg': before[0], 'photos/0001-2.jpg': before[1], 'photos/0003-1.jpg': before[2],
      'photos/0003-2.jpg': before[3] };
    for (const [entry, photo] of Object.entries(byEntry))
      assert.ok(entries.get(entry).bytes.equals(photo.bytes), `${entry} byte for byte`);
    assert.equal(entries.get('photos.csv').bytes.toString(),
      '\ufeffMark,File\r\nW1,photos/0001-1.jpg\r\nW1,photos/0001-2.jpg\r\nW3,photos/0003-1.jpg\r\nW3,photos/0003-2.jpg\r\n');

    // quorvel-chart reads the same package: the job file it holds, as packed.
    const chartCsv = execFileSync(chart, ['--schedule', packed.file, '--csv', '-']);
    assert.ok(chartCsv.equals(jobFile), 'the chart writes the job file the package holds');

    // Back into the page as a new job, once the original is gone.
    await button(view, 'Delete job').click();
    await page.waitForFunction(() => document.querySelector('#job-pick').options.length === 0);
    await importFile(view, packed.file);
    await waitForStatus(view, 'Imported the job package as job Lee house, with 4 photos.');
    const after = (await stored()).photos;
    assert.deepEqual(after.map((p) => [p.job, p.mark, p.position, p.type, p.width, p.height]),
      before.map((p) => [p.job, p.mark, p.position, p.type, p.width, p.height]));
    after.forEach((photo, i) => assert.ok(photo.bytes.equals(before[i].bytes), `photo ${i + 1} byte for byte`));
    const again = entriesOf((await exported()).file);
    assert.ok(again.get('job.csv').bytes.equals(jobFile), 'the same job file again');
  });

  test('a job named in Hangul: entry names every unzip lists alike, its name in the job file and on the package', async () => {
    await newJob(view, '이씨 댁');
    await addUnsizedOpening(view, '안방', 'W1');
    await addPhotos(view, 'W1', photoFiles('W1', [pictures.two]));
    await waitForThumbnails(view, 'W1', 1);
    const packed = await exported();
    assert.equal(packed.name, '이씨 댁.zip');
    const names = ['job.csv', 'photos.csv', 'photos/0001-1.jpg'];
    assert.deepEqual(listings(packed.file), { zipfile: names, unzip: names, bsdtar: names });
    assertOneTime(packed.file);
    const jobFile = entriesOf(packed.file).get('job.csv').bytes;
    assert.match(jobFile.toString(), /\r\n이씨 댁,,W1,안방,/, 'the job\'s name in the job file');
    assert.ok(execFileSync(chart, ['--schedule', packed.file, '--csv', '-']).equals(jobFile), 'the chart reads it');
  });

  test('a package whose job file is named after the job in Hangul, as packages were before, imports and the chart reads it', async () => {
    const file = zipOf([
      { name: '이씨 댁.csv', data: leeJobFile, deflate: true },
      { name: 'photos.csv', data: Buffer.from('Mark,File\r\nW3,photos/0003-1.jpg\r\n'), deflate: true },
      { name: 'photos/0003-1.jpg', data: cleanPhoto },
    ]);
    assert.ok(execFileSync(chart, ['--schedule', file, '--csv', '-']).equals(leeJobFile), 'the chart reads it');
    const jobsBefore = (await stored()).jobs;
    await importFile(view, file);
    await page.waitForFunction(() => /^Imported the job package as job .*, with 1 photo\.$/
      .test(document.getElementById('job-status-text').textContent));
    const now = await stored();
    const added = now.jobs.filter((name) => !jobsBefore.includes(name));
    assert.equal(added.length, 1, 'one job more');
    assert.deepEqual(now.photos.filter((p) => p.job === added[0]).map((p) => [p.mark, p.bytes.equals(cleanPhoto)]),
      [['W3', true]]);
  });

  test('a photo carrying metadata in a package is made again, a clean one is kept byte for byte', async () => {
    const file = zipOf([
      { name: 'Lee house.csv', data: leeJobFile, deflate: true },
      { name: 'photos.csv', data: Buffer.from('Mark,File\r\nW2,photos/0002-1.jpg\r\nW2,photos/0002-2.jpg\r\n'), deflate: true },
      { name: 'photos/0002-1.jpg', data: pictures.withGps },
      { name: 'photos/0002-2.jpg', data: cleanPhoto },
    ]);
    const jobsBefore = (await stored()).jobs;
    await importFile(view, file);
    await page.waitForFunction(() => /^Imported the job package as job .*, with 2 photos\.$/
      .test(document.getElementById('job-status-text').textContent));
    const now = await stored();
    const added = now.jobs.filter((name) => !jobsBefore.includes(name));
    assert.equal(added.length, 1, 'one job more');
    const photos = now.photos.filter((p) => p.job === added[0]);
    assert.equal(photos.length, 2);
    const markers = (bytes) => jpegSegments(bytes).map((segment) => segment.marker);
    assert.ok(markers(pictures.withGps).includes(0xFFE1), 'the fixture has an APP1 block');
    assert.ok(!markers(photos[0].bytes).includes(0xFFE1), 'no APP1 block left');
    assert.ok(!photos[0].bytes.includes(Buffer.from('Exif')), 'no Exif left');
    assert.ok(photos[1].bytes.equals(cleanPhoto), 'the clean photo byte for byte');
  });
});

describe('where a share sheet takes no archive', () => {
  test('the job file and marked photos are shared on their own, and picked together they import as the job', async () => {
    // A phone's browser: files to share, but no ZIP archive among them.
    const phone = await browser.context.newPage();
    await phone.addInitScript(() => {
      navigator.canShare = (data) => !(data?.files ?? []).some((file) => file.name.endsWith('.zip'));
      navigator.share = async (data) => {
        window.shared = await Promise.all(data.files.map(async (file) => ({ name: file.name, type: file.type,
          bytes: [...new Uint8Array(await file.arrayBuffer())] })));
      };
    });
    const phoneView = await openJobView(phone, served.url);
    await phone.locator('#job-pick').selectOption({ label: 'Lee house' });
    await button(phoneView, 'Share job file').click();
    const offer = button(phoneView, 'Share the job file and 4 photos separately');
    await offer.waitFor();
    assert.equal(await phone.evaluate(() => document.activeElement.id), 'job-share-files', 'the focus on the offer');
    await offer.click();
    await phone.waitForFunction(() => window.shared);
    const shared = await phone.evaluate(() => window.shared);
    assert.deepEqual(shared.map((file) => [file.name, file.type]), [['Lee house.csv', 'text/csv'],
      ['Lee house 0001-1.jpg', 'image/jpeg'], ['Lee house 0001-2.jpg', 'image/jpeg'],
      ['Lee house 0003-1.jpg', 'image/jpeg'], ['Lee house 0003-2.jpg', 'image/jpeg']]);
    assert.ok(Buffer.from(shared[0].bytes).equals(leeJobFile), 'the job file as exported');
    // The mark in the top-left corner: a light box over the picture's red
    // corner, with dark text in it.
    const corner = await phone.evaluate(async (bytes) => {
      const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)]));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const size = Math.round(Math.min(bitmap.width, bitmap.height) / 12);
      const box = context.getImageData(0, 0, size * 3, size + size / 2).data;
      let light = 0, dark = 0, red = 0;
      for (let i = 0; i < box.length; i += 4) {
        const [r, g, b] = [box[i], box[i + 1], box[i + 2]];
        if (r > 200 && g > 200 && b > 200) ++light;
        else if (r < 80 && g < 80 && b < 80) ++dark;
        else if (r > 150 && g < 90 && b < 90) ++red;
      }
      return { light, dark, red, pixels: box.length / 4 };
    }, shared[1].bytes);
    assert.ok(corner.light > corner.pixels / 3, `a light box: ${JSON.stringify(corner)}`);
    assert.ok(corner.dark > corner.pixels / 50, `dark text in it: ${JSON.stringify(corner)}`);
    await phone.close();

    const picked = shared.map((file) => {
      const at = path.join(work, 'picked', file.name);
      mkdirSync(path.dirname(at), { recursive: true });
      writeFileSync(at, Buffer.from(file.bytes));
      return at;
    });
    const jobsBefore = (await stored()).jobs;
    await importFile(view, picked.reverse());
    await page.waitForFunction(() => /^Imported the job package as job .*, with 4 photos\.$/
      .test(document.getElementById('job-status-text').textContent));
    const now = await stored();
    const added = now.jobs.filter((name) => !jobsBefore.includes(name));
    assert.equal(added.length, 1);
    assert.deepEqual(now.photos.filter((p) => p.job === added[0]).map((p) => [p.mark, p.position]),
      [['W1', 0], ['W1', 1], ['W3', 0], ['W3', 1]]);
  });

  test('photos that no name ties to the job are refused with the job file', async () => {
    const at = path.join(work, 'renamed');
    mkdirSync(at, { recursive: true });
    writeFileSync(path.join(at, 'Lee house.csv'), leeJobFile);
    writeFileSync(path.join(at, 'IMG_2041.jpg'), cleanPhoto);
    const before = await stored();
    await importFile(view, [path.join(at, 'Lee house.csv'), path.join(at, 'IMG_2041.jpg')]);
    const said = await waitForAlert(view, { naming: 'IMG_2041.jpg', rendered: true });
    assert.match(said, /“IMG_2041\.jpg” is not named as this job's photos are shared \(such as “Lee house 0001-1\.jpg”\)/);
    assert.deepEqual(await stored(), before);
  });
});

describe('a bad package is refused whole', () => {
  const good = (extra = [], index = 'Mark,File\r\nW1,photos/0001-1.jpg\r\n') => [
    { name: 'Lee house.csv', data: leeJobFile, deflate: true },
    { name: 'photos.csv', data: Buffer.from(index), deflate: true },
    ...extra,
  ];
  const cases = [
    ['a photo that is no JPEG or PNG', 'contents', () => zipOf(good([{ name: 'photos/0001-1.jpg', data: Buffer.from('not a picture at all') }])),
      /photos\/0001-1\.jpg.* is not a JPEG or PNG image/],
    ['a photo of no opening', 'contents', () => zipOf(good([{ name: 'photos/0001-1.jpg', data: pictures.one }],
      'Mark,File\r\nW9,photos/0001-1.jpg\r\n')), /is of the mark “W9”, which no opening of the job has/],
    ['an entry twice', 'directory', () => zipOf(good([{ name: 'photos/0001-1.jpg', data: pictures.one },
      { name: 'photos/0001-1.jpg', data: pictures.two }])), /photos\/0001-1\.jpg.* is in the package more than once/],
    ['an entry over its limit', 'directory', () => zipOf(good([{ name: 'photos/0001-1.jpg', data: pictures.one }],
      `Mark,File\r\nW1,photos/0001-1.jpg\r\n${'W1,x\r\n'.repeat(220_000)}`)), /photos\.csv.* is over 1 MB/],
    ['a name that climbs out', 'directory', () => zipOf(good([{ name: '../photos/0001-1.jpg', data: pictures.one }])),
      /climbs out of its folder/],
    ['an absolute path', 'directory', () => zipOf(good([{ name: '/photos/0001-1.jpg', data: pictures.one }])),
      /is an absolute path/],
    ['a package over 200 MB', 'directory', () => zipOf(good(Array.from({ length: 14 }, (_, i) =>
      ({ name: `photos/0001-${i + 1}.jpg`, data: pictures.one }))),
    Object.fromEntries(Array.from({ length: 14 }, (_, i) => [`photos/0001-${i + 1}.jpg`, 15 * 1024 * 1024]))),
    /unpack to more than 200 MB/],
    ['a ZIP bomb by ratio', 'directory', () => zipOf(good([{ name: 'photos/0001-1.jpg', data: Buffer.alloc(4 * 1024 * 1024), deflate: true }])),
      /more than 100 times its packed size/],
    ['an entry packed in a way this page cannot unpack', 'contents', () => zipOf(good([{ name: 'photos/0001-1.jpg', data: cleanPhoto, bzip2: true }])),
      /photos\/0001-1\.jpg.* cannot be unpacked: it is damaged, locked with a password or packed in a way/],
    ['a name holding markup', 'directory', () => zipOf(good([{ name: 'photos/0001-1.jpg', data: cleanPhoto },
      { name: 'photos/<img src=x onerror=alert(1)><b>2</b>.jpg', data: cleanPhoto }])),
    /“photos\/<img src=x onerror=alert\(1\)><b>2<\/b>\.jpg”/],
    ['no ZIP archive at all', 'directory', () => {
      const at = path.join(work, 'cut.zip');
      writeFileSync(at, Buffer.concat([Buffer.from('PK\x03\x04'), Buffer.alloc(200, 1)]));
      return at;
    }, /not a ZIP archive/],
  ];
  for (const [what, step, make, problem] of cases) {
    test(`${what}: by its ${step}`, async () => {
      const file = make();
      const before = await stored();
      const unpackedBefore = await page.evaluate(() => window.unpacked);
      const shown = await page.evaluate(() => document.querySelector('#job-pick').value);
      await importFile(view, file);
      const said = await waitForAlert(view, { naming: path.basename(file), rendered: true });
      assert.match(said, new RegExp(`^${path.basename(file).replace('.', '\\.')} was not imported\\. Nothing was changed:`));
      assert.match(said, problem);
      assert.deepEqual(await stored(), before, 'nothing stored changed');
      assert.equal(await page.evaluate(() => document.querySelector('#job-pick').value), shown, 'the same job open');
      // Names are shown as text, never as markup.
      assert.equal(await page.evaluate(() => document.querySelector('#job-alert img, #job-alert b')), null);
      assert.equal(await page.evaluate(() => window.unpacked) - unpackedBefore, step === 'directory' ? 0 : 1,
        step === 'directory' ? 'nothing unpacked' : 'unpacked once');
    });
  }
});

describe('a job too large to travel whole', () => {
  test('its export is refused with the rules\' reason and nothing is saved', async () => {
    // The job again, and photos written straight into its store: 14 of
    // 15 MB each, every one within a photo's limit, 210 MB together.
    const jobsBefore = (await stored()).jobs;
    const at = path.join(work, 'large', 'Lee house.csv');
    mkdirSync(path.dirname(at), { recursive: true });
    writeFileSync(at, leeJobFile);
    await importFile(view, at);
    await page.waitForFunction((count) => document.querySelectorAll('#job-pick option').length === count, jobsBefore.length + 1);
    const name = await page.locator('#job-pick option:checked').textContent();
    await page.evaluate(async ({ name, head }) => {
      const db = await new Promise((resolve) => { indexedDB.open('quorvel-jobs').onsuccess = (e) => resolve(e.target.result); });
      const get = (store) => new Promise((resolve) => { db.transaction(store).objectStore(store).getAll().onsuccess = (e) => resolve(e.target.result); });
      const job = (await get('jobs')).find((j) => j.name === name);
      const openings = (await get('openings')).filter((o) => o.jobId === job.id).sort((a, b) => a.position - b.position);
      const write = db.transaction('photos', 'readwrite');
      for (let i = 0; i < 14; ++i) {
        write.objectStore('photos').add({ id: crypto.randomUUID(), jobId: job.id, openingId: openings[i % 3].id,
          position: Math.floor(i / 3), blob: new Blob([new Uint8Array(head), new Uint8Array(15 * 1024 * 1024)], { type: 'image/jpeg' }),
          width: 1600, height: 1200 });
      }
      await new Promise((resolve) => { write.oncomplete = resolve; });
      db.close();
    }, { name, head: [...cleanPhoto.subarray(0, 16)] });
    await page.reload();
    await page.waitForSelector('#job-view[data-ready="true"]');
    await page.locator('#job-pick').selectOption({ label: name });
    await page.waitForFunction(() => document.querySelectorAll('#schedule-rows button.thumb').length === 14);
    let saved = false;
    page.once('download', () => { saved = true; });
    await button(view, 'Export job file').click();
    const said = await waitForAlert(view, { naming: '200 MB', rendered: true });
    assert.equal(said, 'the package would be over 200 MB');
    assert.equal(saved, false, 'nothing saved');
    assert.equal(await page.evaluate(() => document.getElementById('job-status-text').textContent), '',
      'no longer said to be packing');
    await button(view, 'Delete job').click();
    await page.waitForFunction((count) => document.querySelectorAll('#job-pick option').length === count, jobsBefore.length);
  });
});

describe('in Korean', () => {
  test('a package refused and one imported are said in Korean', async () => {
    await page.getByRole('button', { name: '한국어', exact: true }).click();
    await page.waitForFunction(() => document.documentElement.lang === 'ko');
    // The field's label is Korean now: the input is found by its id.
    try {
      const twice = zipOf([{ name: 'Lee house.csv', data: leeJobFile, deflate: true },
        { name: 'photos.csv', data: Buffer.from('Mark,File\r\nW1,photos/0001-1.jpg\r\n'), deflate: true },
        { name: 'photos/0001-1.jpg', data: cleanPhoto }, { name: 'photos/0001-1.jpg', data: cleanPhoto }]);
      await page.locator('#job-import').setInputFiles(twice);
      const said = await waitForAlert(view, { naming: path.basename(twice), rendered: true });
      assert.match(said, new RegExp(`^${path.basename(twice).replace('.', '\\.')} 파일을 가져오지 못했습니다\\. 아무것도 바뀌지 않았습니다\\.`));
      assert.match(said, /압축 파일에 “photos\/0001-1\.jpg” 파일이 두 번 이상 있습니다/);
      await page.locator('#job-import').setInputFiles(zipOf([{ name: 'Lee house.csv', data: leeJobFile, deflate: true },
        { name: 'photos.csv', data: Buffer.from('Mark,File\r\nW1,photos/0001-1.jpg\r\n'), deflate: true },
        { name: 'photos/0001-1.jpg', data: cleanPhoto }]));
      await page.waitForFunction(() => /^현장 압축 파일을 새 현장으로 가져왔습니다: .*, 사진 1장$/
        .test(document.getElementById('job-status-text').textContent));
    } finally {
      await page.getByRole('button', { name: 'English', exact: true }).click();
    }
  });
});
