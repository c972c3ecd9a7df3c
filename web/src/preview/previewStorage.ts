// What the preview keeps on this device: the "前提" figures, the speed, the
// course last chosen and the robot's start on each course. Anything
// unreadable falls back to the defaults, figure by figure.
import type { Assumptions, Pose } from "../../../src/web/robomichi_core";

const kAssumptionsKey = "robomichi.preview.assumptions";
const kStartKey = "robomichi.preview.start.";
const kChoiceKey = "robomichi.preview.choice";

type Store = Pick<Storage, "getItem" | "setItem" | "removeItem"> | null;

// Each figure's range, as the desktop's 前提 box takes it.
export const kAssumptionRanges: Record<string, [number, number]> = {
  speedCmPerS: [0.5, 100], turnDegPerS: [5, 720], wheelTrackMm: [20, 300], sensorSpacingMm: [0, 200],
  sensorAheadMm: [0, 300], sensorSpotMm: [0, 30], blackBelow: [0, 255], referenceSeconds: [0, 10],
  timeLimitS: [6, 3600],
};

function readJson(s: Store, key: string): Record<string, unknown> | null {
  try {
    const v = JSON.parse(s?.getItem(key) ?? "null");
    return v && typeof v === "object" && !Array.isArray(v) ? v : null;
  } catch {
    return null;
  }
}

function write(s: Store, key: string, value: unknown): void {
  try { s?.setItem(key, JSON.stringify(value)); } catch { /* kept for this visit only */ }
}

export function sanitizeAssumptions(raw: Record<string, unknown> | null, defaults: Assumptions): Assumptions {
  const out = { ...defaults };
  if (!raw) return out;
  for (const [k, [lo, hi]] of Object.entries(kAssumptionRanges)) {
    const v = raw[k];
    if (typeof v === "number" && Number.isFinite(v) && v >= lo && v <= hi)
      (out as unknown as Record<string, number>)[k] = k === "blackBelow" ? Math.round(v) : v;
  }
  if (typeof raw.turnAboutWheel === "boolean") out.turnAboutWheel = raw.turnAboutWheel;
  return out;
}

export function readAssumptions(s: Store, defaults: Assumptions): Assumptions {
  return sanitizeAssumptions(readJson(s, kAssumptionsKey), defaults);
}

export function writeAssumptions(s: Store, a: Assumptions): void {
  write(s, kAssumptionsKey, a);
}

export function readStart(s: Store, course: string): Pose | null {
  const v = readJson(s, kStartKey + course);
  if (!v) return null;
  const { x, y, heading } = v as Record<string, unknown>;
  if ([x, y, heading].every((n) => typeof n === "number" && Number.isFinite(n)))
    return { x: x as number, y: y as number, heading: heading as number };
  return null;
}

export function writeStart(s: Store, course: string, p: Pose): void {
  write(s, kStartKey + course, p);
}

export function readChoice(s: Store): { course: string; speed: number; follow: boolean } {
  const v = readJson(s, kChoiceKey) ?? {};
  // Which names are courses is the core's to say (the preview checks the name).
  const course = typeof v.course === "string" ? v.course : "oval";
  const speed = typeof v.speed === "number" && [0, 1, 2, 3].includes(v.speed) ? v.speed : 0;
  return { course, speed, follow: v.follow === true };
}

export function writeChoice(s: Store, c: { course: string; speed: number; follow: boolean }): void {
  write(s, kChoiceKey, c);
}
