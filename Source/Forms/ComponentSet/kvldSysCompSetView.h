#pragma once
// What the library set list frame decides: the discipline, category and sub-class
// boxes over the system library's catalogue, the sets of the chosen kind
// (optionally only those with a component of one digitizer type), and the
// kind remembered for the rest of the program run once a set is taken, so
// that the next wizard opens where the user left off. The widget
// (TfrmSysCompSetView) shows it.
#include "BusiModel/ParamShapes/unCaDigitizerType.h"

#include <string>
#include <vector>

class TCaComponentStore;
class TCaProject;
class TCaSysComponentSet;

namespace kvld {

class TSysCompSetView {
public:
    struct TBox {
        std::vector<std::string> Items;
        int Index = -1;
        std::string Text() const;
    };
    // The kind remembered until the program ends.
    struct TMemory {
        std::string Spec;
        std::string Category;
        std::string SubClass;
    };
    static TMemory& Memory();

    // Store stands for the system library. The project's discipline is remembered
    // first when none is yet; answers true.
    bool Setup(TCaProject* Project, TCaComponentStore& Store, TDigitizerType Type, bool Filter);
    // A box's choice changed: the boxes below it and the set list follow.
    void SpecChanged(int Index);
    void CategoryChanged(int Index);
    void SubClassChanged(int Index);
    // The set of the chosen entry (nil for none); a set returned remembers the kind.
    TCaSysComponentSet* GetSelectedSet();

    TBox Spec;
    TBox Category;
    TBox SubClass;
    std::vector<TCaSysComponentSet*> Sets;
    int SetIndex = -1;

private:
    void FillCategories();
    void FillSubClasses();
    void FillSets();

    TCaComponentStore* FStore = nullptr;
    TDigitizerType FType{};
    bool FFilter = false;
};

} // namespace kvld
