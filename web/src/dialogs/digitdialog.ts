// The time preset and repeat count dialogs: three digit panels with plus and
// minus buttons, OK and キャンセル, on the desktop's pictures. Every digit,
// limit and reason comes from the core's digit logic; a change is spoken.
import type { CoreModule } from "../../../src/web/robomichi_core";
import { Modal } from "./modal";
import { showPicture } from "../pictures/pictures";
import { w } from "../words";

export type DigitKind = "time" | "count";

interface Layout { panels: number[]; top: number; unit: [number, number]; buttons: number; panelIds: string[]; }
const kLayouts: Record<DigitKind, Layout> = {
  time: { panels: [72, 112, 160], top: 79, unit: [201, 169], buttons: 232, panelIds: ["FlatPanel4", "FlatPanel5", "FlatPanel6"] },
  count: { panels: [72, 116, 160], top: 87, unit: [209, 177], buttons: 240, panelIds: ["FlatPanel7", "FlatPanel8", "FlatPanel9"] },
};

function at(e: HTMLElement, x: number, y: number, wd?: number, h?: number): void {
  e.style.left = `${x}px`; e.style.top = `${y}px`;
  if (wd !== undefined) e.style.width = `${wd}px`;
  if (h !== undefined) e.style.height = `${h}px`;
}

// Shows the dialog for a value; gives the new value on OK, null otherwise.
export function digitDialog(host: HTMLElement, core: CoreModule, kind: DigitKind, preset: number, value: number,
                            announce: (t: string) => void): Promise<number | null> {
  const name = core.digitDialogName(kind, preset);
  const bounds = core.digitBounds(kind);
  const m = new Modal<number | null>({ id: kind === "time" ? "TTimeFrm" : "TFrmCyc", name, className: "digit-dialog picture", width: 298, height: 298, host }, null);
  showPicture(m.box, "digit-dialog");
  const L = kLayouts[kind];
  const title = document.createElement("div");
  title.id = "TntLabel2"; title.className = "digit-title"; title.textContent = name;
  title.setAttribute("aria-hidden", "true");
  at(title, 9, 9, kind === "time" ? 281 : 272, 21);
  m.box.appendChild(title);

  let digits = core.digitsOf(value & 255);
  let position = 0;
  const panels: HTMLElement[] = [];
  const shown: HTMLElement[] = [];
  const valueOf = (d: number[]) => d[0] * 100 + d[1] * 10 + d[2];
  const update = () => {
    digits.forEach((d, i) => {
      shown[i].textContent = String(d);
      panels[i].setAttribute("aria-valuenow", String(d));
      panels[i].setAttribute("aria-valuetext", `${d}`);
    });
    m.box.setAttribute("aria-description", core.digitValueText(kind, valueOf(digits)));
  };
  const change = (next: number[], wanted: number) => {
    const before = digits;
    digits = next;
    update();
    const refusal = core.digitRefusal(kind, before, position, wanted, next);
    announce(refusal !== "" ? refusal : core.digitValueText(kind, valueOf(next)));
  };
  const step = (pos: number, s: number) => { position = pos; change(core.stepDigit(digits, pos, s, bounds.low, bounds.high), digits[pos] + s); };
  const type = (pos: number, d: number) => { position = pos; change(core.typeDigit(digits, pos, d, bounds.low, bounds.high), d); };

  L.panels.forEach((x, i) => {
    const panel = document.createElement("div");
    panel.id = L.panelIds[i]; panel.className = "digit-panel";
    panel.setAttribute("role", "spinbutton");
    panel.setAttribute("aria-label", core.digitPlaceName(kind, i));
    panel.setAttribute("aria-valuemin", "0"); panel.setAttribute("aria-valuemax", "9");
    panel.tabIndex = i === 0 ? 0 : -1;
    at(panel, x, L.top, 33, 129);
    // The plus and minus buttons are for the pointer; the keyboard steps
    // the digit panel itself (↑ ↓), which a screen reader reads as a spin button.
    const plus = document.createElement("div"); plus.className = "digit-button picture"; plus.setAttribute("aria-hidden", "true");
    plus.title = core.digitStepName(kind, i, 1);
    at(plus, 0, 0, 33, 33); showPicture(plus, "button-plus");
    const minus = document.createElement("div"); minus.className = "digit-button picture"; minus.setAttribute("aria-hidden", "true");
    minus.title = core.digitStepName(kind, i, -1);
    at(minus, 0, 96, 33, 33); showPicture(minus, "button-minus");
    const digit = document.createElement("div"); digit.className = "digit"; at(digit, 0, 33, 33, 63);
    plus.addEventListener("click", () => { step(i, 1); panel.focus(); });
    minus.addEventListener("click", () => { step(i, -1); panel.focus(); });
    panel.append(plus, digit, minus);
    panel.addEventListener("focus", () => { position = i; panels.forEach((p, j) => { p.tabIndex = j === i ? 0 : -1; }); });
    panel.addEventListener("keydown", (e) => {
      if (e.key >= "0" && e.key <= "9" && !e.ctrlKey && !e.altKey) { e.preventDefault(); type(i, Number(e.key)); if (i < 2) panels[i + 1].focus(); }
      else if (e.key === "ArrowUp") { e.preventDefault(); step(i, 1); }
      else if (e.key === "ArrowDown") { e.preventDefault(); step(i, -1); }
      else if (e.key === "ArrowLeft" && i > 0) { e.preventDefault(); panels[i - 1].focus(); }
      else if (e.key === "ArrowRight" && i < 2) { e.preventDefault(); panels[i + 1].focus(); }
      else if (e.key === "Enter") { e.preventDefault(); m.close(valueOf(digits)); }
    });
    m.box.appendChild(panel);
    panels.push(panel); shown.push(digit);
  });
  if (kind === "time") {
    const dot = document.createElement("div"); dot.id = "Shape1"; dot.className = "digit-point"; at(dot, 149, 167, 8, 8);
    dot.setAttribute("aria-hidden", "true"); m.box.appendChild(dot);
  }
  const unit = document.createElement("div"); unit.id = "TntLabel1"; unit.className = `digit-unit ${kind}`;
  unit.textContent = w(kind === "time" ? "seconds" : "times"); unit.setAttribute("aria-hidden", "true");
  at(unit, L.unit[0], L.unit[1]); m.box.appendChild(unit);

  const mk = (id: string, text: string, x: number, picture: string) => {
    const b = document.createElement("button"); b.type = "button"; b.id = id; b.className = "picture-button picture";
    b.setAttribute("aria-label", text); at(b, x, L.buttons, 98, 31); showPicture(b, picture); m.box.appendChild(b); return b;
  };
  const ok = mk(kind === "time" ? "FlatSpeedButton8" : "FlatSpeedButton1", w("OK"), 32, "button-ok");
  const cancel = mk(kind === "time" ? "FlatSpeedButton7" : "FlatSpeedButton2", w("Cancel"), 168, "button-cancel");
  ok.addEventListener("click", () => m.close(valueOf(digits)));
  cancel.addEventListener("click", () => m.close(null));
  update();
  return m.show(panels[0]);
}
