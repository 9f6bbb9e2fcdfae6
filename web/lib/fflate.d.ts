// What the page's package worker uses of fflate, the ZIP library the build
// installs from the page's lockfile (package.json) and serves as
// lib/fflate.js: written here for the scripts' checks, which run without the
// page's build (found beside the scripts through tsconfig's rootDirs).

type Handler = (error: Error | null, chunk: Uint8Array, final: boolean) => void;

/** A DEFLATE stream, inflated as its chunks are pushed; ondata gets each piece as it comes. */
export class Inflate {
  constructor(ondata?: (chunk: Uint8Array, final: boolean) => void);
  push(chunk: Uint8Array, final?: boolean): void;
}

interface ZipInputFile {
  /** The entry's time in both its headers; without one, the clock is read for each. Set it before adding. */
  mtime?: Date | number;
  push(chunk: Uint8Array, final?: boolean): void;
}

/** An entry stored as it is. */
export class ZipPassThrough implements ZipInputFile {
  constructor(name: string);
  mtime?: Date | number;
  push(chunk: Uint8Array, final?: boolean): void;
}

/** An entry deflated. */
export class ZipDeflate implements ZipInputFile {
  constructor(name: string, options?: { level?: 0 | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 });
  mtime?: Date | number;
  push(chunk: Uint8Array, final?: boolean): void;
}

/** A ZIP archive written as a stream: ondata gets its bytes in order. */
export class Zip {
  constructor(ondata?: Handler);
  add(file: ZipInputFile): void;
  end(): void;
}
