#pragma once
// Event types of the component layer. Handlers are bound by a form
// description or at run time and raised by the layer through the dispatcher
// (dispatch.h).

#include <cstdint>
#include <functional>

class TObject {
public:
    virtual ~TObject() = default;
};

// ssCommand is a Mac keyboard's Command key (⌘), which there does what Ctrl
// does elsewhere.
enum TShiftFlag : uint8_t {
    ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssCommand = 64
};

// A set of modifier keys and mouse buttons held.
class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(TShiftFlag flag) : bits_(flag) {}
    constexpr bool Contains(TShiftFlag flag) const { return (bits_ & flag) != 0; }
    constexpr TShiftState operator|(TShiftFlag flag) const { return FromBits(bits_ | flag); }
    constexpr bool operator==(const TShiftState&) const = default;
    static constexpr TShiftState FromBits(unsigned bits) {
        TShiftState s;
        s.bits_ = static_cast<uint8_t>(bits);
        return s;
    }

private:
    uint8_t bits_ = 0;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TScrollCode {
    scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll
};

// Virtual key codes.
using Word = uint16_t;
constexpr Word VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17,
               VK_MENU = 18, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
               VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39,
               VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46, VK_NUMPAD0 = 0x60, VK_ADD = 0x6B,
               VK_SUBTRACT = 0x6D, VK_F1 = 112, VK_F4 = 115, VK_F5 = 116, VK_F11 = 122,
               // The main keys' "+" (on "=" or on ";") and "-".
               VK_OEM_PLUS = 0xBB, VK_OEM_MINUS = 0xBD,
               // A key the layer has no code of its own for.
               VK_OTHER = 0xFF;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift,
                                       int32_t X, int32_t Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y)>;
using TScrollEvent = std::function<void(TObject* Sender, TScrollCode ScrollCode, int32_t& ScrollPos)>;
