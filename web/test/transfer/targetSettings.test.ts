import { test } from "node:test";
import assert from "node:assert/strict";
import { kDefaultTargets, readTargets, squarePlaces, writeTargets } from "../../src/transfer/targetSettings.js";

function memory(initial?: string) {
  const m = new Map<string, string>();
  if (initial !== undefined) m.set("robomichi.transfer.targets", initial);
  return { getItem: (k: string) => m.get(k) ?? null, setItem: (k: string, v: string) => void m.set(k, v), m };
}

test("the squares stand exactly on the desktop's targets at its pixels", () => {
  const rows: [number, number, number][] = [[0, 120, 220], [37, 83, 257], [100, 20, 320]];
  for (const [spread, upper, lower] of rows) {
    const p = squarePlaces({ ...kDefaultTargets, spread });
    assert.deepEqual(p.clock, { x: 48, y: upper, width: 110, height: 109 }, `spread ${spread}`);
    assert.deepEqual(p.data, { x: 48, y: lower, width: 110, height: 109 }, `spread ${spread}`);
  }
  // A device's own size keeps each square centred on its ring.
  const small = squarePlaces({ width: 60, height: 60, spread: 0 });
  assert.deepEqual([small.clock.x, small.clock.y, small.data.y], [73, 145, 245]);
});

test("settings kept per device; anything unreadable falls back field by field", () => {
  const rows: [string | undefined, object][] = [
    [undefined, kDefaultTargets],
    ["not json", kDefaultTargets],
    ["null", kDefaultTargets],
    ['{"width": 80, "height": 80, "spread": 40}', { width: 80, height: 80, spread: 40 }],
    ['{"width": "big", "spread": 1e9}', { width: 110, height: 109, spread: 100 }],
    ['{"width": -5, "height": 9999, "spread": -3}', { width: 20, height: 400, spread: 0 }],
  ];
  for (const [stored, expected] of rows) assert.deepEqual(readTargets(memory(stored)), expected, String(stored));
  const s = memory();
  writeTargets(s, { width: 90, height: 90, spread: 12 });
  assert.deepEqual(readTargets(s), { width: 90, height: 90, spread: 12 });
  const full = { setItem: () => { throw new Error("QuotaExceededError"); } };
  assert.doesNotThrow(() => writeTargets(full, kDefaultTargets));
});
