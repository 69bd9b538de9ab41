// Measures the browser build in headless Chromium on the software WebGL2: time from navigation
// to the splash's and the menu's first frames and from PLAY to the level's first playable frame, frames a second in
// the menu and in the level, and the page's memory. Prints one JSON object.
//   node bench/web/measure.js SITE_FOLDER   (NODE_PATH must reach playwright-core)
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { chromium } = require("playwright-core");

const site = path.resolve(process.argv[2] || "build/web");
const kWidth = 540, kHeight = 960;

function serve(folder) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, "http://x").pathname;
    const file = path.join(folder, name === "/" ? "index.html" : name);
    if (!file.startsWith(folder) || !fs.existsSync(file)) return response.writeHead(404).end();
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const framesPerSecond = (page, seconds) => page.evaluate((s) => new Promise((done) => {
  let frames = 0;
  const start = performance.now();
  (function count(now) {
    if (now - start >= s * 1000) return done(frames / ((now - start) / 1000));
    ++frames;
    requestAnimationFrame(count);
  })(start);
}), seconds);

(async () => {
  const server = await serve(site);
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
  if (process.getuid() === 0) args.push("--no-sandbox");
  const browser = await chromium.launch({ executablePath: require("node:child_process").execSync("command -v chromium", { shell: "/bin/sh" }).toString().trim(), args });
  const page = await browser.newPage({ viewport: { width: kWidth, height: kHeight } });
  const until = (key, value) => page.waitForFunction(([k, v]) => document.getElementById("canvas").dataset[k] === v,
                                                     [key, value], { polling: "raf", timeout: 120000 });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await until("scene", "0");
  const splashAt = await page.evaluate(() => performance.now());
  await until("scene", "1");
  const menuAt = await page.evaluate(() => performance.now());
  const menuFps = await framesPerSecond(page, 5);
  const playAt = await page.evaluate(() => performance.now());
  await page.mouse.click(0.5 * kWidth, 0.69 * kHeight);
  await until("state", "GameStart");
  const levelAt = await page.evaluate(() => performance.now());
  const levelFps = await framesPerSecond(page, 5);
  const memory = await page.evaluate(() => ({ wasmHeapMB: HEAP8.length / 1048576, jsHeapMB: performance.memory.usedJSHeapSize / 1048576 }));
  console.log(JSON.stringify({ splashFirstFrameMs: Math.round(splashAt), menuFirstFrameMs: Math.round(menuAt), menuFps: +menuFps.toFixed(1),
                               playToLevelMs: Math.round(levelAt - playAt), levelFps: +levelFps.toFixed(1), ...memory }));
  await browser.close();
  server.close();
})();
