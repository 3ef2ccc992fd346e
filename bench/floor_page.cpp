// The floor of the page's start: what any page pays to fetch, compile and
// start its WebAssembly at all. Built with the lesson's Emscripten options
// and shell, it makes the elements the lesson's page shows at its start (the
// panels, the hidden bars, the picture and the buttons, in the same faces,
// colours and sizes, at the same places in the viewport) from C++, and puts
// the red outline of the first figure on a canvas of the figure's size in
// device pixels. It does nothing else: no component model, no form
// description, no text measured. web_bench.py times the lesson against it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

extern "C" {
// floor_page.js.
int floor_element(int parent, const char* tag, const char* name, const char* style);
void floor_set_text(int id, const char* text);
void floor_set_attribute(int id, const char* name, const char* value);
int floor_viewport_width();
int floor_viewport_height();
double floor_device_pixel_ratio();
int floor_canvas(int parent, int width, int height, double ratio);
void floor_put_pixels(int canvas, const uint8_t* rgba, int left, int top, int width, int height);
void floor_focus(int id);
void floor_picture_shown();
}

namespace {

constexpr int kBody = -1;
// The column of buttons at the right, and the two captions' height.
constexpr int kColumn = 109;
constexpr int kCaption = 41;

// The faces of the form, the captions and the buttons, as the lesson's page
// asks for them.
const char* const kGothicP = R"("ＭＳ Ｐゴシック", "MS PGothic", "Yu Gothic", Meiryo, IPAPGothic, sans-serif)";
const char* const kMinchoP = R"("ＭＳ Ｐ明朝", "MS PMincho", "Yu Mincho", IPAPMincho, serif)";
const char* const kGothic = R"("ＭＳ ゴシック", "MS Gothic", IPAGothic, monospace)";

// The face of the window, its panels and the picture's control, and the
// captions' white.
const char* const kFace = "rgb(240, 240, 240)";
const char* const kWhite = "#fff";
const char* const kRaised = "box-shadow: rgb(160, 160, 160) -1px -1px 0 0 inset, #fff 1px 1px 0 0 inset;";
const char* const kFlat = "box-shadow: #fff -1px -1px 0 0 inset, #fff 1px 1px 0 0 inset;";
const char* const kHidden = "position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); "
                            "white-space: nowrap;";

struct TBox {
    int left, top, width, height;
};

struct TFace {
    const char* family;
    int pixels;
    bool bold;
};

std::string Placed(const TBox& box, bool shown = true) {
    return "position: absolute; box-sizing: border-box; margin: 0; display: " + std::string(shown ? "block" : "none") +
           "; left: " + std::to_string(box.left) + "px; top: " + std::to_string(box.top) +
           "px; width: " + std::to_string(box.width) + "px; height: " + std::to_string(box.height) + "px; ";
}

std::string Font(const TFace& face) {
    return std::string(face.bold ? "bold " : "") + std::to_string(face.pixels) + "px " + face.family;
}

std::string Styled(const TFace& face) { return "font: " + Font(face) + "; color: #000; "; }

// A panel as the lesson's page makes one: its face and bevel, the text a
// screen reader reads, and its caption's one line, if any, in its place.
int Panel(int parent, const char* name, const TBox& box, const TFace& face, const char* background,
          const char* bevel, const char* justify, const char* caption, bool group) {
    const int panel = floor_element(parent, "div", name,
                                    (Placed(box) + Styled(face) + "overflow: hidden; white-space: pre; background: " +
                                     background + "; " + bevel).c_str());
    floor_set_attribute(panel, "aria-live", "polite");
    if (group) floor_set_attribute(panel, "role", "group");
    const int spoken = floor_element(panel, "span", "", kHidden);
    const int lines = floor_element(panel, "div", "",
                                    ("justify-content: " + std::string(justify) + "; font: " + Font(face)).c_str());
    floor_set_attribute(lines, "aria-hidden", "true");
    if (*caption) {
        floor_set_text(spoken, caption);
        const int place = floor_element(lines, "div", "",
                                        (Placed(TBox{1, 1, box.width - 2, box.height - 2}) +
                                         "display: flex; align-items: center; justify-content: inherit;")
                                            .c_str());
        const int line = floor_element(place, "div", "",
                                       ("height: " + std::to_string(face.pixels) +
                                        "px; line-height: " + std::to_string(face.pixels) + "px;")
                                           .c_str());
        floor_set_text(line, caption);
    }
    return panel;
}

int Button(int parent, const char* name, const TBox& box, const TFace& face, const char* caption, bool tabStop) {
    const int button = floor_element(parent, "button", name, (Placed(box) + Styled(face) + "padding: 0;").c_str());
    floor_set_attribute(button, "tabindex", tabStop ? "0" : "-1");
    floor_set_text(button, caption);
    return button;
}

// A hidden bar: a range input, upright or across.
void Bar(int parent, const char* name, const TBox& box, const TFace& face, int min, int max, bool upright) {
    const int bar = floor_element(parent, "input", name,
                                  (Placed(box, false) + Styled(face) + (upright ? "writing-mode: vertical-lr;" : ""))
                                      .c_str());
    floor_set_attribute(bar, "type", "range");
    floor_set_attribute(bar, "min", std::to_string(min).c_str());
    floor_set_attribute(bar, "max", std::to_string(max).c_str());
    floor_set_attribute(bar, "aria-orientation", upright ? "vertical" : "horizontal");
}

// The first figure's red outline, at `scale` device pixels per pixel, on
// its canvas: its box of pixels, white within, put in one piece.
void PutOutline(int canvas, double scale) {
    const auto at = [scale](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };
    const int left = at(70), top = at(30), width = at(152) - left, height = at(152) - top;
    const int pen = std::max(at(2), 1);
    std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xFFFFFFFFu);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x < pen || y < pen || x >= width - pen || y >= height - pen)
                pixels[static_cast<std::size_t>(y) * width + x] = 0xFF0000FFu;  // R, G, B, A bytes
        }
    }
    floor_put_pixels(canvas, reinterpret_cast<const uint8_t*>(pixels.data()), left, top, width, height);
}

}  // namespace

int main() {
    const int width = floor_viewport_width(), height = floor_viewport_height();
    const double ratio = floor_device_pixel_ratio();
    const TFace formFace{kGothicP, 12, false}, captionFace{kMinchoP, 24, false}, columnFace{kGothic, 16, true};

    const std::string windowStyle =
        Placed(TBox{0, 0, width, height}) + Styled(formFace) + "overflow: hidden; background: " + kFace + ";";
    const int window = floor_element(kBody, "div", "FormMain", windowStyle.c_str());
    floor_set_attribute(window, "role", "group");
    const int left = width - kColumn, inner = left - 2;
    const int image =
        Panel(window, "PanelImage", TBox{0, 0, left, height}, formFace, kFace, kRaised, "center", "", true);
    Panel(image, "PanelToi", TBox{1, 1, inner, kCaption}, captionFace, kWhite, kFlat, "flex-start",
          "問題：\u3000長方形ABHGと長方形EBCF、どちらの面積が大きいでしょうか？", false);
    Panel(image, "PanelHint", TBox{1, 1 + kCaption, inner, kCaption}, captionFace, kWhite, kFlat, "flex-start", "",
          false);
    const int below = 1 + 2 * kCaption;
    Bar(image, "TrackBarUnit", TBox{1, below, 33, 343}, formFace, 1, 63, true);
    Bar(image, "ScrollBarYoko", TBox{1, 409, 735, 17}, formFace, -127, 127, false);
    Bar(image, "ScrollBarTate", TBox{719, below, 17, 343}, formFace, -127, 127, true);

    const TBox figure{1, below, inner, height - below - 1};
    const std::string pictureStyle = Placed(figure) + "overflow: hidden; background-color: " + kFace + ";";
    const int picture = floor_element(image, "div", "", pictureStyle.c_str());
    floor_set_attribute(picture, "role", "img");
    floor_set_attribute(picture, "aria-label", "図");
    floor_set_attribute(picture, "aria-describedby", "figure-said");
    const int described = floor_element(window, "div", "", (std::string(kHidden) + " margin: -1px;").c_str());
    const int said = floor_element(described, "p", "", "");
    floor_set_attribute(said, "id", "figure-said");
    floor_set_text(said, "長方形ABCDと対角線BD、長方形ABHGとEBCF。長方形ABCDに対角線BDが引かれています。"
                         "BD上の点Iを通る線分EFとGHがあり、長方形ABHGが赤、長方形EBCFが青の枠で示されています。");
    const int heard = floor_element(window, "div", "", (std::string(kHidden) + " margin: -1px;").c_str());
    floor_set_attribute(heard, "aria-live", "polite");
    floor_set_text(heard, "長方形ABCDと対角線BD、長方形ABHGとEBCF。");

    const int panelMain =
        Panel(window, "PanelMain", TBox{left, 0, kColumn, height}, columnFace, kFace, kRaised, "center", "", true);
    const int next = Button(panelMain, "ButtonNext", TBox{24, 288, 75, 25}, columnFace, "次へ", true);
    const int close = Panel(panelMain, "PanelClose", TBox{1, height - 51, kColumn - 2, 50}, columnFace, kFace, "",
                            "center", "", true);
    Button(close, "ButtonClose", TBox{11, 1, 96, 30}, columnFace, "終了", false);
    floor_focus(next);

    const int canvas = floor_canvas(picture, static_cast<int>(std::ceil(figure.width * ratio)),
                                    static_cast<int>(std::ceil(figure.height * ratio)), ratio);
    PutOutline(canvas, ratio);
    floor_picture_shown();
    return 0;
}
