#pragma once
// The undo state of a parameterized shape: its scalar fields and flags, one
// memento per owned list and the class name of the shape it was taken from.
#include "BusiModel/Foundation/unCaMemento.h"

#include <memory>

class TCaPointListMemenTo;
#include <string>

class TCaParameterizeShapeParamListMemenTo;
class TCaCompDigShapeParamListMemenTo;
class TCaParameterizeShapeSteelParamListMemenTo;
class TCaParameterizeShapeHoopSteelParamListMemenTo;
class TCaParameterizePointListMemenTo;
class TCaParamDrawingListMemenTo;
class TCaParameterizeCategoryListMemenTo;
class TCaParamExtendAreaListMemenTo;

class TCaListParameterizeShapeMemenTo : public TCaBaseItemMemoTo {
    KVLD_CLASS(TCaListParameterizeShapeMemenTo, TCaBaseItemMemoTo)

public:
    TCaListParameterizeShapeMemenTo();
    ~TCaListParameterizeShapeMemenTo() override;

    // Only a parameterized shape is saved; other objects are ignored.
    void SaveState(TObject* Object) override;
    // Writes the fields back and restores every list; the class name is not used.
    void RestoreState(TObject* Object) override;

    const std::string& GetShapeClassName() const { return FClassName; }

private:
    std::int32_t FShapeKind = 0;
    double FBasePointX = 0;
    double FBasePointY = 0;
    double FAngle = 0;
    bool FIWWW = false;
    double FOffsetX = 0;
    double FOffsetY = 0;
    bool FCalculated = false;
    bool FInCalculation = false;
    std::string FClassName;
    std::unique_ptr<TCaParameterizeShapeParamListMemenTo> FParams;
    std::unique_ptr<TCaCompDigShapeParamListMemenTo> FDigShapeParams;
    std::unique_ptr<TCaParameterizeShapeSteelParamListMemenTo> FSteelParams;
    std::unique_ptr<TCaParameterizeShapeHoopSteelParamListMemenTo> FHoopSteelParams;
    std::unique_ptr<TCaParameterizeShapeParamListMemenTo> FResults;
    std::unique_ptr<TCaParameterizePointListMemenTo> FOutlinePoints;
    std::unique_ptr<TCaParameterizePointListMemenTo> FPegPoints;
    std::unique_ptr<TCaParamDrawingListMemenTo> FDrawing;
    std::unique_ptr<TCaPointListMemenTo> FCustomPoints;
    std::unique_ptr<TCaParamExtendAreaListMemenTo> FExtendAreas;
    std::unique_ptr<TCaParameterizeCategoryListMemenTo> FCategories;
};
