#pragma once
// The check of a text typed into a girder label field: bar notations by the
// steel analyses of the girder's kind, the in-situ bottom-bar layouts, the
// limb count, the secondary-beam width, the hanging-bar anchorage and the
// hoop densification length. An accepted value is left in its normal form; a
// refusal leaves the message to show. Other fields pass after trimming.
#include <string>
#include <string_view>

class TObject;

class TCaGirderLabelValidCheck {
public:
    // The field (code, any case) of the component's label; Value normalised.
    bool CheckField(std::string_view Field, TObject* Component, std::string& Message, std::string& Value);
    // An in-situ bottom-bar text: one of the layouts 4C20, 2C20+2C22,
    // 4C20+2C22 4/2, 4C22(-1), 4C22 3/(-1) ..., then the bar notation check.
    bool CheckInSituBars(TObject* Component, std::string& Value, std::string& Message);

    const std::string& GetCategory() const { return FCategory; }
    const std::string& GetSubClass() const { return FSubClass; }

    // Entry Index of the input-error table appended to Message; from 18 on
    // Message becomes "输入有误！".
    static void AppendCheckMessage(int Index, std::string& Message);

private:
    void SetCheckedComponent(TObject* Component);
    bool CheckBarNotation(std::string_view Field, std::string& Value, std::string& Message);
    bool CheckErectionSteel(std::string& Value, std::string& Message);
    bool CheckLimbs(std::string& Value, std::string& Message);
    bool CheckSteel(std::string& Value, std::string& Message, std::string_view Kind);
    bool CheckBeamWidth(std::string& Value, std::string& Message);
    bool CheckHangingAnchor(std::string& Value, std::string& Message);
    bool CheckHoopDenseLength(std::string& Value, std::string& Message);

    // An integer length in [0, 5000].
    static bool IsLengthValue(std::string_view Value);
    // n*L with n in (0, 1], or L alone; "nL" is rewritten "n*L".
    static bool IsSpanFactor(std::string& Value);
    // n*H with n in (0, 10], or H alone; "nH" is rewritten "n*H".
    static bool IsHeightFactor(std::string& Value);

    std::string FCategory;
    std::string FSubClass;
};

// The program's one label check.
TCaGirderLabelValidCheck& GetGirderLabelValidCheck();
