#pragma once
// Reads a form description: a tree of objects, each with its property values
// and then its event bindings, in this text form:
//
//   object FormMain: TFormMain
//     Caption = 'title'
//     object PanelImage: TPanel
//       Align = alClient
//       Font.Height = -12
//       Anchors = [akTop, akRight]
//       OnClick = ButtonNextClick
//     end
//   end
//
// Child objects are created with the form as their owner and the enclosing
// object as their parent, and stored into the form's published field of the
// same name. Unknown classes, properties, values and methods are errors.

#include <string>

class TForm;

class TFormLoader {
public:
    // Loads a form description into the form, then raises its OnCreate.
    static void Load(TForm& form, const std::string& description);
};
