// @ts-check
// An opening's photos in the schedule: its thumbnails beside its figures
// (in the table and on the phone's card), "Add photo", which opens the
// phone's camera or a file picker (and takes photos dropped on the opening
// on a desktop), and the large view a thumbnail opens, where the photo can
// be deleted.
import { strings } from '../language.js';
import { el } from '../lib/dom.js';
import { PhotoUrls } from './photo-urls.js';

/** @typedef {import('./records.js').OpeningRecord} OpeningRecord */
/** @typedef {import('./records.js').PhotoRecord} PhotoRecord */

export class PhotosView {
  /**
   * @param {import('./state.js').JobState} state
   * @param {(id: string) => any} $
   */
  constructor(state, $) {
    this.state = state;
    this.urls = new PhotoUrls();
    /** @type {HTMLDialogElement} */
    this.dialog = $('photo-dialog');
    /** @type {{photo: PhotoRecord, mark: string} | null} what the large view shows */
    this.showing = null;
    /** @type {HTMLElement | null} what had the focus before the large view opened */
    this.returnFocus = null;
    $('photo-close').addEventListener('click', () => this.dialog.close());
    $('photo-delete').addEventListener('click', () => {
      if (!this.showing)
        return;
      const { photo, mark } = this.showing;
      // The thumbnail goes: the focus goes to its opening's Add photo.
      this.returnFocus = null;
      this.focusAfter = photo.openingId;
      this.dialog.close();
      this.state.deletePhoto(photo, mark).finally(() => { this.focusAfter = ''; });
    });
    this.dialog.addEventListener('close', () => {
      this.showing = null;
      this.dialog.querySelector('img')?.removeAttribute('src');
      if (this.returnFocus?.isConnected)
        this.returnFocus.focus();
      else
        this.focusAddButton();
    });
    // While photos are added to or deleted from an opening, the opening whose
    // Add photo takes the focus once the schedule is shown again (showing it
    // again makes its buttons anew).
    this.focusAfter = '';
    // A tap outside the photo closes it, as on a phone's gallery.
    this.dialog.addEventListener('click', (event) => {
      if (event.target === this.dialog)
        this.dialog.close();
    });
  }

  /**
   * The cell of an opening's photos: its thumbnails and Add photo.
   * @param {OpeningRecord} opening
   * @param {HTMLTableCellElement} cell
   */
  fill(opening, cell) {
    const photos = this.state.photosOf(opening.id);
    const limit = this.state.catalogue.packageLimits().maxPhotosPerOpening;
    const strip = el('span');
    strip.className = 'thumbs';
    strip.append(...photos.map((photo, index) => {
      const name = strings.photoOf(opening.mark, index + 1, photos.length);
      const thumb = el('button');
      thumb.type = 'button';
      thumb.className = 'thumb';
      thumb.setAttribute('aria-label', name);
      const image = el('img');
      image.alt = '';
      image.decoding = 'async';
      image.src = this.urls.url(photo);
      thumb.append(image);
      thumb.addEventListener('click', () => this.show(photo, opening.mark, name, thumb));
      return thumb;
    }));
    const input = el('input');
    input.type = 'file';
    input.accept = 'image/*';
    // On a phone the camera opens at once, facing the opening.
    input.setAttribute('capture', 'environment');
    input.multiple = true;
    input.hidden = true;
    input.setAttribute('aria-label', strings.addPhotoTo(opening.mark));
    input.addEventListener('change', () => {
      const files = [...(input.files ?? [])];
      input.value = '';
      this.add(opening, files);
    });
    const add = el('button', strings.addPhoto);
    add.type = 'button';
    add.className = 'inline add-photo';
    add.setAttribute('aria-label', strings.addPhotoTo(opening.mark));
    add.disabled = photos.length >= limit || !this.state.store;
    add.addEventListener('click', () => input.click());
    cell.append(strip, add, input);
  }

  /**
   * Photos dropped on an opening's row go to that opening, not to the
   * job-file import the rest of the view takes drops for.
   * @param {OpeningRecord} opening
   * @param {HTMLElement} row
   */
  takeDrops(opening, row) {
    const carriesFiles = (/** @type {DragEvent} */ event) => [...(event.dataTransfer?.types ?? [])].includes('Files');
    row.addEventListener('dragover', (event) => {
      if (!carriesFiles(event))
        return;
      event.preventDefault();
      event.stopPropagation();
      row.classList.add('dropping-photo');
    });
    row.addEventListener('dragleave', () => row.classList.remove('dropping-photo'));
    row.addEventListener('drop', (event) => {
      event.preventDefault();
      event.stopPropagation();
      row.classList.remove('dropping-photo');
      this.add(opening, [...(event.dataTransfer?.files ?? [])]);
    });
  }

  /** @param {OpeningRecord} opening @param {File[]} files */
  add(opening, files) {
    if (files.length === 0)
      return;
    this.focusAfter = opening.id;
    this.state.addPhotos(opening, files).finally(() => { this.focusAfter = ''; });
  }

  focusAddButton() {
    const row = document.querySelector(`#schedule-rows [data-id="${this.focusAfter}"]`);
    /** @type {HTMLButtonElement | null | undefined} */ (row?.querySelector('.add-photo'))?.focus();
  }

  /**
   * The large view of one photo.
   * @param {PhotoRecord} photo
   * @param {string} mark
   * @param {string} name
   * @param {HTMLElement} from
   */
  show(photo, mark, name, from) {
    this.showing = { photo, mark };
    this.returnFocus = from;
    const title = /** @type {HTMLElement} */ (this.dialog.querySelector('h3'));
    title.textContent = name;
    const image = /** @type {HTMLImageElement} */ (this.dialog.querySelector('img'));
    image.alt = name;
    image.width = photo.width;
    image.height = photo.height;
    image.src = this.urls.url(photo);
    this.dialog.showModal();
  }

  // After the schedule is shown again: the addresses of photos it no longer
  // holds are let go.
  // The focus, when it was on a button the schedule has made anew, goes
  // back to its opening's Add photo.
  afterShow() {
    const held = new Set([...this.state.photos.values()].flat().map((photo) => photo.id));
    if (this.showing && !held.has(this.showing.photo.id))
      this.dialog.close();
    this.urls.keepOnly(held);
    if (this.focusAfter && !this.dialog.open && (document.activeElement === document.body || !document.activeElement))
      this.focusAddButton();
  }
}
