#pragma once
// The parameter update of projects older than "1.00.0015": the parameters
// that newer versions keep in the parameterized section shape (those relevant
// to deductions, listed per component kind in the old-parameter table) move out
// of the component parameter lists into the shape's own parameters.
#include "Platform/Core/TObject.h"

#include <memory>
#include <string_view>

class TCaBaseParameterizeShape;
class TCaCompDigShapeParam;
class TCaCompParam;
class TCaCompParamList;
class TCaOldParameterizeShapeParamList;
class TCaParameterizeShapeStore;
class TCaProject;

// Whether a project of that file version needs the update.
bool NeedsOldParamListUpdate(std::string_view FileVersion);

class TCaOldPrjParamListUpdater : public TObject {
    KVLD_CLASS(TCaOldPrjParamListUpdater, TObject)

public:
    // The store shapes come from Store (none: no store shape can be made); the
    // codes from the program's old-parameter table unless Codes is given.
    explicit TCaOldPrjParamListUpdater(TCaParameterizeShapeStore* Store = nullptr,
                                       TCaOldParameterizeShapeParamList* Codes = nullptr);

    bool SetProject(TCaProject* Project);
    // The three steps in order; true when each answered true.
    bool Execute();

    // Slabs and rafts: the listed parameters of the first per-floor component
    // go into the instance's shape and leave every per-floor component.
    bool UpdateSlabInstances();
    // Every placed instance: its own listed parameters go into its shape.
    bool UpdateBluePrintComponents();
    // Slab and raft sets: the listed parameters of the current template go
    // into the set's shape.
    bool UpdateComponentSets();

    // A new shape of the stored shape's class assigned from the stored shape
    // named SpecialCode; nullptr without a stored shape or an object.
    std::unique_ptr<TCaBaseParameterizeShape> CreateStoreShape(std::string_view Category, std::string_view SubClass,
                                                               std::string_view SpecialCode);

private:
    bool Lists(std::string_view Category, std::string_view SubClass, std::string_view Code);
    // Visit, from the last to the first, each parameter of Params whose code
    // the kind's code list holds (the visit may delete it).
    template <class TVisit>
    void ForEachListedParam(TCaCompParamList& Params, std::string_view Category, std::string_view SubClass,
                            TVisit Visit);
    // The shape's own parameter from P (added, or updated by code); nullptr
    // for a shape without parameter list.
    static TCaCompDigShapeParam* AddDigShapeParam(TCaBaseParameterizeShape& Shape, TCaCompParam& P);
    // Param takes over the store shape's parameter of its code, when a store
    // shape can be made.
    void TakeStoreParam(TCaCompDigShapeParam& Param, std::string_view Category, std::string_view SubClass,
                        std::string_view SpecialCode);

    TCaProject* FProject = nullptr;
    TCaParameterizeShapeStore* FStore = nullptr;
    TCaOldParameterizeShapeParamList* FCodes = nullptr;
};
