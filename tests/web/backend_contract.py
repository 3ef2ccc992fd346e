"""The backend contract, run against the web page: what the model says every
backend must show, case by case, checked against what the page shows.

The model's side comes from the page itself (window.mordune_model(): every
control with its element's number, its kind, whether it is shown, its place
in the form, a panel's face, bevel frames, alignment and caption layout with
each line's place). The cases bear the same names as the desktop backend's.
"""

# Each case is a script run in the page with `model` (the controls as the
# model describes them) and `el(c)` (the page's element of a control); it
# returns a list of faults.
PAGE_CASES = [
    ("hidden_not_drawn", """
        return model.filter(c => !c.shown && el(c).checkVisibility())
                    .map(c => c.name + ' is rendered');"""),
    # Hidden controls are tried at their centres and corners; the model keeps
    # their bounds, so these are the places they would take.
    ("hidden_not_hit", """
        const faults = [];
        for (const c of model.filter(c => !c.shown)) {
            const [x, y, w, h] = c.bounds, e = el(c);
            for (const [px, py] of [[x + w / 2, y + h / 2], [x + 1, y + 1], [x + w - 2, y + h - 2]]) {
                if (px < 0 || py < 0 || px >= innerWidth || py >= innerHeight) continue;
                const hit = document.elementFromPoint(px, py);
                if (hit && (hit === e || e.contains(hit))) faults.push(c.name + ' is hit at ' + [px, py]);
            }
        }
        return faults;"""),
    ("hidden_not_focusable", """
        const faults = [], before = document.activeElement;
        for (const c of model.filter(c => !c.shown)) {
            el(c).focus();
            if (document.activeElement === el(c)) faults.push(c.name + ' takes the focus');
        }
        if (before && document.activeElement !== before) before.focus();
        return faults;"""),
    # Every shown control sits where the model put it; a picture shows its
    # bitmap at the size the model asked for (its device pixels times the
    # CSS pixels each is shown at) from the control's corner, moved right and
    # down by less than a device pixel to lie on whole device pixels.
    ("bounds_as_model", """
        const faults = [], origin = document.querySelector('[data-kind=form]').getBoundingClientRect();
        // below, above: how far each of left, top, width and height may lie
        // from what the model says.
        const check = (what, e, want, below, above) => {
            const r = e.getBoundingClientRect(), got = [r.left - origin.left, r.top - origin.top, r.width, r.height];
            if (got.some((v, i) => !(v - want[i] >= -below[i] && v - want[i] <= above[i])))
                faults.push(what + ' at ' + got.map(v => +v.toFixed(3)) + ', the model says ' + want);
        };
        // The page places boxes in 64ths of a pixel; a bitmap moves by less
        // than a device pixel.
        const box = 1 / 64, pixel = 1 / devicePixelRatio, size = 1e-3;
        for (const c of model.filter(c => c.shown)) {
            check(c.name, el(c), c.bounds, [box, box, box, box], [box, box, box, box]);
            if (c.kind === 'image' && c.device)
                check(c.name + "'s bitmap", el(c).querySelector('[data-part=sheet]'),
                      [c.bounds[0], c.bounds[1], c.device[0] * c.shown, c.device[1] * c.shown],
                      [box, box, size, size], [pixel, pixel, size, size]);
        }
        return faults;"""),
    # The caption's lines, their font size and line height as the model laid
    # them out, each vertically centred in the place the model gave it and
    # aligned across it as the panel's look says, every line whole inside
    # the panel's bevels; a screen reader gets the whole caption.
    ("caption_as_model", """
        const faults = [];
        for (const c of model.filter(c => c.shown && c.kind === 'panel')) {
            const p = el(c), lines = [...p.querySelectorAll(':scope > [data-part=lines] [data-part=line]')];
            const spoken = p.querySelector(':scope > [data-part=spoken]').textContent;
            if (spoken !== c.caption) faults.push(c.name + ' reads ' + JSON.stringify(spoken));
            const texts = lines.map(l => l.textContent);
            if (JSON.stringify(texts) !== JSON.stringify(c.lines))
                faults.push(c.name + ' shows lines ' + JSON.stringify(texts) + ', the model says ' + JSON.stringify(c.lines));
            if (!lines.length || lines.length !== c.places.length) continue;
            const inset = c.frames.length, box = p.getBoundingClientRect();
            const inner = {left: box.left + inset, right: box.right - inset, top: box.top + inset, bottom: box.bottom - inset};
            lines.forEach((l, i) => {
                const what = c.name + ' line ' + JSON.stringify(l.textContent);
                const size = parseFloat(getComputedStyle(l).fontSize), r = l.getBoundingClientRect();
                if (size !== c.pixels || r.height !== c.lineHeight)
                    faults.push(what + ' in ' + size + ' px, ' + r.height + ' high; the model says ' + c.pixels +
                                ', ' + c.lineHeight);
                const range = document.createRange();
                range.selectNodeContents(l);
                const t = range.getBoundingClientRect();
                if (t.left < inner.left - 0.5 || t.right > inner.right + 0.5 || t.top < inner.top - 0.5 ||
                    t.bottom > inner.bottom + 0.5)
                    faults.push(what + ' is clipped: ' + [t.left, t.top, t.right, t.bottom].map(v => +v.toFixed(1)) +
                                ' in ' + [inner.left, inner.top, inner.right, inner.bottom]);
                const [x, y, w, h] = c.places[i];
                const place = {left: box.left + x, top: box.top + y, right: box.left + x + w, bottom: box.top + y + h};
                if (Math.abs((r.top - place.top) - (place.bottom - r.bottom)) > 1)
                    faults.push(what + ' not centred in its place: ' + [r.top, r.bottom] + ' in ' +
                                [place.top, place.bottom]);
                const before = t.left - place.left, after = place.right - t.right;
                const off = {left: Math.abs(before), right: Math.abs(after), center: Math.abs(before - after)}[c.alignment];
                if (!(off <= 1))
                    faults.push(what + ' not aligned ' + c.alignment + ' in its place: ' +
                                [t.left, t.right].map(v => +v.toFixed(1)) + ' in ' + [place.left, place.right]);
            });
        }
        return faults;"""),
    # The page keeps from the browser exactly the keys the model consumed:
    # the keys of the lesson's handler, which consumes every key it gets,
    # and none of the browser's own (zoom, reload, print). Each is a key
    # event as the page gets one, sent to the focused element; none of them
    # changes the lesson.
    ("keys_as_model", """
        const cases = [['a letter', 'a', 'KeyA', {}, true], ['Space', ' ', 'Space', {}, true],
                       ['Ctrl+P', 'p', 'KeyP', {ctrlKey: true}, false], ['F5', 'F5', 'F5', {}, false],
                       ['Ctrl+=', '=', 'Equal', {ctrlKey: true}, false],
                       ['Ctrl+0', '0', 'Digit0', {ctrlKey: true}, false],
                       ['Command+R', 'r', 'KeyR', {metaKey: true}, false]];
        const faults = [], at = document.activeElement || document.body;
        for (const [what, key, code, mods, consumed] of cases) {
            const e = new KeyboardEvent('keydown', Object.assign({key, code, bubbles: true, cancelable: true}, mods));
            at.dispatchEvent(e);
            if (e.defaultPrevented !== consumed)
                faults.push(what + (e.defaultPrevented ? ' is kept from' : ' is passed on to') + ' the browser');
        }
        return faults;"""),
]

PAGE_SCRIPT = """
    const model = window.mordune_model();
    for (const c of model) c.name = c.name || c.kind;
    const el = c => document.querySelector('[data-peer="' + c.peer + '"]');
    const cases = arguments[0], results = {};
    for (const [name, body] of cases) results[name] = new Function('model', 'el', body)(model, el);
    return results;"""

# The bevel colours of the desktop's panels: raised is light above and left
# and dark below and right, lowered the other way round.
LIGHT, DARK = (255, 255, 255), (160, 160, 160)


def model(driver):
    return driver.execute_script("return window.mordune_model()")


def rgb(css):
    return tuple(int(css[i:i + 2], 16) for i in (1, 3, 5))


def bevel_faults(controls, screenshot):
    """bevels_as_model: every shown panel's bevel frames, pixel by pixel, in
    the colours the model gave them, in a screenshot of the page (which
    starts at the form's corner): each frame one pixel inside the one
    before, outer first, its top and left lines light and its bottom and
    right lines dark."""
    faults = []
    pixels = screenshot.convert("RGB").load()
    width, height = screenshot.size
    for c in controls:
        if not c["shown"] or c["kind"] != "panel":
            continue
        x, y, w, h = c["bounds"]
        for depth, (light, dark) in enumerate(c["frames"]):
            light, dark = rgb(light), rgb(dark)
            l, t, r, b = x + depth, y + depth, x + w - 1 - depth, y + h - 1 - depth
            # The light lines stop one short of the far corners, which the
            # dark lines take.
            lines = [("top", [(i, t) for i in range(l, r)], light), ("left", [(l, j) for j in range(t, b)], light),
                     ("bottom", [(i, b) for i in range(l, r + 1)], dark),
                     ("right", [(r, j) for j in range(t, b + 1)], dark)]
            for edge, points, want in lines:
                wrong = [p for p in points if 0 <= p[0] < width and 0 <= p[1] < height and pixels[p] != want]
                if wrong:
                    faults.append("%s frame %d's %s line: %d pixels differ, first %r is %r, not %r"
                                  % (c["name"], depth, edge, len(wrong), wrong[0], pixels[wrong[0]], want))
    return faults


def accessibility_faults(driver, controls):
    """hidden_not_in_accessibility_tree: no role of a hidden kind of control
    is in the tree unless a shown control of that kind is."""
    roles = {"ranged": {"slider", "scrollbar"}, "button": {"button"}, "image": {"img", "image"}}
    shown = {c["kind"] for c in controls if c["shown"]}
    hidden = {c["kind"] for c in controls if not c["shown"]} - shown
    faults = []
    for node in driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]:
        role = node.get("role", {}).get("value")
        if not node.get("ignored") and any(role in roles.get(kind, ()) for kind in hidden):
            faults.append("a hidden control's %s is in the accessibility tree" % role)
    return faults


def run(driver, screenshot=None):
    """Runs every case; returns the faults as 'case: fault'."""
    results = driver.execute_script(PAGE_SCRIPT, PAGE_CASES)
    controls = model(driver)
    results["hidden_not_in_accessibility_tree"] = accessibility_faults(driver, controls)
    if screenshot is not None:
        results["bevels_as_model"] = bevel_faults(controls, screenshot)
    return ["%s: %s" % (name, fault) for name, faults in results.items() for fault in faults]
