// Announcements for screen readers: a drop, a refusal, an undo, a digit's
// value. Each goes into a live region; the same text twice in a row is still
// spoken, since the region is emptied and filled again.

export class Announcer {
  private last = "";
  private flip = false;
  constructor(private polite: HTMLElement, private assertive: HTMLElement) {}

  say(text: string, urgent = false): void {
    if (text === "") return;
    const region = urgent ? this.assertive : this.polite;
    // A trailing no-break space on every other repeat makes the text differ,
    // so readers that skip an unchanged region speak it again.
    this.flip = text === this.last ? !this.flip : false;
    this.last = text;
    region.textContent = "";
    region.textContent = this.flip ? text + "\u00a0" : text;
    document.dispatchEvent(new CustomEvent("robomichi:announce", { detail: text }));
  }
}
