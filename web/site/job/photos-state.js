// @ts-check
// The open job's photos added and deleted: each scaled in the photo worker
// and stored in a transaction of its own, a refusal said with its reason.
import { strings } from '../language.js';
import { isQuotaError } from './openings-state.js';
import { MergeState } from './merge-state.js';
import { PhotoScaler } from './photo-scaler.js';
import { GoneError, PhotosFullError } from './store.js';

/** @typedef {import('./records.js').OpeningRecord} OpeningRecord */
/** @typedef {import('./records.js').PhotoRecord} PhotoRecord */

export class PhotosState extends MergeState {
  /** @param {import('../quorvel-web.js').Catalogue} catalogue */
  constructor(catalogue) {
    super(catalogue);
    this.scaler = new PhotoScaler();
    // Photos fill storage fast, which makes a browser that has not granted
    // persistent storage likelier to clear the page's data: the first photo
    // added says so once.
    this.photoWarning = false;
  }

  // Adds photos to an opening, each scaled in the photo worker and stored in
  // a transaction of its own: one the browser cannot read or the disk cannot
  // take is refused with its reason, and the opening, its fields and the
  // photos before it stay as they were.
  /** @param {OpeningRecord} opening @param {File[]} files */
  async addPhotos(opening, files) {
    const { maxPhotosPerOpening: limit, photoLongEdge } = this.catalogue.packageLimits();
    /** @type {(() => string)[]} */
    const refused = [];
    let added = 0;
    for (const file of files) {
      if (this.photosOf(opening.id).length >= limit) {
        refused.push(() => strings.photoRefused(file.name, strings.photosFull(opening.mark, limit)));
        continue;
      }
      const scaled = await this.scaler.scale(file, photoLongEdge);
      if (!scaled.ok) {
        const { reason, detail } = scaled;
        refused.push(() => strings.photoRefused(file.name, reason === 'heic' ? strings.photoHeic
          : reason === 'unreadable' ? strings.photoUnreadable : strings.photoFailed(detail)));
        continue;
      }
      const photo = { id: crypto.randomUUID(), jobId: opening.jobId, openingId: opening.id, position: 0,
        blob: scaled.blob, width: scaled.width, height: scaled.height };
      try {
        const stored = await this.writePhoto((store) => store.addPhoto(photo, limit));
        if (!stored)
          return;
        this.showPhoto(stored);
        ++added;
      } catch (error) {
        refused.push(() => strings.photoRefused(file.name, this.photoFailure(error, opening.mark, limit)));
        if (error instanceof GoneError)
          break;
      }
    }
    if (added > 0) {
      this.post({ jobId: opening.jobId });
      if (this.persistGranted === false)
        this.photoWarning = true;
      this.say(() => strings.photosAdded(opening.mark, added));
    }
    this.setAlert(() => (refused.length === 0 ? [] : [strings.photosRefused(refused.length), refused.map((text) => text())]));
    this.estimateStorage();
  }

  // Deletes one photo; the undo puts it back in its place.
  /** @param {PhotoRecord} photo @param {string} mark */
  async deletePhoto(photo, mark) {
    const deleted = await this.writePhoto((store) => store.deletePhoto(photo.id)).catch((error) => {
      this.setAlert(() => [this.photoFailure(error, mark, 0)]);
      return null;
    });
    if (!deleted)
      return;
    this.photos = new Map(this.photos);
    this.photos.set(photo.openingId, this.photosOf(photo.openingId).filter((p) => p.id !== photo.id));
    this.post({ jobId: photo.jobId });
    this.changed({ photos: true });
    this.setAlert(() => []);
    this.estimateStorage();
    this.say(() => strings.photoDeleted(mark), async () => {
      const limit = this.catalogue.packageLimits().maxPhotosPerOpening;
      const restored = await this.writePhoto((store) => store.restorePhoto(deleted, limit)).catch((error) => {
        this.setAlert(() => [this.photoFailure(error, mark, limit)]);
        return null;
      });
      if (!restored)
        return;
      this.showPhoto(restored);
      this.post({ jobId: restored.jobId });
      this.estimateStorage();
      this.say(() => strings.photoRestored(mark));
    });
  }

  /** @param {PhotoRecord} photo */
  showPhoto(photo) {
    if (this.job?.id !== photo.jobId)
      return;
    this.photos = new Map(this.photos);
    this.photos.set(photo.openingId, [...this.photosOf(photo.openingId), photo].sort((a, b) => a.position - b.position));
    this.changed({ photos: true });
  }

  // A photo's write, counted with the others; its failure is the caller's to say.
  /**
   * @template T
   * @param {(store: import('./records.js').Store) => Promise<T>} action
   * @returns {Promise<T | undefined>}
   */
  async writePhoto(action) {
    if (!this.store)
      return undefined;
    ++this.writing;
    this.changed({ writing: true });
    try {
      return await action(this.store);
    } finally {
      --this.writing;
      this.changed({ writing: true });
    }
  }

  /** Why a photo's write failed, in words. @param {unknown} error @param {string} mark @param {number} limit */
  photoFailure(error, mark, limit) {
    if (isQuotaError(error))
      return strings.storageFull;
    if (error instanceof PhotosFullError)
      return strings.photosFull(mark, limit);
    if (error instanceof GoneError)
      return strings.openingGone;
    return strings.photoNotSaved(/** @type {any} */ (error)?.message ?? String(error));
  }
}
