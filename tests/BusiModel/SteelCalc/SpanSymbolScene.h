#pragma once
// A beam of the notation scene inside a project that finds drawn hanging-bar
// and additional-hoop symbols by their ID paths; the symbols record leaving
// their sheet and carry their link to a bar section shape.
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SteelCalc/kvldSpanSymbols.h"
#include "BusiModel/SteelCalc/unCaHangSteelAnalysisClasses.h"
#include "GirderNotationScene.h"

#include <map>
#include <memory>
#include <string>

namespace kvld::test {

class TSpanSymbol : public TObject, public ICaLabelSteelShape, public ICaSteelSymbolLink {
public:
    void RemoveFromSheet() override { FRemoved = true; }
    void SetLabelFlag(bool) override {}
    std::string GetLinkPath() const override { return FLink; }
    void SetLinkPath(std::string_view Path) override { FLink = Path; }

    bool FRemoved = false;
    std::string FLink;
};

class TSymbolProject : public TCaProject {
public:
    TObject* FindByIDPath(std::string_view Path) override
    {
        const auto found = FSymbols.find(std::string(Path));
        return found == FSymbols.end() ? TCaProject::FindByIDPath(Path) : found->second.get();
    }
    std::map<std::string, std::unique_ptr<TSpanSymbol>> FSymbols;
};

class SpanSymbolScene : public GirderNotationScene {
protected:
    void SetUp() override
    {
        GirderNotationScene::SetUp();
        RegisterHangSteelAnalysisClasses();
        FGirder->SetOwner(&FProject);
    }
    void TearDown() override
    {
        // The fake girder counts spans as children it does not hold.
        FGirder->FChildren = 0;
        FGirder->SetOwner(nullptr);
        UnregisterHangSteelAnalysisClasses();
        GirderNotationScene::TearDown();
    }

    // A symbol the project finds under the path, tied to Link.
    TSpanSymbol& AddSymbol(const std::string& Path, std::string Link = "link")
    {
        auto& symbol = FProject.FSymbols[Path];
        symbol = std::make_unique<TSpanSymbol>();
        symbol->FLink = std::move(Link);
        return *symbol;
    }

    TSymbolProject FProject;
};

} // namespace kvld::test
