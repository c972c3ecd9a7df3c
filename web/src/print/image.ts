// 画像として保存: the menu's picture as a PNG, the three lists one under the
// other on their colours, composed from the rendered pictures at 2x.
import type { App } from "../app";
import { kLanes } from "../window/mainwindow";
import { pictureImage, repeatCount, pictureInfo, shownKey } from "../pictures/pictures";

export async function menuPicture(app: App): Promise<Uint8Array> {
  const ratio = 2;
  const win = app.win;
  const core = app.core;
  const v = win.view;
  const widths = v.lists.map((lv, list) => {
    const r = core.cellRect(list, 3, lv.action.length - 1);
    return r.x + r.width + 10;
  });
  const height = core.cellRect(0, 3, 0).y + core.cellRect(0, 3, 0).height + 10;
  const W = Math.max(...widths) + 40, H = height * 3;
  const canvas = document.createElement("canvas");
  canvas.width = W * ratio; canvas.height = H * ratio;
  const g = canvas.getContext("2d")!;
  g.scale(ratio, ratio);
  const images = new Map<string, HTMLImageElement>();
  const image = async (key: string) => {
    if (!images.has(key)) images.set(key, await pictureImage(key, ratio));
    return images.get(key)!;
  };
  const font = getComputedStyle(document.body).fontFamily;
  for (let list = 0; list < 3; list++) {
    const top = list * height;
    g.fillStyle = win.boxes[list].style.background;
    g.fillRect(0, top, W, height);
    const headers = [list === 0 ? "header-repeat-main" : list === 1 ? "header-repeat-sub1" : "header-repeat-sub2",
      list === 0 ? "header-action-main" : "header-action-sub", "header-condition"];
    for (const lane of kLanes) {
      if (lane === 1 && list !== 0) continue;
      const r0 = core.cellRect(list, lane, 0);
      g.drawImage(await image(headers[lane - 1]), 0, top + r0.y, 30, r0.height);
      const lv = v.lists[list];
      const cells = lane === 1 ? lv.repeat : lane === 2 ? lv.action : lv.condition;
      const n = list === 0 && lane === 1 ? 24 : cells.length;
      for (let step = 0; step < n; step++) {
        const r = core.cellRect(list, lane, step);
        const key = cells[step].picture;
        const count = repeatCount(key);
        if (count !== null) {
          const s = pictureInfo("repeat-sheet")!;
          const per = s.perRow ?? 16;
          g.drawImage(await image("repeat-sheet"), (count % per) * s.w * ratio, Math.floor(count / per) * s.h * ratio, s.w * ratio, s.h * ratio, 30 + r.x, top + r.y, r.width, r.height);
        } else g.drawImage(await image(shownKey(key)), 30 + r.x, top + r.y, r.width, r.height);
      }
    }
    g.font = `bold 12px ${font}`;
    g.textBaseline = "bottom";
    v.lists[list].labels.forEach((lab, step) => {
      const r = core.cellRect(list, 3, step);
      const rep = core.cellRect(list, 1, step);
      g.fillStyle = "black";
      g.textAlign = "center";
      g.fillText(String(step + 1), 30 + r.x + 14 + rep.width / 2, top + rep.y + rep.height / 2 + 6);
      if (!lab.shown) return;
      g.textAlign = "right";
      g.fillText(lab.caption, 30 + r.x + 28, top + r.y + r.height - 3);
    });
  }
  const blob: Blob = await new Promise((ok, fail) => canvas.toBlob((b) => (b ? ok(b) : fail(new Error("png"))), "image/png"));
  return new Uint8Array(await blob.arrayBuffer());
}
