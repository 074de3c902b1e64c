"""The little of W3C WebDriver the browser test needs, over plain HTTP to
chromedriver (Debian's chromium-driver): open a page, run a script, press
keys through the browser's own input pipeline, take a screenshot."""

import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def find_chromium():
    for name in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    return None


# WebDriver key codes for the keys the game reads.
KEYS = {
    "up": "\ue013", "down": "\ue015", "left": "\ue012", "right": "\ue014",
    "enter": "\ue007", "escape": "\ue00c", "shift": "\ue008",
    "z": "z", "x": "x", "c": "c",
}


class Browser:
    def __init__(self, chromium, chromedriver="chromedriver", width=1000, height=800):
        self.port = free_port()
        self.profile = tempfile.mkdtemp(prefix="orrandel-chromium-")
        self.log = open(os.path.join(self.profile, "chromedriver.log"), "w")
        self.driver = subprocess.Popen([chromedriver, "--port=%d" % self.port],
                                       stdout=self.log, stderr=subprocess.STDOUT)
        self.base = "http://127.0.0.1:%d" % self.port
        args = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--user-data-dir=" + os.path.join(self.profile, "profile"),
                "--window-size=%d,%d" % (width, height), "--lang=en-US",
                # Software WebGL 2, and sound allowed without a real gesture.
                "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--autoplay-policy=no-user-gesture-required"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium refuses to start as root otherwise
        for _ in range(100):
            try:
                urllib.request.urlopen(self.base + "/status", timeout=1).read()
                break
            except (urllib.error.URLError, ConnectionError):
                time.sleep(0.1)
        caps = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome",
            "goog:chromeOptions": {"binary": chromium, "args": args},
            "goog:loggingPrefs": {"browser": "ALL"}}}}
        self.session = self._call("POST", "/session", caps)["sessionId"]

    def _call(self, method, path, body=None, timeout=600):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                return json.loads(response.read()).get("value")
        except urllib.error.HTTPError as e:
            raise RuntimeError("webdriver %s %s: %s" % (method, path, e.read().decode(errors="replace")))

    def _session(self, method, path, body=None, timeout=600):
        return self._call(method, "/session/%s%s" % (self.session, path), body, timeout)

    def open(self, url):
        self._session("POST", "/url", {"url": url})

    def run(self, script, *args):
        return self._session("POST", "/execute/sync", {"script": script, "args": list(args)})

    def wait_for(self, expression, timeout, poll=0.2):
        """Polls a JavaScript expression until it is truthy; returns its value."""
        end = time.time() + timeout
        while True:
            value = self.run("return (" + expression + ");")
            if value:
                return value
            if time.time() > end:
                raise TimeoutError("waited %ds for %s" % (timeout, expression))
            time.sleep(poll)

    def click(self, css):
        element = self._session("POST", "/element", {"using": "css selector", "value": css})
        key = next(iter(element))
        self._session("POST", "/element/%s/click" % element[key], {})

    def send_file(self, css, path):
        """Chooses a file for a file input, as a player picking it would."""
        element = self._session("POST", "/element", {"using": "css selector", "value": css})
        key = next(iter(element))
        self._session("POST", "/element/%s/value" % element[key], {"text": path})

    def press(self, key, hold_ms=80, times=1, gap_ms=150):
        """Presses a key (a name of KEYS) as a real key press, held for hold_ms."""
        code = KEYS[key]
        actions = []
        for _ in range(times):
            actions += [{"type": "keyDown", "value": code}, {"type": "pause", "duration": hold_ms},
                        {"type": "keyUp", "value": code}, {"type": "pause", "duration": gap_ms}]
        self._session("POST", "/actions", {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})

    def hold(self, keys, ms):
        """Holds several keys down together for ms."""
        codes = [KEYS[k] for k in keys]
        actions = ([{"type": "keyDown", "value": c} for c in codes] + [{"type": "pause", "duration": ms}] +
                   [{"type": "keyUp", "value": c} for c in codes])
        self._session("POST", "/actions", {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})

    def screenshot(self, path):
        with open(path, "wb") as f:
            f.write(base64.b64decode(self._session("GET", "/screenshot")))

    def element_screenshot(self, css, path):
        element = self._session("POST", "/element", {"using": "css selector", "value": css})
        key = next(iter(element))
        with open(path, "wb") as f:
            f.write(base64.b64decode(self._session("GET", "/element/%s/screenshot" % element[key])))

    def console(self):
        try:
            return self._session("POST", "/se/log", {"type": "browser"}) or []
        except RuntimeError:
            return []

    def close(self):
        try:
            self._session("DELETE", "")
        except Exception:
            pass
        self.driver.terminate()
        try:
            self.driver.wait(10)
        except subprocess.TimeoutExpired:
            self.driver.kill()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)
