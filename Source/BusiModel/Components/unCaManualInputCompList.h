#pragma once
// The components entered by hand in a table instead of being drawn: a component
// list of its own element, kept in a file of its own, sorted by kind and name.
// Every change marks the project modified.
#include "BusiModel/Components/unCaComponentList.h"

#include <string>
#include <string_view>

class TCaManualInputCompList : public TCaComponentList {
    KVLD_CLASS(TCaManualInputCompList, TCaComponentList)

public:
    TCaManualInputCompList() : TCaComponentList("INCOMPLIST") {}

    // The component list's Add, then SortEntries; the index Add gave.
    int Add(TObject* Item) override;
    void Insert(int Index, TObject* Item) override;
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    void Clear() override;
    // The list's steel is its atlas steel: every entry whose atlas changed gets
    // its bars made from the atlas and loses the flag (the calculation the
    // steel subsystem installs). Answers 0.
    int RefreshSteel() override;

    // By each entry's sort priority (a component without one counts 0), smaller
    // first, then by name with CompareText. Nothing while undo or redo is
    // applied.
    void SortEntries();

    // Name when no entry (nor a first-level sub-component of one) bears it in
    // any letter case; otherwise its trailing number is increased ("1" appended
    // when it has none), and again while one bears the candidate in any case.
    // Used when an entry is added or copied and when projects are merged.
    std::string MakeUniqueName(std::string_view Name) const;
};
