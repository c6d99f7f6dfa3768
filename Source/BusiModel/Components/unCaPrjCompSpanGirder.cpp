// A project span as the girder break sees it: its sub-component's ID, its
// number and the floor polygons that lie in it.
#include "BusiModel/Components/unCaPrjCompSpan.h"

#include <string>

std::string TCaPrjCompSpan::GetCompID() { return TCaCompSpan::GetCompID(); }

void TCaPrjCompSpan::SetCompID(std::string_view Value) { TCaCompSpan::SetCompID(Value); }

void TCaPrjCompSpan::SetID(int Value) { SetIDValue(static_cast<std::uint32_t>(Value)); }

void TCaPrjCompSpan::ClearPolygonIDs() { FPolygonIDs.clear(); }

void TCaPrjCompSpan::AddPolygonID(int ID) { AddPolygonID(std::to_string(ID)); }

bool TCaPrjCompSpan::ContainsPolygon(const TCaMultiPolygon& Polygon) { return ContainsPolygonCentre(&Polygon); }
