#pragma once
// The parameter lists of a section shape that synchronise, as the parameter
// synchroniser reaches them in a shape of any class: a parameter of one shape
// is matched by code in the list of the same kind of another (steel, hoop
// steel, plan shape, "ShapeParamList"), never by position.
class TCaCompParam;
class TCaParameterizeShapeParam;

class ICaSyncParamLists {
public:
    // The parameter of Param's code in this shape's list of the kind that
    // holds Param in its own shape; nullptr when there is none.
    virtual TCaCompParam* FindSameKindParam(const TCaCompParam& Param) = 0;
    // The same for a parameter of a "ShapeParamList".
    virtual TCaParameterizeShapeParam* FindSameKindShapeParam(const TCaParameterizeShapeParam& Param) = 0;

protected:
    ~ICaSyncParamLists() = default;
};
