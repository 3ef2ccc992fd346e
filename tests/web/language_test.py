#!/usr/bin/python3
"""The page in English beside Japanese, in headless Chromium.

Which language the page speaks: the browser's languages in order (the first
that the lesson speaks, Portuguese, Filipino and Spanish by any of their
tags), unless the address asks with ?lang= and one of the lesson's codes;
any other ?lang= is ignored, and a browser in none of them gets Japanese.
The page's own language (the html element's lang) follows.

The whole lesson in English, and in every other language of po/, at
1600 x 1000, on a 1024 x 768 projector and on a phone of 390 x 844 at device
pixel ratio 3: the buttons and each step's panel texts are the catalogue's
text of the Japanese; every caption is whole, each of its lines fits its
place and no line breaks inside a word; the figure is not described in
Japanese, and in English at step 5 it is named by its English title (from
the program's script, lesson_steps.json, and po/en.po) and described with
each coordinate system's numbers in its description and in a table of the
accessibility tree, its title and description announced politely; and
after "終了" in that language the page's last words, its button and its
title are the language's too.

Usage: language_test.py WEB_DIR SOURCE_DIR LESSON_STEPS_JSON
"""

import glob
import os
import re
import sys
import tempfile

from selenium.webdriver.common.by import By

from lesson_page import STEP_TEXTS, browser, lesson_texts, panel_texts, report, serve, wait_for_scene

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from lesson_steps import english_catalogue, step_titles  # noqa: E402

# Accept-Language, the address's query, and the language the page speaks.
CHOICES = [("ja", "", "ja"), ("en-GB,en", "", "en"), ("fr,en,ja", "", "en"), ("de,fr", "", "ja"),
           ("ja", "?lang=en", "en"), ("en-US", "?lang=ja", "ja"), ("en-US", "?lang=xx", "en"),
           ("ja", "?lang=EN", "ja"), ("pt-BR,pt", "", "pt"), ("pt-PT", "", "pt"), ("tl", "", "fil"),
           ("es-419,es", "", "es"), ("de,es-MX", "", "es"), ("ja", "?lang=fil", "fil"), ("pt-BR", "?lang=es", "es")]
# name, viewport width and height, device pixel ratio, touch
SCREENS = [("1600x1000", 1600, 1000, 1, False), ("1024x768", 1024, 768, 1, False), ("390x844@3", 390, 844, 3, True)]

# Each panel's caption as the eye reads it: its lines, each with the width
# its text takes and the width of its place.
LINES = """
    return [...arguments].map(p => [...p.querySelectorAll('[data-part=place]')].map(place => {
        const line = place.querySelector('[data-part=line]');
        const range = document.createRange();
        range.selectNodeContents(line);
        return [line.textContent, range.getBoundingClientRect().width, place.getBoundingClientRect().width];
    }));"""

SPACES = re.compile(r"[ \u3000]+")
# Kana, Han characters and full-width forms: a caption with any of them may
# break between any two characters, as Chinese and Japanese are set; one
# without them breaks between words only.
ANY_BREAK = re.compile(r"[\u3040-\u30ff\u4e00-\u9fff\uff00-\uffef]")


def check_whole(caption, lines, where, failures):
    """The lines give back the caption, each fits, and a break drops at
    least one space (none would mean a word was cut), except in a caption
    that may break between any two characters."""
    any_break = ANY_BREAK.search(caption) is not None
    at = 0
    for i, (text, width, room) in enumerate(lines):
        if width > room + 0.5:
            failures.append("%s: the line %r is %.1f px wide in a place of %.1f" % (where, text, width, room))
        if i > 0:
            gap = SPACES.match(caption, at)
            if gap:
                at = gap.end()
            elif not any_break:
                failures.append("%s: a word is cut before %r" % (where, text))
        if not caption.startswith(text, at):
            failures.append("%s: line %d %r is not the caption's next text (%r)" % (where, i, text, caption[at:]))
            return
        at += len(text)
    if at != len(caption):
        failures.append("%s: the lines end before the caption's %r" % (where, caption[at:]))


def check_figure_numbers(driver, title, failures):
    """Step 5, three coordinate systems: the page's accessibility tree
    gives the picture, named by its title, a description that says what is
    drawn and each system's numbers, and a table of them, one row per
    system; a new step's title and description were announced politely,
    whole. The numbers are those of rectangle ABCD from A (2, 5.7) and
    C (4, 1) in units of 1, 2 and 4."""
    def value(v):
        return ("%.4f" % v).rstrip("0").rstrip(".")
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    figure = [n for n in nodes if n.get("role", {}).get("value") == "image"
              and n.get("name", {}).get("value") == title]
    said = figure[0].get("description", {}).get("value", "") if len(figure) == 1 else ""
    cells = [n.get("name", {}).get("value") for n in nodes
             if n.get("role", {}).get("value") in ("rowheader", "cell") and not n.get("ignored")]
    for k in (1, 2, 4):
        words = ("In the coordinate system with a unit of %d, the length of side BC is %s, the length of side CD "
                 "is %s, and the area of rectangle ABCD is %s." % (k, value(2 / k), value(4.7 / k), value(9.4 / k / k)))
        if words not in said:
            failures.append("step 5: the figure's description lacks %r: %r" % (words, said))
        row = [str(k), value(2 / k), value(4.7 / k), value(9.4 / k / k)]
        if not any(cells[i:i + 4] == row for i in range(len(cells))):
            failures.append("step 5: the table has no row %r: %r" % (row, cells))
    heard = driver.execute_script("""
        const live = document.querySelector('[aria-live=polite][data-part=figure-announcement]');
        return live ? [...live.children].map(p => p.textContent) : null;""")
    if not said.startswith("Three coordinate systems side by side,") or heard != [title, said]:
        failures.append("step 5: the new figure %r was announced as %r" % (said, heard))


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    web_dir, source_dir, steps_path = sys.argv[1:]
    texts = lesson_texts(os.path.join(source_dir, "lesson", "lesson_texts.h"))
    failures = []
    server = serve(web_dir)
    url = "http://127.0.0.1:%d/mordune.html" % server.server_address[1]
    try:
        for accept, query, want in CHOICES:
            with tempfile.TemporaryDirectory(prefix="mordune-lang-") as profile:
                driver = browser(profile, accept)
                try:
                    driver.get(url + query)
                    wait_for_scene(driver)
                    lang, title = driver.execute_script("return [document.documentElement.lang, document.title]")
                    question = panel_texts(driver)[0]
                    where = "browser %s, address %r" % (accept, query or "plain")
                    translated = ({} if want == "ja" else
                                  english_catalogue(os.path.join(source_dir, "po", want + ".po")))
                    got = (lang, title, question)
                    expected = (want, translated.get((None, "「Kelvaro」プログラムのための予備知識"),
                                                     "「Kelvaro」プログラムのための予備知識"),
                                translated.get((None, texts["kProblem1"]), texts["kProblem1"]))
                    if got != expected:
                        failures.append("%s: the page speaks %r, expected %r" % (where, got, expected))
                finally:
                    driver.quit()

        # Every language but Japanese, English first, each chosen as its
        # pupils would: English by the browser, the others by the address.
        codes = ["en"] + sorted(os.path.basename(p)[:-3] for p in glob.glob(os.path.join(source_dir, "po", "*.po"))
                                if not p.endswith(os.sep + "en.po"))
        for code in codes:
            catalogue = english_catalogue(os.path.join(source_dir, "po", code + ".po"))
            in_language = {name: catalogue[(None, text)] for name, text in texts.items()}
            for name, width, height, ratio, touch in SCREENS:
                with tempfile.TemporaryDirectory(prefix="mordune-lang-") as profile:
                    driver = browser(profile, "en-US,en")
                    try:
                        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                               {"width": width, "height": height, "deviceScaleFactor": ratio,
                                                "mobile": touch})
                        driver.get(url if code == "en" else url + "?lang=" + code)
                        driver.implicitly_wait(5)
                        wait_for_scene(driver)
                        next_button = driver.find_element(By.XPATH, "//button[text()='%s']" % catalogue[(None, "次へ")])
                        panels = [driver.find_element(By.CSS_SELECTOR, "[data-name=%s]" % n)
                                  for n in ("PanelToi", "PanelHint")]
                        for step, names in enumerate(STEP_TEXTS):
                            if step:
                                next_button.click()
                            where = "%s %s step %d" % (code, name, step)
                            want = tuple(in_language[n] if n else "" for n in names)
                            spoken = panel_texts(driver)
                            if spoken != want:
                                failures.append("%s: the panels say %r, expected %r" % (where, spoken, want))
                                continue
                            for caption, lines in zip(spoken, driver.execute_script(LINES, *panels)):
                                check_whole(caption, lines, where, failures)
                            if step == 5 and name == "1600x1000" and code == "en":
                                check_figure_numbers(driver, catalogue[(None, step_titles(steps_path)[5])],
                                                     failures)
                            description = driver.execute_script(
                                "return document.querySelector('[data-kind=image]').getAttribute('aria-description')"
                                " || document.querySelector('[data-kind=image]').getAttribute('aria-label') || ''")
                            # Japanese is told by its kana, which every description of it holds.
                            if not description or re.search(r"[\u3040-\u30ff]", description):
                                failures.append("%s: the figure is described in Japanese: %r" % (where, description))
                        driver.find_element(By.XPATH, "//button[text()='%s']" % catalogue[(None, "終了")]).click()
                        ended = driver.execute_script("""
                            const main = document.getElementById('ended');
                            return main ? [main.querySelector('h1').textContent, main.querySelector('button').textContent,
                                           document.title] : null;""")
                        want_end = [catalogue[(None, "学習は終わりました。")], catalogue[(None, "もう一度")],
                                    catalogue[("page title", "終了")]]
                        if ended != want_end:
                            failures.append("%s %s: after %s the page shows %r, expected %r"
                                            % (code, name, catalogue[(None, "終了")], ended, want_end))
                    finally:
                        driver.quit()
    finally:
        server.shutdown()
    return report("the page in every language", failures)


if __name__ == "__main__":
    sys.exit(main())
