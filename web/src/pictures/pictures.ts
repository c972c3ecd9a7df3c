// The pictures the build rendered from the desktop's picture code, shown by
// key at the screen's device pixel ratio (1x, 2x, 3x files). The repeat
// lane's repeat picture comes from one sheet that holds every count.

export interface PictureInfo { w: number; h: number; hotX?: number; hotY?: number; perRow?: number; counts?: number; }

let index: Record<string, PictureInfo> = {};
const kBase = "pictures/";

export async function loadPictures(): Promise<void> {
  const response = await fetch(kBase + "pictures.json");
  if (!response.ok) throw new Error(`pictures.json: ${response.status}`);
  index = await response.json();
}

export function pictureInfo(key: string): PictureInfo | undefined { return index[key]; }

export function pictureUrl(key: string, ratio: 1 | 2 | 3): string { return `${kBase}${key}@${ratio}x.png`; }

function imageSet(key: string): string {
  const set = `"${pictureUrl(key, 1)}" 1x, "${pictureUrl(key, 2)}" 2x, "${pictureUrl(key, 3)}" 3x`;
  return `image-set(${set})`;
}

// The count a "repeat-<n>" key shows, when the sheet has it.
export function repeatCount(key: string): number | null {
  const m = /^repeat-(\d+)$/.exec(key);
  if (!m) return null;
  const n = Number(m[1]);
  const sheet = index["repeat-sheet"];
  return sheet && n < (sheet.counts ?? 0) ? n : null;
}

// Shows the picture on an element, as its background, at the picture's size.
export function showPicture(el: HTMLElement, key: string): void {
  if (el.dataset.picture === key) return;
  el.dataset.picture = key;
  const n = repeatCount(key);
  if (n !== null) {
    const sheet = index["repeat-sheet"];
    const per = sheet.perRow ?? 16;
    const rows = Math.ceil((sheet.counts ?? 256) / per);
    el.style.backgroundImage = imageSet("repeat-sheet");
    el.style.backgroundSize = `${sheet.w * per}px ${sheet.h * rows}px`;
    el.style.backgroundPosition = `${-(n % per) * sheet.w}px ${-Math.floor(n / per) * sheet.h}px`;
    return;
  }
  // A repeat count past the sheet (only a hand-made file holds one) shows
  // the lane's picture for a code it cannot draw.
  el.style.backgroundImage = imageSet(shownKey(key));
  el.style.backgroundSize = "100% 100%";
  el.style.backgroundPosition = "0 0";
}

export function shownKey(key: string): string {
  return /^repeat-\d+$/.test(key) ? "unknown-repeat" : key;
}

// The CSS cursor of a rendered cursor picture, with its hot spot.
export function cursorCss(key: string, fallback: string): string {
  const info = index[key];
  if (!info) return fallback;
  const hot = `${info.hotX ?? 0} ${info.hotY ?? 0}`;
  return `image-set("${pictureUrl(key, 1)}" 1x, "${pictureUrl(key, 2)}" 2x) ${hot}, url("${pictureUrl(key, 1)}") ${hot}, ${fallback}`;
}

// An image element of a picture, for the canvas of 画像として保存.
export function pictureImage(key: string, ratio: 1 | 2 | 3): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error(key));
    img.src = pictureUrl(key, ratio);
  });
}
