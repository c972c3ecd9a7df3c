// テキスト表示: the menu as numbered lines, in a dialog titled as on the
// desktop. A line's tab-separated fields stand in columns that begin just past
// the widest text of the column before, as the desktop's tab stops do; the
// text stays real text (selectable, printable, read by a screen reader).
import { Modal, button } from "./modal";
import { w } from "../words";

export function listingTable(lines: string[]): HTMLTableElement {
  const table = document.createElement("table");
  table.className = "listing";
  const width = Math.max(1, ...lines.map((l) => l.split("\t").length));
  for (const line of lines) {
    const tr = table.insertRow();
    const fields = line.split("\t");
    fields.forEach((f, i) => {
      const td = tr.insertCell();
      td.textContent = f;
      if (i === fields.length - 1 && fields.length < width) td.colSpan = width - i;
    });
  }
  return table;
}

export function showListing(host: HTMLElement, lines: string[]): Promise<void> {
  const m = new Modal<void>({ id: "TFrmText", name: w("TFrmText"), className: "listing-dialog", width: 508, height: 420, host }, undefined);
  const t = document.createElement("div"); t.className = "modal-title"; t.textContent = w("TFrmText"); m.box.appendChild(t);
  const body = document.createElement("div"); body.className = "listing-body"; body.tabIndex = 0;
  body.setAttribute("role", "document"); body.setAttribute("aria-label", w("extShow1").replace(/\(&.\)/, ""));
  body.appendChild(listingTable(lines));
  m.box.appendChild(body);
  const row = document.createElement("div"); row.className = "button-row"; m.box.appendChild(row);
  const ok = button(w("OK"), "ListingOK", row);
  ok.addEventListener("click", () => m.close());
  m.box.addEventListener("keydown", (e) => { if (e.key === "Enter") { e.preventDefault(); m.close(); } });
  return m.show(body);
}
