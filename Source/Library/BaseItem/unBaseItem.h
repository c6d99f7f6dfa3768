#pragma once
// The in-house item: a small tree of owned items with published properties by
// name. Settings tables, rule display trees and property rows derive from it.
#include "Library/BaseItem/unBaseItemIntf.h"
#include "Library/BaseItem/unInterfaceRefIntf.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/BaseItem/unObjOperateIntf.h"
#include "Platform/Core/TObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TBaseItem : public TObject, public IInterfaceRef, public IBaseItem, public IObjOperate, public IList {
    KVLD_CLASS(TBaseItem, TObject)

public:
    TBaseItem() = default;
    // Frees the remaining children without asking them (no BeforeRemove).
    ~TBaseItem() override;
    TBaseItem(const TBaseItem&) = delete;
    TBaseItem& operator=(const TBaseItem&) = delete;

    // Called on a child around its insertion into and removal from Sender's
    // children; Sender must be the child's owner (set the owner, then add).
    virtual void BeforeInsert(TObject* Sender, int Index);
    virtual void AfterInsert(TObject* Sender, int Index);
    virtual void BeforeRemove(TObject* Sender);

    // IInterfaceRef
    TObject* GetSelfObject() override { return this; }

    // IBaseItem
    // Copies Expanded, Selected and Tag from another TBaseItem; children are not copied.
    void Assign(TObject* Source) override;
    // Not supported by the base: raises ENotImplemented. Comparable descendants override it.
    bool Equals(TObject* Other) override;
    TObject* GetRoot() override;
    // Nil is allowed; an owner that is no TBaseItem raises "Owner不是TBaseItem".
    // Does not insert the item anywhere.
    void SetOwner(TObject* Owner) override;
    TObject* GetOwner() const override { return FOwner; }
    int GetLevel() override;
    bool GetExpanded() const override { return FExpanded; }
    void Expand(bool Recursive) override;
    void Collapse(bool Recursive) override;
    bool HasChildren() override { return FChildren != nullptr; }
    bool GetSelected() const override { return FSelected; }
    void SetSelected(bool Value) override { FSelected = Value; }
    std::int32_t GetTag() const override { return FTag; }
    void SetTag(std::int32_t Value) override { FTag = Value; }

    // IObjOperate
    void GetPropInfo(std::string_view Name, TFieldInfo& Info) override;
    bool HasProp(std::string_view Name) override;
    int GetPropList(TEPropertyList& List) override;
    int GetProp(std::string_view Name, kvld::TVariant& Value) override;
    int ReadProp(std::string_view Name, kvld::TVariant& Value) override;
    int SetProp(std::string_view Name, const kvld::TVariant& Value) override;

    // IList over the children. Add and Insert take ownership of the item once it
    // is placed; when they refuse or raise, the caller still owns it.
    int Add(TObject* Item) override;
    void Insert(int Index, TObject* Item) override;
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    // Like Remove, but hands the child back to the caller, who then owns it.
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    void Clear() override;
    int GetCount() const override;
    int IndexOf(TObject* Item) const override;
    TObject* GetItem(int Index) const override;
    void SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending) override;

private:
    using TChildList = std::vector<std::unique_ptr<TBaseItem>>;

    // Places an item that passed BeforeInsert; creates the list on first use.
    void PlaceChild(int Index, TBaseItem* Item);
    // Takes the child at Index out of the list (freeing an emptied list).
    std::unique_ptr<TBaseItem> TakeChild(int Index);

    TBaseItem* FOwner = nullptr;
    std::unique_ptr<TChildList> FChildren; // exists only while there are children
    bool FExpanded = false;
    bool FSelected = false;
    std::int32_t FTag = 0;
};
