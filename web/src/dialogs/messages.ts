// The plain message box (the two file refusals, titled "错误") and the yes/no
// question (the offer of a menu the last visit did not save).
import { Modal, button } from "./modal";
import { w } from "../words";

export function messageBox(host: HTMLElement, title: string, text: string): Promise<void> {
  const m = new Modal<void>({ id: "TMessageBox", name: title, role: "alertdialog", className: "message-box", width: 320, height: 130, host }, undefined);
  const t = document.createElement("div"); t.className = "modal-title"; t.textContent = title; m.box.appendChild(t);
  const p = document.createElement("p"); p.className = "message-text"; p.id = "TMessageBoxText"; p.textContent = text; m.box.appendChild(p);
  m.box.setAttribute("aria-describedby", p.id);
  const row = document.createElement("div"); row.className = "button-row"; m.box.appendChild(row);
  const ok = button(w("OK"), "MessageOK", row);
  ok.addEventListener("click", () => m.close());
  return m.show(ok);
}

export function yesNo(host: HTMLElement, title: string, text: string, id = "TQuestion"): Promise<boolean> {
  const m = new Modal<boolean>({ id, name: title, role: "alertdialog", className: "message-box", width: 380, height: 140, host }, false);
  const t = document.createElement("div"); t.className = "modal-title"; t.textContent = title; m.box.appendChild(t);
  const p = document.createElement("p"); p.className = "message-text"; p.id = id + "Text"; p.textContent = text; m.box.appendChild(p);
  m.box.setAttribute("aria-describedby", p.id);
  const row = document.createElement("div"); row.className = "button-row"; m.box.appendChild(row);
  const yes = button(w("Yes"), id + "Yes", row);
  const no = button(w("No"), id + "No", row);
  yes.addEventListener("click", () => m.close(true));
  no.addEventListener("click", () => m.close(false));
  return m.show(yes);
}
