// @ts-check
// The addresses the page shows stored photos by: one blob: address a photo,
// made when first shown (in the schedule, its card, the large view and the
// printed schedule alike) and let go once the photo is no longer held, so
// that a deleted photo's bytes do not stay in memory.

export class PhotoUrls {
  constructor() {
    /** @type {Map<string, string>} by photo id */
    this.urls = new Map();
  }

  /** @param {import('./records.js').PhotoRecord} photo */
  url(photo) {
    let url = this.urls.get(photo.id);
    if (!url) {
      url = URL.createObjectURL(photo.blob);
      this.urls.set(photo.id, url);
    }
    return url;
  }

  /** Lets go of every address but those of the photos still held. @param {Set<string>} held */
  keepOnly(held) {
    for (const [id, url] of this.urls) {
      if (!held.has(id)) {
        URL.revokeObjectURL(url);
        this.urls.delete(id);
      }
    }
  }
}
