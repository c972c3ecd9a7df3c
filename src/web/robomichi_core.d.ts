// The WebAssembly core as the browser editor and the node tests see it: the
// one door to every rule. Made by src/web/bindings.cpp (embind) and built as
// build-web/src/web/robomichi_core.js + .wasm. Everything crosses as plain
// values (numbers, strings, arrays, Uint8Array, plain objects); the page never
// reaches into the wasm heap. Objects made with `new` are freed with delete().
//
// Numbering as in the core: list 0 main (24 steps, 25 repeat cells), 1 and 2
// the sub-lists (8 steps, 8 repeat cells); lane 1 repeat, 2 action, 3
// condition; steps and repeat cells from 0; palette icons 1-27 (0 none);
// preset k 0-8.

export type Lane = 1 | 2 | 3;

export interface TabIndexes { palette: number; list: number; }

// What a cell shows: its code, the picture it is drawn with (a key into the
// pictures the build renders, see pictureKeys()), its accessible name.
export interface CellView {
  code: number;
  picture: string;      // "icon-<1..27>", "empty-<lane>", "blocked-<lane>", "unknown-<lane>"; lane: repeat, action, condition;
                        // in the repeat lane "repeat-start" and "repeat-<count>" (the repeat picture carries the menu's count)
  name: string;         // accessible name, as the desktop gives it
}

export interface ValueLabelView {
  number: number;
  caption: string;
  shown: boolean;
  name: string;         // accessible name
}

export interface ListView {
  list: number;
  title: string;        // tab caption
  name: string;         // accessible name of the list
  repeat: CellView[];   // repeatCellCount(list) cells
  action: CellView[];   // stepCount(list) cells
  condition: CellView[];
  labels: ValueLabelView[];
}

export interface MenuView {
  presets: number[];          // 9 times in tenths
  presetCaptions: string[];
  repeatCount: number;
  repeatCountCaption: string;
  lists: ListView[];          // 3
}

export interface PaletteIconView {
  icon: number;
  page: number;               // 0 基本動作, 1 応用動作
  code: number;               // what a drag of it carries
  picture: string;            // "icon-<icon>"
  name: string;               // accessible name (follows the preset times)
  x: number; y: number;       // top left on its page, desktop pixels
}

export interface Rect { x: number; y: number; width: number; height: number; }

export interface LoadResult {
  status: "ok" | "badSignature" | "short";
  message: string;            // the desktop's refusal text; empty on ok
  tabs: TabIndexes;           // what the window selects on ok
}

// A finding of the check before a transfer, in Japanese as the desktop shows
// it. list -1 and step -1 for a finding about the whole menu.
export interface Finding {
  list: number; step: number;
  lane: "menu" | "repeat" | "action" | "condition" | "label";
  where: string;              // "メニュー 3 番", "リピート回数", …
  message: string;
  text: string;               // where and message as one line
}

// One phase of the lights: the two squares' colours (true = white) held for at
// least minMs (40 for a phase; a pause between frames is a phase of its own
// with pause true; after a cancel the remaining marks take 0), and the bytes
// gone out whole when it begins (what the progress gauge shows).
export interface LightPhase { clock: boolean; data: boolean; minMs: number; pause: boolean; progress: number; }

export interface TransferPlan {
  main: Uint8Array; sub1: Uint8Array; sub2: Uint8Array;   // with their checksum bytes
  empty: boolean;
  shortestMs: number;         // the desktop's announced duration (every phase 40 ms)
  progressMaximum: number;
  phases: LightPhase[];       // without the pre-roll; empty when nothing is sent
}

export interface Pose { x: number; y: number; heading: number; }

export interface RunEventView {
  kind: "stepStarted" | "sensorsChanged" | "touchPressed" | "notice" | "ended";
  timeMs: number;
  list: number;                        // 0 main, 1, 2 sub-lists
  entryIndex: number;                  // the entry in its transfer string, from 0 (-1 none)
  step: number;                        // stepStarted: the grid's step it came from (from 0; 24 the main list's 25th repeat cell), else -1
  stepPlace: string;                   // stepStarted: "メニュー 3 番", "サブメニュー 1 の 2 番", as the grid numbers it; else ""
  stepText: string;                    // stepStarted: "メニュー 3 番: 右折 · 1.0 秒", as the preview says it; else ""
  repeatText: string;                  // stepStarted in a repeat block: "リピート 2 / 3 回目"; else ""
  listingLine: number;                 // stepStarted: the listing line it lights (from 0), else -1
  notice: "" | "subCallPassedOver" | "repeatWithoutStart" | "repeatInSubList" | "repeatCountZero" | "noProgress";
  noticeText: string;                  // notice: what the run's record says of it
  pose: Pose;
  leftBlack: boolean; rightBlack: boolean;
  end: "" | "mainListEnded" | "leftCourse" | "timeLimit" | "stoppedByUser";
  endText: string;                     // the end reason in Japanese
}

export interface Assumptions {
  speedCmPerS: number; turnDegPerS: number; turnAboutWheel: boolean; wheelTrackMm: number;
  sensorSpacingMm: number; sensorAheadMm: number; sensorSpotMm: number; blackBelow: number;
  referenceSeconds: number;
  stepMs: number;             // the robot's time for each step it runs
  timeLimitS: number;
}

export interface Document {
  menu(): MenuView;
  setChangeListener(listener: () => void): void;   // called after every verb that changed anything shown
  setTabIndexes(palette: number, list: number): void;   // palette 0-1, list 0-2; anything else is ignored
  isModified(): boolean;
  fileName(): string;
  canUndo(): boolean;
  snapshotCount(): number;

  dropRefusal(list: number, lane: Lane, step: number, code: number): number;   // 0 = accepted
  dropRefusalText(list: number, lane: Lane, step: number, code: number): string;
  carryDescription(code: number, list: number, lane: Lane, step: number): string;

  dropIcon(list: number, lane: Lane, step: number, code: number): void;
  eraseCell(list: number, lane: Lane, step: number): void;
  deleteStep(list: number, lane: Lane, step: number): void;
  insertStep(list: number, lane: Lane, step: number): void;
  initialiseMenu(): void;
  initialiseTimes(): void;
  // What the digit dialogs give: null when cancelled (records its undo level,
  // as on the desktop), else a whole number within the dialog's bounds (time
  // 5-255 tenths, count 1-255); any other value changes and records nothing.
  editPresetTime(k: number, time: number | null): void;
  editRepeatCount(count: number | null): void;
  undo(): TabIndexes | null;   // the tabs to select (also set on the document), or null with nothing to undo

  loadFile(bytes: Uint8Array, name: string): LoadResult;   // history kept; on ok the tabs are set on the document
  // The 739 bytes of this menu and these tabs, each value label's place packed
  // in as the layout puts it for a label font of that line height. The default,
  // 13, is the desktop's own on its standard font (IPA P Gothic, 12 px bold):
  // the desktop measures its font at run time, so on another font its saved
  // places differ (layout data only; no reader uses them).
  saveFile(labelHeight?: number): Uint8Array;
  markSaved(name: string): void;

  listing(): string[];          // テキスト表示's lines, tab-separated as on the desktop
  check(): Finding[];           // the findings before a transfer
  transfer(): TransferPlan;
  transferAbortedAt(phase: number): LightPhase[];   // the phases when cancel is pressed during phases[phase] (from 0): it runs out, the rest follows at once
  entrySteps(list: number): number[];   // the grid step each entry of the list's transfer string came from
  delete(): void;
}

export interface RobotRun {
  tick(): boolean;
  runUntil(ms: number): void;   // robot time in ms; NaN or below 0 runs nothing
  stop(): void;
  pressTouch(): void;
  ended(): boolean;
  timeMs(): number;
  pose(): Pose;
  sensorPoints(): { lx: number; ly: number; rx: number; ry: number };
  eventsSince(index: number): RunEventView[];
  delete(): void;
}

export interface CoreModule {
  Document: { new(): Document };
  // A run of the document's menu (as it is when the run is made) on a built-in
  // course ("blank", "line", "oval", "eight") or on a grey raster (width ×
  // height bytes, 0 black … 255 white, widthMm wide). null for an unknown
  // course name or a raster that does not fit. start null: the course's own.
  // Fields missing from assumptions keep their defaults.
  RobotRun: {
    onBuiltin(doc: Document, course: string, start: Pose | null, assumptions: Partial<Assumptions>): RobotRun | null;
    onRaster(doc: Document, width: number, height: number, grey: Uint8Array, widthMm: number,
             start: Pose | null, assumptions: Partial<Assumptions>): RobotRun | null;
  };
  builtinCourses(): { key: string; caption: string }[];   // in the order offered, with the window's words
  builtinCourse(name: string): { width: number; height: number; widthMm: number; grey: Uint8Array; start: Pose } | null;
  defaultAssumptions(): Assumptions;

  palette(doc: Document): PaletteIconView[];                // the 27 icons, 1 first
  cellRect(list: number, lane: Lane, step: number): Rect;   // desktop pixels in the list's scrolling area; all 0 for no such cell
  pictureKeys(): string[];                                  // every picture a front end must have

  digitBounds(kind: "time" | "count"): { low: number; high: number };   // 5-255, 1-255
  digitPlaceName(kind: "time" | "count", position: number): string;      // a digit panel's name
  digitStepName(kind: "time" | "count", position: number, step: number): string;   // its plus or minus button
  digitsOf(value: number): number[];
  stepDigit(digits: number[], position: number, step: number, low: number, high: number): number[];
  typeDigit(digits: number[], position: number, digit: number, low: number, high: number): number[];
  digitDialogName(kind: "time" | "count", preset: number): string;
  digitRefusal(kind: "time" | "count", before: number[], position: number, wanted: number, shown: number[]): string;
  digitValueText(kind: "time" | "count", value: number): string;

  // Words the page shows: "listTitle0".."listTitle2" (tab captions),
  // "listName0".."listName2" (in running text), "presetTitle0".."presetTitle8";
  // and, keyed by the desktop's run-time names, the commands and windows
  // (commandwords.h): "File1" "ファイル (&F) ", "Open1", "Close1", "Print1",
  // "SaveImage1", "Edit1", "Undo1", "InitialMenu1", "InitialTime1", "extShow1",
  // "Run1", "DataSend1", "Preview1", "Help1", "KeyTable1", "Abort1"; the cell
  // menu "N4", "N6", "N7"; the palette tabs "FlatTab1.0", "FlatTab1.1"; "OK",
  // "Cancel", "Yes", "No"; the error box title "errorTitle"; "seconds" (秒);
  // the browser's own: "restoreQuestion", "newVersion", "dropNowhere", "dropTwoCells".
  words(): Record<string, string>;
  // The key table of ヘルプ → キーボード操作; web: true gives the browser's keys
  // (Alt+Shift+letter where the browser keeps a key).
  keyTable(web: boolean): { where: string; keys: string; what: string }[];
  version(): string;
}

declare const createRobomichiCore: (options?: object) => Promise<CoreModule>;
export default createRobomichiCore;
