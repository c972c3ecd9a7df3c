// ヘルプ: the key table (the browser's keys) and the About box.
import type { CoreModule } from "../../../src/web/robomichi_core";
import { Modal, button } from "./modal";
import { showPicture } from "../pictures/pictures";
import { w } from "../words";

export function showKeyTable(host: HTMLElement, core: CoreModule): Promise<void> {
  const m = new Modal<void>({ id: "KeyTable", name: w("KeyTable"), className: "keytable-dialog", width: 760, height: 470, host }, undefined);
  const t = document.createElement("div"); t.className = "modal-title"; t.textContent = w("KeyTable"); m.box.appendChild(t);
  const body = document.createElement("div"); body.className = "keytable-body"; body.tabIndex = 0;
  const table = document.createElement("table"); table.className = "keytable";
  for (const row of core.keyTable(true)) {
    const tr = table.insertRow();
    for (const text of [row.where, row.keys, row.what]) tr.insertCell().textContent = text;
  }
  body.appendChild(table); m.box.appendChild(body);
  const r = document.createElement("div"); r.className = "button-row"; m.box.appendChild(r);
  const ok = button(w("OK"), "KeyTableOK", r);
  ok.addEventListener("click", () => m.close());
  m.box.addEventListener("keydown", (e) => { if (e.key === "Enter") { e.preventDefault(); m.close(); } });
  return m.show(body);
}

export function showAbout(host: HTMLElement, core: CoreModule): Promise<void> {
  const m = new Modal<void>({ id: "TFrmAbout", name: `${w("TFrmAbout")} ${core.version()}`, className: "about picture", width: 414, height: 313, host }, undefined);
  showPicture(m.box, "about");
  const ok = button(w("OK"), "FlatButton1", m.box);
  ok.className = "text-button about-ok";
  ok.addEventListener("click", () => m.close());
  return m.show(ok);
}
