// The menu being edited, kept in the browser's storage (IndexedDB) after every
// change, so that a visit that ended without saving can be offered back. The
// record is the menu file's bytes as the core writes them, the file name and
// the time it was kept; a record that is not that shape is thrown away.

export interface Draft {
  bytes: Uint8Array;
  name: string;
  keptAt: number;   // ms since the epoch
}

export const kMenuFileSize = 739;
const kDatabase = "robomichi";
const kStore = "drafts";
const kKey = "menu";

// A stored value as a draft, or null when it is not one (another version's
// record, a damaged one, a file of the wrong size).
export function asDraft(value: unknown): Draft | null {
  if (typeof value !== "object" || value === null) return null;
  const v = value as Record<string, unknown>;
  let bytes: Uint8Array | null = null;
  if (v.bytes instanceof Uint8Array) bytes = v.bytes;
  else if (v.bytes instanceof ArrayBuffer) bytes = new Uint8Array(v.bytes);
  if (bytes === null || bytes.length !== kMenuFileSize) return null;
  if (typeof v.name !== "string" || typeof v.keptAt !== "number" || !Number.isFinite(v.keptAt)) return null;
  return { bytes: new Uint8Array(bytes), name: v.name, keptAt: v.keptAt };
}

// The store of one draft. Writes are queued so that the last change is the
// one kept, whatever order IndexedDB finishes them in.
export class DraftStore {
  private db: Promise<IDBDatabase | null>;
  private queue: Promise<void> = Promise.resolve();

  constructor(factory: IDBFactory | undefined = globalThis.indexedDB) {
    this.db = new Promise((resolve) => {
      if (!factory) { resolve(null); return; }
      let request: IDBOpenDBRequest;
      try { request = factory.open(kDatabase, 1); } catch { resolve(null); return; }
      request.onupgradeneeded = () => { request.result.createObjectStore(kStore); };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => resolve(null);
      request.onblocked = () => resolve(null);
    });
  }

  private run<T>(mode: IDBTransactionMode, work: (store: IDBObjectStore) => IDBRequest<T> | null): Promise<T | null> {
    return this.db.then((db) => new Promise<T | null>((resolve) => {
      if (!db) { resolve(null); return; }
      try {
        const tx = db.transaction(kStore, mode);
        const request = work(tx.objectStore(kStore));
        let result: T | null = null;
        if (request) request.onsuccess = () => { result = request.result; };
        tx.oncomplete = () => resolve(result);
        tx.onerror = () => resolve(null);
        tx.onabort = () => resolve(null);
      } catch { resolve(null); }
    }));
  }

  keep(draft: Draft): Promise<void> {
    const record = { bytes: draft.bytes.slice(), name: draft.name, keptAt: draft.keptAt };
    this.queue = this.queue.then(() => this.run("readwrite", (s) => s.put(record, kKey))).then(() => undefined);
    return this.queue;
  }

  forget(): Promise<void> {
    this.queue = this.queue.then(() => this.run("readwrite", (s) => s.delete(kKey))).then(() => undefined);
    return this.queue;
  }

  async load(): Promise<Draft | null> {
    await this.queue;
    return asDraft(await this.run("readonly", (s) => s.get(kKey)));
  }
}
