#!/usr/bin/python3
"""One redraw of each exploration in the browser, at device pixel ratios 1
and 2.

Opens the web build's page with ?explore=1, 2 and 3 in headless
Chromium at a 1600 x 1000 viewport and moves the slider a position on and
back, as the pointer moves it (the range input's input event), timing each
move from the event until the program has drawn the figure again, written
its numbers and put the changed pixels on the page's canvases. Reports the
median and the slowest tenth of MOVES moves. Goal: within 8 ms at ratio 2.

Usage: web_explore_bench.py WEB_DIR
WEB_DIR is the web build's app folder (build-web/app).
"""

import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import lesson_page  # noqa: E402  (the page's server and browser)

MOVES = 200
SLIDERS = {"1": "TrackBarPoint", "2": "TrackBarUnit", "3": "TrackBarD"}

MOVE_TIMES = """
    const el = document.querySelector('[data-name=' + arguments[0] + ']');
    const middle = Math.round((Number(el.min) + Number(el.max)) / 2);
    const t = [];
    for (let i = 0; i < arguments[1]; ++i) {
        el.value = middle + (i & 1);
        const begin = performance.now();
        el.dispatchEvent(new Event('input'));
        t.push(performance.now() - begin);
    }
    return t;"""


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    server = lesson_page.serve(sys.argv[1])
    print("exploration  ratio  median ms  slowest tenth ms  (%d moves)" % MOVES)
    with tempfile.TemporaryDirectory() as profile:
        driver = lesson_page.browser(profile)
        try:
            for explore, slider in SLIDERS.items():
                for ratio in (1, 2):
                    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                           {"width": 1600, "height": 1000, "deviceScaleFactor": ratio, "mobile": False})
                    driver.get("http://127.0.0.1:%d/mordune.html?explore=%s" % (server.server_address[1], explore))
                    lesson_page.wait_for_scene(driver)
                    # A first round warms what the page compiles on first use.
                    driver.execute_script(MOVE_TIMES, slider, 20)
                    times = sorted(driver.execute_script(MOVE_TIMES, slider, MOVES))
                    print("%11s  %5d  %9.2f  %16.2f" % (explore, ratio, statistics.median(times),
                                                        times[int(len(times) * 0.9)]))
        finally:
            driver.quit()
            server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
