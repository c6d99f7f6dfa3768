#pragma once
// The interfaces of every model item. Like all model interfaces they count no
// references: an object is freed only by its owner.
#include "Library/BaseItem/unBaseItemIntf.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TObject;

class ICaCode {
public:
    virtual std::string GetCode() const = 0;
    virtual void SetCode(std::string_view Value) = 0;

protected:
    ~ICaCode() = default;
};

class ICaOwner {
public:
    virtual void SetOwner(TObject* Owner) = 0;
    virtual TObject* GetOwner() const = 0;

protected:
    ~ICaOwner() = default;
};

// Copy and paste between projects: relatives are the objects an item refers to.
class ICaCopyPaste {
public:
    virtual TObject* GetNextRelative(TObject* After) = 0;
    virtual TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) = 0;
    virtual void LinkRelative(TObject* Copy) = 0;
    virtual void AddRelativeToProject(TObject* TargetProject, TObject* Context, TObject* After, TObject* NewItem,
                                      TObject* SourceItem) = 0;

protected:
    ~ICaCopyPaste() = default;
};

class ICaIDItem {
public:
    virtual void SetIDValue(std::uint32_t Value) = 0;
    virtual std::string GetID() const = 0;
    virtual std::string GetIDPath() const = 0;
    virtual void NewID() = 0;
    virtual TObject* FindByIDPath(std::string_view Path) = 0;
    virtual TObject* FindChildByID(std::string_view ID) = 0;
    virtual TObject* FindByID(std::string_view ID) = 0;

protected:
    ~ICaIDItem() = default;
};

class ICaBaseItem : public IBaseItem {
public:
    // Appends to List every item of the class below (and including) this one; does
    // not descend below a match. Answers whether anything was appended.
    virtual bool CollectByClassName(std::string_view ClassName, std::vector<TObject*>& List) = 0;

protected:
    ~ICaBaseItem() = default;
};
