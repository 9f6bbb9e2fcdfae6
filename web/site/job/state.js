// @ts-check
// The job's state: the builder's jobs, the open one and its openings, what
// the view says about them, and the one undo. Each edit is one call here:
// it writes to the store (one transaction, at once), tells the page's other
// tabs, updates what is held, and fires one `change` event, whose detail
// says what changed, for the views to show it.
//
// Written in layers, each a class extending the one below: what is said
// (said.js), the jobs and openings as stored (openings-state.js), a job
// file's openings merged in (merge-state.js), the photos (photos-state.js).
import { PhotosState } from './photos-state.js';

export class JobState extends PhotosState {}
