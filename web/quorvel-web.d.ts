// What the catalogue module (quorvel-web.js, built from Binding.cpp,
// JobBinding.cpp and JobPickBinding.cpp) takes and answers: the one place
// the binding's contract is written. The page's scripts are checked against
// it (web/tsconfig.json); the binding's functions keep to it.

/** "in" or "mm": the one way the page and the module name a unit. */
export type Unit = 'in' | 'mm';

/**
 * Something the rules have to tell a person, as data: worded only when shown,
 * by say(), in the page's language at that time.
 */
export interface Message {
  /** The library's code, "measure.12" or "job.3": opaque to the page. */
  id: string;
  /** A value is a text shown as it is, or messages said one after another. */
  values: Record<string, string | Message[]>;
  /** A sentence of its own after the message, as id; null for none. */
  hint: string | null;
}

/** A picture the page shows at two scales; noImage: the catalogue's "no picture" drawing. */
export interface Picture {
  src: string;
  src2x: string;
  noImage?: true;
}

export interface RoughOpening {
  feetInches: string;
  millimetres: string;
}

/** The lookup's three lists and what they show, as the window keeps them. */
export interface LookupState {
  brand: string;
  types: string[];
  typeIndex: number;
  sizes: string[];
  sizeIndex: number;
  typePicture: Picture | null;
  sizePicture: Picture | null;
  notes: string[];
  /** null where the catalogue lists no rough opening. */
  roughOpening: RoughOpening | null;
}

export interface SizeChoice {
  line: string;
  type: string;
  size: string;
}

export interface FitMatch extends SizeChoice, RoughOpening {
  widthGapMm: number;
  heightGapMm: number;
  totalGapMm: number;
  /** The size's two stored figures disagree: the builder must ask. */
  warning: Message | null;
}

/**
 * error for input the parsers refuse; otherwise the sizes that fit, nearest
 * first, which of several measures was used, and, when nothing fits but width
 * and height swapped would, swappedHint.
 */
export type FitAnswer =
  | { error: Message; matches?: undefined }
  | { error?: undefined; matches: FitMatch[]; measuresNote: Message | null; swappedHint: Message | null };

/** An opening as the page holds it; line, type and size are all "" while no size is chosen. */
export interface Opening extends SizeChoice {
  mark: string;
  location: string;
  measured: string;
  /** checkOpening refuses any other; the rest read it as "in". */
  unit: Unit | string;
  quantity: number | string;
  note: string;
  /** The two diagonals as typed ("60 1/4 / 60 1/2"); "" or absent when not measured. */
  diagonals?: string;
}

/** A job as the job file holds it: openings in the builder's order. */
export interface Job {
  name: string;
  site: string;
  openings: Opening[];
}

export interface Problem {
  /** The job file's column name ("Mark", "Measured opening", "Quantity", "Job", ...). */
  field: string;
  message: Message;
}

export interface DerivedOpening {
  /** [] when the opening can be stored. */
  problems: Problem[];
  /** See markKey(). */
  markKey: string;
  /** null when the measurement cannot be read. */
  measured: { widthMm: number; heightMm: number } | null;
  measuresNote: Message | null;
  /** The chosen size's stored texts, exactly; "" with no size or no listed rough opening. */
  feetInches: string;
  millimetres: string;
  /** Measured less the rough opening; null when unknown. */
  widthGapMm: number | null;
  heightGapMm: number | null;
  /** The gaps as the job file writes them ("12", "-3.5"; "" when unknown). */
  widthGap: string;
  heightGap: string;
  /** In a fixed order; [] for none. */
  warnings: Message[];
}

export interface OrderSummary {
  /** In the catalogue's order. */
  lines: (SizeChoice & { quantity: number })[];
  /** Openings with no size chosen yet, or one the catalogue does not list, and their windows. */
  unsizedOpenings: number;
  unsizedQuantity: number;
}

/** The file (UTF-8, byte-order mark first) and a name for it, or why it cannot be written. */
export type JobFileWrite =
  | { bytes: Uint8Array<ArrayBuffer>; fileName: string; problems?: undefined }
  | { problems: Message[]; bytes?: undefined };

/**
 * A job read from a file (its openings carry quantity as a number), or the
 * problems that refuse it. When notUtf8 is true the page may decode the
 * file as CP949 and hand the text to readConvertedJobFile.
 */
export type JobFileRead = {
  warnings: Message[];
  notice: Message | null;
  notUtf8: boolean;
} & ({ job: Job & { openings: (Opening & { quantity: number; unit: Unit })[] }; problems?: undefined }
  | { job?: undefined; problems: Message[] });

/** What becomes of one opening of the file merged into a job. */
export interface MergeStep {
  /** Its place in the file's openings. */
  incoming: number;
  /** The place of the job's opening it is identical to (every entered field alike); null for none. */
  identicalTo: number | null;
  /** Identical and left out. */
  skipped: boolean;
  /** Its mark is taken: it gets the next free one. */
  renamed: boolean;
  /** Its mark in the job; "" when skipped. */
  mark: string;
}

/**
 * A merge worked out before anything is written: shown to the builder, then
 * handed back to applyMerge as it is. refusals: why the file cannot go into
 * the job (another job or site, too many openings); nothing is merged then.
 */
export interface MergePlan {
  refusals: Message[];
  steps: MergeStep[];
  skipIdentical: boolean;
  /** How many openings the file holds, how many the job gains, of them renamed, and identical ones. */
  incoming: number;
  added: number;
  renamed: number;
  identical: number;
  /** One message for each renamed or left-out opening, in the file's order. */
  report: Message[];
}

export interface JobLimits {
  minQuantity: number;
  maxQuantity: number;
  maxOpenings: number;
  maxFileBytes: number;
}

/** One photo of an export: its opening's position in the job, its byte length and first bytes. */
export interface PhotoToPack {
  opening: number;
  size: number;
  /** At least PackageLimits.signatureBytes bytes: they say JPEG or PNG. */
  head: Uint8Array;
}

/**
 * What a job package holds, entry by entry, or why the job and its photos
 * cannot go: the package's own file name (fileName), the job file (its entry
 * jobFileEntry, its name as a file of its own jobFileName, bytes as
 * writeJobFile gives them), photos.csv, and each photo's entry name in the
 * order the photos were given. Photos are stored, the two CSVs deflated.
 */
export type PackagePlan =
  | {
      fileName: string;
      jobFileEntry: string;
      jobFileName: string;
      jobFile: Uint8Array<ArrayBuffer>;
      indexName: string;
      index: Uint8Array<ArrayBuffer>;
      photoEntries: string[];
      problems?: undefined;
    }
  | { problems: Message[]; fileName?: undefined };

/** An entry as the archive's directory states it, before anything is unpacked. */
export interface PackageDirectoryEntry {
  name: string;
  compressedSize: number;
  size: number;
}

export type EntryRole = "jobFile" | "index" | "photo" | "folder" | "refused";

/**
 * The directory judged, entry by entry in the order given: each entry's
 * role, and how many bytes to unpack of it at most (one past the least of
 * its stated size and its limit: unpacking that many tells a lying
 * directory). Unpack nothing when problems is not empty.
 */
export interface PackageDirectoryVerdict {
  roles: EntryRole[];
  stopAt: number[];
  problems: Message[];
}

/** An entry as unpacking gave it. */
export interface UnpackedEntry {
  name: string;
  /** The bytes unpacking gave, counted as they came (at most stopAt). */
  size: number;
  /** The directory's size. */
  declared?: number;
  /** The jobFile and the index whole; of a photo, at least its first signatureBytes. */
  bytes: Uint8Array;
  /** The entry could not be unpacked at all (an unknown method, damaged data): said as such. */
  unreadable?: boolean;
}

/**
 * The package's job (a new job for the page) and its photos in the order
 * photos.csv lists them, each with its opening's position; or every problem.
 */
/** A photo of a package read: its entry, and its opening's place in job.openings. */
export interface PackagedPhoto {
  entry: string;
  opening: number;
  type: "jpeg" | "png";
}

export type PackageRead = { warnings: Message[] } & (
  | {
      job: Job & { openings: (Opening & { quantity: number; unit: Unit })[] };
      jobFileName: string;
      photos: PackagedPhoto[];
      problems?: undefined;
    }
  | { problems: Message[]; job?: undefined });

export interface PackageLimits {
  maxPackageBytes: number;
  maxPhotoBytes: number;
  maxPhotosPerOpening: number;
  /** Pixels on the long edge of a photo the page keeps, at most. */
  photoLongEdge: number;
  signatureBytes: number;
}

export interface Catalogue {
  // The lookup: the window's cascade of line, type and size.
  brands(): string[];
  state(): LookupState;
  chooseBrand(brand: string): LookupState;
  chooseType(index: number): LookupState;
  chooseSize(index: number): LookupState;
  /** Sizes that fit a measured opening; tolerance in millimetres, as typed. */
  findSizes(measured: string, unit: Unit, tolerance: string): FitAnswer;
  defaultTolerance(): number;
  noPictureNote(): string;

  // Languages.
  /** "ko", "en" or a longer tag; answers the code taken (English for one without wording). */
  setLanguage(code: string): string;
  /** The unit a builder who speaks the page's language measures in. */
  defaultUnit(): Unit;
  /** A message in the page's language; "" for none. */
  say(message: Message | null): string;
  /** Every text the catalogue itself may show, each once: never translated. */
  catalogueTexts(): string[];

  // The job rules.
  /** Marks are checked against the rest of the job with markKey, not here. */
  checkOpening(opening: Opening): DerivedOpening;
  checkJobFields(name: string, site: string): Problem[];
  /** The form marks are compared in: two openings of one job may not share it. */
  markKey(mark: string): string;
  /** The mark to propose for a new opening, given the job's marks in order ("W1" for none). */
  nextMark(marks: string[]): string;
  orderSummary(openings: Opening[]): OrderSummary;
  writeJobFile(job: Job): JobFileWrite;
  readJobFile(bytes: Uint8Array): JobFileRead;
  /** text: a file decoded from CP949 (Korean Windows "CSV"); notice says it was converted. */
  readConvertedJobFile(text: string): JobFileRead;
  jobLimits(): JobLimits;
  /** The file's openings after the job's own: marks taken renamed, identical ones left out when skipIdentical. */
  planMerge(job: Job, incoming: Job, skipIdentical: boolean): MergePlan;
  /**
   * The openings the job gains, in order and with their marks in the job; null
   * when the plan refuses, or the job is no longer what it was planned for.
   */
  applyMerge(job: Job, incoming: Job, plan: MergePlan): (Opening & { unit: Unit; quantity: number })[] | null;

  // The job package (the job with its photos, a ZIP archive).
  /** Photos name their opening by its position in job.openings. */
  planPackage(job: Job, photos: PhotoToPack[]): PackagePlan;
  /** archiveBytes: the archive's own size. */
  /** entries null: no directory could be read, the file is no ZIP archive. */
  judgePackageDirectory(entries: PackageDirectoryEntry[] | null, archiveBytes: number): PackageDirectoryVerdict;
  judgePackageContents(entries: UnpackedEntry[]): PackageRead;
  packageLimits(): PackageLimits;
  /** The job file and photos picked together (a job shared as separate files); photos[].entry is the photo's own name. */
  judgeSharedFiles(jobFile: { name: string; bytes: Uint8Array }, photos: { name: string; size: number; head: Uint8Array }[]): PackageRead;
  /** "Lee house 0003-2.jpg": a photo shared on its own; position from 1. */
  sharedPhotoName(jobName: string, position: number, number: number): string;

  // Picking a size from the lists, and naming jobs.
  /** The line's types in the lists' order; [] for a line the catalogue does not list. */
  typesOf(line: string): string[];
  sizesOf(line: string, type: string): string[];
  /** name when no job has it, else the first free "name (2)", "name (3)", ... */
  uniqueJobName(name: string, taken: string[]): string;
}

export default function createQuorvel(): Promise<Catalogue>;
