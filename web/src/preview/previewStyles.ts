// The preview room's look, added to the page once. Beside the lists on a wide
// screen, below them on a narrow one (the side area's own layout decides).
const css = `
.running-step { outline: 3px solid #ffd600 !important; outline-offset: -3px; box-shadow: inset 0 0 0 6px rgba(255, 214, 0, 0.35); }
.rm-preview { font-family: "MS UI Gothic", "IPAGothic", "Noto Sans CJK JP", sans-serif; font-size: 14px;
  padding: 8px; box-sizing: border-box; width: 100%; color: #282c3c; }
.rm-preview h2 { font-size: 17px; margin: 0; flex: 1; }
.rm-preview .rm-row { display: flex; flex-wrap: wrap; align-items: center; gap: 6px; margin: 6px 0; }
.rm-preview button, .rm-preview select { min-height: 32px; font-size: 14px; }
.rm-preview canvas { width: 100%; height: auto; display: block; border: 1px solid #999; touch-action: none; }
.rm-preview canvas:focus-visible { outline: 3px solid #2e74c9; }
.rm-preview .rm-info { display: grid; grid-template-columns: auto 1fr; gap: 2px 10px; margin: 6px 0; }
.rm-preview .rm-info dt { font-weight: bold; }
.rm-preview .rm-info dd { margin: 0; }
.rm-preview .rm-problem { color: #b00020; font-weight: bold; }
.rm-preview .rm-status { min-height: 1.4em; margin: 4px 0; }
.rm-preview .rm-assumptions { border: 1px solid #bbb; border-radius: 6px; padding: 4px 8px; }
.rm-preview .rm-assumptions summary { font-weight: bold; cursor: pointer; }
.rm-preview .rm-assumptions label { display: block; margin: 3px 0; }
.rm-preview .rm-assumptions input { width: 6em; }
`;

export function installPreviewStyles(): void {
  if (document.getElementById("rm-preview-styles")) return;
  const style = document.createElement("style");
  style.id = "rm-preview-styles";
  style.textContent = css;
  document.head.append(style);
}
