// The decoder the browser tests trust, proved first on the native trace of
// the test menus: what it reads must be what encode says is sent.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Sample, decode, parseEncode, parseTraceCsv, segments } from "./lightDecoder.js";
import { cli, menuPath } from "./cli.js";

for (const name of ["clean.dat", "run.dat", "warnings.dat"]) {
  test(`decodes the native trace of ${name} into the encoded strings`, { timeout: 60_000 }, () => {
    const enc = parseEncode(cli("encode", menuPath(name)));
    // encode prints each string with its checksum byte in front, as sent
    const d = decode(segments(parseTraceCsv(cli("trace", menuPath(name)))));
    assert.equal(d.leadingStops, 1);
    assert.equal(d.glitches, 0);
    assert.ok(d.endMark);
    assert.deepEqual(d.final, { clock: true, data: false });
    assert.deepEqual(
      d.frames.map((f) => [f.type, f.string, f.strayBits, f.checksumOk]),
      [
        [3, enc.sub2, 0, true],
        [2, enc.sub1, 0, true],
        [1, enc.main, 0, true],
      ],
    );
  });
}

test("a cancelled trace reads as a cut-off frame, and nothing visible after it but the end", { timeout: 60_000 }, () => {
  // run.dat: sub-list 2 is empty (phases 4-35), sub-list 1's frame starts at
  // phase 36; phase 100 falls in its first string byte. What follows the
  // cancel takes no time, so the only thing seen after it is the pause.
  const d = decode(segments(parseTraceCsv(cli("trace", menuPath("run.dat"), "--abort-after-phases", "100"))));
  assert.ok(d.endMark);
  assert.deepEqual(d.final, { clock: true, data: false });
  assert.deepEqual(d.frames.map((f) => f.type), [3, 2]);
  assert.deepEqual(d.frames[0].string, []);
  assert.ok(d.frames[1].strayBits > 0);
});

const S = (t: number, c: number, d: number): Sample => ({ t, clock: c === 1, data: d === 1 });

test("decoder rules on small records", () => {
  const rows: { name: string; samples: Sample[]; frames: [number, number[], number, boolean][]; glitches: number }[] = [
    {
      // start mark, byte 0xA5 as the type, stop mark
      name: "one byte",
      samples: [
        S(0, 1, 1), S(1, 0, 1), S(2, 1, 1), S(3, 1, 0), S(4, 0, 0),
        ...[1, 0, 1, 0, 0, 1, 0, 1].flatMap((b, i) => [S(10 + 3 * i, 0, b), S(11 + 3 * i, 1, b), S(12 + 3 * i, 0, b)]),
        S(40, 0, 0), S(41, 1, 0), S(42, 1, 1), S(50, 1, 1),
      ],
      frames: [[0xa5, [], 0, true]],
      glitches: 0,
    },
    {
      name: "same-instant changes are one change",
      samples: [S(0, 1, 1), S(5, 1, 0), S(5, 0, 0), S(5, 1, 1), S(9, 1, 1)],
      frames: [],
      glitches: 0,
    },
    {
      name: "both squares at once is a glitch",
      samples: [S(0, 0, 0), S(5, 1, 1), S(9, 1, 1)],
      frames: [],
      glitches: 1,
    },
    {
      name: "a wrong checksum is seen",
      samples: [
        S(0, 1, 1), S(3, 1, 0), S(4, 0, 0),
        ...[0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1].flatMap((b, i) => [
          S(10 + 3 * i, 0, b), S(11 + 3 * i, 1, b), S(12 + 3 * i, 0, b),
        ]),
        S(90, 0, 0), S(91, 1, 0), S(92, 1, 1), S(99, 1, 1),
      ],
      frames: [[1, [2, 1], 0, false]],
      glitches: 0,
    },
  ];
  for (const r of rows) {
    const d = decode(segments(r.samples));
    assert.deepEqual(d.frames.map((f) => [f.type, f.string, f.strayBits, f.checksumOk]), r.frames, r.name);
    assert.equal(d.glitches, r.glitches, r.name);
  }
});

test("segments keep how long each visible state stood", () => {
  assert.deepEqual(
    segments([S(0, 0, 0), S(40, 0, 0), S(80, 1, 0), S(80, 1, 1), S(200, 1, 1)]).map((s) => [s.t, s.ms]),
    [[0, 80], [80, 120]],
  );
});
