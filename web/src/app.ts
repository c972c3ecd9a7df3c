export async function startApp(): Promise<void> {
  document.body.dataset.ready = "1";
}
