#pragma once
// The confirm grid of a table whose columns are a parameter picture's, as its
// command sees it: the program installs a maker at start-up; the grid runs
// without blocking and tells the command through OnClosed each time it hides.
// Dropping the handle frees the grid once its events have run out.
#include <functional>
#include <memory>
#include <string>

class TCaBaseParameterizeShape;
class TCaCADSheetData;
class TCaSysComponentSet;
class TObject;

namespace kvld {

class TCadSheetConfirm;

class IParamShapeConfirmForm {
public:
    virtual ~IParamShapeConfirmForm() = default;
    virtual TCadSheetConfirm& Logic() = 0;
    virtual void SetProject(TObject* Project) = 0;
    // The library entry whose parameter pictures are offered.
    virtual void SetLibraryEntry(TCaSysComponentSet* Entry) = 0;
    virtual void SetOnClosed(std::function<void()> Closed) = 0;
    // The chosen picture; none until the user chooses one.
    virtual TCaBaseParameterizeShape* GetParamShape() const = 0;
    // The grid and its tool bar stay disabled until a picture is chosen.
    virtual void DisableUntilChosen() = 0;
    virtual bool Init(const std::string& Caption, int Kind, bool Split, const TCaCADSheetData* Sheet) = 0;
    virtual void ShowModeless() = 0;
    virtual bool IsVisible() const = 0;
};

using TParamShapeConfirmFormMaker = std::function<std::unique_ptr<IParamShapeConfirmForm>()>;
void SetParamShapeConfirmFormMaker(TParamShapeConfirmFormMaker Maker);
// Nothing without an installed maker.
std::unique_ptr<IParamShapeConfirmForm> MakeParamShapeConfirmForm();

} // namespace kvld
