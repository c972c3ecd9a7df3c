// File names in the browser: what a download is called, and what a picked or
// dropped file counts as.

const kExtension = ".dat";

// The name a saved menu is offered under: the menu's own file name without
// any folder, with ".dat" (the desktop's file type); "menu.dat" for a menu
// that has no name yet. Characters no file system takes become "_".
export function saveName(fileName: string, fallback = "menu"): string {
  let base = fileName.split(/[\\/]/).pop() ?? "";
  base = base.replace(/[\u0000-\u001f<>:"|?*\u007f]/g, "_").trim();
  if (base.toLowerCase().endsWith(kExtension)) base = base.slice(0, -kExtension.length);
  base = base.replace(/^\.+/, "");
  base = base.replace(/[. ]+$/, "");
  if (base === "") base = fallback;
  return base + kExtension;
}

// The PNG a picture of the menu is saved under.
export function imageName(fileName: string): string {
  return saveName(fileName).slice(0, -kExtension.length) + ".png";
}

// The window caption: the file name before the program's name, and "*" after
// it while the menu has unsaved changes, as on the desktop.
export function windowCaption(programName: string, fileName: string, modified: boolean): string {
  const base = fileName.split(/[\\/]/).pop() ?? "";
  const mark = modified ? "*" : "";
  return base === "" ? programName + mark : `${base}${mark} - ${programName}`;
}

// Whether a file dropped on the page is offered to 開く: any file is, since
// the core decides by the bytes; a drop of several files takes the first
// whose name ends in .dat, else the first.
export function pickDropped<T extends { name: string }>(files: readonly T[]): T | null {
  if (files.length === 0) return null;
  return files.find((f) => f.name.toLowerCase().endsWith(kExtension)) ?? files[0];
}
