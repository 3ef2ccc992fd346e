#!/usr/bin/python3
"""The lesson's pages without a network, in headless Chromium.

The served page (a copy of the web build's folder, served on 127.0.0.1) is
played through one pass once; its panels' texts and surface pixels at every
step are the reference of what follows:
- its manifest, one in each language of the table
  (mordune.<code>.webmanifest), holds what an installed app needs, with
  icons of the sizes it names, in that language: its lang and dir, and
  its name and description those of po/<code>.po for the Japanese
  manifest's; the page played in each language (?lang=) links that
  language's, which Chromium reads without errors, and finds the page
  installable;
- a new version of the page, served while the old one is kept, is shown not
  at once but at the next start, and the older version's files are dropped;
- with the network switched off and the server stopped, the page loads
  again and plays every step with the same pixels;
- "終了" leaves the ended message, "もう一度" and beside it a link for each
  language of the table (platform/languages.cpp), by its own name, and
  below them the explorations' (lesson/exploration_names.h); resizing
  the page then brings nothing of the lesson back; "もう一度" starts again at
  step 0, and so does a language's link, in that language (the served page
  in Portuguese, the single file in Filipino);
- the single file (mordune-offline.html), alone in a folder and opened from
  file:// with the network switched off, fetches nothing and plays every
  step with the same pixels, and ends and starts again the same way.

Usage: offline_test.py WEB_DIR SOURCE_DIR CMAKE OUT_DIR LANGUAGES
  LANGUAGES: the table's codes, the source language first, separated by
  commas (ja,en,...)
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from lesson_page import (STEP_TEXTS, browser, lesson_texts, panel_texts, report, serve, surface_bitmap,
                         wait_for_scene)
from PIL import Image
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import catalogue  # noqa: E402

SINGLE_FILE = "mordune-offline.html"
# The single file's size that it must stay within.
SINGLE_FILE_LIMIT = 600 * 1024
ENDED_TEXT = "学習は終わりました。"
CACHE_PREFIX = "mordune-"


def kept_files(codes):
    """The page's own files that the service worker keeps: the manifest
    in every language among them."""
    return (["mordune.html", "mordune.wasm"] + ["mordune.%s.webmanifest" % code for code in codes]
            + ["icons/mordune-192.png", "icons/mordune-512.png"])


def play(driver, where, want, failures, reference=None):
    """Plays one pass from step 0, pressing 次へ, and returns what every
    step showed: its panels' texts and its surface's pixels. With a
    reference, every step must show what the reference's step showed."""
    shown = []
    next_button = driver.find_element(By.XPATH, "//button[text()='次へ']")
    for step in range(len(STEP_TEXTS)):
        if step:
            next_button.click()
        texts = panel_texts(driver)
        pixels = surface_bitmap(driver)[0]
        if texts != want[step]:
            failures.append("%s step %d: panels %r, expected %r" % (where, step, texts, want[step]))
        if reference is not None and pixels.tobytes() != reference[step][1].tobytes():
            failures.append("%s step %d: the surface differs from the served page's" % (where, step))
        shown.append((texts, pixels))
    return shown


def languages(source_dir):
    """[(code, its own name)] of every row of the table of languages."""
    table = open(os.path.join(source_dir, "platform", "languages.cpp"), encoding="utf-8").read()
    return list(zip(re.findall(r'\n *\.code = "([^"]*)"', table), re.findall(r'\n *\.ownName = "([^"]*)"', table)))


def end_and_start_again(driver, where, want, reference, press, language, source_dir, out_dir, failures):
    """終了, then the ended page: its message, one button, focused, and the
    links of the languages; a resize brings nothing of the lesson back.
    Then もう一度, by `press` (a click, or Enter on the focused button): the
    lesson's step 0. Then 終了 again and the link of `language`: step 0 in
    that language, with the same picture."""
    driver.find_element(By.XPATH, "//button[text()='終了']").click()
    driver.save_screenshot(os.path.join(out_dir, "ended-%s.png" % where))
    ended = """return [document.body.innerText.replace(/\\s/g, ''), [...document.querySelectorAll('button')].map(b => b.textContent),
                       document.activeElement.textContent, document.querySelectorAll('[data-peer], canvas').length,
                       [...document.querySelectorAll('#languages a')].map(a => [a.textContent, a.lang, new URL(a.href).searchParams.get('lang'),
                                                                     a.getAttribute('aria-current')])]"""
    rows = languages(source_dir)
    links = [[name, code, code, "page" if code == "ja" else None] for code, name in rows]
    explorations = lesson_texts(os.path.join(source_dir, "lesson", "exploration_names.h"))
    tries = "".join(text for name, text in sorted(explorations.items()) if re.fullmatch(r"kExploreName\d", name))
    want_ended = [re.sub(r"\s", "", ENDED_TEXT + "もう一度" + "".join(name for _, name in rows) + tries), ["もう一度"],
                  "もう一度", 0, links]
    got = driver.execute_script(ended)
    if got != want_ended:
        failures.append("%s: after 終了 the page shows %r, expected %r" % (where, got, want_ended))
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1200, "height": 800, "deviceScaleFactor": 1, "mobile": False})
    got = driver.execute_script(ended)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1600, "height": 1000, "deviceScaleFactor": 1, "mobile": False})
    if got != want_ended:
        failures.append("%s: a resize after 終了 left the page as %r" % (where, got))
    if press == "click":
        driver.find_element(By.XPATH, "//button[text()='もう一度']").click()
    else:
        ActionChains(driver).send_keys(Keys.ENTER).perform()
    wait_for_scene(driver)
    texts, pixels = panel_texts(driver), surface_bitmap(driver)[0]
    if texts != want[0] or pixels.tobytes() != reference[0][1].tobytes():
        failures.append("%s: もう一度 (%s) started at %r, not at step 0" % (where, press, texts))
    own_name = dict(rows)[language]
    translated = catalogue.translations(os.path.join(source_dir, "po", language + ".po"))
    want_texts = tuple(translated[(None, text)] if text else "" for text in want[0])
    driver.find_element(By.XPATH, "//button[text()='終了']").click()
    driver.find_element(By.XPATH, "//a[text()='%s']" % own_name).click()
    for _ in range(100):
        if driver.execute_script("return document.documentElement.lang") == language:
            break
        time.sleep(0.1)
    wait_for_scene(driver)
    lang, texts, pixels = (driver.execute_script("return document.documentElement.lang"), panel_texts(driver),
                           surface_bitmap(driver)[0])
    driver.save_screenshot(os.path.join(out_dir, "again-%s-%s.png" % (language, where)))
    if (lang, texts) != (language, want_texts) or pixels.tobytes() != reference[0][1].tobytes():
        failures.append("%s: %s started at %r in %r, not at step 0 in %s" % (where, own_name, texts, lang, language))


def manifest_texts(source_dir, codes):
    """{code: (name, description)} as each language's manifest must say
    them: the Japanese manifest's in the source language (the first),
    their translations in po/<code>.po in every other."""
    source = json.load(open(os.path.join(source_dir, "platform", "web", "mordune.webmanifest"), encoding="utf-8"))
    texts = {codes[0]: (source["name"], source["description"])}
    for code in codes[1:]:
        found = catalogue.translations(os.path.join(source_dir, "po", code + ".po"))
        texts[code] = tuple(found.get((None, source[key])) for key in ("name", "description"))
    return texts


def check_manifest(driver, url, page_dir, source_dir, codes, failures):
    """Each language's manifest: its fields and icons, the page in that
    language linking it, and Chromium's word on installing."""
    texts = manifest_texts(source_dir, codes)
    for code in codes:
        name = "mordune.%s.webmanifest" % code
        manifest = json.load(open(os.path.join(page_dir, name), encoding="utf-8"))
        want = {"lang": code, "dir": "ltr", "display": "standalone", "start_url": "mordune.html",
                "name": texts[code][0], "description": texts[code][1]}
        for key, value in want.items():
            if not value or manifest.get(key) != value:
                failures.append("%s %s: %r, expected %r" % (name, key, manifest.get(key), value))
        if not manifest.get("short_name"):
            failures.append("%s: no short_name" % name)
        if code != codes[0] and texts[code][0] == texts[codes[0]][0]:
            failures.append("%s: the name is the source language's" % name)
        sizes = sorted(icon.get("sizes") for icon in manifest.get("icons", []))
        if sizes != ["192x192", "512x512"]:
            failures.append("%s icons: %r" % (name, sizes))
        for icon in manifest.get("icons", []):
            image = Image.open(os.path.join(page_dir, icon["src"]))
            if "%dx%d" % image.size != icon["sizes"] or image.format != "PNG" or icon.get("type") != "image/png":
                failures.append("icon %s: %s %s, the manifest says %s %s" % (icon["src"], image.format, image.size,
                                                                          icon.get("type"), icon["sizes"]))
        driver.get(url + "?lang=" + code)
        wait_for_scene(driver)
        # The page links its language's manifest once the program has
        # chosen the language; Chromium reads the new link on its own time,
        # which a machine busy with other tests makes long.
        for _ in range(300):
            parsed = driver.execute_cdp_cmd("Page.getAppManifest", {})
            if parsed.get("url", "").endswith("/" + name):
                break
            time.sleep(0.1)
        read = json.loads(parsed.get("data") or "{}")
        if parsed.get("errors") or not parsed.get("url", "").endswith("/" + name) or read.get("lang") != code:
            failures.append("the page in %s: Chromium read the manifest %r (lang %r) with errors %r"
                            % (code, parsed.get("url"), read.get("lang"), parsed.get("errors")))
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}).get("installabilityErrors")
        if errors:
            failures.append("the page in %s: Chromium does not offer to install it: %r" % (code, errors))


def worker_caches(driver):
    """The names of the page's caches, once its service worker is active."""
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        navigator.serviceWorker.ready.then(() => caches.keys()).then(done, e => done(String(e)));""")


def wait_for_new_cache(driver, old):
    """The page's caches once a new worker has taken over, holding one
    cache that is not one of `old`; or as they are after ten seconds."""
    for _ in range(200):
        names = worker_caches(driver)
        if len(names) == 1 and names[0] not in old:
            return names
        time.sleep(0.05)
    return names


def check_new_version(driver, url, page_dir, source_dir, cmake, failures):
    """A new build of the page (here: the page's HTML changed, and its files
    written again by the build's own step) is served. The open page asks
    for nothing more; a start shows the version kept, and the one after the
    new version, whose worker has dropped the old files."""
    old = worker_caches(driver)
    with open(os.path.join(page_dir, "mordune.html"), "r+", encoding="utf-8") as f:
        html = f.read().replace("</head>", '<meta name="mordune-build" content="next">\n</head>')
        f.seek(0)
        f.write(html)
    subprocess.run([cmake, "-DSOURCE_DIR=" + source_dir, "-DPAGE_DIR=" + page_dir, "-P",
                    os.path.join(source_dir, "platform", "web", "installable_page.cmake")], check=True)
    marker = "return !!document.querySelector('meta[name=mordune-build]')"
    driver.get(url)
    wait_for_scene(driver)
    if driver.execute_script(marker):
        failures.append("the new version was shown at once, not at the next start")
    names = wait_for_new_cache(driver, old)
    if len(names) != 1 or names[0] in old or not names[0].startswith(CACHE_PREFIX):
        failures.append("the new worker keeps the caches %r (before: %r)" % (names, old))
    driver.get(url)
    wait_for_scene(driver)
    if not driver.execute_script(marker):
        failures.append("the next start did not show the new version")


def check_served(page_dir, source_dir, cmake, codes, profile, want, out_dir, failures):
    # Whatever the page needs offline must come from its service worker,
    # never from the browser's HTTP cache.
    server = serve(page_dir, http_cache=False)
    driver = browser(profile)
    try:
        url = "http://127.0.0.1:%d/mordune.html" % server.server_address[1]
        driver.get(url)
        driver.set_script_timeout(30)
        wait_for_scene(driver)
        reference = play(driver, "served page", want, failures)
        names = worker_caches(driver)
        kept = driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            caches.open(arguments[0]).then(c => c.keys()).then(r => done(r.map(q => new URL(q.url).pathname)));""",
                                           names[0] if names else "")
        if sorted(kept) != sorted("/" + f for f in kept_files(codes)):
            failures.append("the service worker keeps %r in %r" % (kept, names))
        check_manifest(driver, url, page_dir, source_dir, codes, failures)
        check_new_version(driver, url, page_dir, source_dir, cmake, failures)

        driver.set_network_conditions(offline=True, latency=0, download_throughput=0, upload_throughput=0)
        server.shutdown()
        server.server_close()
        server = None
        try:
            driver.get(url)
            wait_for_scene(driver)
        except (WebDriverException, RuntimeError) as error:
            failures.append("the served page does not start offline: %s" % str(error).splitlines()[0])
            return reference
        driver.save_screenshot(os.path.join(out_dir, "offline-served.png"))
        play(driver, "served page offline", want, failures, reference)
        end_and_start_again(driver, "served-offline", want, reference, "click", "pt", source_dir, out_dir, failures)
        return reference
    finally:
        driver.quit()
        if server:
            server.shutdown()


def check_single_file(web_dir, source_dir, folder, profile, want, reference, out_dir, failures):
    """The single file alone in a folder, opened from file:// with no
    network."""
    path = os.path.join(folder, SINGLE_FILE)
    shutil.copy(os.path.join(web_dir, SINGLE_FILE), path)
    size = os.path.getsize(path)
    print("%s: %d bytes" % (SINGLE_FILE, size))
    if size > SINGLE_FILE_LIMIT:
        failures.append("%s is %d bytes, more than %d" % (SINGLE_FILE, size, SINGLE_FILE_LIMIT))
    driver = browser(profile)
    try:
        driver.set_network_conditions(offline=True, latency=0, download_throughput=0, upload_throughput=0)
        driver.get("file://" + path)
        wait_for_scene(driver)
        driver.save_screenshot(os.path.join(out_dir, "offline-single-file.png"))
        play(driver, "single file", want, failures, reference)
        asked = driver.execute_script("""return [performance.getEntriesByType('resource').map(e => e.name),
            !!document.querySelector('link[rel=manifest]')]""")
        if asked[0] or asked[1]:
            failures.append("the single file asked for %r, manifest linked: %r" % (asked[0], asked[1]))
        end_and_start_again(driver, "single-file", want, reference, "Enter", "fil", source_dir, out_dir, failures)
    finally:
        driver.quit()


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    web_dir, source_dir, cmake, out_dir, languages = sys.argv[1:]
    codes = [code for code in languages.split(",") if code]
    os.makedirs(out_dir, exist_ok=True)
    texts = lesson_texts(os.path.join(source_dir, "lesson", "lesson_texts.h"))
    want = [tuple(texts.get(name, "") for name in step) for step in STEP_TEXTS]
    failures = []
    with tempfile.TemporaryDirectory(prefix="mordune-offline-") as scratch:
        page_dir = os.path.join(scratch, "served")
        shutil.copytree(web_dir, page_dir)
        reference = check_served(page_dir, source_dir, cmake, codes, os.path.join(scratch, "profile-served"),
                                 want, out_dir, failures)
        folder = os.path.join(scratch, "stick")
        os.mkdir(folder)
        check_single_file(web_dir, source_dir, folder, os.path.join(scratch, "profile-file"), want, reference, out_dir,
                          failures)
    return report("web offline", failures)


if __name__ == "__main__":
    sys.exit(main())
