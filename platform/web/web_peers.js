// The page's peers, one kind per kind of control: each makes its element
// and takes the calls only that kind has. A hidden peer is not rendered at
// all (display none): it is neither seen nor hit by the pointer, takes no
// focus and is not in the accessibility tree.
mergeInto(LibraryManager.library, {
  $peerKinds: {
    // What every kind shares: its element, shown in the display it uses.
    base: function (id, tag, display) {
      var peer = {id: id, el: document.createElement(tag), display: display};
      peer.setVisible = function (visible) {
        peer.el.style.display = visible ? peer.display : 'none';
      };
      peer.setText = function () {};
      peer.setLabel = function (label) { peer.el.setAttribute('aria-label', label); };
      return peer;
    },

    // The form's window: the whole viewport.
    form: function (id) {
      var peer = peerKinds.base(id, 'div', 'block');
      peer.el.style.overflow = 'hidden';
      document.body.appendChild(peer.el);
      peer.setText = function (text) { document.title = text; };
      peer.setColor = function (color) { peer.el.style.background = color; };
      return peer;
    },

    // A panel: its face, its 1-pixel bevels and its caption, each line as
    // the program laid it out. The lines are for the eye; a screen reader
    // reads the whole caption from a text of its own.
    panel: function (id) {
      var peer = peerKinds.base(id, 'div', 'flex');
      var el = peer.el, s = el.style;
      s.overflow = 'hidden';
      s.whiteSpace = 'pre';
      s.alignItems = 'center';
      // A changed caption is announced.
      el.setAttribute('aria-live', 'polite');
      var spoken = document.createElement('span');
      spoken.dataset.part = 'spoken';
      ['position:absolute', 'width:1px', 'height:1px', 'overflow:hidden', 'clip-path:inset(50%)',
       'white-space:nowrap'].forEach(function (rule) {
        var kv = rule.split(':');
        spoken.style.setProperty(kv[0], kv[1]);
      });
      var lines = document.createElement('div');
      lines.dataset.part = 'lines';
      lines.setAttribute('aria-hidden', 'true');
      el.appendChild(spoken);
      el.appendChild(lines);
      var alignments = {left: ['flex-start', 'left'], right: ['flex-end', 'right'], center: ['center', 'center']};
      // Raised is light above and left, dark below and right, the dark
      // lines taking the two corners where they meet the light ones;
      // lowered the other way round; space both in the panel's face. The
      // bevels are drawn inside the panel, one pixel each, outer first.
      peer.setLook = function (face, outer, inner, alignment) {
        var shadows = [], depth = 0;
        [outer, inner].forEach(function (bevel) {
          if (bevel === 'none') return;
          var light = bevel === 'lowered' ? '#a0a0a0' : bevel === 'space' ? face : '#ffffff';
          var dark = bevel === 'lowered' ? '#ffffff' : bevel === 'space' ? face : '#a0a0a0';
          depth += 1;
          shadows.push('inset -' + depth + 'px -' + depth + 'px 0 0 ' + dark);
          shadows.push('inset ' + depth + 'px ' + depth + 'px 0 0 ' + light);
        });
        s.background = face;
        s.boxShadow = shadows.join(', ');
        s.border = 'none';
        s.padding = depth + 'px';
        s.justifyContent = alignments[alignment][0];
        lines.style.textAlign = alignments[alignment][1];
      };
      // The caption's lines in the font and line height the program chose,
      // as one block centred in the panel's height.
      peer.setCaption = function (font, lineHeight, text) {
        lines.style.font = font;
        lines.textContent = '';
        if (!text) return;
        text.split('\n').forEach(function (line) {
          var div = document.createElement('div');
          div.dataset.part = 'line';
          div.style.height = lineHeight + 'px';
          div.style.lineHeight = lineHeight + 'px';
          div.textContent = line;
          lines.appendChild(div);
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
      el.addEventListener('keydown', function (e) { e.preventDefault(); });
      peer.setText = function (text) { el.textContent = text; };
      return peer;
    },

    // A picture: a <canvas> with the bitmap, and the mouse reported in the
    // element's pixels.
    image: function (id) {
      var peer = peerKinds.base(id, 'canvas', 'block');
      var el = peer.el;
      el.setAttribute('role', 'img');
      var at = function (e) {
        var r = el.getBoundingClientRect();
        return [e.clientX - r.left, e.clientY - r.top];
      };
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

    // A track bar or scroll bar.
    ranged: function (id) {
      var peer = peerKinds.base(id, 'input', 'block');
      peer.el.type = 'range';
      peer.setRange = function (min, max, position, orientation) {
        peer.el.min = min;
        peer.el.max = max;
        peer.el.value = position;
        peer.el.setAttribute('aria-orientation', orientation);
      };
      return peer;
    }
  },

  web_set_color__deps: ['$page'],
  web_set_color: function (id, color) { page.peer(id).setColor(UTF8ToString(color)); },
  web_set_panel_look__deps: ['$page'],
  web_set_panel_look: function (id, face, outer, inner, alignment) {
    page.peer(id).setLook(UTF8ToString(face), UTF8ToString(outer), UTF8ToString(inner), UTF8ToString(alignment));
  },
  web_set_caption__deps: ['$page'],
  web_set_caption: function (id, font, lineHeight, lines) {
    page.peer(id).setCaption(UTF8ToString(font), lineHeight, UTF8ToString(lines));
  },
  web_set_range__deps: ['$page'],
  web_set_range: function (id, min, max, position, orientation) {
    page.peer(id).setRange(min, max, position, UTF8ToString(orientation));
  },
  web_put_bitmap__deps: ['$page'],
  // rgba: the pixels of the rectangle left..right, top..bottom, row by row,
  // as the page's canvas takes them.
  web_put_bitmap: function (id, rgba, width, height, left, top, right, bottom, scale) {
    var el = page.peer(id).el;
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
  }
});
