// A picture's bitmap on the page: a sheet in one colour, and on it square
// tiles, each a <canvas> of the bitmap's pixels, where the bitmap is not of
// that colour. A figure on a fine screen inks a few tiles of a bitmap of
// tens of megabytes, and the browser then neither fills nor composites the
// rest: the sheet's colour is its background. Each tile reaches one pixel
// into the next tiles right and down, and holds those pixels too, beneath
// them: where the picture is shown smoothly scaled, the browser blends each
// tile's edge on its own, and the pixel beneath keeps the sheet's colour
// from showing through between two tiles.
mergeInto(LibraryManager.library, {
  $pictureSheet: function () {
    var el = document.createElement('div');
    el.dataset.part = 'sheet';
    el.style.position = 'relative';
    // The model paints the picture in the theme's colours, its tiles and
    // the sheet's colour alike: forced colours must not change the one
    // without the other.
    el.style.forcedColorAdjust = 'none';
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
      canvas.width = Math.min(size + 1, width - x);
      canvas.height = Math.min(size + 1, height - y);
      var s = canvas.style;
      s.position = 'absolute';
      s.display = 'block';
      s.left = x + 'px';
      s.top = y + 'px';
      s.width = canvas.width + 'px';
      s.height = canvas.height + 'px';
      // The tiles lie in the order of their places, so that a tile's edge
      // beyond its square lies beneath the next tiles, which hold those
      // pixels as their own.
      var next = null;
      for (var j = i + 1; j < tiles.length && !next; ++j) next = tiles[j] ? tiles[j].canvas : null;
      el.insertBefore(canvas, next);
      // The bitmap is opaque: the canvas needs no alpha to blend.
      var c = canvas.getContext('2d', {alpha: false});
      c.fillStyle = color || '#000';
      c.fillRect(0, 0, canvas.width, canvas.height);
      // Its edge beyond its square as the next tiles hold it.
      var copy = function (j, fromX, fromY, w, h, toX, toY) {
        if (tiles[j] && w > 0 && h > 0) c.drawImage(tiles[j].canvas, fromX, fromY, w, h, toX, toY, w, h);
      };
      var inRow = tx + 1 < columns, edgeX = canvas.width - size, edgeY = canvas.height - size;
      if (inRow) copy(i + 1, 0, 0, edgeX, Math.min(size, canvas.height), size, 0);
      copy(i + columns, 0, 0, Math.min(size, canvas.width), edgeY, 0, size);
      if (inRow) copy(i + columns + 1, 0, 0, edgeX, edgeY, size, size);
      return (tiles[i] = c);
    };
    // Calls back with the column and row of each tile that holds part of
    // the rectangle, that part in the tile's pixels, and the tile's corner.
    var each = function (left, top, right, bottom, visit) {
      left = Math.max(left, 0);
      top = Math.max(top, 0);
      right = Math.min(right, width);
      bottom = Math.min(bottom, height);
      for (var ty = Math.max(Math.floor((top - 1) / size), 0); ty * size < bottom; ++ty) {
        for (var tx = Math.max(Math.floor((left - 1) / size), 0); tx * size < right; ++tx) {
          var x = tx * size, y = ty * size;
          var l = Math.max(left, x), t = Math.max(top, y);
          var r = Math.min(right, x + size + 1, width), b = Math.min(bottom, y + size + 1, height);
          if (l < r && t < b) visit(tx, ty, l - x, t - y, r - x, b - y, x, y);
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
    // Whether a part of the tile at tx, ty lies on its edge beyond its
    // square only, where there is no tile: no tile is made for it, since
    // the next tiles hold those pixels.
    var edgeOnly = function (tx, ty, l, t) { return !tiles[ty * columns + tx] && (l >= size || t >= size); };
    // The pixels of `data` with its corner at the bitmap's (left, top).
    sheet.put = function (data, left, top) {
      each(left, top, left + data.width, top + data.height, function (tx, ty, l, t, r, b, x, y) {
        if (edgeOnly(tx, ty, l, t)) return;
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
        if ((!tile && to === color) || edgeOnly(tx, ty, l, t)) return;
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
