// Shows the phases of a transfer frame by frame. The page calls frame() once
// in every requestAnimationFrame callback with the frame's timestamp and
// paints the two squares as it answers; nothing here touches the page, so the
// same rules run under a simulated display in the tests.
//
// First comes the pre-roll: both squares black while the frame interval is
// measured (at least kPreRollFrames frames and kPreRollMs). From that interval
// each phase gets its whole number of frames (three at 60 Hz, five at 120 Hz).
// A phase moves on only once it has been on screen for its frames AND its
// shortest time by the frame timestamps, so a dropped frame lengthens the
// phase it falls in and shortens none. Phases of no time (what follows a
// cancel) are passed through within one frame: their colours are set and the
// next held phase is what that frame shows.
//
// A cancel is taken at the next frame: the phase on screen is cut short and
// the phases the core gives for a cancel during that phase follow instead of
// the rest of the plan. A cancel during the pre-roll does not shorten it.

import { LightPhase, framesForPhase, medianInterval } from "./lightPhases.js";

export const kPreRollFrames = 30;
export const kPreRollMs = 500;

// What a cancel during phase n leaves to be shown: phase n itself first (cut
// short, so of no time) and every phase after it.
export type Continuation = (phase: number) => LightPhase[];

export interface FrameAnswer {
  clock: boolean;
  data: boolean;
  phase: number;      // the phase shown; -1 during the pre-roll
  progress: number;   // whole bytes sent
  done: boolean;      // the sequence is over: hide the squares
}

export class LightSequencer {
  private phases: LightPhase[];
  private readonly continuation: Continuation;
  private preRollTimes: number[] = [];
  private interval = NaN;
  private current = -1;        // phase on screen; -1 pre-roll
  private currentSince = 0;    // timestamp of the frame that first showed it
  private finished = false;
  private cancelWanted = false;
  private cancelPhase = -2;    // -2 not cancelled; -1 cancelled in the pre-roll

  constructor(phases: readonly LightPhase[], continuation: Continuation) {
    if (phases.length === 0) throw new RangeError("a transfer has at least one phase");
    this.phases = phases.slice();
    this.continuation = continuation;
  }

  get frameInterval(): number { return this.interval; }
  get done(): boolean { return this.finished; }
  get cancelled(): boolean { return this.cancelPhase !== -2; }
  // The phase during which the cancel took effect (-1: the pre-roll).
  get cancelledDuring(): number { return this.cancelPhase; }
  get phaseCount(): number { return this.phases.length; }

  cancel(): void {
    if (!this.finished) this.cancelWanted = true;
  }

  // Time still to go after the frame at t, at the measured interval (or at
  // a guess of it during the pre-roll).
  remainingMs(t: number, guessIntervalMs: number): number {
    const iv = this.interval > 0 ? this.interval : guessIntervalMs;
    if (this.finished) return 0;
    let ms = 0;
    let from = this.current;
    if (from < 0) {
      const t0 = this.preRollTimes.length ? this.preRollTimes[0] : t;
      ms += Math.max(0, kPreRollMs - (t - t0), (kPreRollFrames - this.preRollTimes.length) * iv);
      from = 0;
    } else {
      ms += Math.max(0, framesForPhase(this.phases[from].minMs, iv) * iv - (t - this.currentSince));
      from += 1;
    }
    for (let i = from; i < this.phases.length; ++i) ms += framesForPhase(this.phases[i].minMs, iv) * iv;
    return ms;
  }

  frame(t: number): FrameAnswer {
    if (this.finished) return this.answer(true);
    if (this.current < 0) {
      this.preRollTimes.push(t);
      const t0 = this.preRollTimes[0];
      if (this.preRollTimes.length <= kPreRollFrames || t - t0 < kPreRollMs)
        return { clock: false, data: false, phase: -1, progress: 0, done: false };
      this.interval = medianInterval(this.preRollTimes);
      if (this.cancelWanted) this.takeCancel(0, true);
      this.enter(0, t);
      return this.answer(this.finished);
    }
    if (this.cancelWanted && !this.cancelled) {
      this.takeCancel(this.current, false);
      this.enter(this.current, t);
      return this.answer(this.finished);
    }
    const p = this.phases[this.current];
    const held = t - this.currentSince;
    const frames = Math.round(held / this.interval);
    if (frames >= framesForPhase(p.minMs, this.interval) && held >= p.minMs) this.enter(this.current + 1, t);
    return this.answer(this.finished);
  }

  private takeCancel(phase: number, inPreRoll: boolean): void {
    this.cancelWanted = false;
    this.cancelPhase = inPreRoll ? -1 : phase;
    const rest = this.continuation(phase);
    this.phases = this.phases.slice(0, phase).concat(rest);
  }

  // Shows phase i from the frame at t on, passing over phases of no time.
  private enter(i: number, t: number): void {
    while (i < this.phases.length && framesForPhase(this.phases[i].minMs, this.interval) === 0) ++i;
    if (i >= this.phases.length) {
      this.current = this.phases.length - 1;
      this.finished = true;
      return;
    }
    this.current = i;
    this.currentSince = t;
  }

  private answer(done: boolean): FrameAnswer {
    const p = this.phases[this.current];
    if (!p) return { clock: false, data: false, phase: -1, progress: 0, done: true };
    return { clock: p.clock, data: p.data, phase: this.current, progress: p.progress, done };
  }
}
