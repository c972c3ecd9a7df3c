// A photographed or scanned course: the checks before the picture is decoded
// (empty, not a picture the browser reads, too large) and the turn of its
// pixels into the core's grey raster. The limits are the core's course limits;
// the words are the desktop's.

export const kMaxSide = 10000;
export const kMaxPixels = 40_000_000;
export const kMaxWidthCm = 1000;

export type PictureKind = "png" | "jpeg" | "gif" | "webp" | "bmp";

export interface PictureSize { kind: PictureKind; width: number; height: number; }

const be16 = (b: Uint8Array, i: number): number => (b[i] << 8) | b[i + 1];
const be32 = (b: Uint8Array, i: number): number => ((b[i] << 24) >>> 0) + (b[i + 1] << 16) + (b[i + 2] << 8) + b[i + 3];
const le16 = (b: Uint8Array, i: number): number => b[i] | (b[i + 1] << 8);
const le24 = (b: Uint8Array, i: number): number => b[i] | (b[i + 1] << 8) | (b[i + 2] << 16);
const le32 = (b: Uint8Array, i: number): number => (b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (b[i + 3] << 24)) >>> 0;

// The kind and pixel size from the file's first bytes, without decoding it;
// null when it is none of the picture kinds read here.
export function sniffPicture(b: Uint8Array): PictureSize | null {
  if (b.length >= 24 && b[0] === 0x89 && b[1] === 0x50 && b[2] === 0x4e && b[3] === 0x47
      && String.fromCharCode(b[12], b[13], b[14], b[15]) === "IHDR")
    return { kind: "png", width: be32(b, 16), height: be32(b, 20) };
  if (b.length >= 10 && b[0] === 0x47 && b[1] === 0x49 && b[2] === 0x46)
    return { kind: "gif", width: le16(b, 6), height: le16(b, 8) };
  if (b.length >= 26 && b[0] === 0x42 && b[1] === 0x4d)
    return { kind: "bmp", width: Math.abs(le32(b, 18) | 0), height: Math.abs(le32(b, 22) | 0) };
  if (b.length >= 30 && String.fromCharCode(...b.subarray(0, 4)) === "RIFF"
      && String.fromCharCode(...b.subarray(8, 12)) === "WEBP") {
    const chunk = String.fromCharCode(...b.subarray(12, 16));
    if (chunk === "VP8X") return { kind: "webp", width: le24(b, 24) + 1, height: le24(b, 27) + 1 };
    if (chunk === "VP8 ") return { kind: "webp", width: le16(b, 26) & 0x3fff, height: le16(b, 28) & 0x3fff };
    if (chunk === "VP8L" && b.length >= 25) {
      const bits = le32(b, 21);
      return { kind: "webp", width: (bits & 0x3fff) + 1, height: ((bits >>> 14) & 0x3fff) + 1 };
    }
    return null;
  }
  if (b.length >= 4 && b[0] === 0xff && b[1] === 0xd8) {
    // Walk the markers to the first frame header.
    let i = 2;
    while (i + 9 < b.length) {
      if (b[i] !== 0xff) { i += 1; continue; }
      const m = b[i + 1];
      if (m === 0xff) { i += 1; continue; }
      if (m === 0xd8 || m === 0x01 || (m >= 0xd0 && m <= 0xd7)) { i += 2; continue; }
      const len = be16(b, i + 2);
      if (m >= 0xc0 && m <= 0xcf && m !== 0xc4 && m !== 0xc8 && m !== 0xcc)
        return { kind: "jpeg", width: be16(b, i + 7), height: be16(b, i + 5) };
      if (len < 2) return null;
      i += 2 + len;
    }
    return { kind: "jpeg", width: 0, height: 0 };   // a frame header past what was read
  }
  return null;
}

export type PictureProblem = { kind: "empty" } | { kind: "notImage" } | { kind: "tooLarge"; width: number; height: number };

// What is wrong with a file before it is decoded, or null.
export function checkPictureBytes(b: Uint8Array): PictureProblem | null {
  if (b.length === 0) return { kind: "empty" };
  const s = sniffPicture(b);
  if (!s) return { kind: "notImage" };
  if (s.width > kMaxSide || s.height > kMaxSide || s.width * s.height > kMaxPixels)
    return { kind: "tooLarge", width: s.width, height: s.height };
  return null;
}

export function pictureProblemText(p: PictureProblem, fileName: string): string {
  switch (p.kind) {
    case "empty": return `「${fileName}」は空のファイルです。コースの画像 (PNG か JPEG) を選んでください。`;
    case "notImage": return `「${fileName}」は読める画像ではありません。コースの画像 (PNG か JPEG) を選んでください。`;
    case "tooLarge":
      return `「${fileName}」は大きすぎます (${p.width} × ${p.height} ピクセル)。一辺 ${kMaxSide} ピクセル、` +
        `全体で ${kMaxPixels / 10000} 万ピクセルまでの画像を使ってください。`;
  }
}

export function widthProblemText(): string {
  return `コースの幅は 0 cm より大きく、${kMaxWidthCm} cm までにしてください。`;
}

// A width typed in cm, or null when it is not one a course can have.
export function parseWidthCm(text: string): number | null {
  const t = text.trim().replace(/[０-９．]/g, (c) => String.fromCharCode(c.charCodeAt(0) - 0xfee0));
  if (!/^\d+(\.\d+)?$|^\.\d+$/.test(t)) return null;
  const v = Number(t);
  return v > 0 && v <= kMaxWidthCm ? v : null;
}

// RGBA pixels to grey levels, transparency laid on white paper. The weights
// are the usual 11:16:5 of a grey conversion, in integers.
export function greyFromRgba(rgba: Uint8ClampedArray | Uint8Array, width: number, height: number): Uint8Array {
  const grey = new Uint8Array(width * height);
  for (let i = 0, j = 0; j < grey.length; i += 4, ++j) {
    const a = rgba[i + 3];
    const r = (rgba[i] * a + 255 * (255 - a)) / 255;
    const g = (rgba[i + 1] * a + 255 * (255 - a)) / 255;
    const b = (rgba[i + 2] * a + 255 * (255 - a)) / 255;
    grey[j] = Math.round((r * 11 + g * 16 + b * 5) / 32);
  }
  return grey;
}
