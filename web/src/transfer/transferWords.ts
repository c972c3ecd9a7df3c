// The words of the transfer as the browser shows them. The titles, the four
// steps, the gauge, the cancel button and the end words are the desktop's,
// read from the core's word table; the lines on the frame rate, full screen
// and keeping the screen on are the browser's own.
import { w } from "../words.js";

export const kCheckTitle = (): string => w("TransferCheck");
export const kCheckHeading = (): string => w("CheckHeading");
export const kCheckFindingsName = (): string => w("CheckFindings");
export const kCheckQuestion = (): string => w("CheckQuestion");
export const kSendAnyway = "このまま転送";
export const kGoBack = "戻る";

export const kInstructionsTitle = (): string => w("FrmWarn");
export const kInstructionsHeading = (): string => w("instructionsHeading");
export const kInstructionSteps = (): string[] => [1, 2, 3, 4].map((n) => w(`instructionStep${n}`));
export const kOk = "OK";

export const kSending = (): string => w("FlatPanel6");
export const kGaugeName = (): string => w("FlatGauge1");
export const kCancel = (): string => w("transferCancel");
export const kEndDone = (): string => w("transferDone");
export const kEndCancelled = (): string => w("transferCancelled");
export const kEndHidden = "画面が隠れたので、転送を中止しました";

export const kTargetSizeLabel = "四角の大きさ (ピクセル)";
export const kSpreadLabel = "センサーの間隔";
export const kNoFullscreen =
  "全画面にできませんでした。ブラウザーのバーやほかの窓が四角に重ならないようにしてください。";
export const kNoWakeLock =
  "画面を点けたままにできませんでした。転送が終わるまで画面が暗くならないよう、端末の自動ロックを切ってください。";

export function durationLine(seconds: number): string {
  return `転送には約 ${seconds} 秒かかります。`;
}

export function secondsLeft(seconds: number): string {
  return `残り ${seconds} 秒`;
}

// Why the browser takes longer than the desktop: a phase must be a whole
// number of display frames and never under 40 ms.
export function frameRateLine(hz: number, frames: number, phaseMs: number, desktopSeconds: number): string {
  return `この画面は毎秒 ${Math.round(hz)} コマなので、光の 1 区切り (40 ミリ秒以上) を ${frames} コマ ` +
    `(${phaseMs.toFixed(1)} ミリ秒) ずつ見せます。そのため、デスクトップの約 ${desktopSeconds} 秒より長くかかります。`;
}
