// The browser build's side of the page, run before the game starts (emcc --pre-js): the data folder
// in the browser's lasting storage, sound that starts on the first tap and goes quiet while the tab
// is hidden, and the touches the browser cancels.
Module["preRun"] = Module["preRun"] || [];

// The data folder ($XDG_DATA_HOME/dressup) lives in IndexedDB: it is read in before the game starts,
// and written back after every save (DurableFile::SyncToStorage asks through syncStorage). One
// write runs at a time; saves made meanwhile go out in one more write after it.
var persistentRoot = "/persistent";
var storageSync = {running: false, again: false};

Module["syncStorage"] = function() {
  if (storageSync.running) {
    storageSync.again = true;
    return;
  }
  storageSync.running = true;
  FS.syncfs(false, function(error) {
    storageSync.running = false;
    if (error) console.error("cannot keep the saved game in the browser's storage: " + error);
    if (Module["storageSynced"]) Module["storageSynced"](!error);
    if (storageSync.again) {
      storageSync.again = false;
      Module["syncStorage"]();
    }
  });
};

Module["preRun"].push(function() {
  FS.mkdir(persistentRoot);
  FS.mount(IDBFS, {}, persistentRoot);
  ENV["XDG_DATA_HOME"] = persistentRoot;
  addRunDependency("read the saved game");
  FS.syncfs(true, function(error) {
    if (error) console.error("cannot read the saved game from the browser's storage: " + error);
    removeRunDependency("read the saved game");
  });
});

// Browsers let sound start only after a gesture, and a touch that only went down is none: the
// sound device is woken at every gesture until it runs.
function wakeSound() {
  var audio = Module["SDL2"] ? Module["SDL2"].audioContext : undefined;
  var gestured = !navigator.userActivation || navigator.userActivation.hasBeenActive;
  if (audio && audio.state === "suspended" && !document.hidden && gestured) audio.resume();
}
["pointerup", "touchend", "mouseup", "keydown"].forEach(function(type) {
  window.addEventListener(type, wakeSound, true);
});

// Quiet while the tab is hidden; the game makes no frames then (FrameLoop) and learns from
// wasHidden that the time away was a pause.
document.addEventListener("visibilitychange", function() {
  var audio = Module["SDL2"] ? Module["SDL2"].audioContext : undefined;
  if (document.hidden) {
    Module["wasHidden"] = true;
    if (audio && audio.state === "running") audio.suspend();
  } else {
    wakeSound();
  }
});

// SDL reports a canceled touch as lifted; the game tells the two apart by this set of fingers
// (WindowInput). The cancel reaches SDL as a lift: SDL would ask the browser to prevent the cancel
// itself, which it cannot, and says so in an error line.
Module["canceledTouches"] = new Set();
window.addEventListener("touchcancel", function(event) {
  var canvas = Module["canvas"];
  var changed = Array.prototype.slice.call(event.changedTouches);
  changed.forEach(function(t) { Module["canceledTouches"].add(t.identifier); });
  if (!canvas || event.target !== canvas) return;
  event.stopImmediatePropagation();
  canvas.dispatchEvent(new TouchEvent("touchend", {
    bubbles: true, cancelable: true, changedTouches: changed,
    touches: Array.prototype.slice.call(event.touches),
    targetTouches: Array.prototype.slice.call(event.targetTouches),
  }));
}, true);
