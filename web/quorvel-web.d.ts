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

export interface JobLimits {
  minQuantity: number;
  maxQuantity: number;
  maxOpenings: number;
  maxFileBytes: number;
  /** Photos an opening keeps at most. */
  maxPhotosPerOpening: number;
  /** Pixels on a stored photo's long edge, at most. */
  photoLongEdge: number;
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

  // Picking a size from the lists, and naming jobs.
  /** The line's types in the lists' order; [] for a line the catalogue does not list. */
  typesOf(line: string): string[];
  sizesOf(line: string, type: string): string[];
  /** name when no job has it, else the first free "name (2)", "name (3)", ... */
  uniqueJobName(name: string, taken: string[]): string;
}

export default function createQuorvel(): Promise<Catalogue>;
