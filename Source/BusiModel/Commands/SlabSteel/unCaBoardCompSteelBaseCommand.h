#pragma once
// The base of the commands that recognise slab steel on an imported CAD
// drawing. While one runs, the tool window "板筋信息设置" beside the drawing
// shows the project's slab steel name table: the notations a bar without a
// usable label takes (reserved rows such as "负筋") and the short codes a
// drawing's legend defines ("k8" = "A8@180"). A value cell can be picked
// from a text of the drawing, and a bar's label turns into a notation here.
#include "BusiModel/Commands/CadRecognition/unCaDistinguishBaseCommand.h"
#include "BusiModel/Commands/SlabSteel/kvldBoardSteelInfoRows.h"

#include <string>
#include <string_view>

class ICaBoardSteelInfoForm;
class TCaCADDistinguishBase;

class TCaBoardCompSteelBaseCommand : public TCaDistinguishBaseCommand {
    KVLD_CLASS(TCaBoardCompSteelBaseCommand, TCaDistinguishBaseCommand)

public:
    static constexpr const char* kPickValueHint = "请选择需要提取的CAD底图文本内容，右键停止";
    static constexpr const char* kNoAxisNet = "您好，本图纸还未布置轴网；请先布置图纸轴网！";
    static constexpr const char* kPickOutsideWorkArea = "拾取位置不在该区域内,确定提取名称?";
    static constexpr const char* kPickCadText = "请选择正确的CAD文字！";

    TCaBoardCompSteelBaseCommand() = default;
    ~TCaBoardCompSteelBaseCommand() override;

    bool DoStart() override;
    bool DoFinish() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // The reserved rows of the command are added to the project table (each
    // at the top when its code is missing), then every row is listed.
    virtual void LoadInfoRows();
    virtual TCaCADDistinguishBase* GetEngine() { return nullptr; }
    // The prompt while no table value is picked.
    virtual std::string GetPickHint() { return {}; }

    // The last row whose trimmed code is Text exactly; without one false,
    // Notation the text itself.
    static bool LookupCode(std::string_view Text, std::string& Notation);
    static void AddReservedRow(std::string_view Code, std::string_view Expr, std::string_view Scope);
    // The notation of the first listed row of the code; empty without one.
    std::string GetRowValue(std::string_view Code) const;

    // A value cell's pick on the drawing: the window hides until a text is
    // taken or the right button ends it.
    void StartPick(TCaBoardSteelInfoItem* Row, std::string_view FieldName);
    bool IsPickingValue() const { return FTextPickState == -1; }
    bool PickText(const TCaImagePoint& ImagePoint, std::string& Text, int& Index);
    void SetPickedValue(const std::string& Text);
    // The run of notation characters (".", digits, "@", "A" to "E") holding
    // the character at Index (1-based); the whole text for an index outside it.
    static std::string ExtractNotationRun(std::string_view Text, int Index);
    // Label trimmed: empty → the reserved row's value; a table code → its
    // notation; without "@" → the reserved row's value; else the label.
    std::string ResolveNotation(std::string_view ReservedCode, std::string_view Label) const;

    kvld::TBoardSteelInfoRows& GetInfoRows() { return FInfoRows; }
    ICaBoardSteelInfoForm* GetInfoForm() const { return FInfoForm; }
    bool IsInfoComplete() { return FInfoRows.IsComplete(); }
    // Shows the window again (when there is one) and focuses it.
    void ShowInfoForm(bool Focus);

protected:
    // The scope of the rows the other command adds, hidden from this one.
    virtual std::string HiddenScope() const = 0;
    void EndPicking();
    // A left press that picks bars and labels: refused with Incomplete (the
    // window shown and focused) while a reserved row is empty, else a
    // successful PickBar adds the press point; the view takes the focus.
    void PickAtPress(int Shift, int X, int Y, TCaImagePoint ImagePoint, const char* Incomplete);
    virtual bool PickBar(const TCaImagePoint& /*ImagePoint*/) { return false; }
    // A left release: the release point is a second picked point when it
    // differs from the only one in both X and Y.
    void AddReleasePoint(int Shift, int X, int Y, TCaImagePoint ImagePoint);

    // A right release ending a bar pick asks the user, by the engine's pick
    // state: with nothing picked (-2) NothingPicked, with bars but no label
    // (-1) NoLabelPicked, each whether to go on picking; otherwise Generate.
    // Without a view (or a "no") the pick stops. Each command ends as its own.
    struct TPickEndTexts {
        const char* NothingPicked;
        const char* NoLabelPicked;
        const char* Generate;
    };
    enum class TPickEndAnswer { GoOnPicking, Stop, Generate };
    TPickEndAnswer AskAtPickEnd(int PickState, const TPickEndTexts& Texts);

private:
    kvld::TBoardSteelInfoRows FInfoRows;
    ICaBoardSteelInfoForm* FInfoForm = nullptr;
    bool FValueTaken = false;
    int FTextPickState = 0;
    TCaBoardSteelInfoItem* FPickRow = nullptr;
    std::string FPickField;
};
