// The browser build's figures in headless Chromium (WebGL through SwiftShader), as docs/performance.md
// gives them: the download as the server sends it (gzip), page open to the end of the first frame of
// the map, and the frame times of a dressing scene (the game's own --stats, 600 frames).
//
//   scripts/web-serve.py build/web 0 &     then   NODE_PATH=<puppeteer-core's folder> node bench/web-figures.cjs URL [ROUNDS]
"use strict";
const puppeteer = require("puppeteer-core");

const [url, roundsArg] = process.argv.slice(2);
const rounds = Number(roundsArg || 3);

async function run(browser, args) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1280, height: 720});
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", {cacheDisabled: true});
  let bytes = 0;
  cdp.on("Network.loadingFinished", (e) => { bytes += e.encodedDataLength; });
  const query = args.map((a) => "arg=" + encodeURIComponent(a)).join("&");
  await page.goto(url + "?" + query);
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.runEndedWith !== undefined, {timeout: 300000});
  const stats = JSON.parse(await page.evaluate(() => new TextDecoder().decode(FS.readFile("/stats.json"))));
  const started = await page.evaluate(() => Module.mainStartedMs);
  await context.close();
  return {bytes, openToFirstFrameMs: started + stats.firstFrameMs, stats};
}

(async () => {
  const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args});
  for (let r = 0; r < rounds; r++) {
    const map = await run(browser, ["--frames", "1", "--stats", "/stats.json"]);
    const dressing = await run(browser, ["--scene", "Game_Character1", "--frames", "600", "--stats", "/stats.json"]);
    console.log(JSON.stringify({
      downloadMB: +(map.bytes / 1e6).toFixed(2),
      mapOpenToFirstFrameMs: Math.round(map.openToFirstFrameMs),
      dressingOpenToFirstFrameMs: Math.round(dressing.openToFirstFrameMs),
      dressingMeanMs: dressing.stats.meanMs, dressingP99Ms: dressing.stats.p99Ms, dressingMaxMs: dressing.stats.maxMs,
    }));
  }
  await browser.close();
})();
