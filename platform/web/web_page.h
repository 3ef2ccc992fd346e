#pragma once
// The calls into the page's script (web_page.js, web_peers.js, web_text.js).
// Elements are known by the number of the peer that made them; kinds, bevels,
// alignments and colours cross by name. Internal to the web backend.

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
void web_set_color(int id, const char* color);
// bevels: "none", "lowered", "raised" or "space"; alignment: "left",
// "right" or "center".
void web_set_panel_look(int id, const char* face, const char* outer, const char* inner, const char* alignment);
// font: a CSS font; lines: the caption's lines joined by '\n'.
void web_set_caption(int id, const char* font, int lineHeight, const char* lines);
// orientation: "horizontal" or "vertical".
void web_set_range(int id, int min, int max, int position, const char* orientation);
void web_put_bitmap(int id, const uint8_t* rgba, int width, int height, int left, int top, int right, int bottom,
                    double scale);
void web_set_tab_stop(int id, int tabStop);
void web_focus(int id);
int web_has_focus(int id);
void web_set_label(int id, const char* label);
void web_set_description(int id, const char* description);
void web_show_error(const char* message);
void web_close();
int web_viewport_width();
int web_viewport_height();
int web_text_width(const char* font, const char* text);
int web_text_height(const char* font);
void web_draw_text(uint32_t* pixels, int width, int height, int x, int y, const char* font, const char* text,
                   uint32_t pixel);
}
