// What the browser journeys share: their arguments, serving a built page,
// starting Debian's chromium on a profile of its own (driven by playwright,
// or as a process of its own that a journey can kill as a crash would), the
// Job view's parts and the steps a person takes there, reading CSV as
// RFC 4180 writes it, job files as the page writes them, writing ZIP archives
// with another writer than the page's, and the benchmarks' median.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const serveScript = process.env.QUORVEL_SERVE_SCRIPT ?? path.join(here, '..', '..', 'web', 'tools', 'serve.py');
const executable = process.env.QUORVEL_CHROMIUM ?? '/usr/bin/chromium';

/**
 * The arguments run.sh hands a journey, in the order usage names them
 * ("SITE CHART [SHOTS_DIR]"): one missing that is not in brackets stops it
 * with its usage; a folder (NAME_DIR) not given is a temporary one, and
 * either is made.
 * @param {string} script the journey's import.meta.url
 * @param {string} usage
 * @returns {string[]}
 */
export function journeyArguments(script, usage) {
  const name = path.basename(fileURLToPath(script));
  const given = process.argv.slice(2);
  return usage.split(' ').map((word, i) => {
    const optional = word.startsWith('[');
    const what = word.replace(/[[\]]/g, '');
    if (given[i])
      return what.endsWith('_DIR') ? (mkdirSync(given[i], { recursive: true }), given[i]) : given[i];
    if (!optional)
      throw new Error(`usage: node ${name} ${usage}`);
    if (!what.endsWith('_DIR'))
      return given[i];
    return mkdtempSync(path.join(tmpdir(), `quorvel-${name.split('.')[0]}-${what.slice(0, -4).toLowerCase()}-`));
  });
}

export const ChromiumFlags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// Serves folder on a port of its own (or on port, to come back to the same
// origin and so to the same stored jobs).
export function serve(folder, port = 0) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [serveScript, folder, String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (line) => resolve({ server, url: line.trim(), port: Number(new URL(line.trim()).port) }));
  });
}

export async function stop(child) {
  if (child.exitCode !== null || child.signalCode !== null)
    return;
  const exited = new Promise((resolve) => child.once('exit', resolve));
  child.kill('SIGTERM');
  await exited;
}

export function newProfile(preferences) {
  const profile = mkdtempSync(path.join(tmpdir(), 'quorvel-profile-'));
  if (preferences) {
    mkdirSync(path.join(profile, 'Default'));
    writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify(preferences));
  }
  return profile;
}

export function removeProfile(profile) {
  // A browser's helper processes may still be letting go of it.
  rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}

// chromium on a profile of its own, a phone's screen by default, keeping the
// page's errors in errors. languages: the browser's languages in order of
// preference, as its settings hold them; American English unless given, so
// that no journey depends on the machine's own language. serviceWorker: the
// page may install its service worker, which on a first visit stores the
// whole site for offline use (some 370 files, more CPU than most journeys
// spend on their own steps); the journeys about working offline and about a
// new version ask for it, the others get the same files from the server.
export async function launch(options = {}) {
  const languages = options.languages ?? ['en-US'];
  const profile = newProfile(options.preferences);
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: executable,
    headless: true,
    args: [...ChromiumFlags, `--lang=${languages[0]}`, `--accept-lang=${languages.join(',')}`],
    viewport: options.viewport ?? { width: 360, height: 640 },
    deviceScaleFactor: 2,
    acceptDownloads: true,
    serviceWorkers: options.serviceWorker ? 'allow' : 'block',
  });
  const errors = [];
  context.on('weberror', (error) => errors.push(String(error.error())));
  // The page's Content-Security-Policy must never have to refuse its own code.
  context.on('console', (message) => {
    if (/Content Security Policy|Refused to/i.test(message.text()))
      errors.push(message.text());
  });
  return {
    context,
    errors,
    async close() {
      await context.close();
      removeProfile(profile);
    },
  };
}

// chromium as its own process on profile, driven over the DevTools protocol,
// so that a journey can kill it as a crash or a flat battery would.
export async function startChromium(profile) {
  const child = spawn(executable, [...ChromiumFlags, '--headless', '--remote-debugging-port=0',
    `--user-data-dir=${profile}`, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  const endpoint = await new Promise((resolve, reject) => {
    let seen = '';
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`chromium exited (${code}): ${seen}`)));
    child.stderr.setEncoding('utf8');
    child.stderr.on('data', (chunk) => {
      seen += chunk;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(seen);
      if (found)
        resolve(found[1]);
    });
  });
  const browser = await chromium.connectOverCDP(endpoint);
  const context = browser.contexts()[0];
  const errors = [];
  context.on('weberror', (error) => errors.push(String(error.error())));
  return {
    browser,
    context,
    errors,
    child,
    // Quits the browser, then ends whatever helper of it is left.
    async close() {
      await browser.close();
      await stop(child);
      try { process.kill(-child.pid, 'SIGKILL'); } catch { /* none left */ }
    },
    // The browser and every process it started, at once, as a crash ends them.
    async kill() {
      const exited = new Promise((resolve) => child.once('exit', resolve));
      process.kill(-child.pid, 'SIGKILL');
      await exited;
    },
  };
}

// Puts a database in the browser as an earlier page left it (its schema,
// records and local storage, as capture-stored-jobs.mjs keeps them), from a
// document of the page's origin that runs none of its scripts.
export async function restoreStoredJobs(page, siteUrl, stored) {
  await page.goto(new URL('manifest.webmanifest', siteUrl).href);
  await page.evaluate(({ database, localStorage: kept }) => new Promise((resolve, reject) => {
    for (const [key, value] of Object.entries(kept))
      localStorage.setItem(key, value);
    const request = indexedDB.open(database.name, database.version);
    request.onupgradeneeded = () => {
      for (const [name, store] of Object.entries(database.stores)) {
        const made = request.result.createObjectStore(name,
          { keyPath: store.keyPath, autoIncrement: store.autoIncrement });
        for (const index of store.indexes)
          made.createIndex(index.name, index.keyPath, { unique: index.unique, multiEntry: index.multiEntry });
      }
    };
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const tx = db.transaction(Object.keys(database.stores), 'readwrite');
      for (const [name, store] of Object.entries(database.stores))
        for (const record of store.records)
          tx.objectStore(name).add(record);
      tx.oncomplete = () => {
        db.close();
        resolve();
      };
      tx.onerror = () => reject(tx.error);
    };
  }), stored);
}

// RFC 4180: quoted fields, doubled quotes, CRLF line ends.
export function parseCsv(text) {
  const records = [];
  let record = [];
  let field = '';
  let quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { field += '"'; ++i; }
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') { record.push(field); field = ''; }
    else if (c === '\n') { record.push(field); records.push(record); record = []; field = ''; }
    else if (c !== '\r') field += c;
  }
  if (field !== '' || record.length > 0) { record.push(field); records.push(record); }
  return records;
}

// What the Job view shows of the open job: its fields, the schedule's cells
// (warnings one by one, the photos and the buttons left out), the order
// summary. The stored jobs' fixture was captured with this and is compared
// with it.
export function shownJob(page) {
  return page.evaluate(() => {
    const rows = (id, cells = '*') => [...document.querySelectorAll(`#${id} tr`)].map((row) =>
      [...row.cells].filter((cell) => cell.matches(cells)).map((cell) => (cell.classList.contains('warnings')
        ? [...cell.children].map((span) => span.textContent) : cell.textContent)));
    return {
      id: document.querySelector('#job-pick').value,
      name: document.getElementById('job-name').value,
      site: document.getElementById('job-site').value,
      schedule: rows('schedule-rows', ':not(.photos, .actions)'),
      summary: rows('summary-rows'),
      unsized: document.getElementById('summary-unsized').textContent,
    };
  });
}

// Opens url in page and waits until the element that selector names is
// shown. A page that never gets there fails with what it said and fetched,
// so that a failure seen once under load can be read afterwards.
export async function openReady(page, url, selector) {
  const said = [];
  const heard = (message) => said.push(`${message.type()}: ${message.text()}`);
  const thrown = (error) => said.push(`uncaught: ${error}`);
  page.on('console', heard);
  page.on('pageerror', thrown);
  try {
    await page.goto(url);
    await page.waitForSelector(selector);
  } catch (error) {
    const state = await page.evaluate(() => ({
      readyState: document.readyState,
      serviceWorker: navigator.serviceWorker.controller?.state ?? 'none',
      fetched: performance.getEntriesByType('resource').map((entry) =>
        `${new URL(entry.name).pathname} ${Math.round(entry.startTime)}+${Math.round(entry.duration)} ms`),
    })).catch((reason) => ({ unreadable: String(reason) }));
    error.message += `\nthe page said: ${JSON.stringify(said)}\nits state: ${JSON.stringify(state)}`;
    throw error;
  } finally {
    page.off('console', heard);
    page.off('pageerror', thrown);
  }
  return page;
}

// The page's first tab (or a new one) at url, once the page is ready.
export async function openPage(context, url) {
  const page = context.pages()[0] ?? await context.newPage();
  return openReady(page, url, 'body[data-ready="true"]');
}

// The Job view's parts as a person finds them: the view opened by its
// address, a field by its label, a button by its name, and the status line.
export async function openJobView(page, url) {
  await openReady(page, `${url}#job`, '#job-view[data-ready="true"]');
  return page.locator('#job-view');
}

export const field = (view, name) => view.getByLabel(name, { exact: true });
export const button = (view, name) => view.getByRole('button', { name, exact: true });

// The status line says text; of the view or of the whole page.
/** @param {import('playwright-core').Locator | import('playwright-core').Page} where @param {string} text */
export async function waitForStatus(where, text) {
  const page = 'goto' in where ? where : where.page();
  await page.waitForFunction((text) =>
    document.getElementById('job-status-text').textContent === text, text);
}

// A status that goes on after its first words (what was merged or saved,
// and how); of the view or of the whole page.
/** @param {import('playwright-core').Locator | import('playwright-core').Page} where @param {string} start */
export async function waitForStatusStart(where, start) {
  const page = 'goto' in where ? where : where.page();
  await page.waitForFunction((start) =>
    document.getElementById('job-status-text').textContent.startsWith(start), start);
}

// Waits until the view's alert says something (naming the text given, when
// one is) and answers it: as its markup holds it, or, rendered, as it reads
// on the screen, a list's entries on lines of their own.
export async function waitForAlert(view, { naming = '', rendered = false } = {}) {
  await view.page().waitForFunction((naming) => {
    const said = document.getElementById('job-alert').textContent;
    return said !== '' && said.includes(naming);
  }, naming);
  const alert = view.getByRole('alert');
  return (await (rendered ? alert.innerText() : alert.textContent())).trim();
}

// A new job, named (and with its site, when given) once the page has made it.
export async function newJob(view, name, site) {
  await button(view, 'New job').click();
  await field(view, 'Job name').fill(name);
  if (site !== undefined)
    await field(view, 'Site').fill(site);
  await view.page().waitForFunction((name) =>
    document.querySelector('#job-pick').selectedOptions[0]?.textContent === name, name);
}

export async function importFile(view, file) {
  await field(view, 'Import job file').setInputFiles(file);
}

// Picks files in the chooser that the opening's Add photo opens, as a phone
// hands over the camera's pictures; answers the chooser.
export async function addPhotos(view, mark, files) {
  const chooser = view.page().waitForEvent('filechooser');
  await button(view, `Add photo to ${mark}`).click();
  const picked = await chooser;
  await picked.setFiles(files);
  return picked;
}

// Waits until the opening shows count thumbnails and every write is stored.
export async function waitForThumbnails(view, mark, count) {
  await view.page().waitForFunction(({ mark, count }) => {
    const row = [...document.querySelectorAll('#schedule-rows tr')].find((r) => r.cells[0].textContent === mark);
    // No write on its way (none yet, after a start).
    return row?.querySelectorAll('button.thumb').length === count
      && (document.getElementById('job-view').dataset.writing ?? '0') === '0';
  }, { mark, count }).catch(async (error) => {
    // What the view showed instead.
    const shown = await view.page().evaluate(() => ({
      rows: [...document.querySelectorAll('#schedule-rows tr')].map((row) =>
        `${row.cells[0].textContent}: ${row.querySelectorAll('button.thumb').length}`),
      writing: document.getElementById('job-view').dataset.writing,
      alert: document.getElementById('job-alert').textContent,
      status: document.getElementById('job-status-text').textContent,
    }));
    throw new Error(`${mark} with ${count} photos: ${error.message}\n${JSON.stringify(shown)}`);
  });
}

// An opening with no size yet, its mark the one the form proposes, added once
// the page says so.
export async function addUnsizedOpening(view, location, mark) {
  await field(view, 'Location').fill(location);
  await field(view, 'Measured opening').fill('36 x 48');
  await field(view, 'Unit').selectOption('in');
  await field(view, 'Quantity').fill('1');
  await view.getByRole('radio', { name: 'No size yet' }).check();
  await button(view, 'Add opening').click();
  await waitForStatus(view, `${mark} added: no size yet, 1 window.`);
}

// Python's zipfile writes the archives the page is handed, so that they come
// from another ZIP writer than the page's; afterwards the directory can be
// made to lie (claim: an entry's stated sizes, by its name).
const ZipWriter = `
import base64, json, struct, sys, zipfile
request = json.load(sys.stdin)
with zipfile.ZipFile(request['out'], 'w') as archive:
    for entry in request['entries']:
        method = zipfile.ZIP_BZIP2 if entry.get('bzip2') else zipfile.ZIP_DEFLATED if entry.get('deflate') else zipfile.ZIP_STORED
        archive.writestr(zipfile.ZipInfo(entry['name']), base64.b64decode(entry['data']), compress_type=method)
data = bytearray(open(request['out'], 'rb').read())
for name, size in request.get('claim', {}).items():
    at = 0
    while True:
        at = data.find(b'PK\\x01\\x02', at)
        if at < 0:
            break
        length = struct.unpack_from('<H', data, at + 28)[0]
        if data[at + 46:at + 46 + length].decode() == name:
            struct.pack_into('<II', data, at + 20, size, size)
        at += 46
open(request['out'], 'wb').write(data)
`;

/**
 * Writes out, a ZIP archive of the entries in their order, each stored
 * unless deflate or bzip2 says otherwise; its directory's sizes patched by claim.
 * @param {string} out
 * @param {{name: string, data: Buffer | Uint8Array, deflate?: boolean, bzip2?: boolean}[]} entries
 * @param {Record<string, number>} [claim]
 */
export function writeZip(out, entries, claim = {}) {
  execFileSync('python3', ['-c', ZipWriter], {
    input: JSON.stringify({ out, claim, entries: entries.map((e) => ({ ...e, data: Buffer.from(e.data).toString('base64') })) }),
  });
}

/**
 * A job file's bytes as the page writes it, written by the page's own module
 * in page (any page of the site): derived columns, quoting and all.
 * @param {import('playwright-core').Page} page
 * @param {object} job the job, its openings' fields as the module takes them
 * @returns {Promise<Buffer>}
 */
export async function pageJobFile(page, job) {
  return Buffer.from(await page.evaluate(async (job) => {
    const { default: createQuorvel } = await import('./quorvel-web.js');
    const written = (await createQuorvel()).writeJobFile(job);
    if (!written.bytes)
      throw new Error(`the page writes no job file of it: ${JSON.stringify(written)}`);
    return [...written.bytes];
  }, job));
}

// The middle of the values, or the mean of the two middle ones.
/** @param {number[]} values */
export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}
