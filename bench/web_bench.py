#!/usr/bin/python3
"""Speed of the lesson in the browser, beside its floor, a plain page and
the desktop.

Opens the web build's page in headless Chromium at a 1600 x 1000 viewport.

Start-up: the time from navigation until scene 0 is on the screen (the first
frame after the page holds scene 0's pixels), at device pixel ratios 1, 2
and 3, and at ratio 1 with the processor slowed four times (DevTools' CPU
throttling, as on a low-cost school laptop), beside the same for two other
pages:
- the floor page (floor_page.cpp, in the web build's bench folder): a
  WebAssembly program built with the lesson's options and shell that makes
  the same panels and buttons from C++ and puts scene 0's red outline on a
  canvas of the figure's size in device pixels, and does nothing else; its
  time is what any page pays to fetch, compile and start WebAssembly at all.
  Goal: the lesson within 1.10 times the floor;
- plain_page.html: the lesson's panels, captions and buttons as static HTML
  with an empty canvas of the picture's size in device pixels, until the
  first frame after its canvas is in place.
All load with the HTTP cache and the service worker bypassed, RUNS times
each, and the medians are reported with the lesson's time over the floor's:
fresh, each load from a blank page in a renderer of its own, the pages in
turn; and over the same page, each page loaded again and again in one
renderer, which keeps what it has compiled, the pages in turn in rounds.
The spread is the middle half of the lesson's time over the floor's, load by
load in the order they ran: a wide one says the machine was busy.

Steps: the time of each step as a click of 次へ takes it (the scene drawn
and put on the canvas), the median of several passes, beside the desktop's
time of the same scene until the window has repainted it (scene_bench's
BM_SceneOnScreen). Goal: each scene within twice the desktop's time.

Sizes: the .wasm after gzip (goal at most 1 MB) and the page in one file,
mordune-offline.html (goal under 600 KB).

Usage: web_bench.py WEB_DIR LESSON_STEPS_JSON [SCENE_BENCH]
WEB_DIR is the web build's app folder (build-web/app); LESSON_STEPS_JSON the
number of steps as the Linux build writes it from the script
(build/tests/lesson_steps.json); the floor page is
looked for in the bench folder beside it (tools/build-web.sh --target
floor_page).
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

# (device pixel ratio, CPU slowdown) of each start-up measured.
SETTINGS = ((1, 1), (2, 1), (3, 1), (1, 4))
RUNS = 15
# Loads over the same page come in this many rounds of the pages in turn.
ROUNDS = 3
# Seconds between one page's load and the next.
SETTLE = 0.3
PLAIN_PAGE = "plain_page.html"
FLOOR_PAGE = "floor_page.html"
PAGES = ("lesson", "floor", "plain")


def on_screen_script(mark="mordune_first_picture"):
    """The script, run before any script of a page, that times the first
    frame after the page sets its mark of its picture in place (a property
    of the window that every page timed here sets once its picture is on
    its canvas): window.benchOnScreen then holds that frame's time."""
    return """
    Object.defineProperty(window, '%s', {
        configurable: true,
        get() { return this.benchMark; },
        set(at) {
            this.benchMark = at;
            requestAnimationFrame(() => { window.benchOnScreen = performance.now(); });
        }
    });""" % mark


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


def start_up(driver, urls):
    """The start-up times of each page ({"lesson": url, ...}) at each
    setting, of fresh loads and of loads over the same page:
    {(ratio, slowdown, fresh): {page: [ms, ...]}}, each page's loads in the
    order they ran."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": on_screen_script()})
    times = {}
    try:
        for ratio, slowdown in SETTINGS:
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": 1600, "height": 1000, "deviceScaleFactor": ratio, "mobile": False})
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slowdown})
            for fresh in (True, False):
                # One of each first, to warm what the browser keeps beyond
                # its cache.
                for page in PAGES:
                    on_screen(driver, urls[page], fresh)
                loads = {page: [] for page in PAGES}
                if fresh:
                    for _ in range(RUNS):
                        for page in PAGES:
                            loads[page].append(on_screen(driver, urls[page]))
                else:
                    # Each page's first load of a round is over another page.
                    for _ in range(ROUNDS):
                        for page in PAGES:
                            on_screen(driver, urls[page], False)
                            loads[page] += [on_screen(driver, urls[page], False)
                                            for _ in range(-(-RUNS // ROUNDS))]
                times[ratio, slowdown, fresh] = loads
    finally:
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
    return times


def quartiles(values):
    """The first and third quartiles."""
    q = statistics.quantiles(values, n=4)
    return q[0], q[2]


def step_times(driver, url, count):
    """The median time of each of the `count` steps of a pass as a click of
    次へ takes it."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1600, "height": 1000, "deviceScaleFactor": 1, "mobile": False})
    driver.get(url)
    lesson_page.wait_for_scene(driver)
    steps = {s: [] for s in range(count)}
    for _ in range(15):
        times = driver.execute_script("""
            const next = [...document.querySelectorAll('button')].find(b => b.textContent === '次へ');
            const t = [];
            for (let i = 0; i < arguments[0]; ++i) {
                const begin = performance.now();
                next.click();
                t.push(performance.now() - begin);
            }
            return t;""", count)
        # A pass of clicks shows steps 1 onwards, the closing text, then
        # step 0 again.
        for i, t in enumerate(times):
            steps[(i + 1) % count].append(t)
    return {s: statistics.median(t) for s, t in steps.items()}


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__)
        return 2
    web_dir = sys.argv[1]
    with open(sys.argv[2], encoding="utf-8") as f:
        count = json.load(f)["steps"]
    desktop = desktop_times(sys.argv[3] if len(sys.argv) == 4 else None)
    with open(os.path.join(web_dir, "mordune.wasm"), "rb") as f:
        wasm_gzip = len(gzip.compress(f.read(), 9))
    single_file = os.path.getsize(os.path.join(web_dir, "mordune-offline.html"))
    floor_dir = os.path.join(os.path.dirname(os.path.abspath(web_dir)), "bench")
    if not os.path.exists(os.path.join(floor_dir, FLOOR_PAGE)):
        print("no %s in %s: tools/build-web.sh --target floor_page" % (FLOOR_PAGE, floor_dir))
        return 2
    servers = {"lesson": lesson_page.serve(web_dir), "floor": lesson_page.serve(floor_dir),
               "plain": lesson_page.serve(os.path.dirname(os.path.abspath(__file__)))}
    names = {"lesson": "mordune.html", "floor": FLOOR_PAGE, "plain": PLAIN_PAGE}
    urls = {page: "http://127.0.0.1:%d/%s" % (servers[page].server_address[1], names[page]) for page in PAGES}
    with tempfile.TemporaryDirectory() as profile:
        driver = lesson_page.browser(profile)
        try:
            steps = step_times(driver, urls["lesson"], count)
            starts = start_up(driver, urls)
        finally:
            driver.quit()
            for server in servers.values():
                server.shutdown()
    print("scene 0 on the screen after navigation, median ms of %d loads (HTTP cache and service worker bypassed);"
          % RUNS)
    print("lesson / floor: goal at most 1.10; its spread: the middle half of the load-by-load ratios")
    print("ratio  slowdown  load                 lesson    floor    plain   lesson/floor  spread        lesson/plain")
    for (ratio, slowdown, fresh), loads in starts.items():
        lesson, floor, plain = (statistics.median(loads[page]) for page in PAGES)
        low, high = quartiles([a / b for a, b in zip(loads["lesson"], loads["floor"])])
        print("%5s  %7sx  %-18s  %7.1f  %7.1f  %7.1f   x%.2f         x%.2f-x%.2f   x%.2f"
              % (ratio, slowdown, "fresh" if fresh else "over the same page", lesson, floor, plain,
                 lesson / floor, low, high, lesson / plain))
    print("scene   web ms   desktop ms   ratio")
    for scene in range(count):
        web = steps[scene]
        ref = desktop.get(scene)
        print("%5s  %7.2f   %10s   %s" % (scene if scene < count - 1 else "end", web,
                                          "%.2f" % ref if ref else "-",
                                          "x%.2f" % (web / ref) if ref else "-"))
    print(".wasm after gzip: %d bytes (goal at most 1 MB)" % wasm_gzip)
    print("mordune-offline.html: %d bytes (goal under 600 KB, %d bytes)" % (single_file, 600 * 1024))
    return 0


if __name__ == "__main__":
    sys.exit(main())
