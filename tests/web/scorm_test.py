#!/usr/bin/python3
"""The SCORM 1.2 package in a learning platform's player, in headless Chromium.

The package (mordune-scorm12.zip): imsmanifest.xml at its root, well formed
(xmllint), a SCORM 1.2 manifest whose one item names a resource that is a
SCO, launched by a file the zip holds.

The player: a page that offers a real SCORM 1.2 run time (scorm-again's
Scorm12API, installed into the test tree by ./test.sh) as window.API, keeps
every call the package makes, and shows the package's page in an iframe, as
a platform's player does. It starts with what the platform recorded of an
earlier session, as a platform gives it back.

- One pass: LMSInitialize(""), lesson_status "incomplete", lesson_location
  following the steps, and at the closing text "completed"; when the page
  goes away (pagehide), session_time as HHHH:MM:SS.SS, exit "suspend"
  while the lesson is not completed (so that a platform gives the location
  back) and "" once it is, LMSCommit and
  LMSFinish, and nothing at all after LMSFinish, not even when the page
  is clicked on or goes away again (scorm-again itself accepts calls after
  LMSFinish, so the player's record catches them).
- A reload mid-lesson: the page starts again at the step recorded.
- A recorded lesson_location that is not a step starts at the first step.
- A recorded lesson_location comes before ?step= in the package's address;
  without one, ?step= opens its step.
- A call the run time refuses is written to the console; the lesson goes on.
- Without a run time, and inside a frame of another origin, the page plays
  as the offline page does.

Usage: scorm_test.py WEB_DIR SCORM_AGAIN_DIR SOURCE_DIR LESSON_STEPS_JSON
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
import zipfile

from selenium.webdriver.common.by import By

from lesson_page import PICTURE_DRAWN, STEP_TEXTS, browser, lesson_texts, panel_texts, report, serve, step_count

PLAYER = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Player</title>
<script src="scorm12.js"></script>
<script>
  const query = new URLSearchParams(location.search);
  window.calls = [];
  const api = new Scorm12API({autocommit: false, lmsCommitUrl: false, logLevel: 5});
  const saved = query.get('saved');
  if (saved) api.loadFromJSON(JSON.parse(saved));
  for (const name of ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit',
                      'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic']) {
    const call = api[name].bind(api);
    api[name] = (...args) => {
      let result = call(...args);
      // A platform that refuses to store the location.
      if (query.get('refuse') && name === 'LMSSetValue' && args[0] === 'cmi.core.lesson_location') {
        result = 'false';
        window.refused = true;
      }
      if (window.refused && name === 'LMSGetLastError') result = '351', window.refused = false;
      window.calls.push({name: name, args: args, result: String(result)});
      return result;
    };
  }
  window.API = api;
</script></head>
<body style="margin:0">
<iframe id="sco" style="border:0;width:1600px;height:1000px"></iframe>
<script>
  // A link to a step of the package, where the player is asked for one.
  document.getElementById('sco').src = '%(sco)s' + (query.get('step') ? '?step=' + query.get('step') : '');
</script>
</body></html>
"""

FRAME = "document.getElementById('sco')"


def check_package(zip_path, failures):
    with zipfile.ZipFile(zip_path) as z:
        names = z.namelist()
        if "imsmanifest.xml" not in names:
            failures.append("the package has no imsmanifest.xml at its root: %r" % names)
            return
        manifest = z.read("imsmanifest.xml")
    with tempfile.NamedTemporaryFile(suffix=".xml") as f:
        f.write(manifest)
        f.flush()
        res = subprocess.run(["xmllint", "--noout", f.name], capture_output=True, text=True)
        if res.returncode != 0:
            failures.append("xmllint: the manifest is not well formed: %s" % res.stderr)
            return

        def xpath(expr):
            res = subprocess.run(["xmllint", "--xpath", expr, f.name], capture_output=True, text=True)
            return res.stdout.strip() if res.returncode == 0 else ""
        ns = "*[local-name()='%s']"
        checks = [
            ("schema", xpath("string(//%s/%s)" % (ns % "metadata", ns % "schema")), "ADL SCORM"),
            ("schema version", xpath("string(//%s/%s)" % (ns % "metadata", ns % "schemaversion")), "1.2"),
            ("default organization", xpath("string(/%s/%s/@default)" % (ns % "manifest", ns % "organizations")),
             xpath("string(//%s/@identifier)" % (ns % "organization"))),
            ("the item's resource", xpath("string(//%s/%s/@identifierref)" % (ns % "organization", ns % "item")),
             xpath("string(//%s/@identifier)" % (ns % "resource"))),
            ("a SCO", xpath("string(//%s/@*[local-name()='scormtype'])" % (ns % "resource")), "sco"),
            ("the title", xpath("string(//%s/%s)" % (ns % "organization", ns % "title")),
             "「Kelvaro」プログラムのための予備知識"),
        ]
        for name, got, want in checks:
            if got != want or not got:
                failures.append("manifest %s: %r, expected %r" % (name, got, want))
        href = xpath("string(//%s/@href)" % (ns % "resource"))
        if href not in names:
            failures.append("the SCO's launch file %r is not in the package %r" % (href, names))
        files = xpath("count(//%s/%s[@href='%s'])" % (ns % "resource", ns % "file", href))
        if files != "1":
            failures.append("the resource lists its launch file %s times" % files)


class Player:
    def __init__(self, driver, base):
        self.driver = driver
        self.base = base

    def open(self, saved=None, refuse=False, sco="package/mordune.html", step=None):
        query = {}
        if step is not None:
            query["step"] = step
        if saved is not None:
            query["saved"] = json.dumps(saved)
        if refuse:
            query["refuse"] = "1"
        self.driver.get(self.base + "player-%s.html?%s" % (sco.split("/")[0], urllib.parse.urlencode(query)))
        self.wait_for_picture()

    def in_frame(self, script):
        """Runs a script in the package's page, in its frame."""
        self.driver.switch_to.frame(self.driver.find_element(By.ID, "sco"))
        try:
            return self.driver.execute_script(script)
        finally:
            self.driver.switch_to.default_content()

    def wait_for_picture(self):
        for _ in range(200):
            try:
                if self.in_frame(PICTURE_DRAWN):
                    return
            except Exception:
                pass
            time.sleep(0.05)
        raise RuntimeError("the package's page drew nothing")

    def texts(self):
        self.driver.switch_to.frame(self.driver.find_element(By.ID, "sco"))
        try:
            return panel_texts(self.driver)
        finally:
            self.driver.switch_to.default_content()

    def next(self, times=1):
        for _ in range(times):
            self.in_frame("[...document.querySelectorAll('button')].find(b => b.textContent === '次へ').click()")

    def calls(self):
        return self.driver.execute_script("return window.calls")

    def leave(self):
        """The page goes away: the player shows something else in its frame."""
        self.driver.execute_script(FRAME + ".src = 'about:blank'")
        time.sleep(0.5)

    def recorded(self):
        """What the platform keeps for the next session."""
        return self.driver.execute_script("return JSON.parse(JSON.stringify(window.API.cmi))")


def set_values(calls, element):
    return [c["args"][1] for c in calls if c["name"] == "LMSSetValue" and c["args"][0] == element]


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    web_dir, scorm_again, source_dir, steps_path = sys.argv[1:]
    closing = step_count(steps_path) - 1
    texts = lesson_texts(os.path.join(source_dir, "lesson", "lesson_texts.h"))
    step_texts = [tuple(texts[n] if n else "" for n in names) for names in STEP_TEXTS]
    failures = []
    zip_path = os.path.join(web_dir, "mordune-scorm12.zip")
    check_package(zip_path, failures)
    runtime = os.path.join(scorm_again, "dist", "scorm12.js")
    if not os.path.exists(runtime):
        failures.append("scorm-again's run time is missing: %s (./test.sh installs it)" % runtime)
        return report("the SCORM package", failures)

    with tempfile.TemporaryDirectory(prefix="mordune-scorm-") as site:
        with zipfile.ZipFile(zip_path) as z:
            z.extractall(os.path.join(site, "package"))
        shutil.copy(runtime, os.path.join(site, "scorm12.js"))
        with open(os.path.join(site, "player-package.html"), "w", encoding="utf-8") as f:
            f.write(PLAYER % {"sco": "package/mordune.html"})
        server = serve(site, http_cache=False)
        port = server.server_address[1]
        # The same package from another origin (localhost, not 127.0.0.1).
        with open(os.path.join(site, "player-http:.html"), "w", encoding="utf-8") as f:
            f.write(PLAYER % {"sco": "http://localhost:%d/package/mordune.html" % port})
        driver = browser(os.path.join(site, "profile"))
        player = Player(driver, "http://127.0.0.1:%d/" % port)
        try:
            # A first session: steps 0 to 5, then the page goes away.
            player.open()
            player.next(5)
            time.sleep(0.3)
            player.in_frame("window.dispatchEvent(new PageTransitionEvent('pagehide'))")
            calls = player.calls()
            names = [c["name"] for c in calls if c["name"] not in ("LMSGetLastError", "LMSGetErrorString")]
            if not calls or calls[0]["name"] != "LMSInitialize" or calls[0]["args"] != [""]:
                failures.append("session 1: the first call is %r, not LMSInitialize(\"\")" % (calls[:1],))
            if set_values(calls, "cmi.core.lesson_status") != ["incomplete"]:
                failures.append("session 1: lesson_status set to %r" % set_values(calls, "cmi.core.lesson_status"))
            if set_values(calls, "cmi.core.lesson_location") != [str(s) for s in range(6)]:
                failures.append("session 1: lesson_location set to %r" % set_values(calls, "cmi.core.lesson_location"))
            times = set_values(calls, "cmi.core.session_time")
            if len(times) != 1 or not re.fullmatch(r"\d{4}:\d{2}:\d{2}\.\d{2}", times[0]):
                failures.append("session 1: session_time set to %r" % times)
            if names[-2:] != ["LMSCommit", "LMSFinish"]:
                failures.append("session 1: the session ends with %r, not LMSCommit, LMSFinish" % names[-3:])
            if set_values(calls, "cmi.core.exit") != ["suspend"]:
                failures.append("session 1: exit set to %r, not suspend" % set_values(calls, "cmi.core.exit"))
            # After LMSFinish: a click and another pagehide call nothing.
            count = len(calls)
            player.next(1)
            player.in_frame("window.dispatchEvent(new PageTransitionEvent('pagehide'))")
            time.sleep(0.3)
            later = player.calls()[count:]
            if later:
                failures.append("session 1: calls after LMSFinish: %r" % later)
            if player.texts() != step_texts[6]:
                failures.append("session 1: after LMSFinish the lesson stopped: %r" % (player.texts(),))
            saved = player.recorded()
            if saved["core"]["lesson_location"] != "5" or saved["core"]["lesson_status"] != "incomplete":
                failures.append("session 1: the platform recorded %r" % saved["core"])

            # A reload: the page starts again at step 5, and a whole pass on
            # to the closing text completes the lesson.
            player.open(saved=saved)
            if player.texts() != step_texts[5]:
                failures.append("session 2: resumed at %r, expected step 5 %r" % (player.texts(), step_texts[5]))
            player.next(closing - 5)
            if player.texts() != step_texts[closing]:
                failures.append("session 2: the closing step shows %r" % (player.texts(),))
            player.leave()
            calls = player.calls()
            if set_values(calls, "cmi.core.lesson_status")[-1:] != ["completed"]:
                failures.append("session 2: lesson_status set to %r" % set_values(calls, "cmi.core.lesson_status"))
            if set_values(calls, "cmi.core.exit") != [""]:
                failures.append("session 2: exit set to %r after completion" % set_values(calls, "cmi.core.exit"))
            if set_values(calls, "cmi.core.lesson_location")[-1:] != [str(closing)]:
                failures.append("session 2: lesson_location ended at %r" % set_values(calls, "cmi.core.lesson_location"))
            finishes = [i for i, c in enumerate(calls) if c["name"] == "LMSFinish"]
            if len(finishes) != 1 or finishes[0] != len(calls) - 1 - sum(
                    1 for c in calls[finishes[0] + 1:] if c["name"] in ("LMSGetLastError", "LMSGetErrorString")):
                failures.append("session 2: LMSFinish is not the last call: %r" % [c["name"] for c in calls[-4:]])
            if player.recorded()["core"]["lesson_status"] != "completed":
                failures.append("session 2: the platform recorded %r" % player.recorded()["core"])

            # Places that are not steps start at the first step.
            for place in (str(closing + 1), "05", "banana", "-1", " 3"):
                saved["core"]["lesson_location"] = place
                player.open(saved=saved)
                if player.texts() != step_texts[0]:
                    failures.append("location %r: the page starts at %r, not the first step" % (place, player.texts()))
                player.leave()

            # The location given back comes before a step in the package's
            # address; without one, the address's step opens.
            saved["core"]["lesson_location"] = "5"
            player.open(saved=saved, step="2")
            if player.texts() != step_texts[5]:
                failures.append("location 5 and ?step=2: the page starts at %r, not step 5" % (player.texts(),))
            player.leave()
            player.open(step="2")
            if player.texts() != step_texts[2]:
                failures.append("no location and ?step=2: the page starts at %r, not step 2" % (player.texts(),))
            player.leave()

            # A refused call is written to the console, and the lesson goes on.
            player.open(refuse=True)
            player.in_frame("window.warned = []; const warn = console.warn;"
                            "console.warn = (...a) => { window.warned.push(a.join(' ')); warn(...a); };")
            player.next(1)
            warned = player.in_frame("return window.warned")
            if not any("LMSSetValue" in w and "351" in w for w in warned):
                failures.append("a refused call: the console has %r" % warned)
            if player.texts() != step_texts[1]:
                failures.append("a refused call stopped the lesson: %r" % (player.texts(),))
            player.leave()

            # Without a run time, and in a frame of another origin.
            driver.get(player.base + "package/mordune.html")
            time.sleep(1)
            driver.find_element(By.XPATH, "//button[text()='次へ']").click()
            if panel_texts(driver) != step_texts[1]:
                failures.append("without a platform the page does not play: %r" % (panel_texts(driver),))
            player.open(sco="http:")
            player.next(1)
            if player.texts() != step_texts[1] or player.calls():
                failures.append("in a frame of another origin: %r, calls %r" % (player.texts(), player.calls()))
        except Exception as e:  # noqa: BLE001 (any failure of the browser is the test's)
            failures.append("%s: %s" % (type(e).__name__, e))
        finally:
            driver.quit()
            server.shutdown()
    return report("the SCORM package", failures)


if __name__ == "__main__":
    sys.exit(main())
