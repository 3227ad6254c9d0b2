// The browser draws what the desktop draws: the chapter's title card and a dialogue frame,
// brought about by the same scripted-play commands as the desktop's golden screenshots, on a
// page the size of the game's canvas (one device pixel a canvas pixel), compared with those
// pictures within a small tolerance. What the browser drew is kept in build/web-test/ to look at.
import assert from "node:assert/strict";
import { promises as fs } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import * as h from "./harness.mjs";

const goldenDir = path.join(h.projectDir, "tests", "golden");
const outDir = path.join(h.projectDir, "build", "web-test");
let env;

before(async () => {
  env = await h.setUp({ mounts: { "/__golden/": goldenDir } });
});
after(() => env.tearDown());

// The page's frame at one canvas pixel a device pixel, against the stored picture: the mean
// difference per channel (0 to 255) and the share of pixels off by more than 24 in a channel,
// as the desktop's golden test counts them.
function compareWithGolden(page, name) {
  return page.evaluate(async (picture) => {
    const golden = new Image();
    golden.src = `/__golden/${picture}.png`;
    await golden.decode();
    const pixels = (source, sx, sy) => {
      const c = document.createElement("canvas");
      c.width = 800;
      c.height = 1280;
      const g = c.getContext("2d");
      g.drawImage(source, sx, sy, 800, 1280, 0, 0, 800, 1280);
      return { data: g.getImageData(0, 0, 800, 1280).data, url: c.toDataURL("image/png") };
    };
    const v = MW.canvas.view;
    const drawn = pixels(MW.canvas.element, v.x, v.y);
    const want = pixels(golden, 0, 0).data;
    let total = 0, changed = 0;
    for (let i = 0; i < want.length; i += 4) {
      let worst = 0;
      for (let k = 0; k < 3; k++) {
        const d = Math.abs(drawn.data[i + k] - want[i + k]);
        total += d;
        worst = Math.max(worst, d);
      }
      if (worst > 24) changed++;
    }
    const count = want.length / 4;
    return { mean: total / (count * 3), changed: changed / count, url: drawn.url };
  }, name);
}

for (const name of ["title_card", "dialogue_portrait"]) {
  test(`the ${name.replace("_", " ")} matches the desktop's golden picture`, async () => {
    const page = await env.phonePage({
      viewport: { width: 800, height: 1280 },
      deviceScaleFactor: 1,
    });
    await h.openGame(page, env.server.url);
    assert.equal(await page.evaluate(() => MW.canvas.view.scale), 1);
    await page.evaluate(() => MW.test.hold(true));
    const commands = await fs.readFile(path.join(goldenDir, `${name}.txt`), "utf8");
    for (const line of commands.split("\n")) {
      if (line.trim() === "" || line.startsWith("#")) continue;
      const answer = await h.command(page, line);
      assert.ok(!answer.includes("error"), `${line}: ${answer}`);
    }
    const drawn = await page.evaluate(() => MW.canvas.framesDrawn);
    await page.waitForFunction((n) => MW.canvas.framesDrawn > n, drawn);
    const d = await compareWithGolden(page, name);
    await fs.mkdir(outDir, { recursive: true });
    await fs.writeFile(path.join(outDir, `${name}.png`), Buffer.from(d.url.split(",")[1], "base64"));
    console.log(`${name}: mean difference ${d.mean.toFixed(2)}, ${(d.changed * 100).toFixed(2)}% of pixels changed`);
    assert.ok(d.mean < 1.5, `${name}: mean difference ${d.mean}`);
    assert.ok(d.changed < 0.01, `${name}: ${d.changed * 100}% of pixels changed`);
    assert.deepEqual(page.problems, []);
  });
}
