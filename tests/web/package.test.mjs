// The job package's rules as the page's worker asks them, in chromium: an
// export laid out (entry names, photos.csv, the job file byte for byte as
// writeJobFile gives it), a table of directories judged before unpacking
// and of unpacked entries judged after, every problem said in English and
// Korean from the module's own table.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { journeyArguments, launch, serve, stop } from './browser.mjs';

const [site] = journeyArguments(import.meta.url, 'SITE CHART');
let served;
let browser;
let page;

before(async () => {
  served = await serve(site);
  browser = await launch();
  page = await browser.context.newPage();
  await page.goto(served.url);
  await page.evaluate(async () => {
    const { default: createQuorvel } = await import('./quorvel-web.js');
    window.testModule = await createQuorvel();
  });
  await page.evaluate(installRunner);
});

after(async () => {
  await browser?.close();
  if (served)
    await stop(served.server);
});

const job = {
  name: 'Lee house', site: '12 Elm Rd',
  openings: ['W1', '거실 창', '"W3" east'].map((mark) => ({
    mark, location: 'Hall', measured: '36 x 48', unit: 'in', quantity: 1, line: '', type: '', size: '', note: '',
  })),
};
const jpeg = [0xff, 0xd8, 0xff, 0xe0, 1, 2, 3, 4];
const png = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

// Runs fn(module, say, ...args) in the page: arrays made by bytes() arrive
// as Uint8Arrays, and Uint8Arrays come back as arrays of numbers.
async function inPage(fn, ...args) {
  const handle = await page.evaluateHandle(`(${fn.toString()})`);
  try {
    return await page.evaluate(([run, args]) => window.testRun(run, args), [handle, args]);
  } finally {
    await handle.dispose();
  }
}

// The page's side of inPage, set up once.
function installRunner() {
  const revive = (value) => value && value.isBytes ? new Uint8Array(value.bytes)
    : Array.isArray(value) ? value.map(revive)
    : value && typeof value === 'object' ? Object.fromEntries(Object.entries(value).map(([k, v]) => [k, revive(v)]))
    : value;
  const plain = (value) => value instanceof Uint8Array ? Array.from(value)
    : Array.isArray(value) ? value.map(plain)
    : value && typeof value === 'object' ? Object.fromEntries(Object.entries(value).map(([k, v]) => [k, plain(v)]))
    : value;
  const m = window.testModule;
  // Each message in both languages, and its code.
  const say = (messages) => (messages ?? []).map((message) => {
    m.setLanguage('ko');
    const korean = m.say(message);
    m.setLanguage('en');
    return { id: message.id, english: m.say(message), korean };
  });
  window.testRun = (run, args) => plain(run(m, say, ...args.map(revive)));
}

const bytes = (array) => ({ isBytes: true, bytes: [...array] });

describe('laying out an export', () => {
  test('names photos by position, ties them to marks and packs the job file as exported', async () => {
    const answer = await inPage((m, say, job, a, b) => {
      const plan = m.planPackage(job, [{ opening: 1, size: 900, head: a }, { opening: 1, size: 800, head: b },
        { opening: 0, size: 700, head: a }]);
      const exported = m.writeJobFile(job);
      return { plan, same: plan.jobFile.join() === exported.bytes.join(), index: new TextDecoder().decode(plan.index) };
    }, job, bytes(jpeg), bytes(png));
    assert.equal(answer.plan.fileName, 'Lee house.zip');
    assert.equal(answer.plan.jobFileName, 'Lee house.csv');
    assert.ok(answer.same, 'the packed job file differs from the exported one');
    assert.deepEqual(answer.plan.photoEntries, ['photos/0002-1.jpg', 'photos/0002-2.png', 'photos/0001-1.jpg']);
    assert.equal(answer.index, 'Mark,File\r\nW1,photos/0001-1.jpg\r\n거실 창,photos/0002-1.jpg\r\n'
      + '거실 창,photos/0002-2.png\r\n');
  });

  test('refuses a photo of no opening and one that is not an image, in both languages', async () => {
    const said = await inPage((m, say, job, a) => say(m.planPackage(job, [{ opening: 7, size: 9, head: a },
      { opening: 0, size: 9, head: new Uint8Array([0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0, 0]) }]).problems),
    job, bytes(jpeg));
    assert.deepEqual(said.map((s) => s.english), ['photo 1 is of no opening of the job',
      'photo 1 of the opening \u201cW1\u201d is not a JPEG or PNG image']);
    assert.deepEqual(said.map((s) => s.korean), ['1번째 사진은 현장의 어느 개구부의 사진도 아닙니다',
      '부호 \u201cW1\u201d 개구부의 1번째 사진이 JPEG나 PNG 이미지가 아닙니다']);
    assert.ok(said.every((s) => s.id.startsWith('package.')));
  });
});

describe('judging a package', () => {
  const MB = 1024 * 1024;
  const good = [{ name: 'Lee house.csv', compressedSize: 300, size: 900 },
    { name: 'photos.csv', compressedSize: 50, size: 80 }, { name: 'photos/0001-1.jpg', compressedSize: 5000, size: 5000 }];
  const directories = [
    { what: 'as exported', entries: good, says: [] },
    { what: 'a name climbing out', entries: [...good, { name: 'photos/../../x.jpg', compressedSize: 1, size: 1 }],
      says: ['\u201cphotos/../../x.jpg\u201d: the name climbs out of its folder with ..'] },
    { what: 'a duplicate', entries: [...good, { name: 'PHOTOS/0001-1.JPG', compressedSize: 1, size: 1 }],
      says: ['\u201cPHOTOS/0001-1.JPG\u201d is in the package more than once'] },
    { what: 'a bomb', entries: [...good, { name: 'photos/0002-1.png', compressedSize: 10000, size: 15 * MB }],
      says: ['\u201cphotos/0002-1.png\u201d would unpack to more than 100 times its packed size, as a ZIP bomb does'] },
    { what: 'an absolute name and no job file', entries: [{ name: '/etc/x.csv', compressedSize: 1, size: 1 }],
      says: ['\u201c/etc/x.csv\u201d: the name is an absolute path', 'the package holds no job file (a .csv beside photos.csv)'] },
  ];
  for (const c of directories) {
    test(`the directory: ${c.what}`, async () => {
      const verdict = await inPage((m, say, entries) => {
        const v = m.judgePackageDirectory(entries, 100000);
        return { ...v, said: say(v.problems).map((s) => s.english) };
      }, c.entries);
      assert.deepEqual(verdict.said, c.says);
      assert.equal(verdict.roles.length, c.entries.length);
      if (!c.says.length) {
        assert.deepEqual(verdict.roles, ['jobFile', 'index', 'photo']);
        assert.deepEqual(verdict.stopAt, [901, 81, 5001]);
      }
    });
  }

  test('what unpacking gave: a lying directory, a photo that is no image, and a good one', async () => {
    const answer = await inPage((m, say, job, a) => {
      const plan = m.planPackage(job, [{ opening: 2, size: a.length, head: a }]);
      const entries = [{ name: plan.jobFileName, size: plan.jobFile.length, declared: plan.jobFile.length, bytes: plan.jobFile },
        { name: 'photos.csv', size: plan.index.length, bytes: plan.index },
        { name: plan.photoEntries[0], size: a.length, declared: a.length, bytes: a }];
      const read = m.judgePackageContents(entries);
      const lying = m.judgePackageContents(entries.map((e, i) => i === 2 ? { ...e, declared: 3 } : e));
      const notImage = m.judgePackageContents(entries.map((e, i) => i === 2 ? { ...e, bytes: new Uint8Array([60, 104]) } : e));
      return { read, lying: say(lying.problems).map((s) => s.english), notImage: say(notImage.problems).map((s) => s.english) };
    }, job, bytes(jpeg));
    assert.equal(answer.read.problems, undefined);
    assert.deepEqual(answer.read.job.openings.map((o) => o.mark), job.openings.map((o) => o.mark));
    assert.deepEqual(answer.read.photos, [{ entry: 'photos/0003-1.jpg', opening: 2, type: 'jpeg' }]);
    assert.deepEqual(answer.lying, ['\u201cphotos/0003-1.jpg\u201d does not unpack to the 3 bytes the package\'s directory says']);
    assert.deepEqual(answer.notImage, ['\u201cphotos/0003-1.jpg\u201d is not a JPEG or PNG image']);
  });
});
