// A modal dialog inside the window's frame: it scales with the window, holds
// the focus while open (Tab cycles inside it), Escape closes it as Cancel,
// and the focus goes back where it was when it closes.

let openCount = 0;
export function dialogOpen(): boolean { return openCount > 0; }

export interface ModalOptions {
  id: string;
  name: string;            // accessible name
  className?: string;
  role?: "dialog" | "alertdialog";
  width: number; height: number;   // desktop pixels
  host: HTMLElement;       // the frame
}

export class Modal<T> {
  readonly overlay: HTMLElement;
  readonly box: HTMLElement;
  private resolve!: (v: T) => void;
  private readonly before: Element | null;
  readonly done: Promise<T>;

  constructor(private o: ModalOptions, private cancelValue: T) {
    this.before = document.activeElement;
    this.overlay = document.createElement("div");
    this.overlay.className = "modal-overlay";
    this.box = document.createElement("div");
    this.box.id = o.id;
    this.box.className = "modal " + (o.className ?? "");
    this.box.setAttribute("role", o.role ?? "dialog");
    this.box.setAttribute("aria-modal", "true");
    this.box.setAttribute("aria-label", o.name);
    this.box.style.width = `${o.width}px`;
    this.box.style.height = `${o.height}px`;
    this.overlay.appendChild(this.box);
    this.done = new Promise<T>((r) => { this.resolve = r; });
    this.box.addEventListener("keydown", (e) => this.key(e));
    this.overlay.addEventListener("pointerdown", (e) => { if (e.target === this.overlay) e.preventDefault(); });
  }

  show(focus?: HTMLElement): Promise<T> {
    openCount++;
    this.o.host.appendChild(this.overlay);
    document.getElementById("TFrmMain")?.setAttribute("inert", "");
    document.getElementById("menubar")?.setAttribute("inert", "");
    (focus ?? this.focusables()[0] ?? this.box).focus();
    return this.done;
  }

  close(value: T): void {
    if (!this.overlay.isConnected) return;
    this.overlay.remove();
    openCount--;
    if (openCount === 0) {
      document.getElementById("TFrmMain")?.removeAttribute("inert");
      document.getElementById("menubar")?.removeAttribute("inert");
    }
    // Back where it was; opened by a tap on something that takes no focus
    // (a value label), to the list's cell, so the keys go on from there.
    const before = this.before instanceof HTMLElement && this.before.isConnected && this.before !== document.body ? this.before : null;
    before?.focus();
    if (document.activeElement === document.body || !document.activeElement)
      document.querySelector<HTMLElement>("#TFrmMain .cell[tabindex='0']")?.focus({ preventScroll: true });
    this.resolve(value);
  }

  private focusables(): HTMLElement[] {
    return [...this.box.querySelectorAll<HTMLElement>("button, [tabindex='0'], a[href], input, select, textarea")]
      .filter((e) => !e.hidden && !(e as HTMLButtonElement).disabled);
  }

  private key(e: KeyboardEvent): void {
    if (e.key === "Escape") { e.preventDefault(); e.stopPropagation(); this.close(this.cancelValue); return; }
    if (e.key === "Tab") {
      const f = this.focusables();
      if (f.length === 0) { e.preventDefault(); return; }
      const i = f.indexOf(document.activeElement as HTMLElement);
      const next = e.shiftKey ? (i <= 0 ? f.length - 1 : i - 1) : (i === f.length - 1 ? 0 : i + 1);
      e.preventDefault();
      f[next].focus();
    }
    e.stopPropagation();
  }
}

export function button(text: string, id: string, parent: HTMLElement, picture?: string): HTMLButtonElement {
  const b = document.createElement("button");
  b.type = "button";
  b.id = id;
  b.className = picture ? "picture-button picture" : "text-button";
  if (picture) { b.setAttribute("aria-label", text); b.dataset.pictureKey = picture; }
  else b.textContent = text;
  parent.appendChild(b);
  return b;
}
