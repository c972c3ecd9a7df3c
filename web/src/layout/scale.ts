// How the desktop-sized window fits a screen: one scale for the whole frame so
// that it fills the viewport without scroll bars, centred in the room left
// over. Below the smallest scale the lists stay usable and the page scrolls.

export interface Fit {
  scale: number;      // CSS pixels per desktop pixel
  left: number;       // CSS pixels from the viewport's left to the frame
  top: number;
  scrolls: boolean;   // the frame does not fit even at the smallest scale
}

export const kMinScale = 0.5;
export const kMaxScale = 3;

// Scales are kept to 1/64 steps: the pictures' device pixels then fall on
// whole pixels at the ratios the pictures are rendered for.
export function fitFrame(viewW: number, viewH: number, frameW: number, frameH: number): Fit {
  if (!(viewW > 0) || !(viewH > 0) || !(frameW > 0) || !(frameH > 0))
    return { scale: 1, left: 0, top: 0, scrolls: false };
  let scale = Math.min(viewW / frameW, viewH / frameH);
  scale = Math.floor(scale * 64) / 64;
  scale = Math.min(kMaxScale, scale);
  const scrolls = scale < kMinScale;
  if (scrolls) scale = kMinScale;
  const left = Math.max(0, Math.floor((viewW - frameW * scale) / 2));
  const top = Math.max(0, Math.floor((viewH - frameH * scale) / 2));
  return { scale, left, top, scrolls };
}

// Where the side area (the run preview) goes: beside the frame when the screen
// is wide enough for both at the same scale, else below it. A landscape
// screen that leaves the side area room enough for the course keeps it beside
// even where the window would be larger above it: below, the running step
// would sit under the fold (1024 × 768, 1180 × 820).
export const kSideMinWidth = 300;

export function sideAreaPlacement(viewW: number, viewH: number, frameW: number, frameH: number, sideW: number): "beside" | "below" {
  if (viewW >= viewH && (viewW * sideW) / (frameW + sideW) >= kSideMinWidth) return "beside";
  const beside = Math.min(viewW / (frameW + sideW), viewH / frameH);
  const below = Math.min(viewW / frameW, viewH / (frameH + frameH / 2));
  return beside >= below ? "beside" : "below";
}
