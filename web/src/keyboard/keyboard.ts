// The desktop's keyboard scheme in the browser: F6 between the palette and
// the lists, arrows through the palette's icons and the lists' cells (each
// remembers its place), Enter or Space to carry an icon into a list and Enter
// to put it down (Escape puts it back), Delete to erase, the Menu key or
// Shift+F10 for the cell menu, F2 for a preset's or the count's dialog, and
// the commands' own keys.
import type { App } from "../app";
import type { CellRef } from "../window/mainwindow";
import { kLanes } from "../window/mainwindow";
import { DragController } from "../palette/drag";
import { dialogOpen } from "../dialogs/modal";
import { cellMenuOpen } from "../grid/cellmenu";
import { w } from "../words";

export class Keyboard {
  private icon = [1, 23];                       // the focused icon per palette page
  private cell: CellRef[] = [0, 1, 2].map((list) => ({ list, lane: 2 as const, step: 0 }));
  private carried: { icon: number; code: number } | null = null;

  constructor(private app: App) {
    document.addEventListener("keydown", (e) => this.key(e));
    for (const [icon, el] of app.win.icons) {
      el.addEventListener("focus", () => { this.icon[this.pageOf(icon)] = icon; this.rove(); });
      el.addEventListener("keydown", (e) => this.paletteKey(e, icon));
    }
    for (const el of app.win.cells.values()) {
      el.addEventListener("keydown", (e) => this.cellKey(e));
      el.addEventListener("focus", () => { const c = app.win.cellOf(el); if (c) { this.cell[c.list] = c; this.rove(); this.showCarryFrame(); } });
    }
    for (const tab of document.querySelectorAll<HTMLElement>("[role=tab]")) tab.addEventListener("keydown", (e) => this.tabKey(e, tab));
    this.rove();
  }

  private pageOf(icon: number): number { return this.app.win.paletteIcons.find((i) => i.icon === icon)?.page ?? 0; }

  // One tab stop per pane: the remembered icon of the shown page, the
  // remembered cell of the shown list.
  rove(): void {
    const win = this.app.win;
    for (const [icon, el] of win.icons) el.tabIndex = icon === this.icon[win.paletteTab] ? 0 : -1;
    const here = this.cell[win.listTab];
    for (const el of win.cells.values()) el.tabIndex = -1;
    const c = win.cellElement(here);
    if (c) c.tabIndex = 0;
  }

  focusCell(c: CellRef, reveal = true): void {
    this.cell[c.list] = c;
    this.rove();
    const el = this.app.win.cellElement(c);
    if (reveal) this.app.win.reveal(c);
    el?.focus({ preventScroll: true });
  }

  private focusIcon(icon: number): void {
    const el = this.app.win.icons.get(icon);
    if (!el || el.hidden) return;
    this.icon[this.pageOf(icon)] = icon;
    this.rove();
    el.focus();
  }

  refreshCarry(): void { this.rove(); this.showCarryFrame(); }

  private showCarryFrame(): void {
    if (!this.carried) return;
    const c = this.cell[this.app.win.listTab];
    this.app.win.showFrame(DragController.canDrop(this.app.doc, c, this.carried.code) ? c : null);
  }

  private key(e: KeyboardEvent): void {
    if (dialogOpen() || cellMenuOpen()) return;
    const app = this.app;
    if (app.menubar.handleAccessKey(e)) { e.preventDefault(); return; }
    const ctrl = e.ctrlKey || e.metaKey;
    if (ctrl && !e.altKey && !e.shiftKey) {
      const k = e.key.toLowerCase();
      if (k === "o") { e.preventDefault(); void app.open(); return; }
      if (k === "s") { e.preventDefault(); void app.saveAs(); return; }
      if (k === "p") { e.preventDefault(); app.print(); return; }
      if (k === "z") { if (!(e.target instanceof HTMLInputElement)) { e.preventDefault(); app.undo(); } return; }
    }
    if (e.altKey && e.shiftKey && e.code === "KeyV") { e.preventDefault(); document.getElementById("Preview1")?.click(); return; }
    if (e.key === "F6") {
      e.preventDefault();
      const inPalette = (document.activeElement as HTMLElement | null)?.closest("#FlatTab1");
      if (inPalette) this.focusCell(this.cell[app.win.listTab]);
      else this.focusIcon(this.icon[app.win.paletteTab]);
    }
  }

  private paletteKey(e: KeyboardEvent, icon: number): void {
    const win = this.app.win;
    const page = win.paletteTab;
    const icons = win.paletteIcons.filter((i) => i.page === page && !win.icons.get(i.icon)?.hidden);
    const me = icons.find((i) => i.icon === icon)!;
    const dir: Record<string, [number, number]> = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    // Ctrl+PgUp / Ctrl+PgDn, and Alt+Shift+PgUp / PgDn where the browser
    // keeps Ctrl+PgUp / PgDn for its own tabs.
    if ((e.ctrlKey || (e.altKey && e.shiftKey)) && (e.key === "PageUp" || e.key === "PageDown")) {
      e.preventDefault();
      const other = page === 0 ? 1 : 0;
      if (other === 1 && win.listTab !== 0) return;
      win.selectPalette(other, true);
      this.focusIcon(this.icon[other]);
      return;
    }
    if (dir[e.key]) {
      e.preventDefault();
      const [dx, dy] = dir[e.key];
      let best: number | null = null, bestScore = Infinity;
      for (const i of icons) {
        const ax = i.x - me.x, ay = i.y - me.y;
        const along = ax * dx + ay * dy;
        if (along <= 0) continue;
        const across = Math.abs(ax * dy) + Math.abs(ay * dx);
        const score = along + 2 * across;
        if (score < bestScore) { bestScore = score; best = i.icon; }
      }
      if (best !== null) this.focusIcon(best);
    } else if (e.key === "Home" || e.key === "End") {
      e.preventDefault();
      this.focusIcon((e.key === "Home" ? icons[0] : icons[icons.length - 1]).icon);
    } else if (e.key === "Enter" || e.key === " ") {
      e.preventDefault();
      this.carried = { icon, code: Number(win.icons.get(icon)!.dataset.code) };
      this.app.announcer.say(this.app.doc.carryDescription(this.carried.code, win.listTab, this.cell[win.listTab].lane, this.cell[win.listTab].step));
      this.focusCell(this.cell[win.listTab]);
    } else if (e.key === "F2") {
      if ((icon >= 5 && icon <= 13) || icon === 23) { e.preventDefault(); void this.app.digitDialog(icon); }
    }
  }

  private cellKey(e: KeyboardEvent): void {
    const win = this.app.win;
    const c = win.cellOf(e.target as Element);
    if (!c) return;
    const lanes = c.list === 0 ? kLanes : kLanes.filter((l) => l !== 1);
    const count = (lane: number) => Math.min(win.cellCount(c.list, lane as 1 | 2 | 3), c.list === 0 ? 24 : 8);
    const move = (step: number, lane = c.lane) => this.focusCell({ list: c.list, lane, step: Math.max(0, Math.min(count(lane) - 1, step)) });
    // Alt+Shift+→ / ← for the next or previous list, where the browser keeps
    // Ctrl+Tab for its own tabs.
    if (e.altKey && e.shiftKey && (e.key === "ArrowRight" || e.key === "ArrowLeft")) {
      e.preventDefault();
      this.nextList(e.key === "ArrowRight" ? 1 : 2);
      return;
    }
    switch (e.key) {
      case "ArrowLeft": move(c.step - 1); break;
      case "ArrowRight": move(c.step + 1); break;
      case "Home": move(0); break;
      case "End": move(count(c.lane) - 1); break;
      case "PageUp": move(c.step - 8); break;
      case "PageDown": move(c.step + 8); break;
      case "ArrowUp": { const i = lanes.indexOf(c.lane); if (i > 0) move(c.step, lanes[i - 1]); break; }
      case "ArrowDown": { const i = lanes.indexOf(c.lane); if (i < lanes.length - 1) move(c.step, lanes[i + 1]); break; }
      case "Enter":
        if (!this.carried) return;
        if (DragController.canDrop(this.app.doc, c, this.carried.code)) {
          const code = this.carried.code;
          this.carried = null;
          win.showFrame(null);
          this.app.doc.dropIcon(c.list, c.lane, c.step, code);
          this.app.afterDrop(c);
        } else this.app.showNote(this.app.doc.dropRefusalText(c.list, c.lane, c.step, this.carried.code), c);
        break;
      case "Escape":
        if (!this.carried) return;
        { const icon = this.carried.icon; this.carried = null; win.showFrame(null); this.focusIcon(icon); }
        break;
      case "Delete": this.app.cellCommand(c, "erase"); break;
      case "ContextMenu": this.app.openCellMenuAt(c); break;
      case "F10": if (!e.shiftKey) return; this.app.openCellMenuAt(c); break;
      case "Tab":
        if (!e.ctrlKey) return;
        this.nextList(e.shiftKey ? 2 : 1);
        break;
      default: return;
    }
    e.preventDefault();
  }

  private nextList(by: number): void {
    const win = this.app.win;
    const n = (win.listTab + by) % 3;
    if (n !== 0 && win.paletteTab === 1) win.selectPalette(0, true);
    win.selectList(n, true);
    this.focusCell(this.cell[n]);
  }

  private tabKey(e: KeyboardEvent, tab: HTMLElement): void {
    const strip = tab.parentElement!;
    const tabs = [...strip.querySelectorAll<HTMLElement>("[role=tab]")].filter((t) => !t.hidden);
    const i = tabs.indexOf(tab);
    let j = -1;
    if (e.key === "ArrowRight" || e.key === "ArrowDown") j = Math.min(tabs.length - 1, i + 1);
    else if (e.key === "ArrowLeft" || e.key === "ArrowUp") j = Math.max(0, i - 1);
    else if (e.key === "Home") j = 0;
    else if (e.key === "End") j = tabs.length - 1;
    if (j < 0) return;
    e.preventDefault();
    tabs[j].click();
    tabs[j].focus();
  }
}

export { w };
