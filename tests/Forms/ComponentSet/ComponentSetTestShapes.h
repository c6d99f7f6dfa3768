#pragma once
// A store of stored section shapes over an empty folder, given only the
// system shapes "矩形" and "圆形" of the concrete pillars, and a chooser
// double that answers for the picture list.
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Forms/ComponentSet/kvldSectionChooser.h"
#include "support/TempFolder.h"

#include <memory>
#include <string_view>

namespace kvld::test {

struct TPillarShapeStore {
    TPillarShapeStore()
    {
        for (const char* name : {"TCaRectangleParameterizeShape", "TCaRoundParameterizeShape"}) {
            std::unique_ptr<TCaListParameterizeShape> shape = NewShape(name);
            shape->SetCategoryValue("柱", "砼柱");
            FStore->GetSystemList().Add(shape.release());
        }
    }
    TCaListParameterizeShape* Shape(std::string_view Name) const { return FStore->FindShape("柱", "砼柱", Name); }

    TTempFolder FFolder;
    std::unique_ptr<TCaParameterizeShapeStore> FStore = std::make_unique<TCaParameterizeShapeStore>(FFolder.Path());
};

// Answers with Shape (accepted) or cancels, and counts the questions.
struct TChooserDouble {
    kvld::TSectionChooser Chooser()
    {
        return [this](QWidget*, TCaProject*, TCaSysComponentSet*) {
            ++FAsked;
            return kvld::TSectionChoice{FAccept, FShape};
        };
    }
    bool FAccept = false;
    TCaListParameterizeShape* FShape = nullptr;
    int FAsked = 0;
};

} // namespace kvld::test
