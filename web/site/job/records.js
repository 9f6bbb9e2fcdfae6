// @ts-check
// What the Job view keeps and tells, as types for the scripts' checks.
export {};

/** @typedef {import('./store.js').JobStore | import('./memory-store.js').MemoryStore} Store */

/** A job's own fields, as stored: one record per job. */
/** @typedef {{id: string, name: string, site: string, created: number, exported: number}} JobRecord */

/** An opening as stored: one record each, in the builder's order by position. */
/**
 * @typedef {import('../quorvel-web.js').Opening & {id: string, jobId: string, markKey: string,
 *   position: number, quantity: number}} OpeningRecord
 */

// What a change event of the job's state says changed: the jobs, the open
// job's fields, its openings; switched: another job is open; proposeMark:
// marks changed other than by the form (deleted: that opening; otherTab: by
// another tab); merge: the preview of a job file's openings; said: the
// notice, alert or status line; writing: the count of writes on their way;
// closed: a newer page has the database.
/**
 * @typedef {{jobs?: boolean, job?: boolean, openings?: boolean, switched?: boolean, proposeMark?: boolean,
 *   deleted?: string, otherTab?: boolean, merge?: boolean, said?: boolean, writing?: boolean, closed?: boolean}} Change
 */
