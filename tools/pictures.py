#!/usr/bin/python3
"""Writes the SVG source of every picture into assets/pictures/src/, one file per frame,
plus sprites.txt, the list the export step turns into images and the manifest.

sprites.txt columns: sprite frame format origin, where format is webp (opaque backdrops)
or png, and origin names the reference point: topleft, bottom (bottom centre), centre, or
leftmid (left edge, half height)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import characters, scenes, ui  # noqa: E402


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    rows = []

    def put(sprite, frame, svg, fmt, origin):
        svg.save(os.path.join(out_dir, f"{sprite}_{frame}.svg"))
        rows.append((sprite, frame, fmt, origin))

    for index in sorted(scenes.SCENES):
        put("spr_backdrop", index, scenes.backdrop(index), "webp", "topleft")
    put("spr_menu_backdrop", 0, scenes.menu_backdrop(), "webp", "topleft")
    for i, look in enumerate(characters.PLAYER_LOOKS):
        put("spr_npc_player", i, characters.draw(look), "png", "bottom")
    put("spr_npc_chris_player", 0, characters.draw(characters.CAST["chris"]), "png", "bottom")
    for name in ("sophia", "chris", "anna", "lily", "adam", "groundskeeper", "withers"):
        put(f"spr_npc_{name}", 0, characters.draw(characters.CAST[name], mirror=True), "png", "bottom")
    for i, look in enumerate(characters.PLAYER_LOOKS):
        put("spr_head_player", i, characters.draw(look, view=characters.HEAD_VIEW, size=(96, 96), badge=True),
            "png", "centre")
    put("spr_button_choice", 0, ui.button_choice(), "png", "leftmid")
    put("spr_button_choice_large", 0, ui.button_choice_large(), "png", "leftmid")
    put("spr_button_confirm", 0, ui.button_confirm(), "png", "leftmid")
    put("spr_button_newgame", 0, ui.menu_button("New Game", primary=True), "png", "centre")
    put("spr_button_continue", 0, ui.menu_button("Continue"), "png", "centre")
    put("spr_button_credits", 0, ui.menu_button("Credits"), "png", "centre")
    put("spr_button_quit", 0, ui.menu_button("Quit"), "png", "centre")
    put("spr_button_settings", 0, ui.control_settings(), "png", "centre")
    put("spr_button_history", 0, ui.control_history(), "png", "centre")
    put("spr_button_close", 0, ui.control_close(), "png", "centre")
    put("spr_button_minus", 0, ui.control_step(-1), "png", "centre")
    put("spr_button_plus", 0, ui.control_step(1), "png", "centre")
    put("spr_button_twitter", 0, ui.social_button("twitter"), "png", "centre")
    put("spr_button_facebook", 0, ui.social_button("facebook"), "png", "centre")
    put("spr_title", 0, ui.title(), "png", "centre")
    put("spr_title_sub", 0, ui.subtitle(), "png", "centre")
    put("spr_menu_title", 0, ui.title(1000, 400, small=True), "png", "centre")
    put("spr_menu_title_staytuned", 0, ui.heading("Stay Tuned"), "png", "centre")
    put("spr_menu_title_credits", 0, ui.heading("Credits"), "png", "centre")
    for f in range(ui.LOGO_FRAMES):
        put("spr_talvora_logo", f, ui.talvora_logo(f), "png", "centre")

    with open(os.path.join(out_dir, "sprites.txt"), "w") as f:
        f.write("# sprite frame format origin\n")
        for row in rows:
            f.write(" ".join(str(v) for v in row) + "\n")


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else "assets/pictures/src")
