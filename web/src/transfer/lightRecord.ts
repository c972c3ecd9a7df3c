// The record of a transfer as it was shown: for every frame, its timestamp
// and the two squares' colours as painted in it, and the phase it belonged
// to. The last entry is the frame in which the squares were taken away, with
// the colours the sequence ended on. Kept for the last transfer only.

export interface RecordedFrame {
  t: number;          // requestAnimationFrame timestamp, ms
  clock: boolean;     // true: white
  data: boolean;
  phase: number;      // -1 pre-roll
  end?: boolean;      // the squares are gone from this frame on
}

export interface LightRecord {
  frames: RecordedFrame[];
  frameIntervalMs: number;
  cancelledDuring: number | null;   // phase index, -1 the pre-roll, null not cancelled
  hidden: boolean;                  // cut off because the page went out of sight
  wakeLock: "held" | "refused" | "unsupported";
  fullscreen: boolean;
}

export class LightRecorder {
  readonly frames: RecordedFrame[] = [];

  add(t: number, clock: boolean, data: boolean, phase: number, end = false): void {
    const f: RecordedFrame = { t, clock, data, phase };
    if (end) f.end = true;
    this.frames.push(f);
  }
}
