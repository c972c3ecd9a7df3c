// The menu bar as the web does it: ファイル / 編集 / 実行 / ヘルプ with the
// desktop's commands and words, as an ARIA menu bar. Alt+letter opens a menu,
// and Alt+Shift+letter too where the browser keeps Alt+letter for itself.
import { w, plain, mnemonic } from "../words";

export interface Command { id: string; run: () => void; enabled?: () => boolean; keys?: string; }
export interface MenuDef { id: string; items: (Command | "separator")[]; }

export class MenuBar {
  readonly bar: HTMLElement;
  private tops: HTMLElement[] = [];
  private menus: HTMLElement[] = [];
  private itemsOf: HTMLElement[][] = [];
  private open = -1;
  private commands = new Map<string, Command>();

  constructor(host: HTMLElement, private defs: MenuDef[]) {
    this.bar = host;
    host.id = "MainMenu1";
    host.setAttribute("role", "menubar");
    host.setAttribute("aria-label", w("MainMenu1"));
    defs.forEach((def, i) => {
      const wrap = document.createElement("div"); wrap.className = "menubar-entry"; host.appendChild(wrap);
      const top = document.createElement("div");
      const text = w(def.id);
      top.id = def.id; top.className = "menubar-item"; top.setAttribute("role", "menuitem");
      top.setAttribute("aria-haspopup", "menu"); top.setAttribute("aria-expanded", "false");
      top.setAttribute("aria-label", plain(text)); top.setAttribute("aria-keyshortcuts", `Alt+${mnemonic(text)} Alt+Shift+${mnemonic(text)}`);
      top.tabIndex = i === 0 ? 0 : -1;
      top.innerHTML = "";
      top.append(...this.underlined(text));
      wrap.appendChild(top);
      const menu = document.createElement("div");
      menu.className = "menubar-menu"; menu.setAttribute("role", "menu"); menu.setAttribute("aria-label", plain(text));
      menu.hidden = true;
      const items: HTMLElement[] = [];
      for (const it of def.items) {
        if (it === "separator") { const s = document.createElement("div"); s.className = "separator"; s.setAttribute("role", "separator"); menu.appendChild(s); continue; }
        this.commands.set(it.id, it);
        const item = document.createElement("div");
        const t = w(it.id);
        item.id = it.id; item.className = "menu-item"; item.setAttribute("role", "menuitem"); item.tabIndex = -1;
        item.setAttribute("aria-label", plain(t));
        if (it.keys) item.setAttribute("aria-keyshortcuts", it.keys);
        const label = document.createElement("span"); label.append(...this.underlined(t)); item.appendChild(label);
        if (it.keys) { const k = document.createElement("span"); k.className = "shortcut"; k.textContent = it.keys; item.appendChild(k); }
        item.addEventListener("click", () => this.run(it));
        menu.appendChild(item);
        items.push(item);
      }
      wrap.appendChild(menu);
      top.addEventListener("click", () => (this.open === i ? this.close() : this.show(i, false)));
      top.addEventListener("pointerenter", () => { if (this.open >= 0 && this.open !== i) this.show(i, false); });
      top.addEventListener("keydown", (e) => this.topKey(e, i));
      menu.addEventListener("keydown", (e) => this.menuKey(e, i));
      this.tops.push(top); this.menus.push(menu); this.itemsOf.push(items);
    });
    document.addEventListener("pointerdown", (e) => { if (this.open >= 0 && !host.contains(e.target as Node)) this.close(false); }, true);
  }

  private underlined(text: string): Node[] {
    const m = /^(.*?)&(.)(.*)$/.exec(text);
    if (!m) return [document.createTextNode(text)];
    const u = document.createElement("u"); u.textContent = m[2];
    return [document.createTextNode(m[1]), u, document.createTextNode(m[3])];
  }

  // Alt+letter or Alt+Shift+letter from anywhere.
  handleAccessKey(e: KeyboardEvent): boolean {
    if (!e.altKey || e.ctrlKey || e.metaKey) return false;
    const letter = e.code.startsWith("Key") ? e.code.slice(3) : e.key.toUpperCase();
    const i = this.defs.findIndex((d) => mnemonic(w(d.id)) === letter);
    if (i < 0) return false;
    this.show(i, true);
    return true;
  }

  // Where the focus goes back to once a command runs: what had it before the
  // menu opened, or the menu's own title (a hidden item would leave it nowhere,
  // and a dialog would give it back to nothing).
  private returnTo: HTMLElement | null = null;

  show(i: number, focusItem: boolean): void {
    if (this.open < 0) {
      const a = document.activeElement;
      this.returnTo = a instanceof HTMLElement && a !== document.body && !this.tops.some((t) => t.parentElement?.parentElement?.contains(a)) ? a : null;
    }
    this.close(false);
    this.open = i;
    this.menus[i].hidden = false;
    this.tops[i].setAttribute("aria-expanded", "true");
    this.itemsOf[i].forEach((item, k) => {
      const c = this.commands.get(item.id)!;
      const on = c.enabled ? c.enabled() : true;
      item.setAttribute("aria-disabled", String(!on));
    });
    if (focusItem) this.itemsOf[i][0]?.focus(); else this.tops[i].focus();
  }

  close(focusTop = true): void {
    if (this.open < 0) return;
    const i = this.open;
    this.menus[i].hidden = true;
    this.tops[i].setAttribute("aria-expanded", "false");
    this.open = -1;
    if (focusTop) this.tops[i].focus();
  }

  private run(c: Command): void {
    if (c.enabled && !c.enabled()) return;
    const i = this.open;
    this.close(false);
    const back = this.returnTo?.isConnected ? this.returnTo : i >= 0 ? this.tops[i] : null;
    this.returnTo = null;
    back?.focus({ preventScroll: true });
    c.run();
  }

  private topKey(e: KeyboardEvent, i: number): void {
    const n = this.tops.length;
    if (e.key === "ArrowRight" || e.key === "ArrowLeft") {
      const j = (i + (e.key === "ArrowRight" ? 1 : n - 1)) % n;
      this.tops.forEach((t, k) => { t.tabIndex = k === j ? 0 : -1; });
      if (this.open >= 0) this.show(j, false); else this.tops[j].focus();
    } else if (e.key === "ArrowDown" || e.key === "Enter" || e.key === " ") this.show(i, true);
    else if (e.key === "Escape") this.close();
    else return;
    e.preventDefault();
  }

  private menuKey(e: KeyboardEvent, i: number): void {
    const items = this.itemsOf[i];
    const k = items.indexOf(document.activeElement as HTMLElement);
    const n = this.tops.length;
    if (e.key === "ArrowDown") items[(k + 1) % items.length].focus();
    else if (e.key === "ArrowUp") items[(k + items.length - 1) % items.length].focus();
    else if (e.key === "ArrowRight") this.show((i + 1) % n, true);
    else if (e.key === "ArrowLeft") this.show((i + n - 1) % n, true);
    else if (e.key === "Escape") this.close();
    else if (e.key === "Tab") this.close(false);
    else if (e.key === "Enter" || e.key === " ") { if (k >= 0) this.run(this.commands.get(items[k].id)!); }
    else {
      const hit = items.find((it) => mnemonic(w(it.id)) === e.key.toUpperCase());
      if (hit) this.run(this.commands.get(hit.id)!); else return;
    }
    e.preventDefault(); e.stopPropagation();
  }
}
