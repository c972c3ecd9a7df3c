// 印刷: the browser's print of one sheet, the three lists' grids and the
// listing as real text (the print stylesheet hides the window and shows it).
import type { App } from "../app";
import { listingTable } from "../dialogs/listing";
import { windowCaption } from "../files/names";
import { w } from "../words";

export function buildPrintSheet(app: App): void {
  const sheet = document.getElementById("print-sheet")!;
  sheet.replaceChildren();
  const h = document.createElement("h1");
  h.textContent = windowCaption(w("TFrmMain"), app.doc.fileName(), false);
  sheet.appendChild(h);
  app.win.view.lists.forEach((lv, list) => {
    const section = document.createElement("section");
    section.className = "print-list";
    const t = document.createElement("h2"); t.textContent = lv.title; section.appendChild(t);
    const grid = app.win.boxes[list].querySelector(".scroll-content")!.cloneNode(true) as HTMLElement;
    for (const e of [grid, ...grid.querySelectorAll<HTMLElement>("*")]) { e.removeAttribute("id"); e.removeAttribute("tabindex"); e.removeAttribute("role"); }
    grid.querySelector(".drop-frame")?.remove();
    grid.setAttribute("aria-hidden", "true");
    grid.classList.add("print-grid");
    grid.style.setProperty("--list-colour", app.win.boxes[list].style.background);
    section.appendChild(grid);
    sheet.appendChild(section);
  });
  const listing = document.createElement("section");
  listing.className = "print-listing";
  listing.appendChild(listingTable(app.doc.listing()));
  sheet.appendChild(listing);
}
