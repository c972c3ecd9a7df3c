// The page: loads the core and the pictures, builds the window, the menu bar
// and the keyboard scheme, keeps the menu in storage and offers it back, and
// fits the window to the screen.
import type { CoreModule, Document, TabIndexes } from "../../src/web/robomichi_core";
import { loadCore } from "./core/load";
import { loadPictures } from "./pictures/pictures";
import { setWords, w, plain } from "./words";
import { MainWindow, CellRef } from "./window/mainwindow";
import { kCaptionHeight, kMenuBarHeight, kWindow } from "./window/geometry";
import { DragController } from "./palette/drag";
import { openCellMenu, CellCommand, cellMenuOpen } from "./grid/cellmenu";
import { digitDialog } from "./dialogs/digitdialog";
import { messageBox, yesNo } from "./dialogs/messages";
import { showListing } from "./dialogs/listing";
import { showAbout, showKeyTable } from "./dialogs/info";
import { dialogOpen } from "./dialogs/modal";
import { MenuBar } from "./menu/menubar";
import { Keyboard } from "./keyboard/keyboard";
import { pickFile, readFile, saveBytes } from "./files/files";
import { pickDropped, windowCaption, imageName } from "./files/names";
import { DraftStore } from "./storage/draft";
import { Announcer } from "./a11y/live";
import { fitFrame, sideAreaPlacement } from "./layout/scale";
import { buildPrintSheet } from "./print/print";
import { menuPicture } from "./print/image";
import { startTransfer } from "./transfer/index";
import { startPreview } from "./preview/index";

const kLongPressMs = 500;
const kSideWidth = 420;

export class App {
  readonly frame: HTMLElement;
  readonly win: MainWindow;
  readonly drag: DragController;
  readonly menubar: MenuBar;
  readonly keyboard: Keyboard;
  readonly announcer: Announcer;
  readonly drafts = new DraftStore();
  scale = 1;
  private note: HTMLElement;
  // A menu given back from storage is loaded like a file, yet it was never
  // saved: it counts as unsaved work until it is saved or another is opened.
  private restored = false;

  constructor(readonly core: CoreModule, readonly doc: Document) {
    this.frame = document.getElementById("frame")!;
    this.frame.style.width = `${kWindow.w}px`;
    this.frame.style.height = `${kWindow.h + kMenuBarHeight}px`;
    this.announcer = new Announcer(document.getElementById("live")!, document.getElementById("alert")!);
    const body = document.getElementById("window")!;
    this.win = new MainWindow(body, core, doc);
    this.note = document.createElement("div");
    this.note.id = "DropNote"; this.note.className = "drop-note"; this.note.hidden = true;
    this.note.setAttribute("aria-hidden", "true");
    this.win.root.appendChild(this.note);

    this.menubar = new MenuBar(document.getElementById("menubar")!, [
      { id: "File1", items: [
        { id: "Open1", run: () => this.open(), keys: "Ctrl+O" },
        { id: "Close1", run: () => this.saveAs(), keys: "Ctrl+S" },
        "separator",
        { id: "Print1", run: () => this.print(), keys: "Ctrl+P" },
        { id: "SaveImage1", run: () => this.saveImage() },
      ] },
      { id: "Edit1", items: [
        { id: "Undo1", run: () => this.undo(), enabled: () => doc.canUndo(), keys: "Ctrl+Z" },
        "separator",
        { id: "InitialMenu1", run: () => doc.initialiseMenu() },
        { id: "InitialTime1", run: () => doc.initialiseTimes() },
        "separator",
        { id: "extShow1", run: () => showListing(this.frame, doc.listing()) },
      ] },
      { id: "Run1", items: [
        { id: "DataSend1", run: () => startTransfer(this.runContext()) },
        { id: "Preview1", run: () => startPreview(this.runContext()), keys: "Alt+Shift+V" },
      ] },
      { id: "Help1", items: [
        { id: "KeyTable1", run: () => showKeyTable(this.frame, core) },
        { id: "Abort1", run: () => showAbout(this.frame, core) },
      ] },
    ]);

    this.drag = new DragController({
      win: this.win, doc,
      toWindow: (x, y) => this.toWindow(x, y),
      announce: (t, u) => this.announcer.say(t, u),
      showNote: (t, c) => this.showNote(t, c),
      hideNote: () => this.hideNote(),
      openDigitDialog: (icon) => this.digitDialog(icon),
      afterDrop: (c) => this.afterDrop(c),
    });
    this.keyboard = new Keyboard(this);
    this.wireCells();
    this.wireFiles();

    doc.setChangeListener(() => this.changed());
    this.win.onTabsChanged = () => this.keep();
    this.updateCaption();
    window.addEventListener("resize", () => this.fit());
    // The run preview's room fills the side area; the window makes room.
    new MutationObserver(() => this.fit()).observe(document.getElementById("side")!, { childList: true });
    this.fit();
    window.addEventListener("beforeunload", (e) => { if (this.unsaved()) { e.preventDefault(); e.returnValue = ""; } });
    window.addEventListener("beforeprint", () => buildPrintSheet(this));
  }

  runContext() {
    return {
      core: this.core, doc: this.doc, side: document.getElementById("side")!, announce: (t: string) => this.announcer.say(t),
      // The run preview's step, lit in the grid; the tab changes only when the child asked to follow.
      showRunningStep: (list: number, step: number, follow: boolean) => {
        document.querySelectorAll(".running-step").forEach((e) => { e.classList.remove("running-step"); e.removeAttribute("aria-current"); });
        if (list < 0 || step < 0) return;
        if (follow && this.win.listTab !== list) this.win.selectList(list, true);
        for (const lane of [1, 2, 3] as const) {
          const cell = this.win.cellElement({ list, lane, step });
          cell?.classList.add("running-step");
          if (lane === 2) cell?.setAttribute("aria-current", "step");
        }
        if (follow) this.win.cellElement({ list, lane: 2, step })?.scrollIntoView({ block: "nearest", inline: "nearest" });
      },
    };
  }

  // Window pixels of a point in the viewport.
  toWindow(clientX: number, clientY: number): { x: number; y: number } {
    const r = this.win.root.getBoundingClientRect();
    return { x: (clientX - r.left) / this.scale, y: (clientY - r.top) / this.scale };
  }

  fit(): void {
    const vw = document.documentElement.clientWidth, vh = window.innerHeight;
    const fw = kWindow.w, fh = kWindow.h + kMenuBarHeight;
    const side = document.getElementById("side")!;
    const sideShown = side.childElementCount > 0;
    const where = sideShown ? sideAreaPlacement(vw, vh, fw, fh, kSideWidth) : "beside";
    const availW = sideShown && where === "beside" ? vw * fw / (fw + kSideWidth) : vw;
    const availH = sideShown && where === "below" ? vh * 2 / 3 : vh;
    const f = fitFrame(availW, availH, fw, fh);
    this.scale = f.scale;
    this.frame.style.transform = `scale(${f.scale})`;
    const wrap = document.getElementById("frame-wrap")!;
    wrap.style.width = `${fw * f.scale}px`;
    wrap.style.height = `${fh * f.scale}px`;
    wrap.style.marginLeft = sideShown ? "0" : `${f.left}px`;
    wrap.style.marginTop = sideShown ? "0" : `${f.top}px`;
    document.documentElement.classList.toggle("page-scrolls", f.scrolls);
    document.getElementById("workspace")!.dataset.side = where;
    document.documentElement.style.setProperty("--scale", String(f.scale));
  }

  private changed(): void {
    this.win.refresh();
    document.dispatchEvent(new Event("robomichi:menu-changed"));
    this.updateCaption();
    this.keep();
    this.keyboard.refreshCarry();
  }

  unsaved(): boolean { return this.restored || this.doc.isModified(); }

  updateCaption(): void {
    document.title = windowCaption(w("TFrmMain"), this.doc.fileName(), this.unsaved());
  }

  // The menu into storage after every change; a saved menu needs no copy.
  keep(): void {
    if (this.unsaved())
      void this.drafts.keep({ bytes: this.doc.saveFile(kCaptionHeight), name: this.doc.fileName(), keptAt: Date.now() });
    else void this.drafts.forget();
  }

  afterDrop(c: CellRef): void {
    const lv = this.win.view.lists[c.list];
    const cells = c.lane === 1 ? lv.repeat : c.lane === 2 ? lv.action : lv.condition;
    this.announcer.say(cells[c.step].name);
  }

  showNote(text: string, near: CellRef | null): void {
    if (text === "") return;
    this.note.textContent = text;
    const box = near ? this.win.cellBox(near) : { x: 264, y: 282, width: 0, height: 0 };
    this.note.style.left = `${Math.max(0, Math.min(box.x, kWindow.w - 260))}px`;
    this.note.style.top = `${Math.min(box.y + box.height + 4, kWindow.h - 40)}px`;
    this.note.hidden = false;
    this.announcer.say(text, true);
  }

  hideNote(): void { this.note.hidden = true; }

  undo(): void {
    if (!this.doc.canUndo()) return;
    const tabs: TabIndexes | null = this.doc.undo();
    if (tabs) this.win.showTabs(tabs.palette, tabs.list);
    this.announcer.say(plain(w("Undo1")));
  }

  async digitDialog(icon: number): Promise<void> {
    if (dialogOpen()) return;
    const v = this.win.view;
    if (icon === 23) {
      const count = await digitDialog(this.frame, this.core, "count", 0, v.repeatCount, (t) => this.announcer.say(t));
      this.doc.editRepeatCount(count);
      if (count !== null) this.announcer.say(this.core.digitValueText("count", count));
    } else {
      const k = icon - 5;
      const t = await digitDialog(this.frame, this.core, "time", k, v.presets[k], (s) => this.announcer.say(s));
      this.doc.editPresetTime(k, t);
      if (t !== null) this.announcer.say(this.core.digitValueText("time", t));
    }
  }

  cellCommand(c: CellRef, cmd: CellCommand): void {
    if (cmd === "erase") this.doc.eraseCell(c.list, c.lane, c.step);
    else if (cmd === "delete") this.doc.deleteStep(c.list, c.lane, c.step);
    else this.doc.insertStep(c.list, c.lane, c.step);
    const el = this.win.cellElement(c);
    if (el) this.announcer.say(el.getAttribute("aria-label") ?? "");
  }

  openCellMenuAt(c: CellRef, clientX?: number, clientY?: number): void {
    const el = this.win.cellElement(c);
    if (!el) return;
    let x: number, y: number;
    if (clientX !== undefined && clientY !== undefined) {
      const r = this.frame.getBoundingClientRect();
      x = (clientX - r.left) / this.scale; y = (clientY - r.top) / this.scale;
    } else {
      const b = this.win.cellBox(c);
      x = b.x + b.width / 2; y = b.y + b.height / 2 + kMenuBarHeight;
    }
    openCellMenu(this.frame, x, y, el, (cmd) => this.cellCommand(c, cmd));
  }

  // Right click, long press (finger or pen) and the context menu on cells.
  private wireCells(): void {
    const area = this.win.gridArea;
    let press: { id: number; x: number; y: number; timer: number; cell: CellRef } | null = null;
    const clear = () => { if (press) { clearTimeout(press.timer); press = null; } };
    area.addEventListener("contextmenu", (e) => {
      e.preventDefault();
      const c = this.win.cellOf(e.target as Element);
      if (c && !cellMenuOpen()) { clear(); this.openCellMenuAt(c, e.clientX, e.clientY); }
    });
    area.addEventListener("pointerdown", (e) => {
      this.hideNote();
      const c = this.win.cellOf(e.target as Element);
      if (!c) return;
      this.keyboard.focusCell(c, false);
      if (e.pointerType === "mouse") return;
      clear();
      const t = window.setTimeout(() => { if (press) { const p = press; press = null; this.openCellMenuAt(p.cell, p.x, p.y); } }, kLongPressMs);
      press = { id: e.pointerId, x: e.clientX, y: e.clientY, timer: t, cell: c };
    });
    area.addEventListener("pointermove", (e) => {
      if (press && e.pointerId === press.id && (Math.abs(e.clientX - press.x) > 10 || Math.abs(e.clientY - press.y) > 10)) clear();
    });
    area.addEventListener("pointerup", clear);
    area.addEventListener("pointercancel", clear);
  }

  private wireFiles(): void {
    const page = document.documentElement;
    page.addEventListener("dragover", (e) => { if (e.dataTransfer?.types.includes("Files")) { e.preventDefault(); e.dataTransfer.dropEffect = "copy"; } });
    page.addEventListener("drop", (e) => {
      const files = e.dataTransfer?.files;
      if (!files || files.length === 0) return;
      e.preventDefault();
      const f = pickDropped([...files]);
      if (f && !dialogOpen()) void this.loadFile(f);
    });
  }

  async open(): Promise<void> {
    const f = await pickFile(".dat");
    if (f) await this.loadFile(f);
  }

  async loadFile(f: File): Promise<void> {
    const bytes = await readFile(f);
    const r = this.doc.loadFile(bytes, f.name);
    if (r.status !== "ok") { await messageBox(this.frame, w("errorTitle"), r.message); return; }
    this.restored = false;
    this.win.showTabs(r.tabs.palette, r.tabs.list);
    this.changed();
  }

  async saveAs(): Promise<void> {
    // The value labels' places as this page lays them out (one caption line high).
    const bytes = this.doc.saveFile(kCaptionHeight);
    const out = await saveBytes(bytes, this.doc.fileName(), w("dataFile"));
    if (out.saved) { this.doc.markSaved(out.name); this.restored = false; this.updateCaption(); this.keep(); }
    else if (out.error) await messageBox(this.frame, w("errorTitle"), out.error);
  }

  print(): void { buildPrintSheet(this); window.print(); }

  async saveImage(): Promise<void> {
    const png = await menuPicture(this);
    await saveBytes(png, imageName(this.doc.fileName()), "PNG", "image/png", ".png");
  }

  // The menu the last visit did not save, offered back.
  async offerDraft(): Promise<void> {
    const d = await this.drafts.load();
    if (!d) return;
    const yes = await yesNo(this.frame, w("TFrmMain"), w("restoreQuestion"), "RestoreQuestion");
    if (!yes) { await this.drafts.forget(); return; }
    this.restored = true;   // before the load, whose change notice keeps it
    const r = this.doc.loadFile(d.bytes, d.name);
    if (r.status === "ok") { this.win.showTabs(r.tabs.palette, r.tabs.list); this.changed(); }
    else { this.restored = false; await this.drafts.forget(); }
  }
}

async function registerWorker(announce: (t: string) => void): Promise<void> {
  if (!("serviceWorker" in navigator)) return;
  try {
    await navigator.serviceWorker.register("sw.js");
    navigator.serviceWorker.addEventListener("message", (e) => {
      const v = (e.data as { version?: string }).version;
      if (!v) return;
      let before: string | null = null;
      try { before = localStorage.getItem("robomichi-version"); localStorage.setItem("robomichi-version", v); } catch { /* private mode */ }
      if (before && before !== v) {
        const n = document.getElementById("VersionNote");
        if (n) { n.textContent = w("newVersion"); n.hidden = false; }
        announce(w("newVersion"));
      }
    });
    // The version this visit runs: the controlling worker's, or on a first
    // visit the one just installed, once it is active.
    const worker = navigator.serviceWorker.controller ?? (await navigator.serviceWorker.ready).active;
    worker?.postMessage("version");
  } catch { /* a page from file: or without a worker still works online */ }
}

export async function startApp(): Promise<void> {
  const [core] = await Promise.all([loadCore(), loadPictures()]);
  setWords(core);
  const doc = new core.Document();
  const app = new App(core, doc);
  document.body.dataset.ready = "1";
  performance.mark("robomichi-ready");
  void registerWorker((t) => app.announcer.say(t));
  await app.offerDraft();
}
