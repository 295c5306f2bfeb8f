"""gameprocess.py: one skyroutes process started with --driver, spoken to a JSON line at a time.

Shared by driver.py, autoplay and soak. The game's own output (stderr) goes to a file (os.devnull
drops it) or, without one, to the caller's stderr; a reply that does not come within the patience is an error, so a hung game never hangs
the caller.
"""

import json
import os
import select
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CANDIDATES = ["build/release/app/skyroutes", "build/test/app/skyroutes"]
# A closed loopback port: the IP-to-country lookup fails at once and nothing reaches the network.
CLOSED_COUNTRY_HOST = "127.0.0.1:1"


class GameError(RuntimeError):
    """The game ended, hung or answered something that is not a reply."""


def find_binary(given=None):
    if given:
        return given
    if os.environ.get("SKYROUTES_BIN"):
        return os.environ["SKYROUTES_BIN"]
    for candidate in CANDIDATES:
        if (ROOT / candidate).is_file():
            return str(ROOT / candidate)
    sys.exit("no skyroutes binary found; build one (make release), set SKYROUTES_BIN or pass --binary")


def game_arguments(binary, window=False, data_dir=None, seed=None, clock_offset=None, start_scene=None,
                   country_host=None, size=None):
    """The command line of a driven game; options left as None are not passed."""
    argv = [binary, "--driver"]
    if not window:
        argv.append("--headless")
    for option, value in (("--data-dir", data_dir), ("--seed", seed), ("--clock-offset", clock_offset),
                          ("--start-scene", start_scene), ("--country-host", country_host), ("--size", size)):
        if value is not None:
            argv += [option, str(value)]
    return argv


class GameProcess:
    """A running game; `send` writes one request and returns its parsed reply."""

    def __init__(self, argv, stderr_path=None, patience=120.0):
        self.patience = patience
        self.stderr_file = open(stderr_path, "ab") if stderr_path else None
        self.process = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.stderr_file)
        self.buffer = b""
        self.last_line = ""  # the last reply as the game wrote it

    @property
    def pid(self):
        return self.process.pid

    def alive(self):
        return self.process.poll() is None

    def write(self, request):
        """Sends a request without waiting for its reply (a kill may follow mid-command)."""
        line = request if isinstance(request, str) else json.dumps(request)
        try:
            self.process.stdin.write(line.encode() + b"\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError) as error:
            raise GameError(f"the game no longer reads its input ({error})") from error

    def read_reply(self):
        deadline = time.monotonic() + self.patience
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise GameError(f"no reply within {self.patience:.0f} s")
            ready, _, _ = select.select([self.process.stdout], [], [], left)
            if not ready:
                continue
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                raise GameError(f"the game ended without a reply (exit {self.process.wait()})")
            self.buffer += chunk
        line, _, self.buffer = self.buffer.partition(b"\n")
        self.last_line = line.decode(errors="replace")
        try:
            return json.loads(line)
        except ValueError as error:
            raise GameError(f"not a reply: {line[:200]!r}") from error

    def send(self, request):
        self.write(request)
        return self.read_reply()

    def quit(self):
        """Asks the game to save and exit; its exit code."""
        try:
            self.send({"cmd": "quit"})
        except GameError:
            pass
        return self.wait()

    def kill(self):
        """SIGKILL: nothing is saved on the way out."""
        if self.alive():
            os.kill(self.process.pid, signal.SIGKILL)
        return self.wait()

    def wait(self):
        try:
            self.process.stdin.close()
        except OSError:
            pass
        try:
            code = self.process.wait(timeout=self.patience)
        except subprocess.TimeoutExpired:
            self.process.kill()
            code = self.process.wait()
        if self.stderr_file:
            self.stderr_file.close()
            self.stderr_file = None
        return code
