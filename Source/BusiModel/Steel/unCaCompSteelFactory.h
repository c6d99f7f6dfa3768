#pragma once
// The registries through which the steel model finds its classes by kind word,
// never naming them: a component word (sub-class, else category) gives the bar
// factory of the component family, and the family's factory gives the bar class
// of a bar kind word ("面筋", "负筋", ...). Both are filled by registration at
// start-up; a later registration of a word hides an earlier one until removed.
#include "BusiModel/Rules/kvldCalcClassTable.h"
#include "Platform/Core/TObject.h"

#include <memory>
#include <string_view>

class TCaBaseCompSteel;

// The bar factory of one component family. Every family class keeps one table
// of its own, which every object of the class reaches.
class TCaBaseCompSteelFactory : public TObject {
    KVLD_CLASS(TCaBaseCompSteelFactory, TObject)

public:
    void RegisterClass(const kvld::TClassInfo& SteelClass, std::string_view SteelKind);
    void UnregisterClass(std::string_view SteelKind);
    // The bar class of the kind word; nullptr when none. A family may answer
    // one class for every word.
    virtual const kvld::TClassInfo* FindClass(std::string_view SteelKind) const;
    // A new bar of the class FindClass answers; nullptr when none.
    std::unique_ptr<TCaBaseCompSteel> CreateSteel(std::string_view SteelKind) const;

protected:
    using TTable = kvld::TCalcClassTable<TCaBaseCompSteel>;
    virtual TTable& Table() const = 0;
};

// A family's factory class: its table is the one shared by the class.
template <class TFamily> class TCaCompSteelFactoryOf : public TCaBaseCompSteelFactory {
public:
    // The family's shared factory.
    static TFamily& GetInstance()
    {
        static TFamily instance;
        return instance;
    }

protected:
    TTable& Table() const override
    {
        static TTable table("钢筋工厂只能登记钢筋类!");
        return table;
    }
};

// Declares the bar factory class of one component family.
#define KVLD_COMP_STEEL_FACTORY(Cls)                                             \
    class Cls : public TCaCompSteelFactoryOf<Cls> {                              \
        KVLD_CLASS(Cls, TCaBaseCompSteelFactory)                                 \
    }

KVLD_COMP_STEEL_FACTORY(TCaPillarCompSteelFactory);
KVLD_COMP_STEEL_FACTORY(TCaGirderCompSteelFactory);
KVLD_COMP_STEEL_FACTORY(TCaLGirderCompSteelFactory);
KVLD_COMP_STEEL_FACTORY(TCaWallCompSteelFactory);
KVLD_COMP_STEEL_FACTORY(TCaJCLCompSteelFactory);
KVLD_COMP_STEEL_FACTORY(TCaTTJCompSteelFactory);
KVLD_COMP_STEEL_FACTORY(TCaBoardCompSteelFactory);
KVLD_COMP_STEEL_FACTORY(TCaRaftBoardCompSteelFactory);

// Component word to bar factory class.
class TCaCompSteelFactoryFactory {
public:
    TCaCompSteelFactoryFactory() = default;
    TCaCompSteelFactoryFactory(const TCaCompSteelFactoryFactory&) = delete;
    TCaCompSteelFactoryFactory& operator=(const TCaCompSteelFactoryFactory&) = delete;

    void RegisterClass(const kvld::TClassInfo& FactoryClass, std::string_view Word) { FClasses.Register(FactoryClass, Word); }
    void UnregisterClass(std::string_view Word) { FClasses.Unregister(Word); }
    const kvld::TClassInfo* FindClass(std::string_view Word) const { return FClasses.Find(Word); }
    // A new factory object of the class registered for the sub-class, else for
    // the category; nullptr when neither is. It reaches its family's table.
    std::unique_ptr<TCaBaseCompSteelFactory> CreateFactory(std::string_view Category, std::string_view SubClass) const
    {
        return FClasses.Create({SubClass, Category});
    }

private:
    kvld::TCalcClassTable<TCaBaseCompSteelFactory> FClasses{"钢筋工厂登记的类必须是TCaBaseCompSteelFactory!"};
};

TCaCompSteelFactoryFactory& GetCompSteelFactoryFactory();

// The family factories under their component words, once at start-up.
void RegisterCompSteelFactoryClasses();
