#pragma once
// The notes and labels of a drawing sheet, stored as the "NoteList" element.
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Shapes/unCaNote.h"

#include <string>
#include <string_view>
#include <vector>

// A sheet's notes and labels, owned in order.
class TCaNoteList : public TCaShapeList {
    KVLD_CLASS(TCaNoteList, TCaShapeList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaNoteList() = default;
    ~TCaNoteList() override;

    // -1, nothing added, unless Item is a note.
    int Add(TObject* Item) override;
    void Insert(int Index, TObject* Item) override;
    // "TCaNoteList的子项必须是TCaBaseItem或其派生类!" for an object that is no model item.
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}
    // Plain notes made of the other list's items.
    void Assign(TObject* Source) override;

    TCaNote* GetNote(int Index) const;
    TCaNote* FindByIDText(std::string_view ID) const;
    // Draws every item but the selected ones, which go to SelectedOut.
    void Draw(kvld::IShapeCanvas& Canvas, std::vector<TCaNote*>& SelectedOut, const kvld::TViewTransform& View);
    // The topmost visible note whose body holds the point.
    TCaNote* FindAt(double X, double Y, double Scale) const;
    void UnselectAll() override;
    void RotateSelected(double CX, double CY, double Angle);
    void RotateAndOffset(bool SelectedOnly, double CX, double CY, double Angle, double DX, double DY);
    void MirrorAboutY(bool SelectedOnly, double V);
    void MirrorAboutX(bool SelectedOnly, double V);
    // The selected items in list order, not owned.
    std::vector<TCaNote*> GetSelectedNotes() const;

    std::string GetElementName() override { return "NoteList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
};
