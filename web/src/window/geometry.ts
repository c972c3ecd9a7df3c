// The window's fixed layout in desktop pixels (the page scales it as one).
export const kWindow = { w: 901, h: 507 };
export const kMenuBarHeight = 22;
export const kPaletteTab = { x: 232, y: 4, w: 655, h: 242, tabW: 30, tabH: 120, spacing: 1 };
export const kListTab = { x: 263, y: 261, w: 625, h: 237, tabH: 20 };
export const kGridArea = { x: 264, y: 282, w: 623, h: 215 };        // the lists' scroll boxes
export const kScrollBar = { x: 264, y: 480, w: 622, h: 17 };
export const kPositionPanel = { x: 6, y: 4, w: 218, h: 491 };
export const kLaneHeaderLeft = 232;
export const kCaptionHeight = 13;                                     // "MS UI Gothic" −12 bold, one line

// Caption placement: a caption right-aligned along the bottom edge of the
// control it lies on, 31 + w wide, its bottom 2 − h pixels above the control's.
export function captionBox(x: number, y: number, height: number, w: number, h: number): { x: number; y: number; w: number; h: number } {
  return { x, y: y + height + h - kCaptionHeight - 2, w: w + 31, h: kCaptionHeight };
}

export interface Point { x: number; y: number; }
export interface Box { x: number; y: number; width: number; height: number; }

// left <= x < right and top <= y < bottom
export function inside(p: Point, r: Box): boolean {
  return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

export function corners(r: Box): Point[] {
  return [{ x: r.x, y: r.y }, { x: r.x + r.width, y: r.y }, { x: r.x, y: r.y + r.height }, { x: r.x + r.width, y: r.y + r.height }];
}
