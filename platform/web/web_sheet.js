// A picture's bitmap on the page: a sheet of square tiles, each a <canvas>
// of the bitmap's pixels, that together hold the bitmap. A tile all of one
// colour is no more than an empty canvas in that background colour; only a
// tile with more than one colour has pixels of its own. A figure on a fine
// screen inks a few tiles of a bitmap of tens of megabytes, and the browser
// then neither fills nor composites the rest.
mergeInto(LibraryManager.library, {
  $pictureSheet: function () {
    var el = document.createElement('div');
    el.dataset.part = 'sheet';
    el.style.position = 'relative';
    // The picture is described as a whole; its tiles are not things to read.
    el.setAttribute('aria-hidden', 'true');
    var width = 0, height = 0, size = 1, columns = 0, tiles = [];
    var sheet = {el: el};
    var context = function (tile) { return tile.canvas.getContext('2d', {alpha: false}); };
    // A tile's own pixels, starting in its colour.
    var inked = function (tile) {
      if (tile.color === null) return context(tile);
      var c = context(tile);
      c.fillStyle = tile.color;
      c.fillRect(0, 0, tile.canvas.width, tile.canvas.height);
      tile.color = null;
      return c;
    };
    // Calls back with each tile under the rectangle, and the rectangle in
    // the tile's pixels.
    var each = function (left, top, right, bottom, visit) {
      left = Math.max(left, 0);
      top = Math.max(top, 0);
      right = Math.min(right, width);
      bottom = Math.min(bottom, height);
      for (var ty = Math.floor(top / size); ty * size < bottom; ++ty) {
        for (var tx = Math.floor(left / size); tx * size < right; ++tx) {
          var x = tx * size, y = ty * size;
          visit(tiles[ty * columns + tx], Math.max(left, x) - x, Math.max(top, y) - y,
                Math.min(right, x + size) - x, Math.min(bottom, y + size) - y, x, y);
        }
      }
    };
    // A bitmap of width x height pixels in tiles of `tile` pixels, all of
    // the colour; the tiles of the last one are kept where the sizes match.
    sheet.setSize = function (w, h, tile, color) {
      if (w === width && h === height && tile === size) return;
      width = w;
      height = h;
      size = Math.max(1, tile);
      columns = Math.ceil(w / size);
      el.style.width = w + 'px';
      el.style.height = h + 'px';
      el.replaceChildren();
      tiles = [];
      for (var y = 0; y < h; y += size) {
        for (var x = 0; x < w; x += size) {
          var canvas = document.createElement('canvas');
          canvas.width = Math.min(size, w - x);
          canvas.height = Math.min(size, h - y);
          var s = canvas.style;
          s.position = 'absolute';
          s.display = 'block';
          s.left = x + 'px';
          s.top = y + 'px';
          s.width = canvas.width + 'px';
          s.height = canvas.height + 'px';
          s.backgroundColor = color;
          tiles.push({canvas: canvas, color: color});
          el.appendChild(canvas);
        }
      }
    };
    // The pixels of `data` with its corner at the bitmap's (left, top).
    sheet.put = function (data, left, top) {
      each(left, top, left + data.width, top + data.height, function (tile, l, t, r, b, x, y) {
        inked(tile).putImageData(data, left - x, top - y, l + x - left, t + y - top, r - l, b - t);
      });
    };
    // The rectangle all of one colour.
    sheet.fill = function (color, left, top, right, bottom) {
      each(left, top, right, bottom, function (tile, l, t, r, b) {
        // A tile without pixels of its own that the colour covers whole
        // only changes its colour.
        if (tile.color !== null && l === 0 && t === 0 && r === tile.canvas.width && b === tile.canvas.height) {
          tile.color = color;
          tile.canvas.style.backgroundColor = color;
        } else if (tile.color !== color) {
          var c = inked(tile);
          c.fillStyle = color;
          c.fillRect(l, t, r - l, b - t);
        }
      });
    };
    // The bytes of the tiles with pixels of their own.
    sheet.bytes = function () {
      return tiles.reduce(function (sum, t) { return sum + (t.color === null ? 4 * t.canvas.width * t.canvas.height : 0); }, 0);
    };
    sheet.width = function () { return width; };
    sheet.height = function () { return height; };
    return sheet;
  }
});
