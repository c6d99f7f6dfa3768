#pragma once
// The per-kind extra data of a plan shape (side, fill-up, extend and steel point
// lists, extend areas), stored as "ExShapeData" with its class name in
// ExtendType, and the registry that makes the kinds by that name. The plain kind
// holds nothing.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Shapes/kvldUpperNameRegistry.h"

#include <memory>
#include <string>
#include <string_view>

class TCaDigitizerExtendAreaList;
class TCaDigitizerPointList;
class TCaFillUpPointList;

class TCaExtendShapeData : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaExtendShapeData, TCaPersistentBaseItem)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaExtendShapeData() = default;

    // The lists a kind owns; nullptr for the lists it has not.
    virtual TCaDigitizerPointList* GetLeftSidePointList() { return nullptr; }
    virtual TCaDigitizerPointList* GetRightSidePointList() { return nullptr; }
    virtual TCaFillUpPointList* GetFillUpPointList() { return nullptr; }
    virtual TCaDigitizerPointList* GetExtendPointList() { return nullptr; }
    virtual TCaDigitizerPointList* GetSteelPointList() { return nullptr; }
    virtual TCaDigitizerExtendAreaList* GetExtendAreaList() { return nullptr; }
    // The class of the undo memento of the kind (the plain kind's holds nothing).
    virtual const kvld::TClassInfo& GetMementoClass();

    // Each kind copies its own fields.
    void Assign(TObject*) override {}
    std::string GetElementName() override { return "ExShapeData"; }
    // <ExShapeData [own attributes] ExtendType>[own children]</ExShapeData>
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes&) override {}

protected:
    virtual void AppendOwnAttributes(std::string&) {}
    virtual void WriteOwnChildren(kvld::TStream*) {}
    // Empties List and lets it read the child element.
    static void ReadListChild(TCaPersistentBaseItem& List, const TCaSAXAttributes& Attributes, TObject*& Child);
};

class TCaExtendShapeDataFactory {
public:
    virtual ~TCaExtendShapeDataFactory() = default;

    virtual std::string NormalizeName(std::string_view Name) const { return FClasses.NormalizeName(Name); }
    virtual int GetCount() const { return FClasses.Count(); }
    virtual int IndexOfName(std::string_view Name) const { return FClasses.IndexOfName(Name); }
    virtual const kvld::TClassInfo* GetClass(int Index) const { return FClasses.Get(Index); }
    // The sorted index; -1, nothing inserted, for a name registered already.
    virtual int RegisterClass(const kvld::TClassInfo& Class) { return FClasses.Register(&Class); }
    virtual void UnregisterClass(const kvld::TClassInfo& Class) { FClasses.Unregister(&Class); }
    virtual const kvld::TClassInfo* FindClass(std::string_view Name) const { return FClasses.Find(Name); }
    // A new instance of the class of that name (any letter case); nullptr for a
    // name not registered.
    virtual std::unique_ptr<TCaExtendShapeData> CreateByName(std::string_view Name) const;

private:
    static std::string_view NameOf(const kvld::TClassInfo& Class) { return Class.FName; }
    kvld::TUpperNameRegistry<kvld::TClassInfo, &TCaExtendShapeDataFactory::NameOf> FClasses;
};

// The registry of the current application context.
TCaExtendShapeDataFactory& GetExtendShapeDataFactory();

namespace kvld {
// Registers the plain, area-rectangle and line-area kinds; called at start-up
// and in test set-up. Repeated calls change nothing.
void RegisterExtendShapeDataClasses();
} // namespace kvld
