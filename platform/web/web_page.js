// The page's half of the web backend: the peers' elements (made by the kinds
// in web_peers.js), the calls that every kind of peer takes, and the
// browser's keys and resizes reported to the program. Values cross from the
// program by name ('panel', 'left', 'vertical') and colours as CSS writes
// them, never as bare numbers; the browser's own values (a key's name, a
// mouse event's buttons, a slider's value) cross as the browser gives them,
// and the program reads them (web_input.cpp).
mergeInto(LibraryManager.library, {
  $page__deps: ['$peerKinds'],
  $page: {
    // The peers by the number the program gave them.
    peers: {},
    // The element that takes the focus once the event is handled.
    focusNext: null,
    peer: function (id) { return page.peers[id]; },
    started: false,
    start: function () {
      if (page.started) return;
      page.started = true;
      // The model decides what each key does; a key it did not consume (the
      // browser's own, such as zoom, reload or print) keeps what the browser
      // does with it.
      document.addEventListener('keydown', function (e) {
        var stack = stackSave();
        var taken = Module._mordune_key(allocateUTF8OnStack(e.key), allocateUTF8OnStack(e.code), e.shiftKey,
                                        e.altKey, e.ctrlKey, e.metaKey);
        stackRestore(stack);
        if (taken) e.preventDefault();
      }, true);
      // Turning a device resizes the viewport: the program lays the form
      // out again, in whichever layout the new size asks for.
      window.addEventListener('resize', function () { Module._mordune_resize(); });
      page.watchScale();
      // The browser's forced colours (whose palette follows the light or
      // dark scheme) and its preference for more contrast, followed live.
      ['(forced-colors: active)', '(prefers-contrast: more)', '(prefers-color-scheme: dark)'].forEach(function (q) {
        window.matchMedia(q).addEventListener('change', function () { Module._mordune_contrast(); });
      });
    },
    // The page's address follows the step shown (?step=, the rest kept), so
    // that a reload stays at it and a copied address opens it; step 0, the
    // start, is the address without it.
    showStep: function (step) {
      var query = new URLSearchParams(location.search);
      if (step === '0') query.delete('step');
      else query.set('step', step);
      var search = query.toString();
      history.replaceState(history.state, '', location.pathname + (search ? '?' + search : '') + location.hash);
    },
    // The page's pinch zoom: 1 where the page is not zoomed.
    zoom: function () { return window.visualViewport ? window.visualViewport.scale : 1; },
    pictures: function () {
      return Object.keys(page.peers).map(function (id) { return page.peers[id]; })
                   .filter(function (p) { return p.align; });
    },
    // Whether the page's layout moved since the pictures were last laid on
    // whole device pixels.
    moved: true,
    // The screen's scale: the device pixel ratio, told at once whenever it
    // changes (a window taken to another screen, the browser's zoom), and
    // the pinch zoom, told once a pinch has settled: while the fingers move,
    // the pictures are shown smoothly scaled, and painted anew for the new
    // zoom a quarter of a second after the last move.
    watchScale: function () {
      var changed = function () {
        page.moved = true;
        page.pictures().forEach(function (p) { p.show(); });
      };
      var watchRatio = function () {
        var query = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
        query.addEventListener('change', function () {
          watchRatio();
          changed();
          Module._mordune_scale();
        }, {once: true});
      };
      watchRatio();
      if (!window.visualViewport) return;
      // A pinch moves the view as well as zooming it; the pictures lie on
      // whole device pixels of the page whatever part of it the view shows,
      // so only a new zoom shows them anew.
      var settle = null, zoom = page.zoom();
      var pinched = function () {
        if (page.zoom() !== zoom) {
          zoom = page.zoom();
          changed();
        }
        clearTimeout(settle);
        settle = setTimeout(function () {
          settle = null;
          Module._mordune_scale();
        }, 250);
      };
      window.visualViewport.addEventListener('resize', pinched);
      window.visualViewport.addEventListener('scroll', pinched);
    }
  },

  web_create__deps: ['$page'],
  web_create: function (id, kind) {
    page.start();
    var peer = peerKinds[UTF8ToString(kind)](id);
    var el = peer.el;
    el.style.position = 'absolute';
    el.style.boxSizing = 'border-box';
    el.style.margin = '0';
    el.dataset.peer = id;
    el.dataset.kind = UTF8ToString(kind);
    peer.setVisible(false);
    page.peers[id] = peer;
  },
  web_set_name__deps: ['$page'],
  web_set_name: function (id, name) { page.peer(id).el.dataset.name = UTF8ToString(name); },
  web_destroy__deps: ['$page'],
  web_destroy: function (id) {
    var el = page.peer(id).el;
    if (el.parentNode) el.parentNode.removeChild(el);
    delete page.peers[id];
  },
  web_set_parent__deps: ['$page'],
  web_set_parent: function (id, parent) {
    var el = page.peer(id).el;
    if (el.parentNode) el.parentNode.removeChild(el);
    if (parent && page.peers[parent]) page.peer(parent).el.appendChild(el);
  },
  web_set_bounds__deps: ['$page'],
  web_set_bounds: function (id, left, top, width, height) { page.peer(id).setBounds(left, top, width, height); },
  web_set_visible__deps: ['$page'],
  web_set_visible: function (id, visible) { page.peer(id).setVisible(!!visible); },
  web_set_font__deps: ['$page'],
  web_set_font: function (id, family, pixels, bold, italic, color) {
    var s = page.peer(id).el.style;
    s.fontFamily = UTF8ToString(family);
    s.fontSize = pixels + 'px';
    s.fontWeight = bold ? 'bold' : 'normal';
    s.fontStyle = italic ? 'italic' : 'normal';
    s.color = UTF8ToString(color);
  },
  web_set_text__deps: ['$page'],
  web_set_text: function (id, text) { page.peer(id).setText(UTF8ToString(text)); },
  web_set_hint__deps: ['$page'],
  web_set_hint: function (id, hint) {
    var text = UTF8ToString(hint), el = page.peer(id).el;
    if (text) el.title = text;
    else el.removeAttribute('title');
  },
  web_set_tab_stop__deps: ['$page'],
  web_set_tab_stop: function (id, tabStop) { page.peer(id).setTabStop(!!tabStop); },
  // The element to be focused is focused once the event is handled
  // (web_event_done): focusing lays the page out, which it need do only
  // once the event's changes are all made. Until then it counts as focused.
  web_focus__deps: ['$page'],
  web_focus: function (id) { page.focusNext = page.peer(id).el; },
  web_has_focus__deps: ['$page'],
  web_has_focus: function (id) {
    return (page.focusNext || document.activeElement) === page.peer(id).el ? 1 : 0;
  },
  web_event_done__deps: ['$page'],
  web_event_done: function () {
    var el = page.focusNext;
    page.focusNext = null;
    if (el && el.isConnected) el.focus();
  },
  web_set_role__deps: ['$page'],
  web_set_role: function (id, role) {
    var name = UTF8ToString(role), el = page.peer(id).el;
    if (name) el.setAttribute('role', name);
    else el.removeAttribute('role');
  },
  web_set_label__deps: ['$page'],
  web_set_label: function (id, label) { page.peer(id).setLabel(UTF8ToString(label)); },
  web_set_description__deps: ['$page'],
  web_set_description: function (id, description) {
    var peer = page.peer(id), text = UTF8ToString(description);
    if (peer.setDescription) peer.setDescription(text);
    else peer.el.setAttribute('aria-description', text);
  },
  // A table of the figure's data: its caption, its headings and its rows,
  // the cells of a row separated by the unit separator, rows by the record
  // separator.
  web_set_table__deps: ['$page'],
  web_set_table: function (id, caption, headings, rows) {
    var split = function (text, by) { return text ? text.split(by) : []; };
    page.peer(id).setTable(UTF8ToString(caption), split(UTF8ToString(headings), '\x1f'),
                           split(UTF8ToString(rows), '\x1e').map(function (row) { return row.split('\x1f'); }));
  },
  web_show_error: function (message, okText) {
    var dialog = document.createElement('dialog');
    var text = document.createElement('p');
    text.textContent = UTF8ToString(message);
    var ok = document.createElement('button');
    ok.textContent = UTF8ToString(okText);
    ok.addEventListener('click', function () { dialog.close(); dialog.remove(); });
    dialog.appendChild(text);
    dialog.appendChild(ok);
    document.body.appendChild(dialog);
    dialog.showModal();
  },
  // The lesson has ended and the program takes no more events: the page
  // says so and offers to start again from the first step, by loading the
  // page anew (kept by the service worker, this works offline too).
  web_close__deps: ['$page'],
  web_close: function (line, againText, title, languages, explorations) {
    page.focusNext = null;
    // Starting again starts from the first step: the address no longer
    // holds the step left off at.
    page.showStep('0');
    var ended = document.createElement('main');
    ended.id = 'ended';
    // The line is the page's heading, set as the line it is.
    var text = document.createElement('h1');
    text.textContent = UTF8ToString(line);
    var again = document.createElement('button');
    again.textContent = UTF8ToString(againText);
    again.addEventListener('click', function () { location.reload(); });
    // Beside it, each language by its own name: a link to this page with
    // ?lang= set (and the rest of the address kept), which starts the
    // lesson again in it.
    var list = document.createElement('ul');
    list.id = 'languages';
    UTF8ToString(languages).split('\x1e').forEach(function (row) {
      var parts = row.split('\x1f');
      var query = new URLSearchParams(location.search);
      query.set('lang', parts[0]);
      var link = document.createElement('a');
      link.href = '?' + query.toString();
      link.lang = link.hreflang = parts[0];
      link.textContent = parts[1];
      if (parts[0] === document.documentElement.lang) link.setAttribute('aria-current', 'page');
      var item = document.createElement('li');
      item.append(link);
      list.append(item);
    });
    ended.append(text, again, list);
    // Below them, each problem's exploration by its name: a link to this
    // page with ?explore=N set (and the rest of the address, ?lang= too,
    // kept), which opens it.
    var tries = document.createElement('ul');
    tries.id = 'explorations';
    UTF8ToString(explorations).split('\x1e').forEach(function (name, index) {
      if (!name) return;
      var query = new URLSearchParams(location.search);
      query.set('explore', String(index + 1));
      var link = document.createElement('a');
      link.href = '?' + query.toString();
      link.textContent = name;
      var item = document.createElement('li');
      item.append(link);
      tries.append(item);
    });
    if (tries.children.length) ended.append(tries);
    document.body.replaceChildren(ended);
    document.title = UTF8ToString(title);
    again.focus();
  },
  web_preferred_languages: function (codes, out, size) {
    var tags = [];
    var asked = new URLSearchParams(location.search).get('lang');
    if (asked && UTF8ToString(codes).split(',').indexOf(asked) >= 0) tags.push(asked);
    var browser = navigator.languages && navigator.languages.length ? navigator.languages
                  : [navigator.language || ''];
    for (var i = 0; i < browser.length; i++) tags.push(String(browser[i]).replace(/,/g, ''));
    stringToUTF8(tags.join(','), out, size);
  },
  // The page's language, and its manifest in that language, where it has
  // one (the served page: the single file has none).
  web_set_language: function (code) {
    var language = UTF8ToString(code), manifest = document.querySelector('link[rel=manifest]');
    document.documentElement.lang = language;
    if (manifest) manifest.setAttribute('href', 'mordune.' + language + '.webmanifest');
  },
  // The faces of the page after the lesson (shell.html's #ended), as a CSS
  // font family.
  web_set_page_face: function (family) {
    document.documentElement.style.setProperty('--page-face', UTF8ToString(family));
  },
  web_system_contrast: function (colors) {
    if (!window.matchMedia('(forced-colors: active)').matches && !window.matchMedia('(prefers-contrast: more)').matches)
      return 0;
    // Each system colour as the browser resolves it, on an element that
    // the forced colours leave as it is told.
    var probe = document.createElement('div');
    probe.style.forcedColorAdjust = 'none';
    document.documentElement.appendChild(probe);
    ['Canvas', 'CanvasText', 'LinkText', 'Highlight', 'GrayText', 'ButtonFace', 'ButtonText'].forEach(function (name, i) {
      probe.style.color = name;
      var rgb = (getComputedStyle(probe).color.match(/[\d.]+/g) || [0, 0, 0]).map(Number);
      HEAP32[(colors >> 2) + i] = rgb[0] | (rgb[1] << 8) | (rgb[2] << 16);
    });
    probe.remove();
    return 1;
  },
  web_asked_exploration: function () {
    var asked = new URLSearchParams(location.search).get('explore');
    return /^[1-9][0-9]{0,2}$/.test(asked || '') ? Number(asked) : 0;
  },
  web_asked_contrast: function () {
    var asked = new URLSearchParams(location.search).get('contrast');
    return asked === 'high' ? 1 : asked === 'normal' ? 0 : -1;
  },
  // The step the page's address asks for (?step=), as written; '' for none.
  web_asked_step: function (out, size) {
    stringToUTF8(new URLSearchParams(location.search).get('step') || '', out, size);
  },
  web_show_step__deps: ['$page'],
  web_show_step: function (step) { page.showStep(UTF8ToString(step)); },
  // A high-contrast theme colours the page and the buttons, which the
  // model does not colour itself; the browser's forced colours, where they
  // are on, take precedence over both.
  web_set_theme: function (high, window, face, text) {
    var root = document.documentElement;
    if (!high) {
      delete root.dataset.contrast;
      return;
    }
    root.dataset.contrast = 'high';
    root.style.setProperty('--theme-window', UTF8ToString(window));
    root.style.setProperty('--theme-face', UTF8ToString(face));
    root.style.setProperty('--theme-text', UTF8ToString(text));
  },
  // The timers' clocks by their timer's number: each calls the program
  // once its interval has passed, and is set again for the next.
  $pageTimers: {},
  web_timer_start__deps: ['$pageTimers'],
  web_timer_start: function (id, milliseconds) {
    clearTimeout(pageTimers[id]);
    var tick = function () {
      pageTimers[id] = setTimeout(tick, milliseconds);
      Module._mordune_timer(id);
    };
    pageTimers[id] = setTimeout(tick, milliseconds);
  },
  web_timer_stop__deps: ['$pageTimers'],
  web_timer_stop: function (id) {
    clearTimeout(pageTimers[id]);
    delete pageTimers[id];
  },
  web_viewport_width: function () { return window.innerWidth; },
  web_viewport_height: function () { return window.innerHeight; },
  web_device_pixel_ratio: function () { return window.devicePixelRatio || 1; },
  web_pinch_zoom__deps: ['$page'],
  web_pinch_zoom: function () { return page.zoom(); },
  web_align_pictures__deps: ['$page'],
  web_align_pictures: function () {
    if (!page.moved) return;
    page.moved = false;
    page.pictures().forEach(function (p) { p.align(); });
  }
});
