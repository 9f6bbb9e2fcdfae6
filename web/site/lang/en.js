// The page's own texts in English: every heading, label, hint, button,
// caption, message and accessible name the page writes itself. The
// catalogue's texts (lines, types, sizes, rough openings, notes) and the
// module's messages about what was typed come from the module and are shown
// as they are. lang/ko.js holds the same keys; the build refuses a key
// missing from either, or a function whose parameters differ.
//
// Keys named in the markup (data-s="key" for an element's text,
// data-s-ATTRIBUTE="key" for an attribute) are plain texts.
export const strings = {
  // ------------------------------------------------------------ the document
  title: 'Quorvel – rough openings on site',
  description: 'The rough opening of every window size in feet and inches and in millimetres, ' +
    'and the sizes that fit a measured opening. Works offline.',
  manifest: 'manifest.webmanifest',
  tagline: 'Rough openings on site, with or without a signal.',
  views: 'Views',
  viewSizes: 'Sizes',
  viewJob: 'Job',
  language: 'Language',
  // Whether the page opens again without a network: said once when it is
  // stored, and plainly when the connection drops before that.
  offlineReady: 'Ready to work without a signal',
  offlineNotSaved:
    'No connection, and this page is not yet saved for use without a signal: keep it open until the connection is back, or it will not open again.',
  newVersionReady:
    'A new version of this page is ready to work without a signal. Reload the page to use it; every job is kept.',

  // ------------------------------------------------------------ a size's rough opening
  catalogueHeading: 'Rough opening of a size',
  // The window's own captions.
  company: 'COMPANY',
  type: 'TYPE',
  size: 'SIZE',
  roughOpeningSize: 'ROUGH OPENING SIZE',
  feetAndInches: 'Feet and inches',
  millimetres: 'Millimetres',
  // The rough openings' accessible names, said before their figures, which are their content.
  feetInchesName: 'Rough opening, feet and inches',
  millimetresName: 'Rough opening, millimetres',
  noOpening: 'No rough opening is listed for this size.',

  // ------------------------------------------------------------ which sizes fit
  fitHeading: 'Which sizes fit?',
  measuredOpening: 'Measured opening',
  measuredHint: 'Width x height, such as 36 1/2 x 48, 3\'-0 1/2" x 4\'-0" or 927 x 1219.',
  unit: 'Unit',
  inches: 'inches',
  mm: 'mm',
  tolerance: 'Tolerance (mm)',
  findSizes: 'Find sizes',
  sizesThatFit: 'Sizes that fit',
  fitLine: 'Line',
  fitType: 'Type',
  fitSize: 'Size',
  fitFeetInches: 'Feet and inches',
  fitMillimetres: 'Millimetres',
  fitGap: 'Gap (mm)',
  fitNote: 'Note',
  // "How many fit, and the nearest": what a screen reader says after each
  // answer, and what heads the table.
  sizesFit: (count) => (count === 1 ? '1 size fits.' : `${count} sizes fit.`),
  nearest: (line, type, size, gap) => `Nearest: ${line} ${type} ${size}, gap ${gap} mm.`,
  // warning: the module's, about the nearest size's figures.
  warning: (warning) => `Note: ${warning}.`,
  noSizeFits: 'No offered size fits this opening within the tolerance. ' +
    'Check the measure and the unit, or allow a larger tolerance.',
  // hint: the module's, "width comes first: 48 x 36 1/2 fits 3 sizes".
  noSizeFitsSwapped: (hint) => `No offered size fits this opening, but ${hint}.`,
  // The gap column's second line: how the gap splits between the directions.
  gapParts: (width, height) => `width ${width}, height ${height}`,

  // ------------------------------------------------------------ the Job view's markup
  job: 'Job',
  openJob: 'Open job',
  newJob: 'New job',
  undo: 'Undo',
  undoDeleting: (mark) => `Undo deleting ${mark}`,
  jobName: 'Job name',
  site: 'Site',
  deleteJob: 'Delete job',
  addOpening: 'Add opening',
  mark: 'Mark',
  quantity: 'Quantity',
  location: 'Location',
  jobMeasuredHint: 'Width x height, such as 36 1/2 x 48 or 927 x 1219.',
  sizeLegend: 'Size',
  pickASize: 'Pick a size from the lists',
  pickLine: 'Line',
  pickType: 'Type',
  pickSize: 'Size from the lists',
  note: 'Note',
  diagonals: 'Diagonals',
  diagonalsHint: 'Both diagonals, corner to corner, with / between them, such as 60 1/4 / 60 1/2 or ' +
    '1530 / 1542. Leave empty when not measured.',
  cancel: 'Cancel',
  windowSchedule: 'Window schedule',
  orderSummary: 'Order summary',
  exportJobFile: 'Export job file',
  shareJobFile: 'Share job file',
  printSchedule: 'Print schedule',
  importJobFile: 'Import job file',
  dropJobFile: 'or drop a job file here',
  printPhotos: 'Print the photos with the schedule',
  deletePhoto: 'Delete photo',
  closePhoto: 'Close',
  mergeJobFile: 'Add openings from a job file',
  mergeHint: 'A crew member\'s file of this job: you see what it adds before anything changes.',

  // ------------------------------------------------------------ the Job view's messages
  newJobName: 'New job',
  openJobSaid: (name, openings) => `Open job: ${name}, ${openings === 1 ? '1 opening' : `${openings} openings`}.`,
  noJob: 'No job yet. Start one with New job, or import a job file.',
  noOpenings: 'No openings yet. Add the first one above.',
  editLegend: (mark) => `Edit opening ${mark}`,
  saveButton: 'Save opening',
  noSize: 'No size yet',
  listedSize: (line, type, size) => `${line} · ${type} · ${size}`,
  fitHint: 'Type the measured opening to see the sizes that fit, nearest first.',
  noFit: 'No offered size fits this opening. Pick a size from the lists, or leave it for later.',
  gapSummary: (total, width, height) => `gap ${total} mm (width ${width}, height ${height})`,
  chooseLine: 'Choose a line',
  chooseType: 'Choose a type',
  chooseSize: 'Choose a size',
  // A measurement as the schedule shows it: as typed, then its unit.
  measuredIn: (measured, unit) => `${measured} ${unit}`,
  unitNames: { in: 'in', mm: 'mm' },
  // The diagonals under the measurement they check, then their unit.
  diagonalsIn: (diagonals, unit) => `diagonals ${diagonals} ${unit}`,

  edit: (mark) => `Edit ${mark}`,
  moveUp: (mark) => `Move ${mark} up`,
  moveDown: (mark) => `Move ${mark} down`,
  remove: (mark) => `Delete ${mark}`,
  editText: 'Edit',
  upText: 'Up',
  downText: 'Down',
  removeText: 'Delete',
  // An opening saved: "W1 added: WEATHER SEAL FIXED 3040, 1 window."
  openingAdded: (mark) => `${mark} added:`,
  openingSaved: (mark) => `${mark} saved:`,
  savedWith: (size, windows) => `${size ?? 'no size yet'}, ${windows === 1 ? '1 window' : `${windows} windows`}.`,
  addPhoto: 'Add photo',
  addPhotoTo: (mark) => `Add photo to ${mark}`,
  photoOf: (mark, place, count) => `${mark}, photo ${place} of ${count}`,
  photosAdded: (mark, count) => (count === 1 ? `Photo added to ${mark}.` : `${count} photos added to ${mark}.`),
  photoDeleted: (mark) => `Photo of ${mark} deleted.`,
  photoRestored: (mark) => `Photo of ${mark} is back.`,
  photosRefused: (count) =>
    `${count === 1 ? 'One photo was' : `${count} photos were`} not added. Nothing else was changed:`,
  photoRefused: (file, reason) => `${file}: ${reason}`,
  photoHeic: 'a HEIC photo, which this browser cannot read. Set the camera to save JPEG (Most compatible) and take it again.',
  photoUnreadable: 'not a photo this browser can read.',
  photoFailed: (reason) => `could not be made smaller (${reason}).`,
  photosFull: (mark, limit) => `${mark} already has ${limit} photos, as many as an opening keeps.`,
  photoNotSaved: (reason) => `could not be saved: ${reason}.`,
  openingDeleted: (mark) => `Opening ${mark} deleted.`,
  openingRestored: (mark) => `Opening ${mark} is back.`,
  openingMoved: (mark, place, count) => `${mark} is now ${place} of ${count}.`,
  jobCreated: (name) => `Started a new job, named ${name}.`,
  jobDeleted: (name) => `Job ${name} deleted.`,
  jobRestored: (name) => `Job ${name} is back.`,
  markTaken: (mark) => `Mark ${mark} is already used in this job. Choose another mark.`,
  openingGone: 'This opening was deleted in another tab.',
  // A problem the module found in one field of the form, and the form's
  // names of the fields it names by the job file's columns.
  fieldProblem: (field, message) => `${field}: ${message}`,
  fields: {
    'Mark': 'Mark',
    'Location': 'Location',
    'Measured opening': 'Measured opening',
    'Unit': 'Unit',
    'Quantity': 'Quantity',
    'Product line': 'Product line',
    'Type': 'Type',
    'Size': 'Size',
    'Note': 'Note',
    'Diagonals': 'Diagonals',
  },

  // The window schedule's and the order summary's columns.
  columns: {
    mark: 'Mark',
    location: 'Location',
    measured: 'Measured opening',
    quantity: 'Quantity',
    size: 'Size',
    feetInches: 'Rough opening (feet-inches)',
    millimetres: 'Rough opening (mm)',
    gaps: 'Gaps (mm)',
    note: 'Note',
    warnings: 'Warnings',
    photos: 'Photos',
    actions: 'Actions',
    line: 'Line',
    type: 'Type',
  },
  gapsText: (width, height) => `width ${width}, height ${height}`,
  unsized: (openings, windows) =>
    `${openings} ${openings === 1 ? 'opening has' : 'openings have'} no size yet (${windows} ${windows === 1 ? 'window' : 'windows'}).`,

  exported: (date) => `Last exported ${date}.`,
  neverExported: 'Not exported yet.',
  exportDone: (file) => `Saved ${file}.`,
  shareTitle: (name) => `Window schedule: ${name}`,
  packing: (name) => `Packing ${name} with its photos…`,
  unpacking: (file) => `Reading ${file}…`,
  packageFailed: (detail) => `The job package could not be made or read: ${detail}`,
  packageImportDone: (name, photos) => `Imported the job package as job ${name}, with ${photos === 1 ? '1 photo' : `${photos} photos`}.`,
  packageNotShareable: 'This browser cannot share the job package. Share the job file and its photos as separate files instead.',
  shareSeparately: (photos) => `Share the job file and ${photos === 1 ? '1 photo' : `${photos} photos`} separately`,
  sharedSeparately: (photos) => `Shared the job file and ${photos === 1 ? '1 photo' : `${photos} photos`}.`,
  pickOneJobFile: 'Pick one job file (.csv) with the photos shared with it.',
  importDone: (name) => `Imported the job file as job ${name}.`,
  importRefused: (file) => `${file} was not imported. Nothing was changed:`,
  mergeHeading: (file) => `Add openings from ${file}`,
  mergeSummary: (incoming, added) => `The file holds ${incoming} ${incoming === 1 ? 'opening' : 'openings'}; ` +
    `${added} ${added === 1 ? 'comes' : 'come'} into this job.`,
  mergeSkip: (count) => `Leave out the ${count === 1 ? 'opening' : `${count} openings`} identical to one already ` +
    'in the job',
  mergeConfirm: (count) => `Add ${count} ${count === 1 ? 'opening' : 'openings'}`,
  mergeStale: 'The job changed since this was shown. This is what the file adds now: confirm again to add it.',
  mergeRefused: (file) => `The openings of ${file} were not added. Nothing was changed:`,
  mergeDone: (count, file, marks) => `Added ${count} ${count === 1 ? 'opening' : 'openings'} from ${file}: ${marks.join(', ')}.`,
  mergeUndone: (count) => `Took the ${count} added ${count === 1 ? 'opening' : 'openings'} out again.`,

  persistNotGranted:
    'This browser may clear saved jobs from a page that is not installed after some weeks unused. ' +
    'Install the page (Add to Home screen, or Install in the browser menu) to keep them, and export each job now and then.',
  storageUnavailable:
    'This browser does not let the page save anything, so jobs are lost when the page closes. ' +
    'Export the job file before you leave the page.',
  storageFull:
    'The browser\'s storage for this page is full. Delete photos or jobs you no longer need, and export the job file to keep your work.',
  storageUse: (used, left) => `Jobs and photos on this device: ${used} MB used, ${left} MB left.`,
  // Each storage notice, once read, as one line that opens to the whole text.
  persistNotGrantedShort: 'This browser may clear saved jobs: install the page to keep them.',
  photosNotKeptShort: 'Photos make this browser likelier to clear saved jobs: install the page to keep them.',
  photosNotKept:
    'Photos take much room, which makes this browser likelier to clear the saved jobs of a page that is not installed. ' +
    'Install the page (Add to Home screen, or Install in the browser menu) to keep them, and export each job now and then.',
  databaseNewer:
    'The saved jobs were written by a newer version of this page. Reload the page to get that version; nothing was changed.',
  storageFailed: (reason) => `Could not save the last change: ${reason}. Export the job file to keep your work.`,
  newerVersion:
    'A newer version of this page was opened in another tab. Reload this tab to go on; every job is kept.',
  waitingForTabs: 'Updating the saved jobs: close or reload the other tabs of this page.',
  printedOn: (date) => `Printed ${date}`,
  // The printed schedule's page footer; the printer counts the pages.
  pageOf: (page, pages) => `page ${page} of ${pages}`,
};
