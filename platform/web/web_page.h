#pragma once
// The calls into the page's script (web_page.js, web_peers.js, web_text.js).
// Elements are known by the number of the peer that made them; kinds,
// alignments and orientations cross by name, colours as CSS writes them.
// Internal to the web backend.

#include <cstdint>

extern "C" {
// kind: "form", "panel", "button", "image" or "ranged".
void web_create(int id, const char* kind);
// The control's name, for whoever inspects the page.
void web_set_name(int id, const char* name);
void web_destroy(int id);
void web_set_parent(int id, int parent);
void web_set_bounds(int id, int left, int top, int width, int height);
void web_set_visible(int id, int visible);
void web_set_font(int id, const char* family, int pixels, int bold, int italic, const char* color);
// A button's caption; the form's title.
void web_set_text(int id, const char* text);
// The text shown while the pointer rests on the element; empty for none.
void web_set_hint(int id, const char* hint);
// The form's colour; a picture's colour beyond its bitmap.
void web_set_color(int id, const char* color);
// frames: each bevel frame's light and dark colour, outer frame first, all
// separated by spaces; alignment: "left", "right" or "center".
void web_set_panel_look(int id, const char* face, const char* frames, double frameWidth, const char* alignment);
// font: a CSS font; lines: the caption's `count` lines joined by '\n';
// places: each line's left, top, width and height in the panel.
void web_set_caption(int id, const char* font, int lineHeight, const char* lines, int count, const int32_t* places);
void web_set_range(int id, int min, int max, int position);
// A slider's position in words (aria-valuetext); empty for the number.
void web_set_value_text(int id, const char* text);
// orientation: "horizontal" or "vertical".
// Upright or across; an upright range runs up from the bottom with
// `upwards`, else down from the top.
void web_set_orientation(int id, const char* orientation, int upwards);
// The picture's bitmap size in its own (device) pixels, the CSS pixels
// each of them is shown at, and the side of the square tiles the page keeps
// it in; its pixels follow.
void web_set_picture(int id, int width, int height, double shown, int tile);
// rgba: the pixels of the bitmap's rectangle left..right, top..bottom.
void web_put_pixels(int id, const uint8_t* rgba, int left, int top, int right, int bottom);
// The bitmap's rectangle left..right, top..bottom all of one colour.
void web_fill_pixels(int id, const char* color, int left, int top, int right, int bottom);
// Whose a one-finger drag on the picture is: "page" or "picture".
void web_set_touch_drag(int id, const char* drag);
// The picture's whole bitmap has been sent.
void web_picture_whole(int id);
// Lays every picture shown one to one on whole device pixels, where the
// page's layout moved since the last time.
void web_align_pictures();
void web_set_tab_stop(int id, int tabStop);
// Focuses the element once the event is handled (web_event_done); until
// then it counts as focused.
void web_focus(int id);
int web_has_focus(int id);
// The event has been handled: the page takes the focus it was given.
void web_event_done();
// An ARIA role; empty leaves the element's own.
void web_set_role(int id, const char* role);
void web_set_label(int id, const char* label);
// Whether a panel's new caption is read out as it comes: "polite" or "off".
void web_set_live(int id, const char* live);
void web_set_description(int id, const char* description);
// The figure's data as a table: cells separated by '\x1f', rows by '\x1e'.
void web_set_table(int id, const char* caption, const char* headings, const char* rows);
// The error box: its message and its button's caption.
void web_show_error(const char* message, const char* ok);
// The page after the lesson: its line, its button's caption, its title,
// the languages it offers to start again in, each its code and its name in
// its own language, separated by '\x1f', languages by '\x1e', and the
// names of the explorations it offers, the first problem 1's, separated by
// '\x1e'.
void web_close(const char* text, const char* again, const char* title, const char* languages,
               const char* explorations);
// The language the page's address asks for (?lang=en), when it is one of
// `codes` (the program's codes, separated by commas), then the browser's
// languages, separated by commas, into `out` (at most `size` bytes with the
// ending zero).
void web_preferred_languages(const char* codes, char* out, int size);
// The language of the page's texts, for screen readers and the browser
// (a code of the table of languages: "ja", "en").
void web_set_language(const char* code);
// The faces the page after the lesson is set in, as a CSS font family, in
// place of the Japanese gothic face it names itself.
void web_set_page_face(const char* family);
// The learning platform's record (web_scorm.js): the place given back, into
// `out` (empty for none), and a place reached.
void web_progress_resumed(char* out, int size);
void web_progress_reached(const char* place, int completed);
// Whether the browser asks for more contrast (its forced colours, or a
// preference for more contrast); if so, the colours of its system colours
// Canvas, CanvasText, LinkText, Highlight, GrayText, ButtonFace and
// ButtonText, as $00BBGGRR, into `colors` (seven).
int web_system_contrast(int32_t* colors);
// The contrast the page's address asks for: 1 for ?contrast=high, 0 for
// ?contrast=normal, -1 for none or another value.
int web_asked_contrast();
// The step the page's address asks for (?step=), as written, into `out`;
// empty for none.
void web_asked_step(char* out, int size);
// The page's address follows the step shown.
void web_show_step(const char* step);
// The problem whose exploration the address asks for (?explore=N, N from 1), or 0.
int web_asked_exploration();
// The theme the page is shown in: whether it is a high-contrast one, and
// then its window's, buttons' and text's colours as CSS writes them.
void web_set_theme(int high, const char* window, const char* face, const char* text);
// A timer's clock, by the number of its timer: the page calls
// mordune_timer(id) each `milliseconds` from now until it is stopped; a
// start while it counts starts the count anew.
void web_timer_start(int id, int milliseconds);
void web_timer_stop(int id);
int web_viewport_width();
int web_viewport_height();
// The browser's device pixels per CSS pixel, and the pinch zoom of the page
// (1 where none).
double web_device_pixel_ratio();
double web_pinch_zoom();
int web_text_width(const char* font, const char* text);
int web_text_height(const char* font);
// Sets the text with its cell's corner at the bitmap's (x, y) into its rows
// top .. bottom (at `pixels`, `width` pixels each), every glyph pixel `pixel`.
void web_draw_text(uint32_t* pixels, int width, int top, int bottom, int x, int y, const char* font,
                   const char* text, uint32_t pixel);
}
