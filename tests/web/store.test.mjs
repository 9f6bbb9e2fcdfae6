// The job store's contract, in chromium: one table of cases, each run
// against the IndexedDB store (a database of its own per case) and against
// the store the page keeps in memory where the browser refuses storage.
// Both must give each case's expected answer: the view relies on the same
// answers, refusals and all-or-nothing writes from either.
//
//   node store.test.mjs SITE CHART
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
  // A fresh store of either kind for each case, and the page's records
  // written small: no blob is compared, only what a photo record says.
  await page.evaluate(async () => {
    const { JobStore } = await import('./job/store.js');
    const { MemoryTables } = await import('./job/memory-store.js');
    let databases = 0;
    window.contractStore = async (kind) => (kind === 'database'
      ? JobStore.open({}, `quorvel-contract-${++databases}`)
      : new JobStore(new MemoryTables()));
  });
});

after(async () => {
  await browser?.close();
  if (served)
    await stop(served.server);
});

// Runs a case's steps in the page against a fresh store: what they answer,
// or the name of the error that refused them.
async function run(kind, steps) {
  return page.evaluate(`(async () => {
    const store = await window.contractStore(${JSON.stringify(kind)});
    const job = (id, name = id) => ({ id, name, site: '', created: 1, exported: 0 });
    const opening = (id, jobId, mark, position = 0) => ({ id, jobId, mark, markKey: mark.toLowerCase(), position,
      location: '', measured: '36 x 48', unit: 'in', quantity: 1, note: '', line: '', type: '', size: '' });
    const photo = (id, jobId, openingId, position = 0) => ({ id, jobId, openingId, position,
      blob: new Blob([id]), width: 4, height: 3 });
    const brief = (records) => records.map(({ id, position, mark }) => (mark === undefined ? { id, position }
      : { id, position, mark }));
    const refused = async (promise) => promise.then(() => 'written', (error) => error?.name ?? String(error));
    return (${steps.toString()})(store, { job, opening, photo, brief, refused });
  })()`);
}

const cases = [
  {
    what: 'a job is read back as written, other jobs beside it',
    steps: async (store, { job }) => {
      await store.addJob(job('b', 'Second'));
      await store.addJob(job('a', 'First'));
      return { jobs: (await store.jobs()).map((j) => j.name).sort(), one: await store.job('a'),
        none: (await store.job('z')) === undefined };
    },
    expect: { jobs: ['First', 'Second'], one: { id: 'a', name: 'First', site: '', created: 1, exported: 0 }, none: true },
  },
  {
    what: 'openings are added at the end of their job and read in their order',
    steps: async (store, { job, opening, brief }) => {
      await store.addJob(job('j'));
      await store.addJob(job('k'));
      for (const [id, jobId, mark] of [['o3', 'j', 'W1'], ['o1', 'j', 'W2'], ['o9', 'k', 'W1'], ['o2', 'j', 'W3']])
        await store.addOpening(opening(id, jobId, mark));
      return { j: brief(await store.openings('j')), k: brief(await store.openings('k')) };
    },
    expect: {
      j: [{ id: 'o3', position: 1, mark: 'W1' }, { id: 'o1', position: 2, mark: 'W2' }, { id: 'o2', position: 3, mark: 'W3' }],
      k: [{ id: 'o9', position: 1, mark: 'W1' }],
    },
  },
  {
    what: 'a mark another opening of the job has is refused, in any letter case, and nothing is written',
    steps: async (store, { job, opening, brief, refused }) => {
      await store.addJob(job('j'));
      await store.addOpening(opening('o1', 'j', 'W1'));
      const added = await refused(store.addOpening(opening('o2', 'j', 'w1')));
      await store.addOpening(opening('o3', 'j', 'W2'));
      const renamed = await refused(store.updateOpening('o3', { mark: 'w1', markKey: 'w1' }));
      return { added, renamed, openings: brief(await store.openings('j')) };
    },
    expect: { added: 'MarkTakenError', renamed: 'MarkTakenError',
      openings: [{ id: 'o1', position: 1, mark: 'W1' }, { id: 'o3', position: 2, mark: 'W2' }] },
  },
  {
    what: 'an edit writes only the fields given, over what is stored now',
    steps: async (store, { job, opening }) => {
      await store.addJob(job('j'));
      await store.addOpening({ ...opening('o1', 'j', 'W1'), note: 'kept' });
      const answer = await store.updateOpening('o1', { location: 'Hall' });
      const { location, note, position } = await store.opening('o1');
      return { answered: answer.location, stored: { location, note, position } };
    },
    expect: { answered: 'Hall', stored: { location: 'Hall', note: 'kept', position: 1 } },
  },
  {
    what: 'an edit of a record deleted meanwhile is refused as gone',
    steps: async (store, { photo, refused }) => ({
      opening: await refused(store.updateOpening('nothing', { note: 'x' })),
      deleted: await refused(store.deleteOpening('nothing')),
      swapped: await refused(store.swapOpenings('nothing', 'nor')),
      field: await refused(store.setJobField('nothing', 'name', 'x')),
      photo: await refused(store.addPhoto(photo('p', 'j', 'nothing'), 6)),
      photoDeleted: await refused(store.deletePhoto('nothing')),
      merged: await refused(store.mergeOpenings('nothing', () => [])),
    }),
    expect: { opening: 'GoneError', deleted: 'GoneError', swapped: 'GoneError', field: 'GoneError',
      photo: 'GoneError', photoDeleted: 'GoneError', merged: 'GoneError' },
  },
  {
    what: "a job's field is set alone, its other fields as stored",
    steps: async (store, { job }) => {
      await store.addJob({ ...job('j'), site: 'Elm Rd' });
      const answer = await store.setJobField('j', 'name', 'Lee house');
      return { answer, stored: await store.job('j') };
    },
    expect: {
      answer: { id: 'j', name: 'Lee house', site: 'Elm Rd', created: 1, exported: 0 },
      stored: { id: 'j', name: 'Lee house', site: 'Elm Rd', created: 1, exported: 0 },
    },
  },
  {
    what: 'two openings swap their places and nothing else',
    steps: async (store, { job, opening, brief }) => {
      await store.addJob(job('j'));
      for (const [id, mark] of [['a', 'W1'], ['b', 'W2'], ['c', 'W3']])
        await store.addOpening(opening(id, 'j', mark));
      const answer = brief(await store.swapOpenings('a', 'c'));
      return { answer, openings: brief(await store.openings('j')) };
    },
    expect: {
      answer: [{ id: 'a', position: 3, mark: 'W1' }, { id: 'c', position: 1, mark: 'W3' }],
      openings: [{ id: 'c', position: 1, mark: 'W3' }, { id: 'b', position: 2, mark: 'W2' }, { id: 'a', position: 3, mark: 'W1' }],
    },
  },
  {
    what: 'an opening deleted takes its photos, and its undo brings both back',
    steps: async (store, { job, opening, photo, brief }) => {
      await store.addJob(job('j'));
      await store.addOpening(opening('a', 'j', 'W1'));
      await store.addOpening(opening('b', 'j', 'W2'));
      await store.addPhoto(photo('p1', 'j', 'a'), 6);
      await store.addPhoto(photo('p2', 'j', 'b'), 6);
      const deleted = await store.deleteOpening('a');
      const after = { openings: brief(await store.openings('j')), photos: brief(await store.photosOfJob('j')) };
      await store.restoreOpening(deleted);
      return { deleted: { opening: deleted.opening.id, photos: brief(deleted.photos) }, after,
        restored: { openings: brief(await store.openings('j')), photos: brief(await store.photosOfJob('j')) } };
    },
    expect: {
      deleted: { opening: 'a', photos: [{ id: 'p1', position: 0 }] },
      after: { openings: [{ id: 'b', position: 2, mark: 'W2' }], photos: [{ id: 'p2', position: 0 }] },
      restored: {
        openings: [{ id: 'a', position: 1, mark: 'W1' }, { id: 'b', position: 2, mark: 'W2' }],
        photos: [{ id: 'p1', position: 0 }, { id: 'p2', position: 0 }],
      },
    },
  },
  {
    what: 'a job deleted takes its openings and photos, other jobs untouched, and its undo brings all back',
    steps: async (store, { job, opening, photo }) => {
      await store.addJob(job('j'));
      await store.addJob(job('k'));
      await store.addOpening(opening('a', 'j', 'W1'));
      await store.addOpening(opening('b', 'k', 'W1'));
      await store.addPhoto(photo('p', 'j', 'a'), 6);
      const deleted = await store.deleteJob('j');
      const left = { jobs: (await store.jobs()).map((j) => j.id), j: (await store.openings('j')).length,
        k: (await store.openings('k')).length, photos: (await store.photosOfJob('j')).length };
      await store.restoreJob(deleted);
      return { deleted: [deleted.job.id, deleted.openings.length, deleted.photos.length], left,
        restored: [(await store.jobs()).length, (await store.openings('j')).length, (await store.photosOfJob('j')).length] };
    },
    expect: { deleted: ['j', 1, 1], left: { jobs: ['k'], j: 0, k: 1, photos: 0 }, restored: [2, 1, 1] },
  },
  {
    what: 'a whole job is added under the name the names taken give it, with its openings and photos',
    steps: async (store, { job, opening, photo, brief }) => {
      await store.addJob(job('old', 'Lee house'));
      const named = await store.addWholeJob(job('new', 'Lee house'), [opening('a', 'new', 'W1', 1)],
        (taken) => `${taken.join('+')} (2)`, [photo('p', 'new', 'a')]);
      return { named: named.name, stored: (await store.job('new')).name, openings: brief(await store.openings('new')),
        photos: brief(await store.photosOfJob('new')) };
    },
    expect: { named: 'Lee house (2)', stored: 'Lee house (2)', openings: [{ id: 'a', position: 1, mark: 'W1' }],
      photos: [{ id: 'p', position: 0 }] },
  },
  {
    what: 'a whole job whose openings share a mark is refused whole',
    steps: async (store, { job, opening, refused }) => ({
      refused: await refused(store.addWholeJob(job('new'), [opening('a', 'new', 'W1', 1), opening('b', 'new', 'w1', 2)],
        () => 'New')),
      jobs: (await store.jobs()).length,
      openings: (await store.openings('new')).length,
    }),
    expect: { refused: 'ConstraintError', jobs: 0, openings: 0 },
  },
  {
    what: "a merge adds after the job's last opening, given the job as stored in the same transaction",
    steps: async (store, { job, opening, brief }) => {
      await store.addJob(job('j', 'Park house'));
      await store.addOpening(opening('a', 'j', 'W1'));
      const seen = [];
      const added = await store.mergeOpenings('j', (stored, openings) => {
        seen.push(stored.name, ...openings.map((o) => o.mark));
        return [opening('b', 'j', 'W2'), opening('c', 'j', 'W3')];
      });
      return { seen, added: brief(added), openings: brief(await store.openings('j')) };
    },
    expect: {
      seen: ['Park house', 'W1'],
      added: [{ id: 'b', position: 2, mark: 'W2' }, { id: 'c', position: 3, mark: 'W3' }],
      openings: [{ id: 'a', position: 1, mark: 'W1' }, { id: 'b', position: 2, mark: 'W2' }, { id: 'c', position: 3, mark: 'W3' }],
    },
  },
  {
    what: 'a merge that no longer fits, or that brings a mark taken, writes nothing',
    steps: async (store, { job, opening, refused }) => {
      await store.addJob(job('j'));
      await store.addOpening(opening('a', 'j', 'W1'));
      return {
        stale: await refused(store.mergeOpenings('j', () => null)),
        taken: await refused(store.mergeOpenings('j', () => [opening('b', 'j', 'W2'), opening('c', 'j', 'w1')])),
        twice: await refused(store.mergeOpenings('j', () => [opening('b', 'j', 'W2'), opening('c', 'j', 'w2')])),
        openings: (await store.openings('j')).map((o) => o.id),
      };
    },
    expect: { stale: 'StaleMergeError', taken: 'MarkTakenError', twice: 'MarkTakenError', openings: ['a'] },
  },
  {
    what: "a merge taken back removes the openings still there, with the photos added to them since",
    steps: async (store, { job, opening, photo, brief }) => {
      await store.addJob(job('j'));
      await store.addOpening(opening('a', 'j', 'W1'));
      await store.addOpening(opening('b', 'j', 'W2'));
      await store.addPhoto(photo('p', 'j', 'b'), 6);
      await store.deleteOpening('a');
      const removed = brief(await store.removeOpenings(['a', 'b']));
      return { removed, openings: (await store.openings('j')).length, photos: (await store.photosOfJob('j')).length };
    },
    expect: { removed: [{ id: 'b', position: 2, mark: 'W2' }], openings: 0, photos: 0 },
  },
  {
    what: "photos take their opening's lowest free place and its job, up to the limit",
    steps: async (store, { job, opening, photo, brief, refused }) => {
      await store.addJob(job('j'));
      await store.addOpening(opening('a', 'j', 'W1'));
      const first = await store.addPhoto(photo('p1', 'elsewhere', 'a'), 2);
      await store.addPhoto(photo('p2', 'j', 'a'), 2);
      const full = await refused(store.addPhoto(photo('p3', 'j', 'a'), 2));
      await store.deletePhoto('p1');
      await store.addPhoto(photo('p4', 'j', 'a'), 2);
      return { job: first.jobId, full, photos: brief(await store.photosOfOpening('a')) };
    },
    expect: { job: 'j', full: 'PhotosFullError',
      photos: [{ id: 'p4', position: 0 }, { id: 'p2', position: 1 }] },
  },
  {
    what: "a photo's undo puts it back in its place, or in the lowest free one when that is taken",
    steps: async (store, { job, opening, photo, brief, refused }) => {
      await store.addJob(job('j'));
      await store.addOpening(opening('a', 'j', 'W1'));
      for (const id of ['p0', 'p1', 'p2'])
        await store.addPhoto(photo(id, 'j', 'a'), 3);
      const one = await store.deletePhoto('p1');
      await store.restorePhoto(one, 3);
      const back = brief(await store.photosOfOpening('a'));
      const zero = await store.deletePhoto('p0');
      await store.addPhoto(photo('q', 'j', 'a'), 3);
      const full = await refused(store.restorePhoto(zero, 3));
      await store.deletePhoto('p2');
      await store.restorePhoto(zero, 3);
      return { back, full, moved: brief(await store.photosOfOpening('a')) };
    },
    expect: {
      back: [{ id: 'p0', position: 0 }, { id: 'p1', position: 1 },
        { id: 'p2', position: 2 }],
      full: 'PhotosFullError',
      moved: [{ id: 'q', position: 0 }, { id: 'p1', position: 1 },
        { id: 'p0', position: 2 }],
    },
  },
  {
    what: "a job's photos are read by opening, then in their order",
    steps: async (store, { job, opening, photo }) => {
      await store.addJob(job('j'));
      await store.addOpening(opening('b', 'j', 'W2'));
      await store.addOpening(opening('a', 'j', 'W1'));
      for (const [id, openingId] of [['x', 'b'], ['y', 'a'], ['z', 'b'], ['w', 'a']])
        await store.addPhoto(photo(id, 'j', openingId), 6);
      return (await store.photosOfJob('j')).map((p) => `${p.openingId}${p.position}:${p.id}`);
    },
    expect: ['a0:y', 'a1:w', 'b0:x', 'b1:z'],
  },
  {
    what: 'what a read answers is a copy: changing it changes nothing stored',
    steps: async (store, { job, opening }) => {
      await store.addJob(job('j'));
      const added = await store.addOpening(opening('a', 'j', 'W1'));
      added.note = 'changed';
      (await store.opening('a')).note = 'changed';
      (await store.openings('j'))[0].location = 'changed';
      (await store.job('j')).name = 'changed';
      const { note, location } = await store.opening('a');
      return { note, location, name: (await store.job('j')).name };
    },
    expect: { note: '', location: '', name: 'j' },
  },
  {
    what: 'the database keeps the jobs for good; the memory only while the page is open',
    steps: async (store) => store.persistent,
    expect: { database: true, memory: false },
  },
];

describe('the job store, in the database and in memory alike', () => {
  for (const c of cases) {
    for (const kind of ['database', 'memory']) {
      test(`${kind}: ${c.what}`, async () => {
        const expected = c.expect?.database !== undefined && c.expect?.memory !== undefined ? c.expect[kind] : c.expect;
        assert.deepEqual(await run(kind, c.steps), expected);
      });
    }
  }
});
