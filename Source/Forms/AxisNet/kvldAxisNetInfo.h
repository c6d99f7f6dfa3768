#pragma once
// What the prompts for a new axis net ("新建轴网") and for an assistant axis
// number ("轴号编辑") decide without their widgets: the proposed texts, the
// checks of OK in their order with the field each failure sends the focus to,
// and the key filters of the number fields. The prompts write nothing to the
// model; their callers act on OK.
#include <string>
#include <string_view>

class TCaAxisNetList;

namespace kvld {

class TAxisNetInfo {
public:
    enum class TMode { None, New };
    enum class TField { None, Name, Rotation, AxisAngle };

    static constexpr int kMaxNameLength = 20;
    static constexpr int kMaxDecimals = 6;

    // "新建轴网"; the start-at-lower-left box shows.
    void SetMode(TMode Mode);
    // The list proposes the name (not owned; used for the uniqueness check);
    // the rotation becomes "0".
    void SetNetList(TCaAxisNetList* List);
    void SetStartAtLowerLeft(bool Enabled, bool Ticked);
    // Only the oblique net's prompt checks the axis angle.
    void SetAxisAngleRequired(bool Value) { FAxisAngleRequired = Value; }

    TMode GetMode() const { return FMode; }
    const std::string& GetCaption() const { return FCaption; }
    bool IsStartAtLowerLeftVisible() const { return FStartVisible; }
    bool IsStartAtLowerLeftEnabled() const { return FStartEnabled; }
    bool IsStartAtLowerLeftTicked() const { return FStartTicked; }
    void SetStartAtLowerLeftTicked(bool Value) { FStartTicked = Value; }
    bool IsAxisAngleRequired() const { return FAxisAngleRequired; }

    // The fields' texts as the widgets show them and the user types them.
    const std::string& GetNameText() const { return FName; }
    void SetNameText(std::string_view Text) { FName = Text; }
    const std::string& GetRotationText() const { return FRotation; }
    void SetRotationText(std::string_view Text) { FRotation = Text; }
    const std::string& GetAxisAngleText() const { return FAxisAngle; }
    void SetAxisAngleText(std::string_view Text) { FAxisAngle = Text; }

    // The trimmed name; the trimmed texts as numbers (0 when no number).
    std::string GetNetName() const;
    double GetRotation() const;
    double GetAxisAngle() const;

    // The axis angle's checks; false with the message and the field.
    bool CheckAxisAngle(std::string& Message, TField& Field) const;
    // Every check of OK in its order; false with the first failure.
    bool Validate(std::string& Message, TField& Field) const;
    // OK: true closes the prompt; else the failure's message is shown in an
    // information box and its field is the one to focus (GetFocusField).
    bool actOKExecute();
    TField GetFocusField() const { return FFocus; }

    // Whether a typed character reaches the field: codes of 256 and more never
    // do; of the others digits, ".", Backspace, Enter, Ctrl+C, Ctrl+X and
    // Ctrl+Z, and "-" in the rotation field only.
    static bool edtAngleKeyPress(char32_t Key);
    static bool edtAxisAngleKeyPress(char32_t Key);

private:
    TCaAxisNetList* FList = nullptr;
    TMode FMode = TMode::None;
    std::string FCaption = "轴网信息";
    bool FStartVisible = false;
    bool FStartEnabled = true;
    bool FStartTicked = false;
    bool FAxisAngleRequired = false;
    std::string FName;
    std::string FRotation;
    std::string FAxisAngle = "45";
    TField FFocus = TField::None;
};

} // namespace kvld
