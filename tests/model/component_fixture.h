#pragma once
// A small form for testing the component layer, loaded from a description
// like the program's own, and a recorder for the error display.

#include "application.h"
#include "button.h"
#include "form.h"
#include "form_loader.h"
#include "panel.h"
#include "ranged_control.h"

#include <string>
#include <vector>

class TTestForm : public TForm {
public:
    TPanel* Left = nullptr;
    TPanel* Column = nullptr;
    TPanel* Top1 = nullptr;
    TPanel* Top2 = nullptr;
    TPanel* Foot = nullptr;
    TButton* Go = nullptr;
    TButton* Quit = nullptr;
    TTrackBar* Bar = nullptr;
    TScrollBar* Scroll = nullptr;

    int goClicks = 0;
    int quitClicks = 0;
    int changes = 0;
    std::vector<Word> keysSeen;
    bool zeroKeys = true;

    TTestForm() {
        PublishField("Left", Left);
        PublishField("Column", Column);
        PublishField("Top1", Top1);
        PublishField("Top2", Top2);
        PublishField("Foot", Foot);
        PublishField("Go", Go);
        PublishField("Quit", Quit);
        PublishField("Bar", Bar);
        PublishField("Scroll", Scroll);
        PublishMethod("GoClick", TNotifyEvent([this](TObject*) { ++goClicks; }));
        PublishMethod("QuitClick", TNotifyEvent([this](TObject*) { ++quitClicks; }));
        PublishMethod("BarChange", TNotifyEvent([this](TObject*) { ++changes; }));
        PublishMethod("KeyDown", TKeyEvent([this](TObject*, Word& key, TShiftState) {
                          // Modifier keys arrive like any other key; they
                          // are of no interest here.
                          if (key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU) keysSeen.push_back(key);
                          if (zeroKeys) key = 0;
                      }));
    }
};

// Two columns: a client panel with two top panels and hidden bars, and a
// 109-px right column with a button at a fixed place and a 50-px foot.
inline const char* const kTestFormDescription = R"(
object TestForm: TTestForm
  ClientWidth = 737
  ClientHeight = 427
  KeyPreview = True
  OnKeyDown = KeyDown
  object Left: TPanel
    Align = alClient
    object Top1: TPanel
      Height = 41
      Align = alTop
      BevelOuter = bvSpace
    end
    object Top2: TPanel
      Height = 41
      Align = alTop
      BevelOuter = bvSpace
    end
    object Bar: TTrackBar
      Width = 33
      Align = alLeft
      Min = 1
      Max = 63
      Position = 20
      Visible = False
      OnChange = BarChange
    end
    object Scroll: TScrollBar
      Height = 17
      Align = alBottom
      Min = -127
      Max = 127
      Visible = False
    end
  end
  object Column: TPanel
    Width = 109
    Align = alRight
    object Go: TButton
      Left = 24
      Top = 288
      Width = 75
      Height = 25
      Caption = 'Go'
      OnClick = GoClick
    end
    object Foot: TPanel
      Height = 50
      Align = alBottom
      BevelOuter = bvNone
      object Quit: TButton
        Left = 11
        Top = 1
        Width = 96
        Height = 30
        Anchors = [akTop, akRight]
        TabStop = False
        OnClick = QuitClick
      end
    end
  end
end
)";

// Records what the error display would show.
class ErrorRecorder {
public:
    ErrorRecorder() {
        Application()->SetErrorDisplay([this](const std::string& m) { messages.push_back(m); });
    }
    ~ErrorRecorder() { Application()->SetErrorDisplay(nullptr); }
    std::vector<std::string> messages;
};
