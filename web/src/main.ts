// The page's start: loads the core, builds the window, restores storage.
import { startApp } from "./app";
startApp().catch((e) => { console.error(e); document.body.dataset.failed = String(e); });
