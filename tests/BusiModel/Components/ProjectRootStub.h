/*
 * Gives components a project above them without a real project: the class is at once a base item,
 * its own project interface and a component list owner. Tests set the public fields directly and
 * the overrides read them at the time of the call, so a change shows at the next query.
 * Registering an ID path and marking the project dirty do nothing here, so a path resolves only
 * once a test has put it into Paths.
 */
#pragma once
// A project root for the component tests: it answers its operation state and
// the version of the file being read, resolves the ID paths the test maps, and
// records the current discipline and the kinds it learns.
#include "BusiModel/Components/unCaComponentListOwnerIntf.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kvld::test {

class TProjectRootStub : public TCaBaseItem, public ICaProject, public ICaComponentListOwner {
    KVLD_CLASS(TProjectRootStub, TCaBaseItem)

public:
    int State = 0;
    std::string Version = "1.00.0015";
    std::string Spec = "土建";
    std::vector<std::string> Kinds;
    // std::less<> lets find take a string_view without building a std::string. The map holds plain
    // pointers and frees nothing, so the objects must outlive their lookups.
    std::map<std::string, TObject*, std::less<>> Paths;

    ICaProject* ProjectIntf() override { return this; }
    TObject* FindByIDPath(std::string_view Path) override
    {
        const auto found = Paths.find(Path);
        return found == Paths.end() ? nullptr : found->second;
    }
    void SetDirty(bool) override {}
    int GetOperState() const override { return State; }
    void SetOperState(int Value) override { State = Value; }
    void RegisterIDPath(std::string_view, TObject*) override {}
    void UnregisterIDPath(std::string_view) override {}
    using TCaBaseItem::RegisterIDPath;
    using TCaBaseItem::UnregisterIDPath;
    std::string GetProjectFolder() const override { return {}; }
    std::string GetFileVersion() const override { return Version; }
    std::string GetUnit() const override { return "mm"; }
    int GetFloorCount() const override { return 0; }
    int GetBasementFloorCount() const override { return 0; }
    std::string GetQDYear() const override { return {}; }
    std::string GetQDLibName() const override { return {}; }
    const ICaWallThickTable* GetWallThickTable() const override { return nullptr; }
    std::string GetCurPrjSpec() const override { return Spec; }
    void SetCurPrjSpec(std::string_view Value) override { Spec = Value; }
    void RegisterCompKind(std::string_view S, std::string_view C, std::string_view Sub) override
    {
        // Repeated kinds are kept, in call order, so a test sees every registration. An empty Sub
        // still leaves its slash, as in "土建/梁/".
        Kinds.push_back(std::string(S) + "/" + std::string(C) + "/" + std::string(Sub));
    }
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TProjectRootStub, TCaBaseItem, nullptr, {})
