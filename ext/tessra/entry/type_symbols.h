// Interned IDs of the IFC type names and keywords that the geometry code
// compares. A name matches only when it is exactly the same text.
#ifndef TESSRA_ENTRY_TYPE_SYMBOLS_H
#define TESSRA_ENTRY_TYPE_SYMBOLS_H

#include <ruby.h>

#define TESSRA_TYPE_SYMBOL_NAMES(X)  \
  X(IfcGridPlacement)                \
  X(IfcLocalPlacement)               \
  X(IfcAxis2Placement2D)             \
  X(IfcAxis2Placement3D)             \
  X(IfcParameterizedProfileDef)      \
  X(IfcIShapeProfileDef)             \
  X(IfcLShapeProfileDef)             \
  X(IfcUShapeProfileDef)             \
  X(IfcCShapeProfileDef)             \
  X(IfcZShapeProfileDef)             \
  X(IfcTShapeProfileDef)             \
  X(IfcCraneRailFShapeProfileDef)    \
  X(IfcCraneRailAShapeProfileDef)    \
  X(IfcCircleProfileDef)             \
  X(IfcEllipseProfileDef)            \
  X(IfcRectangleProfileDef)          \
  X(IfcTrapeziumProfileDef)          \
  X(IfcArbitraryOpenProfileDef)      \
  X(IfcArbitraryClosedProfileDef)    \
  X(IfcArbitraryProfileDefWithVoids) \
  X(Ifc2DCompositeCurve)             \
  X(IfcCompositeCurve)               \
  X(IfcPolyline)                     \
  X(IfcTrimmedCurve)                 \
  X(IfcBezierCurve)                  \
  X(IfcRationalBezierCurve)          \
  X(IfcCircle)                       \
  X(IfcEllipse)                      \
  X(IfcLine)                         \
  X(IfcCartesianPoint)               \
  X(CARTESIAN)                       \
  X(PARAMETER)                       \
  X(RADIAN)                          \
  X(IfcSIUnit)                       \
  X(IfcConversionBasedUnit)          \
  X(IfcExtrudedAreaSolid)            \
  X(IfcWindow)                       \
  X(IfcDoor)                         \
  X(IfcPolyLoop)                     \
  X(IfcVertexLoop)                   \
  X(IfcEdgeLoop)                     \
  X(IfcFaceOuterBound)

// One field per name, e.g. type_symbols.IfcLocalPlacement.
struct TypeSymbols {
#define TESSRA_TYPE_SYMBOL_FIELD(name) ID name;
  TESSRA_TYPE_SYMBOL_NAMES(TESSRA_TYPE_SYMBOL_FIELD)
#undef TESSRA_TYPE_SYMBOL_FIELD
};

extern TypeSymbols type_symbols;

// Interns every name; called once by Init_tessra before anything else.
void intern_type_symbols();

#endif  // TESSRA_ENTRY_TYPE_SYMBOLS_H
