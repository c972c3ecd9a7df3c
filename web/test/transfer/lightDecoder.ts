// Reads a light record the way a receiver watching the two squares would,
// from the link's rules alone (nothing of the editor's core or page is used):
// the data falling while the clock is white opens a frame, the data rising
// while the clock is white closes it, and each rise of the clock inside a
// frame samples one bit, most significant first. A frame's first byte is its
// type; the rest is the string, checksum byte first. The data falling while
// the clock is white as the very last change is the end mark. The stop mark
// raises the clock (data black) just before it raises the data: that clock
// rise is part of the mark, not a bit.

export interface Sample { t: number; clock: boolean; data: boolean; }

// A state of the two squares and how long it stood.
export interface Segment { clock: boolean; data: boolean; t: number; ms: number; }

export interface DecodedFrame {
  type: number;
  string: number[];        // checksum byte first
  strayBits: number;       // bits after the last whole byte (a cut-off byte)
  checksumOk: boolean;
}

export interface Decoded {
  leadingStops: number;    // frames closed that were never opened (the stop mark before the first frame)
  frames: DecodedFrame[];
  endMark: boolean;
  glitches: number;        // both squares changed at once, or a mark inside a mark
  final: { clock: boolean; data: boolean } | null;
}

// From samples (changes or whole frames, in time order) to the states that
// were visible: changes at the same instant are one change to their last
// state, and a state that equals the one before is no change. The last
// segment ends at the last sample's time.
export function segments(samples: readonly Sample[]): Segment[] {
  const at: Sample[] = [];
  for (const s of samples) {
    if (at.length && at[at.length - 1].t === s.t) at[at.length - 1] = s;
    else at.push(s);
  }
  const out: Segment[] = [];
  for (const s of at) {
    const last = out[out.length - 1];
    if (last && last.clock === s.clock && last.data === s.data) continue;
    out.push({ clock: s.clock, data: s.data, t: s.t, ms: 0 });
  }
  const end = at.length ? at[at.length - 1].t : 0;
  for (let i = 0; i < out.length; ++i) out[i].ms = (i + 1 < out.length ? out[i + 1].t : end) - out[i].t;
  return out;
}

function sumMod256(bytes: readonly number[]): number {
  return bytes.reduce((a, b) => (a + b) & 0xff, 0);
}

export function decode(segs: readonly Segment[]): Decoded {
  const result: Decoded = { leadingStops: 0, frames: [], endMark: false, glitches: 0, final: null };
  let bits: number[] | null = null;   // bits of the open frame
  let lastWasClockRise = false;       // the change before was the clock rising in a frame
  const close = (): void => {
    if (!bits) return;
    const bytes: number[] = [];
    for (let i = 0; i + 8 <= bits.length; i += 8) bytes.push(bits.slice(i, i + 8).reduce((a, b) => (a << 1) | b, 0));
    const str = bytes.slice(1);
    result.frames.push({
      type: bytes.length ? bytes[0] : -1,
      string: str,
      strayBits: bits.length % 8,
      checksumOk: str.length === 0 || sumMod256(str.slice(1)) === str[0],
    });
    bits = null;
  };
  for (let i = 1; i < segs.length; ++i) {
    const a = segs[i - 1];
    const b = segs[i];
    const clockMoved = a.clock !== b.clock;
    const dataMoved = a.data !== b.data;
    const rise = lastWasClockRise;
    lastWasClockRise = false;
    if (clockMoved && dataMoved) {
      result.glitches += 1;
      continue;
    }
    if (clockMoved) {
      if (b.clock && bits) {
        bits.push(b.data ? 1 : 0);
        lastWasClockRise = true;
      }
      continue;
    }
    if (!b.clock) continue;   // the data may move freely while the clock is black
    if (!b.data) {            // falls while the clock is white: a frame opens
      if (bits) result.glitches += 1;
      close();
      bits = [];
      if (i === segs.length - 1) {
        bits = null;
        result.endMark = true;
      }
    } else {                  // rises while the clock is white: the frame closes
      // The stop mark raises the clock before it raises the data: that rise
      // carried no bit.
      if (bits && rise) bits.pop();
      if (bits) close();
      else if (result.frames.length === 0) result.leadingStops += 1;
      else result.glitches += 1;
    }
  }
  close();
  const last = segs[segs.length - 1];
  if (last) result.final = { clock: last.clock, data: last.data };
  return result;
}

// CSV rows "time_ms,clock,data" (1 = white), as the command-line trace writes.
export function parseTraceCsv(text: string): Sample[] {
  const rows = text.trim().split(/\r?\n/);
  if (rows[0] !== "time_ms,clock,data") throw new Error("not a light trace: " + rows[0]);
  return rows.slice(1).map((r) => {
    const [t, c, d] = r.split(",");
    return { t: Number(t), clock: c === "1", data: d === "1" };
  });
}

// Hex strings as the command-line encode prints them ("96 20 08", "(empty)").
export function parseEncode(text: string): { main: number[]; sub1: number[]; sub2: number[] } {
  const grab = (label: string): number[] => {
    const m = new RegExp("^" + label + ":\\s*(.*)$", "m").exec(text);
    if (!m) throw new Error("no " + label + " line");
    return m[1].trim() === "(empty)" ? [] : m[1].trim().split(/\s+/).map((h) => parseInt(h, 16));
  };
  return { main: grab("main list"), sub1: grab("sub-list 1"), sub2: grab("sub-list 2") };
}
