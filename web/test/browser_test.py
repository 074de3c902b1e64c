#!/usr/bin/env python3
"""The browser build in headless Chromium, against the desktop build.

1. The desktop's headless runner plays a whole normal game (both stages, the
   ending, the result) with the ship invulnerable and saves its replay; a copy
   gets one input byte flipped.
2. The desktop verifies both (--verify-replay): the first reproduces, the
   copy differs, and shots of stage 1 in play, a boss card and stage 2 are
   taken along the way.
3. The page verifies both in the browser with the same options: the same
   exit codes and verdicts, and shots of the same frames that look the same.
4. The page is played as a player would, with real key presses: the title,
   a game on Overdrive, the stage in play, the continue offer declined, the
   result. Pictures of each, the start-up time and the frame rate.
The pictures and a summary (summary.txt) are left in --out.
Exit 0 when all holds, 1 on a failure, 77 (with --skip-missing) when there is
no browser or no built page."""

import argparse
import base64
import functools
import http.server
import os
import re
import shutil
import struct
import subprocess
import sys
import threading
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webdriver  # noqa: E402

# GameMathDigest() on every machine (pinned by the game's own math test).
MATH_DIGEST = "afa294e887faf0c2"
FIXTURES = ["invulnerable"]
# Verification passes pictured: stage 1 in play with bullets and the
# landscape, the stage 1 boss's first spell card, stage 2 in play.
SHOT_PASSES = {"stage1": 4000, "boss_card": 17000, "stage2": 23000}


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def read_png(path):
    """(width, height, RGBA bytes) of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError("%s: not 8-bit RGB(A)" % path)
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    pixels = b"".join(rows)
    if channels == 3:
        pixels = b"".join(pixels[i:i + 3] + b"\xff" for i in range(0, len(pixels), 3))
    return width, height, pixels


def compare_pictures(a, b):
    """Mean absolute difference of the colour channels (0..255) and the share
    of pixels with a channel more than 48 apart."""
    wa, ha, pa = read_png(a)
    wb, hb, pb = read_png(b)
    if (wa, ha) != (wb, hb):
        return None
    total, far = 0, 0
    for i in range(0, len(pa), 4):
        d = max(abs(pa[i] - pb[i]), abs(pa[i + 1] - pb[i + 1]), abs(pa[i + 2] - pb[i + 2]))
        total += abs(pa[i] - pb[i]) + abs(pa[i + 1] - pb[i + 1]) + abs(pa[i + 2] - pb[i + 2])
        far += d > 48
    pixels = wa * ha
    return total / (3.0 * pixels), far / float(pixels)


# The whole game for the recording: the title, Normal, Tessaly; both stages
# and the ending with the shot tapped (it also moves the dialogues and the
# tallies on) and the switch held (it hurries the tallies and the ending);
# the name TES at the result, the replay saved into slot 1; at the title
# again, the intro ended and Quit chosen.
def recording_script():
    lines = ["5 A", "6 -", "9 A", "10 -", "13 A", "14 -", "17 A", "18 -"]
    for t in range(40, 80000, 8):
        lines += ["%d A+X" % t, "%d X" % (t + 4)]
    lines += ["until result", "wait result"]
    frame = [200]

    def press(button, rest=0):
        lines.extend(["%d %s" % (frame[0], button), "%d -" % (frame[0] + 1)])
        frame[0] += 4 + rest

    for button in ["down", "right", "right", "right", "right", "A", "up", "A", "down", "left", "A", "B"]:
        press(button)
    press("A", 10)
    press("A", 160)                     # on to the replay menu after the fade-out
    press("A"); press("A")              # はい, slot 1
    press("B"); press("A", 20)          # saved under the name "A"
    press("C", 100)                     # back to the title
    lines += ["wait title", "5 A", "6 -", "10 C", "11 -", "15 C", "16 -"]
    return "\n".join(lines) + "\n"


# The page's language comes from the browser's (English here, as Chromium is
# started with it); the desktop's from the locale: the same for both.
DESKTOP_ENV = dict(os.environ, LANG="en_US.UTF-8", LC_ALL="", LC_MESSAGES="")


def run_desktop(runner, folder, args, timeout=600):
    done = subprocess.run([runner] + args, cwd=folder, capture_output=True, text=True, timeout=timeout,
                          env=DESKTOP_ENV)
    return done.returncode, (done.stdout + done.stderr).strip()


def verdict(text):
    """The verdict of a --verify-replay run without its timings."""
    for line in text.splitlines():
        if line.startswith("replay differs"):
            return line
        m = re.match(r"(replay reproduced: \d+ stage\(s\), \d+ frames played).*?(\d+ frames recorded)", line)
        if m:
            return m.group(1) + ", " + m.group(2)
    return None


class Server:
    """A static file server on loopback for the page and the replay files."""

    def __init__(self, folder):
        handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
        handler.log_message = lambda *a, **k: None
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_port
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--runner", required=True)
    parser.add_argument("--run-dir", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--skip-missing", action="store_true")
    options = parser.parse_args()
    options.runner = os.path.abspath(options.runner)

    chromium = webdriver.find_chromium()
    missing = None
    if not chromium or not shutil.which("chromedriver"):
        missing = "no Chromium and ChromeDriver (make web-test installs them)"
    elif not os.path.isfile(os.path.join(options.page, "orrandel.wasm")):
        missing = "no browser build in %s (make web builds it)" % options.page
    if missing:
        if options.skip_missing:
            print("skipped: " + missing)
            sys.exit(77)
        fail(missing)

    out = os.path.abspath(options.out)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    summary = []

    def note(text):
        print(text)
        summary.append(text)

    # 1. The desktop's game, recorded. Every desktop run starts as the page
    # does: from the generated data alone, without any player's files.
    def fresh_run_dir(name):
        folder = os.path.join(out, name)
        shutil.copytree(options.run_dir, folder)
        for leftover in ("rpy", "config.ini", "log.txt", "dat/score.dat", "dat/spellresult.dat",
                         "dat/saveReplayLog.txt"):
            path = os.path.join(folder, leftover)
            if os.path.isdir(path):
                shutil.rmtree(path)
            elif os.path.exists(path):
                os.remove(path)
        return folder

    desktop = fresh_run_dir("desktop")
    with open(os.path.join(desktop, "input.txt"), "w") as f:
        f.write(recording_script())
    fixture_args = sum((["--fixture", name] for name in FIXTURES), [])
    code, text = run_desktop(options.runner, desktop, ["--input", "input.txt"] + fixture_args)
    replay = os.path.join(desktop, "rpy", "tamvel_replay01.rpy")
    if code != 0 or not os.path.isfile(replay):
        fail("the desktop game did not save its replay (exit %d): %s" % (code, text[-500:]))
    data = bytearray(open(replay, "rb").read())
    if struct.unpack_from("<H", data, 118)[0] != 3:
        fail("the recorded game did not clear both stages")
    shutil.copy(replay, os.path.join(out, "good.rpy"))
    # Run 60 of stage 1's input gets its shot bit flipped: the run plays differently.
    data[120 + 32 + 52 + 28 + 60 * 4] ^= 0x10
    open(os.path.join(out, "broken.rpy"), "wb").write(data)

    # 2. The desktop's verdicts and pictures.
    shots = {name: os.path.join(out, "desktop_%s.png" % name) for name in SHOT_PASSES}
    checking = fresh_run_dir("desktop-check")
    shot_args = sum((["--shot", "%d:%s" % (SHOT_PASSES[n], shots[n])] for n in SHOT_PASSES), [])
    code, text = run_desktop(options.runner, checking, ["--verify-replay", os.path.join(out, "good.rpy")]
                             + fixture_args + shot_args)
    desktop_good = (code, verdict(text))
    code, text = run_desktop(options.runner, checking, ["--verify-replay", os.path.join(out, "broken.rpy")]
                             + fixture_args)
    desktop_broken = (code, verdict(text))
    note("desktop: %s / %s" % (desktop_good, desktop_broken))
    if desktop_good[0] != 0 or desktop_broken[0] != 1 or not desktop_broken[1]:
        fail("the desktop's own verdicts are not reproduced / differs")

    # The page and the replay files served together.
    site = os.path.join(out, "site")
    shutil.copytree(options.page, site)
    for name in ("good.rpy", "broken.rpy"):
        shutil.copy(os.path.join(out, name), site)
    server = Server(site)
    browser = webdriver.Browser(chromium, width=820, height=680)
    try:
        # 3. The same verifications in the browser.
        load_times = []
        def verify_in_browser(name, with_shots):
            query = "verify=%s&fixture=%s" % (name, ",".join(FIXTURES))
            if with_shots:
                query += "&shot=" + ",".join("%d:/tmp/%s.png" % (SHOT_PASSES[n], n) for n in SHOT_PASSES)
            browser.open(server.url + "index.html?" + query)
            browser.wait_for("window.orrandel && orrandel.phase === 'ready'", 180)
            load_times.append(browser.run("return orrandel.readyMs;"))
            browser.click("#start")
            started = time.time()
            browser.wait_for("orrandel.phase === 'ended'", 900, poll=1)
            seconds = time.time() - started
            code, lines = browser.run("return [orrandel.exitCode, orrandel.output];")
            text = "\n".join(lines)
            if code not in (0, 1):
                try:
                    log = base64.b64decode(browser.run("return orrandel.fileBase64('/save/log.txt');")).decode(
                        "utf-8", "replace")
                except RuntimeError:
                    log = "(no log)"
                fail("the browser's verification of %s failed (exit %s): %s\n--- log.txt\n%s"
                     % (name, code, text[-1500:], log[-1500:]))
            if with_shots:
                for n in SHOT_PASSES:
                    png = base64.b64decode(browser.run("return orrandel.fileBase64(arguments[0]);", "/tmp/%s.png" % n))
                    open(os.path.join(out, "browser_%s.png" % n), "wb").write(png)
            return (code, verdict(text)), text, seconds

        browser_good, text, seconds = verify_in_browser("good.rpy", True)
        note("browser: %s (%.1f s)" % (browser_good, seconds))
        speed = re.search(r"(\d+) times real time", text)
        if speed:
            note("browser verification: %s times real time" % speed.group(1))
        browser_broken, text, _ = verify_in_browser("broken.rpy", False)
        note("browser: %s" % (browser_broken,))
        if browser_good != desktop_good:
            fail("the browser's verdict %s differs from the desktop's %s" % (browser_good, desktop_good))
        if browser_broken != desktop_broken:
            fail("the browser's verdict on the changed replay %s differs from the desktop's %s"
                 % (browser_broken, desktop_broken))
        digest = browser.run("return orrandel.mathDigest();")
        note("math digest in the browser: %s" % digest)
        if digest != MATH_DIGEST:
            fail("the browser's math digest %s is not the desktop's %s" % (digest, MATH_DIGEST))
        for n in SHOT_PASSES:
            difference = compare_pictures(shots[n], os.path.join(out, "browser_%s.png" % n))
            if difference is None:
                fail("%s: the pictures differ in size" % n)
            note("%s: mean difference %.2f of 255, %.2f %% of pixels far apart" % (n, difference[0], 100 * difference[1]))
            if difference[0] > 1.5 or difference[1] > 0.01:
                fail("%s: the browser's picture does not match the desktop's" % n)

        # 4. Played as a player would.
        def reach(expression, timeout, what):
            try:
                browser.wait_for(expression, timeout, poll=0.25)
            except TimeoutError:
                browser.element_screenshot("#canvas", os.path.join(out, "failed_at.png"))
                fail("the game did not reach %s (it shows '%s'; failed_at.png)"
                     % (what, browser.run("return orrandel.shown;")))

        browser.open(server.url + "index.html")
        browser.wait_for("window.orrandel && orrandel.phase === 'ready'", 180)
        browser.click("#start")
        browser.wait_for("orrandel.shown === 'title' && orrandel.frames > 200", 120)
        first_frame_ms = browser.run("return orrandel.firstFrameMs;")
        note("start-up: %.1f s to load the page (%.1f s from the browser's cache), %.1f s from the click "
             "to the first frame" % (load_times[0] / 1000.0, load_times[-1] / 1000.0, first_frame_ms / 1000.0))
        browser.element_screenshot("#canvas", os.path.join(out, "live_title_intro.png"))
        browser.press("z")                 # the intro ends
        time.sleep(1.5)
        browser.element_screenshot("#canvas", os.path.join(out, "live_title.png"))
        note("frames per second at the title: %d" % browser.run("return orrandel.fps;"))
        # Each menu is given a while to slide in before its key; the last key
        # (the character) is pressed again until the stage shows, so a busy
        # machine that drops a press only costs a retry.
        browser.press("z")                 # Game Start
        time.sleep(2.0)
        browser.press("down", times=3)     # Overdrive
        browser.press("z")
        time.sleep(2.0)
        browser.element_screenshot("#canvas", os.path.join(out, "live_character.png"))
        for _ in range(8):
            browser.press("z")             # Tessaly
            try:
                browser.wait_for("orrandel.shown === 'play'", 4)
                break
            except TimeoutError:
                pass
        reach("orrandel.shown === 'play'", 60, "stage 1")
        time.sleep(10)
        fps = browser.run("return orrandel.fps;")
        note("frames per second in stage 1: %d" % fps)
        browser.element_screenshot("#canvas", os.path.join(out, "live_stage1.png"))
        reach("orrandel.shown === 'continue'", 600, "the continue offer")
        time.sleep(1.0)
        browser.element_screenshot("#canvas", os.path.join(out, "live_continue.png"))
        browser.press("down")              # いいえ
        browser.press("z")
        reach("orrandel.shown === 'result'", 120, "the result")
        time.sleep(3.0)
        browser.element_screenshot("#canvas", os.path.join(out, "live_result.png"))
        # (The verifications end their pages through exit(), which Emscripten
        # reports as an uncaught ExitStatus.)
        errors = [e.get("message", "") for e in browser.console()
                  if e.get("level") == "SEVERE" and "ExitStatus" not in e.get("message", "")]
        if errors:
            fail("the page logged errors: %s" % errors[:5])

        # 5. The player's files are still there on the next visit, and an
        # uploaded replay lands in its slot.
        browser.open(server.url + "index.html")
        browser.wait_for("window.orrandel && orrandel.phase === 'ready'", 180)
        for stored in ("/save/config.ini", "/save/dat/score.dat", "/save/dat/spellresult.dat"):
            if not browser.run("return FS.analyzePath(arguments[0]).exists;", stored):
                fail("%s did not outlast the visit" % stored)
        upload = os.path.join(out, "upload", "tamvel_replay03.rpy")
        os.makedirs(os.path.dirname(upload))
        shutil.copy(os.path.join(out, "good.rpy"), upload)
        browser.send_file("#upload", upload)
        browser.wait_for("Array.from(document.getElementById('replays').options)"
                         ".some(o => o.text === 'tamvel_replay03.rpy')", 30)
        stored = base64.b64decode(browser.run("return orrandel.fileBase64('/save/rpy/tamvel_replay03.rpy');"))
        if stored != open(upload, "rb").read():
            fail("the uploaded replay was not stored as it was")
        note("stored files outlast the visit; an uploaded replay is stored in its slot")
    finally:
        browser.close()
        server.close()
    with open(os.path.join(out, "summary.txt"), "w") as f:
        f.write("\n".join(summary) + "\n")
    print("browser test: ok (pictures in %s)" % out)


if __name__ == "__main__":
    main()
