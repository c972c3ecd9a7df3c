import { test } from "node:test";
import assert from "node:assert/strict";
import { asDraft, kMenuFileSize } from "../../src/storage/draft";

test("a stored record is a draft only in the shape the page keeps", () => {
  const bytes = new Uint8Array(kMenuFileSize).fill(7);
  const ok = asDraft({ bytes, name: "a.dat", keptAt: 5 });
  assert.ok(ok);
  assert.deepEqual([...ok.bytes.slice(0, 3)], [7, 7, 7]);
  assert.notEqual(ok.bytes, bytes, "a copy, not the stored buffer");
  assert.ok(asDraft({ bytes: bytes.buffer, name: "", keptAt: 0 }), "an ArrayBuffer as some browsers give it back");
  const bad: [string, unknown][] = [
    ["nothing", undefined],
    ["null", null],
    ["a string", "menu"],
    ["short bytes", { bytes: new Uint8Array(738), name: "", keptAt: 0 }],
    ["long bytes", { bytes: new Uint8Array(740), name: "", keptAt: 0 }],
    ["bytes as an array", { bytes: [...bytes], name: "", keptAt: 0 }],
    ["no name", { bytes, keptAt: 0 }],
    ["a time that is not one", { bytes, name: "", keptAt: NaN }],
  ];
  for (const [what, value] of bad) assert.equal(asDraft(value), null, what);
});
