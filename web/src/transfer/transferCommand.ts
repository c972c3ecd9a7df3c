// "メニュー転送" in the browser: the check, the instructions, the black panel
// and the light sequence, in the desktop's order. The core gives the phases
// (and, on a cancel, what follows it); LightSequencer turns them into frames.
//
// Cancel: 転送中止 (tap, click, Enter or Space), Escape, leaving full screen.
// A page that goes out of sight stops getting frames, so the transfer is cut
// off there and the end words say why. The screen is kept on with a wake lock
// from OK to the end, and full screen is left again, however the transfer ends.

import type { Document, TransferPlan } from "../../../src/web/robomichi_core";
import { LightPhase, framesForPhase, medianInterval, transferMs, wholeSecondsUp } from "./lightPhases.js";
import { LightRecord, LightRecorder } from "./lightRecord.js";
import { LightSequencer, kPreRollFrames, kPreRollMs } from "./lightSequencer.js";
import { TargetSettings, kSpreadEvent, readTargets, setSpread, squarePlaces, writeTargets } from "./targetSettings.js";
import * as W from "./transferWords.js";
import { installTransferStyles } from "./transferStyles.js";
import { el } from "../dom.js";

export interface TransferHost {
  doc: Document;
  announce(text: string): void;
  storage: Storage | null;
}

declare global {
  interface Window { robomichiLastTransfer?: LightRecord; }
}

let running = false;

export function transferRunning(): boolean {
  return running;
}

// Resolves with the frame interval over n frames, at 60 Hz if frames do not come.
function measureFrames(n: number): Promise<number> {
  return new Promise((resolve) => {
    const times: number[] = [];
    const timer = setTimeout(() => resolve(1000 / 60), 2000);
    const step = (t: number): void => {
      times.push(t);
      if (times.length > n) {
        clearTimeout(timer);
        const iv = medianInterval(times);
        resolve(iv > 0 ? iv : 1000 / 60);
      } else requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  });
}

function preRollMs(iv: number): number {
  return Math.max(kPreRollMs, kPreRollFrames * iv);
}

// The findings before a transfer; true: send anyway.
function confirmFindings(host: TransferHost, findings: string[]): Promise<boolean> {
  if (findings.length === 0) return Promise.resolve(true);
  return new Promise((resolve) => {
    const list = el("ul", { id: "CheckFindings", tabIndex: 0 }, { role: "list", "aria-label": W.kCheckFindingsName() });
    findings.forEach((f) => list.append(el("li", { tabIndex: -1, textContent: f })));
    const send = el("button", { id: "SendAnyway", type: "button", accessKey: "t" }, {},
      W.kSendAnyway + " (", el("u", { textContent: "T" }), ")");
    send.setAttribute("aria-label", W.kSendAnyway);
    const back = el("button", { id: "GoBack", type: "button", textContent: W.kGoBack });
    const heading = el("p", { id: "CheckHeading", textContent: W.kCheckHeading() });
    const dialog = el("dialog", { id: "TransferCheck", className: "rm-dialog rm-check" },
      { "aria-labelledby": "TransferCheckTitle", "aria-describedby": "CheckHeading" },
      el("h2", { id: "TransferCheckTitle", textContent: W.kCheckTitle() }), heading, list,
      el("p", { id: "CheckQuestion", textContent: W.kCheckQuestion() }),
      el("div", { className: "rm-buttons" }, {}, send, back));
    // ↑/↓ walk the findings; each is read as it gets the focus.
    list.addEventListener("keydown", (e) => {
      if (e.key !== "ArrowDown" && e.key !== "ArrowUp" && e.key !== "Home" && e.key !== "End") return;
      const items = [...list.children] as HTMLElement[];
      const at = items.indexOf(document.activeElement as HTMLElement);
      let next = e.key === "Home" ? 0 : e.key === "End" ? items.length - 1
        : e.key === "ArrowDown" ? Math.min(items.length - 1, at + 1) : Math.max(0, at < 0 ? 0 : at - 1);
      if (at < 0 && e.key === "ArrowDown") next = 0;
      items[next]?.focus();
      e.preventDefault();
    });
    const done = (yes: boolean): void => {
      dialog.close();
      dialog.remove();
      resolve(yes);
    };
    send.addEventListener("click", () => done(true));
    back.addEventListener("click", () => done(false));
    dialog.addEventListener("keydown", (e) => {
      if (e.altKey && (e.key === "t" || e.key === "T")) { e.preventDefault(); done(true); }
    });
    dialog.addEventListener("cancel", (e) => { e.preventDefault(); done(false); });
    document.body.append(dialog);
    dialog.showModal();
    back.focus();
    host.announce(`${W.kCheckTitle()}。${W.kCheckHeading()} ${findings.join("。 ")}。${W.kCheckQuestion()}`);
  });
}

interface Panel {
  root: HTMLElement;
  gauge: HTMLElement;
  seconds: HTMLElement;
  cancel: HTMLButtonElement;
  clock: HTMLElement;
  data: HTMLElement;
  notes: HTMLElement;
}

function buildPanel(): Panel {
  const gauge = el("div", { id: "FlatGauge1", className: "rm-gauge" },
    { role: "progressbar", "aria-label": W.kGaugeName(), "aria-valuemin": "0", "aria-valuenow": "0", "aria-valuemax": "0" },
    el("div", { className: "rm-gauge-bar" }));
  const seconds = el("div", { id: "SecondsLeft", className: "rm-seconds", hidden: true }, { "aria-live": "off" });
  const cancel = el("button", { id: "FlatButton1", type: "button", className: "rm-cancel", textContent: W.kCancel(),
    title: W.kCancel() + " (Esc)" });
  const clock = el("div", { id: "Shape4", className: "rm-square", hidden: true }, { "aria-hidden": "true" });
  const data = el("div", { id: "Shape5", className: "rm-square", hidden: true }, { "aria-hidden": "true" });
  const notes = el("div", { id: "TransferNotes", className: "rm-notes" }, { role: "status" });
  const squares = el("div", { id: "FlatPanel5", className: "rm-squares" }, {}, clock, data);
  // Black behind the instructions, its words and button shown once the squares
  // blink: behind the dialog they would peek out around it, cut off.
  const root = el("div", { id: "FlatPanel4", className: "rm-transfer" }, { role: "region", "aria-label": W.kSending(), "data-state": "waiting" },
    squares, el("div", { id: "FlatPanel6", className: "rm-caption", textContent: W.kSending() }),
    gauge, seconds, cancel, notes);
  return { root, gauge, seconds, cancel, clock, data, notes };
}

// The instructions; true: OK. The duration is filled in once the display's
// frame interval is measured.
function confirmInstructions(host: TransferHost, plan: TransferPlan, targets: TargetSettings): Promise<boolean> {
  return new Promise((resolve) => {
    const steps = el("ol", { className: "rm-steps" });
    W.kInstructionSteps().forEach((s, i) => {
      const li = el("li", { id: `Step${i + 1}` });
      s.split("\n").forEach((line, k) => { if (k) li.append(el("br")); li.append(line); });
      li.setAttribute("aria-label", `${i + 1}. ${s.replace("\n", "")}`);
      steps.append(li);
    });
    const duration = el("p", { id: "TransferDuration", className: "rm-duration", hidden: true });
    const why = el("p", { id: "TransferFrameRate", className: "rm-why", hidden: true });
    const size = el("input", { id: "TargetSize", type: "number", min: "20", max: "400", step: "1",
      value: String(targets.width) });
    const spread = el("input", { id: "TargetSpread", type: "range", min: "0", max: "100", step: "1",
      value: String(targets.spread) });
    const spreadValue = el("output", { id: "TargetSpreadValue", textContent: String(100 + 2 * targets.spread) + " px" });
    spread.setAttribute("aria-valuetext", `${100 + 2 * targets.spread} ピクセル`);
    const settings = el("details", { className: "rm-targets" }, {},
      el("summary", { textContent: "四角の位置と大きさ (この端末)" }),
      el("label", {}, {}, W.kTargetSizeLabel + " ", size),
      el("label", {}, {}, W.kSpreadLabel + " ", spread, " ", spreadValue));
    const ok = el("button", { id: "FrmWarnOk", type: "button", textContent: W.kOk, className: "rm-ok" },
      { "data-name": "FlatButton1" });
    const dialog = el("dialog", { id: "FrmWarn", className: "rm-dialog rm-warn" },
      { "aria-labelledby": "FrmWarnTitle" },
      el("h2", { id: "FrmWarnTitle", className: "visually-hidden", textContent: W.kInstructionsTitle() }),
      el("h3", { id: "InstructionsHeading", textContent: W.kInstructionsHeading() }),
      steps, duration, why, settings, el("div", { className: "rm-buttons" }, {}, ok));
    const keep = (): void => {
      targets.width = Math.min(400, Math.max(20, Math.round(Number(size.value) || targets.width)));
      targets.height = targets.width === 110 ? 109 : targets.width;
      writeTargets(host.storage, { ...readTargets(host.storage), width: targets.width, height: targets.height });
    };
    // The spread is the position panel's bar: one value, kept per device.
    const showSpread = (e: Event): void => {
      targets.spread = (e as CustomEvent<number>).detail;
      spread.value = String(targets.spread);
      spreadValue.textContent = `${100 + 2 * targets.spread} px`;
      spread.setAttribute("aria-valuetext", `${100 + 2 * targets.spread} ピクセル`);
    };
    document.addEventListener(kSpreadEvent, showSpread);
    size.addEventListener("change", keep);
    spread.addEventListener("input", () => { setSpread(host.storage, Number(spread.value)); });
    const done = (yes: boolean): void => {
      document.removeEventListener(kSpreadEvent, showSpread);
      dialog.close();
      dialog.remove();
      resolve(yes);
    };
    ok.addEventListener("click", () => done(true));
    dialog.addEventListener("cancel", (e) => { e.preventDefault(); done(false); });
    document.body.append(dialog);
    dialog.showModal();
    ok.focus();
    host.announce(`${W.kInstructionsTitle()}。${W.kInstructionSteps().map((s) => s.replace("\n", "")).join(" ")}`);
    if (!plan.empty) {
      void measureFrames(12).then((iv) => {
        const ms = transferMs(plan.phases as LightPhase[], iv, preRollMs(iv));
        const line = W.durationLine(wholeSecondsUp(ms));
        duration.textContent = line;
        duration.hidden = false;
        const frames = framesForPhase(40, iv);
        why.textContent = W.frameRateLine(1000 / iv, frames, frames * iv, wholeSecondsUp(plan.shortestMs));
        why.hidden = false;
        dialog.dataset.frameInterval = iv.toFixed(3);
        host.announce(line);
      });
    }
  });
}

// Where the page's top left corner stands on the screen, in CSS pixels: the
// browser's bars are taken to be above the page and its frame even on the
// other sides (full screen has neither).
function viewportOnScreen(): { x: number; y: number } {
  const side = Math.max(0, (window.outerWidth - window.innerWidth) / 2);
  return { x: window.screenX + side, y: window.screenY + Math.max(0, window.outerHeight - window.innerHeight - side) };
}

// The position panel as the child saw it when pressing OK: its place on the
// screen, which is where the robot is held.
interface Anchor { left: number; top: number; width: number; screen: { x: number; y: number } }

function takeAnchor(): Anchor {
  const r = document.getElementById("FlatPanel3")?.getBoundingClientRect();
  return { left: r ? r.left : 6, top: r ? r.top : 4, width: r ? r.width : 218, screen: viewportOnScreen() };
}

function placeSquares(panel: Panel, targets: TargetSettings, anchor: Anchor): void {
  // Over the position panel's targets where the page shows one, else where
  // the desktop's panel stands in its window; on the same place of the
  // screen as before full screen moved the page. The window may be shown
  // scaled to the screen: the squares' centres follow the panel's scale,
  // their size stays the one set for this device.
  const now = viewportOnScreen();
  const left = anchor.left + anchor.screen.x - now.x;
  const top = anchor.top + anchor.screen.y - now.y;
  const scale = anchor.width > 0 ? anchor.width / 218 : 1;
  const places = squarePlaces(targets);
  for (const [sq, r] of [[panel.clock, places.clock], [panel.data, places.data]] as const) {
    const cx = (r.x ?? 0) + (r.width ?? 0) / 2;
    const cy = (r.y ?? 0) + (r.height ?? 0) / 2;
    sq.style.left = `${Math.round(left + cx * scale - (r.width ?? 0) / 2)}px`;
    sq.style.top = `${Math.round(top + cy * scale - (r.height ?? 0) / 2)}px`;
    sq.style.width = `${r.width}px`;
    sq.style.height = `${r.height}px`;
  }
}

function showEndWords(host: TransferHost, text: string): void {
  document.getElementById("TransferEnd")?.remove();
  const words = el("div", { id: "TransferEnd", className: "rm-end", textContent: text }, { role: "status" });
  document.body.append(words);
  host.announce(text);
  setTimeout(() => words.remove(), 4000);
}

// Runs the whole command. Returns once the panel is gone again.
export async function runTransfer(host: TransferHost): Promise<void> {
  if (running) return;
  running = true;
  const focusBefore = document.activeElement as HTMLElement | null;
  installTransferStyles();
  const panel = buildPanel();
  try {
    if (!(await confirmFindings(host, host.doc.check().map((f) => f.text)))) return;
    const targets = readTargets(host.storage);
    const plan = host.doc.transfer();
    document.body.append(panel.root);
    if (!(await confirmInstructions(host, plan, targets))) return;
    if (plan.empty) return;
    await flash(host, plan, targets, panel);
  } finally {
    panel.root.remove();
    running = false;
    focusBefore?.focus?.();
  }
}

async function flash(host: TransferHost, plan: TransferPlan, targets: TargetSettings, panel: Panel): Promise<void> {
  const record: LightRecord = {
    frames: [], frameIntervalMs: NaN, cancelledDuring: null, hidden: false, wakeLock: "unsupported", fullscreen: false,
  };
  window.robomichiLastTransfer = record;
  const recorder = new LightRecorder();
  record.frames = recorder.frames;
  // The core gives the whole sequence of a transfer cancelled during phase n;
  // what is left to show starts at n, which the cancel ends at once.
  const seq = new LightSequencer(plan.phases as LightPhase[], (n) => {
    const rest = (host.doc.transferAbortedAt(n) as LightPhase[]).slice(n);
    if (rest.length) rest[0] = { ...rest[0], minMs: 0 };
    return rest;
  });

  // Full screen and the wake lock are asked for inside OK's click; either may
  // be refused, and the transfer runs all the same.
  const anchor = takeAnchor();
  const notes: string[] = [];
  let fullscreen = false;
  try {
    if (panel.root.requestFullscreen) {
      await panel.root.requestFullscreen({ navigationUI: "hide" });
      fullscreen = document.fullscreenElement === panel.root;
    }
  } catch { fullscreen = false; }
  if (!fullscreen) notes.push(W.kNoFullscreen);
  record.fullscreen = fullscreen;
  let wakeLock: WakeLockSentinel | null = null;
  try {
    if (navigator.wakeLock) {
      wakeLock = await navigator.wakeLock.request("screen");
      record.wakeLock = "held";
    }
  } catch { record.wakeLock = "refused"; }
  if (!wakeLock) notes.push(W.kNoWakeLock);
  panel.notes.textContent = notes.join(" ");

  placeSquares(panel, targets, anchor);
  panel.gauge.setAttribute("aria-valuemax", String(plan.progressMaximum));
  panel.seconds.hidden = false;
  panel.clock.style.background = panel.data.style.background = "#000";
  panel.clock.hidden = panel.data.hidden = false;
  delete panel.root.dataset.state;
  panel.cancel.focus();
  if (notes.length) host.announce(notes.join(" "));

  await new Promise<void>((resolve) => {
    let raf = 0;
    let shownSeconds = -1;
    let shownProgress = -1;
    const cancel = (): void => seq.cancel();
    const onKey = (e: KeyboardEvent): void => {
      if (e.key === "Escape") { e.preventDefault(); cancel(); }
    };
    const onFullscreen = (): void => { if (fullscreen && !document.fullscreenElement) cancel(); };
    const onVisibility = (): void => {
      if (!document.hidden) return;
      // No frames come while the page is out of sight: the rest cannot be shown.
      record.hidden = true;
      seq.cancel();
      cancelAnimationFrame(raf);
      recorder.add(performance.now(), false, false, -1, true);
      end();
    };
    const end = (): void => {
      document.removeEventListener("keydown", onKey, true);
      document.removeEventListener("fullscreenchange", onFullscreen);
      document.removeEventListener("visibilitychange", onVisibility);
      panel.cancel.removeEventListener("click", cancel);
      resolve();
    };
    panel.cancel.addEventListener("click", cancel);
    document.addEventListener("keydown", onKey, true);
    document.addEventListener("fullscreenchange", onFullscreen);
    document.addEventListener("visibilitychange", onVisibility);
    const frame = (t: number): void => {
      const a = seq.frame(t);
      recorder.add(t, a.clock, a.data, a.phase, a.done);
      if (a.done) {
        panel.clock.hidden = panel.data.hidden = true;
        end();
        return;
      }
      panel.clock.style.background = a.clock ? "#fff" : "#000";
      panel.data.style.background = a.data ? "#fff" : "#000";
      if (a.progress !== shownProgress) {
        shownProgress = a.progress;
        const v = Math.min(a.progress, plan.progressMaximum);
        panel.gauge.setAttribute("aria-valuenow", String(v));
        (panel.gauge.firstElementChild as HTMLElement).style.width = `${(100 * v) / Math.max(1, plan.progressMaximum)}%`;
      }
      const s = wholeSecondsUp(seq.remainingMs(t, 1000 / 60));
      if (s !== shownSeconds) {
        shownSeconds = s;
        panel.seconds.textContent = W.secondsLeft(s);
      }
      raf = requestAnimationFrame(frame);
    };
    raf = requestAnimationFrame(frame);
  });

  record.frameIntervalMs = seq.frameInterval;
  record.cancelledDuring = seq.cancelled ? seq.cancelledDuring : null;
  try { await wakeLock?.release(); } catch { /* already gone */ }
  if (document.fullscreenElement) {
    try { await document.exitFullscreen(); } catch { /* left already */ }
  }
  showEndWords(host, record.hidden ? W.kEndHidden : seq.cancelled ? W.kEndCancelled() : W.kEndDone());
}
