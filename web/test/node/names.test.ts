import { test } from "node:test";
import assert from "node:assert/strict";
import { saveName, imageName, windowCaption, pickDropped } from "../../src/files/names";

test("a saved menu's name", () => {
  const rows: [string, string][] = [
    ["", "menu.dat"],
    ["line.dat", "line.dat"],
    ["LINE.DAT", "LINE.dat"],
    ["line", "line.dat"],
    ["C:\\Users\\kid\\line.dat", "line.dat"],
    ["/home/kid/ロボ.dat", "ロボ.dat"],
    ["a:b?c*.dat", "a_b_c_.dat"],
    ["..dat", "menu.dat"],
    [".hidden.dat", "hidden.dat"],
    ["trailing. .dat", "trailing.dat"],
    ["folder/", "menu.dat"],
  ];
  for (const [given, want] of rows) assert.equal(saveName(given), want, given);
});

test("a picture's name follows the menu's", () => {
  assert.equal(imageName("line.dat"), "line.png");
  assert.equal(imageName(""), "menu.png");
});

test("the caption puts the file name first and marks unsaved work", () => {
  assert.equal(windowCaption("ロボミチ", "", false), "ロボミチ");
  assert.equal(windowCaption("ロボミチ", "", true), "ロボミチ*");
  assert.equal(windowCaption("ロボミチ", "/x/line.dat", false), "line.dat - ロボミチ");
  assert.equal(windowCaption("ロボミチ", "line.dat", true), "line.dat* - ロボミチ");
});

test("of several dropped files the first .dat is opened", () => {
  assert.equal(pickDropped([]), null);
  assert.equal(pickDropped([{ name: "a.txt" }, { name: "b.DAT" }, { name: "c.dat" }])?.name, "b.DAT");
  assert.equal(pickDropped([{ name: "a.txt" }])?.name, "a.txt");
});
