// "動作確認" in the browser: the menu being edited runs on a course beside the
// lists. The robot is the core's (the same record robomichi-cli run prints);
// this room only draws it, plays it at a speed, and turns the child's
// gestures into a start pose, a touch press or a new course.
//
// The running step is lit in the grid through the "robomichi:run-step"
// event; the grid keeps its tab and page unless ステップを追う is on. An edit
// of the menu puts the run back to its start and says so.

import type { Assumptions, CoreModule, Document, Pose, RobotRun, RunEventView } from "../../../src/web/robomichi_core";
import {
  checkPictureBytes, greyFromRgba, parseWidthCm, pictureProblemText, widthProblemText,
} from "./pictureCourse.js";
import {
  readAssumptions, readChoice, readStart, writeAssumptions, writeChoice, writeStart,
} from "./previewStorage.js";
import { installPreviewStyles } from "./previewStyles.js";
import { el } from "../dom.js";

export interface PreviewHost {
  core: CoreModule;
  doc: Document;
  side: HTMLElement;
  announce(text: string): void;
  storage: Storage | null;
  // Called after each edit of the menu; returns a function that stops it.
  onMenuChange(listener: () => void): () => void;
  showRunningStep?(list: number, step: number, follow: boolean): void;
}

interface CourseRaster { key: string; label: string; width: number; height: number; widthMm: number; grey: Uint8Array; start: Pose; }

const kSpeeds: [string, number][] = [["1×", 1], ["2×", 2], ["4×", 4], ["最大", Infinity]];
const kFastestChunkMs = 4000;   // robot time per frame at 最大

const sensorWord = (black: boolean): string => (black ? "黒" : "白");

export class PreviewRoom {
  readonly root: HTMLElement;
  private readonly host: PreviewHost;
  private course!: CourseRaster;
  private courseCanvas = document.createElement("canvas");
  private readonly canvas: HTMLCanvasElement;
  private readonly courseChoice: HTMLSelectElement;
  private readonly speedChoice: HTMLSelectElement;
  private readonly startButton: HTMLButtonElement;
  private readonly follow: HTMLInputElement;
  private readonly info: Record<"time" | "step" | "sensor" | "status", HTMLElement>;
  private readonly problem: HTMLElement;
  private readonly fileInput: HTMLInputElement;
  private assumptions: Assumptions;
  private start: Pose = { x: 0, y: 0, heading: 0 };
  private run: RobotRun | null = null;
  private events = 0;
  private trail: [number, number][] = [];
  private playing = false;
  private raf = 0;
  private lastFrame = -1;
  private speed = 0;
  private lit: { list: number; step: number } | null = null;
  private sensorsNow = { leftBlack: false, rightBlack: false };
  private runBytes = "";
  private entrySteps: number[][] = [[], [], []];
  private pictures: CourseRaster[] = [];
  private stopListening: () => void;
  private readonly fieldInputs = new Map<string, HTMLInputElement | HTMLSelectElement>();

  constructor(host: PreviewHost) {
    this.host = host;
    installPreviewStyles();
    const choice = readChoice(host.storage);
    this.speed = choice.speed;
    this.assumptions = readAssumptions(host.storage, host.core.defaultAssumptions());

    this.courseChoice = el("select", { id: "CourseChoice" }, { "aria-label": "コース" });
    for (const { key, caption } of host.core.builtinCourses()) this.courseChoice.append(el("option", { value: key, textContent: caption }));
    this.fileInput = el("input", { type: "file", accept: "image/png,image/jpeg,image/gif,image/webp,image/bmp", hidden: true },
      { "aria-hidden": "true", tabindex: "-1" });
    const open = el("button", { id: "OpenCourseButton", type: "button", textContent: "コースを開く..." },
      { "aria-label": "コースを開く" });
    this.canvas = el("canvas", { id: "CourseView", tabIndex: 0, width: 600, height: 400 },
      { role: "img", "aria-label": "コースとロボット。ドラッグで置き、← → で回し、↑ ↓ で前後に動かします" });
    this.startButton = el("button", { id: "StartButton", type: "button", textContent: "開始" }, { "aria-keyshortcuts": "Space" });
    const step = el("button", { id: "StepButton", type: "button", textContent: "1 ステップ" });
    const restart = el("button", { id: "RestartButton", type: "button", textContent: "最初から" }, { "aria-keyshortcuts": "Home" });
    this.speedChoice = el("select", { id: "SpeedChoice" }, { "aria-label": "速さ" });
    kSpeeds.forEach(([label], i) => this.speedChoice.append(el("option", { value: String(i), textContent: label })));
    this.speedChoice.value = String(this.speed);
    const touch = el("button", { id: "TouchButton", type: "button", textContent: "タッチセンサーを押す" });
    const save = el("button", { id: "SaveImageButton", type: "button", textContent: "画像として保存" });
    this.follow = el("input", { id: "FollowStep", type: "checkbox", checked: choice.follow });
    const close = el("button", { id: "ClosePreview", type: "button", textContent: "閉じる" }, { "aria-label": "動作確認を閉じる" });
    const infoLine = (id: string, name: string): HTMLElement => el("dd", { id, textContent: "—" }, { "aria-label": name });
    this.info = {
      time: infoLine("TimeLabel", "時間"), step: infoLine("StepLabel", "ステップ"),
      sensor: infoLine("SensorLabel", "センサー"), status: el("p", { id: "StatusLabel", className: "rm-status" }, { role: "status" }),
    };
    this.problem = el("p", { id: "CourseProblem", className: "rm-problem", hidden: true }, { role: "alert" });
    const infos = el("dl", { className: "rm-info" }, {},
      el("dt", { textContent: "時間" }), this.info.time, el("dt", { textContent: "ステップ" }), this.info.step,
      el("dt", { textContent: "センサー" }), this.info.sensor);
    this.root = el("section", { id: "FrmPreview", className: "rm-preview" }, { "aria-label": "動作確認" },
      el("div", { className: "rm-row" }, {}, el("h2", { textContent: "動作確認" }), close),
      el("div", { className: "rm-row" }, {}, el("label", {}, {}, "コース ", this.courseChoice), open, this.fileInput),
      this.problem, this.canvas,
      el("div", { className: "rm-row" }, {}, this.startButton, step, restart, el("label", {}, {}, "速さ ", this.speedChoice)),
      el("div", { className: "rm-row" }, {}, touch, save, el("label", {}, {}, this.follow, " ステップを追う")),
      infos, this.info.status, this.buildAssumptions());

    this.courseChoice.addEventListener("change", () => this.chooseCourse(this.courseChoice.value));
    open.addEventListener("click", () => this.fileInput.click());
    this.fileInput.addEventListener("change", () => {
      const f = this.fileInput.files?.[0];
      this.fileInput.value = "";
      if (f) void this.openPicture(f);
    });
    this.startButton.addEventListener("click", () => this.togglePlay());
    step.addEventListener("click", () => this.stepOnce());
    restart.addEventListener("click", () => this.reset("最初に戻りました。"));
    this.speedChoice.addEventListener("change", () => { this.speed = Number(this.speedChoice.value); this.keepChoice(); });
    touch.addEventListener("click", () => { this.ensureRun().pressTouch(); this.takeEvents(); this.draw(); });
    save.addEventListener("click", () => this.saveImage());
    this.follow.addEventListener("change", () => this.keepChoice());
    close.addEventListener("click", () => this.close());
    this.root.addEventListener("keydown", (e) => this.onKey(e));
    this.bindPlacing();
    const stopMenu = host.onMenuChange(() => this.menuChanged());
    const onResize = (): void => this.draw();
    window.addEventListener("resize", onResize);
    this.stopListening = () => { stopMenu(); window.removeEventListener("resize", onResize); };

    this.chooseCourse(choice.course);
    this.courseChoice.value = choice.course;
  }

  private buildAssumptions(): HTMLElement {
    // Folded away until wanted, so the course and the controls keep the room.
    const box = el("details", { id: "Assumptions", className: "rm-assumptions" }, { "aria-label": "前提" },
      el("summary", { textContent: "前提" }));
    const field = (key: keyof Assumptions, label: string, unit: string, min: number, max: number, step: number,
      scale = 1): void => {
      const input = el("input", { id: `Assume-${key}`, type: "number", min: String(min), max: String(max), step: String(step) });
      input.value = String((this.assumptions[key] as number) / scale);
      input.addEventListener("change", () => {
        const v = Number(input.value);
        if (!Number.isFinite(v) || v < min || v > max || input.value.trim() === "") {
          input.value = String((this.assumptions[key] as number) / scale);
          this.say(`${label}は ${min} から ${max} までです。`);
          return;
        }
        (this.assumptions as unknown as Record<string, number>)[key] = key === "blackBelow" ? Math.round(v) : v * scale;
        this.assumptionsChanged();
      });
      this.fieldInputs.set(key, input);
      box.append(el("label", {}, {}, label + " ", input, " " + unit));
    };
    field("speedCmPerS", "前進の速さ", "cm/秒", 0.5, 100, 0.5);
    field("turnDegPerS", "回る速さ", "度/秒", 5, 720, 5);
    const style = el("select", { id: "Assume-turnAboutWheel" }, { "aria-label": "曲がり方" },
      el("option", { value: "0", textContent: "その場で回る" }), el("option", { value: "1", textContent: "内側の車輪を軸に回る" }));
    style.value = this.assumptions.turnAboutWheel ? "1" : "0";
    style.addEventListener("change", () => { this.assumptions.turnAboutWheel = style.value === "1"; this.assumptionsChanged(); });
    this.fieldInputs.set("turnAboutWheel", style);
    box.append(el("label", {}, {}, "曲がり方 ", style));
    field("wheelTrackMm", "車輪の間隔", "mm", 20, 300, 1);
    field("sensorSpacingMm", "センサーの間隔", "mm", 0, 200, 1);
    field("sensorAheadMm", "センサーの位置 (車軸の前)", "mm", 0, 300, 1);
    field("sensorSpotMm", "センサーが見る範囲 (直径)", "mm", 0, 30, 0.5);
    field("blackBelow", "黒とみなす明るさ (未満)", "(0 黒 – 255 白)", 0, 255, 1);
    field("referenceSeconds", "センサー基準の設定の時間", "秒", 0, 10, 0.1);
    field("timeLimitS", "制限時間", "分", 0.1, 60, 0.5, 60);
    const reset = el("button", { id: "AssumptionsReset", type: "button", textContent: "初期値に戻す" },
      { "aria-label": "前提を初期値に戻す" });
    reset.addEventListener("click", () => {
      this.assumptions = this.host.core.defaultAssumptions();
      for (const [k, input] of this.fieldInputs) {
        if (k === "turnAboutWheel") input.value = this.assumptions.turnAboutWheel ? "1" : "0";
        else input.value = String((this.assumptions as unknown as Record<string, number>)[k] / (k === "timeLimitS" ? 60 : 1));
      }
      this.assumptionsChanged();
    });
    box.append(reset);
    return box;
  }

  private assumptionsChanged(): void {
    writeAssumptions(this.host.storage, this.assumptions);
    this.reset("前提が変わったので、最初からやり直しました。");
  }

  private keepChoice(): void {
    const course = this.course?.key.startsWith("picture:") ? readChoice(this.host.storage).course : this.course?.key ?? "oval";
    writeChoice(this.host.storage, { course, speed: this.speed, follow: this.follow.checked });
  }

  private chooseCourse(key: string): void {
    const picture = this.pictures.find((p) => p.key === key);
    if (picture) this.useCourse(picture);
    else {
      // An unknown name (an old choice kept in the browser) falls back to the oval.
      const builtins = this.host.core.builtinCourses();
      const known = builtins.find((b) => b.key === key) ?? builtins.find((b) => b.key === "oval")!;
      const name = known.key, label = known.caption;
      const c = this.host.core.builtinCourse(name)!;
      this.useCourse({ key: name, label, width: c.width, height: c.height, widthMm: c.widthMm, grey: c.grey, start: c.start });
    }
    this.keepChoice();
  }

  private useCourse(c: CourseRaster): void {
    this.course = c;
    this.start = readStart(this.host.storage, c.key) ?? { ...c.start };
    const img = new ImageData(c.width, c.height);
    for (let i = 0; i < c.grey.length; ++i) {
      const g = c.grey[i];
      img.data[i * 4] = img.data[i * 4 + 1] = img.data[i * 4 + 2] = g;
      img.data[i * 4 + 3] = 255;
    }
    this.courseCanvas.width = c.width;
    this.courseCanvas.height = c.height;
    this.courseCanvas.getContext("2d")!.putImageData(img, 0, 0);
    this.reset(null);
  }

  // A picture from the device: checked before it is decoded, then its width
  // asked, then turned into grey. Any refusal leaves the course as it was.
  async openPicture(file: File): Promise<boolean> {
    const head = new Uint8Array(await file.slice(0, 65536).arrayBuffer());
    const problem = checkPictureBytes(file.size === 0 ? new Uint8Array() : head);
    if (problem) return this.refuse(pictureProblemText(problem, file.name));
    let bitmap: ImageBitmap;
    try {
      bitmap = await createImageBitmap(file);
    } catch {
      return this.refuse(pictureProblemText({ kind: "notImage" }, file.name));
    }
    const tooLarge = checkPictureBytes(head) ?? (bitmap.width * bitmap.height > 40_000_000 || bitmap.width > 10000 || bitmap.height > 10000
      ? { kind: "tooLarge" as const, width: bitmap.width, height: bitmap.height } : null);
    if (tooLarge || bitmap.width === 0 || bitmap.height === 0) {
      bitmap.close();
      return this.refuse(pictureProblemText(tooLarge ?? { kind: "notImage" }, file.name));
    }
    const widthCm = await this.askWidth();
    if (widthCm === undefined) { bitmap.close(); return false; }
    if (widthCm === null) { bitmap.close(); return this.refuse(widthProblemText()); }
    const c = document.createElement("canvas");
    c.width = bitmap.width;
    c.height = bitmap.height;
    const g = c.getContext("2d", { willReadFrequently: true })!;
    g.drawImage(bitmap, 0, 0);
    bitmap.close();
    const grey = greyFromRgba(g.getImageData(0, 0, c.width, c.height).data, c.width, c.height);
    const widthMm = widthCm * 10;
    const heightMm = (widthMm * c.height) / c.width;
    const key = `picture:${file.name}:${widthCm}`;
    const label = `${file.name} (幅 ${widthCm} cm)`;
    const course: CourseRaster = { key, label, width: c.width, height: c.height, widthMm, grey,
      start: { x: widthMm / 2, y: heightMm / 2, heading: 0 } };
    const probe = this.makeRun(course, course.start);
    if (!probe) return this.refuse(pictureProblemText({ kind: "tooLarge", width: c.width, height: c.height }, file.name));
    probe.delete();
    this.pictures = [course, ...this.pictures.filter((p) => p.key !== key)].slice(0, 6);
    [...this.courseChoice.querySelectorAll("option[data-picture]")].forEach((o) => o.remove());
    for (const p of this.pictures)
      this.courseChoice.append(el("option", { value: p.key, textContent: p.label }, { "data-picture": "1" }));
    this.problem.hidden = true;
    this.useCourse(course);
    this.courseChoice.value = key;
    this.say(`コース「${label}」を開きました。`);
    return true;
  }

  private refuse(text: string): false {
    this.problem.textContent = text;
    this.problem.hidden = false;
    return false;
  }

  // The sheet's width in cm; null: not a width; undefined: cancelled.
  private askWidth(): Promise<number | null | undefined> {
    return new Promise((resolve) => {
      const input = el("input", { id: "CourseWidth", type: "text", value: "90", inputMode: "decimal" });
      const ok = el("button", { type: "button", textContent: "OK" });
      const cancel = el("button", { type: "button", textContent: "キャンセル" });
      const form = el("form", { method: "dialog" }, {}, el("label", {}, {}, "コースの紙の横幅 (cm): ", input),
        el("div", { className: "rm-buttons" }, {}, ok, cancel));
      const dialog = el("dialog", { id: "CourseWidthDialog", className: "rm-dialog" }, { "aria-label": "コースの幅" },
        el("h2", { textContent: "コースの幅" }), form);
      const done = (v: number | null | undefined): void => { dialog.close(); dialog.remove(); resolve(v); };
      form.addEventListener("submit", (e) => { e.preventDefault(); done(parseWidthCm(input.value)); });
      ok.addEventListener("click", () => done(parseWidthCm(input.value)));
      cancel.addEventListener("click", () => done(undefined));
      dialog.addEventListener("cancel", (e) => { e.preventDefault(); done(undefined); });
      document.body.append(dialog);
      dialog.showModal();
      input.select();
    });
  }

  private makeRun(c: CourseRaster, start: Pose): RobotRun | null {
    return c.key.startsWith("picture:")
      ? this.host.core.RobotRun.onRaster(this.host.doc, c.width, c.height, c.grey, c.widthMm, start, this.assumptions)
      : this.host.core.RobotRun.onBuiltin(this.host.doc, c.key, start, this.assumptions);
  }

  // The bytes the run reads, and the grid step of each of their entries.
  private takeMenu(): void {
    const plan = this.host.doc.transfer();
    this.runBytes = [plan.main, plan.sub1, plan.sub2].map((b) => Array.from(b).join(",")).join("|");
    this.entrySteps = [0, 1, 2].map((l) => this.host.doc.entrySteps(l));
  }

  private menuChanged(): void {
    const before = this.runBytes;
    this.takeMenu();
    // The same bytes: the run goes on, its steps may only stand elsewhere.
    if (before === this.runBytes && this.run) return;
    this.reset("メニューが変わったので、最初からやり直しました。");
  }

  private ensureRun(): RobotRun {
    if (!this.run) {
      const run = this.makeRun(this.course, this.start);
      if (!run) throw new Error("the core refused the course");
      this.run = run;
      this.takeMenu();
      this.events = 0;
      this.trail = [[this.start.x, this.start.y]];
      this.takeEvents();
    }
    return this.run;
  }

  // Back to the start; the note (if any) says why.
  reset(note: string | null): void {
    this.pause();
    this.run?.delete();
    this.run = null;
    this.unlight();
    this.info.time.textContent = "0.00 秒";
    this.info.step.textContent = "—";
    this.ensureRun();
    this.draw();
    if (note) this.say(note);
  }

  private togglePlay(): void {
    if (this.playing) { this.pause(); return; }
    const run = this.ensureRun();
    if (run.ended()) this.reset(null);
    this.playing = true;
    this.startButton.textContent = "一時停止";
    this.lastFrame = -1;
    this.raf = requestAnimationFrame((t) => this.frame(t));
  }

  private pause(): void {
    this.playing = false;
    cancelAnimationFrame(this.raf);
    this.startButton.textContent = "開始";
  }

  private frame(t: number): void {
    if (!this.playing) return;
    const run = this.ensureRun();
    const dt = this.lastFrame < 0 ? 0 : Math.min(100, t - this.lastFrame);
    this.lastFrame = t;
    const factor = kSpeeds[this.speed][1];
    const ahead = Number.isFinite(factor) ? dt * factor : kFastestChunkMs;
    const until = run.timeMs() + ahead;
    // Step by step, so the trail follows the robot's path and not a chord of it.
    for (let ms = run.timeMs() + 20; ms < until && !run.ended(); ms += 20) {
      run.runUntil(ms);
      const p = run.pose();
      this.trail.push([p.x, p.y]);
    }
    if (!run.ended()) run.runUntil(until);
    this.takeEvents();
    this.draw();
    if (run.ended()) this.pause();
    else this.raf = requestAnimationFrame((tt) => this.frame(tt));
  }

  private stepOnce(): void {
    this.pause();
    const run = this.ensureRun();
    if (run.ended()) return;
    const before = this.events;
    while (!run.ended()) {
      run.runUntil(run.timeMs() + 10);
      const p = run.pose();
      this.trail.push([p.x, p.y]);
      if (run.eventsSince(before).some((e) => e.kind === "stepStarted" || e.kind === "ended")) break;
    }
    this.takeEvents();
    this.draw();
  }

  private takeEvents(): void {
    if (!this.run) return;
    const news = this.run.eventsSince(this.events);
    this.events += news.length;
    for (const e of news) this.takeEvent(e);
    const p = this.run.pose();
    this.trail.push([p.x, p.y]);
    this.info.time.textContent = `${(this.run.timeMs() / 1000).toFixed(2)} 秒`;
  }

  private takeEvent(e: RunEventView): void {
    if (e.kind === "sensorsChanged" || e.kind === "stepStarted") this.sensorsNow = { leftBlack: e.leftBlack, rightBlack: e.rightBlack };
    if (e.kind === "sensorsChanged" || e.kind === "stepStarted")
      this.info.sensor.textContent = `左 ${sensorWord(e.leftBlack)} · 右 ${sensorWord(e.rightBlack)}`;
    if (e.kind === "stepStarted") {
      this.info.step.textContent = e.stepText;
      this.light(e.list, this.entrySteps[e.list]?.[e.entryIndex] ?? -1);
      this.say(e.stepText);
    } else if (e.kind === "notice") {
      this.say(e.noticeText);
    } else if (e.kind === "ended") {
      this.say("終わり: " + e.endText);
    }
  }

  private light(list: number, step: number): void {
    this.unlight();
    this.lit = { list, step };
    this.host.showRunningStep?.(list, step, this.follow.checked);
    document.dispatchEvent(new CustomEvent("robomichi:run-step", { detail: { list, step, follow: this.follow.checked } }));
  }

  private unlight(): void {
    if (!this.lit) return;
    this.lit = null;
    this.host.showRunningStep?.(-1, -1, false);
    document.dispatchEvent(new CustomEvent("robomichi:run-step", { detail: { list: -1, step: -1, follow: false } }));
  }

  private say(text: string): void {
    this.info.status.textContent = text;
    this.host.announce(text);
  }

  private onKey(e: KeyboardEvent): void {
    const t = e.target as HTMLElement;
    if (t === this.canvas && ["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown"].includes(e.key)) {
      e.preventDefault();
      const turn = e.shiftKey ? 1 : 5;
      if (e.key === "ArrowLeft") this.place({ ...this.start, heading: this.start.heading - turn });
      else if (e.key === "ArrowRight") this.place({ ...this.start, heading: this.start.heading + turn });
      else {
        const d = (e.key === "ArrowUp" ? 5 : -5);
        const h = (this.start.heading * Math.PI) / 180;
        this.place({ ...this.start, x: this.start.x + d * Math.sin(h), y: this.start.y - d * Math.cos(h) });
      }
      return;
    }
    if (t.closest("input, select, textarea, details, dialog")) return;
    if (e.key === " " && t.tagName !== "BUTTON") { e.preventDefault(); this.togglePlay(); }
    else if (e.key === "ArrowRight" && t !== this.canvas) { e.preventDefault(); this.stepOnce(); }
    else if (e.key === "Home") { e.preventDefault(); this.reset("最初に戻りました。"); }
  }

  // A new start: the run goes back to it, and it is kept for this course.
  private place(p: Pose): void {
    const h = ((p.heading % 360) + 360) % 360;
    this.start = {
      x: Math.min(this.course.widthMm, Math.max(0, p.x)),
      y: Math.min((this.course.widthMm * this.course.height) / this.course.width, Math.max(0, p.y)),
      heading: Math.round(h * 10) / 10,
    };
    writeStart(this.host.storage, this.course.key, this.start);
    this.reset(null);
    this.canvas.setAttribute("aria-description", `ロボットの位置 ${Math.round(this.start.x / 10)} cm, ${Math.round(this.start.y / 10)} cm、向き ${this.start.heading} 度`);
  }

  private mmPerCanvasPx(): number {
    return this.course.widthMm / this.canvas.width;
  }

  private bindPlacing(): void {
    const pointers = new Map<number, { x: number; y: number }>();
    let twist: { angle: number; heading: number } | null = null;
    const at = (e: PointerEvent): { x: number; y: number } => {
      const r = this.canvas.getBoundingClientRect();
      const s = (this.canvas.width / r.width) * this.mmPerCanvasPx();
      return { x: (e.clientX - r.left) * s, y: (e.clientY - r.top) * s };
    };
    const angleOf = (): number => {
      const [a, b] = [...pointers.values()];
      return (Math.atan2(b.y - a.y, b.x - a.x) * 180) / Math.PI;
    };
    this.canvas.addEventListener("pointerdown", (e) => {
      this.canvas.setPointerCapture(e.pointerId);
      pointers.set(e.pointerId, at(e));
      this.pause();
      if (pointers.size === 2) twist = { angle: angleOf(), heading: this.start.heading };
      else if (pointers.size === 1) this.place({ ...this.start, ...at(e) });
    });
    this.canvas.addEventListener("pointermove", (e) => {
      if (!pointers.has(e.pointerId)) return;
      pointers.set(e.pointerId, at(e));
      if (pointers.size === 2 && twist) this.place({ ...this.start, heading: twist.heading + angleOf() - twist.angle });
      else if (pointers.size === 1) this.place({ ...this.start, ...at(e) });
    });
    const up = (e: PointerEvent): void => {
      pointers.delete(e.pointerId);
      if (pointers.size < 2) twist = null;
    };
    this.canvas.addEventListener("pointerup", up);
    this.canvas.addEventListener("pointercancel", up);
    this.canvas.addEventListener("wheel", (e) => {
      e.preventDefault();
      this.place({ ...this.start, heading: this.start.heading + Math.sign(e.deltaY) * (e.shiftKey ? 1 : 5) });
    }, { passive: false });
    this.canvas.style.touchAction = "none";
  }

  private fitCanvas(): void {
    const w = Math.max(240, Math.round(this.canvas.clientWidth || this.root.clientWidth || 600));
    const h = Math.round((w * this.course.height) / this.course.width);
    if (this.canvas.width !== w) this.canvas.width = w;
    if (this.canvas.height !== h) this.canvas.height = h;
  }

  // The course, the trail, the robot with its sensors, at scale onto g.
  private paint(g: CanvasRenderingContext2D, width: number): void {
    const s = width / this.course.widthMm;
    g.imageSmoothingEnabled = true;
    g.drawImage(this.courseCanvas, 0, 0, width, (width * this.course.height) / this.course.width);
    g.save();
    g.scale(s, s);
    g.strokeStyle = "#e0302a";
    g.lineWidth = 2 / s;
    g.beginPath();
    this.trail.forEach(([x, y], i) => (i ? g.lineTo(x, y) : g.moveTo(x, y)));
    g.stroke();
    const pose = this.run?.pose() ?? this.start;
    const a = this.assumptions;
    g.translate(pose.x, pose.y);
    g.rotate((pose.heading * Math.PI) / 180);
    g.fillStyle = "rgba(46, 116, 201, 0.35)";
    g.strokeStyle = "#2e74c9";
    g.lineWidth = 1.5 / s;
    const body = Math.max(30, a.sensorSpacingMm + 20);
    g.beginPath();
    g.roundRect(-body / 2, -(a.sensorAheadMm + 10), body, a.sensorAheadMm + 30, 8);
    g.fill();
    g.stroke();
    g.beginPath();
    g.moveTo(0, 0);
    g.lineTo(0, -a.sensorAheadMm - 14);
    g.moveTo(-5, -a.sensorAheadMm - 8);
    g.lineTo(0, -a.sensorAheadMm - 14);
    g.lineTo(5, -a.sensorAheadMm - 8);
    g.stroke();
    g.restore();
    const sp = this.run?.sensorPoints();
    if (sp) {
      const reading = this.sensorsNow;
      const r = Math.max(3, (a.sensorSpotMm / 2) * s + 2);
      for (const [x, y, black] of [[sp.lx, sp.ly, reading.leftBlack], [sp.rx, sp.ry, reading.rightBlack]] as const) {
        g.beginPath();
        g.arc(x * s, y * s, r, 0, 2 * Math.PI);
        g.fillStyle = black ? "#000" : "#fff";
        g.fill();
        g.strokeStyle = "#ee9224";
        g.lineWidth = 2;
        g.stroke();
      }
    }
  }

  draw(): void {
    if (!this.course) return;
    this.fitCanvas();
    const g = this.canvas.getContext("2d")!;
    g.clearRect(0, 0, this.canvas.width, this.canvas.height);
    this.paint(g, this.canvas.width);
  }

  private saveImage(): void {
    const width = Math.min(2000, this.course.width);
    const c = document.createElement("canvas");
    c.width = width;
    c.height = Math.round((width * this.course.height) / this.course.width);
    this.paint(c.getContext("2d")!, width);
    c.toBlob((blob) => {
      if (!blob) { this.say("画像を作れませんでした。"); return; }
      const a = el("a", { href: URL.createObjectURL(blob), download: "コースと軌跡.png" });
      document.body.append(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(a.href), 10_000);
      this.say("「コースと軌跡.png」に保存しました。");
    }, "image/png");
  }

  close(): void {
    this.pause();
    this.unlight();
    this.stopListening();
    this.run?.delete();
    this.run = null;
    this.root.remove();
    this.host.side.classList.remove("rm-side-open");
    window.dispatchEvent(new Event("resize"));
    closed(this);
  }
}

let current: PreviewRoom | null = null;
function closed(room: PreviewRoom): void {
  if (current === room) current = null;
}

// Opens the preview (or brings the open one to the keyboard).
export function openPreview(host: PreviewHost): PreviewRoom {
  if (!current) {
    current = new PreviewRoom(host);
    host.side.append(current.root);
    host.side.classList.add("rm-side-open");
    // The window lays itself out anew for the side area now in use.
    window.dispatchEvent(new Event("resize"));
    current.draw();
  }
  (current.root.querySelector("#StartButton") as HTMLElement).focus({ preventScroll: true });
  return current;
}
