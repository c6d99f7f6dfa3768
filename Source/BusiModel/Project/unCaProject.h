#pragma once
// The root of every model item. Items reach it by walking their owners and use it
// only through its interfaces: dirty flag, operation state, the ID generator, the
// ID-path registry, precision and the copy map of paste.
//
// The ID-path registry is a cache in front of the walk through the owned lists.
// Its pointers are trusted only while they can still be right: the cache is
// emptied whenever the undo store has written pages back (undo, redo, rollback
// make objects appear and vanish without constructors or destructors), and a hit
// counts only when the object still has that path and every list above it still
// holds it (an edit that may be undone unlinks removed objects without freeing
// them). Anything else falls back to the walk.
#include "BusiModel/Foundation/unCaIDGenerator.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ICaSheetFloorRanges;
class TCaCompBusiType;
class TCaCompLabelKeyBoardList;
class TCaItemIDPathHash;
class TCaPrecisionList;
class TCaProjectSettingsMngrs;

class TCaProject : public TCaBaseItemNotify,
                   public ICaProject,
                   public ICaIDGeneratorOwner,
                   public ICaPrecisionCtrl,
                   public ICaCopyMap {
    KVLD_CLASS(TCaProject, TCaBaseItemNotify)

public:
    TCaProject();
    ~TCaProject() override;

    // Takes the project's own ID from its generator.
    void InitID() override;

    // Looks into the lists the project owns.
    TObject* FindByIDPath(std::string_view Path) override;
    TObject* FindChildByID(std::string_view ID) override;
    TObject* FindByID(std::string_view ID) override;

    // ICaProject
    void SetDirty(bool Modified) override;
    int GetOperState() const override { return FOperState; }
    void SetOperState(int State) override;
    void RegisterIDPath(std::string_view Path, TObject* Item) override;
    void UnregisterIDPath(std::string_view Path) override;
    std::string GetProjectFolder() const override { return FProjectFolder; }
    std::string GetFileVersion() const override { return FFileVersion; }
    std::string GetUnit() const override { return FUnit; }
    // Of the component floors of the type list.
    int GetFloorCount() const override;
    int GetBasementFloorCount() const override;
    using TCaBaseItem::RegisterIDPath;
    using TCaBaseItem::UnregisterIDPath;

    // ICaIDGeneratorOwner
    std::uint32_t NextID() override { return FIDGenerator->NextID(); }
    std::uint32_t CurrentID() override { return 0; }
    TCaIDGenerator& IDGenerator() { return *FIDGenerator; }

    // ICaPrecisionCtrl: the digits of the project's precision list.
    int GetPrecision(TObject* Item, std::string_view PrecisionName, std::string_view UnitName) override;
    TCaPrecisionList* GetPrecisionList() const { return FPrecisionList.get(); }

    // The label toggles of the drawing board; all off for a new project.
    TCaCompLabelKeyBoardList* GetCompLabelKeyBoardList() const { return FCompLabels.get(); }
    bool IsLabelShown(std::string_view Category, std::string_view Subclass) const;

    // The ID-path cache (1024 slots at creation).
    TCaItemIDPathHash& IDPathHash();
    using TCaBaseItem::GetPrecision;

    // ICaCopyMap
    void RegisterCopy(TObject* Source, TObject* Copy) override;
    TObject* FindCopy(TObject* Source) override;

    // The project's settings manager, created with the project.
    TCaProjectSettingsMngrs* GetProjectSettingsMngrs() const { return FProjectSettingsMngrs.get(); }

    // The type list, made on first use.
    TCaCompBusiType& GetCompTypeList();
    // A new project without building storeys gets the foundation floor and the
    // first storey; then the floor mediator runs.
    void InitNewProjectFloors();
    // The floor mediator over the type list and the drawing sheets' floor ranges.
    void RunFloorMediator();
    // Where the drawing sheets' floor ranges come from; not owned, may be nullptr.
    void SetSheetFloorRanges(const ICaSheetFloorRanges* Sheets) { FSheetFloorRanges = Sheets; }

    bool Modified() const { return FModified; }
    bool SaveFailed() const { return FSaveFailed; }
    void SetProjectFolder(std::string Folder) { FProjectFolder = std::move(Folder); }
    void SetFileVersion(std::string Version) { FFileVersion = std::move(Version); }
    void SetUnit(std::string Unit) { FUnit = std::move(Unit); }

    // Called with the new flag when the modified flag changes.
    std::function<void(bool)> OnDirtyCheck;
    // Called with the project while it is modified, at every change.
    std::function<void(TCaProject*)> OnDataChanged;

    // Its own element: the unit UT, "毫米" in files that carry none.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    // Takes ownership of a list the project keeps; the list gets the project as owner.
    TCaBaseItem* AdoptList(TCaBaseItem* List);
    int OwnedListCount() const { return static_cast<int>(FOwnedLists.size()); }
    TCaBaseItem* OwnedList(int Index) const { return FOwnedLists.at(static_cast<std::size_t>(Index)).get(); }

private:
    // A cached object that still lies at Path in this project.
    bool IsLiveAt(TObject* Item, std::string_view Path) const;
    bool IsOwnChild(const TObject* Child) const;

    // First: items unregister with it until the last owned object has gone.
    std::unique_ptr<TCaItemIDPathHash> FIDPathHash;
    std::uint64_t FIDPathRestoreSerial = 0;
    std::unique_ptr<TCaIDGenerator> FIDGenerator;
    std::unique_ptr<TCaPrecisionList> FPrecisionList;
    std::unique_ptr<TCaCompLabelKeyBoardList> FCompLabels;
    std::unique_ptr<TCaProjectSettingsMngrs> FProjectSettingsMngrs;
    std::vector<std::unique_ptr<TCaBaseItem>> FOwnedLists;
    std::unique_ptr<TCaCompBusiType> FCompTypeList;
    const ICaSheetFloorRanges* FSheetFloorRanges = nullptr;
    std::unordered_map<TObject*, TObject*> FCopyMap;
    bool FModified = false;
    int FOperState = posIdle;
    bool FSaveFailed = false;
    std::string FProjectFolder;
    std::string FFileVersion;
    std::string FUnit = "mm";
};
