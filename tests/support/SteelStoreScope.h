/*
 * Swaps the content of the one shared steel store for an empty one while the scope lives. The
 * constructor saves the store to one temporary folder, empties it and points it at a second; the
 * destructor empties it again, loads the saved file and puts the former folder back. Figure fills
 * the store in between.
 */
#pragma once
// The run's standard steel store emptied for a test and writing into a
// temporary folder; what it held comes back afterwards.
#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "BusiModel/SteelShapes/unCaSteelStoreDrawingShape.h"
#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeLine.h"
#include "BusiModel/SteelShapes/unCaSysSteelBusiType.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace kvld::test {

class TSteelStoreScope {
public:
    TSteelStoreScope() : FFolder(Store().GetFolder())
    {
        RegisterSteelFigureClasses();
        Store().SaveToFolder(FKept.Path());
        // Must follow the save, which would otherwise keep an empty store.
        Empty();
        Store().SetFolder(FTemp.Path());
    }
    ~TSteelStoreScope()
    {
        // Drops what the test added before the kept content is loaded.
        Empty();
        Store().LoadFromFile(FKept.Path() / Store().GetFileName());
        Store().SetFolder(FFolder);
    }
    TSteelStoreScope(const TSteelStoreScope&) = delete;
    TSteelStoreScope& operator=(const TSteelStoreScope&) = delete;

    static TCaSteelStore& Store() { return GetSteelStore(); }
    std::filesystem::path File() const { return FTemp.Path() / "文件" / "钢筋库.xml"; }
    // A figure sketched as one line, added to the store.
    static TCaSysStoreSteel* Figure(const char* Name, const char* Bended, const char* Kink, const char* Formula = "")
    {
        auto figure = MakeObject<TCaSysStoreSteel>();
        figure->SetCode(Name);
        figure->SetName(Name);
        figure->SetBended(Bended);
        figure->SetKink(Kink);
        figure->SetFormula(Formula);
        TCaSteelStoreDigitizerShape* line =
            figure->GetSteelCanvas()->AddDigitizerShape(TCaSteelStoreShapeLine::StaticClassInfo());
        line->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), 0, 0);
        line->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), 1000, 500);
        // Taken before release, which leaves the smart pointer null; the caller gets a pointer for
        // access only, since the figure has been handed to the store.
        TCaSysStoreSteel* added = figure.get();
        Store().Add(figure.release());
        return added;
    }

private:
    static void Empty()
    {
        // The bended list is cleared by its own call, besides the store's figures.
        Store().Clear();
        Store().GetBendedList()->Clear();
    }

    std::filesystem::path FFolder;
    // Members outlive the destructor's body, so this folder object still exists when the body
    // loads from its path.
    TTempFolder FKept;
    TTempFolder FTemp;
};

} // namespace kvld::test
