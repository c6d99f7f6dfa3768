#pragma once
// The common check of typed parameter values: property grids, dialogs and the
// beam-label reading ask it whether a component or steel parameter value is
// acceptable. An accepted value is rewritten into its normal form in place; a
// refused one leaves the message the caller shows. The one instance keeps the
// context of the last check (the component's kind and two steel parameters of
// its section shape), which each entry point loads first.
#include <string>
#include <string_view>

class TCaCompParam;
class TObject;

class TCaParamValidCheck {
public:
    // A parameter of a component or a component definition (Owner, a
    // TCaBasePrjComp or a TCaComponentSet); false without either.
    bool CheckParamValue(TCaCompParam* Param, TObject* Owner, std::string& Value, std::string& Message);
    // A steel parameter known only by its name and the component's kind; an
    // unknown name refuses any value without a message.
    bool CheckSteelParam(std::string_view Category, std::string_view SubClass, std::string_view SteelName,
                         std::string& Value, std::string& Message);
    // Text within the interval (integers, or numbers with a tolerance of
    // 0.0001); an accepted text is rewritten as the value's decimal text.
    bool CheckRange(std::string& Text, bool LowOpen, double Low, double High, bool HighOpen, bool Integer,
                    std::string& Message);
    // A densification-length formula of the setting Name: terms of the codes
    // it knows, optionally inside one _MAX( or _MIN( call.
    bool CheckFormula(std::string_view Name, std::string_view Text, std::string& Message);
    // "jb" followed by a comparison and a number in [1, 6].
    bool CheckJbExpression(std::string& Text, std::string& Message);
    // A count up to 500, optionally followed by the side letter A or B.
    bool CheckCountWithSide(std::string_view Text) const;
    // A number in [0, 2000], or n*d with 0 < n <= 200, or n*lae with 0 < n <= 5.
    bool CheckBendLength(std::string& Value, std::string& Message);
    // A number in (0, 2000], or n*d with 6 <= n <= 200.
    bool CheckLengthOrDiameterMultiple(std::string& Value, std::string& Message);

    const std::string& GetCategory() const { return FCategory; }
    const std::string& GetSubClass() const { return FSubClass; }
    bool GetRingLayout() const { return FRingLayout; }
    const std::string& GetSteelKind() const { return FSteelKind; }

    // The message of entry Index of the input-error table appended to
    // Message; any other index sets Message to "输入有误！".
    static void AppendMessage(int Index, std::string& Message);

private:
    void LoadContext(TObject* Owner);
    bool CheckCompParam(TCaCompParam* Param, std::string& Value, std::string& Message);
    bool CheckSteelParamByCode(TCaCompParam* Param, std::string& Value, std::string& Message);
    bool CheckSteelNotationOf(std::string_view Name, std::string& Value, std::string& Message);
    void AppendDefaultLimbs(std::string_view Name, std::string& Value) const;
    bool CheckRingSteel(TCaCompParam* Param, std::string& Value, std::string& Message);
    bool CheckLimbs(std::string_view Name, std::string& Value, std::string& Message);
    bool CheckCover(TCaCompParam* Param, std::string& Value, std::string& Message);
    bool CheckCoverRange(TCaCompParam* Param, std::string& Message, int N);
    int GetMaxCover(TCaCompParam* Param) const;
    bool CheckZeroOrOne(TCaCompParam* Param, std::string_view Value, std::string& Message) const;
    bool CheckRows(std::string& Value, std::string& Message) const;
    bool CheckAnchorLength(std::string& Value, std::string& Message) const;
    bool CheckPositiveInt2000(std::string_view Value, std::string& Message) const;
    bool CheckFormulaTerm(std::string_view Name, std::string Term, std::string& Message) const;

    std::string FCategory;
    std::string FSubClass;
    bool FRingLayout = false;
    std::string FSteelKind;
};

// The program's one validator.
TCaParamValidCheck& GetParamValidCheck();
