#pragma once
// What the dialog of the automatic placement of hanging bars and additional
// hoops ("自动布置吊筋") decides, without its widgets: the two notations the
// placement writes at each crossing and its options, taken from the project
// and written back on OK. A notation is normalised when its edit is left; a
// refused one brings back the edit's last accepted text.
#include <string>
#include <string_view>

class TCaProject;
class TCaSteelProportionList;

namespace kvld {

// Trims Text and accepts it empty; else upper-cases its letters a-z, drops the
// leading zeros of its numbers and checks it as the label field FieldName
// ("HangingSteel": count, grade and diameter; "AdditionalHoopSteel": a number
// in [0, 30000] or count, grade, diameter and limbs). Diameters must be
// ordinary ones of Weights (none is without a table). A refusal leaves the
// field's caption followed by the reason in Message.
bool NormalizeAndCheck(std::string_view FieldName, std::string& Text, std::string& Message,
                       const TCaSteelProportionList* Weights);

class TAutoDisposeHangSteel {
public:
    explicit TAutoDisposeHangSteel(const TCaSteelProportionList* Weights) : FWeights(Weights) {}

    // The edits and check boxes from the project; their texts are the last
    // accepted ones.
    void LoadFromProject(const TCaProject& Project);
    // edt1 and edt2 being left: the edit shows the normalised text, or on a
    // refusal its last accepted text again; Message is what to show (empty
    // when nothing is).
    bool edt1Exit(std::string& Message) { return CheckEdit("HangingSteel", FEdt1, FLastEdt1, Message); }
    bool edt2Exit(std::string& Message) { return CheckEdit("AdditionalHoopSteel", FEdt2, FLastEdt2, Message); }
    // Both notations must pass (else the dialog stays open, false); then the
    // project takes the notations and the two options.
    bool btnOKClick(TCaProject& Project, std::string& Message);

    std::string FEdt1;
    std::string FEdt2 = "0";
    bool FChkMainAndSecond = true;
    bool FChkSameSectionSecond = false;
    bool FChkAllBluePrint = false;

private:
    bool CheckEdit(std::string_view FieldName, std::string& Edit, std::string& LastAccepted, std::string& Message);

    const TCaSteelProportionList* FWeights;
    std::string FLastEdt1;
    std::string FLastEdt2 = "0";
};

} // namespace kvld
