#pragma once
// The registry of drawable shape classes by name, through which shape lists
// make copies of their shapes. Classes are kept sorted by their upper-cased
// names and found by halving.
#include "BusiModel/Shapes/kvldUpperNameRegistry.h"
#include "Platform/Core/kvldClassInfo.h"

#include <memory>
#include <string>
#include <string_view>

class TCaBaseItem;

class TCaShapeFactory {
public:
    virtual ~TCaShapeFactory() = default;

    virtual std::string NormalizeName(std::string_view Name) const { return FClasses.NormalizeName(Name); }
    // The sorted index; -1, nothing inserted, for a name registered already.
    virtual int RegisterClass(const kvld::TClassInfo& Class) { return FClasses.Register(&Class); }
    virtual void UnregisterClass(const kvld::TClassInfo& Class) { FClasses.Unregister(&Class); }
    virtual int GetCount() const { return FClasses.Count(); }
    virtual int IndexOfName(std::string_view Name) const { return FClasses.IndexOfName(Name); }
    virtual const kvld::TClassInfo* GetClass(int Index) const { return FClasses.Get(Index); }
    virtual const kvld::TClassInfo* FindClass(std::string_view Name) const { return FClasses.Find(Name); }
    // A new shape of the named class; nullptr for a name not registered.
    virtual std::unique_ptr<TCaBaseItem> CreateByName(std::string_view Name) const;

private:
    static std::string_view NameOf(const kvld::TClassInfo& Class) { return Class.FName; }
    kvld::TUpperNameRegistry<kvld::TClassInfo, &TCaShapeFactory::NameOf> FClasses;
};

// The factory of the current application context.
TCaShapeFactory& GetShapeFactory();
int RegisterShapeClass(const kvld::TClassInfo& Class);
void UnregisterShapeClass(const kvld::TClassInfo& Class);

namespace kvld {
// Registers the plan shape and the assistant shape in the shape factory, and
// the note classes in the item factory; called at start-up and in test set-up.
void RegisterSheetShapeClasses();
} // namespace kvld
