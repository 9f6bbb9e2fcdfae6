// The page in Korean and in English, in Debian's chromium: the browser's
// languages choose, the switch changes and is remembered (offline too), the
// fit search's unit follows the language until the builder picks one, and
// on every screen no interface text of the other language is left. What the
// page may show in either language is exactly what the catalogue lists (asked
// from the module), what the test itself typed, and the few symbols both
// languages write alike.
//
//   node language.test.mjs SITE CHART WEB_SOURCE
// SITE: the built page; CHART: quorvel-chart; WEB_SOURCE: the repository's
// web/ folder (the page's sources and the build's check of its languages).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  field as box, journeyArguments, launch, openPage, parseCsv, serve, stop, waitForStatus, waitForStatusStart
} from './browser.mjs';

const [site, chart, webSource] = journeyArguments(import.meta.url, 'SITE CHART WEB_SOURCE');
const work = mkdtempSync(path.join(tmpdir(), 'quorvel-language-test-'));

// The page's text tables, as the page loads them.
async function table(code) {
  const source = readFileSync(path.join(site, 'lang', `${code}.js`), 'utf8');
  return (await import(`data:text/javascript;charset=utf-8,${encodeURIComponent(source)}`)).strings;
}
const S = { en: await table('en'), ko: await table('ko') };

// The chart's catalogue is the same in every language; its messages are
// asked for in the language the page shows.
const chartEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8', LANGUAGE: '', LC_ALL: '' };
const sizes = parseCsv(execFileSync(chart, ['--csv', '-'], { env: chartEnv, encoding: 'utf8' }))
  .slice(1)
  .map(([line, type, size, feetInches, millimetres]) => ({ line, type, size, feetInches, millimetres }));
const unlisted = sizes.find((s) => s.millimetres === '');
const listed = sizes.filter((s) => s.millimetres !== '');

// ---------------------------------------------------------------- what is shown

// Every text a person can see or hear on the page as it stands: text nodes
// (hidden ones too: they show at the next step), the attributes that are
// read out or drawn (data-label is shown beside a figure on a phone), the
// values in the fields, and the document's title and description. The
// language switch's two names are checked on their own.
function shownTexts(page) {
  return page.evaluate(() => {
    const texts = [];
    const where = (element) => (element.id ? `#${element.id}`
      : element.parentElement ? `${where(element.parentElement)} > ${element.localName}` : element.localName);
    const add = (place, text) => {
      const shown = text.replace(/\s+/g, ' ').trim();
      if (shown !== '')
        texts.push({ where: place, text: shown });
    };
    const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
      const parent = walker.currentNode.parentElement;
      if (!parent.closest('script, style, noscript, #languages button'))
        add(where(parent), walker.currentNode.data);
    }
    const attributes = ['aria-label', 'aria-description', 'aria-roledescription', 'aria-placeholder',
      'aria-valuetext', 'title', 'placeholder', 'alt', 'label', 'data-label'];
    for (const element of document.querySelectorAll('*')) {
      for (const name of attributes.filter((a) => element.hasAttribute(a)))
        add(`${where(element)}[${name}]`, element.getAttribute(name));
      if (element.matches('input:not([type=file], [type=radio], [type=checkbox]), textarea, button[value]'))
        add(`${where(element)} value`, element.value);
    }
    add('meta description', document.querySelector('meta[name=description]').content);
    return texts;
  });
}

// Hangul, and the Latin letters English is written in.
const Hangul = '[\\u1100-\\u11ff\\u3130-\\u318f\\uac00-\\ud7af]';
const Latin = '[A-Za-z]';
// Written the same in both languages: the unit of the figures, the "x"
// between width and height ("927 x 1219"), the names of the text
// encodings and of the system a job file may come from, and the unit of
// what storage holds. Digits and punctuation are not looked at.
const SameInBoth = ['mm', 'x', 'UTF-8', 'CP949', 'Windows', 'MB'];

const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// The texts that are allowed, each removed wherever it stands whole (not
// inside a longer word of the script looked for), longest first.
function allowance(texts, script) {
  return [...new Set(texts)].filter((t) => t.trim() !== '').sort((a, b) => b.length - a.length)
    .map((text) => ({ text, pattern: new RegExp(`(?<!${script})${escaped(text)}(?!${script})`, 'g') }));
}

// The shown texts that still hold a letter of script once the allowed texts
// are taken out.
function leftOver(shown, allowed, script) {
  const letter = new RegExp(script);
  return shown.map(({ where, text }) => {
    let rest = text;
    for (const { text: allowedText, pattern } of allowed) {
      if (rest.includes(allowedText))
        rest = rest.replace(pattern, ' ');
    }
    return { where, text, rest: rest.replace(/\s+/g, ' ').trim() };
  }).filter(({ rest }) => letter.test(rest));
}

// What the catalogue itself lists, asked from a module of its own.
async function catalogueTexts(page) {
  return page.evaluate(async () => {
    const { default: createQuorvel } = await import('./quorvel-web.js');
    return (await createQuorvel()).catalogueTexts();
  });
}

async function nextMark(page, marks) {
  return page.evaluate(async (marks) => {
    const { default: createQuorvel } = await import('./quorvel-web.js');
    window.testModule ??= await createQuorvel();
    return window.testModule.nextMark(marks);
  }, marks);
}

// ---------------------------------------------------------------- the screens

// What the test types, and the words of it: the page may show them back in
// either language.
class Typed {
  constructor() {
    this.texts = [];
  }

  add(...texts) {
    for (const text of texts)
      this.texts.push(text, ...text.split(/[\s,/]+/));
    return texts[0];
  }
}

const jobView = (page) => page.locator('#job-view');

async function ask(page, s, typed, { measured, unit }) {
  await box(page, s.unit).selectOption(unit);
  await box(page, s.measuredOpening).fill(typed.add(measured));
  await page.getByRole('button', { name: s.findSizes, exact: true }).click();
}

// A job file that cannot be read: the second opening's quantity and measure.
const Header = 'Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note,' +
  'Rough opening (feet-inches),Rough opening (mm),Width gap (mm),Height gap (mm),Warning';
const BadFile = `\ufeff${Header}\r\nBad job,Some site,W1,Hall,609 x 457,mm,1,,,,,,,,,\r\n` +
  'Bad job,Some site,W2,Hall,wide,mm,0,,,,,,,,,\r\n';

// The screens, in the order a builder reaches them; each step leaves the page
// on the screen it names. s: the text table of the language the page is in.
const steps = [
  ['the sizes view as it opens', async () => {}],
  ['a size with no rough opening listed', async (page, s) => {
    await box(page, s.company).selectOption(unlisted.line);
    await box(page, s.type).selectOption(unlisted.type);
    await box(page, s.size).selectOption(unlisted.size);
    await page.locator('#no-opening').waitFor();
  }],
  ['sizes that fit, one of them warned', async (page, s, typed) => {
    const patio = sizes.find((z) => z.line === 'WEATHER SEAL' && z.type === 'PATIO DOOR' && z.size === '2868');
    await ask(page, s, typed, { measured: patio.millimetres, unit: 'mm' });
    await page.locator('#fit-rows td:nth-child(7):not(:empty)').first().waitFor();
  }],
  ['sizes that fit the smallest of several measures', async (page, s, typed) => {
    await ask(page, s, typed, { measured: '36 1/2 / 36 3/8 / 36 5/8 x 48 1/4 / 48 1/8', unit: 'in' });
    await page.locator('#fit-rows tr').first().waitFor();
  }],
  ['no size fits, but width and height swapped would', async (page, s, typed) => {
    await ask(page, s, typed, { measured: '4\'-0 1/4" x 2\'-6 1/2"', unit: 'in' });
    await page.locator('#fit-message p').waitFor();
  }],
  ['no size fits', async (page, s, typed) => {
    await ask(page, s, typed, { measured: '100 x 100', unit: 'mm' });
    await page.locator('#fit-message p').waitFor();
  }],
  ['a measure still being typed', async (page, s, typed) => {
    await box(page, s.measuredOpening).fill(typed.add('36 1/2'));
    await page.locator('#fit-problem p').waitFor();
  }],
  ['a measure refused', async (page, s, typed) => {
    await ask(page, s, typed, { measured: 'wide x high', unit: 'mm' });
    await page.locator('#fit-message p').waitFor();
  }],
  ['the Job view with no job', async (page, s) => {
    await page.getByRole('link', { name: s.viewJob, exact: true }).click();
    await page.waitForSelector('#job-view[data-ready="true"]');
    await page.locator('#job-empty').waitFor();
  }],
  ['a new job', async (page, s, typed) => {
    await jobView(page).getByRole('button', { name: s.newJob, exact: true }).click();
    await page.waitForFunction(() => document.getElementById('job-name').value !== '');
    // Named in the language it was made in; from then on the builder's data.
    typed.add(await page.locator('#job-name').inputValue());
    assert.equal(await page.locator('#job-name').inputValue(), s.newJobName);
  }],
  ['three openings: one sized from the fits, one from the lists, one warned with no size', async (page, s, typed) => {
    const view = jobView(page);
    await box(view, s.jobName).fill(typed.add('이 씨 댁 Lee house'));
    await box(view, s.site).fill(typed.add('부산 해운대구 1, Unit 3'));
    const openings = [
      { mark: 'W1', location: '거실', measured: listed[0].millimetres, unit: 'mm', note: 'Low sill', size: 'fit' },
      { mark: 'W2', location: 'Kitchen', measured: '36 1/2 x 48', unit: 'in', note: '', size: listed[5] },
      { mark: 'W3', location: '안방', measured: '927 x 1219', unit: 'mm', note: '유리 확인', size: null },
    ];
    for (const o of openings) {
      await box(view, s.mark).fill(typed.add(o.mark));
      await box(view, s.location).fill(typed.add(o.location));
      await box(view, s.measuredOpening).fill(typed.add(o.measured));
      await box(view, s.unit).selectOption(o.unit);
      await box(view, s.note).fill(o.note === '' ? '' : typed.add(o.note));
      if (o.size === 'fit') {
        await view.getByRole('group', { name: s.sizeLegend, exact: true }).getByRole('radio').nth(1).check();
      } else if (o.size) {
        await view.locator('#opening-lists summary').click();
        await box(view, s.pickLine).selectOption(o.size.line);
        await box(view, s.pickType).selectOption(o.size.type);
        await box(view, s.pickSize).selectOption(o.size.size);
      } else {
        await view.getByRole('radio', { name: s.noSize, exact: true }).check();
      }
      await view.getByRole('button', { name: s.addOpening, exact: true }).click();
      await waitForStatusStart(page, `${s.openingAdded(o.mark)} `);
    }
    await page.locator('#schedule-rows tr.warned').first().waitFor();
  }],
  ['a form the module refuses', async (page, s, typed) => {
    const view = jobView(page);
    await box(view, s.mark).fill('');
    await box(view, s.measuredOpening).fill(typed.add('wide'));
    await box(view, s.quantity).fill(typed.add('0'));
    await view.getByRole('button', { name: s.addOpening, exact: true }).click();
    await page.locator('#job-alert p').first().waitFor();
  }],
  ['a mark already taken', async (page, s, typed) => {
    const view = jobView(page);
    await box(view, s.mark).fill(typed.add('w2'));
    await box(view, s.measuredOpening).fill('609 x 457');
    await box(view, s.quantity).fill('1');
    await view.getByRole('button', { name: s.addOpening, exact: true }).click();
    await page.waitForFunction((text) => document.getElementById('job-alert').textContent === text, s.markTaken('w2'));
  }],
  ['an opening being edited, with the lists open', async (page, s) => {
    const view = jobView(page);
    await box(view, s.measuredOpening).fill('');
    await view.getByRole('button', { name: s.edit('W1'), exact: true }).click();
    if (!(await view.locator('#opening-lists').evaluate((d) => d.open)))
      await view.locator('#opening-lists summary').click();
    await view.getByRole('group', { name: s.editLegend('W1'), exact: true }).waitFor();
  }],
  ['the job exported', async (page, s, typed) => {
    const view = jobView(page);
    await view.getByRole('button', { name: s.cancel, exact: true }).click();
    const [download] = await Promise.all([page.waitForEvent('download'),
      view.getByRole('button', { name: s.exportJobFile, exact: true }).click()]);
    typed.add(download.suggestedFilename());
    await download.saveAs(path.join(work, 'exported.csv'));
    await waitForStatus(page, s.exportDone(download.suggestedFilename()));
  }],
  ['a bad job file refused', async (page, s, typed) => {
    const file = path.join(work, 'bad.csv');
    writeFileSync(file, BadFile);
    // The file's own cells, column names included: the test's data.
    typed.add(path.basename(file), ...BadFile.replace('\ufeff', '').split(/[\r\n,]+/));
    await box(jobView(page), s.importJobFile).setInputFiles(file);
    await page.locator('#job-alert li').first().waitFor();
  }],
  ['a job file from a Korean spreadsheet, converted', async (page, s, typed) => {
    const file = path.join(work, 'cp949.csv');
    writeFileSync(file, execFileSync('iconv', ['-f', 'UTF-8', '-t', 'CP949'],
      { input: readFileSync(path.join(work, 'exported.csv')).subarray(3) }));
    typed.add(path.basename(file));
    const before = await page.locator('#job-pick option').count();
    await box(jobView(page), s.importJobFile).setInputFiles(file);
    await page.waitForFunction((count) => document.querySelectorAll('#job-pick option').length === count, before + 1);
    typed.add(await page.locator('#job-pick option:checked').textContent());
  }],
  ['an opening deleted, with undo', async (page, s) => {
    await jobView(page).getByRole('button', { name: s.remove('W2'), exact: true }).click();
    await waitForStatus(page, s.openingDeleted('W2'));
  }],
];

// The marks the form proposes for the test's openings, by the module.
async function proposedMarks(page) {
  const marks = await page.locator('#schedule-rows tr td:first-child').allTextContents();
  return [await nextMark(page, []), await nextMark(page, marks)];
}

// What is shown in the page's language holds no letter of the other one,
// but for the catalogue's texts and the typed ones. Answers what is shown.
async function assertOneLanguage(page, code, catalogue, typed, step) {
  assert.equal(await page.evaluate(() => document.documentElement.lang), code, step);
  const shown = await shownTexts(page);
  const script = code === 'ko' ? Latin : Hangul;
  const allowed = allowance([...catalogue, ...typed.texts, ...await proposedMarks(page),
    ...(code === 'ko' ? SameInBoth : [])], script);
  assert.deepEqual(leftOver(shown, allowed, script), [], `${code}: ${step}`);
  // The switch names each language in itself.
  assert.deepEqual(await page.locator('#languages button').evaluateAll((buttons) =>
    buttons.map((b) => [b.lang, b.textContent, b.getAttribute('aria-pressed')])),
  [['ko', '한국어', String(code === 'ko')], ['en', 'English', String(code === 'en')]], step);
  return shown;
}

// The builder's work as stored: every job and opening.
function storedJobs(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.open('quorvel-jobs');
    // None yet: not made here either, or the page would find it empty.
    request.onupgradeneeded = () => request.transaction.abort();
    request.onerror = () => resolve(null);
    request.onsuccess = () => {
      const db = request.result;
      const tx = db.transaction(['jobs', 'openings']);
      const jobs = tx.objectStore('jobs').getAll();
      const openings = tx.objectStore('openings').getAll();
      tx.oncomplete = () => {
        db.close();
        resolve({ jobs: jobs.result, openings: openings.result });
      };
    };
  }));
}

// What is in the fields: typed text, and the choices but for a unit that
// follows the language because nothing was typed in its measure yet.
function fieldValues(page) {
  return page.evaluate(() => [...document.querySelectorAll('input:not([type=file]), select')].map((field) => {
    const measure = { unit: 'measured', 'opening-unit': 'opening-measured' }[field.id];
    const follows = measure && document.getElementById(measure).value.trim() === '';
    return [field.id || field.name, field.type === 'radio' ? field.checked : follows ? '(the language\'s)' : field.value];
  }));
}

// Counts the page's calls of the module's functions that check, derive, read
// and write: put in the page before its scripts run, it wraps each such
// function as the module defines it.
const Asked = ['checkOpening', 'orderSummary', 'findSizes', 'writeJobFile', 'readJobFile', 'readConvertedJobFile'];
function countModuleCalls(names) {
  window.moduleCalls = Object.fromEntries(names.map((name) => [name, 0]));
  for (const name of names) {
    const counted = (f) => function (...args) {
      ++window.moduleCalls[name];
      return f.apply(this, args);
    };
    Object.defineProperty(Object.prototype, name, {
      configurable: true,
      set(f) {
        let wrapped = counted(f);
        Object.defineProperty(this, name, { configurable: true, enumerable: true,
          get: () => wrapped, set: (g) => { wrapped = counted(g); } });
      },
    });
  }
}
const moduleCalls = (page) => page.evaluate(() => ({ ...window.moduleCalls }));

// Presses the switch's button and waits until the page shows the language.
async function chooseLanguage(page, name) {
  const button = page.locator('#languages').getByRole('button', { name, exact: true });
  const code = await button.getAttribute('lang');
  await button.click();
  await page.waitForFunction((code) => document.documentElement.lang === code, code);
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

describe('every screen in one language', () => {
  test('a browser that prefers Korean: no English interface text on any screen', async () => {
    const browser = await launch({ languages: ['ko-KR'] });
    try {
      const page = await openPage(browser.context, served.url);
      const catalogue = await catalogueTexts(page);
      assert.ok(catalogue.length > 100, String(catalogue.length));
      const typed = new Typed();
      for (const [step, act] of steps) {
        await act(page, S.ko, typed);
        await assertOneLanguage(page, 'ko', catalogue, typed, step);
      }
      // The printed window schedule is Korean too.
      const pdf = path.join(work, 'schedule-ko.pdf');
      await page.pdf({ path: pdf, format: 'A4' });
      const printed = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
      for (const text of [S.ko.windowSchedule, S.ko.orderSummary, S.ko.columns.feetInches, '이 씨 댁 Lee house'])
        assert.ok(printed.includes(text), `printed: ${text}`);
      for (const text of [S.en.windowSchedule, S.en.orderSummary, S.en.columns.feetInches])
        assert.ok(!printed.includes(text), `printed: ${text}`);
      assert.deepEqual(browser.errors, []);
    } finally {
      await browser.close();
    }
  });

  test('a browser that prefers English: no Korean interface text, and the switch shows every screen in the other language and back, the typing and the stored jobs kept',
    async () => {
      const browser = await launch({ languages: ['en-US'] });
      try {
        await browser.context.addInitScript(countModuleCalls, Asked);
        const page = await openPage(browser.context, served.url);
        const catalogue = await catalogueTexts(page);
        const typed = new Typed();
        for (const [step, act] of steps) {
          await act(page, S.en, typed);
          const english = await assertOneLanguage(page, 'en', catalogue, typed, step);
          const fields = await fieldValues(page);
          const stored = await storedJobs(page);
          // The switch words again what is shown: it checks, reads and writes nothing again.
          const calls = await moduleCalls(page);

          await chooseLanguage(page, '한국어');
          await assertOneLanguage(page, 'ko', catalogue, typed, `${step}, switched`);
          assert.deepEqual(await fieldValues(page), fields, step);
          assert.deepEqual(await storedJobs(page), stored, step);

          await chooseLanguage(page, 'English');
          // Exactly the English shown before.
          assert.deepEqual(await shownTexts(page), english, `${step}, back`);
          assert.deepEqual(await fieldValues(page), fields, step);
          assert.deepEqual(await storedJobs(page), stored, step);
          assert.deepEqual(await moduleCalls(page), calls, `${step}: asked of the module again`);
        }
        assert.ok(Object.values(await moduleCalls(page)).every((count) => count > 0), 'every counted call was seen');
        assert.deepEqual(browser.errors, []);
      } finally {
        await browser.close();
      }
    });
});

describe('the module\'s messages', () => {
  test('on the Korean page, word for word the chart\'s Korean ones', async () => {
    const browser = await launch({ languages: ['ko-KR'] });
    try {
      const page = await openPage(browser.context, served.url);
      const typed = new Typed();
      for (const c of [{ measured: 'wide x high', unit: 'mm' }, { measured: '927', unit: 'mm' },
        { measured: '20000 x 1219', unit: 'mm' }, { measured: '927 x 1219', unit: 'in' },
        { measured: '0 x 1219', unit: 'mm' }]) {
        await ask(page, S.ko, typed, c);
        await page.locator('#fit-message p').waitFor();
        const alert = (await page.locator('#fit-message').textContent()).trim();
        const run = spawnSync(chart, ['--lang', 'ko', '--fit', c.measured, '--unit', c.unit === 'mm' ? 'mm' : 'in',
          '--tolerance', '25', '--csv', '-'], { env: chartEnv, encoding: 'utf8' });
        assert.equal(run.status, 2, c.measured);
        assert.match(alert, /[\uac00-\ud7af]/, alert);
        assert.ok(run.stderr.includes(alert), `${alert} / ${run.stderr}`);
      }
      assert.deepEqual(browser.errors, []);
    } finally {
      await browser.close();
    }
  });
});

describe('choosing the language', () => {
  // The browser's languages in order; the page's language and the unit it opens with.
  const cases = [
    { languages: ['ko-KR'], code: 'ko', unit: 'mm' },
    { languages: ['ko'], code: 'ko', unit: 'mm' },
    { languages: ['en-US'], code: 'en', unit: 'in' },
    { languages: ['en-GB', 'ko-KR'], code: 'en', unit: 'in' },
    { languages: ['fr-FR', 'ko-KR', 'en-US'], code: 'ko', unit: 'mm' },
    { languages: ['de-DE', 'en-US', 'ko-KR'], code: 'en', unit: 'in' },
    { languages: ['fr-FR', 'de-DE'], code: 'en', unit: 'in' },
  ];
  for (const c of cases) {
    test(`browser languages ${c.languages.join(', ')}: ${c.code}, unit ${c.unit}`, async () => {
      const browser = await launch({ languages: c.languages });
      try {
        const page = await openPage(browser.context, served.url);
        assert.deepEqual(await page.evaluate(() => navigator.languages), c.languages);
        const s = S[c.code];
        assert.equal(await page.evaluate(() => document.documentElement.lang), c.code);
        assert.equal(await page.title(), s.title);
        assert.equal(await page.locator('meta[name=description]').getAttribute('content'), s.description);
        assert.ok(await page.getByRole('heading', { name: s.fitHeading, exact: true }).isVisible());
        assert.equal(await box(page, s.unit).inputValue(), c.unit);
        // The rough openings' accessible names, in the language, and their figures.
        const first = sizes[0];
        const figure = page.getByRole('status', { name: s.millimetresName, exact: true });
        assert.ok(await figure.isVisible());
        assert.equal(await figure.textContent(), first.millimetres);
        // The installable page's name, from the language's manifest.
        const manifest = await page.evaluate(async () => {
          const link = document.querySelector('link[rel=manifest]');
          return { href: link.getAttribute('href'), json: await (await fetch(link.href)).json() };
        });
        assert.equal(manifest.href, s.manifest);
        assert.equal(manifest.json.lang, c.code);
        assert.deepEqual(browser.errors, []);
      } finally {
        await browser.close();
      }
    });
  }

  test('a unit the builder chose wins over the language\'s, across a reload and a switch', async () => {
    for (const [languages, s, chosen, other] of [[['ko-KR'], S.ko, 'in', S.en], [['en-US'], S.en, 'mm', S.ko]]) {
      const browser = await launch({ languages });
      try {
        const page = await openPage(browser.context, served.url);
        await box(page, s.unit).selectOption(chosen);
        await page.reload();
        await page.waitForSelector('body[data-ready="true"]');
        assert.equal(await box(page, s.unit).inputValue(), chosen, languages[0]);
        await chooseLanguage(page, other === S.ko ? '한국어' : 'English');
        assert.equal(await box(page, other.unit).inputValue(), chosen, languages[0]);
        await page.reload();
        await page.waitForSelector('body[data-ready="true"]');
        assert.equal(await box(page, other.unit).inputValue(), chosen, languages[0]);
      } finally {
        await browser.close();
      }
    }
  });

  test('with no unit chosen and nothing typed, the switch brings the language\'s unit; a typed measure keeps its unit', async () => {
    const browser = await launch({ languages: ['en-US'] });
    try {
      const page = await openPage(browser.context, served.url);
      assert.equal(await box(page, S.en.unit).inputValue(), 'in');
      await chooseLanguage(page, '한국어');
      assert.equal(await box(page, S.ko.unit).inputValue(), 'mm');
      await box(page, S.ko.measuredOpening).fill('609 x 457');
      await chooseLanguage(page, 'English');
      assert.equal(await box(page, S.en.unit).inputValue(), 'mm');
      assert.equal(await box(page, S.en.measuredOpening).inputValue(), '609 x 457');
    } finally {
      await browser.close();
    }
  });

  test('the switch is remembered across a reload and without a network', async () => {
    const own = await serve(site);
    const browser = await launch({ languages: ['en-US'], serviceWorker: true });
    try {
      const page = await openPage(browser.context, own.url);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await chooseLanguage(page, '한국어');
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'ko');
      assert.equal(await page.title(), S.ko.title);

      // The cache holds both languages, their manifests included.
      const cached = await page.evaluate(async () =>
        (await (await caches.open((await caches.keys())[0])).keys()).map((r) => new URL(r.url).pathname));
      for (const file of ['/lang/en.js', '/lang/ko.js', `/${S.en.manifest}`, `/${S.ko.manifest}`])
        assert.ok(cached.includes(file), file);

      await stop(own.server);
      await browser.context.setOffline(true);
      for (const [name, code, s] of [[null, 'ko', S.ko], ['English', 'en', S.en], ['한국어', 'ko', S.ko]]) {
        if (name)
          await chooseLanguage(page, name);
        await page.reload();
        await page.waitForSelector('body[data-ready="true"]');
        assert.equal(await page.evaluate(() => document.documentElement.lang), code);
        assert.ok(await page.getByRole('heading', { name: s.fitHeading, exact: true }).isVisible(), code);
        const manifest = await page.evaluate(async () =>
          (await fetch(document.querySelector('link[rel=manifest]').href)).json());
        assert.equal(manifest.lang, code);
        await box(page, s.measuredOpening).fill('609 x 457');
        await box(page, s.unit).selectOption('mm');
        await page.getByRole('button', { name: s.findSizes, exact: true }).click();
        await page.locator('#fit-rows tr').first().waitFor();
      }
      assert.deepEqual(browser.errors, []);
    } finally {
      await browser.close();
      await stop(own.server);
    }
  });
});

describe('the languages\' texts are checked when the page is built', () => {
  // Each a change to a copy of the page's sources, and what the check says.
  const cases = [
    { name: 'a key missing from Korean', file: 'lang/ko.js', from: /\n {2}undo: '[^']*',/, to: '', says: /ko: no undo/ },
    { name: 'a key only in Korean', file: 'lang/ko.js', from: /\n {2}undo:/, to: '\n  redo: \'다시 실행\',\n  undo:',
      says: /ko: redo is not in English/ },
    { name: 'a function with other parameters', file: 'lang/ko.js', from: /sizesFit: \(count\)/,
      to: 'sizesFit: (n)', says: /ko: sizesFit is function \(n\), in English function \(count\)/ },
    { name: 'a text made a function', file: 'lang/ko.js', from: /noOpening: '[^']*'/, to: 'noOpening: () => \'없음\'',
      says: /ko: noOpening is function/ },
    { name: 'an empty text', file: 'lang/ko.js', from: /cancel: '[^']*'/, to: 'cancel: \'\'', says: /ko: cancel is empty/ },
    { name: 'a key missing from a table', file: 'lang/en.js', from: /\n {4}warnings: '[^']*',/, to: '',
      says: /ko: columns\.warnings is not in English/ },
    { name: 'markup naming no text', file: 'index.html', from: /data-s="noOpening"/, to: 'data-s="noOpenings2"',
      says: /data-s="noOpenings2" names no text/ },
    { name: 'markup whose English differs', file: 'index.html', from: />Which sizes fit\?</, to: '>Which sizes fit<',
      says: /shows "Which sizes fit", lang\/en\.js "Which sizes fit\?"/ },
    { name: 'a script naming no text', file: 'sizes/fit-summary.js', from: /strings\.sizesFit/, to: 'strings.sizesFitted',
      says: /fit-summary\.js: strings\.sizesFitted is not in lang\/en\.js/ },
    { name: 'a manifest that differs in more than its language', file: 'manifest.ko.webmanifest',
      from: /"display": "standalone"/, to: '"display": "browser"', says: /manifest\.ko\.webmanifest: differs/ },
  ];

  const check = (folder) => spawnSync(process.execPath, [path.join(webSource, 'tools', 'check-strings.mjs'), folder],
    { encoding: 'utf8' });

  test('the page as it is passes', () => {
    const run = check(path.join(webSource, 'site'));
    assert.equal(run.status, 0, run.stderr);
  });

  for (const c of cases) {
    test(`refused: ${c.name}`, () => {
      const copy = mkdtempSync(path.join(tmpdir(), 'quorvel-strings-'));
      try {
        cpSync(path.join(webSource, 'site'), copy, { recursive: true });
        const file = path.join(copy, c.file);
        const source = readFileSync(file, 'utf8');
        assert.match(source, c.from, `${c.file} no longer holds what the case changes`);
        writeFileSync(file, source.replace(c.from, c.to));
        const run = check(copy);
        assert.equal(run.status, 1, run.stderr);
        assert.match(run.stderr, c.says);
      } finally {
        rmSync(copy, { recursive: true, force: true });
      }
    });
  }
});
