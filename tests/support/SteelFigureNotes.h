#pragma once
// Text notes written on a standard figure, each a variable of the figure or a
// plain label, as the figure editor's note command leaves them.
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"

#include <initializer_list>
#include <utility>

namespace kvld::test {

inline void AddFigureNotes(TCaSysStoreSteel& Figure, std::initializer_list<std::pair<const char*, bool>> Notes)
{
    TCaSteelStoreShapeNoteList* list = Figure.GetSteelCanvas()->GetSteelNoteShapeList();
    for (const auto& [text, variable] : Notes) {
        auto note = TCaSteelStoreShapeNote::CreateVariable(variable);
        auto properties = MakeObject<TCaSteelPropertyParamList>();
        properties->InitDefaults();
        properties->FindParam("文本内容")->SetValue(text);
        note->SetSteelPropertyParamList(properties.get());
        note->SetOwner(list);
        list->Add(note.release());
    }
}

} // namespace kvld::test
