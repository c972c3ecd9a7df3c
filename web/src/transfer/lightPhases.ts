// How the phases of a transfer become display frames. A phase is shown for a
// whole number of frames and never for less than its shortest time: the frame
// count is worked out from the frame interval measured before the first phase,
// and the time the frames really took is checked as well, so a late or dropped
// frame can only make a phase longer, never shorter.

export interface LightPhase {
  clock: boolean;     // true: white
  data: boolean;
  minMs: number;      // 40 for a phase of the link, a pause's length, 0 once cancelled
  progress: number;   // whole bytes sent once this phase begins
}

// Room for the jitter of frame timestamps: at a rate where a whole number of
// frames lands exactly on 40 ms (75 Hz, 100 Hz) one more frame is taken, so a
// slightly early frame cannot bring a phase under its time.
export const kFrameMarginMs = 1;

// Frames a phase of minMs is held at a frame interval of intervalMs. A phase
// of no time is held for none: its colours are set and the next phase's are
// shown in the same frame.
export function framesForPhase(minMs: number, intervalMs: number): number {
  if (minMs <= 0) return 0;
  if (!(intervalMs > 0)) throw new RangeError("frame interval must be positive");
  return Math.max(1, Math.ceil((minMs + kFrameMarginMs) / intervalMs));
}

// The time a whole transfer takes on a display of this frame interval, the
// pre-roll included: what the instructions announce and the countdown counts.
export function transferMs(phases: readonly LightPhase[], intervalMs: number, preRollMs: number): number {
  let frames = 0;
  for (const p of phases) frames += framesForPhase(p.minMs, intervalMs);
  return preRollMs + frames * intervalMs;
}

// Whole seconds as a person is told them: rounded up, so a transfer never
// takes longer than announced.
export function wholeSecondsUp(ms: number): number {
  return ms > 0 ? Math.ceil(ms / 1000 - 1e-9) : 0;
}

// The frame interval from a run of frame timestamps: the median of their
// differences, so a dropped frame or a slow start does not sway it.
export function medianInterval(times: readonly number[]): number {
  const d: number[] = [];
  for (let i = 1; i < times.length; ++i) {
    const gap = times[i] - times[i - 1];
    if (gap > 0) d.push(gap);
  }
  if (d.length === 0) return NaN;
  d.sort((a, b) => a - b);
  const mid = d.length >> 1;
  return d.length % 2 ? d[mid] : (d[mid - 1] + d[mid]) / 2;
}
