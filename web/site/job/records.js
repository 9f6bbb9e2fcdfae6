// @ts-check
// What the Job view keeps and tells, as types for the scripts' checks.
export {};

/** @typedef {import('./store.js').JobStore} Store the database's, or the page's memory's (memory-store.js) */

/** A job's own fields, as stored: one record per job. */
/** @typedef {{id: string, name: string, site: string, created: number, exported: number}} JobRecord */

/** An opening as stored: one record each, in the builder's order by position. */
/**
 * @typedef {import('../quorvel-web.js').Opening & {id: string, jobId: string, markKey: string,
 *   position: number, quantity: number}} OpeningRecord
 */

/**
 * A photo of an opening, as stored: a JPEG without metadata, at most the job
 * rules' long edge, in its place among the opening's photos.
 * @typedef {{id: string, jobId: string, openingId: string, position: number, blob: Blob,
 *   width: number, height: number}} PhotoRecord
 */

/** What deleting an opening answers, for its undo. */
/** @typedef {{opening: OpeningRecord, photos: PhotoRecord[]}} DeletedOpening */

// What a change event of the job's state says changed: the jobs, the open
// job's fields, its openings; switched: another job is open; proposeMark:
// marks changed other than by the form (deleted: that opening; otherTab: by
// another tab); merge: the preview of a job file's openings; said: the
// notice, alert or status line; writing: the count of writes on their way;
// closed: a newer page has the database; photos: the open job's photos;
// storage: what the browser's storage holds.
/**
 * @typedef {{jobs?: boolean, job?: boolean, openings?: boolean, switched?: boolean, proposeMark?: boolean,
 *   deleted?: string, otherTab?: boolean, merge?: boolean, said?: boolean, writing?: boolean, closed?: boolean,
 *   photos?: boolean, storage?: boolean}} Change
 */
