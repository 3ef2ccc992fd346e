// A picture's bitmap on the page: a sheet in one colour, and on it square
// tiles, each a <canvas> of the bitmap's pixels, where the bitmap is not of
// that colour. A figure on a fine screen inks a few tiles of a bitmap of
// tens of megabytes, and the browser then neither fills nor composites the
// rest: the sheet's colour is its background.
mergeInto(LibraryManager.library, {
  $pictureSheet: function () {
    var el = document.createElement('div');
    el.dataset.part = 'sheet';
    el.style.position = 'relative';
    // The picture is described as a whole; its tiles are not things to read.
    el.setAttribute('aria-hidden', 'true');
    var width = 0, height = 0, size = 1, columns = 0, color = '';
    // The tiles by their place, row after row; null where the sheet's colour
    // shows.
    var tiles = [];
    var sheet = {el: el};
    // The tile at column tx, row ty, made where there is none: its pixels
    // start in the sheet's colour.
    var tileAt = function (tx, ty) {
      var i = ty * columns + tx;
      if (tiles[i]) return tiles[i];
      var x = tx * size, y = ty * size, canvas = document.createElement('canvas');
      canvas.width = Math.min(size, width - x);
      canvas.height = Math.min(size, height - y);
      var s = canvas.style;
      s.position = 'absolute';
      s.display = 'block';
      s.left = x + 'px';
      s.top = y + 'px';
      s.width = canvas.width + 'px';
      s.height = canvas.height + 'px';
      el.appendChild(canvas);
      // The bitmap is opaque: the canvas needs no alpha to blend.
      var c = canvas.getContext('2d', {alpha: false});
      c.fillStyle = color || '#000';
      c.fillRect(0, 0, canvas.width, canvas.height);
      return (tiles[i] = c);
    };
    // Calls back with the column and row of each tile under the rectangle,
    // the rectangle in the tile's pixels and the tile's corner.
    var each = function (left, top, right, bottom, visit) {
      left = Math.max(left, 0);
      top = Math.max(top, 0);
      right = Math.min(right, width);
      bottom = Math.min(bottom, height);
      for (var ty = Math.floor(top / size); ty * size < bottom; ++ty) {
        for (var tx = Math.floor(left / size); tx * size < right; ++tx) {
          var x = tx * size, y = ty * size;
          visit(tx, ty, Math.max(left, x) - x, Math.max(top, y) - y, Math.min(right, x + size) - x,
                Math.min(bottom, y + size) - y, x, y);
        }
      }
    };
    // The whole sheet in one colour, without tiles.
    var clear = function (to) {
      el.replaceChildren();
      tiles = [];
      color = to;
      el.style.backgroundColor = to;
    };
    // A bitmap of width x height pixels in tiles of `tile` pixels.
    sheet.setSize = function (w, h, tile) {
      if (w === width && h === height && tile === size) return;
      width = w;
      height = h;
      size = Math.max(1, tile);
      columns = Math.ceil(w / size);
      el.style.width = w + 'px';
      el.style.height = h + 'px';
      clear(color);
    };
    // The pixels of `data` with its corner at the bitmap's (left, top).
    sheet.put = function (data, left, top) {
      each(left, top, left + data.width, top + data.height, function (tx, ty, l, t, r, b, x, y) {
        tileAt(tx, ty).putImageData(data, left - x, top - y, l + x - left, t + y - top, r - l, b - t);
      });
    };
    // The rectangle all of one colour: the sheet's own colour where it
    // covers the whole sheet.
    sheet.fill = function (to, left, top, right, bottom) {
      if (left <= 0 && top <= 0 && right >= width && bottom >= height) {
        clear(to);
        return;
      }
      each(left, top, right, bottom, function (tx, ty, l, t, r, b) {
        var tile = tiles[ty * columns + tx];
        if (!tile && to === color) return;
        tile = tileAt(tx, ty);
        tile.fillStyle = to;
        tile.fillRect(l, t, r - l, b - t);
      });
    };
    // The bytes of the tiles' pixels.
    sheet.bytes = function () {
      return tiles.reduce(function (sum, c) { return sum + (c ? 4 * c.canvas.width * c.canvas.height : 0); }, 0);
    };
    sheet.width = function () { return width; };
    sheet.height = function () { return height; };
    return sheet;
  }
});
