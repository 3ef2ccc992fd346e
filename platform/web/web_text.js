// The page's text for the canvas: measured and drawn by the browser, then
// made crisp, so that every glyph pixel is exactly the font colour.
mergeInto(LibraryManager.library, {
  $pageText: {
    // Text is drawn by the browser on a scratch canvas and thresholded, so
    // that each pixel is either the font colour or left as it was.
    scratch: null,
    context2d: function () {
      if (!pageText.scratch) pageText.scratch = document.createElement('canvas');
      return pageText.scratch.getContext('2d', {willReadFrequently: true});
    },
    // Measures and glyph masks are kept by font and text: the lesson sets
    // the same few labels again and again, and the browser's measuring and
    // reading back of pixels cost more than the rest of a scene.
    metricsCache: {},
    widthCache: {},
    maskCache: {},
    // A page zoomed again and again asks for ever new sizes: past a bound
    // the caches start afresh, rather than grow for as long as the page is
    // open.
    kept: 0,
    keep: function (cache, key, value) {
      if (++pageText.kept > 4096) {
        pageText.metricsCache = {};
        pageText.widthCache = {};
        pageText.maskCache = {};
        pageText.kept = 1;
      }
      pageText[cache][key] = value;
      return value;
    },
    metrics: function (font) {
      var m = pageText.metricsCache[font];
      if (m) return m;
      var c = pageText.context2d();
      c.font = font;
      var t = c.measureText('Ag');
      m = {ascent: Math.ceil(t.fontBoundingBoxAscent), descent: Math.ceil(t.fontBoundingBoxDescent)};
      pageText.keep('metricsCache', font, m);
      return m;
    },
    width: function (font, text) {
      var key = font + '\n' + text;
      var w = pageText.widthCache[key];
      if (w !== undefined) return w;
      var c = pageText.context2d();
      c.font = font;
      w = c.measureText(text).width;
      pageText.keep('widthCache', key, w);
      return w;
    },
    // The pixels of the text cell (grown by a line height on every side)
    // that the glyphs cover: an array of x, y pairs from the cell's corner.
    mask: function (font, text) {
      var key = font + '\n' + text;
      var mask = pageText.maskCache[key];
      if (mask) return mask;
      var m = pageText.metrics(font), lineHeight = m.ascent + m.descent;
      var w = Math.ceil(pageText.width(font, text)) + 2 * lineHeight, h = 3 * lineHeight;
      mask = {lineHeight: lineHeight, points: []};
      if (w > 0 && h > 0) {
        var c = pageText.context2d(), canvas = pageText.scratch;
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
      pageText.keep('maskCache', key, mask);
      return mask;
    },
    // Sets the text's glyph pixels in the font colour `pixel` in the
    // bitmap's rows top .. bottom (at `pixels`, `width` pixels each), with
    // its cell's corner at x, y; returns the cell drawn, grown by a line
    // height on every side, as [left, top, width, height], or null.
    draw: function (pixels, width, top, bottom, x, y, font, text, pixel) {
      var mask = pageText.mask(font, text);
      var lineHeight = mask.lineHeight, points = mask.points;
      if (!mask.width) return null;
      var heap = HEAPU32, base = pixels >> 2, ink = pixel >>> 0;
      for (var k = 0; k < points.length; k += 2) {
        var bx = x - lineHeight + points[k], by = y - lineHeight + points[k + 1];
        if (bx >= 0 && bx < width && by >= top && by < bottom) heap[base + (by - top) * width + bx] = ink;
      }
      return [x - lineHeight, y - lineHeight, mask.width, mask.height];
    }
  },

  web_text_width__deps: ['$pageText'],
  web_text_width: function (font, text) {
    return Math.round(pageText.width(UTF8ToString(font), UTF8ToString(text)));
  },
  web_text_height__deps: ['$pageText'],
  web_text_height: function (font) {
    var m = pageText.metrics(UTF8ToString(font));
    return m.ascent + m.descent;
  },
  web_draw_text__deps: ['$pageText'],
  web_draw_text: function (pixels, width, top, bottom, x, y, font, text, pixel) {
    pageText.draw(pixels, width, top, bottom, x, y, UTF8ToString(font), UTF8ToString(text), pixel);
  }
});
