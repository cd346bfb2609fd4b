// The browser build played in Debian's Chromium, headless, by touch (make web-test):
//
//   node tests/web/web-test.cjs SITE_URL OUT_DIR DESKTOP_MAP_PNG
//
// A fresh browser profile opens the page and, with touch events only: waits for the map, taps Mia's
// play button, drags an item onto her in a cancelled touch (it must go back) and in a whole one with
// a second finger put down and lifted meanwhile (it must go on), finds her outfit in the page's
// storage, sees the sound wake at the first tap and go quiet while the tab is hidden, takes a
// picture (offered as a download, kept in the gallery), reloads the page and sees her dressed on the
// map, and plays one match-3 swap. Then the map as the browser draws it is held against the
// desktop's headless picture of it. Any error line in the browser's console fails the test.
// Screenshots go to OUT_DIR.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const puppeteer = require("puppeteer-core");

const [siteUrl, outDir, desktopMapPng] = process.argv.slice(2);
const WIDTH = 1280;
const HEIGHT = 720;
// The map drawn by the browser (WebGL through SwiftShader) against the desktop's headless picture
// (SDL's software renderer) after the same frames: the mean difference of a colour channel over the
// whole picture, and the share of pixels whose largest channel difference is over 64, may not pass
// these. WebGL samples the pictures linearly where the software renderer takes the nearest pixel,
// so edges and small text differ a little (measured: a mean of 2.4 and 1.2 % of the pixels).
const MAP_MEAN_LIMIT = 3.0;
const MAP_SHARE_LIMIT = 0.02;
const MAP_FRAMES = 90;

const failures = [];
let passed = 0;
function check(ok, what) {
  if (ok) {
    passed++;
    console.log("ok: " + what);
  } else {
    failures.push(what);
    console.log("FAILED: " + what);
  }
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A point of the 1280 x 720 picture as fractions of it from the top left.
const at = (fx, fy) => ({x: Math.round(fx * WIDTH), y: Math.round(fy * HEIGHT)});

// Points of the scenes, as fractions of the picture (the scenes are laid out for any 16:9 window).
const POINTS = {
  miaPlay: at(0.219, 0.41),
  hairTab: at(0.877, 0.157),
  hairItem: at(0.084, 0.308),
  trash: at(0.953, 0.833),
  photo: at(0.784, 0.378),
  menu: at(0.22, 0.06),
  match3Level1: at(0.185, 0.54),
  match3From: at(0.759, 0.48),
  match3To: at(0.759, 0.58),
};

// Where to let go of a hairstyle so that it lands on Mia's head: the camera drifts over the room,
// so her face is found in the picture (the middle of its skin-coloured pixels), and the finger goes
// to the right of it and up, as an item hangs one unit to the left of the finger.
function hairSpot(picture) {
  let sx = 0, sy = 0, n = 0;
  for (let y = Math.floor(0.2 * HEIGHT); y < Math.floor(0.53 * HEIGHT); y++) {
    for (let x = Math.floor(0.18 * WIDTH); x < Math.floor(0.75 * WIDTH); x++) {
      const i = (y * picture.width + x) * 4;
      const [r, g, b] = [picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]];
      if (Math.abs(r - 244) < 10 && Math.abs(g - 206) < 12 && Math.abs(b - 183) < 12) {
        sx += x;
        sy += y;
        n++;
      }
    }
  }
  const face = n > 0 ? {x: sx / n, y: sy / n} : at(0.5, 0.45);
  return {x: Math.round(face.x + 100), y: Math.round(face.y - 80)};
}

// --- touch through the DevTools protocol, one finger or two --------------------------------------
async function touch(cdp, type, points) {
  await cdp.send("Input.dispatchTouchEvent", {type, touchPoints: points.map((p, i) => ({x: p.x, y: p.y, id: p.id ?? i}))});
}
async function tap(cdp, p) {
  await touch(cdp, "touchStart", [p]);
  await sleep(80);
  await touch(cdp, "touchEnd", []);
}
// Drags one finger from a to b in steps. `others(step)` lists more fingers on the screen at a step:
// the protocol puts down a finger that appears in the list and lifts one that leaves it.
async function drag(cdp, a, b, {steps = 20, end = "touchEnd", others = () => []} = {}) {
  await touch(cdp, "touchStart", [a]);
  for (let i = 1; i <= steps; i++) {
    const p = {x: a.x + ((b.x - a.x) * i) / steps, y: a.y + ((b.y - a.y) * i) / steps, id: 0};
    const more = others(i);
    await touch(cdp, more.length > 0 && others(i - 1).length === 0 ? "touchStart" : "touchMove", [p, ...more]);
    await sleep(30);
  }
  await sleep(150);
  await touch(cdp, end, []);
}

// --- pictures --------------------------------------------------------------------------------------
// The RGBA pixels of a PNG as Chromium or the game writes it (8-bit RGB or RGBA, not interlaced).
function readPng(file) {
  const data = fs.readFileSync(file);
  let pos = 8;
  let width = 0, height = 0, channels = 4;
  const idat = [];
  while (pos < data.length) {
    const length = data.readUInt32BE(pos);
    const type = data.toString("ascii", pos + 4, pos + 8);
    const body = data.subarray(pos + 8, pos + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      idat.push(body);
    }
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 4);
  const prev = Buffer.alloc(stride);
  const row = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    raw.copy(row, 0, y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? row[i - channels] : 0;
      const up = prev[i];
      const upLeft = i >= channels ? prev[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      row[i] = (row[i] + add) & 255;
    }
    row.copy(prev);
    for (let x = 0; x < width; x++) {
      for (let c = 0; c < 4; c++) out[(y * width + x) * 4 + c] = c < channels ? row[x * channels + c] : 255;
    }
  }
  return {width, height, rgba: out};
}

// How two pictures of one size differ inside a rectangle (fractions of the picture; all of it by
// default): the mean difference of a channel, and the share of pixels differing by more than 64.
function difference(a, b, box = {x0: 0, y0: 0, x1: 1, y1: 1}) {
  if (a.width !== b.width || a.height !== b.height) return {mean: Infinity, share: 1};
  let sum = 0, far = 0, n = 0;
  for (let y = Math.floor(box.y0 * a.height); y < Math.floor(box.y1 * a.height); y++) {
    for (let x = Math.floor(box.x0 * a.width); x < Math.floor(box.x1 * a.width); x++) {
      const i = (y * a.width + x) * 4;
      let most = 0;
      for (let c = 0; c < 3; c++) {
        const d = Math.abs(a.rgba[i + c] - b.rgba[i + c]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > 64) far++;
      n++;
    }
  }
  return {mean: sum / (3 * n), share: far / n};
}

async function shot(page, name) {
  const file = path.join(outDir, name + ".png");
  await page.screenshot({path: file, clip: {x: 0, y: 0, width: WIDTH, height: HEIGHT}});
  return readPng(file);
}

// --- the page ----------------------------------------------------------------------------------------
const consoleErrors = [];
const logLines = [];
function watch(page) {
  page.on("console", (m) => {
    logLines.push(m.text());
    if (m.type() === "error") consoleErrors.push(m.text());
    if (process.env.WEB_TEST_VERBOSE) console.log("  [" + m.type() + "] " + m.text());
  });
  page.on("pageerror", (e) => consoleErrors.push("page error: " + e.message));
}

// Opens the page (with game arguments) and waits until its first frames are drawn. The game's
// information lines reach the console only with --verbose, and some checks read them.
async function open(page, args = [], {settle = 2500} = {}) {
  const query = ["--verbose", ...args].map((a) => "arg=" + encodeURIComponent(a)).join("&");
  await page.goto(siteUrl + (query ? "?" + query : ""), {waitUntil: "load"});
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun === true, {timeout: 60000});
  await sleep(settle);
}

// The saved files of the page's storage (IndexedDB, as Emscripten's IDBFS keeps them).
async function storedFile(page, file) {
  return page.evaluate((wanted) => new Promise((resolve) => {
    const request = indexedDB.open("/persistent");
    request.onerror = () => resolve(null);
    request.onsuccess = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) return resolve(null);
      const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get(wanted);
      get.onsuccess = () => resolve(get.result && get.result.contents ? new TextDecoder().decode(get.result.contents) : null);
      get.onerror = () => resolve(null);
    };
  }), file);
}
async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.open("/persistent");
    request.onerror = () => resolve([]);
    request.onsuccess = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) return resolve([]);
      const keys = db.transaction("FILE_DATA").objectStore("FILE_DATA").getAllKeys();
      keys.onsuccess = () => resolve(keys.result.map(String));
    };
  }));
}
async function waitForStored(page, file, accept, ms = 8000) {
  const end = Date.now() + ms;
  let text = null;
  while (Date.now() < end) {
    text = await storedFile(page, file);
    if (text !== null && accept(text)) return text;
    await sleep(250);
  }
  return text;
}
const OUTFIT = "/persistent/dressup/Characters/Character1.json";

async function main() {
  fs.mkdirSync(outDir, {recursive: true});
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "dressup-web-"));
  const downloads = path.join(outDir, "downloads");
  fs.rmSync(downloads, {recursive: true, force: true});
  fs.mkdirSync(downloads, {recursive: true});
    // Sound only after a gesture, as browsers on tablets have it (headless Chromium would allow it
  // at once).
  const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio",
                "--autoplay-policy=user-gesture-required",
                `--window-size=${WIDTH},${HEIGHT}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, userDataDir: profile, args,
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({width: WIDTH, height: HEIGHT, hasTouch: true, isMobile: false});
    watch(page);
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: downloads}).catch(() => {});

    // The map, as a new player first sees it.
    await open(page);
    const firstMap = await shot(page, "web_map_first");
    // A page opened through the DevTools protocol counts as touched already, so the sound device
    // is put back to where a tablet's browser keeps it until the first gesture.
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    check(await page.evaluate(() => Module.SDL2.audioContext.state) === "suspended", "the sound waits for the first tap");

    // Mia's play button by touch: her dressing scene behind the loading bar.
    await tap(cdp, POINTS.miaPlay);
    await sleep(500);
    check(await page.evaluate(() => Module.SDL2.audioContext.state) === "running", "the first tap starts the sound");
    await sleep(4000);
    const dressing = await shot(page, "web_dressing");
    check(difference(firstMap, dressing).mean > 20, "a tap on Mia's play button opens her dressing scene");

    // The hair panel, then a hairstyle dragged onto her head in a touch the browser cancels: it
    // goes back to the panel and nothing is saved.
    await tap(cdp, POINTS.hairTab);
    await sleep(1500);
    await drag(cdp, POINTS.hairItem, hairSpot(await shot(page, "web_hair_panel")), {end: "touchCancel"});
    await sleep(1500);
    await shot(page, "web_cancelled");
    const afterCancel = await storedFile(page, OUTFIT);
    check((afterCancel === null || !afterCancel.includes("Hair_")) &&
          logLines.includes("DecorItem_OnReturnedBackToPanelAfterFailDrag"),
          "a cancelled drag puts nothing on: the item goes back to its panel");

    // The same drag whole, with a second finger put down and lifted meanwhile: she wears it.
    await drag(cdp, POINTS.hairItem, hairSpot(await shot(page, "web_before_drag")), {
      others: (step) => (step >= 8 && step < 12 ? [{...POINTS.trash, id: 1}] : []),
    });
    await sleep(1500);
    await shot(page, "web_dressed");
    const outfit = await waitForStored(page, OUTFIT, (t) => t.includes("Hair_"));
    check(outfit !== null && outfit.includes("Hair_"), "the outfit with the hairstyle is in the page's storage");

    // Hidden tab: quiet; back: the sound goes on.
    const other = await browser.newPage();
    await other.bringToFront();
    await sleep(1000);
    const hidden = await page.evaluate(() => ({hidden: document.hidden, sound: Module.SDL2.audioContext.state}));
    check(hidden.hidden && hidden.sound === "suspended", "the sound is quiet while the tab is hidden");
    await page.bringToFront();
    await other.close();
    await sleep(1000);
    check(await page.evaluate(() => Module.SDL2.audioContext.state) === "running", "the sound comes back with the tab");

    // A picture: offered as a download, kept among the saved files.
    await tap(cdp, POINTS.photo);
    await sleep(2000);
    await shot(page, "web_photo");
    const pictures = (await storedFiles(page)).filter((f) => f.startsWith("/persistent/dressup/Pictures/") && f.endsWith(".png"));
    check(pictures.length === 1, "the picture is kept in the page's storage for the gallery");
    const offered = fs.readdirSync(downloads).filter((f) => f.endsWith(".png"));
    check(offered.length === 1 && pictures.length === 1 && offered[0] === path.basename(pictures[0]),
          "the picture is offered as a download under its own name");

    // Back to the map, then a reload: the saved game is read back and Mia is dressed.
    await tap(cdp, POINTS.menu);
    await sleep(1500);
    await page.reload({waitUntil: "load"});
    await page.waitForFunction(() => Module.calledRun === true, {timeout: 60000});
    await sleep(2500);
    const again = await shot(page, "web_map_reloaded");
    const miaBox = {x0: 0.12, y0: 0.52, x1: 0.32, y1: 0.95};
    const leoBox = {x0: 0.40, y0: 0.52, x1: 0.60, y1: 0.95};
    check(difference(firstMap, again, miaBox).mean > 3, "after a reload the map shows Mia dressed");
    check(difference(firstMap, again, leoBox).mean < 1.5, "after a reload Leo is as he was");

    // A fresh profile from here on: a new player's storage, as the desktop's runs below have.
    const fresh = await browser.createBrowserContext();
    const page2 = await fresh.newPage();
    await page2.setViewport({width: WIDTH, height: HEIGHT, hasTouch: true, isMobile: false});
    watch(page2);
    await matchThree(page2, await page2.createCDPSession());
    await mapAgainstDesktop(page2);
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  check(consoleErrors.length === 0, "no error line in the browser's console" +
        (consoleErrors.length ? ":\n    " + consoleErrors.join("\n    ") : ""));
  console.log(`${passed} passed, ${failures.length} failed`);
  process.exit(failures.length === 0 ? 0 : 1);
}

// One match-3 swap by touch, on the board that seed 8 fills.
async function matchThree(page, cdp) {
    await open(page, ["--seed", "8", "--scene", "Match3_Levels"]);
    await tap(cdp, POINTS.match3Level1);
    await sleep(3000);
    const board = await shot(page, "web_match3_board");
    await drag(cdp, POINTS.match3From, POINTS.match3To, {steps: 10});
    await sleep(3000);
    const swapped = await shot(page, "web_match3_swapped");
    check(difference(board, swapped, {x0: 0.55, y0: 0.15, x1: 0.95, y1: 0.9}).mean > 2, "a match-3 swap by touch makes a line");
}

// The map after the same frames as the desktop's headless picture of it.
async function mapAgainstDesktop(page) {
    await open(page, ["--seed", "1", "--fixed-dt", "0.0166667", "--frames", String(MAP_FRAMES)], {settle: 0});
    await page.waitForFunction(() => Module.runEndedWith !== undefined, {timeout: 60000});
    const browserMap = await shot(page, "web_map_frames");
    const desktopMap = readPng(desktopMapPng);
    const d = difference(browserMap, desktopMap);
    console.log(`  the map against the desktop's: mean ${d.mean.toFixed(3)} of 255, ${(100 * d.share).toFixed(3)} % of pixels far apart`);
    check(d.mean <= MAP_MEAN_LIMIT && d.share <= MAP_SHARE_LIMIT,
          `the browser's map is the desktop's (mean ≤ ${MAP_MEAN_LIMIT}, share ≤ ${MAP_SHARE_LIMIT})`);
}

main().catch((e) => {
  console.log("FAILED: " + (e && e.stack ? e.stack : e));
  console.log(`${passed} passed, ${failures.length + 1} failed`);
  process.exit(1);
});
