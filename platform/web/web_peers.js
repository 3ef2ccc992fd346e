// The page's peers, one kind per kind of control: each makes its element
// and takes the calls only that kind has. A hidden peer is not rendered at
// all (display none): it is neither seen nor hit by the pointer, takes no
// focus and is not in the accessibility tree.
mergeInto(LibraryManager.library, {
  $peerKinds__deps: ['$pictureSheet'],
  $peerKinds: {
    // What every kind shares: its element, shown in the display it uses,
    // and placed in its parent.
    base: function (id, tag, display) {
      var peer = {id: id, el: document.createElement(tag), display: display};
      // Either moves the pictures on the page (page.moved).
      peer.setVisible = function (visible) {
        peer.el.style.display = visible ? peer.display : 'none';
        page.moved = true;
      };
      peer.setBounds = function (left, top, width, height) {
        page.moved = true;
        var s = peer.el.style;
        s.left = left + 'px';
        s.top = top + 'px';
        s.width = width + 'px';
        s.height = height + 'px';
      };
      // A tab stop is in the order of the Tab key. Any other button or
      // input takes the focus only when clicked or told to; a form or a
      // panel then takes none at all: nothing on the page is done to it, and
      // the focus stays where it was when the program moves it there.
      peer.setTabStop = function (tabStop) {
        if (tabStop) peer.el.tabIndex = 0;
        else if (peer.el.matches('button, input')) peer.el.tabIndex = -1;
        else peer.el.removeAttribute('tabindex');
      };
      peer.setText = function () {};
      peer.setColor = function () {};
      peer.setLabel = function (label) { peer.el.setAttribute('aria-label', label); };
      return peer;
    },

    // The form's window: the whole viewport. It lies in the page's main
    // landmark, one for the page, so that all the lesson shows and says,
    // seen or for screen readers only, lies in a landmark.
    form: function (id) {
      var peer = peerKinds.base(id, 'div', 'block');
      peer.el.style.overflow = 'hidden';
      var main = document.querySelector('body > main');
      if (!main) main = document.body.appendChild(document.createElement('main'));
      main.appendChild(peer.el);
      peer.setText = function (text) { document.title = text; };
      peer.setColor = function (color) { peer.el.style.background = color; };
      return peer;
    },

    // A panel: its face, its bevel frames and its caption, each line in the
    // place the program gave it. The lines are for the eye; a screen reader
    // reads the whole caption from a text of its own.
    panel: function (id) {
      var peer = peerKinds.base(id, 'div', 'block');
      var el = peer.el, s = el.style;
      s.overflow = 'hidden';
      s.whiteSpace = 'pre';
      // A changed caption is announced, where the program says so.
      el.setAttribute('aria-live', 'polite');
      peer.setLive = function (live) { el.setAttribute('aria-live', live); };
      var spoken = document.createElement('span');
      spoken.dataset.part = 'spoken';
      ['position:absolute', 'width:1px', 'height:1px', 'overflow:hidden', 'clip-path:inset(50%)',
       'white-space:nowrap'].forEach(function (rule) {
        var kv = rule.split(':');
        spoken.style.setProperty(kv[0], kv[1]);
      });
      // The lines' places are placed in the panel; each takes the lines'
      // alignment across it.
      var lines = document.createElement('div');
      lines.dataset.part = 'lines';
      lines.setAttribute('aria-hidden', 'true');
      el.appendChild(spoken);
      el.appendChild(lines);
      var alignments = {left: 'flex-start', right: 'flex-end', center: 'center'};
      // frames: the light and dark colour of each frame, outer first, each
      // `width` pixels wide as the program chose. Each frame lies inside
      // the one before: its top and left lines light, its bottom and right
      // lines dark, the dark lines taking the two corners where they meet
      // the light ones.
      peer.setLook = function (face, frames, width, alignment) {
        var shadows = [];
        for (var i = 0; i + 1 < frames.length; i += 2) {
          var depth = (i / 2 + 1) * width;
          shadows.push('inset -' + depth + 'px -' + depth + 'px 0 0 ' + frames[i + 1]);
          shadows.push('inset ' + depth + 'px ' + depth + 'px 0 0 ' + frames[i]);
        }
        s.background = face;
        s.boxShadow = shadows.join(', ');
        lines.style.justifyContent = alignments[alignment];
      };
      // The caption's lines in the font and line height the program chose,
      // each vertically centred in its place (left, top, width, height).
      peer.setCaption = function (font, lineHeight, texts, places) {
        lines.style.font = font;
        lines.textContent = '';
        texts.forEach(function (text, i) {
          var place = document.createElement('div');
          place.dataset.part = 'place';
          var p = place.style;
          p.position = 'absolute';
          p.left = places[4 * i] + 'px';
          p.top = places[4 * i + 1] + 'px';
          p.width = places[4 * i + 2] + 'px';
          p.height = places[4 * i + 3] + 'px';
          p.display = 'flex';
          p.alignItems = 'center';
          p.justifyContent = 'inherit';
          var line = document.createElement('div');
          line.dataset.part = 'line';
          line.style.height = lineHeight + 'px';
          line.style.lineHeight = lineHeight + 'px';
          line.textContent = text;
          place.appendChild(line);
          lines.appendChild(place);
        });
      };
      peer.setLabel = function (label) {
        if (spoken.textContent !== label) spoken.textContent = label;
      };
      return peer;
    },

    // A button: a click is the program's; so is what a key does to it.
    button: function (id) {
      var peer = peerKinds.base(id, 'button', 'block');
      var el = peer.el;
      el.style.padding = '0';
      el.addEventListener('click', function () { Module._mordune_click(id); });
      // The browser's own pressing of a focused button by Enter or Space is
      // the model's to do (the page's keys go to it first); every other key
      // keeps what the model decided.
      el.addEventListener('keydown', function (e) {
        if (e.key === 'Enter' || e.key === ' ') e.preventDefault();
      });
      peer.setText = function (text) { el.textContent = text; };
      return peer;
    },

    // A picture: the control's area in its background colour, with a sheet
    // of canvases at its corner holding the bitmap in its own pixels
    // (web_sheet.js), each shown at `shown` CSS pixels. Where that makes one
    // bitmap pixel one pixel of the screen (shown x device pixel ratio x
    // pinch zoom is 1, as the program's rule decides), the sheet is laid on
    // whole device pixels and shown unfiltered; otherwise (a picture too
    // small to be painted at its size, a pinch under way or beyond what is
    // painted) the browser scales it smoothly. The sheet is sized and moved
    // by a transform: the page lays boxes out in fractions of a CSS pixel,
    // too coarse to land a sheet shown at 1/1.5 or 1/3 CSS pixel per pixel
    // on whole device pixels. A bitmap a whole number of device pixels in
    // size may reach beyond the control by a fraction of one: the control
    // shows only what lies on it, as on the desktop. The mouse anywhere on
    // the control is reported in its pixels.
    image: function (id) {
      var peer = peerKinds.base(id, 'div', 'block');
      var el = peer.el, sheet = pictureSheet();
      el.style.overflow = 'hidden';
      var s = sheet.el.style;
      s.display = 'none';
      s.transformOrigin = '0 0';
      el.appendChild(sheet.el);
      var picture = null;
      // Whether a pixel of the bitmap is a pixel of the screen now, as the
      // program decides it.
      var oneToOne = function () {
        return !!picture && !!Module._mordune_shown_one_to_one(picture.shown, window.devicePixelRatio * page.zoom());
      };
      // The sheet at the picture's scale, moved by dx, dy CSS pixels.
      var place = function (dx, dy) {
        s.transform = (dx || dy ? 'translate(' + dx + 'px, ' + dy + 'px) ' : '') + 'scale(' + picture.shown + ')';
      };
      peer.show = function () {
        if (!picture) return;
        s.imageRendering = oneToOne() ? 'pixelated' : 'auto';
        place(0, 0);
      };
      // Moves the sheet right and down by less than a device pixel from
      // the control's corner, to the first whole pixel of the screen within
      // the control. The page is drawn in its own coordinates at the
      // screen's scale and then moved by the zoomed view's offset in whole
      // device pixels, so the corner is placed on the page, not in the view.
      peer.align = function () {
        if (!picture) return;
        place(0, 0);
        if (!oneToOne() || !el.isConnected || s.display === 'none') return;
        var r = sheet.el.getBoundingClientRect(), k = window.devicePixelRatio * page.zoom();
        var x = (r.left + window.scrollX) * k, y = (r.top + window.scrollY) * k;
        var off = function (at) { return Math.abs(Math.round(at) - at) < 1e-6 ? 0 : (Math.ceil(at) - at) / k; };
        place(off(x), off(y));
      };
      peer.canvasBytes = function () { return picture ? sheet.bytes() : 0; };
      // A bitmap of width x height pixels, in tiles of `tile` pixels: its
      // pixels follow.
      peer.setPicture = function (width, height, shown, tile) {
        picture = width > 0 && height > 0 ? {width: width, height: height, shown: shown} : null;
        s.display = picture ? 'block' : 'none';
        if (picture) sheet.setSize(width, height, tile);
        page.moved = true;
        peer.show();
      };
      peer.setColor = function (color) { el.style.backgroundColor = color; };
      // What the figure shows, for screen readers: the description and
      // the table of its numbers in a block that is not seen, which the
      // picture names as its description; a new description is announced
      // politely, whole, after the figure's name, as every build announces
      // a new name and description (peer.h).
      var described = null, said = null, table = null, heard = null;
      var hidden = function (node) {
        ['position:absolute', 'width:1px', 'height:1px', 'overflow:hidden', 'clip-path:inset(50%)',
         'white-space:nowrap', 'margin:-1px'].forEach(function (rule) {
          var kv = rule.split(':');
          node.style.setProperty(kv[0], kv[1]);
        });
        return node;
      };
      // The blocks lie in the window's element and take its face. The
      // browser's default face may hold no Japanese (DejaVu Sans on a
      // Debian desktop): it would then look for a face glyph by glyph for
      // words that no one sees, which slows the page's first layout.
      var windowElement = function () { return document.querySelector('[data-kind=form]') || document.body; };
      var describedBlock = function () {
        if (described && described.isConnected) return described;
        described = hidden(document.createElement('div'));
        described.id = 'figure-description-' + id;
        described.dataset.part = 'figure-description';
        said = document.createElement('p');
        // The table is in the block only while it has numbers.
        table = document.createElement('table');
        heard = hidden(document.createElement('div'));
        heard.dataset.part = 'figure-announcement';
        heard.setAttribute('aria-live', 'polite');
        described.append(said);
        windowElement().append(described, heard);
        // The words only: the table is read as a table of its own.
        said.id = 'figure-said-' + id;
        el.setAttribute('aria-describedby', said.id);
        return described;
      };
      // The model names the figure before it describes it.
      var name = '', setName = peer.setLabel;
      peer.setLabel = function (label) {
        name = label;
        setName(label);
      };
      peer.setDescription = function (text) {
        describedBlock();
        if (said.textContent === text) return;
        said.textContent = text;
        // The name and the description as two paragraphs, read in turn.
        heard.textContent = '';
        [name, text].forEach(function (words) {
          var p = document.createElement('p');
          p.textContent = words;
          heard.appendChild(p);
        });
      };
      peer.setTable = function (caption, headings, rows) {
        describedBlock();
        table.textContent = '';
        if (!headings.length) {
          table.remove();
          return;
        }
        described.appendChild(table);
        var captionEl = document.createElement('caption');
        captionEl.textContent = caption;
        var head = document.createElement('tr');
        headings.forEach(function (h) {
          var th = document.createElement('th');
          th.scope = 'col';
          th.textContent = h;
          head.appendChild(th);
        });
        var thead = document.createElement('thead'), tbody = document.createElement('tbody');
        thead.appendChild(head);
        rows.forEach(function (cells) {
          var tr = document.createElement('tr');
          cells.forEach(function (c, i) {
            var cell = document.createElement(i === 0 ? 'th' : 'td');
            if (i === 0) cell.scope = 'row';
            cell.textContent = c;
            tr.appendChild(cell);
          });
          tbody.appendChild(tr);
        });
        table.append(captionEl, thead, tbody);
      };
      // The live region is in the page before its first words, so that
      // they are announced too.
      describedBlock();
      peer.putPixels = function (data, left, top) { sheet.put(data, left, top); };
      peer.fillPixels = function (color, left, top, right, bottom) { sheet.fill(color, left, top, right, bottom); };
      var at = function (e) {
        var r = el.getBoundingClientRect();
        return [e.clientX - r.left, e.clientY - r.top];
      };
      // A press keeps the pointer until it is let go, wherever it goes
      // meanwhile: the release and the moves on the way reach the picture,
      // as they do on the desktop.
      el.addEventListener('pointerdown', function (e) { el.setPointerCapture(e.pointerId); });
      // A finger or a pen is the mouse's left button: the first to touch
      // the picture presses, moves and lets go, and the others that touch
      // it meanwhile move nothing. Its press makes no mouse events of its
      // own. Whether a one-finger drag is the picture's or pans the page is
      // the program's to say (setTouchDrag); two fingers pan and zoom.
      var finger = null;
      var touched = function (e, call, buttons) {
        var p = at(e);
        call(e.shiftKey, e.altKey, e.ctrlKey, buttons, p[0], p[1]);
      };
      el.addEventListener('pointerdown', function (e) {
        if (e.pointerType === 'mouse' || finger !== null) return;
        finger = e.pointerId;
        e.preventDefault();
        touched(e, function (s, a, c, b, x, y) { Module._mordune_mouse_down(id, 0, s, a, c, b, x, y); }, 1);
      });
      el.addEventListener('pointermove', function (e) {
        if (e.pointerId !== finger) return;
        touched(e, function (s, a, c, b, x, y) { Module._mordune_mouse_move(id, s, a, c, b, x, y); }, 1);
      });
      var lifted = function (e) {
        if (e.pointerId !== finger) return;
        finger = null;
        touched(e, function (s, a, c, b, x, y) { Module._mordune_mouse_up(id, 0, s, a, c, b, x, y); }, 0);
      };
      el.addEventListener('pointerup', lifted);
      el.addEventListener('pointercancel', lifted);
      peer.setTouchDrag = function (drag) { el.style.touchAction = drag === 'picture' ? 'pinch-zoom' : ''; };
      el.addEventListener('mousedown', function (e) {
        // The picture takes no focus, as on the desktop: the button keeps it.
        e.preventDefault();
        var p = at(e);
        Module._mordune_mouse_down(id, e.button, e.shiftKey, e.altKey, e.ctrlKey, e.buttons, p[0], p[1]);
      });
      el.addEventListener('mousemove', function (e) {
        var p = at(e);
        Module._mordune_mouse_move(id, e.shiftKey, e.altKey, e.ctrlKey, e.buttons, p[0], p[1]);
      });
      el.addEventListener('mouseup', function (e) {
        var p = at(e);
        Module._mordune_mouse_up(id, e.button, e.shiftKey, e.altKey, e.ctrlKey, e.buttons, p[0], p[1]);
      });
      return peer;
    },

    // A track bar or scroll bar: a range input. The pointer's moves of it
    // are reported as it moves, and once more where it is let go; its keys
    // are the program's, like every key.
    ranged: function (id) {
      var peer = peerKinds.base(id, 'input', 'block');
      var el = peer.el;
      el.type = 'range';
      el.addEventListener('input', function () { Module._mordune_range(id, Number(el.value), 0); });
      el.addEventListener('change', function () { Module._mordune_range(id, Number(el.value), 1); });
      peer.setRange = function (min, max, position) {
        el.min = min;
        el.max = max;
        el.value = position;
      };
      // The position in words, said in place of the bare number.
      peer.setValueText = function (text) {
        if (text) el.setAttribute('aria-valuetext', text);
        else el.removeAttribute('aria-valuetext');
      };
      // Whether this engine stands a range input upright in a vertical
      // writing mode, tried once on an input of its own.
      var uprightByWritingMode = function () {
        if (peerKinds.uprightByWritingMode === undefined) {
          var probe = document.createElement('input');
          probe.type = 'range';
          probe.style.cssText = 'position: absolute; visibility: hidden; writing-mode: vertical-lr';
          document.body.appendChild(probe);
          peerKinds.uprightByWritingMode = probe.offsetHeight > probe.offsetWidth;
          probe.remove();
        }
        return peerKinds.uprightByWritingMode;
      };
      // Upright, its least position at the bottom or at the top. A range
      // input stands upright in a vertical writing mode; an engine whose
      // inputs keep lying across in one (WebKitGTK) has the older upright
      // look instead, which runs from the bottom up.
      peer.setOrientation = function (orientation, upwards) {
        var upright = orientation === 'vertical', written = upright && uprightByWritingMode();
        el.setAttribute('aria-orientation', orientation);
        el.style.writingMode = written ? 'vertical-lr' : '';
        el.style.direction = written && upwards ? 'rtl' : '';
        el.style.webkitAppearance = upright && !written ? 'slider-vertical' : '';
        el.style.transform = upright && !written && !upwards ? 'scaleY(-1)' : '';
      };
      return peer;
    }
  },

  web_set_color__deps: ['$page'],
  web_set_color: function (id, color) { page.peer(id).setColor(UTF8ToString(color)); },
  web_set_panel_look__deps: ['$page'],
  web_set_panel_look: function (id, face, frames, width, alignment) {
    var colours = UTF8ToString(frames);
    page.peer(id).setLook(UTF8ToString(face), colours ? colours.split(' ') : [], width, UTF8ToString(alignment));
  },
  web_set_caption__deps: ['$page'],
  web_set_caption: function (id, font, lineHeight, lines, count, places) {
    var texts = count ? UTF8ToString(lines).split('\n') : [];
    var rects = Array.from(HEAP32.subarray(places >> 2, (places >> 2) + 4 * count));
    page.peer(id).setCaption(UTF8ToString(font), lineHeight, texts, rects);
  },
  web_set_range__deps: ['$page'],
  web_set_range: function (id, min, max, position) { page.peer(id).setRange(min, max, position); },
  web_set_value_text__deps: ['$page'],
  web_set_value_text: function (id, text) { page.peer(id).setValueText(UTF8ToString(text)); },
  web_set_orientation__deps: ['$page'],
  web_set_orientation: function (id, orientation, upwards) {
    page.peer(id).setOrientation(UTF8ToString(orientation), !!upwards);
  },
  web_set_live__deps: ['$page'],
  web_set_live: function (id, live) { page.peer(id).setLive(UTF8ToString(live)); },
  web_set_touch_drag__deps: ['$page'],
  web_set_touch_drag: function (id, drag) { page.peer(id).setTouchDrag(UTF8ToString(drag)); },
  web_set_picture__deps: ['$page'],
  web_set_picture: function (id, width, height, shown, tile) { page.peer(id).setPicture(width, height, shown, tile); },
  web_put_pixels__deps: ['$page'],
  // rgba: the pixels of the bitmap's rectangle left..right, top..bottom, row
  // by row, as the page's canvases take them; read where they lie in the
  // program's memory, not copied.
  web_put_pixels: function (id, rgba, left, top, right, bottom) {
    var w = right - left, h = bottom - top;
    page.peer(id).putPixels(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4), w, h), left, top);
  },
  web_fill_pixels__deps: ['$page'],
  web_fill_pixels: function (id, color, left, top, right, bottom) {
    page.peer(id).fillPixels(UTF8ToString(color), left, top, right, bottom);
  },
  // A picture's whole bitmap has reached the page: the first time, for the
  // start-up benchmark.
  web_picture_whole: function (id) {
    if (window.mordune_first_picture === undefined) window.mordune_first_picture = performance.now();
  }
});
