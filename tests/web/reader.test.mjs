// The Job view as a screen reader's user meets it, by keys only: what has
// focus, what the accessibility tree names it, and which live region holds
// which words at each step (a status is said politely, an alert at once).
// The words themselves are the page's; the sizes are the catalogue's, read
// back from what the view offers.
//
//   node reader.test.mjs SITE CHART
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { journeyArguments, launch, serve, stop } from './browser.mjs';
import { drawnPicture } from './photo-fixtures.mjs';

const [site] = journeyArguments(import.meta.url, 'SITE CHART');

let served;
before(async () => { served = await serve(site); });
after(async () => stop(served.server));

const Header = 'Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note,' +
  'Rough opening (feet-inches),Rough opening (mm),Width gap (mm),Height gap (mm),Warning';

// A text as a region holds it: the no-break space that makes a repeated
// text heard again is not part of the words.
const words = (text) => (text ?? '').replace(/\u00a0/g, '').trim();

// What a region holds as shown: a hidden button's name is not part of it.
const region = (page, id) => page.evaluate((id) => document.getElementById(id)?.innerText ?? null, id);

// The focused element as the accessibility tree has it.
async function focused(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { result } = await cdp.send('Runtime.evaluate', { expression: 'document.activeElement' });
    const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { objectId: result.objectId, fetchRelatives: false });
    const node = nodes.find((n) => !n.ignored) ?? nodes[0];
    const property = (name) => node.properties?.find((p) => p.name === name)?.value.value;
    return {
      role: node.role?.value,
      name: node.name?.value ?? '',
      description: node.description?.value ?? '',
      checked: property('checked'),
      id: await page.evaluate(() => document.activeElement?.id ?? ''),
    };
  } finally {
    await cdp.detach();
  }
}

async function waitForRegion(page, id, predicate, description) {
  const deadline = Date.now() + 30000;
  let text;
  while (Date.now() < deadline) {
    text = words(await region(page, id));
    if (predicate(text))
      return text;
    await page.waitForTimeout(50);
  }
  assert.fail(`#${id} never held ${description}; it holds “${text}”`);
}

// Tab until the focus is on the control the accessibility tree names so.
async function tabTo(page, role, name, limit = 40) {
  for (let i = 0; i < limit; ++i) {
    const node = await focused(page);
    if (node.role === role && node.name === name)
      return node;
    await page.keyboard.press('Tab');
  }
  assert.fail(`Tab never reached the ${role} “${name}”`);
}

describe('a blind builder runs a job by keys', () => {
  let browser;
  let page;
  // What each live region held, in order, with what the measured field held then.
  const heard = () => page.evaluate(() => window.heard);

  before(async () => {
    browser = await launch({ viewport: { width: 1024, height: 800 } });
    page = browser.context.pages()[0];
    // A browser that keeps the page's data only until it needs the room.
    await page.addInitScript(() => {
      if (navigator.storage) {
        navigator.storage.persist = async () => false;
        navigator.storage.persisted = async () => false;
      }
      window.heard = [];
      new MutationObserver((records) => {
        for (const record of records) {
          const live = record.target instanceof Element ? record.target.closest('[role=status], [role=alert]')
            : record.target.parentElement?.closest('[role=status], [role=alert]');
          if (live?.id)
            window.heard.push({ region: live.id, text: (live.textContent ?? '').replace(/\u00a0/g, '').trim(),
              measured: /** @type {HTMLInputElement | null} */ (document.getElementById('opening-measured'))?.value ?? null });
        }
      }).observe(document, { subtree: true, childList: true, characterData: true });
    });
    await page.goto(served.url);
    await page.waitForSelector('body[data-ready="true"]');
  });
  after(async () => browser?.close());

  test('opening the view puts the focus on its heading and says there is no job yet', async () => {
    await page.getByRole('link', { name: 'Job', exact: true }).focus();
    await page.keyboard.press('Enter');
    await page.waitForSelector('#job-view[data-ready="true"]');
    await page.waitForFunction(() => document.activeElement?.id === 'job-heading');
    const node = await focused(page);
    assert.deepEqual([node.role, node.name], ['heading', 'Job']);
    assert.equal(await waitForRegion(page, 'job-opened', (t) => t !== '', 'the open job'),
      'No job yet. Start one with New job, or import a job file.');
  });

  test('with no job yet, Tab goes from the heading to New job: no empty list of jobs to open', async () => {
    assert.equal(await page.getByRole('combobox', { name: 'Open job', exact: true }).count(), 0);
    await page.keyboard.press('Tab');
    const node = await focused(page);
    assert.deepEqual([node.role, node.name], ['button', 'New job']);
  });

  test('New job says the job started, and the storage notice only the first time', async () => {
    await tabTo(page, 'button', 'New job');
    await page.keyboard.press('Enter');
    await waitForRegion(page, 'job-status', (t) => t === 'Started a new job, named New job.', 'the new job');
    const notice = page.locator('#job-notice');
    await notice.waitFor();
    assert.match(await notice.textContent(), /^This browser may clear saved jobs/);
    const saidBefore = (await heard()).filter((h) => h.region === 'job-notice' && h.text !== '').length;
    assert.equal(saidBefore, 1, 'the storage notice is said once');
    // A second job changes the notice's last words; it is not said again.
    await tabTo(page, 'button', 'New job');
    await page.keyboard.press('Enter');
    await waitForRegion(page, 'job-status', (t) => t === 'Started a new job, named New job (2).', 'the second job');
    assert.equal(await notice.getAttribute('role'), null);
    assert.equal((await heard()).filter((h) => h.region === 'job-notice' && h.text !== '').length, saidBefore);
  });

  let nearest;
  let nearestWarning = [];
  test('the form says the sizes that fit once the typing pauses, never about half-typed text', async () => {
    await tabTo(page, 'combobox', 'Unit');
    await page.keyboard.press('End'); // mm is the last
    await page.keyboard.press('Home'); // inches
    assert.equal(await page.locator('#opening-unit').inputValue(), 'in');
    // The measurement comes right after the unit.
    await page.keyboard.press('Tab');
    assert.equal((await focused(page)).name, 'Measured opening');
    await page.keyboard.type('36 1/2 x', { delay: 30 });
    // The height is still missing: shown under the field, not said.
    await page.waitForFunction(() => document.getElementById('opening-fit-hint')?.textContent !== '');
    await page.waitForTimeout(900);
    assert.equal(words(await region(page, 'opening-fit-status')), '');
    await page.keyboard.type(' 48', { delay: 30 });
    const said = await waitForRegion(page, 'opening-fit-status', (t) => t !== '', 'the answer');
    const offered = await page.locator('#opening-size-choices label > span').allTextContents();
    assert.ok(offered.length > 2, offered.join(' / '));
    nearest = offered[1].split(' · ');
    // The nearest size's warning, as the form shows it beside the size.
    nearestWarning = await page.locator('#opening-size-choices label').nth(1).locator('small.choice-warning')
      .allTextContents();
    const escaped = [nearest.join(' '), ...nearestWarning].map((t) => t.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
    assert.match(said, new RegExp(`^${offered.length - 1} sizes fit\\. Nearest: ${escaped[0]}, gap \\d+(\\.\\d)? mm\\.${
      escaped.length > 1 ? ` ${escaped[1]}` : ''}$`));
    // Nothing was said while the field held a refused text, nor after it changed.
    const spoken = (await heard()).filter((h) => h.region === 'opening-fit-status' && h.text !== '');
    assert.deepEqual(spoken.map((h) => h.measured), ['36 1/2 x 48']);
  });

  test('the sizes are a radio group: Tab reaches it, arrows choose and say the figures', async () => {
    await page.keyboard.press('Tab');
    let node = await focused(page);
    assert.deepEqual([node.role, node.name, node.checked], ['radio', 'No size yet', 'true']);
    await page.keyboard.press('ArrowDown');
    node = await focused(page);
    assert.deepEqual([node.role, node.name, node.checked], ['radio', nearest.join(' · '), 'true']);
    assert.match(node.description, /^\d+'-.*· \d[\d,]* x \d[\d,]* · gap \S+ mm \(width \S+, height \S+\)/);
    // The size's warning is part of what is said as it is chosen.
    for (const warning of nearestWarning)
      assert.ok(node.description.endsWith(warning), `${node.description} / ${warning}`);
    // Browse mode reads every text the tree holds as a line of its own: the
    // figures and warnings are the radios' descriptions only, or arrowing
    // from size to size hears each twice and lands on lines Space cannot choose.
    const shown = await page.locator('#opening-size-choices small').allTextContents();
    assert.ok(shown.length > 0);
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    const lines = nodes.filter((n) => !n.ignored && n.role?.value === 'StaticText').map((n) => n.name?.value);
    assert.deepEqual(shown.filter((text) => lines.includes(text)), []);
  });

  test('saving says what was saved: the size and how many windows', async () => {
    await tabTo(page, 'button', 'Add opening');
    await page.keyboard.press('Enter');
    assert.equal(await waitForRegion(page, 'job-status', (t) => /^W1 /.test(t), 'the saved opening'),
      [`W1 added: ${nearest.join(' ')}, 1 window.`, ...nearestWarning].join(' '));
    // The form is ready for the next opening, and says nothing of the last one.
    assert.equal(words(await region(page, 'opening-fit-status')), '');
  });

  test('a size picked from the lists that is larger than the opening is warned of at once and on saving', async () => {
    await tabTo(page, 'textbox', 'Measured opening');
    await page.keyboard.type('24 x 24', { delay: 20 });
    await waitForRegion(page, 'opening-fit-status', (t) => t !== '', 'the answer');
    await page.locator('#opening-lists summary').focus();
    await page.keyboard.press('Enter');
    const pick = async (label) => {
      const box = page.getByLabel(label, { exact: true });
      await box.focus();
      const options = await box.locator('option').allTextContents();
      await box.selectOption({ index: options.length - 1 });
    };
    await pick('Line');
    await pick('Type');
    await pick('Size from the lists');
    const warned = await waitForRegion(page, 'opening-fit-status', (t) => t.startsWith('Note:'), 'the warning');
    assert.match(warned, /wider|higher|larger/i);
    await tabTo(page, 'button', 'Add opening');
    await page.keyboard.press('Enter');
    const saved = await waitForRegion(page, 'job-status', (t) => /^W2 /.test(t), 'the saved opening');
    assert.ok(saved.startsWith('W2 added: '), saved);
    assert.ok(saved.includes(warned), `${saved} does not say ${warned}`);
  });

  test('an opening saved without a size says so', async () => {
    await tabTo(page, 'textbox', 'Measured opening');
    await page.keyboard.type('30 x 30', { delay: 20 });
    await waitForRegion(page, 'opening-fit-status', (t) => t !== '', 'the answer');
    await tabTo(page, 'button', 'Add opening');
    await page.keyboard.press('Enter');
    assert.equal(await waitForRegion(page, 'job-status', (t) => /^W3 /.test(t), 'the saved opening'),
      'W3 added: no size yet, 1 window.');
  });

  test('a refused measurement is an alert on Add, and the fixed one goes in', async () => {
    await tabTo(page, 'textbox', 'Measured opening');
    await page.keyboard.type('wide', { delay: 20 });
    await page.waitForTimeout(600);
    assert.equal(words(await region(page, 'opening-fit-status')), '');
    await tabTo(page, 'button', 'Add opening');
    await page.keyboard.press('Enter');
    const alert = await waitForRegion(page, 'job-alert', (t) => t !== '', 'the refusal');
    assert.match(alert, /^Measured opening: /);
    // The focus is where the fix is typed.
    assert.equal((await focused(page)).name, 'Measured opening');
    await page.keyboard.press('Control+a');
    await page.keyboard.type('610 x 460', { delay: 20 });
    await page.locator('#opening-unit').selectOption('mm');
    await waitForRegion(page, 'opening-fit-status', (t) => t !== '', 'the answer');
    await tabTo(page, 'button', 'Add opening');
    await page.keyboard.press('Enter');
    await waitForRegion(page, 'job-status', (t) => /^W4 added: /.test(t), 'the saved opening');
    assert.equal(words(await region(page, 'job-alert')), '');
  });

  test('Delete moves the focus on and says what went, Undo brings it back with the focus', async () => {
    await tabTo(page, 'button', 'Delete W2');
    await page.keyboard.press('Enter');
    assert.equal(await waitForRegion(page, 'job-status', (t) => t.startsWith('Opening W2'), 'the deletion'),
      'Opening W2 deleted. Undo');
    await page.waitForFunction(() => document.activeElement?.getAttribute('aria-label') === 'Edit W3');
    // The last opening deleted: the focus goes to the one before.
    await tabTo(page, 'button', 'Delete W4');
    await page.keyboard.press('Enter');
    await waitForRegion(page, 'job-status', (t) => t === 'Opening W4 deleted. Undo', 'the deletion');
    assert.equal((await focused(page)).name, 'Edit W3');
    await tabTo(page, 'button', 'Undo');
    await page.keyboard.press('Enter');
    await waitForRegion(page, 'job-status', (t) => t === 'Opening W4 is back.', 'the undo');
    assert.equal((await focused(page)).name, 'Edit W4');
  });

  test('after Delete, Undo is one or two Shift+Tabs back, and Ctrl+Z undoes where no text is typed', async () => {
    const remove = async (mark, focus) => {
      await tabTo(page, 'button', `Delete ${mark}`);
      await page.keyboard.press('Enter');
      await waitForRegion(page, 'job-status', (t) => t === `Opening ${mark} deleted. Undo`, 'the deletion');
      assert.equal((await focused(page)).name, focus);
    };
    const broughtBack = async (mark) => {
      await waitForRegion(page, 'job-status', (t) => t === `Opening ${mark} is back.`, 'the undo');
      await page.waitForFunction((name) => document.activeElement?.getAttribute('aria-label') === name, `Edit ${mark}`);
      assert.equal(await page.getByRole('button', { name: `Undo deleting ${mark}`, exact: true }).count(), 0);
    };
    // One in the middle, the focus on the next; the last, the focus on the one before.
    for (const [mark, focus] of [['W3', 'Edit W4'], ['W4', 'Edit W3']]) {
      await remove(mark, focus);
      let reached = null;
      for (let presses = 1; presses <= 2 && reached === null; ++presses) {
        await page.keyboard.press('Shift+Tab');
        const node = await focused(page);
        if (node.role === 'button' && node.name === `Undo deleting ${mark}`)
          reached = presses;
      }
      assert.ok(reached !== null, `Undo deleting ${mark} is within two Shift+Tabs of ${focus}`);
      await page.keyboard.press('Enter');
      await broughtBack(mark);
    }
    // Ctrl+Z from a button undoes; in a text field it is the field's own, and
    // from a list it undoes again.
    await remove('W3', 'Edit W4');
    await page.keyboard.press('Control+z');
    await broughtBack('W3');
    await remove('W3', 'Edit W4');
    await tabTo(page, 'textbox', 'Location');
    await page.keyboard.press('Control+z');
    await page.waitForTimeout(300);
    assert.equal(words(await region(page, 'job-status')), 'Opening W3 deleted. Undo');
    await tabTo(page, 'combobox', 'Unit');
    await page.keyboard.press('Control+z');
    await broughtBack('W3');
  });

  test('diagonals out of square are warned of once the typing pauses, and saved with the warning', async () => {
    await tabTo(page, 'textbox', 'Measured opening');
    await page.keyboard.press('Control+a');
    await page.keyboard.type('1200 x 1500', { delay: 20 });
    await page.locator('#opening-unit').selectOption('mm');
    await waitForRegion(page, 'opening-fit-status', (t) => t !== '', 'the answer');
    await tabTo(page, 'textbox', 'Diagonals');
    await page.keyboard.type('1915 / 1930', { delay: 20 });
    const warned = await waitForRegion(page, 'opening-fit-status', (t) => t.startsWith('Note: out of square'), 'the warning');
    assert.match(warned, /^Note: out of square: the diagonals differ by 15 mm/);
    await tabTo(page, 'button', 'Add opening');
    await page.keyboard.press('Enter');
    const saved = await waitForRegion(page, 'job-status', (t) => /^W5 added: /.test(t), 'the saved opening');
    assert.ok(saved.endsWith(warned), saved);
  });

  test('a crew member\'s file: the preview is said, confirmed by keys, and what came in is said', async () => {
    const file = path.join(mkdtempSync(path.join(tmpdir(), 'quorvel-reader-')), 'upstairs.csv');
    writeFileSync(file, `\ufeff${Header}\r\nNew job (2),,W1,Upstairs hall,24 x 36,in,2,,,,,,,,,\r\n`);
    await tabTo(page, 'button', 'Add openings from a job file', 80);
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.keyboard.press('Space')]);
    await chooser.setFiles(file);
    await page.waitForFunction(() => document.activeElement?.id === 'merge-heading');
    assert.equal((await focused(page)).name, 'Add openings from upstairs.csv');
    assert.equal(await waitForRegion(page, 'merge-said', (t) => t !== '', 'the preview'),
      'The file holds 1 opening; 1 comes into this job. mark “W1” is already in the job: the opening becomes “W2”.');
    await tabTo(page, 'button', 'Add 1 opening');
    await page.keyboard.press('Enter');
    assert.equal(await waitForRegion(page, 'job-status', (t) => t.startsWith('Added'), 'the merge'),
      'Added 1 opening from upstairs.csv: W2. Undo');
    assert.equal(words(await region(page, 'merge-said')), '');
    assert.equal((await focused(page)).name, 'Add openings from a job file');
  });

  test('a photo is added by keys: the camera input opened from its opening, what came in said, the focus kept', async () => {
    const photo = path.join(mkdtempSync(path.join(tmpdir(), 'quorvel-reader-')), 'w1.png');
    writeFileSync(photo, await drawnPicture(page, { width: 640, height: 480, type: 'image/png', label: 'W1' }));
    await tabTo(page, 'button', 'Add photo to W1', 80);
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.keyboard.press('Space')]);
    await chooser.setFiles(photo);
    assert.equal(await waitForRegion(page, 'job-status', (t) => t.startsWith('Photo'), 'the photo'),
      'Photo added to W1.');
    // The focus stays on the button that asked for it, the thumbnail named for its opening.
    assert.equal((await focused(page)).name, 'Add photo to W1');
    await page.keyboard.press('Shift+Tab');
    assert.equal((await focused(page)).name, 'W1, photo 1 of 1');
  });

  test('the schedule is a table whose cells have their column headers; import is a labelled file input', async () => {
    const headers = await page.locator('#schedule').getByRole('columnheader').allTextContents();
    assert.deepEqual(headers.slice(0, 3), ['Mark', 'Location', 'Measured opening']);
    const cells = await page.locator('#schedule-rows tr').first().getByRole('cell').count();
    assert.equal(cells, headers.length);
    // A file input is a button named by its label in the accessibility tree.
    const node = await tabTo(page, 'button', 'Import job file', 80);
    assert.equal(node.id, 'job-import');
  });
});
