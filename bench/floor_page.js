// The floor page's half in the page (floor_page.cpp): elements made and
// styled as the program asks, the figure's canvas, and the mark the start-up
// benchmark waits for.
mergeInto(LibraryManager.library, {
  $floor: {
    // The elements by the number floor_element gave them.
    elements: []
  },

  // A new element of the tag, its name and its whole style, in the element
  // numbered `parent` (in the page's body where it is -1); its number.
  floor_element__deps: ['$floor'],
  floor_element: function (parent, tag, name, style) {
    var el = document.createElement(UTF8ToString(tag));
    var named = UTF8ToString(name);
    if (named) el.dataset.name = named;
    el.style.cssText = UTF8ToString(style);
    (parent < 0 ? document.body : floor.elements[parent]).appendChild(el);
    floor.elements.push(el);
    return floor.elements.length - 1;
  },
  floor_set_text__deps: ['$floor'],
  floor_set_text: function (id, text) { floor.elements[id].textContent = UTF8ToString(text); },
  floor_set_attribute__deps: ['$floor'],
  floor_set_attribute: function (id, name, value) {
    floor.elements[id].setAttribute(UTF8ToString(name), UTF8ToString(value));
  },
  floor_focus__deps: ['$floor'],
  floor_focus: function (id) { floor.elements[id].focus(); },
  floor_viewport_width: function () { return window.innerWidth; },
  floor_viewport_height: function () { return window.innerHeight; },
  floor_device_pixel_ratio: function () { return window.devicePixelRatio || 1; },
  // A canvas of width x height device pixels in the element, shown one to
  // one at `ratio` device pixels per CSS pixel; its number.
  floor_canvas__deps: ['$floor'],
  floor_canvas: function (parent, width, height, ratio) {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var s = canvas.style;
    s.display = 'block';
    s.transformOrigin = '0 0';
    s.width = width + 'px';
    s.height = height + 'px';
    s.transform = 'scale(' + 1 / ratio + ')';
    s.backgroundColor = '#fff';
    floor.elements[parent].appendChild(canvas);
    floor.elements.push(canvas);
    return floor.elements.length - 1;
  },
  // rgba: width x height pixels, put with their corner at the canvas's
  // (left, top), read where they lie in the program's memory.
  floor_put_pixels__deps: ['$floor'],
  floor_put_pixels: function (id, rgba, left, top, width, height) {
    var data = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
    floor.elements[id].getContext('2d').putImageData(data, left, top);
  },
  // The figure is on its canvas: the mark the lesson's page sets at its
  // first picture (web_picture_whole), which the benchmark waits for.
  floor_picture_shown: function () { window.mordune_first_picture = performance.now(); }
});
