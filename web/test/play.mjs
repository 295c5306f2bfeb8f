// The page test (make web-test): headless Chromium plays the served build through
// window.skyroutesCommand as the desktop scripts play the binary through --driver. A first launch
// reaches "Game", buys a plane, sends it, collects, sends it again and reloads the page: the
// money and the flight under way are still there, and the game's picture shows ocean and land.
// Prints the figures of the run (download size, time to the first frame of "Game", frame time).
import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import assert from "node:assert/strict";
import puppeteer from "puppeteer-core";

const root = process.argv[2] || "build/web";
const browserPath = process.env.SKYROUTES_CHROMIUM || "/usr/bin/chromium";
const shots = mkdtempSync(path.join(tmpdir(), "skyroutes-web-"));

async function serve() {
  const server = spawn("python3", ["tools/web-serve", "--root", root, "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  const [line] = await once(server.stdout, "data");
  const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(line));
  assert.ok(address, "web-serve printed no address: " + line);
  return { server, address: address[0] };
}

// One line of the driver protocol; a reply that is not ok fails the test with its error.
async function command(page, request) {
  const reply = JSON.parse(await page.evaluate((line) => window.skyroutesCommand(line), JSON.stringify(request)));
  assert.equal(reply.ok, true, JSON.stringify(request) + " -> " + JSON.stringify(reply));
  return reply;
}

async function handlers(page) {
  return (await command(page, { cmd: "buttons" })).buttons.flatMap((button) => button.handlers || [button.handler]);
}

async function advanceUntil(page, what, holds, seconds = 30) {
  for (let waited = 0; waited <= seconds; waited += 0.25) {
    if (await holds()) return;
    await command(page, { cmd: "advance", seconds: 0.25 });
  }
  assert.fail(what + " not reached within " + seconds + " s of game time");
}

async function click(page, handler, extra = {}) {
  await advanceUntil(page, "a button " + handler, async () => (await handlers(page)).includes(handler));
  await command(page, { cmd: "click", handler, ...extra });
  await command(page, { cmd: "advance", seconds: 0.6 });
}

async function storeInt(page, key) {
  const reply = await command(page, { cmd: "store.get", key });
  return reply.missing ? undefined : reply.value;
}

// Loads the page and waits, on the wall clock, for the first frame of "Game"; its time in ms.
async function openGame(page, address) {
  const started = Date.now();
  await page.goto(address, { waitUntil: "load" });
  await page.waitForFunction(() => window.Module && window.Module.calledRun &&
    JSON.parse(window.skyroutesCommand('{"cmd":"scene"}')).scene === "Game", { timeout: 60000, polling: "raf" });
  return Date.now() - started;
}

// Ocean and land: enough blue pixels and enough green or brown ones in the picture.
async function checkPicture(page, name) {
  const file = path.join(shots, name + ".png");
  await page.screenshot({ path: file });
  const shares = await page.evaluate(() => {
    const source = document.getElementById("canvas");
    const copy = document.createElement("canvas");
    copy.width = source.width;
    copy.height = source.height;
    const context = copy.getContext("2d");
    context.drawImage(source, 0, 0);
    const pixels = context.getImageData(0, 0, copy.width, copy.height).data;
    let ocean = 0, land = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
      if (b > r + 30 && b > g && b > 60) ocean++;
      else if ((g > b + 20 && g > 60) || (r > b + 30 && g > b + 10 && r > 90)) land++;
    }
    const count = pixels.length / 4;
    return { ocean: ocean / count, land: land / count };
  });
  assert.ok(shares.ocean > 0.05 && shares.land > 0.05, name + ": no ocean and land in " + file + " " + JSON.stringify(shares));
}

const { server, address } = await serve();
const browser = await puppeteer.launch({
  executablePath: browserPath,
  headless: true,
  args: ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox",
         "--autoplay-policy=no-user-gesture-required"],
});
let failed = false;
try {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 540, height: 960 });
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));

  const firstFrameMs = await openGame(page, address + "?seed=7");
  const readyMs = await page.evaluate(() => Math.round(window.skyroutesTimes.runtime - window.skyroutesTimes.start));
  const frameMs = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    const tick = (now) => { times.push(now); if (times.length < 121) requestAnimationFrame(tick); else resolve(times); };
    requestAnimationFrame(tick);
  }).then((times) => { const d = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b); return d[d.length >> 1]; }));
  await checkPicture(page, "first-game");
  // A key the game ignores is the page's first gesture: the audio starts, and the rest plays with it.
  await page.keyboard.press("Shift");
  await command(page, { cmd: "advance", seconds: 0.5 });
  assert.ok(await page.evaluate(() => { const audio = window.Module.skyroutesAudio; return !!audio && !!audio.context && audio.voices.size > 0; }),
            "the first key started no sound");

  await command(page, { cmd: "advance", seconds: 2 });
  await click(page, "ProgressRunning.AddPlane");
  await click(page, "PlaneMarket.LevelOne");
  await click(page, "ItemPlane.StartLocations");
  await click(page, "ItemButton.StartGo", { index: 0 });
  await advanceUntil(page, "a landing", async () => (await handlers(page)).includes("ItemPlane.CollectMoney"), 90);
  const before = await storeInt(page, "money");
  await click(page, "ItemPlane.CollectMoney");
  await command(page, { cmd: "advance", seconds: 3 });
  const collected = await storeInt(page, "money");
  assert.ok(collected > before, `collecting added no money (${before} -> ${collected})`);
  await click(page, "ItemPlane.StartLocations");
  await click(page, "ItemButton.StartGo", { index: 0 });
  await checkPicture(page, "in-flight");
  const money = await storeInt(page, "money");
  const flights = await storeInt(page, "TargetList_Count");
  assert.ok(flights >= 1, "no flight recorded after a departure");

  // Hidden, the page commits the store and copies it to IndexedDB.
  await command(page, { cmd: "pause" });
  await page.waitForFunction(() => !window.Module.skyroutesSync, { timeout: 10000 });
  await openGame(page, address + "?seed=7");
  assert.equal(await storeInt(page, "money"), money, "the money after a reload");
  assert.equal(await storeInt(page, "TargetList_Count"), flights, "the flights under way after a reload");
  assert.deepEqual(errors, [], "the page threw");

  console.log(`web-test: downloaded and compiled ${readyMs} ms after the page's script began; ` +
              `first frame of "Game" ${firstFrameMs} ms after the page load began; ` +
              `median frame ${frameMs.toFixed(1)} ms at 540x960; pictures in ${shots}`);
} catch (error) {
  failed = true;
  console.error("web-test: " + (error.stack || error));
} finally {
  await browser.close();
  server.kill();
}
console.log(failed ? "0 passed, 1 failed" : "1 passed, 0 failed");
process.exit(failed ? 1 : 0);
