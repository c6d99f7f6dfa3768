#pragma once
// What the note properties dialog "便签构件属性" decides without widgets: the
// note's look as the controls hold it (and how each control's value maps to
// the note shape's stored form), the OK sequence over the model, and the
// cancel that gives the note its state at load time back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TCaBaseComponent;
class TCaBaseShape;
class TCaComponent;
class TCaTemplateComponent;
class TCaNoteShapeData;
class TCaProject;
class TObject;

namespace kvld {

class TNoteCompPropertiesFrame;

// The controls of the format panel, in their own units.
struct TNoteFormat {
    std::string FontName;
    double FontSize = 10;        // the spin edit; stored truncated
    std::int32_t FontColour = 0; // as stored
    std::int32_t BorderButton = 0; // the colour button's B,G,R number
    int Track = 255;             // 255 minus the stored transparency
    int Alignment = 0;           // 0 left, 1 right, 2 centre
    bool AutoSize = false;
    std::vector<std::string> NoteLines;
    std::vector<std::string> QuantityLines;
};

// The note data of a placed note shape; nullptr for other shapes.
TCaNoteShapeData* NoteDataOf(TCaBaseShape* Shape);
// The controls' values from the note data.
TNoteFormat ReadNoteFormat(const TCaNoteShapeData& Data);
// The controls' values into the note data.
void WriteNoteFormat(const TNoteFormat& Format, TCaNoteShapeData& Data);

class TNoteCompPropShow {
public:
    explicit TNoteCompPropShow(TNoteCompPropertiesFrame& Frame) : FFrame(Frame) {}

    // False when either is missing; binds the frame with a memento.
    bool LoadComponent(TCaComponent* Component, TCaProject* Project, std::uint8_t Mode);
    // The template variant: the template of a note definition, no format.
    bool LoadTemplate(TCaTemplateComponent* Template, TCaProject* Project, std::uint8_t Mode);
    // False unless the shape carries note data; remembers the shape.
    bool BindNoteShape(TCaBaseShape* Shape);
    TCaComponent* GetComponent() const { return FComponent; }
    TCaProject* GetProject() const { return FProject; }
    TCaBaseShape* GetNoteShape() const { return FShape; }
    const std::vector<std::string>& DefinitionIDs() const { return FDefinitionIDs; }

    // OK: false (nothing changed) when the user keeps the dialog open over
    // invalid expressions; else the format is written, the kinds registered,
    // the other floors take the parameters, the project recalculates and the
    // observers hear of it with Sender.
    bool Apply(const TNoteFormat& Format, TObject* Sender);
    // Every close but OK: sub-components leave their definitions, the frame
    // restores its memento, and they are offered their definitions again.
    void CancelChanges();

    std::function<bool(const std::string& Text)> OnConfirm;

private:
    TNoteCompPropertiesFrame& FFrame;
    bool Load(TCaBaseComponent* Item, TCaProject* Project, std::uint8_t Mode);
    void RemoveNewEmptyDefinitions();

    TCaBaseComponent* FItem = nullptr;
    TCaComponent* FComponent = nullptr;
    TCaTemplateComponent* FTemplate = nullptr;
    TCaProject* FProject = nullptr;
    TCaBaseShape* FShape = nullptr;
    std::vector<std::string> FDefinitionIDs;
    std::uint8_t FMode = 0;
};

} // namespace kvld
