// Keeps the page's tabs in step: after each write a tab says what it wrote
// (which job, whether the list of jobs changed), and the others read that
// back from the store, so every tab shows the stored state at once.
export class JobSync {
  constructor(onMessage) {
    this.channel = 'BroadcastChannel' in window ? new BroadcastChannel('quorvel-jobs') : null;
    if (this.channel)
      this.channel.onmessage = (event) => onMessage(event.data);
  }

  post(message) {
    this.channel?.postMessage(message);
  }
}
