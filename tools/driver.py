#!/usr/bin/env python3
"""driver.py: talk to skyroutes through its automation interface (--driver).

Starts the game, sends each command and prints each reply, then quits the game.
A command is a JSON object or a short form: the command name, then key=value
pairs whose values are read as JSON when they can be, else as text (quote
values with spaces as a shell would: value="Oslo Nord"):

  tools/driver.py scene buttons "click handler=Placeholder.Tap" "advance seconds=2"
  tools/driver.py --data-dir /tmp/run1 '{"cmd":"store.get","key":"taps"}'
  echo 'store.dump' | tools/driver.py

Without commands on the command line they are read from stdin, one a line
(with a prompt when stdin is a terminal). Exits 1 when any reply was an error.
"""

import argparse
import json
import os
import shlex
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CANDIDATES = ["build/release/app/skyroutes", "build/test/app/skyroutes"]


def find_binary(given):
    if given:
        return given
    if os.environ.get("SKYROUTES_BIN"):
        return os.environ["SKYROUTES_BIN"]
    for candidate in CANDIDATES:
        if (ROOT / candidate).is_file():
            return str(ROOT / candidate)
    sys.exit("driver.py: no skyroutes binary found; build one (make release) or pass --binary")


def parse_value(text):
    try:
        return json.loads(text)
    except ValueError:
        return text


def to_request(command):
    """The JSON line for one command in either form."""
    command = command.strip()
    if command.startswith("{"):
        return command
    name, *pairs = shlex.split(command)
    request = {"cmd": name}
    for pair in pairs:
        key, sep, value = pair.partition("=")
        if not sep:
            raise ValueError(f"{pair!r} is not key=value")
        request[key] = parse_value(value)
    return json.dumps(request)


def commands_from_stdin():
    interactive = sys.stdin.isatty()
    while True:
        if interactive:
            print("skyroutes> ", end="", file=sys.stderr, flush=True)
        line = sys.stdin.readline()
        if not line:
            return
        if line.strip():
            yield line


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", help="the skyroutes executable (default: $SKYROUTES_BIN or build/)")
    parser.add_argument("--data-dir", help="the game's data folder (default: the user's)")
    parser.add_argument("--seed", help="random seed")
    parser.add_argument("--clock-offset", help="wall clock shift in seconds")
    parser.add_argument("--start-scene", help="scene to open first")
    parser.add_argument("--window", action="store_true", help="run with a window instead of headless")
    parser.add_argument("--pretty", action="store_true", help="indent the replies")
    parser.add_argument("--quiet-game", action="store_true", help="hide the game's own output (stderr)")
    parser.add_argument("commands", nargs="*", help="commands to send, in order")
    args = parser.parse_args()

    argv = [find_binary(args.binary), "--driver"]
    if not args.window:
        argv.append("--headless")
    for option in ("data_dir", "seed", "clock_offset", "start_scene"):
        value = getattr(args, option)
        if value is not None:
            argv += ["--" + option.replace("_", "-"), value]

    game = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                            stderr=subprocess.DEVNULL if args.quiet_game else None)
    failed = False
    quit_sent = False
    try:
        for command in args.commands or commands_from_stdin():
            try:
                line = to_request(command)
            except ValueError as error:
                print(f"driver.py: {error}", file=sys.stderr)
                failed = True
                continue
            game.stdin.write(line + "\n")
            game.stdin.flush()
            reply = game.stdout.readline()
            if not reply:
                print("driver.py: the game ended without a reply", file=sys.stderr)
                return 1
            parsed = json.loads(reply)
            failed |= not parsed.get("ok", False)
            print(json.dumps(parsed, indent=2, ensure_ascii=False) if args.pretty else reply.rstrip("\n"))
            quit_sent |= json.loads(line).get("cmd") == "quit"
            if quit_sent:
                break
        if not quit_sent:
            game.stdin.write('{"cmd":"quit"}\n')
            game.stdin.flush()
            game.stdout.readline()
    except (BrokenPipeError, KeyboardInterrupt):
        failed = True
    finally:
        game.stdin.close()
        code = game.wait()
    if code != 0:
        print(f"driver.py: the game exited with {code}", file=sys.stderr)
    return 1 if failed or code != 0 else 0


if __name__ == "__main__":
    sys.exit(main())
