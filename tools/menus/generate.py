#!/usr/bin/env python3
"""Writes the two "MainMenu" scenes (the panel flow's and the framework flow's) into an assets folder."""

import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import framework_menu  # noqa: E402
import panel_menu  # noqa: E402
from yamlout import scene_text  # noqa: E402

SCENES = {
    "scenes/panel/MainMenu.yaml": panel_menu.build,
    "scenes/framework/MainMenu.yaml": framework_menu.build,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    default_out = pathlib.Path(__file__).resolve().parents[2] / "assets"
    parser.add_argument("--out", type=pathlib.Path, default=default_out,
                        help="assets folder to write into (default: the repository's assets)")
    args = parser.parse_args()
    for relative, build in SCENES.items():
        header, objects = build()
        target = args.out / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(scene_text(header, objects))
        print(f"wrote {target}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
