import { test } from "node:test";
import assert from "node:assert/strict";
import { fitFrame, sideAreaPlacement, kMinScale } from "../../src/layout/scale";

const W = 901, H = 529;   // the window and its menu bar

test("the window fills each school screen without scrolling", () => {
  // [viewport width, height] of the screens the page is laid out for
  // (landscape, and an iPad in portrait)
  const screens: [number, number][] = [[1024, 768], [1180, 820], [1366, 768], [1920, 1080], [820, 1180]];
  for (const [vw, vh] of screens) {
    const f = fitFrame(vw, vh, W, H);
    assert.equal(f.scrolls, false);
    assert.ok(f.left + W * f.scale <= vw && f.top + H * f.scale <= vh, `${vw}x${vh} overflows at ${f.scale}`);
    assert.equal(f.scale * 64, Math.round(f.scale * 64), "kept to 1/64 steps");
  }
  // It uses the room: on 1366 x 768 the height decides
  assert.equal(fitFrame(1366, 768, W, H).scale, Math.floor((768 / H) * 64) / 64);
});

test("a phone scales down to the smallest usable scale, then scrolls", () => {
  const f = fitFrame(320, 200, W, H);
  assert.equal(f.scale, kMinScale);
  assert.equal(f.scrolls, true);
  assert.equal(f.left, 0);
});

test("a viewport with no size gives the plain scale", () => {
  for (const [vw, vh] of [[0, 768], [1024, 0], [NaN, 5], [-1, -1]])
    assert.deepEqual(fitFrame(vw, vh, W, H), { scale: 1, left: 0, top: 0, scrolls: false });
});

test("the preview goes beside the window on a wide screen, below it in portrait", () => {
  const rows: [number, number, string][] = [
    [1920, 1080, "beside"], [820, 1180, "below"],
    // landscape tablets: beside, so the running step stays in sight
    [1024, 768, "beside"], [1180, 820, "beside"],
    // too narrow for the course beside the window
    [900, 800, "below"],
  ];
  for (const [vw, vh, where] of rows) assert.equal(sideAreaPlacement(vw, vh, W, H, 420), where, `${vw}×${vh}`);
});
