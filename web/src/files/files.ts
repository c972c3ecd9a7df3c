// 開く and 名前をつけて保存 in the browser: the device's file picker (or a .dat
// dropped on the page) and, for saving, the File System Access API where the
// browser has it (its picker asks before replacing a file), else a download
// named after the menu. The bytes are the core's, as the desktop writes them.
import { saveName } from "./names";

// The File System Access API's save picker, where the browser has one.
interface SaveHandle { name: string; createWritable(): Promise<{ write(d: BlobPart): Promise<void>; close(): Promise<void>; abort?(): Promise<void> }>; }
type SavePicker = (o: object) => Promise<SaveHandle>;

export function pickFile(accept = ".dat"): Promise<File | null> {
  return new Promise((resolve) => {
    const input = document.createElement("input");
    input.type = "file"; input.accept = accept; input.id = "OpenDialog1"; input.hidden = true;
    input.addEventListener("change", () => { resolve(input.files?.[0] ?? null); input.remove(); });
    input.addEventListener("cancel", () => { resolve(null); input.remove(); });
    document.body.appendChild(input);
    input.click();
  });
}

export async function readFile(file: File): Promise<Uint8Array> {
  return new Uint8Array(await file.arrayBuffer());
}

export type SaveOutcome = { saved: true; name: string } | { saved: false; error?: string };

// Saves bytes under a name the user picks. A cancelled picker saves nothing; a
// write that fails leaves the old file as the browser keeps it (the writable
// stream replaces the file only when it is closed) and reports why.
export async function saveBytes(bytes: Uint8Array, menuName: string, description: string, mime = "application/octet-stream", ext = ".dat"): Promise<SaveOutcome> {
  const name = ext === ".dat" ? saveName(menuName) : menuName;
  const picker = (globalThis as unknown as { showSaveFilePicker?: SavePicker }).showSaveFilePicker;
  if (picker) {
    let handle: SaveHandle;
    try {
      handle = await picker({ suggestedName: name, types: [{ description, accept: { [mime]: [ext] } }] });
    } catch (e) {
      if ((e as DOMException).name === "AbortError") return { saved: false };
      return download(bytes, name, mime);
    }
    const out = await handle.createWritable();
    try {
      await out.write(new Blob([bytes as BlobPart], { type: mime }));
      await out.close();
    } catch (e) {
      await out.abort?.().catch(() => {});
      return { saved: false, error: `${handle.name}: ${(e as Error).message}` };
    }
    return { saved: true, name: handle.name };
  }
  return download(bytes, name, mime);
}

function download(bytes: Uint8Array, name: string, mime: string): SaveOutcome {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type: mime }));
  const a = document.createElement("a");
  a.href = url; a.download = name; a.id = "SaveDialog1"; a.hidden = true;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
  return { saved: true, name };
}
