#pragma once
// The parameter rows of the component property view as a component applies
// them. The view lives with the component definitions, above the components;
// it offers its rows through this interface.
class TCaBaseItem;
class TObject;

class ICaParamViewRows {
public:
    // Edit states of a row.
    static constexpr int kRowDeleted = 1;
    static constexpr int kRowAdded = 2;
    static constexpr int kRowEdited = 3;

    virtual int GetParamRowCount() = 0;
    // The row (its name and code); nullptr outside 0..Count-1.
    virtual TCaBaseItem* GetParamRow(int Index) = 0;
    virtual int GetParamRowState(int Index) = 0;
    // The parameter the row holds; nullptr when it holds none.
    virtual TObject* GetParamRowData(int Index) = 0;

protected:
    ~ICaParamViewRows() = default;
};
