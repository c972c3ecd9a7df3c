// The frame rules under a simulated display: whole frames, never under a
// phase's time, drops only lengthening, and the cancel continuation.
import { test } from "node:test";
import assert from "node:assert/strict";
import { LightPhase, framesForPhase, medianInterval, transferMs } from "../../src/transfer/lightPhases.js";
import { LightSequencer, kPreRollMs } from "../../src/transfer/lightSequencer.js";

const ph = (clock: number, data: number, minMs = 40, progress = 0): LightPhase => ({
  clock: clock === 1, data: data === 1, minMs, progress,
});

// Phases with colours that differ from each neighbour, so each shows as its own state.
const plan: LightPhase[] = [ph(0, 0), ph(1, 0), ph(1, 1, 80), ph(0, 1, 4), ph(0, 0, 40, 1), ph(1, 0, 40, 2)];

interface Shown { t: number; phase: number; clock: boolean; data: boolean; done: boolean; }

// Runs a sequencer on frames at the given timestamps until it is done.
function run(seq: LightSequencer, times: Iterable<number>, onFrame?: (t: number, n: number) => void): Shown[] {
  const shown: Shown[] = [];
  let n = 0;
  for (const t of times) {
    onFrame?.(t, n++);
    const a = seq.frame(t);
    shown.push({ t, phase: a.phase, clock: a.clock, data: a.data, done: a.done });
    if (a.done) return shown;
  }
  throw new Error("sequence did not end");
}

function* display(hz: number, opts: { drop?: (n: number) => boolean; jitter?: (n: number) => number } = {}) {
  const iv = 1000 / hz;
  for (let n = 0; n < 100000; ++n) {
    if (opts.drop?.(n)) continue;
    yield n * iv + (opts.jitter?.(n) ?? 0);
  }
}

// How long each phase was on screen: from the first frame that showed it to
// the first frame that showed anything after it.
function phaseTimes(shown: Shown[]): Map<number, number> {
  const first = new Map<number, number>();
  const order: number[] = [];
  for (const s of shown) {
    if (s.done) { order.push(Infinity); first.set(Infinity, s.t); break; }
    if (!first.has(s.phase)) { first.set(s.phase, s.t); order.push(s.phase); }
  }
  const out = new Map<number, number>();
  for (let i = 0; i + 1 < order.length; ++i) out.set(order[i], first.get(order[i + 1])! - first.get(order[i])!);
  return out;
}

test("frames a phase takes", () => {
  const rows: [string, number, number, number][] = [
    ["60 Hz", 40, 1000 / 60, 3],
    ["120 Hz", 40, 1000 / 120, 5],
    ["144 Hz", 40, 1000 / 144, 6],
    ["75 Hz lands on 40 ms: one more", 40, 1000 / 75, 4],
    ["100 Hz lands on 40 ms: one more", 40, 10, 5],
    ["30 Hz", 40, 1000 / 30, 2],
    ["a 4 ms pause is one frame", 4, 1000 / 60, 1],
    ["an 80 ms pause at 60 Hz", 80, 1000 / 60, 5],
    ["no time, no frame", 0, 1000 / 60, 0],
  ];
  for (const [name, ms, iv, frames] of rows) {
    assert.equal(framesForPhase(ms, iv), frames, name);
    if (ms > 0) assert.ok(framesForPhase(ms, iv) * iv >= ms, name);
  }
  assert.ok(Math.abs(transferMs([ph(0, 0), ph(1, 1)], 1000 / 60, 500) - 600) < 1e-9);
  assert.ok(Math.abs(medianInterval([0, 16, 33, 50, 100, 116]) - 17) < 1e-9);
});

for (const hz of [60, 120]) {
  test(`at ${hz} Hz every phase is its whole frames and never under its time`, () => {
    const seq = new LightSequencer(plan, () => []);
    const shown = run(seq, display(hz));
    const iv = 1000 / hz;
    assert.ok(Math.abs(seq.frameInterval - iv) < 1e-6);
    const times = phaseTimes(shown);
    assert.ok(times.get(-1)! >= kPreRollMs);
    for (let i = 0; i < plan.length; ++i) {
      const ms = times.get(i)!;
      assert.ok(ms >= plan[i].minMs, `phase ${i}: ${ms}`);
      assert.ok(Math.abs(ms - framesForPhase(plan[i].minMs, iv) * iv) < 1e-6, `phase ${i}: ${ms}`);
    }
    assert.ok(shown[shown.length - 1].done);
    assert.equal(shown[shown.length - 1].phase, plan.length - 1);
  });
}

test("a dropped or late frame only lengthens the phase it falls in", () => {
  const iv = 1000 / 60;
  // Frames dropped now and then, and timestamps a little early or late.
  const seq = new LightSequencer(plan, () => []);
  const shown = run(seq, display(60, { drop: (n) => n % 7 === 3 || n === 40, jitter: (n) => ((n * 37) % 5) * 0.3 - 0.6 }));
  const times = phaseTimes(shown);
  for (let i = 0; i < plan.length; ++i) {
    assert.ok(times.get(i)! >= plan[i].minMs, `phase ${i}`);
    assert.ok(times.get(i)! >= framesForPhase(plan[i].minMs, iv) * iv - 2, `phase ${i}`);
  }
});

test("a cancel cuts the phase on screen and shows the continuation; zero phases take no frame", () => {
  const rows: { name: string; cancelOnPhase: number; expectAsked: number }[] = [
    { name: "during a phase", cancelOnPhase: 4, expectAsked: 4 },
    { name: "during the first phase", cancelOnPhase: 0, expectAsked: 0 },
    { name: "during the pre-roll: it still runs whole", cancelOnPhase: -1, expectAsked: 0 },
  ];
  for (const r of rows) {
    let asked = -99;
    // the continuation of a cancel: the cut phase and marks of no time, a pause, the end
    const rest = [ph(1, 1, 0), ph(0, 0, 0), ph(1, 1, 80), ph(1, 0, 0)];
    const seq = new LightSequencer(plan, (n) => { asked = n; return rest.map((p) => ({ ...p })); });
    const shown: Shown[] = [];
    for (const t of display(60)) {
      const a = seq.frame(t);
      shown.push({ t, phase: a.phase, clock: a.clock, data: a.data, done: a.done });
      if (a.phase === r.cancelOnPhase && !seq.cancelled) seq.cancel();
      if (a.done) break;
    }
    assert.equal(asked, r.expectAsked, r.name);
    assert.equal(seq.cancelledDuring, r.cancelOnPhase, r.name);
    const times = phaseTimes(shown);
    if (r.cancelOnPhase < 0) assert.ok(times.get(-1)! >= kPreRollMs, r.name);
    // Nothing of the plan after the cut is shown; of the continuation only the pause is held.
    const held = [...new Set(shown.filter((s) => !s.done).map((s) => s.phase))];
    const pause = r.expectAsked + 2;
    const before = [...Array(Math.max(0, r.cancelOnPhase + 1)).keys()];
    assert.deepEqual(held, [-1, ...before, pause].filter((v, i, a) => a.indexOf(v) === i), r.name);
    assert.ok(times.get(pause)! >= 80, r.name);
    const last = shown[shown.length - 1];
    assert.deepEqual([last.clock, last.data, last.done], [true, false, true], r.name);
    // a cancel after the end changes nothing
    seq.cancel();
    assert.ok(seq.frame(last.t + 20).done, r.name);
  }
});
