#pragma once
// The view model of the template editing dialogs: for one template, row lists
// of its parameters and of its section shape's parameters, digitizer-shape
// parameters and steel parameters, each row one parameter with its old name and
// an edit state. Nothing here is stored in a file.
#include "BusiModel/Components/unCaParamViewRowsIntf.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaBaseView : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaBaseView, TCaDefaultBaseItemList)

public:
    std::string GetOldName() const { return FOldName.str(); }
    void SetOldName(std::string_view Value) { FOldName = Value; }
    std::string GetRightAboutTemplateGUID() const { return FTemplateGUID.str(); }
    void SetRightAboutTemplateGUID(std::string_view Value) { FTemplateGUID = Value; }
    std::string GetRightAboutTempCompIdPath() const { return FTempCompIdPath.str(); }
    void SetRightAboutTempCompIdPath(std::string_view Value) { FTempCompIdPath = Value; }
    // The model object the view stands for; not owned.
    TObject* GetDataObject() const { return FDataObject; }
    void SetDataObject(TObject* Value) { FDataObject = Value; }
    TStateType GetState() const { return FState; }
    void SetState(TStateType Value) { FState = Value; }

private:
    kvld::PageString FOldName;
    kvld::PageString FTemplateGUID;
    kvld::PageString FTempCompIdPath;
    TObject* FDataObject = nullptr;
    TStateType FState = stNone;
};

// One parameter of any of the four kinds.
class TCaParamViewItem : public TCaBaseView {
    KVLD_CLASS(TCaParamViewItem, TCaBaseView)
};

// Rows of a parameter list of one class. The list classes are named, so that
// the rows of the shape's lists are built without this folder depending on
// the shapes.
class TCaParamRowList : public TCaBaseView {
    KVLD_CLASS(TCaParamRowList, TCaBaseView)

public:
    // When the data object is a list of the expected class: for each parameter
    // of the expected class, in order, its edit state is reset and a row with
    // its code as name and old name, state stNone and the parameter as data
    // object is appended. Other entries are skipped.
    void BuildRows();

protected:
    TCaParamRowList(const char* ListClass, const char* ParamClass) : FListClass(ListClass), FParamClass(ParamClass) {}

private:
    const char* FListClass;
    const char* FParamClass;
};

class TCaParamViewItemList : public TCaParamRowList {
    KVLD_CLASS(TCaParamViewItemList, TCaParamRowList)

public:
    TCaParamViewItemList() : TCaParamRowList("TCaCompParamList", "TCaCompParam") {}
};

class TCaShapeParamList : public TCaParamRowList {
    KVLD_CLASS(TCaShapeParamList, TCaParamRowList)

public:
    TCaShapeParamList() : TCaParamRowList("TCaParameterizeShapeParamList", "TCaParameterizeShapeParam") {}
};

class TCaDigShapeParamList : public TCaParamRowList {
    KVLD_CLASS(TCaDigShapeParamList, TCaParamRowList)

public:
    TCaDigShapeParamList() : TCaParamRowList("TCaCompDigShapeParamList", "TCaCompDigShapeParam") {}
};

class TCaSteelParamViewItemList : public TCaParamRowList {
    KVLD_CLASS(TCaSteelParamViewItemList, TCaParamRowList)

public:
    TCaSteelParamViewItemList() : TCaParamRowList("TCaCompSteelParamList", "TCaCompSteelParam") {}
};

// The view of one template component.
class TCaCompViewItem : public TCaBaseView, public ICaParamViewRows {
    KVLD_CLASS(TCaCompViewItem, TCaBaseView)

public:
    // ---- ICaParamViewRows: the parameter rows ----
    int GetParamRowCount() override { return FParams.GetCount(); }
    TCaBaseItem* GetParamRow(int Index) override { return dynamic_cast<TCaBaseView*>(FParams.GetItem(Index)); }
    int GetParamRowState(int Index) override;
    TObject* GetParamRowData(int Index) override;

    TCaParamViewItemList& GetParamViewItemList() { return FParams; }
    TCaShapeParamList& GetShapeParamList() { return FShapeParams; }
    TCaDigShapeParamList& GetDigShapeParamList() { return FDigShapeParams; }
    TCaSteelParamViewItemList& GetSteelParamViewItemList() { return FSteelParams; }
    bool GetChanged() const { return FChanged; }
    void SetChanged(bool Value) { FChanged = Value; }

    // Nothing for nil. Otherwise the view stands for the template (name and old
    // name its name, state stNone), the parameter rows for its parameter list,
    // the flag is cleared and the rows are built. The shape's three lists get
    // their data objects once section shapes offer their parameter lists; until
    // then they stay empty.
    void Load(TObject* Template);

private:
    TCaParamViewItemList FParams;
    TCaShapeParamList FShapeParams;
    TCaDigShapeParamList FDigShapeParams;
    TCaSteelParamViewItemList FSteelParams;
    bool FChanged = false;
};
