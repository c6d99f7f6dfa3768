/*
 * Writes a concrete adjustment's expression as one XML element, escaped so that quotes or
 * ampersands keep the attribute well formed.
 */
#include "BusiModel/Statistics/unCaConcreteAdjust.h"

#include "Library/Xml/unCaXmlFunc.h"

KVLD_DEFINE_CLASS(TCaConcreteAdjust, TCaBaseQuotaAdjust, kvld::NewModelObject<TCaConcreteAdjust>, {})

void TCaConcreteAdjust::WriteQueltoDoc(kvld::TStream* Stream)
{
    WriteXmlText(Stream, "<concreteAdj expr=\"" + XmlEscape(FExpr.view()) + "\" />", XmlOutputEncoding());
}
