#pragma once
// What the atlas value editor "图集参数编辑" does without its widgets: it edits
// the value of one text of an atlas picture, checks it against the atlas
// parameter or steel row that the text stands for and writes it back.
#include <functional>
#include <string>
#include <string_view>

class TCaManualInputComp;

namespace kvld {

struct TAtlasPictureText;

class TAtlasEdit {
public:
    // Keys that the editor treats apart.
    static constexpr char kEnter = '\r';
    static constexpr char kBackspace = '\b';
    static constexpr char kEscape = '\x1b';

    // Starts an edit of Entity's value for Component (both not owned). False
    // for an empty text (the editor is not shown); "Null" shows an empty box.
    bool BeginEdit(TAtlasPictureText* Entity, TCaManualInputComp* Component);
    // A single-line text's text; a multi-line text's line texts joined; empty
    // for any other entity and for none.
    static std::string GetEntityText(const TAtlasPictureText* Entity);
    // Whether the box's value may be kept: a range for a known atlas
    // parameter, a bar text for a steel row, anything for another text. A
    // refusal is shown in an information box. Always false while no edit runs
    // or the editor is hidden (Visible).
    bool CheckValue(bool Visible);
    // Writes the value (empty: "Null") into a single-line text; a changed text
    // fires OnValueChanged.
    void ApplyValue(std::string Text);
    // The box's text changed: every "-" becomes "@".
    void EditChanged();
    // A key for the box; FromOwner when the owning form passed it on (it is
    // then typed into the box here: Backspace removes the last character, Esc
    // is dropped, every other key is appended). True when Enter accepted the
    // value and the editor is to hide.
    bool KeyPress(char Key, bool FromOwner);
    // The editor hides: an edit running writes the box's text back, upper-cased
    // and without leading zeros, and ends.
    void Hide();
    // Drops the running edit (nothing is written when the editor hides).
    void CancelEdit() { FEditing = false; }

    bool IsEditing() const { return FEditing; }
    TAtlasPictureText* GetEntity() const { return FEntity; }

    std::string FBoxText;
    std::function<void()> OnValueChanged;

private:
    TAtlasPictureText* FEntity = nullptr;
    TCaManualInputComp* FComponent = nullptr;
    bool FEditing = false;
};

} // namespace kvld
