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
  picture: string;
  name: string;               // accessible name (follows the preset times)
  x: number; y: number; width: number; height: number;   // place on its page, desktop pixels
}

export interface Rect { x: number; y: number; width: number; height: number; }

export interface LoadResult {
  status: "ok" | "badSignature" | "short";
  message: string;            // the desktop's refusal text; empty on ok
  tabs: TabIndexes;           // what the window selects on ok
}

export interface Finding { list: number; step: number; lane: string; where: string; message: string; text: string; }

// One phase of the lights: the two squares' colours held for at least
// minMs (40 for a phase, or a pause), and the whole bytes sent so far.
export interface LightPhase { clock: boolean; data: boolean; minMs: number; progress: number; }

export interface TransferPlan {
  main: Uint8Array; sub1: Uint8Array; sub2: Uint8Array;   // with their checksum bytes
  empty: boolean;
  shortestMs: number;         // the desktop's announced duration (every phase 40 ms)
  progressMaximum: number;
  phases: LightPhase[];       // without the pre-roll
}

export interface Pose { x: number; y: number; heading: number; }

export interface RunEventView {
  kind: "stepStarted" | "sensorsChanged" | "touchPressed" | "subCallPassedOver" | "ended";
  timeMs: number;
  list: number; step: number;          // the grid's step the entry came from (-1 none)
  stepText: string;                    // "メニュー 3 番", as the grid numbers it
  listingLine: number;
  pose: Pose;
  leftBlack: boolean; rightBlack: boolean;
  end: string;                         // "" or the end reason's key
  endText: string;                     // the end reason in Japanese
}

export interface Assumptions {
  speedCmPerS: number; turnDegPerS: number; turnAboutWheel: boolean; wheelTrackMm: number;
  sensorSpacingMm: number; sensorAheadMm: number; sensorSpotMm: number; blackBelow: number;
  referenceSeconds: number; timeLimitS: number; stepMs: number;
}

export interface Document {
  menu(): MenuView;
  setChangeListener(listener: () => void): void;   // called after every verb that changed anything shown
  setTabIndexes(palette: number, list: number): void;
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
  editPresetTime(k: number, time: number | null): void;   // null: cancelled
  editRepeatCount(count: number | null): void;
  undo(): TabIndexes | null;

  loadFile(bytes: Uint8Array, name: string): LoadResult;
  saveFile(): Uint8Array;       // the 739 bytes the desktop writes for this menu and these tabs
  markSaved(name: string): void;

  listing(): string[];          // テキスト表示's lines, tab-separated as on the desktop
  check(): Finding[];           // the findings before a transfer
  transfer(): TransferPlan;
  transferAbortedAt(phase: number): LightPhase[];   // the phases when cancel is pressed during phase n
  delete(): void;
}

export interface RobotRun {
  tick(): boolean;
  runUntil(ms: number): void;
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
  // A run of the document's menu on a built-in course ("blank", "line", "oval", "eight")
  // or on a grey raster (width × height bytes, widthMm wide).
  RobotRun: {
    onBuiltin(doc: Document, course: string, start: Pose | null, assumptions: Assumptions): RobotRun;
    onRaster(doc: Document, width: number, height: number, grey: Uint8Array, widthMm: number,
             start: Pose | null, assumptions: Assumptions): RobotRun;
  };
  builtinCourse(name: string): { width: number; height: number; widthMm: number; grey: Uint8Array; start: Pose };
  defaultAssumptions(): Assumptions;

  palette(doc: Document): PaletteIconView[];
  cellRect(list: number, lane: Lane, step: number): Rect;   // desktop pixels inside the list's grid
  pictureKeys(): string[];                                  // every picture a front end must have

  digitBounds(kind: "time" | "count"): { low: number; high: number };   // 5-255, 1-255
  digitsOf(value: number): number[];
  stepDigit(digits: number[], position: number, step: number, low: number, high: number): number[];
  typeDigit(digits: number[], position: number, digit: number, low: number, high: number): number[];
  digitDialogName(kind: "time" | "count", preset: number): string;
  digitRefusal(kind: "time" | "count", before: number[], position: number, wanted: number, shown: number[]): string;
  digitValueText(kind: "time" | "count", value: number): string;

  // Titles, menu and command texts the page shows, keyed by the desktop's run-time
  // names: "File1" "ファイル (&F) ", "Open1", "Close1", "Print1", "SaveImage1",
  // "Edit1", "Undo1", "InitialMenu1", "InitialTime1", "extShow1", "Run1",
  // "DataSend1", "Preview1", "Help1", "KeyTable1", "Abort1"; the cell menu "N4",
  // "N6", "N7"; the palette tabs "FlatTab1.0", "FlatTab1.1"; "OK", "Cancel",
  // "Yes", "No"; the error box title "errorTitle"; "seconds" (秒); the browser's
  // own: "restoreQuestion", "leaveQuestion", "newVersion", "dropNowhere".
  words(): Record<string, string>;
  // The key table of ヘルプ → キーボード操作; web: true gives the browser's keys
  // (Alt+Shift+letter where the browser keeps a key).
  keyTable(web: boolean): { where: string; keys: string; what: string }[];
  version(): string;
}

declare const createRobomichiCore: (options?: object) => Promise<CoreModule>;
export default createRobomichiCore;
