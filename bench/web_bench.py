#!/usr/bin/python3
"""Speed of the lesson in the browser, beside a plain page and the desktop.

Opens the web build's page in headless Chromium at a 1600 x 1000 viewport.

Start-up: at device pixel ratios 1, 2 and 3, the time from navigation until
scene 0 is on the screen (the first frame after the page holds scene 0's
pixels), beside the same for plain_page.html (the lesson's panels, captions
and buttons as static HTML with an empty canvas of the picture's size in
device pixels: until the first frame after its canvas is in place). Both
load with the HTTP cache and the service worker bypassed, RUNS times each,
and the medians and their ratio are reported: fresh, each load from a blank
page in a renderer of its own, the pages in turn; and over the same page,
each page loaded again and again in one renderer, which keeps what it has
compiled. Goal: the lesson within 1.5 times the plain page.

Steps: the time of each step as a click of 次へ takes it (the scene drawn
and put on the canvas), the median of several passes, beside the desktop's
time of the same scene until the window has repainted it (scene_bench's
BM_SceneOnScreen). Goal: each scene within twice the desktop's time.

Sizes: the .wasm after gzip (goal at most 1 MB) and the page in one file,
mordune-offline.html (goal under 600 KB).

Usage: web_bench.py WEB_DIR [SCENE_BENCH]
"""

import gzip
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import lesson_page  # noqa: E402  (the page's server and browser)

RATIOS = (1, 2, 3)
RUNS = 9
# Seconds between one page's load and the next.
SETTLE = 0.3
PLAIN_PAGE = "plain_page.html"

# The first frame after a page marks its picture in place
# (window.mordune_first_picture, which both pages set), taken before any
# script of the page runs.
ON_SCREEN = """
    Object.defineProperty(window, 'mordune_first_picture', {
        configurable: true,
        get() { return this.benchMark; },
        set(at) {
            this.benchMark = at;
            requestAnimationFrame(() => { window.benchOnScreen = performance.now(); });
        }
    });"""


def desktop_times(scene_bench):
    if not scene_bench or not os.path.exists(scene_bench):
        return {}
    out = subprocess.run([scene_bench, "--benchmark_filter=BM_SceneOnScreen/", "--benchmark_format=json"],
                         capture_output=True, text=True, check=True).stdout
    return {int(b["name"].split("/")[1]): b["real_time"] for b in json.loads(out)["benchmarks"]}


def on_screen(driver, url, fresh=True):
    """Milliseconds from navigation until the page's picture is on the
    screen. Each load starts a moment after the last page's work has ended:
    what the browser still does for a page after its picture (its
    compositor's frames, its teardown) must not be counted against the next.
    A fresh load starts from a blank page, in a renderer of its own, as a
    page opened anew; otherwise the page is loaded over the last one, in
    the same renderer, which keeps what it compiled and the faces it found."""
    if fresh:
        driver.get("about:blank")
    time.sleep(SETTLE)
    driver.get(url)
    for _ in range(400):
        at = driver.execute_script("return window.benchOnScreen")
        if at is not None:
            return at
        time.sleep(0.025)
    raise RuntimeError("%s showed no picture" % url)


def start_up(driver, lesson_url, plain_url):
    """The start-up times at each ratio, of fresh loads and of loads over
    the same page: {(ratio, fresh): (lesson, plain)}."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": ON_SCREEN})
    times = {}
    for ratio in RATIOS:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 1600, "height": 1000, "deviceScaleFactor": ratio, "mobile": False})
        for fresh in (True, False):
            # One of each first, to warm what the browser keeps beyond its
            # cache; loads over the same page load each page in a row.
            lesson, plain = [], []
            on_screen(driver, lesson_url, fresh)
            on_screen(driver, plain_url, fresh)
            if fresh:
                for _ in range(RUNS):
                    lesson.append(on_screen(driver, lesson_url))
                    plain.append(on_screen(driver, plain_url))
            else:
                lesson = [on_screen(driver, lesson_url, False) for _ in range(RUNS + 1)][1:]
                plain = [on_screen(driver, plain_url, False) for _ in range(RUNS + 1)][1:]
            times[ratio, fresh] = (statistics.median(lesson), statistics.median(plain))
    return times


def step_times(driver, url):
    """The median time of each scene as a click of 次へ takes it."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1600, "height": 1000, "deviceScaleFactor": 1, "mobile": False})
    driver.get(url)
    lesson_page.wait_for_scene(driver)
    steps = {s: [] for s in range(12)}
    for _ in range(15):
        times = driver.execute_script("""
            const next = [...document.querySelectorAll('button')].find(b => b.textContent === '次へ');
            const t = [];
            for (let i = 0; i < 12; ++i) {
                const begin = performance.now();
                next.click();
                t.push(performance.now() - begin);
            }
            return t;""")
        # Clicks 1..12 show scenes 1..10, the closing text, then scene 0.
        for i, t in enumerate(times):
            steps[(i + 1) % 12].append(t)
    return {s: statistics.median(t) for s, t in steps.items()}


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        return 2
    web_dir = sys.argv[1]
    desktop = desktop_times(sys.argv[2] if len(sys.argv) == 3 else None)
    with open(os.path.join(web_dir, "mordune.wasm"), "rb") as f:
        wasm_gzip = len(gzip.compress(f.read(), 9))
    single_file = os.path.getsize(os.path.join(web_dir, "mordune-offline.html"))
    lesson_server = lesson_page.serve(web_dir)
    plain_server = lesson_page.serve(os.path.dirname(os.path.abspath(__file__)))
    with tempfile.TemporaryDirectory() as profile:
        driver = lesson_page.browser(profile)
        try:
            lesson_url = "http://127.0.0.1:%d/mordune.html" % lesson_server.server_address[1]
            plain_url = "http://127.0.0.1:%d/%s" % (plain_server.server_address[1], PLAIN_PAGE)
            steps = step_times(driver, lesson_url)
            starts = start_up(driver, lesson_url, plain_url)
        finally:
            driver.quit()
            lesson_server.shutdown()
            plain_server.shutdown()
    print("scene 0 on the screen after navigation, median of %d (HTTP cache and service worker bypassed):" % RUNS)
    print("ratio   load                 lesson ms   plain page ms   lesson / plain (goal at most 1.5)")
    for (ratio, fresh), (lesson, plain) in starts.items():
        print("%5s   %-18s   %9.1f   %13.1f   x%.2f" % (ratio, "fresh" if fresh else "over the same page",
                                                        lesson, plain, lesson / plain))
    print("scene   web ms   desktop ms   ratio")
    for scene in range(12):
        web = steps[scene]
        ref = desktop.get(scene)
        print("%5s  %7.2f   %10s   %s" % (scene if scene < 11 else "end", web,
                                          "%.2f" % ref if ref else "-",
                                          "x%.2f" % (web / ref) if ref else "-"))
    print(".wasm after gzip: %d bytes (goal at most 1 MB)" % wasm_gzip)
    print("mordune-offline.html: %d bytes (goal under 600 KB, %d bytes)" % (single_file, 600 * 1024))
    return 0


if __name__ == "__main__":
    sys.exit(main())
