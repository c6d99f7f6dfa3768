#pragma once
// The tool forms tied to the drawing board (recognition panels, property
// panels of the definition being drawn): the board hides them, shows again
// those that want to show, tells them that drawing ended and hands them the
// current component definition. The forms are not owned.
#include <vector>

class TCaComponentSet;

class IDrawRelativeForm {
public:
    virtual ~IDrawRelativeForm() = default;
    virtual void HideForm() = 0;
    // Shows the form again when it has something to show for the definition.
    virtual void ShowWanted() = 0;
    virtual void DrawingEnded() {}
    virtual void SetComponentSet(TCaComponentSet* /*Set*/) {}
    // Takes its place beside the board.
    virtual void Arrange() {}
    // A value being typed in the form is stored and its editor closed; true
    // when one was.
    virtual bool EndEditing() { return false; }
};

class TDrawRelativeFormList {
public:
    void Add(IDrawRelativeForm* Form);
    void Remove(IDrawRelativeForm* Form);
    int GetCount() const { return static_cast<int>(FForms.size()); }
    void HideForms();
    void ShowForms();
    void DrawingEnded();
    void SetComponentSet(TCaComponentSet* Set);
    void ArrangeForms();
    // Every form ends its editing; true when one was editing.
    bool EndEditing();

private:
    std::vector<IDrawRelativeForm*> FForms;
};
