#!/usr/bin/env python3
"""Plays chapters by scripted play and prints what a player reads, one line per tap.

    scripts/transcript.py [--game PATH] [--story DIR] [--set FIELD=VALUE ...]
                          [--from N] [--to M] OPTIONS

The scripts are read from --story DIR (default assets/story). OPTIONS is the option taken at each choice, in playing order, as letters ("ABA..."); "-" for
none. The chapters are played one after the other, from chapter N (default 1) to M (default
N), through the game's own flow, so scores raised in one chapter count in the next. Fields set
with --set (as scripted play's `set`) hold when the first chapter opens: a route can start
mid-story with the scores it would have. Each option taken is printed as "> caption", each
notification as "  [text]".
"""
import argparse
import json
import subprocess
import sys
import tempfile


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("options", nargs="?", default="-")
    ap.add_argument("--game", default="build/release/midnight-whistle")
    # The scripts as they stand in the tree, so a writer's edit shows without a rebuild.
    ap.add_argument("--story", default="assets/story")
    ap.add_argument("--set", action="append", default=[], metavar="FIELD=VALUE")
    ap.add_argument("--from", dest="first", type=int, default=1)
    ap.add_argument("--to", dest="last", type=int)
    args = ap.parse_args()
    last = args.last or args.first
    options = [] if args.options == "-" else list(args.options)

    with tempfile.TemporaryDirectory() as save_dir:
        cmd = [args.game, "--headless", "--save-dir", save_dir, "--seed", "7"]
        if args.story:
            cmd += ["--story", args.story]
        game = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

        def run(command):
            game.stdin.write(command + "\nstate\n")
            game.stdin.flush()
            out = json.loads(game.stdout.readline())
            if "error" in out:
                sys.exit(f"{command}: {out['error']}")
            return out

        run('set player_name "Robin"')
        for assignment in args.set:
            field, value = assignment.split("=", 1)
            run(f"set {field} {value}")
        state = run(f"open myroom_chapter_{args.first:02d}")
        chapter = args.first
        print(f"== Chapter {chapter}")
        for _ in range(5000):
            for line in state["lines"]:
                name = line["name"] or ("" if line["speaker"] == "story" else line["speaker"])
                text = line["text"].replace("#", " / ")
                print(f"{name}: {text}" if name else text)
            names = [e["name"] for e in state["elements"]]
            screen = state["screen"]
            if not screen.startswith("myroom_chapter_"):
                # After chapter 16 the story leaves for the stay-tuned screen; the bonus chapter
                # is reached from the main menu, so open it the way Continue would.
                if chapter == 16 and last >= 17:
                    chapter = 17
                    print("== Chapter 17")
                    state = run("open myroom_chapter_17")
                    continue
                break
            if int(screen[-2:]) != chapter:
                chapter = int(screen[-2:])
                if chapter > last:
                    break
                print(f"== Chapter {chapter}")
            if state["prompt"] is not None:
                state = run('answer "Robin"\ntick')
                continue
            if "button_confirm_look" in names:
                state = run("press button_confirm_look\ntick")
                continue
            if "button_choice_a" in names:
                if not options:
                    sys.exit("more choices than options given")
                letter = options.pop(0)
                caption = state["store"]["choice_" + letter.lower()]
                print(f"> {caption}")
                before = dict(state["store"])
                state = run(f"press button_choice_{letter.lower()}\ntick 12")
                note = state["store"]["notification_message"]
                if note and note != before["notification_message"]:
                    print(f"  [{note}]")
                continue
            state = run("tap\ntick 12")
        scores = ("sophia_friend", "sophia_love", "chris_friend", "chris_love", "anna_friend",
                  "anna_love", "popularity")
        print("== Scores: " + ", ".join(f"{k} {state['store'][k]}" for k in scores))
        game.stdin.close()
        game.wait()
    if options:
        print(f"(options left over: {''.join(options)})", file=sys.stderr)


if __name__ == "__main__":
    main()
