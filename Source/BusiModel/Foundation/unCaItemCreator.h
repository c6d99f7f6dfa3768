#pragma once
// A model item that stands for a class of items to be created, as lists and
// trees show it. It has no code or name of its own.
#include "BusiModel/Foundation/unCaNotification.h"

#include <string>
#include <string_view>

class ICaItemCreator {
public:
    virtual const kvld::TClassInfo* GetItemClass() const = 0;
    virtual void SetItemClass(const kvld::TClassInfo* Class) = 0;

protected:
    ~ICaItemCreator() = default;
};

class TCaItemCreator : public TCaBaseItemNotify, public ICaItemCreator {
    KVLD_CLASS(TCaItemCreator, TCaBaseItemNotify)

public:
    TCaItemCreator() = default;

    const kvld::TClassInfo* GetItemClass() const override { return FItemClass; }
    void SetItemClass(const kvld::TClassInfo* Class) override { FItemClass = Class; }

    std::string GetCode() const override { return {}; }
    void SetCode(std::string_view) override {}
    std::string GetName() const override { return {}; }
    void SetName(std::string_view) override {}
    bool GetExpanded() const override { return false; }

    // Equal to a creator of the same class whose item class has the same name.
    bool Equals(TObject* Other) override;

private:
    const kvld::TClassInfo* FItemClass = nullptr;
};
