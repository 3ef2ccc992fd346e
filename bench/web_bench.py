#!/usr/bin/python3
"""Speed of the lesson in the browser, beside the desktop's.

Opens the web build's page in headless Chromium at a 1600 x 1000 viewport
and reports the time from navigation until scene 0 is on the page, and the
time of each step as a click of 次へ takes it (the scene drawn and put on
the canvas), the median of several passes; beside each, the desktop's time
of the same scene until the window has repainted it (scene_bench's
BM_SceneOnScreen). Also the size of the .wasm after gzip.
Goals: scene 0 within 300 ms; each scene within twice the desktop's time;
the .wasm at most 1 MB after gzip.

Usage: web_bench.py WEB_DIR [SCENE_BENCH]
"""

import gzip
import json
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import lesson_page  # noqa: E402  (the page's server and browser)


def desktop_times(scene_bench):
    if not scene_bench or not os.path.exists(scene_bench):
        return {}
    out = subprocess.run([scene_bench, "--benchmark_filter=BM_SceneOnScreen/", "--benchmark_format=json"],
                         capture_output=True, text=True, check=True).stdout
    return {int(b["name"].split("/")[1]): b["real_time"] for b in json.loads(out)["benchmarks"]}


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        return 2
    web_dir = sys.argv[1]
    desktop = desktop_times(sys.argv[2] if len(sys.argv) == 3 else None)
    with open(os.path.join(web_dir, "mordune.wasm"), "rb") as f:
        wasm_gzip = len(gzip.compress(f.read(), 9))
    server = lesson_page.serve(web_dir)
    starts, steps = [], {s: [] for s in range(12)}
    with tempfile.TemporaryDirectory() as profile:
        driver = lesson_page.browser(profile)
        try:
            url = "http://127.0.0.1:%d/mordune.html" % server.server_address[1]
            for _ in range(5):
                driver.get(url)
                lesson_page.wait_for_scene(driver)
                starts.append(driver.execute_script("return window.mordune_first_picture"))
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
        finally:
            driver.quit()
            server.shutdown()
    print("scene 0 on the page after navigation: %.0f ms (goal 300 ms)" % statistics.median(starts))
    print("scene   web ms   desktop ms   ratio")
    for scene in range(12):
        web = statistics.median(steps[scene])
        ref = desktop.get(scene)
        print("%5s  %7.2f   %10s   %s" % (scene if scene < 11 else "end", web,
                                          "%.2f" % ref if ref else "-",
                                          "x%.2f" % (web / ref) if ref else "-"))
    print(".wasm after gzip: %d bytes (goal at most 1 MB)" % wasm_gzip)
    return 0


if __name__ == "__main__":
    sys.exit(main())
