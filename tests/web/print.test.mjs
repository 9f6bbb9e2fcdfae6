// The window schedule as the Job view prints it, read back from the PDF that
// Debian's chromium makes of it: on A4 and on Letter, in English and in
// Korean, for a job of 30 openings with long notes, Hangul, diagonals and a
// warning of every kind. The PDF's word boxes (pdftotext -bbox) must show no
// text running into other text, every note's words whole, every mark once,
// each opening on one page with its diagonals, note and warnings, the headers
// on every page and "page N of M" at the foot of each. The pages are kept as
// PNG.
//
//   node print.test.mjs SITE CHART [SHOTS_DIR]
// SITE: the built page; CHART: quorvel-chart; SHOTS_DIR: where to keep the
// printed pages (a temporary folder when not given).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { journeyArguments, launch, pageJobFile, parseCsv, serve, stop } from './browser.mjs';

const [site, chart, shots] = journeyArguments(import.meta.url, 'SITE CHART [SHOTS_DIR]');
const work = mkdtempSync(path.join(tmpdir(), 'quorvel-print-test-'));

const chartEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8', LANGUAGE: '', LC_ALL: '' };
const sizes = parseCsv(execFileSync(chart, ['--csv', '-'], { env: chartEnv, encoding: 'utf8' }))
  .slice(1)
  .map(([line, type, size, feetInches, millimetres]) => ({ line, type, size, feetInches, millimetres }));
const size = (line, type, code) => sizes.find((s) => s.line === line && s.type === type && s.size === code);
// "1,219 x 610" as numbers.
const figures = (s) => s.millimetres.split(' x ').map((n) => Number(n.replace(/,/g, '')));
const plain = sizes.filter((s) => s.millimetres !== '' && /^[\d,]+ x [\d,]+$/.test(s.millimetres));

// ---------------------------------------------------------------- the job

// Each kind of row the schedule can hold, as (size, measured opening in mm):
// its warnings come from the catalogue.
const Kinds = [
  ['fits', (i) => { const s = plain[(i * 7) % plain.length]; return [s, figures(s)]; }, null],
  ['no size', () => [null, [914, 1219]], { en: /no size chosen/, ko: /규격 미정/ }],
  ['no rough opening', () => [size('WEATHER SEAL', 'BAY', '2050/3050/2050'), [2400, 1520]],
    { en: /lists no rough opening/, ko: /개구부 치수가 없습니다/ }],
  ['wider', (i) => { const s = plain[(i * 5) % plain.length]; const [w, h] = figures(s); return [s, [w - 20, h]]; },
    { en: /20 mm wider/, ko: /20 mm 넓습니다/ }],
  ['higher', (i) => { const s = plain[(i * 3) % plain.length]; const [w, h] = figures(s); return [s, [w, h - 15]]; },
    { en: /15 mm higher/, ko: /15 mm 높습니다/ }],
  ['over tolerance', (i) => { const s = plain[(i * 11) % plain.length]; const [w, h] = figures(s); return [s, [w + 40, h + 30]]; },
    { en: /40 mm gap in width, more than 25 mm/, ko: /폭 여유가 40 mm로 25 mm보다 큽니다/ }],
  ['figures disagree', () => { const s = size('WEATHER SEAL', 'PATIO DOOR', '2868'); return [s, figures(s)]; },
    { en: /catalogue figures for this size differ/, ko: /카탈로그 치수 두 개가/ }],
  // Diagonals 15 mm apart: the framing is out of square.
  ['out of square', (i) => {
    const s = plain[(i * 13) % plain.length];
    const [w, h] = figures(s);
    const diagonal = Math.ceil(Math.hypot(w, h));
    return [s, [w, h], `${diagonal} / ${diagonal + 15}`];
  }, { en: /out of square: the diagonals differ by 15 mm/, ko: /대각선 차이가 15 mm/ }],
];

// Long notes in both scripts, a formula a spreadsheet would run, a web
// address and a code, each of which must print with its words whole.
const Notes = [
  'Frame the head 20 mm lower than the drawing shows; the distributor quotes "next week" for delivery, ' +
    'so confirm the glass before ordering and keep the old sash for the neighbour.',
  '거실 쪽 창틀은 기존 벽체와 맞추어 시공하고, 유리는 복층 저방사 유리인지 대리점에 다시 확인해야 합니다.',
  '=HYPERLINK("https://distributor.example/quote/4411","quote")',
  'Photos at https://distributor.example/jobs/kim-house/openings?view=photos before ordering.',
  'Bath 욕실 창: obscure glass 불투명 유리, tempered; 방충망 없음.',
  '',
  'Sill rotten along the east jamb, replace before install. 외벽 마감 후 실리콘 코킹.',
];
const Locations = ['거실 남쪽 창', 'Kitchen, north wall over the sink', '안방 붙박이장 옆', 'Bath "small"',
  '아이 방 동쪽', 'Stair, half landing'];

const openings = Array.from({ length: 30 }, (_, i) => {
  const [kind, make, warning] = Kinds[i % Kinds.length];
  const [chosen, [width, height], diagonals = ''] = make(i);
  return {
    diagonals,
    kind,
    warning,
    mark: `W${i + 1}`,
    location: `${Locations[i % Locations.length]} ${i + 1}`,
    measured: `${width} x ${height}`,
    quantity: 1 + (i % 3),
    note: Notes[(i * 3) % Notes.length],
    chosen,
  };
});

// The job as the module takes it, for the page to write its job file.
const jobOf = (name, site) => ({
  name, site, openings: openings.map((o) => ({ mark: o.mark, location: o.location, measured: o.measured, unit: 'mm',
    quantity: o.quantity, line: o.chosen?.line ?? '', type: o.chosen?.type ?? '', size: o.chosen?.size ?? '',
    note: o.note, diagonals: o.diagonals })),
});

// ---------------------------------------------------------------- the PDF

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
const unescape = (text) => text.replace(/&(#x?[0-9a-f]+|\w+);/gi, (all, name) => (name[0] === '#'
  ? String.fromCodePoint(name[1] === 'x' ? parseInt(name.slice(2), 16) : Number(name.slice(1))) : entities[name] ?? all));

// Every page's size and words, each word with its box in points.
function readWords(pdf) {
  const xhtml = execFileSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' });
  return xhtml.split('<page ').slice(1).map((page) => {
    const [, width, height] = /width="([\d.]+)" height="([\d.]+)"/.exec(page);
    const words = [...page.matchAll(/<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)<\/word>/g)]
      .map(([, x0, y0, x1, y1, text]) => ({ x0: +x0, y0: +y0, x1: +x1, y1: +y1, text: unescape(text) }));
    return { width: +width, height: +height, words };
  });
}

// Words whose boxes cover each other by more than a rounding's worth, or
// that reach past the paper's edge.
function overlaps(pages) {
  const found = [];
  const Slack = 1; // points
  pages.forEach(({ width, height, words }, p) => {
    for (const w of words) {
      if (w.x0 < 0 || w.y0 < 0 || w.x1 > width || w.y1 > height)
        found.push(`page ${p + 1}: "${w.text}" is off the paper`);
    }
    for (let i = 0; i < words.length; ++i) {
      for (let j = i + 1; j < words.length; ++j) {
        const a = words[i];
        const b = words[j];
        const across = Math.min(a.x1, b.x1) - Math.max(a.x0, b.x0);
        const down = Math.min(a.y1, b.y1) - Math.max(a.y0, b.y0);
        if (across > Slack && down > Slack)
          found.push(`page ${p + 1}: "${a.text}" and "${b.text}" overlap`);
      }
    }
  });
  return found;
}

const wordsOf = (text) => text.split(/\s+/).filter((w) => w !== '');

// The words of text missing from the page's words (each counted as often as
// text uses it).
function missing(text, pageWords) {
  const left = new Map();
  for (const w of pageWords)
    left.set(w.text, (left.get(w.text) ?? 0) + 1);
  const gone = [];
  for (const w of wordsOf(text)) {
    if ((left.get(w) ?? 0) === 0)
      gone.push(w);
    else
      left.set(w, left.get(w) - 1);
  }
  return gone;
}

// The pixels of the page: black, white and greys only (antialiasing leaves
// greys; a colour is a pixel whose channels differ by more than a little).
function colouredPixels(pdf, page) {
  const ppm = execFileSync('pdftoppm', ['-r', '40', '-f', String(page), '-l', String(page), pdf]);
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.subarray(0, 40).toString('latin1'));
  const bytes = ppm.subarray(header[0].length);
  let coloured = 0;
  for (let i = 0; i + 2 < bytes.length; i += 3) {
    const [r, g, b] = [bytes[i], bytes[i + 1], bytes[i + 2]];
    if (Math.max(r, g, b) - Math.min(r, g, b) > 40)
      ++coloured;
  }
  return coloured;
}

// ---------------------------------------------------------------- the tests

const PageOf = {
  en: (n, m) => `page ${n} of ${m}`,
  ko: (n, m) => `전체 ${m}쪽 중 ${n}쪽`,
};
const Wording = {
  en: { language: 'English', name: 'Kim house, second floor', site: '12 Elm Rd, Springfield', schedule: 'Window schedule',
    summary: 'Order summary', diagonals: 'Diagonals', headers: ['Mark', 'Location', 'Measured opening', 'Rough opening (feet-inches)', 'Rough opening (mm)'] },
  ko: { language: '한국어', name: '김 씨 댁 2층', site: '서울시 마포구 12, 1층', schedule: '창호일람표',
    summary: '발주 요약', diagonals: '대각선', headers: ['부호', '위치', '실측 개구부', '개구부 (피트·인치)', '개구부 (mm)'] },
};

let served;
let browser;
let page;

before(async () => {
  served = await serve(site);
  browser = await launch({ viewport: { width: 1280, height: 900 } });
  page = browser.context.pages()[0];
  await page.goto(`${served.url}#job`);
  await page.waitForSelector('#job-view[data-ready="true"]');
});

after(async () => {
  await browser?.close();
  if (served)
    await stop(served.server);
  rmSync(work, { recursive: true, force: true });
});

describe('the printed window schedule', () => {
  for (const code of ['en', 'ko']) {
    const words = Wording[code];
    test(`reads cleanly on A4 and on Letter in ${words.language}`, async () => {
      const button = page.locator('#languages').getByRole('button', { name: words.language, exact: true });
      await button.click();
      await page.waitForFunction((code) => document.documentElement.lang === code, code);
      const file = path.join(work, `${code}.csv`);
      writeFileSync(file, await pageJobFile(page, jobOf(words.name, words.site)));
      await page.locator('#job-import').setInputFiles(file);
      await page.waitForFunction((name) => document.querySelector('#job-pick').selectedOptions[0]?.textContent === name
        && document.querySelectorAll('#schedule-rows tr').length === 30, words.name);

      // What the screen shows of each opening: the texts the paper must hold.
      const shown = await page.locator('#schedule-rows tr').evaluateAll((rows) => rows.map((row) => ({
        mark: row.cells[0].textContent,
        // Mark, location, measured opening, quantity, size, both rough
        // openings, gaps: each cell's own text, the diagonals under the
        // measurement left for their own line.
        figures: [...row.cells].slice(0, 8).map((cell) => cell.firstChild?.textContent ?? ''),
        diagonals: row.cells[2].querySelector('.diagonals')?.textContent ?? '',
        note: row.cells[8].textContent,
        warnings: [...row.cells[9].children].map((span) => span.textContent),
      })));
      assert.deepEqual(shown.map((o) => [o.mark, o.note]), openings.map((o) => [o.mark, o.note]));
      assert.deepEqual(shown.map((o) => o.diagonals),
        openings.map((o) => (o.diagonals ? `${Wording[code].diagonals.toLowerCase()} ${o.diagonals} mm` : '')));
      // Each kind of row with the catalogue's warning of its kind.
      openings.forEach((o, i) => {
        if (o.warning)
          assert.ok(shown[i].warnings.some((w) => o.warning[code].test(w)), `${o.mark} ${o.kind}: ${shown[i].warnings}`);
      });

      for (const format of ['A4', 'Letter']) {
        const pdf = path.join(shots, `print-${code}-${format}.pdf`);
        await page.pdf({ path: pdf, format, preferCSSPageSize: true, printBackground: false });
        const pages = readWords(pdf);
        const where = `${code} ${format}`;

        assert.deepEqual(overlaps(pages), [], `${where}: text runs into text`);

        // Every mark once; its figures, note and warnings on that one page,
        // below the mark and above the next one, their words whole.
        const count = pages.length;
        for (const opening of shown) {
          const on = pages.flatMap((p, i) => p.words.filter((w) => w.text === opening.mark).map((w) => ({ page: i, w })));
          assert.equal(on.length, 1, `${where}: ${opening.mark} printed ${on.length} times`);
          const [{ page: at, w: mark }] = on;
          const next = Math.min(...pages[at].words.filter((w) => /^W\d+$/.test(w.text) && w.y0 > mark.y1).map((w) => w.y0));
          const its = pages[at].words.filter((w) => w.y0 >= mark.y0 - 1 && w.y1 <= next);
          const diagonals = openings.find((o) => o.mark === opening.mark)?.diagonals;
          const under = diagonals ? [`${words.diagonals} ${diagonals} mm`] : [];
          for (const text of [...opening.figures, ...under, opening.note, ...opening.warnings])
            assert.deepEqual(missing(text, its), [], `${where}: ${opening.mark} on page ${at + 1}: "${text}"`);
        }

        // Headers on every page that holds openings; page numbers on every page.
        pages.forEach((p, i) => {
          const text = p.words.map((w) => w.text).join(' ');
          assert.ok(text.includes(PageOf[code](i + 1, count)), `${where}: page ${i + 1} says "${PageOf[code](i + 1, count)}"`);
          if (p.words.some((w) => /^W\d+$/.test(w.text))) {
            for (const header of words.headers)
              assert.deepEqual(missing(header, p.words), [], `${where}: page ${i + 1} header "${header}"`);
          }
        });

        // One document: the job, the schedule, the order summary; black on white.
        const all = pages.map((p) => p.words.map((w) => w.text).join(' ')).join(' ');
        for (const expected of [words.name, words.site, words.schedule, words.summary])
          assert.ok(all.includes(expected), `${where}: ${expected}`);
        assert.ok(pages[0].width > pages[0].height, `${where}: landscape`);
        for (let i = 1; i <= count; ++i)
          assert.equal(colouredPixels(pdf, i), 0, `${where}: page ${i} is black on white`);

        execFileSync('pdftoppm', ['-png', '-r', '60', pdf, path.join(shots, `print-${code}-${format}`)]);
      }
    });
  }
});
