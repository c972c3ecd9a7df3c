// The checks a picture passes before it is decoded, and its grey levels.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { checkPictureBytes, greyFromRgba, parseWidthCm, sniffPicture } from "../../src/preview/pictureCourse.js";
import { repoRoot } from "../transfer/cli.js";

const data = (name: string): Uint8Array => new Uint8Array(readFileSync(join(repoRoot(), "tests", "cli", "data", name)));

function png(width: number, height: number): Uint8Array {
  const b = new Uint8Array(33);
  b.set([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52]);
  new DataView(b.buffer).setUint32(16, width);
  new DataView(b.buffer).setUint32(20, height);
  return b;
}

function jpeg(width: number, height: number): Uint8Array {
  // SOI, an APP0 segment to walk past, then the frame header
  return new Uint8Array([0xff, 0xd8, 0xff, 0xe0, 0, 4, 0, 0, 0xff, 0xc0, 0, 11, 8,
    height >> 8, height & 255, width >> 8, width & 255, 1, 1, 0x11, 0]);
}

test("pictures are sized from their first bytes and refused before decoding", () => {
  const rows: [string, Uint8Array, unknown][] = [
    ["the test course", data("course.png"), null],
    ["an empty file", data("empty.png"), { kind: "empty" }],
    ["a menu file is no picture", data("clean.dat"), { kind: "notImage" }],
    ["text", new TextEncoder().encode("hello, world, not a picture at all"), { kind: "notImage" }],
    ["a huge picture", data("huge.png"), { kind: "tooLarge", width: sniffPicture(data("huge.png"))!.width, height: sniffPicture(data("huge.png"))!.height }],
    ["a side over 10000", png(10001, 10), { kind: "tooLarge", width: 10001, height: 10 }],
    ["more than 40 million pixels", png(8000, 5001), { kind: "tooLarge", width: 8000, height: 5001 }],
    ["exactly the largest", png(10000, 4000), null],
    ["a JPEG past its APP0", jpeg(640, 480), null],
    ["a JPEG too wide", jpeg(12000, 10), { kind: "tooLarge", width: 12000, height: 10 }],
    ["a PNG cut before its size", png(10, 10).subarray(0, 20), { kind: "notImage" }],
  ];
  for (const [name, bytes, problem] of rows) assert.deepEqual(checkPictureBytes(bytes), problem, name);
  assert.deepEqual(sniffPicture(jpeg(640, 480)), { kind: "jpeg", width: 640, height: 480 });
});

test("a width must be a length a sheet can have", () => {
  const rows: [string, number | null][] = [
    ["90", 90], [" 29.7 ", 29.7], ["９０", 90], ["0", null], ["0.0", null], ["", null], ["-5", null],
    ["abc", null], ["1e3", null], ["1000", 1000], ["1000.5", null], ["NaN", null], ["Infinity", null],
  ];
  for (const [text, v] of rows) assert.equal(parseWidthCm(text), v, JSON.stringify(text));
});

test("grey levels: black and white exact, colours weighted, transparency on white paper", () => {
  const rgba = new Uint8Array([0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 0, 0, 0, 128, 128, 128, 255]);
  assert.deepEqual([...greyFromRgba(rgba, 5, 1)], [0, 255, 88, 255, 128]);
});
