// The main window: the palette with its two pages, the three lists with their
// tab strip, the lane headers, the transfer position panel. It shows what the
// core's document holds and updates only from the document's change notice;
// the tab rules (the applied page and the sub-lists exclude each other) are
// the window's.
import type { CellView, CoreModule, Document, Lane, ListView, MenuView, PaletteIconView } from "../../../src/web/robomichi_core";
import { showPicture, pictureInfo } from "../pictures/pictures";
import { w, plain } from "../words";
import { SpreadBar } from "./spreadBar";
import {
  kGridArea, kLaneHeaderLeft, kListTab, kPaletteTab, kPositionPanel, kScrollBar, kWindow, captionBox,
} from "./geometry";

export const kLanes: Lane[] = [1, 2, 3];
const kLaneName: Record<Lane, string> = { 1: "repeat", 2: "action", 3: "condition" };
const kListColour = ["rgb(201,229,253)", "rgb(150,206,253)", "rgb(100,183,253)"];

export interface CellRef { list: number; lane: Lane; step: number; }

// A palette icon with its place on its page and its picture's size.
export interface PlacedIcon extends PaletteIconView { x: number; y: number; width: number; height: number; }

export function cellId(c: CellRef): string { return `MlxImg${c.lane}${c.list}${c.step}`; }

function el<K extends keyof HTMLElementTagNameMap>(tag: K, props: Record<string, string> = {}, parent?: HTMLElement): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(props)) {
    if (k === "class") e.className = v; else if (k === "text") e.textContent = v; else e.setAttribute(k, v);
  }
  parent?.appendChild(e);
  return e;
}

function place(e: HTMLElement, x: number, y: number, width?: number, height?: number): void {
  e.style.left = `${x}px`; e.style.top = `${y}px`;
  if (width !== undefined) e.style.width = `${width}px`;
  if (height !== undefined) e.style.height = `${height}px`;
}

export class MainWindow {
  readonly root: HTMLElement;
  readonly gridArea: HTMLElement;
  readonly boxes: HTMLElement[] = [];
  readonly frames: HTMLElement[] = [];
  readonly cells = new Map<string, HTMLElement>();
  readonly icons = new Map<number, HTMLElement>();
  readonly dragImage: HTMLElement;
  readonly dragPicture: HTMLElement;
  readonly dragCaption: HTMLElement;
  readonly positionPanel: HTMLElement;
  readonly spreadBar: SpreadBar;
  readonly scrollBar: HTMLInputElement;
  paletteTab = 0;
  listTab = 0;
  paletteIcons: PlacedIcon[] = [];
  view!: MenuView;
  private pages: HTMLElement[] = [];
  private paletteTabs: HTMLElement[] = [];
  private listTabs: HTMLElement[] = [];
  private headers: HTMLElement[] = [];
  private presetCaptions: HTMLElement[] = [];
  private countCaption!: HTMLElement;
  private labels = new Map<string, HTMLElement>();
  onTabsChanged: () => void = () => {};

  constructor(host: HTMLElement, readonly core: CoreModule, readonly doc: Document) {
    this.root = el("div", { id: "TFrmMain", class: "mainwindow", role: "group", "aria-label": w("TFrmMain.client") }, host);
    place(this.root, 0, 0, kWindow.w, kWindow.h);

    this.positionPanel = el("div", { id: "FlatPanel3", class: "position-panel", role: "region", "aria-label": w("FlatPanel3") }, this.root);
    place(this.positionPanel, kPositionPanel.x, kPositionPanel.y, kPositionPanel.w, kPositionPanel.h);
    // Its caption and the two targets where the robot's sensors sit (the
    // transfer room moves them with the sensor spread).
    const caption = el("div", { id: "TntPanel1", class: "panel-caption", text: w("TntPanel1") }, this.positionPanel);
    place(caption, 16, 8, 185, 23);
    for (const [id, top] of [["FlatImage37", 120], ["FlatImage38", 220]] as const) {
      const t = el("div", { id, class: "target picture", "aria-hidden": "true" }, this.positionPanel);
      t.dataset.homeTop = String(top);
      place(t, 48, top, 110, 109);
      showPicture(t, "target");
    }
    this.spreadBar = new SpreadBar(this.positionPanel);

    this.buildPalette();
    this.gridArea = this.buildLists();
    this.scrollBar = this.buildScrollBar();

    this.dragImage = el("div", { id: "Panel1", class: "drag-image", "aria-hidden": "true" }, this.root);
    this.dragPicture = el("div", { id: "FlatImage31", class: "picture" }, this.dragImage);
    this.dragCaption = el("div", { id: "Label155", class: "caption" }, this.dragImage);
    this.dragImage.hidden = true;

    this.refresh();
    this.selectList(0);
  }

  // ---------------------------------------------------------------- palette
  private buildPalette(): void {
    const t = kPaletteTab;
    const tab = el("div", { id: "FlatTab1", class: "palette-tab" }, this.root);
    place(tab, t.x, t.y, t.w, t.h);
    const strip = el("div", { class: "palette-strip", role: "tablist", "aria-orientation": "vertical", "aria-label": w("FlatTab1") }, tab);
    for (let p = 0; p < 2; p++) {
      const caption = w(`FlatTab1.${p}`);
      const b = el("div", { id: `FlatTab1-tab${p}`, class: "palette-tabbutton", role: "tab", "aria-label": caption.replace(/ /g, ""), "aria-controls": `FlatPanel${p + 1}` }, strip);
      for (const ch of caption.replace(/ /g, "")) el("span", { text: ch }, b);
      place(b, 0, p * (t.tabH + t.spacing), t.tabW, t.tabH);
      b.addEventListener("click", () => this.selectPalette(p, true));
      this.paletteTabs.push(b);
      const page = el("div", { id: `FlatPanel${p + 1}`, class: "palette-page", role: "tabpanel", "aria-label": w(`FlatPanel${p + 1}`) }, tab);
      place(page, t.tabW, 0, t.w - t.tabW, t.h);
      this.pages.push(page);
    }
    const [basic, applied] = this.pages;
    const heading = (key: string, x: number, y: number) => { const h = el("div", { class: "palette-heading", text: w(key), "aria-hidden": "true" }, basic); place(h, x, y); };
    heading("headingMotion", 80, 16); heading("headingTime", 272, 16); heading("headingLight", 440, 16);
    for (const [x, y, fw] of [[51, 66, 177], [243, 66, 177], [435, 66, 94]]) {
      const f = el("div", { class: "palette-frame", "aria-hidden": "true" }, applied); place(f, x, y, fw, 97);
    }

    this.paletteIcons = this.core.palette(this.doc).map((v) => {
      const size = pictureInfo(v.picture) ?? { w: 55, h: 55 };
      return { ...v, width: size.w, height: size.h };
    });
    for (const icon of this.paletteIcons) {
      const page = this.pages[icon.page];
      const b = el("div", { id: `FlatImage${icon.icon}`, class: "palette-icon picture", role: "button", tabindex: "-1", "aria-label": icon.name }, page);
      b.dataset.icon = String(icon.icon);
      b.dataset.code = String(icon.code);
      place(b, icon.x, icon.y, icon.width, icon.height);
      showPicture(b, icon.picture);
      this.icons.set(icon.icon, b);
      if (icon.icon >= 5 && icon.icon <= 13) {
        const k = icon.icon - 5;
        const c = el("div", { id: `Label${73 + k}`, class: "caption time-caption", "aria-hidden": "true" }, page);
        const box = captionBox(icon.x, icon.y, icon.height, 0, 0);
        place(c, box.x, box.y, box.w, box.h);
        this.presetCaptions[k] = c;
      }
      if (icon.icon === 23) {
        const c = el("div", { id: "Label154", class: "caption count-caption", "aria-hidden": "true" }, page);
        const box = captionBox(icon.x, icon.y, icon.height, 0, -9);
        place(c, box.x, box.y, box.w, box.h);
        this.countCaption = c;
      }
    }
  }

  // ---------------------------------------------------------------- lists
  private buildLists(): HTMLElement {
    const t = kListTab;
    const tab = el("div", { id: "FlatTab2", class: "list-tab" }, this.root);
    place(tab, t.x, t.y, t.w, t.h);
    const strip = el("div", { class: "list-strip", role: "tablist", "aria-label": w("FlatTab2") }, tab);
    const area = el("div", { class: "grid-area" }, this.root);
    place(area, kGridArea.x, kGridArea.y, kGridArea.w, kGridArea.h);
    const menu = this.doc.menu();
    for (let list = 0; list < 3; list++) {
      const lv = menu.lists[list];
      const b = el("div", { id: `FlatTab2-tab${list}`, class: "list-tabbutton", role: "tab", text: lv.title, "aria-controls": `ScrollBox${list + 1}` }, strip);
      b.addEventListener("click", () => this.selectList(list, true));
      this.listTabs.push(b);
      const box = el("div", { id: `ScrollBox${list + 1}`, class: "scroll-box", role: "tabpanel", "aria-label": lv.name }, area);
      box.style.background = kListColour[list];
      place(box, 0, 0, kGridArea.w, kGridArea.h);
      const content = el("div", { class: "scroll-content" }, box);
      this.boxes.push(box);
      this.buildGrid(list, lv, content);
      const frame = el("div", { class: "drop-frame", "aria-hidden": "true" }, content);
      frame.hidden = true;
      this.frames.push(frame);
      box.addEventListener("scroll", () => { if (list === this.listTab) this.scrollBar.value = String(box.scrollLeft); });
    }
    const lane = (id: string, y: number, h: number) => { const e = el("div", { id, class: "lane-header picture", role: "img" }, this.root); place(e, kLaneHeaderLeft, y, 30, h); return e; };
    const r0 = this.core.cellRect(0, 1, 0), a0 = this.core.cellRect(0, 2, 0), c0 = this.core.cellRect(0, 3, 0);
    this.headers = [lane("FlatImage28", kGridArea.y + r0.y, r0.height), lane("FlatImage29", kGridArea.y + a0.y, a0.height), lane("FlatImage30", kGridArea.y + c0.y, c0.height)];
    this.showHeader(2, "header-condition");
    return area;
  }

  private buildGrid(list: number, lv: ListView, content: HTMLElement): void {
    let right = 0;
    const grid = el("div", { class: "grid", role: "grid", "aria-label": lv.name }, content);
    for (const lane of kLanes) {
      const cells = lane === 1 ? lv.repeat : lane === 2 ? lv.action : lv.condition;
      const row = el("div", { role: "row", class: "grid-row" }, grid);
      cells.forEach((_c: CellView, step: number) => {
        const r = this.core.cellRect(list, lane, step);
        const c = el("div", { id: cellId({ list, lane, step }), class: `cell picture lane-${kLaneName[lane]}`, role: "gridcell", tabindex: "-1" }, row);
        c.dataset.list = String(list); c.dataset.lane = String(lane); c.dataset.step = String(step);
        place(c, r.x, r.y, r.width, r.height);
        if (list !== 0 && lane === 1) c.hidden = true;
        this.cells.set(c.id, c);
        right = Math.max(right, r.x + r.width);
      });
    }
    const rep0 = this.core.cellRect(list, 1, 0);
    lv.action.forEach((_c: CellView, step: number) => {
      const cond = this.core.cellRect(list, 3, step);
      const rep = this.core.cellRect(list, 1, step);
      const label = el("div", { id: `MlxLbl1${list}${step}`, class: "caption value-label", "aria-hidden": "true" }, content);
      const box = captionBox(cond.x, cond.y, cond.height, -3, -1);
      place(label, box.x, box.y, box.w, box.h);
      label.dataset.list = String(list); label.dataset.lane = "3"; label.dataset.step = String(step);
      this.labels.set(label.id, label);
      const number = el("div", { id: `MlxLbl2${list}${step}`, class: "caption step-number", text: String(step + 1), "aria-hidden": "true" }, content);
      place(number, cond.x + 14, rep.y + Math.trunc((rep.height - 13) / 2), rep0.width, 13);
    });
    if (list === 0) {
      const last = this.core.cellRect(0, 1, 24);
      const cover = el("div", { id: "FlatImage46", class: "end-cover picture", "aria-hidden": "true" }, content);
      const info = pictureInfo("end-cover");
      place(cover, last.x - 1, last.y - 1, info?.w ?? 31, info?.h ?? 30);
      showPicture(cover, "end-cover");
    }
    content.style.width = `${right + 10}px`;
  }

  private buildScrollBar(): HTMLInputElement {
    const s = kScrollBar;
    const bar = el("input", { id: "FlatScrollbar1", class: "scroll-bar", type: "range", min: "0", step: "1", "aria-label": w("FlatScrollbar1") }, this.root);
    place(bar, s.x, s.y, s.w, s.h);
    bar.addEventListener("input", () => { this.boxes[this.listTab].scrollLeft = Number(bar.value); });
    return bar;
  }

  private updateScrollBar(): void {
    const box = this.boxes[this.listTab];
    this.scrollBar.max = String(Math.max(0, box.scrollWidth - 570));
    this.scrollBar.step = "1";
    this.scrollBar.value = String(box.scrollLeft);
    this.scrollBar.hidden = this.listTab !== 0;
  }

  // ---------------------------------------------------------------- tabs
  selectPalette(p: number, byUser = false): void {
    if (p === 1 && this.listTab !== 0) return;
    this.paletteTab = p;
    this.pages.forEach((page, i) => { page.hidden = i !== p; });
    this.paletteTabs.forEach((b, i) => { b.setAttribute("aria-selected", String(i === p)); b.tabIndex = i === p ? 0 : -1; });
    this.listTabs[1].hidden = this.listTabs[2].hidden = p === 1;
    if (byUser) this.tabsChanged();
  }

  selectList(n: number, byUser = false): void {
    if (n !== 0 && this.paletteTab === 1 && byUser) return;
    this.listTab = n;
    this.boxes.forEach((b, i) => { b.hidden = i !== n; });
    this.listTabs.forEach((b, i) => { b.setAttribute("aria-selected", String(i === n)); b.tabIndex = i === n ? 0 : -1; });
    const sensorRef = this.icons.get(22);
    if (sensorRef) sensorRef.hidden = n !== 0;
    this.updateScrollBar();
    this.selectPalette(0);
    this.paletteTabs[1].hidden = n !== 0;
    this.showHeader(0, n === 0 ? "header-repeat-main" : n === 1 ? "header-repeat-sub1" : "header-repeat-sub2");
    this.showHeader(1, n === 0 ? "header-action-main" : "header-action-sub");
    if (byUser) this.tabsChanged();
  }

  private showHeader(i: number, key: string): void {
    showPicture(this.headers[i], key);
    this.headers[i].setAttribute("aria-label", w(key));
  }

  // Tabs as a stored menu or an undo gives them: the list first shown, and the
  // palette page only where the list allows it (a pair the program never makes
  // shows the stored list on page 0 with every list tab).
  showTabs(palette: number, list: number): void {
    const l = Math.min(Math.max(list, 0), 2);
    this.selectList(l);
    if (l === 0 && palette >= 1) this.selectPalette(1);
    this.tabsChanged();
  }

  private tabsChanged(): void {
    this.doc.setTabIndexes(this.paletteTab, this.listTab);
    this.onTabsChanged();
  }

  // ---------------------------------------------------------------- refresh
  refresh(): void {
    this.view = this.doc.menu();
    const v = this.view;
    v.presetCaptions.forEach((c, k) => { if (this.presetCaptions[k]) this.presetCaptions[k].textContent = c; });
    this.countCaption.textContent = v.repeatCountCaption;
    for (const icon of this.core.palette(this.doc)) {
      const b = this.icons.get(icon.icon);
      if (b) { b.setAttribute("aria-label", icon.name); showPicture(b, icon.picture); }
    }
    v.lists.forEach((lv, list) => {
      for (const lane of kLanes) {
        const cells = lane === 1 ? lv.repeat : lane === 2 ? lv.action : lv.condition;
        cells.forEach((cv, step) => {
          const c = this.cells.get(cellId({ list, lane, step }));
          if (!c) return;
          showPicture(c, cv.picture);
          c.setAttribute("aria-label", cv.name);
          c.dataset.code = String(cv.code);
        });
      }
      lv.labels.forEach((lab, step) => {
        const e = this.labels.get(`MlxLbl1${list}${step}`);
        if (!e) return;
        e.textContent = lab.caption;
        e.hidden = !lab.shown;
      });
    });
    this.updateScrollBar();
  }

  cellOf(e: Element | null): CellRef | null {
    const c = e?.closest<HTMLElement>(".cell, .value-label");
    if (!c || c.dataset.list === undefined) return null;
    return { list: Number(c.dataset.list), lane: Number(c.dataset.lane) as Lane, step: Number(c.dataset.step) };
  }

  cellElement(c: CellRef): HTMLElement | undefined { return this.cells.get(cellId(c)); }

  cellCount(list: number, lane: Lane): number {
    const lv = this.view.lists[list];
    return (lane === 1 ? lv.repeat : lane === 2 ? lv.action : lv.condition).length;
  }

  // A cell's rectangle in window pixels, as the list is scrolled now.
  cellBox(c: CellRef): { x: number; y: number; width: number; height: number } {
    const r = this.core.cellRect(c.list, c.lane, c.step);
    return { x: kGridArea.x + r.x - this.boxes[c.list].scrollLeft, y: kGridArea.y + r.y, width: r.width, height: r.height };
  }

  showFrame(c: CellRef | null): void {
    this.frames.forEach((f) => { f.hidden = true; });
    this.cells.forEach((e) => e.removeAttribute("data-target"));
    if (!c) return;
    const r = this.core.cellRect(c.list, c.lane, c.step);
    const f = this.frames[c.list];
    place(f, r.x, r.y, r.width, r.height);
    f.hidden = false;
    this.cellElement(c)?.setAttribute("data-target", "1");
  }

  // Scrolls the list so the cell is seen.
  reveal(c: CellRef): void {
    const box = this.boxes[c.list];
    const r = this.core.cellRect(c.list, c.lane, c.step);
    if (r.x - 10 < box.scrollLeft) box.scrollLeft = Math.max(0, r.x - 10);
    else if (r.x + r.width + 10 > box.scrollLeft + box.clientWidth) box.scrollLeft = r.x + r.width + 10 - box.clientWidth;
  }
}
