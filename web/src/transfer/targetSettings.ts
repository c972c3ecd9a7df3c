// Where the two squares stand and how large they are, kept per device: a
// tablet's pixels are not a desktop monitor's, so a teacher sets them once to
// the robot's sensors on each screen. The defaults are the desktop's pixels:
// targets 110 × 109 at 48,120 and 48,220 of the position panel, each moved one
// pixel apart per step of the spread (0-100).

export interface TargetSettings {
  width: number;    // px of one square
  height: number;
  spread: number;   // 0-100: the ring centres are 100 + 2 × spread apart
}

export const kDefaultTargets: TargetSettings = { width: 110, height: 109, spread: 0 };
export const kTargetLeft = 48;
export const kUpperHomeTop = 120;
export const kLowerHomeTop = 220;
const kKey = "robomichi.transfer.targets";

function clampInt(v: unknown, lo: number, hi: number, fallback: number): number {
  const n = typeof v === "number" ? v : Number(v);
  if (!Number.isFinite(n)) return fallback;
  return Math.min(hi, Math.max(lo, Math.round(n)));
}

// Anything unreadable in storage falls back to the defaults, field by field.
export function readTargets(storage: Pick<Storage, "getItem"> | null): TargetSettings {
  let raw: Record<string, unknown> = {};
  try {
    const text = storage?.getItem(kKey);
    if (text) {
      const parsed = JSON.parse(text);
      if (parsed && typeof parsed === "object") raw = parsed;
    }
  } catch {
    raw = {};
  }
  return {
    width: clampInt(raw.width, 20, 400, kDefaultTargets.width),
    height: clampInt(raw.height, 20, 400, kDefaultTargets.height),
    spread: clampInt(raw.spread, 0, 100, kDefaultTargets.spread),
  };
}

export function writeTargets(storage: Pick<Storage, "setItem"> | null, t: TargetSettings): void {
  try {
    storage?.setItem(kKey, JSON.stringify(t));
  } catch {
    // storage full or refused: the settings hold for this visit only
  }
}

// The two squares' places relative to the position panel's top left: each is
// centred where the desktop's target ring stands at this spread.
export function squarePlaces(t: TargetSettings): { clock: DOMRectInit; data: DOMRectInit } {
  const cx = kTargetLeft + kDefaultTargets.width / 2;
  const upperCy = kUpperHomeTop - t.spread + kDefaultTargets.height / 2;
  const lowerCy = kLowerHomeTop + t.spread + kDefaultTargets.height / 2;
  const at = (cy: number): DOMRectInit => ({
    x: Math.round(cx - t.width / 2), y: Math.round(cy - t.height / 2), width: t.width, height: t.height,
  });
  return { clock: at(upperCy), data: at(lowerCy) };
}

// The spread is one value for the page: the bar under the position panel and
// the instructions' setting both go through here, and each hears the other.
export const kSpreadEvent = "robomichi:spread";

export function setSpread(storage: (Pick<Storage, "getItem" | "setItem">) | null, spread: number): number {
  const t = readTargets(storage);
  t.spread = Math.min(100, Math.max(0, Math.round(Number.isFinite(spread) ? spread : 0)));
  writeTargets(storage, t);
  if (typeof document !== "undefined") document.dispatchEvent(new CustomEvent(kSpreadEvent, { detail: t.spread }));
  return t.spread;
}
