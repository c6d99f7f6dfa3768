#pragma once
// What the sketch frame decides without its widgets: the parameter picture of
// a section shape fitted into the frame's image, the mapping of image pixels
// to picture points, and the in-place editing of the parameter whose note is
// clicked: the edit box's place, text and visibility, and when its text is
// committed as the parameter's expression.
#include <functional>
#include <string>
#include <string_view>

class TCaListParameterizeShape;
class TCaParameterizeShapeParam;
class TObject;

namespace kvld {

class TSketchMap {
public:
    using TNotifyEvent = std::function<void(TSketchMap& Sender)>;
    // A check of a typed section parameter in place of the program's
    // (ShapeParamValidCheck): false with the message to show, or true with the
    // text in its normal form.
    using TParamCheck = std::function<bool(TCaParameterizeShapeParam& Param, TObject* Owner, std::string& Message,
                                           std::string& Text)>;
    static constexpr int kEnterKey = 13;
    static constexpr int kEscapeKey = 27;

    // The shown shape (not owned) or none; the picture's size is then that of
    // its example picture. Answers true.
    bool SetShape(TCaListParameterizeShape* Shape, bool ReadOnly);
    TCaListParameterizeShape* GetShape() const { return FShape; }
    bool GetReadOnly() const { return FReadOnly; }
    void SetPictureSize(int Width, int Height);

    // The fitted drawing: Scale from the image's size.
    void SetImageSize(int Width, int Height);
    double GetScale() const { return FScale; }
    double GetOffsetX() const;
    double GetOffsetY() const;
    double ImageToPictureX(double X) const { return (X - GetOffsetX()) / FScale; }
    double ImageToPictureY(double Y) const { return (Y - GetOffsetY()) / FScale; }

    // ---- The edit box ----
    bool GetEditVisible() const { return FEditVisible; }
    int GetEditLeft() const { return FEditLeft; }
    int GetEditTop() const { return FEditTop; }
    const std::string& GetEditText() const { return FEditText; }
    // What the user typed.
    void SetEditText(std::string_view Text) { FEditText = Text; }
    void SetEditSize(int Width, int Height);
    TCaParameterizeShapeParam* GetEditParam() const { return FEditParam; }
    bool GetCancelled() const { return FCancelled; }

    // ---- Events of the frame ----
    // A press on the picture at image pixel (X, Y), any button.
    void imgExampleMouseDown(int X, int Y);
    void imgExampleMouseMove();
    void edtParamKeyDown(int Key);
    void edtParamExit();
    // The frame's resize hides the box without committing.
    void FrameResize() { FEditVisible = false; }
    // The box's text checked and made the parameter's expression; the box then
    // hides and the three events fire, all in one undo step "修改参数图" that
    // gives back the shape's sizes (section shapes live outside the undo
    // pages) and what the host keeps. A refusal shows its message, puts the
    // expression back into the box and keeps it open.
    void CommitEdit();

    TParamCheck ParamCheck;
    TNotifyEvent OnParamChanged;
    TNotifyEvent OnParamApplied;
    TNotifyEvent OnBeforeEdit;
    TNotifyEvent OnApplyDone;
    // Inside the step, before the text is stored: a host keeps for undo what
    // it writes outside the undo pages when the edit is followed up.
    TNotifyEvent OnKeepForUndo;

private:
    // A parameter is edited, not cancelled, and its text was changed.
    bool HasPendingEdit() const;
    void Refuse(std::string_view Message);
    static void Fire(const TNotifyEvent& Event, TSketchMap& Sender);

    TCaListParameterizeShape* FShape = nullptr;
    bool FReadOnly = false;
    TCaParameterizeShapeParam* FEditParam = nullptr;
    bool FCancelled = false;
    double FScale = 1.0;
    int FImageWidth = 0;
    int FImageHeight = 0;
    int FPictureWidth = 0;
    int FPictureHeight = 0;
    bool FEditVisible = false;
    int FEditLeft = 0;
    int FEditTop = 0;
    int FEditWidth = 0;
    int FEditHeight = 0;
    std::string FEditText;
};

} // namespace kvld
