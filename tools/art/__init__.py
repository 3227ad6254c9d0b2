"""Generators for the game's vector art: every picture is written as SVG from code here."""
