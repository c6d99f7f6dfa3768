#pragma once
// One label field of one span of a girder, read, checked and written by
// name ("LeftBearingSteel", "ErectionSteel", "RightBearingSteel",
// "DownSteel", "TopSteelStr", "HoopSteel", "SteelLimbs", "SideSteel"): a
// written value is applied to the girder's beam steel, which is
// recalculated at once. The label is found by its span number text.
#include <functional>
#include <string>
#include <string_view>

class TCaComponent;
class TCaGirderLable;

class TCaGirderLabelReadWrite {
public:
    // The girder's per-floor component; the command sets it before use.
    void SetComponent(TCaComponent* Component) { FComponent = Component; }
    TCaComponent* GetComponent() const { return FComponent; }

    // False without component or label; else the field's value.
    bool ReadValue(std::string_view SpanNo, std::string_view Field, std::string& Value);
    // The label check of the field, Value normalised; true for a span
    // without label; the refusal shown as a warning when ShowMessage.
    bool Validate(std::string_view SpanNo, std::string_view Field, bool ShowMessage, std::string& Value);
    // The field set, hoop and limbs kept in step, the label applied to the
    // girder and the girder recalculated; nothing without component or label.
    void WriteValue(std::string_view SpanNo, std::string_view Field, std::string_view Text);

    // Runs after every write.
    std::function<void()> OnChanged;

private:
    TCaGirderLable* FindLable(std::string_view SpanNo) const;
    void ApplyLable(TCaGirderLable& Lable);
    void Recalculate();

    TCaComponent* FComponent = nullptr;
};
