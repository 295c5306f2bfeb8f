// The page's start-up figures (make web-measure): loads the served build with ?start-scene=Game in
// fresh browser contexts (an empty IndexedDB each time) and prints, per load, when the wasm was
// ready and when the first frame of "Game" was drawn, counted from the start of the page load,
// then the median frame time at 540x960. With --profile, the functions that took the most time
// until that first frame (a build linked with --profiling-funcs names the wasm's).
import { spawn } from "node:child_process";
import { once } from "node:events";
import path from "node:path";
import puppeteer from "puppeteer-core";

const args = process.argv.slice(2);
const root = args.find((a) => !a.startsWith("--")) || "build/web";
const loads = Number((args.find((a) => a.startsWith("--loads=")) || "--loads=3").slice(8));
const profile = args.includes("--profile");
const browserPath = process.env.SKYROUTES_CHROMIUM || "/usr/bin/chromium";

const server = spawn("python3", [path.join("tools", "web-serve"), "--root", root, "--port", "0"],
                     { stdio: ["ignore", "pipe", "inherit"] });
const [line] = await once(server.stdout, "data");
const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(line))[0];
const browser = await puppeteer.launch({
  executablePath: browserPath,
  headless: true,
  args: ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox"],
});

function top(profileData, count) {
  const self = new Map();
  const byId = new Map(profileData.nodes.map((node) => [node.id, node]));
  const deltas = profileData.timeDeltas;
  profileData.samples.forEach((id, i) => {
    const frame = byId.get(id).callFrame;
    const name = frame.functionName || "(" + (frame.url.split("/").pop() || "program") + ")";
    self.set(name, (self.get(name) || 0) + (deltas[i] || 0) / 1000);
  });
  return [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, count);
}

try {
  for (let i = 0; i < loads; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 540, height: 960 });
    const session = profile ? await page.createCDPSession() : null;
    if (session) {
      await session.send("Profiler.enable");
      await session.send("Profiler.setSamplingInterval", { interval: 200 });
      await session.send("Profiler.start");
    }
    const started = Date.now();
    await page.goto(address + "?start-scene=Game", { waitUntil: "load" });
    // The scene is built before the page's first animation frame; two more animation frames
    // after it is there and the game's own frame of one of them has drawn it.
    await page.waitForFunction(() => window.Module && window.Module.calledRun &&
      JSON.parse(window.skyroutesCommand('{"cmd":"scene"}')).scene === "Game", { timeout: 60000, polling: "raf" });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const firstFrame = Date.now() - started;
    const ready = await page.evaluate(() => Math.round(window.skyroutesTimes.runtime - window.skyroutesTimes.start));
    let line = `load ${i + 1}: wasm ready ${ready} ms after the page's script began, first frame of "Game" ${firstFrame} ms`;
    if (session) {
      const { profile: data } = await session.send("Profiler.stop");
      if (process.env.SKYROUTES_PROFILE_FILE) (await import("node:fs")).writeFileSync(process.env.SKYROUTES_PROFILE_FILE, JSON.stringify(data));
      line += "\n" + top(data, 25).map(([name, ms]) => `  ${ms.toFixed(0).padStart(6)} ms  ${name}`).join("\n");
    }
    if (i === loads - 1) {
      const frameMs = await page.evaluate(() => new Promise((resolve) => {
        const times = [];
        const tick = (now) => { times.push(now); if (times.length < 121) requestAnimationFrame(tick); else resolve(times); };
        requestAnimationFrame(tick);
      }).then((times) => { const d = times.slice(1).map((t, k) => t - times[k]).sort((a, b) => a - b); return d[d.length >> 1]; }));
      line += `; median frame ${frameMs.toFixed(1)} ms`;
    }
    console.log(line);
    await context.close();
  }
} finally {
  await browser.close();
  server.kill();
}
