// The words of the transfer as the browser shows them. The titles, the four
// steps and the end words are the desktop's; the lines on the frame rate,
// full screen and keeping the screen on are the browser's own.

export const kCheckTitle = "メニューの確認";
export const kCheckHeading = "このメニューには次のことがあります。";
export const kCheckFindingsName = "見つかったこと";
export const kCheckQuestion = "このまま転送しますか？";
export const kSendAnyway = "このまま転送";
export const kGoBack = "戻る";

export const kInstructionsTitle = "メニュー転送";
export const kInstructionsHeading = "メニュー転送方法";
export const kInstructionSteps: readonly string[] = [
  "なるべく部屋を暗くしてください。",
  "ロボミチの電源が入っていたら、\n電源を切って５秒以上待ってください。",
  "ロボミチの電源を入れ、ピー音という音が\n鳴り終わるまで待ちます。",
  "「OK」をクリックすると転送が開始されます。",
];
export const kOk = "OK";

export const kSending = "転送中";
export const kGaugeName = "転送の進み具合";
export const kCancel = "転送中止";
export const kEndDone = "転送が終わりました";
export const kEndCancelled = "転送を中止しました";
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
