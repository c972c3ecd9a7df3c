// The cell menu (消去, １行削除, １行挿入), opened by a right click, a long
// press, the Menu key or Shift+F10 on a cell. ↑ ↓ choose, Enter or Space or
// the letter runs, Escape closes; the focus then goes back to the cell.
import { w, plain, mnemonic } from "../words";

export type CellCommand = "erase" | "delete" | "insert";
const kItems: [CellCommand, string][] = [["erase", "N4"], ["delete", "N6"], ["insert", "N7"]];

let current: HTMLElement | null = null;

export function closeCellMenu(): void { current?.remove(); current = null; }

export function cellMenuOpen(): boolean { return current !== null; }

// Opens the menu at (x, y) in the frame's pixels; run is called with the chosen command.
export function openCellMenu(host: HTMLElement, x: number, y: number, returnTo: HTMLElement | null, run: (c: CellCommand) => void): void {
  closeCellMenu();
  const menu = document.createElement("div");
  menu.id = "PopupMenu1"; menu.className = "popup-menu"; menu.setAttribute("role", "menu");
  menu.setAttribute("aria-label", w("PopupMenu1"));
  const items: HTMLElement[] = [];
  kItems.forEach(([cmd, key], i) => {
    if (i === 1) { const s = document.createElement("div"); s.className = "separator"; s.setAttribute("role", "separator"); menu.appendChild(s); }
    const item = document.createElement("div");
    item.id = key; item.className = "menu-item"; item.setAttribute("role", "menuitem"); item.tabIndex = -1;
    const text = w(key);
    item.setAttribute("aria-label", plain(text));
    item.setAttribute("aria-keyshortcuts", mnemonic(text));
    item.textContent = text.replace("&", "");
    item.addEventListener("click", () => choose(cmd));
    item.addEventListener("pointerup", (e) => { if (e.pointerType !== "mouse") { e.preventDefault(); choose(cmd); } });
    menu.appendChild(item);
    items.push(item);
  });
  const choose = (cmd: CellCommand) => { close(); run(cmd); };
  const close = () => { closeCellMenu(); document.removeEventListener("pointerdown", outside, true); returnTo?.focus(); };
  const outside = (e: PointerEvent) => { if (!menu.contains(e.target as Node)) close(); };
  menu.addEventListener("keydown", (e) => {
    const i = items.indexOf(document.activeElement as HTMLElement);
    if (e.key === "ArrowDown") items[(i + 1) % items.length].focus();
    else if (e.key === "ArrowUp") items[(i + items.length - 1) % items.length].focus();
    else if (e.key === "Enter" || e.key === " ") { if (i >= 0) choose(kItems[i][0]); }
    else if (e.key === "Escape" || e.key === "Tab") close();
    else {
      const hit = kItems.findIndex(([, key]) => mnemonic(w(key)) === e.key.toUpperCase());
      if (hit >= 0) choose(kItems[hit][0]); else return;
    }
    e.preventDefault(); e.stopPropagation();
  });
  menu.style.left = `${x}px`; menu.style.top = `${y}px`;
  host.appendChild(menu);
  current = menu;
  // The menu stays inside the frame.
  const fw = host.clientWidth, fh = host.clientHeight;
  if (x + menu.offsetWidth > fw) menu.style.left = `${Math.max(0, fw - menu.offsetWidth)}px`;
  if (y + menu.offsetHeight > fh) menu.style.top = `${Math.max(0, fh - menu.offsetHeight)}px`;
  setTimeout(() => document.addEventListener("pointerdown", outside, true));
  items[0].focus();
}
