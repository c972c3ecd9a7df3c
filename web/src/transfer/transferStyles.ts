// The transfer room's look, added to the page once.
const css = `
.rm-transfer { position: fixed; inset: 0; background: #000; color: #fff; z-index: 1000; }
.rm-transfer[data-state="waiting"] > :not(.rm-squares) { visibility: hidden; }
.rm-transfer .rm-caption { position: absolute; left: 296px; top: 246px; font-weight: bold; font-size: 19px; }
.rm-transfer .rm-gauge { position: absolute; left: 296px; top: 272px; width: 281px; height: 25px;
  border: 1px solid #c8c8c8; background: #202020; }
.rm-transfer .rm-gauge-bar { height: 100%; width: 0; background: #3c8ee0; }
.rm-transfer .rm-seconds { position: absolute; left: 587px; top: 272px; line-height: 25px; font-size: 16px; }
.rm-transfer .rm-cancel { position: absolute; left: 384px; top: 200px; min-width: 102px; min-height: 28px;
  font-size: 15px; font-weight: bold; background: #d9363e; color: #fff; border: 2px solid #fff; border-radius: 6px; }
.rm-transfer .rm-cancel:focus-visible { outline: 3px solid #ffd600; outline-offset: 2px; }
.rm-transfer .rm-notes { position: absolute; left: 296px; top: 310px; max-width: 420px; font-size: 15px; color: #ffd600; }
.rm-transfer .rm-square { position: absolute; box-sizing: border-box; border: 1px solid #000; background: #000; }
.rm-dialog { font-family: "MS UI Gothic", "IPAGothic", "Noto Sans CJK JP", sans-serif; border: 1px solid #888;
  border-radius: 8px; padding: 16px 20px; max-width: min(560px, 92vw); color: #282c3c; }
.rm-dialog h2 { font-size: 17px; margin: 0 0 8px; }
.rm-dialog h3 { font-size: 20px; margin: 0 0 10px; text-decoration: underline; text-decoration-color: #ee9224; }
.rm-dialog .rm-buttons { display: flex; justify-content: flex-end; gap: 8px; margin-top: 12px; }
.rm-dialog button { min-width: 97px; min-height: 32px; font-size: 14px; }
.rm-dialog .rm-ok { font-weight: bold; margin: 0 auto; }
.rm-check ul { max-height: 40vh; overflow: auto; border: 1px solid #ccc; padding: 4px 4px 4px 24px; }
.rm-check li:focus { outline: 2px solid #2e74c9; }
.rm-steps { font-size: 16px; line-height: 23px; padding-left: 28px; }
.rm-duration { font-size: 16px; font-weight: bold; }
.rm-why { font-size: 13px; }
.rm-targets label { display: block; margin: 6px 0; }
.rm-end { position: fixed; left: 50%; top: 45%; transform: translate(-50%, -50%); background: #282c3c; color: #fff;
  border: 2px solid #ffd600; border-radius: 8px; padding: 14px 28px; font-size: 18px; z-index: 1001; }
`;

export function installTransferStyles(): void {
  if (document.getElementById("rm-transfer-styles")) return;
  const style = document.createElement("style");
  style.id = "rm-transfer-styles";
  style.textContent = css;
  document.head.append(style);
}
