// The sensor spread bar under the position panel (FlatScrollbar2): how far
// apart the robot's two light sensors sit, 0-100. Each step moves each target
// ring one pixel, so the ring centres stand 100 + 2 × spread apart. The value
// is kept per device with the transfer's square settings; the transfer's
// squares stand on the rings at this spread.
//
// Keys as its picture suggests: → and ↑ larger, ← and ↓ smaller, Page Up/Down
// by ten, Home and End to the ends. A press or drag on the track puts the
// thumb under the finger.
import { kLowerHomeTop, kSpreadEvent, kUpperHomeTop, readTargets, setSpread } from "../transfer/targetSettings";

export const kSpreadBar = { x: 10, y: 455, w: 191, h: 17 };
const kThumb = 17;

function localStore(): Storage | null {
  try { return window.localStorage; } catch { return null; }
}

// What the bar says: the ring distance as the panel shows it on this screen.
export function spreadText(spread: number, scale: number): string {
  return `センサーの間隔 ${Math.round((100 + 2 * spread) * scale)} ピクセル`;
}

export class SpreadBar {
  readonly bar: HTMLElement;
  private readonly thumb: HTMLElement;
  private value = 0;

  constructor(private readonly panel: HTMLElement, private readonly storage: Storage | null = localStore()) {
    const bar = document.createElement("div");
    bar.id = "FlatScrollbar2";
    bar.className = "spread-bar";
    bar.tabIndex = 0;
    bar.setAttribute("role", "slider");
    bar.setAttribute("aria-orientation", "horizontal");
    bar.setAttribute("aria-label", "センサーの間隔");
    bar.setAttribute("aria-valuemin", "0");
    bar.setAttribute("aria-valuemax", "100");
    Object.assign(bar.style, { left: `${kSpreadBar.x}px`, top: `${kSpreadBar.y}px`, width: `${kSpreadBar.w}px`, height: `${kSpreadBar.h}px` });
    this.thumb = document.createElement("div");
    this.thumb.className = "spread-thumb";
    this.thumb.setAttribute("aria-hidden", "true");
    bar.append(this.thumb);
    panel.append(bar);
    this.bar = bar;

    bar.addEventListener("keydown", (e) => this.onKey(e));
    // The window's scale may have changed since: the distance said anew.
    bar.addEventListener("focus", () => this.show(this.value));
    bar.addEventListener("pointerdown", (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      bar.focus();
      bar.setPointerCapture?.(e.pointerId);
      this.fromPointer(e);
      const move = (m: PointerEvent): void => this.fromPointer(m);
      const up = (): void => {
        bar.removeEventListener("pointermove", move);
        bar.removeEventListener("pointerup", up);
        bar.removeEventListener("pointercancel", up);
      };
      bar.addEventListener("pointermove", move);
      bar.addEventListener("pointerup", up);
      bar.addEventListener("pointercancel", up);
    });
    document.addEventListener(kSpreadEvent, (e) => this.show((e as CustomEvent<number>).detail));
    this.show(readTargets(this.storage).spread);
  }

  get spread(): number { return this.value; }

  set(spread: number): void {
    const v = Math.min(100, Math.max(0, Math.round(spread)));
    if (v === this.value && this.bar.hasAttribute("aria-valuenow")) return;
    setSpread(this.storage, v);   // shown through the event
    this.show(v);
  }

  // The panel's scale on screen (the frame may be shown scaled).
  private scale(): number {
    const w = this.panel.getBoundingClientRect().width;
    return w > 0 && this.panel.offsetWidth > 0 ? w / this.panel.offsetWidth : 1;
  }

  private show(spread: number): void {
    this.value = spread;
    this.bar.setAttribute("aria-valuenow", String(spread));
    this.bar.setAttribute("aria-valuetext", spreadText(spread, this.scale()));
    this.thumb.style.left = `${(spread / 100) * (kSpreadBar.w - 2 - kThumb)}px`;
    const upper = this.panel.querySelector<HTMLElement>("#FlatImage37");
    const lower = this.panel.querySelector<HTMLElement>("#FlatImage38");
    if (upper) upper.style.top = `${kUpperHomeTop - spread}px`;
    if (lower) lower.style.top = `${kLowerHomeTop + spread}px`;
  }

  private onKey(e: KeyboardEvent): void {
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
    const v = this.value;
    const to: Record<string, number> = {
      ArrowRight: v + 1, ArrowUp: v + 1, ArrowLeft: v - 1, ArrowDown: v - 1,
      PageUp: v + 10, PageDown: v - 10, Home: 0, End: 100,
    };
    if (!(e.key in to)) return;
    e.preventDefault();
    e.stopPropagation();
    this.set(to[e.key]);
  }

  private fromPointer(e: PointerEvent): void {
    const r = this.bar.getBoundingClientRect();
    const s = r.width / kSpreadBar.w || 1;
    const x = (e.clientX - r.left) / s - 1 - kThumb / 2;
    this.set((x / (kSpreadBar.w - 2 - kThumb)) * 100);
  }
}
