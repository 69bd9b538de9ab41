"""The hidden-object rooms, one module per theme, named as the level curve names them.

A theme module registers its furniture and findable kinds (assets.FURNITURE, MESHES, CANDIDATES,
MATERIALS) when imported, and offers:
  SHELL       the name of its room-shell template (floor and walls)
  TITLE       the room's name in the scene
  KINDS       the three findable kinds, one per object set (variant)
  BACKGROUND, LIGHT   the clear colour and the daylight's colour
  build(level) -> layout.Room   the room for the curve entry `level` (find, time, clutter)
  finish(scene)   optional: last touches on the written scene
"""
import importlib


def load(theme):
    return importlib.import_module(f"rooms.{theme}")
