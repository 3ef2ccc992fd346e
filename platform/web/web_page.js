// The page's half of the web backend: elements for the peers, the browser's
// events reported to the program, and crisp text for the canvas.
mergeInto(LibraryManager.library, {
  $page: {
    elements: {},
    root: null,
    // The virtual key codes of the component model.
    keyCode: function (e) {
      var named = {ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Tab: 9, Enter: 13,
                   Escape: 27, ' ': 32, Backspace: 8, PageUp: 33, PageDown: 34, Home: 36, End: 35,
                   Insert: 45, Delete: 46, Shift: 16, Control: 17, Alt: 18};
      if (e.key in named) return named[e.key];
      if (/^Key[A-Z]$/.test(e.code)) return e.code.charCodeAt(3);
      if (/^Digit[0-9]$/.test(e.code)) return e.code.charCodeAt(5);
      var f = /^F([0-9]+)$/.exec(e.key);
      if (f && +f[1] >= 1 && +f[1] <= 24) return 111 + +f[1];
      return 0xFF;
    },
    shiftBits: function (e) {
      var bits = 0;
      if (e.shiftKey) bits |= 1;
      if (e.altKey) bits |= 2;
      if (e.ctrlKey) bits |= 4;
      if (e.buttons & 1) bits |= 8;
      if (e.buttons & 2) bits |= 16;
      if (e.buttons & 4) bits |= 32;
      return bits;
    },
    // Text is drawn by the browser on a scratch canvas and thresholded, so
    // that each pixel is either the font colour or left as it was.
    scratch: null,
    context2d: function () {
      if (!page.scratch) page.scratch = document.createElement('canvas');
      return page.scratch.getContext('2d', {willReadFrequently: true});
    },
    // Measures and glyph masks are kept by font and text: the lesson sets
    // the same few labels again and again, and the browser's measuring and
    // reading back of pixels cost more than the rest of a scene.
    metricsCache: {},
    widthCache: {},
    maskCache: {},
    metrics: function (font) {
      var m = page.metricsCache[font];
      if (m) return m;
      var c = page.context2d();
      c.font = font;
      var t = c.measureText('Ag');
      m = {ascent: Math.ceil(t.fontBoundingBoxAscent), descent: Math.ceil(t.fontBoundingBoxDescent)};
      page.metricsCache[font] = m;
      return m;
    },
    width: function (font, text) {
      var key = font + '\n' + text;
      var w = page.widthCache[key];
      if (w !== undefined) return w;
      var c = page.context2d();
      c.font = font;
      w = c.measureText(text).width;
      page.widthCache[key] = w;
      return w;
    },
    // The pixels of the text cell (grown by a line height on every side)
    // that the glyphs cover: an array of x, y pairs from the cell's corner.
    mask: function (font, text) {
      var key = font + '\n' + text;
      var mask = page.maskCache[key];
      if (mask) return mask;
      var m = page.metrics(font), lineHeight = m.ascent + m.descent;
      var w = Math.ceil(page.width(font, text)) + 2 * lineHeight, h = 3 * lineHeight;
      mask = {lineHeight: lineHeight, points: []};
      if (w > 0 && h > 0) {
        var c = page.context2d(), canvas = page.scratch;
        if (canvas.width < w) canvas.width = w;
        if (canvas.height < h) canvas.height = h;
        c.font = font;
        c.clearRect(0, 0, w, h);
        c.fillStyle = '#000';
        c.textBaseline = 'alphabetic';
        c.fillText(text, lineHeight, lineHeight + m.ascent);
        var alpha = c.getImageData(0, 0, w, h).data;
        for (var j = 0; j < h; ++j)
          for (var i = 0; i < w; ++i)
            if (alpha[(j * w + i) * 4 + 3] >= 128) mask.points.push(i, j);
        mask.width = w;
        mask.height = h;
      }
      page.maskCache[key] = mask;
      return mask;
    },
    started: false,
    start: function () {
      if (page.started) return;
      page.started = true;
      document.addEventListener('keydown', function (e) {
        if (Module._mordune_key(page.keyCode(e), page.shiftBits(e))) e.preventDefault();
      }, true);
      window.addEventListener('resize', function () {
        Module._mordune_resize(window.innerWidth, window.innerHeight);
      });
    }
  },

  web_create__deps: ['$page'],
  web_create: function (id, kind) {
    page.start();
    var tags = ['div', 'div', 'button', 'canvas', 'input'];
    var el = document.createElement(tags[kind]);
    el.style.position = 'absolute';
    el.style.boxSizing = 'border-box';
    el.style.margin = '0';
    el.dataset.peer = id;
    if (kind === 0) {
      el.style.background = '#f0f0f0';
      el.style.overflow = 'hidden';
      page.root = el;
      document.body.appendChild(el);
    }
    if (kind === 1) {
      el.style.overflow = 'hidden';
      el.style.whiteSpace = 'pre';
      el.style.display = 'flex';
      el.style.alignItems = 'center';
    }
    if (kind === 2) {
      el.style.padding = '0';
      el.addEventListener('click', function () { Module._mordune_click(id); });
      // The program's key handling decides what keys do to a button.
      el.addEventListener('keydown', function (e) { e.preventDefault(); });
    }
    if (kind === 3) {
      el.setAttribute('role', 'img');
      var report = function (kindOfEvent) {
        return function (e) {
          var r = el.getBoundingClientRect();
          Module._mordune_mouse(id, kindOfEvent, e.button, page.shiftBits(e), e.clientX - r.left, e.clientY - r.top);
        };
      };
      el.addEventListener('mousedown', function (e) {
        // The picture takes no focus, as on the desktop: the button keeps it.
        e.preventDefault();
        report(0)(e);
      });
      el.addEventListener('mousemove', report(1));
      el.addEventListener('mouseup', report(2));
    }
    if (kind === 4) {
      el.type = 'range';
    }
    el.style.display = kind === 1 ? 'flex' : 'block';
    el.hidden = true;
    page.elements[id] = el;
  },
  web_destroy__deps: ['$page'],
  web_destroy: function (id) {
    var el = page.elements[id];
    if (el && el.parentNode) el.parentNode.removeChild(el);
    delete page.elements[id];
  },
  web_set_parent__deps: ['$page'],
  web_set_parent: function (id, parent) {
    var el = page.elements[id];
    if (el.parentNode) el.parentNode.removeChild(el);
    if (parent && page.elements[parent]) page.elements[parent].appendChild(el);
  },
  web_set_bounds__deps: ['$page'],
  web_set_bounds: function (id, left, top, width, height) {
    var el = page.elements[id];
    el.style.left = left + 'px';
    el.style.top = top + 'px';
    el.style.width = width + 'px';
    el.style.height = height + 'px';
  },
  web_set_visible__deps: ['$page'],
  web_set_visible: function (id, visible) {
    var el = page.elements[id];
    el.hidden = !visible;
    // Hidden controls are neither seen nor heard.
    if (visible) el.removeAttribute('aria-hidden'); else el.setAttribute('aria-hidden', 'true');
  },
  web_set_font__deps: ['$page'],
  web_set_font: function (id, family, pixels, bold, italic, color) {
    var el = page.elements[id];
    el.style.fontFamily = UTF8ToString(family);
    el.style.fontSize = pixels + 'px';
    el.style.fontWeight = bold ? 'bold' : 'normal';
    el.style.fontStyle = italic ? 'italic' : 'normal';
    el.style.color = UTF8ToString(color);
  },
  web_set_text__deps: ['$page'],
  web_set_text: function (id, text) { page.elements[id].textContent = UTF8ToString(text); },
  web_set_title: function (text) { document.title = UTF8ToString(text); },
  web_paint_panel__deps: ['$page'],
  web_paint_panel: function (id, caption, face, outer, inner, alignment) {
    var el = page.elements[id];
    var text = UTF8ToString(caption);
    if (el.textContent !== text) el.textContent = text;
    el.style.background = UTF8ToString(face);
    // 1-pixel bevels, drawn inside the panel so that they take no room from
    // its children's coordinates: raised is light above and left, dark below
    // and right; lowered the other way round; space in the panel's colour.
    var f = UTF8ToString(face), shadows = [];
    [outer, inner].forEach(function (bevel, i) {
      if (!bevel) return;
      var light = bevel === 2 ? '#a0a0a0' : bevel === 3 ? f : '#ffffff';
      var dark = bevel === 2 ? '#ffffff' : bevel === 3 ? f : '#a0a0a0';
      var at = i + 1;
      shadows.push('inset ' + at + 'px ' + at + 'px 0 ' + (i ? 0 : 0) + 'px ' + light);
      shadows.push('inset -' + at + 'px -' + at + 'px 0 0 ' + dark);
    });
    el.style.boxShadow = shadows.join(', ');
    el.style.border = 'none';
    el.style.padding = ((outer ? 1 : 0) + (inner ? 1 : 0)) + 'px';
    el.style.justifyContent = ['flex-start', 'flex-end', 'center'][alignment];
  },
  web_put_bitmap__deps: ['$page'],
  // rgba: the pixels of the rectangle left..right, top..bottom, row by row,
  // as the page's canvas takes them.
  web_put_bitmap: function (id, rgba, width, height, left, top, right, bottom, scale) {
    var el = page.elements[id];
    if (el.width !== width || el.height !== height) {
      el.width = width;
      el.height = height;
    }
    // Shown unscaled where it fits; scaled down to fit, smoothly, where not.
    el.style.width = (width * scale) + 'px';
    el.style.height = (height * scale) + 'px';
    el.style.imageRendering = scale < 1 ? 'auto' : (window.devicePixelRatio !== 1 ? 'pixelated' : 'auto');
    if (right <= left || bottom <= top) return;
    var w = right - left, h = bottom - top;
    var data = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4), w, h);
    el.getContext('2d').putImageData(data, left, top);
    // When the first picture reached the page, for the start-up benchmark.
    if (window.mordune_first_picture === undefined) window.mordune_first_picture = performance.now();
  },
  web_set_tab_stop__deps: ['$page'],
  web_set_tab_stop: function (id, tabStop) { page.elements[id].tabIndex = tabStop ? 0 : -1; },
  web_focus__deps: ['$page'],
  web_focus: function (id) { page.elements[id].focus(); },
  web_has_focus__deps: ['$page'],
  web_has_focus: function (id) { return document.activeElement === page.elements[id] ? 1 : 0; },
  web_set_label__deps: ['$page'],
  web_set_label: function (id, label) {
    var el = page.elements[id];
    var text = UTF8ToString(label);
    if (el.tagName === 'DIV') {
      // A panel's caption is its text; a changed one is announced.
      el.setAttribute('aria-live', 'polite');
    } else {
      el.setAttribute('aria-label', text);
    }
  },
  web_set_description__deps: ['$page'],
  web_set_description: function (id, description) {
    page.elements[id].setAttribute('aria-description', UTF8ToString(description));
  },
  web_show_error: function (message) {
    var dialog = document.createElement('dialog');
    var text = document.createElement('p');
    text.textContent = UTF8ToString(message);
    var ok = document.createElement('button');
    ok.textContent = 'OK';
    ok.addEventListener('click', function () { dialog.close(); dialog.remove(); });
    dialog.appendChild(text);
    dialog.appendChild(ok);
    document.body.appendChild(dialog);
    dialog.showModal();
  },
  web_close: function () {
    document.body.innerHTML = '<p id="ended">学習は終わりました。</p>';
    document.title = '終了';
  },
  web_viewport_width: function () { return window.innerWidth; },
  web_viewport_height: function () { return window.innerHeight; },
  web_text_width__deps: ['$page'],
  web_text_width: function (font, text) {
    return Math.round(page.width(UTF8ToString(font), UTF8ToString(text)));
  },
  web_text_height__deps: ['$page'],
  web_text_height: function (font) {
    var m = page.metrics(UTF8ToString(font));
    return m.ascent + m.descent;
  },
  web_draw_text__deps: ['$page'],
  web_draw_text: function (pixels, width, height, x, y, font, text, pixel) {
    var mask = page.mask(UTF8ToString(font), UTF8ToString(text));
    var lineHeight = mask.lineHeight, points = mask.points;
    if (!mask.width) return;
    // Where text went, for comparing pictures with the desktop's.
    (window.mordune_text_boxes = window.mordune_text_boxes || []).push(
        [x - lineHeight, y - lineHeight, mask.width, mask.height]);
    var heap = HEAPU32, base = pixels >> 2, ink = pixel >>> 0;
    for (var k = 0; k < points.length; k += 2) {
      var bx = x - lineHeight + points[k], by = y - lineHeight + points[k + 1];
      if (bx >= 0 && bx < width && by >= 0 && by < height) heap[base + by * width + bx] = ink;
    }
  }
});
