// Puts the browser build's files in the order a player first needs them, for the offline
// worker's download in the background:
//
//   node playing_order.mjs STORY_DIR FILE...    (prints the files, one a line)
//
// First the page and its code, then the faces of the built-in story, then the title and the
// main menu, then chapter by chapter what each first shows or plays: its backdrops, its music
// and sounds, the portraits of its speakers. Last whatever no chapter names (the credits, the
// faces for other scripts). Files of one rank keep the order they were given in. A file this
// cannot place is only placed last; none is ever left out.
import { promises as fs } from "node:fs";
import path from "node:path";

const [storyDir, ...files] = process.argv.slice(2);
if (!storyDir) {
  console.error("usage: node playing_order.mjs STORY_DIR FILE...");
  process.exit(2);
}

// The icons only matter to a player who installs the game: they come last.
const shell = /^(\.\/|index\.html|page\.js|midnight-whistle\.(js|wasm)|manifest\.webmanifest)$/;
const storyFaces = /^fonts\/(.*\.story\.woff2|fonts\.txt|web-fonts\.json)$/;
const menu =
  /^(pictures\/spr_(menu_backdrop|menu_title|title|talvora_logo|head_player|button_(newgame|continue|credits|quit|settings|history|close|plus|minus))_|audio\/(bgm_menu|sfx_button)\.)/;

// What each chapter names, in the order it names it: a file's stem ("pictures/spr_backdrop_3",
// "audio/sfx_whistle", "pictures/spr_npc_sophia") by the chapter it first appears in.
const firstChapter = new Map();
const names = (await fs.readdir(storyDir)).filter((n) => /^chapter_\d+\.story$/.test(n)).sort();
for (const [index, name] of names.entries()) {
  const text = await fs.readFile(path.join(storyDir, name), "utf8");
  const note = (prefix) => {
    if (!firstChapter.has(prefix)) firstChapter.set(prefix, index);
  };
  for (const raw of text.split("\n")) {
    const line = raw.trim();
    if (line.startsWith("#")) continue;
    let m;
    if ((m = /^backdrop (\d+)$/.exec(line))) note(`pictures/spr_backdrop_${m[1]}.`);
    else if ((m = /^(music|sound) (\w+)$/.exec(line))) note(`audio/${m[2]}.`);
    else if ((m = /^(player|[A-Z][A-Za-z. ]*|groundskeeper|withers):/.exec(line))) {
      const speaker = m[1].toLowerCase().replace(/^mr\. /, "").replace(/[^a-z]/g, "");
      note(`pictures/spr_npc_${speaker}_`);
    }
  }
  // The choices' controls come with the first chapter that has a choice.
  if (/^@\d+ choice/m.test(text)) {
    note("pictures/spr_button_choice_");
    note("pictures/spr_button_confirm_");
  }
}

function rank(file) {
  if (shell.test(file)) return 0;
  if (storyFaces.test(file)) return 1;
  if (menu.test(file)) return 2;
  let best = Infinity;
  for (const [prefix, chapter] of firstChapter) {
    if (file.startsWith(prefix)) best = Math.min(best, chapter);
  }
  return best === Infinity ? 3 + names.length : 3 + best;
}

const ordered = files.map((file, at) => ({ file, at, rank: rank(file) }));
ordered.sort((a, b) => a.rank - b.rank || a.at - b.at);
process.stdout.write(ordered.map((o) => o.file).join("\n") + "\n");
