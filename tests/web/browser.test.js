// The browser build played in headless Chromium: from the splash to the menu, a click on PLAY, a
// tap that finds a cup, a reload that keeps what was stored, and the menu drawn as the desktop
// build draws it. The page tells its scene, game state and objects left as attributes of the
// canvas; the test waits on those, never on the clock.
//   HIDEOUT_WEB_SITE    the folder `make web` fills
//   HIDEOUT_MENU_PNG    the desktop player's offscreen picture of the menu at the same size
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { chromium } = require("playwright-core");

const site = process.env.HIDEOUT_WEB_SITE;
const nativeMenu = process.env.HIDEOUT_MENU_PNG;
const kMenuScene = "1";
const kWidth = 540, kHeight = 960;
const kAccept = { x: 0.5, y: 0.333 };
const kTurningCharacter = { x0: 0.38, y0: 0.46, x1: 0.62, y1: 0.68 };
const kPlay = { x: 0.5, y: 0.229 };
const kSettingsButton = { x: 965 / 1080, y: 1 - 135 / 1920 };
const kSoundToggle = { x: 370 / 1080, y: 980 / 1920 };
// Inside the toggle's yellow disc, near its edge: drawn only once the panel is fully open.
const kSoundToggleEdge = { x: 370 / 1080, y: (980 + 100) / 1920 };

function browserPath() {
  for (const dir of (process.env.PATH || "").split(":")) {
    const candidate = path.join(dir, "chromium");
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error("no chromium on PATH: run scripts/setup web");
}

function serve(folder) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
  const server = http.createServer((request, response) => {
    const file = path.join(folder, decodeURIComponent(new URL(request.url, "http://x").pathname));
    const target = fs.existsSync(file) && fs.statSync(file).isDirectory() ? path.join(file, "index.html") : file;
    if (!target.startsWith(folder) || !fs.existsSync(target)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(target)] || "application/octet-stream" });
    fs.createReadStream(target).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function status(page, key, value) {
  return page.waitForFunction(([k, v]) => document.getElementById("canvas").dataset[k] === v, [key, value],
                              { timeout: 60000, polling: "raf" });
}

// Takes pictures of the pixel at `point` until its colour passes `test`.
async function untilDrawn(page, point, test) {
  for (;;) {
    const png = await page.screenshot({ clip: { x: point.x * kWidth, y: (1 - point.y) * kHeight, width: 1, height: 1 } });
    const rgb = await page.evaluate(async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + base64)).blob());
      const context = new OffscreenCanvas(1, 1).getContext("2d");
      context.drawImage(bitmap, 0, 0);
      return Array.from(context.getImageData(0, 0, 1, 1).data);
    }, png.toString("base64"));
    if (test(rgb)) return;
  }
}

function tapAt(page, point) {
  return page.mouse.click(point.x * kWidth, (1 - point.y) * kHeight);
}

// Peak signal-to-noise ratio of two pictures of the same size, decoded by the browser itself,
// leaving out the rectangle `skip` (fractions of the picture, from its top left).
async function psnr(page, pngA, pngB, skip) {
  return page.evaluate(async ([a, b, skip]) => {
    async function pixels(base64) {
      const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + base64)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      return { width: bitmap.width, height: bitmap.height, data: context.getImageData(0, 0, bitmap.width, bitmap.height).data };
    }
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return `sizes differ: ${x.width}x${x.height}, ${y.width}x${y.height}`;
    let sum = 0, count = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      const px = (i / 4) % x.width / x.width, py = Math.floor(i / 4 / x.width) / x.height;
      if (px >= skip.x0 && px < skip.x1 && py >= skip.y0 && py < skip.y1) continue;
      for (let c = 0; c < 3; ++c, ++count) sum += (x.data[i + c] - y.data[i + c]) ** 2;
    }
    return sum === 0 ? Infinity : 10 * Math.log10(255 * 255 / (sum / count));
  }, [pngA.toString("base64"), pngB.toString("base64"), skip]);
}

test("the browser build plays, stores and draws as the desktop one does", async (t) => {
  assert.ok(site && fs.existsSync(path.join(site, "hideout.wasm")), "HIDEOUT_WEB_SITE must hold the built page");
  const server = await serve(path.resolve(site));
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");  // Chromium refuses root otherwise
  const browser = await chromium.launch({ executablePath: browserPath(), args });
  t.after(async () => {
    await browser.close();
    server.close();
  });
  const context = await browser.newContext({ viewport: { width: kWidth, height: kHeight }, deviceScaleFactor: 1, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => { if (message.text().startsWith("error: ")) errors.push(message.text()); });
  // Every scene the page shows, in order, with when it was first shown.
  await page.addInitScript(() => {
    // The preference files of the data folder, as text.
    window.storedPreferences = () => FS.readdir("/data").filter((name) => name.startsWith("prefs.sqlite"))
      .map((name) => new TextDecoder("latin1").decode(FS.readFile("/data/" + name))).join("");
    window.scenesShown = [];
    document.addEventListener("DOMContentLoaded", () => {
      const canvas = document.getElementById("canvas");
      new MutationObserver(() => {
        const scene = canvas.dataset.scene;
        if (window.scenesShown.at(-1)?.scene !== scene) window.scenesShown.push({ scene, at: performance.now() });
      }).observe(canvas, { attributes: true });
    });
  });
  const url = `http://127.0.0.1:${server.address().port}/?dev`;

  await t.test("the splash waits for consent, then hands over to the menu", async () => {
    await page.goto(url);
    await status(page, "scene", "0");
    await tapAt(page, kAccept);
    await status(page, "scene", kMenuScene);
    const shown = await page.evaluate(() => window.scenesShown);
    assert.deepStrictEqual(shown.map((s) => s.scene), ["0", kMenuScene]);
    t.diagnostic(`menu shown ${Math.round(shown[1].at)} ms after the page began loading`);
  });

  await t.test("the menu looks as the desktop build draws it", async () => {
    // The menu's entrance is over once the desktop picture's second of game time has passed.
    await page.evaluate(() => new Promise((done) => {
      const start = performance.now();
      (function wait() { performance.now() - start > 1500 ? done() : requestAnimationFrame(wait); })();
    }));
    const shot = await page.locator("#canvas").screenshot();
    fs.writeFileSync(path.join(site, "..", "web-menu.png"), shot);
    // The chosen character turns on its pedestal, to a different angle in each picture.
    const ratio = await psnr(page, shot, fs.readFileSync(nativeMenu), kTurningCharacter);
    assert.ok(typeof ratio === "number" && ratio >= 30, `PSNR against the desktop menu: ${ratio} dB`);
    t.diagnostic(`menu PSNR ${ratio.toFixed(1)} dB`);
  });

  await t.test("a click on PLAY starts the level and a touch on a cup finds it", async () => {
    await tapAt(page, kPlay);
    await status(page, "state", "GameStart");
    const canvas = page.locator("#canvas");
    await page.waitForFunction(() => document.getElementById("canvas").dataset.reachable, null, { polling: "raf" });
    const { left, reachable } = await canvas.evaluate((c) => ({ ...c.dataset }));
    const [x, y] = reachable.split(" ").map(Number);
    await page.touchscreen.tap(x * kWidth, y * kHeight);
    await status(page, "left", String(Number(left) - 1));
  });

  await t.test("the sound turned off in the settings is still off after a reload", async () => {
    await tapAt(page, kSettingsButton);
    // The panel grows open: the toggle is tapped once it is drawn at its full size.
    await untilDrawn(page, kSoundToggleEdge, ([r, g, b]) => r > 200 && g > 160 && b < 120);
    await tapAt(page, kSoundToggle);
    // The commit that follows is copied to IndexedDB at once; the reload does not wait for it.
    await page.waitForFunction(() => storedPreferences().includes("Sound"), null, { polling: "raf" });
    await page.reload();
    await status(page, "scene", kMenuScene);
    assert.ok(await page.evaluate(() => storedPreferences().includes("Sound")),
              "the preference file read back from IndexedDB has no Sound setting");
  });

  await t.test("the canvas draws at the device's pixel ratio", async () => {
    const sharp = await browser.newContext({ viewport: { width: 400, height: 700 }, deviceScaleFactor: 2 });
    const other = await sharp.newPage();
    await other.goto(url);
    await status(other, "scene", "0");
    assert.deepStrictEqual(await other.evaluate(() => { const c = document.getElementById("canvas"); return [c.width, c.height]; }), [800, 1400]);
    await sharp.close();
  });

  await t.test("the canvas follows the page's size", async () => {
    await page.setViewportSize({ width: 720, height: 640 });
    await page.waitForFunction(() => {
      const canvas = document.getElementById("canvas");
      return canvas.width === 720 && canvas.height === 640;
    }, null, { polling: "raf" });
  });

  assert.deepStrictEqual(errors, []);
});
