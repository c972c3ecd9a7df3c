// The drag of a palette icon into a list, by mouse, pen or finger (Pointer
// Events). A press arms; a move of more than 10 pixels in x or y starts the
// drag; the drag image follows the pointer (under a finger it floats above
// it, where the child can see it) and the red frame marks the one cell the
// core would let it go to, found by the image's four corners as on the
// desktop. A release drops there, or says why nothing was dropped.
import type { Document, Lane } from "../../../src/web/robomichi_core";
import { MainWindow, CellRef, kLanes } from "../window/mainwindow";
import { kGridArea, corners, inside, Box } from "../window/geometry";
import { showPicture, cursorCss } from "../pictures/pictures";
import { w } from "../words";

const kThreshold = 10;
const kDoubleTapMs = 450;
const kDoubleTapDistance = 20;
const kFingerGap = 24;   // desktop pixels between a finger and the image it carries

interface Armed { pointerId: number; icon: number; code: number; x: number; y: number; }
interface Dragging {
  pointerId: number; icon: number; code: number; touch: boolean;
  grabX: number; grabY: number; width: number; height: number;
  box: Box; eligible: CellRef[]; rects: Box[]; target: CellRef | null;
}

export interface DragHost {
  win: MainWindow;
  doc: Document;
  toWindow(clientX: number, clientY: number): { x: number; y: number };
  announce(text: string, urgent?: boolean): void;
  showNote(text: string, near: CellRef | null): void;
  hideNote(): void;
  openDigitDialog(icon: number): void;
  afterDrop(c: CellRef): void;
}

export class DragController {
  private armed: Armed | null = null;
  private drag: Dragging | null = null;
  private lastTap: { icon: number; time: number; x: number; y: number } | null = null;
  private frameRequest = 0;
  private pending: { x: number; y: number } | null = null;
  // For the benchmark: the input time of the move each frame shows.
  lastMoveTime = 0;

  constructor(private host: DragHost) {
    for (const [icon, e] of host.win.icons) {
      e.addEventListener("pointerdown", (ev) => this.press(ev, icon));
      e.addEventListener("pointermove", (ev) => this.move(ev));
      e.addEventListener("pointerup", (ev) => this.release(ev, icon));
      e.addEventListener("pointercancel", (ev) => this.cancel(ev));
      e.addEventListener("lostpointercapture", (ev) => { if (this.drag?.pointerId === ev.pointerId) this.cancel(ev); });
      e.style.cursor = cursorCss("cursor-palette", "default");
    }
  }

  get dragging(): boolean { return this.drag !== null; }

  private codeOf(icon: number): number {
    return Number(this.host.win.icons.get(icon)?.dataset.code ?? 0);
  }

  private press(ev: PointerEvent, icon: number): void {
    if (!ev.isPrimary || (ev.pointerType === "mouse" && ev.button !== 0) || this.drag) return;
    ev.preventDefault();
    this.host.hideNote();
    const p = this.host.toWindow(ev.clientX, ev.clientY);
    this.armed = { pointerId: ev.pointerId, icon, code: this.codeOf(icon), x: p.x, y: p.y };
    (ev.currentTarget as HTMLElement).setPointerCapture(ev.pointerId);
  }

  private move(ev: PointerEvent): void {
    const p = this.host.toWindow(ev.clientX, ev.clientY);
    if (this.armed && ev.pointerId === this.armed.pointerId && !this.drag) {
      if (Math.abs(p.x - this.armed.x) > kThreshold || Math.abs(p.y - this.armed.y) > kThreshold) {
        const a = this.armed;
        this.armed = null;
        this.start(a, p, ev.pointerType === "touch");
      }
    }
    if (this.drag && ev.pointerId === this.drag.pointerId) {
      ev.preventDefault();
      this.lastMoveTime = ev.timeStamp;
      // One placement per frame: the newest position wins.
      this.pending = p;
      if (!this.frameRequest) this.frameRequest = requestAnimationFrame(() => { this.frameRequest = 0; if (this.pending) this.follow(this.pending); });
    }
  }

  private start(a: Armed, p: { x: number; y: number }, touch: boolean): void {
    const win = this.host.win;
    const iconEl = win.icons.get(a.icon)!;
    const small = a.icon === 23 || a.icon === 24;
    const view = win.paletteIcons.find((i) => i.icon === a.icon)!;
    let width = view.width, height = view.height, grabX: number, grabY: number;
    if (small) {
      width = 28; height = 28;
      grabX = Math.trunc(width / 2); grabY = Math.trunc(height / 2);
      showPicture(win.dragPicture, a.icon === 23 ? `repeat-${win.view.repeatCount}` : "repeat-start");
    } else {
      const origin = this.iconOrigin(iconEl);
      grabX = a.x - origin.x; grabY = a.y - origin.y;
      showPicture(win.dragPicture, iconEl.dataset.picture ?? "");
    }
    win.dragCaption.textContent = a.icon >= 5 && a.icon <= 13 ? win.view.presetCaptions[a.icon - 5] : "";
    win.dragCaption.hidden = !(a.icon >= 5 && a.icon <= 13);
    win.dragImage.style.width = `${width}px`;
    win.dragImage.style.height = `${height}px`;
    // The cells that would take the icon: the core's placement rules, asked
    // once, since nothing changes the menu while a drag runs.
    const eligible: CellRef[] = [];
    const list = win.listTab;
    for (const lane of kLanes) {
      const n = win.cellCount(list, lane);
      for (let step = 0; step < n; step++)
        if (this.host.doc.dropRefusal(list, lane, step, a.code) === 0) eligible.push({ list, lane, step });
    }
    // Their places inside the list, asked once too; a move only adds the scroll.
    const rects = eligible.map((c) => { const r = win.core.cellRect(c.list, c.lane, c.step); return { x: kGridArea.x + r.x, y: kGridArea.y + r.y, width: r.width, height: r.height }; });
    this.drag = { pointerId: a.pointerId, icon: a.icon, code: a.code, touch, grabX, grabY, width, height, box: { x: 0, y: 0, width, height }, eligible, rects, target: null };
    document.documentElement.classList.add("dragging");
    document.documentElement.style.setProperty("--drag-cursor", cursorCss("cursor-drag", "grabbing"));
    win.dragImage.hidden = false;
    this.follow(p);
  }

  private iconOrigin(iconEl: HTMLElement): { x: number; y: number } {
    const r = iconEl.getBoundingClientRect();
    return this.host.toWindow(r.left, r.top);
  }

  private follow(p: { x: number; y: number }): void {
    const d = this.drag;
    if (!d) return;
    let x = Math.round(p.x - d.grabX), y = Math.round(p.y - d.grabY);
    if (d.touch) { x = Math.round(p.x - d.width / 2); y = Math.round(p.y - d.height - kFingerGap); }
    d.box = { x, y, width: d.width, height: d.height };
    // The list's scroll is read before the image moves, so a move costs no
    // layout of its own.
    const scroll = this.host.win.boxes[this.host.win.listTab].scrollLeft;
    this.host.win.dragImage.style.transform = `translate(${x}px, ${y}px)`;
    this.findTarget(scroll);
  }

  // The placement rules' geometry: every corner inside the list area, and
  // exactly one eligible cell touched by a corner.
  private findTarget(scroll: number): void {
    const d = this.drag!;
    const win = this.host.win;
    const area: Box = { x: kGridArea.x, y: kGridArea.y, width: kGridArea.w, height: kGridArea.h };
    const pts = corners(d.box);
    let target: CellRef | null = null;
    if (pts.every((q) => inside(q, area))) {
      let hits = 0;
      for (let i = 0; i < d.eligible.length; i++) {
        const r = d.rects[i];
        const shifted = { x: r.x - scroll, y: r.y, width: r.width, height: r.height };
        if (pts.some((q) => inside(q, shifted))) { hits++; target = d.eligible[i]; if (hits > 1) break; }
      }
      if (hits !== 1) target = null;
    }
    const same = target && d.target && target.list === d.target.list && target.lane === d.target.lane && target.step === d.target.step;
    if (same) return;
    d.target = target;
    win.showFrame(target);
  }

  private release(ev: PointerEvent, icon: number): void {
    if (this.armed && ev.pointerId === this.armed.pointerId) {
      this.armed = null;
      this.tap(ev, icon);
      return;
    }
    const d = this.drag;
    if (!d || ev.pointerId !== d.pointerId) return;
    if (this.pending) { this.follow(this.pending); this.pending = null; }
    this.finish();
    if (d.target) {
      const t = d.target;
      this.host.doc.dropIcon(t.list, t.lane, t.step, d.code);
      this.host.afterDrop(t);
    } else {
      this.explain(d);
    }
  }

  private cancel(ev: PointerEvent): void {
    if (this.armed?.pointerId === ev.pointerId) this.armed = null;
    if (this.drag?.pointerId === ev.pointerId) this.finish();
  }

  private finish(): void {
    const win = this.host.win;
    this.drag = null;
    this.pending = null;
    if (this.frameRequest) { cancelAnimationFrame(this.frameRequest); this.frameRequest = 0; }
    win.dragImage.hidden = true;
    win.showFrame(null);
    document.documentElement.classList.remove("dragging");
  }

  // Why a drop went nowhere: the core's reason for the cell under the image,
  // or that it touched two cells, or that it was not over the list.
  private explain(d: Dragging): void {
    const win = this.host.win;
    const pts = corners(d.box);
    const area: Box = { x: kGridArea.x, y: kGridArea.y, width: kGridArea.w, height: kGridArea.h };
    if (!pts.some((q) => inside(q, area))) return;   // not over the lists: put back, as on the desktop
    const eligibleHits = d.eligible.filter((c) => pts.some((q) => inside(q, win.cellBox(c))));
    if (eligibleHits.length > 1) { this.host.showNote(w("dropTwoCells"), eligibleHits[0]); return; }
    const centre = { x: d.box.x + d.box.width / 2, y: d.box.y + d.box.height / 2 };
    let under: CellRef | null = null;
    const list = win.listTab;
    for (const lane of kLanes) {
      for (let step = 0; step < win.cellCount(list, lane) && !under; step++) {
        const c = { list, lane, step };
        if (win.cellElement(c)?.hidden) continue;
        if (inside(centre, win.cellBox(c))) under = c;
      }
    }
    if (!under) { this.host.showNote(w("dropNowhere"), null); return; }
    const text = this.host.doc.dropRefusalText(under.list, under.lane, under.step, d.code);
    this.host.showNote(text !== "" ? text : w("dropNowhere"), under);
  }

  // A tap or click without a drag; two on one time preset or the repeat icon
  // open its dialog, as a double click does.
  private tap(ev: PointerEvent, icon: number): void {
    const p = this.host.toWindow(ev.clientX, ev.clientY);
    const last = this.lastTap;
    if (last && last.icon === icon && ev.timeStamp - last.time <= kDoubleTapMs &&
        Math.abs(p.x - last.x) <= kDoubleTapDistance && Math.abs(p.y - last.y) <= kDoubleTapDistance) {
      this.lastTap = null;
      if ((icon >= 5 && icon <= 13) || icon === 23) this.host.openDigitDialog(icon);
      return;
    }
    this.lastTap = { icon, time: ev.timeStamp, x: p.x, y: p.y };
  }

  // For the keyboard carry: whether the carried icon may go to this cell.
  static canDrop(doc: Document, c: CellRef, code: number): boolean { return doc.dropRefusal(c.list, c.lane, c.step, code) === 0; }
}

export type { Lane };
