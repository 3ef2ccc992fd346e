// The test page's hooks (mordune-probe.html only, never the shipped pages):
// what the model says the page shows, the labels and bytes of the pictures,
// the model's key of a key event (web_model_report.cpp), and where text was
// drawn on the pictures, for comparing them with the desktop's.
mergeInto(LibraryManager.library, {
  web_probe_start__deps: ['$page', '$pageText'],
  web_probe_start: function () {
    window.mordune_model = function () { return JSON.parse(UTF8ToString(Module._mordune_describe())); };
    // The labels written on the pictures since the last call with
    // `restart`, which starts watching them anew.
    window.mordune_labels = function (restart) {
      return JSON.parse(UTF8ToString(Module._mordune_labels(restart ? 1 : 0)));
    };
    // The bytes the pictures take: their bitmaps and the buffers their
    // changes pass through in the program's memory, the program's whole
    // memory, and the pictures' canvases in the page.
    window.mordune_memory = function () {
      var bytes = JSON.parse(UTF8ToString(Module._mordune_memory()));
      bytes.heap = HEAPU8.length;
      bytes.canvases = 0;
      page.pictures().forEach(function (p) { bytes.canvases += p.canvasBytes(); });
      return bytes;
    };
    window.mordune_key_from_page = function (key, code) {
      var stack = stackSave();
      var vk = Module._mordune_key_from_page(allocateUTF8OnStack(key), allocateUTF8OnStack(code));
      stackRestore(stack);
      return vk;
    };
    // Every cell of text drawn on a picture, for as long as the page is open.
    window.mordune_text_boxes = [];
    var draw = pageText.draw;
    pageText.draw = function () {
      var cell = draw.apply(pageText, arguments);
      if (cell) window.mordune_text_boxes.push(cell);
      return cell;
    };
  }
});
