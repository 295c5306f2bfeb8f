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
import sys

from gameprocess import CLOSED_COUNTRY_HOST, GameError, GameProcess, find_binary, game_arguments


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
    parser.add_argument("--country-host", default=CLOSED_COUNTRY_HOST,
                        help="IP-to-country host (default: a closed loopback port, so nothing asks the network)")
    parser.add_argument("--window", action="store_true", help="run with a window instead of headless")
    parser.add_argument("--pretty", action="store_true", help="indent the replies")
    parser.add_argument("--quiet-game", action="store_true", help="hide the game's own output (stderr)")
    parser.add_argument("commands", nargs="*", help="commands to send, in order")
    args = parser.parse_args()

    argv = game_arguments(find_binary(args.binary), window=args.window, data_dir=args.data_dir, seed=args.seed,
                          clock_offset=args.clock_offset, start_scene=args.start_scene,
                          country_host=args.country_host)
    game = GameProcess(argv, stderr_path=os.devnull if args.quiet_game else None, patience=600.0)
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
            parsed = game.send(line)
            failed |= not parsed.get("ok", False)
            print(json.dumps(parsed, indent=2, ensure_ascii=False) if args.pretty else game.last_line)
            quit_sent = json.loads(line).get("cmd") == "quit"
            if quit_sent:
                break
        code = game.wait() if quit_sent else game.quit()
    except GameError as error:
        print(f"driver.py: {error}", file=sys.stderr)
        return 1
    except KeyboardInterrupt:
        failed = True
        code = game.kill()
    if code != 0:
        print(f"driver.py: the game exited with {code}", file=sys.stderr)
    return 1 if failed or code != 0 else 0


if __name__ == "__main__":
    sys.exit(main())
