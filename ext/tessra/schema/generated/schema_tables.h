// generated, do not edit: made by ext/tessra/schema/generate_tables.rb from
// ext/tessra/schema/tables/*.txt.
//
// The IFC schemas as the extension registers them: schema modules,
// enumeration modules with their literals, and entity classes in definition
// order with their superclass and own attributes. All names live once in
// kText; the tables refer to them by string id.
#ifndef TESSRA_SCHEMA_GENERATED_SCHEMA_TABLES_H
#define TESSRA_SCHEMA_GENERATED_SCHEMA_TABLES_H

#include <cstddef>
#include <cstdint>

namespace schema_tables {

struct SchemaRow {
  uint16_t module_name;  // string id
  uint8_t schema_id;     // slot of the schema module in the schema table
  bool on_request;       // registered when a script asks, not at load
  uint16_t first_enum, enum_count;    // rows of kEnums
  uint16_t first_class, class_count;  // rows of kClasses
};

struct EnumRow {
  uint16_t name;  // string id
  uint16_t first_literal, literal_count;  // entries of kLiterals
};

struct ClassRow {
  uint16_t name;    // string id
  uint16_t helper;  // string id of the helper module name
  uint16_t superclass;  // row of kClasses, earlier in the same schema, or kNoSuperclass
  uint16_t first_attribute, attribute_count;  // entries of kClassAttributes
};

struct AttributeRow {
  uint16_t name;    // string id of the attribute name as the schema spells it
  uint16_t method;  // string id of the reader method name
};

inline constexpr uint16_t kNoSuperclass = 0xFFFF;

inline constexpr std::size_t kSchemaCount = 5;
inline constexpr std::size_t kStringCount = 7709;
inline constexpr std::size_t kEnumCount = 735;
inline constexpr std::size_t kLiteralCount = 5799;
inline constexpr std::size_t kClassCount = 2718;
inline constexpr std::size_t kClassAttributeCount = 5873;
inline constexpr std::size_t kAttributeCount = 1691;

// Every name, each ended by a NUL, in ascending byte order.
inline constexpr char kText[] =
    "ABSORBEDDOSEUNIT\0"
    "ACCELERATIONUNIT\0"
    "ACCESS\0"
    "ACCESSORY\0"
    "ACCESSORY_ASSEMBLY\0"
    "ACTIVE\0"
    "ACTOR\0"
    "ACTUAL\0"
    "ACTUALSERVICELIFE\0"
    "ADD\0"
    "ADDED\0"
    "ADDVALUE\0"
    "ADIABATICAIRWASHER\0"
    "ADIABATICATOMIZING\0"
    "ADIABATICCOMPRESSEDAIRNOZZLE\0"
    "ADIABATICPAN\0"
    "ADIABATICRIGIDMEDIA\0"
    "ADIABATICULTRASONIC\0"
    "ADIABATICWETTEDELEMENT\0"
    "ADMINISTRATION\0"
    "ADVICE_CAUTION\0"
    "ADVICE_NOTE\0"
    "ADVICE_WARNING\0"
    "ADVISORY\0"
    "AED\0"
    "AES\0"
    "AGGREGATES\0"
    "AHEAD\0"
    "AIRCONDITIONING\0"
    "AIRCONDITIONINGUNIT\0"
    "AIRCOOLED\0"
    "AIREXCHANGERATE\0"
    "AIRFOIL\0"
    "AIRHANDLER\0"
    "AIRPARTICLEFILTER\0"
    "AIRRELEASE\0"
    "AIRSTATION\0"
    "ALARMPANEL\0"
    "ALTERNATING\0"
    "ALUMINIUM\0"
    "ALUMINIUM_PLASTIC\0"
    "ALUMINIUM_WOOD\0"
    "AMMETER\0"
    "AMOUNTOFSUBSTANCEUNIT\0"
    "AMPERE\0"
    "AMPLIFIER\0"
    "ANCHORBOLT\0"
    "ANCHORING\0"
    "ANCHORPLATE\0"
    "ANGLE\0"
    "ANGULARVELOCITYUNIT\0"
    "ANNODIZED\0"
    "ANNUAL\0"
    "ANTENNA\0"
    "ANTIVACUUM\0"
    "APPROVED\0"
    "ARCH\0"
    "ARCHITECT\0"
    "AREA\0"
    "AREADENSITYUNIT\0"
    "AREAUNIT\0"
    "ARRANGEMENT1\0"
    "ARRANGEMENT10\0"
    "ARRANGEMENT2\0"
    "ARRANGEMENT3\0"
    "ARRANGEMENT4\0"
    "ARRANGEMENT5\0"
    "ARRANGEMENT6\0"
    "ARRANGEMENT7\0"
    "ARRANGEMENT8\0"
    "ARRANGEMENT9\0"
    "ASBUILT\0"
    "ASSEMBLY\0"
    "ASSETINVENTORY\0"
    "ASSIGNEE\0"
    "ASSIGNOR\0"
    "ASSISTEDBUTANE\0"
    "ASSISTEDELECTRIC\0"
    "ASSISTEDNATURALGAS\0"
    "ASSISTEDPROPANE\0"
    "ASSISTEDSTEAM\0"
    "ASYNCHRONOUS\0"
    "ATEND\0"
    "ATPATH\0"
    "ATS\0"
    "ATSTART\0"
    "ATTENDANCE\0"
    "ATTO\0"
    "AUD\0"
    "AUDIOVISUAL\0"
    "AUDIOVISUALOUTLET\0"
    "AUTOMATED\0"
    "AUXILIARY\0"
    "AWNING\0"
    "AWWA\0"
    "AXIS1\0"
    "AXIS2\0"
    "AXIS3\0"
    "A_QUALITYOFCOMPONENTS\0"
    "AbsolutePlacement\0"
    "AccessState\0"
    "AcidityConcentration\0"
    "ActingRole\0"
    "ActionID\0"
    "ActionSource\0"
    "ActionType\0"
    "Actor\0"
    "ActualCost\0"
    "ActualCumulativeOccupancyNumber\0"
    "ActualDate\0"
    "ActualDuration\0"
    "ActualFinish\0"
    "ActualFinishTime\0"
    "ActualNumberOfResidents\0"
    "ActualNumberOfVisitors\0"
    "ActualOccupancyNumber\0"
    "ActualPercentageRequiringAssistance\0"
    "ActualStart\0"
    "ActualStartTime\0"
    "ActualUsage\0"
    "ActualWork\0"
    "AddPercent\0"
    "AddValue\0"
    "AdditionalConditions\0"
    "AdditionalContacts\0"
    "AddressLines\0"
    "Addresses\0"
    "AdjacencyImportanceRating\0"
    "AdjustableFeatures\0"
    "AdmixturesDescription\0"
    "Advisory\0"
    "AgreementFlag\0"
    "Ahead\0"
    "AirDiffusionPerformanceIndex\0"
    "AirExchangeRate\0"
    "AirFilter\0"
    "AirFlowType\0"
    "AirHandler\0"
    "AirTerminal\0"
    "AlignedWithAxes\0"
    "Alignment\0"
    "AlkalinityConcentration\0"
    "Alternating\0"
    "AmbientColor\0"
    "AmbientDesignTemperature\0"
    "AmbientIntensity\0"
    "AmountOfSubstanceExponent\0"
    "AmountOfSubstanceUnit\0"
    "AnchorageSlip\0"
    "AncillaryFireUse\0"
    "Angle\0"
    "AngularVelocityUnit\0"
    "AnnotatedCurve\0"
    "ApplianceType\0"
    "ApplicableDate\0"
    "ApplicableDates\0"
    "ApplicableEntity\0"
    "ApplicableOccurrence\0"
    "ApplicableValueRatio\0"
    "ApplicationDeveloper\0"
    "ApplicationFullName\0"
    "ApplicationId\0"
    "ApplicationIdentifier\0"
    "AppliedCondition\0"
    "AppliedLoad\0"
    "AppliedTo\0"
    "AppliedValue\0"
    "Approval\0"
    "ApprovalConstraint\0"
    "ApprovalDate\0"
    "ApprovalDateTime\0"
    "ApprovalLevel\0"
    "ApprovalQualifier\0"
    "ApprovalStatus\0"
    "Approvals\0"
    "Approved\0"
    "ApprovedBy\0"
    "ApprovedProperties\0"
    "Architect\0"
    "Area\0"
    "AreaUnit\0"
    "AreaValue\0"
    "ArithmeticOperator\0"
    "AssemblyPlace\0"
    "AssetDowntime\0"
    "AssetID\0"
    "AssetIdentifier\0"
    "AssetInventory\0"
    "AssetLocation\0"
    "AssetRisks\0"
    "AssignedItems\0"
    "AssignedTo\0"
    "Assignee\0"
    "AssociatedGeometry\0"
    "AtEnd\0"
    "AtPath\0"
    "AttachmentLocation\0"
    "Attenuation\0"
    "AttributeIdentifier\0"
    "AuditTrail\0"
    "AuthorizingAgent\0"
    "Authors\0"
    "Automated\0"
    "AvailableDate\0"
    "AvailableDuration\0"
    "AverageDuration\0"
    "Axis\0"
    "Axis1\0"
    "Axis2\0"
    "Axis3\0"
    "AxisCurve\0"
    "AxisPosition\0"
    "AxisTag\0"
    "BACKDRAFTDAMPER\0"
    "BACKWARDCURVED\0"
    "BALANCINGDAMPER\0"
    "BALL\0"
    "BALUSTRADE\0"
    "BAR\0"
    "BARREL_ROOF\0"
    "BASE\0"
    "BASEBOARDHEATER\0"
    "BASELINE\0"
    "BASESLAB\0"
    "BASIN\0"
    "BATH\0"
    "BATTERY\0"
    "BBD\0"
    "BEADEDSLEEVE\0"
    "BEAM\0"
    "BEAM_GRID\0"
    "BECQUEREL\0"
    "BED\0"
    "BEG\0"
    "BEHIND\0"
    "BEINGAPPROVED\0"
    "BELL\0"
    "BELTDRIVE\0"
    "BEND\0"
    "BENDING_ELEMENT\0"
    "BGL\0"
    "BHD\0"
    "BIDET\0"
    "BILINEAR\0"
    "BIRDCAGE\0"
    "BLASTDAMPER\0"
    "BLINN\0"
    "BMD\0"
    "BND\0"
    "BOLT\0"
    "BOOSTER\0"
    "BORED\0"
    "BOTH\0"
    "BOTTOM\0"
    "BOTTOMANGULARDOWN\0"
    "BOTTOMANGULARUP\0"
    "BOTTOMHORIZONTAL\0"
    "BOTTOMHUNG\0"
    "BRACE\0"
    "BRACED_FRAME\0"
    "BRACKET\0"
    "BRAKES\0"
    "BRAZED\0"
    "BREAKGLASSBUTTON\0"
    "BREAKPRESSURE\0"
    "BREECHINGINLET\0"
    "BRL\0"
    "BSD\0"
    "BUDGET\0"
    "BUILDING\0"
    "BUILDINGOPERATOR\0"
    "BUILDINGOWNER\0"
    "BUMP\0"
    "BUOYANCY\0"
    "BUSBARSEGMENT\0"
    "BUSINESS\0"
    "BUTTERFLY\0"
    "BUTTERFLY_ROOF\0"
    "BWP\0"
    "BY_DAY_COUNT\0"
    "BY_WEEKDAY_COUNT\0"
    "BZD\0"
    "B_DESIGNLEVEL\0"
    "BackdraftDamper\0"
    "BackgroundColour\0"
    "Balance\0"
    "Ball\0"
    "Balustrade\0"
    "BarCount\0"
    "BarLength\0"
    "BarRole\0"
    "BarSurface\0"
    "BaseBudget\0"
    "BaseCostValue\0"
    "BaseCosts\0"
    "BaseDepth1\0"
    "BaseDepth2\0"
    "BaseDepth3\0"
    "BaseQuantity\0"
    "BaseSchedule\0"
    "BaseSurface\0"
    "BaseUnit\0"
    "BaseWidth2\0"
    "BaseWidth4\0"
    "BasicDescription\0"
    "BasicFeatures\0"
    "BasisCurve\0"
    "BasisSurface\0"
    "BeamWidthAngle\0"
    "Behind\0"
    "BeingApproved\0"
    "Benchmark\0"
    "BenchmarkValues\0"
    "BendingParameters\0"
    "BendingShapeCode\0"
    "BillOfMaterialsCost\0"
    "Blue\0"
    "BodyMass\0"
    "Boiler\0"
    "BoilerType\0"
    "BoilingPoint\0"
    "BottomFlangeEdgeRadius\0"
    "BottomFlangeFilletRadius\0"
    "BottomFlangeSlope\0"
    "BottomFlangeThickness\0"
    "BottomFlangeWidth\0"
    "BottomHung\0"
    "BottomRadius\0"
    "BottomXDim\0"
    "Bound\0"
    "Boundaries\0"
    "BoundedBy\0"
    "Bounds\0"
    "BoxAlignment\0"
    "BoxHeight\0"
    "BoxRotateAngle\0"
    "BoxSlantAngle\0"
    "BoxWidth\0"
    "BudgetNumber\0"
    "BudgetQuantity\0"
    "BudgetSource\0"
    "BudgetSources\0"
    "BuildingAddress\0"
    "BuildingContainer\0"
    "BuildingName\0"
    "BuildingOperator\0"
    "BuildingOwner\0"
    "BuildingReference\0"
    "BuildingStoreyContainer\0"
    "BuildingStoreyName\0"
    "BuildingStoreyReference\0"
    "Butterfly\0"
    "BypassFactor\0"
    "CABINET\0"
    "CABLE\0"
    "CABLECARRIER\0"
    "CABLELADDERSEGMENT\0"
    "CABLESEGMENT\0"
    "CABLETRAYSEGMENT\0"
    "CABLETRUNKINGSEGMENT\0"
    "CAD\0"
    "CAISSON_FOUNDATION\0"
    "CALIBRATION\0"
    "CAMERA\0"
    "CANDELA\0"
    "CAPACITORBANK\0"
    "CARPENTRY\0"
    "CARTESIAN\0"
    "CAST_IN_PLACE\0"
    "CBD\0"
    "CEILING\0"
    "CENTI\0"
    "CENTRIFUGALAIRFOIL\0"
    "CENTRIFUGALBACKWARDINCLINEDCURVED\0"
    "CENTRIFUGALFORWARDCURVED\0"
    "CENTRIFUGALRADIAL\0"
    "CERAMIC\0"
    "CHAIR\0"
    "CHAMFER\0"
    "CHANGE\0"
    "CHANGEORDER\0"
    "CHANGEOVER\0"
    "CHECK\0"
    "CHEMICAL\0"
    "CHF\0"
    "CHILLEDWATER\0"
    "CHORD\0"
    "CHP\0"
    "CIRCUITBREAKER\0"
    "CIRCULAR_ARC\0"
    "CIRCULATOR\0"
    "CISTERN\0"
    "CIVILENGINEER\0"
    "CLADDING\0"
    "CLASS1\0"
    "CLASS2\0"
    "CLASS3\0"
    "CLASS4\0"
    "CLEANING\0"
    "CLIENT\0"
    "CLOCKWISE\0"
    "CLOSEDTOWER\0"
    "CLP\0"
    "CNY\0"
    "CO2Content\0"
    "CO2SENSOR\0"
    "COATED\0"
    "COContent\0"
    "CODECOMPLIANCE\0"
    "CODEWAIVER\0"
    "COHESION\0"
    "COLLAR\0"
    "COLUMN\0"
    "COLUMNRADIATOR\0"
    "COMBINEDVALUE\0"
    "COMISSIONINGENGINEER\0"
    "COMMISSIONING\0"
    "COMMISSIONINGENGINEER\0"
    "COMMUNICATION\0"
    "COMMUNICATIONSOUTLET\0"
    "COMPACTFLUORESCENT\0"
    "COMPLETED\0"
    "COMPLETION_G1\0"
    "COMPLEX\0"
    "COMPOSITE\0"
    "COMPOUNDPLANEANGLEUNIT\0"
    "COMPRESSEDAIR\0"
    "COMPRESSEDAIRFILTER\0"
    "COMPRESSION\0"
    "COMPRESSION_MEMBER\0"
    "COMPUTER\0"
    "CONCRETE\0"
    "CONCRETEPAD\0"
    "CONDENSERWATER\0"
    "CONDITIONBASED\0"
    "CONDUCTANCESENSOR\0"
    "CONDUCTORSEGMENT\0"
    "CONDUITSEGMENT\0"
    "CONFIDENTIAL\0"
    "CONICAL_SURF\0"
    "CONNECTOR\0"
    "CONST\0"
    "CONSTANTFLOW\0"
    "CONSTANTVOLUME\0"
    "CONSTANTVOLUMEDUALDUCT\0"
    "CONSTANTVOLUMEREHEAT\0"
    "CONSTRUCTION\0"
    "CONSTRUCTIONMANAGER\0"
    "CONSULTANT\0"
    "CONSUMED\0"
    "CONSUMERUNIT\0"
    "CONTACTOR\0"
    "CONTACTSENSOR\0"
    "CONTINUOUS\0"
    "CONTRACTMILESTONE\0"
    "CONTRACTOR\0"
    "CONTROL\0"
    "CONTROLDAMPER\0"
    "CONTROLPANEL\0"
    "CONTROL_JOINT\0"
    "CONTSAMEGRADIENT\0"
    "CONTSAMEGRADIENTSAMECURVATURE\0"
    "CONVECTOR\0"
    "CONVEYING\0"
    "COOLING\0"
    "COPIER\0"
    "CORESEGMENT\0"
    "CORRECTIVE\0"
    "COSENSOR\0"
    "COSTENGINEER\0"
    "COSTPLAN\0"
    "COULOMB\0"
    "COUNTER\0"
    "COUNTERCLOCKWISE\0"
    "COUNTERFLOW\0"
    "COUPLER\0"
    "COUPLING\0"
    "COWL\0"
    "CRANEWAY\0"
    "CREEP\0"
    "CRIMP\0"
    "CRITERIA\0"
    "CROSS\0"
    "CROSSFLOW\0"
    "CUBIC_METRE\0"
    "CULVERT\0"
    "CURRENT\0"
    "CURTAIN_PANEL\0"
    "CURVATUREUNIT\0"
    "CURVE\0"
    "CURVE3D\0"
    "CURVED\0"
    "CURVEDBLADE\0"
    "CURVED_RUN_STAIR\0"
    "CUSTOMERMILESTONE\0"
    "CUTOUT\0"
    "CYCLONIC\0"
    "CYLINDRICAL_SURF\0"
    "CYS\0"
    "CZK\0"
    "C_WORKEXECUTIONLEVEL\0"
    "CabinetHardware\0"
    "CapacityByNumber\0"
    "CapacityByWeight\0"
    "CarbonContent\0"
    "CardinalEndPoint\0"
    "CardinalPoint\0"
    "Cartesian\0"
    "CasingDepth\0"
    "CasingThickness\0"
    "CatalogName\0"
    "Category\0"
    "CausedBy\0"
    "Ceiling\0"
    "CentreOfGravityInX\0"
    "CentreOfGravityInY\0"
    "CfsFaces\0"
    "Chair\0"
    "ChangeAction\0"
    "ChangeDescription\0"
    "ChangeOrders\0"
    "CharacterGlyphAppearance\0"
    "CharacterSpacing\0"
    "ChargePressure\0"
    "Check\0"
    "Chiller\0"
    "ChillerType\0"
    "CircuitSizePowerInput\0"
    "CirculationSpaceProgram\0"
    "Cladding\0"
    "Classification\0"
    "Classifications\0"
    "ClassifiedConstraint\0"
    "ClassifiedMaterial\0"
    "CleanPressureDrop\0"
    "Client\0"
    "ClippingHalfSpaces\0"
    "CloseOffRating\0"
    "Closed\0"
    "ClosedCurve\0"
    "CodeCompliance\0"
    "Coefficient\0"
    "Coil\0"
    "CoilType\0"
    "Color\0"
    "Colour\0"
    "ColourAppearance\0"
    "ColourComponents\0"
    "ColourIndex\0"
    "ColourList\0"
    "ColourTemperature\0"
    "Colours\0"
    "Columns\0"
    "CombustionTemperature\0"
    "Comments\0"
    "CommissioningDate\0"
    "Company\0"
    "Completed\0"
    "Completion\0"
    "ComponentOf\0"
    "ComponentOfTotal\0"
    "Components\0"
    "CompositeProfile\0"
    "CompositionType\0"
    "CompressionFailureX\0"
    "CompressionFailureY\0"
    "CompressionFailureZ\0"
    "CompressiveStrength\0"
    "Compressor\0"
    "CompressorType\0"
    "Computer\0"
    "ConcentrationExponent\0"
    "Condition\0"
    "ConditionCoordinateSystem\0"
    "Confidentiality\0"
    "ConnectionConstraint\0"
    "ConnectionGeometry\0"
    "ConnectionType\0"
    "ConstantAttenuation\0"
    "ConstantLoad\0"
    "ConstantVolume\0"
    "ConstantVolumeDualDuct\0"
    "ConstantVolumeReheat\0"
    "Constraint\0"
    "ConstraintGrade\0"
    "ConstraintOf\0"
    "ConstraintRelationship\0"
    "ConstraintSource\0"
    "ConstraintTime\0"
    "ConstraintType\0"
    "ConstructionType\0"
    "Consumed\0"
    "ContSameGradient\0"
    "ContSameGradientSameCurvature\0"
    "Contained\0"
    "ContainedOrReferenced\0"
    "Contents\0"
    "ContextDescription\0"
    "ContextIdentifier\0"
    "ContextOfItems\0"
    "ContextType\0"
    "Continuous\0"
    "ContractMilestone\0"
    "Contractor\0"
    "ContractualType\0"
    "ContraintTime\0"
    "Control\0"
    "ControlDamper\0"
    "ControlElementID\0"
    "ControlElementId\0"
    "ControlElements\0"
    "ControlJoint\0"
    "ControlPointsList\0"
    "Convector\0"
    "ConversionFactor\0"
    "ConversionOffset\0"
    "ConversionRate\0"
    "ConverterMultiplierOrDivider\0"
    "CoolingTower\0"
    "CoolingTowerType\0"
    "CoordIndex\0"
    "CoordList\0"
    "CoordinateSpaceDimension\0"
    "Coordinates\0"
    "Copier\0"
    "CoreSetHorizontal\0"
    "CoreSetVertical\0"
    "CoreType\0"
    "Corner\0"
    "CorrespondingBoundary\0"
    "CostComponents\0"
    "CostDate\0"
    "CostElements\0"
    "CostEngineer\0"
    "CostEstimate\0"
    "CostEstimates\0"
    "CostEstimating\0"
    "CostModifiers\0"
    "CostOperator\0"
    "CostQuantities\0"
    "CostType\0"
    "CostUse\0"
    "CostValue\0"
    "CostValues\0"
    "CountValue\0"
    "CounterOrShelfHardware\0"
    "CounterTop\0"
    "Country\0"
    "CoveredProducts\0"
    "CoveringMillwork\0"
    "CreatingActor\0"
    "CreatingApplication\0"
    "CreatingUser\0"
    "CreationDate\0"
    "CreationTime\0"
    "Creators\0"
    "Criteria\0"
    "Criterion\0"
    "CriterionDateTime\0"
    "CrossSectionArea\0"
    "CrossSectionPositions\0"
    "CrossSectionReinforcementDefinitions\0"
    "CrossSections\0"
    "Currency\0"
    "CurrentCondition\0"
    "CurrentValue\0"
    "Curve\0"
    "Curve3D\0"
    "CurveColour\0"
    "CurveFont\0"
    "CurveFontScaling\0"
    "CurveForSurface\0"
    "CurveForm\0"
    "CurveInterpolation\0"
    "CurveOnRelatedElement\0"
    "CurveOnRelatingElement\0"
    "CurveWidth\0"
    "CustomerMilestone\0"
    "CutOffAngle\0"
    "DAILY\0"
    "DATA\0"
    "DATAOUTLET\0"
    "DBA\0"
    "DBB\0"
    "DBC\0"
    "DC\0"
    "DDP\0"
    "DEAD_LOAD_G\0"
    "DECA\0"
    "DECI\0"
    "DEGREE_CELSIUS\0"
    "DEHUMIDIFIER\0"
    "DELETED\0"
    "DEM\0"
    "DEMOLISHING\0"
    "DEMOLITION\0"
    "DESIGN\0"
    "DESIGNINTENT\0"
    "DESIGNMAXIMUM\0"
    "DESIGNMINIMUM\0"
    "DESK\0"
    "DIAGNOSTIC\0"
    "DIFFERENCE\0"
    "DIFFUSER\0"
    "DIMMERSWITCH\0"
    "DIRECT\0"
    "DIRECTDRIVE\0"
    "DIRECTEVAPORATIVEAIRWASHER\0"
    "DIRECTEVAPORATIVEPACKAGEDROTARYAIRCOOLER\0"
    "DIRECTEVAPORATIVERANDOMMEDIAAIRCOOLER\0"
    "DIRECTEVAPORATIVERIGIDMEDIAAIRCOOLER\0"
    "DIRECTEVAPORATIVESLINGERSPACKAGEDAIRCOOLER\0"
    "DIRECTEXPANSION\0"
    "DIRECTEXPANSIONBRAZEDPLATE\0"
    "DIRECTEXPANSIONSHELLANDTUBE\0"
    "DIRECTEXPANSIONTUBEINTUBE\0"
    "DIRECTIONSOURCE\0"
    "DIRECTION_X\0"
    "DIRECTION_Y\0"
    "DIRECTWATERHEATER\0"
    "DISCONTINUOUS\0"
    "DISCRETE\0"
    "DISCRETEBINARY\0"
    "DISHWASHER\0"
    "DISMANTLE\0"
    "DISPLAY\0"
    "DISPOSAL\0"
    "DISTRIBUTION\0"
    "DISTRIBUTIONBOARD\0"
    "DISTRIBUTIONPOINT\0"
    "DIVERTER\0"
    "DIVERTING\0"
    "DIVIDE\0"
    "DIVIDER\0"
    "DKK\0"
    "DOMESTICCOLDWATER\0"
    "DOMESTICHOTWATER\0"
    "DOME_ROOF\0"
    "DOOR\0"
    "DOSEEQUIVALENTUNIT\0"
    "DOUBLECHECK\0"
    "DOUBLEDEFLECTION\0"
    "DOUBLEREGULATING\0"
    "DOUBLE_ACTING\0"
    "DOUBLE_DOOR_DOUBLE_SWING\0"
    "DOUBLE_DOOR_FOLDING\0"
    "DOUBLE_DOOR_SINGLE_SWING\0"
    "DOUBLE_DOOR_SINGLE_SWING_OPPOSITE_LEFT\0"
    "DOUBLE_DOOR_SINGLE_SWING_OPPOSITE_RIGHT\0"
    "DOUBLE_DOOR_SLIDING\0"
    "DOUBLE_PANEL_HORIZONTAL\0"
    "DOUBLE_PANEL_VERTICAL\0"
    "DOUBLE_RETURN_STAIR\0"
    "DOUBLE_SWING_LEFT\0"
    "DOUBLE_SWING_RIGHT\0"
    "DOWEL\0"
    "DOWN\0"
    "DOWNBLAST\0"
    "DRAFT\0"
    "DRAINAGE\0"
    "DRAWBAND\0"
    "DRAWOFFCOCK\0"
    "DRIVEN\0"
    "DRIVESLIP\0"
    "DRYBULBTEMPERATURE\0"
    "DRYWALL\0"
    "DUCT\0"
    "DUCTFITTING\0"
    "DUCTMOUNTED\0"
    "DUCTSEGMENT\0"
    "DXCOOLINGCOIL\0"
    "DYNAMIC\0"
    "DYNAMICVISCOSITYUNIT\0"
    "D_INDOORENVIRONMENT\0"
    "DailyFrequency\0"
    "DailyInteraction\0"
    "DataOrigin\0"
    "DataType\0"
    "DataValue\0"
    "DateComponent\0"
    "DateOfRevision\0"
    "DayComponent\0"
    "DaylightSavingOffset\0"
    "DefinedType\0"
    "DefinedUnit\0"
    "DefinedValues\0"
    "DefiningUnit\0"
    "DefiningValues\0"
    "Definition\0"
    "DefinitionSource\0"
    "DefinitionType\0"
    "Degree\0"
    "DeletingApplication\0"
    "DeletingUser\0"
    "DeletionDate\0"
    "DeltaTConstant\0"
    "DeltaTY\0"
    "DeltaTZ\0"
    "DeltaT_Constant\0"
    "DeltaT_Y\0"
    "DeltaT_Z\0"
    "DependantProperty\0"
    "DependingProperty\0"
    "DepreciatedValue\0"
    "Depth\0"
    "Description\0"
    "DesignFlowrate\0"
    "DesignIntent\0"
    "DesignIntentCumulativeOccupancyNumber\0"
    "DesignIntentNumberOfResidents\0"
    "DesignIntentNumberOfVisitors\0"
    "DesignIntentOccupancyNumber\0"
    "DesignIntentPercentageRequiringAssistance\0"
    "DesignMaterial\0"
    "DesignTemperature\0"
    "DesignVelocity\0"
    "Desk\0"
    "DestabilizingLoad\0"
    "Difference\0"
    "DiffuseColor\0"
    "DiffuseColour\0"
    "DiffuseReflectionColour\0"
    "DiffuseTransmissionColour\0"
    "Dimensions\0"
    "Dir\0"
    "Direct\0"
    "Direction\0"
    "DirectionRatios\0"
    "DirectionSense\0"
    "Directrix\0"
    "DirtyPressureDrop\0"
    "DischargePressureLoss\0"
    "DischargeVelocity\0"
    "Discontinuous\0"
    "Discrimination\0"
    "DispersionFactor\0"
    "DisplacementX\0"
    "DisplacementY\0"
    "DisplacementZ\0"
    "DissolvedSolidsContent\0"
    "Distance\0"
    "DistanceAttenuation\0"
    "Distortion\0"
    "Distribution\0"
    "DistributionData\0"
    "DistributionPointFunction\0"
    "Diverter\0"
    "Divider\0"
    "DocPackageID\0"
    "DocPackageName\0"
    "DocSectionReference\0"
    "Document\0"
    "DocumentDescription\0"
    "DocumentId\0"
    "DocumentIntendedUse\0"
    "DocumentName\0"
    "DocumentOwner\0"
    "DocumentPurpose\0"
    "DocumentReferences\0"
    "DocumentScope\0"
    "DocumentType\0"
    "Documents\0"
    "DocumentsForChange\0"
    "DomainView\0"
    "DoorOrWindowHardware\0"
    "DrivePowerLoss_\0"
    "DryBulbTemperature\0"
    "DuctFitting\0"
    "DuctSegment\0"
    "Duration\0"
    "DurationType\0"
    "DurationUnit\0"
    "DynamicViscosity\0"
    "DynamicViscosityUnit\0"
    "EARTHFAILUREDEVICE\0"
    "EARTHING\0"
    "EARTHINGSWITCH\0"
    "EARTHLEAKAGECIRCUITBREAKER\0"
    "EARTHMOVING\0"
    "EARTHQUAKE_E\0"
    "EDGE\0"
    "EDGE_JOINT\0"
    "EGGCRATE\0"
    "EGL\0"
    "ELAPSEDTIME\0"
    "ELBOW\0"
    "ELECTRIC\0"
    "ELECTRICACTUATOR\0"
    "ELECTRICAL\0"
    "ELECTRICALENGINEER\0"
    "ELECTRICCABLEHEATER\0"
    "ELECTRICCAPACITANCEUNIT\0"
    "ELECTRICCHARGEUNIT\0"
    "ELECTRICCONDUCTANCEUNIT\0"
    "ELECTRICCOOKER\0"
    "ELECTRICCURRENTUNIT\0"
    "ELECTRICHEATER\0"
    "ELECTRICHEATINGCOIL\0"
    "ELECTRICITY\0"
    "ELECTRICMATHEATER\0"
    "ELECTRICMETER\0"
    "ELECTRICPOINTHEATER\0"
    "ELECTRICRESISTANCEUNIT\0"
    "ELECTRICVOLTAGEUNIT\0"
    "ELECTROACOUSTIC\0"
    "ELECTROMAGNETIC\0"
    "ELECTRONIC\0"
    "ELEMENT\0"
    "ELEMENTEDWALL\0"
    "ELEMENTONLY\0"
    "ELEMENTSETEXTENSIONCALC\0"
    "ELEVATION_VIEW\0"
    "ELEVATOR\0"
    "ELLIPTIC_ARC\0"
    "EMAIL\0"
    "EMERGENCYSTOP\0"
    "ENDEVENT\0"
    "ENDSUCTION\0"
    "ENERGYMETER\0"
    "ENERGYUNIT\0"
    "ENGINEER\0"
    "ENGINEGENERATOR\0"
    "ENTRY\0"
    "EQUALTO\0"
    "EQUIDISTANT\0"
    "EQUIPMENT\0"
    "EQUIPMENTLATENT\0"
    "EQUIPMENTSENSIBLE\0"
    "ERECTING\0"
    "ERECTION\0"
    "ESCALATOR\0"
    "EST\0"
    "ESTIMATE\0"
    "EUR\0"
    "EVAPORATIVECOOLED\0"
    "EVENTCOMPLEX\0"
    "EVENTMESSAGE\0"
    "EVENTRULE\0"
    "EVENTTIME\0"
    "EXA\0"
    "EXACT\0"
    "EXHAUST\0"
    "EXHAUSTAIR\0"
    "EXIT\0"
    "EXPANSION\0"
    "EXPANSION_JOINT\0"
    "EXPECTEDPERFORMANCE\0"
    "EXPECTEDSERVICELIFE\0"
    "EXTENSIONONLY\0"
    "EXTENSIONSETELEMENTCALC\0"
    "EXTERNAL\0"
    "EXTERNALCOMBUSTION\0"
    "EXTERNAL_EARTH\0"
    "EXTERNAL_FIRE\0"
    "EXTERNAL_WATER\0"
    "EXTRACTION\0"
    "EXTRAORDINARY_A\0"
    "EYEBALL\0"
    "E_OUTDOORENVIRONMENT\0"
    "EarlyDate\0"
    "EarlyFinish\0"
    "EarlyStart\0"
    "Eastings\0"
    "EccentricityInX\0"
    "EccentricityInY\0"
    "EccentricityInZ\0"
    "Edge\0"
    "EdgeElement\0"
    "EdgeEnd\0"
    "EdgeGeometry\0"
    "EdgeJoint\0"
    "EdgeList\0"
    "EdgeRadius\0"
    "EdgeStart\0"
    "EditingApplications\0"
    "Edition\0"
    "EditionDate\0"
    "Editors\0"
    "EffectiveDepth\0"
    "Efficiency\0"
    "Elbow\0"
    "ElectricActuator\0"
    "ElectricCurrentExponent\0"
    "ElectricCurrentType\0"
    "ElectricCurrentUnit\0"
    "ElectricVoltageUnit\0"
    "ElectronicFormat\0"
    "ElectronicMailAddresses\0"
    "ElementCost\0"
    "ElementOnly\0"
    "ElementSetExtensionCalc\0"
    "ElementType\0"
    "Elemented\0"
    "Elements\0"
    "Elevation\0"
    "ElevationOfRefHeight\0"
    "ElevationOfTerrain\0"
    "ElevationWithFlooring\0"
    "Elevator\0"
    "EmmisiveColor\0"
    "Enclosure\0"
    "EndParam\0"
    "EndProfile\0"
    "EndProfileDef\0"
    "EndSweptArea\0"
    "EndTime\0"
    "EnergyInputRate\0"
    "EnergySequence\0"
    "EnergyUnit\0"
    "Entry\0"
    "EnumerationIndex\0"
    "EnumerationReference\0"
    "EnumerationValues\0"
    "Enumerators\0"
    "EqualTo\0"
    "EquipmentModel\0"
    "Escalator\0"
    "EstimatedOuantity\0"
    "EstimatedQuantity\0"
    "EventOccurenceTime\0"
    "EventTriggerType\0"
    "Exact\0"
    "ExceptionTimes\0"
    "ExchangeRate\0"
    "ExhaustAir\0"
    "Exit\0"
    "ExpansionJoint\0"
    "ExpectedLife\0"
    "ExpectedPerformance\0"
    "Exponent\0"
    "Expression\0"
    "ExtendedProperties\0"
    "ExtensionCost\0"
    "ExtensionOnly\0"
    "ExtensionSetElementCalc\0"
    "Extent\0"
    "External\0"
    "ExtrudedDirection\0"
    "FACILITIESMANAGER\0"
    "FACSIMILE\0"
    "FACTORY\0"
    "FAILCLOSED\0"
    "FAILOPEN\0"
    "FAK\0"
    "FANPOWERED\0"
    "FARAD\0"
    "FAUCET\0"
    "FAX\0"
    "FEEDAIRUNIT\0"
    "FEEDANDEXPANSION\0"
    "FEMTO\0"
    "FENESTRATION\0"
    "FFEtoMove\0"
    "FIELDCONSTRUCTIONMANAGER\0"
    "FIELDERECTEDCURB\0"
    "FILECABINET\0"
    "FIM\0"
    "FINAL\0"
    "FINALDRAFT\0"
    "FINANCIALMILESTONE\0"
    "FINISHING\0"
    "FINISHMILESTONE\0"
    "FINISH_FINISH\0"
    "FINISH_START\0"
    "FINNED\0"
    "FINNEDTUBEUNIT\0"
    "FINTUBEHEATER\0"
    "FIRE\0"
    "FIREDAMPER\0"
    "FIREHYDRANT\0"
    "FIREPROTECTION\0"
    "FIRESAFETY\0"
    "FIRESENSOR\0"
    "FIRESMOKEDAMPER\0"
    "FIRSTSHIFT\0"
    "FIRST_ORDER_THEORY\0"
    "FIXEDCASEMENT\0"
    "FIXEDPANEL\0"
    "FIXEDPLATECOUNTERFLOWEXCHANGER\0"
    "FIXEDPLATECROSSFLOWEXCHANGER\0"
    "FIXEDPLATEPARALLELFLOWEXCHANGER\0"
    "FIXED_END\0"
    "FJD\0"
    "FKP\0"
    "FLANGED\0"
    "FLAT\0"
    "FLATFLUSH\0"
    "FLATOVAL\0"
    "FLAT_ROOF\0"
    "FLEXIBLESEGMENT\0"
    "FLOATING\0"
    "FLOODEDSHELLANDTUBE\0"
    "FLOOR\0"
    "FLOORING\0"
    "FLOORTRAP\0"
    "FLOORWASTE\0"
    "FLOWMETER\0"
    "FLOWSENSOR\0"
    "FLUIDFLOW\0"
    "FLUORESCENT\0"
    "FLUSHING\0"
    "FOLDING\0"
    "FOLDING_TO_LEFT\0"
    "FOLDING_TO_RIGHT\0"
    "FOOTING_BEAM\0"
    "FORCEUNIT\0"
    "FORMEDDUCT\0"
    "FORMWORK\0"
    "FORWARDCURVED\0"
    "FOUNDATION\0"
    "FOURWAYPATTERN\0"
    "FRAME\0"
    "FREEFORM\0"
    "FREESTANDINGELECTRICHEATER\0"
    "FREESTANDINGFAN\0"
    "FREESTANDINGWATERCOOLER\0"
    "FREESTANDINGWATERHEATER\0"
    "FREEZER\0"
    "FREQUENCY\0"
    "FREQUENCYMETER\0"
    "FREQUENCYUNIT\0"
    "FRF\0"
    "FRICTION\0"
    "FRIDGE_FREEZER\0"
    "FROSTSENSOR\0"
    "FUEL\0"
    "FULL_NONLINEAR_THEORY\0"
    "FUMEHOODEXHAUST\0"
    "FURNITUREINVENTORY\0"
    "FUSEDISCONNECTOR\0"
    "F_INUSECONDITIONS\0"
    "Face\0"
    "FaceSurface\0"
    "FaceType\0"
    "FaceVelocity\0"
    "Faces\0"
    "Facsimile\0"
    "FacsimileNumbers\0"
    "Factor\0"
    "FailClosed\0"
    "FailOpen\0"
    "FailPosition\0"
    "FamilyName\0"
    "Fan\0"
    "FanArrangement\0"
    "FanDischargeType\0"
    "FanDriveArrangement\0"
    "FanMountingType\0"
    "FanPowered\0"
    "FanPressureClass\0"
    "FanRotation\0"
    "FanWheelType\0"
    "Faucet\0"
    "FaultPriority\0"
    "FbsmFaces\0"
    "FeatureLength\0"
    "FileCabinet\0"
    "FileExtension\0"
    "FillStyleTarget\0"
    "FillStyles\0"
    "FilletRadius\0"
    "FinMaterial\0"
    "FinSpacing\0"
    "FinalCostValue\0"
    "FinalQuantity\0"
    "FinancialMilestone\0"
    "Finish\0"
    "FinishColor\0"
    "FinishFloat\0"
    "FinishMilestone\0"
    "FinishName\0"
    "FinishTime\0"
    "FinishType\0"
    "Finish_Finish\0"
    "Finish_Start\0"
    "FireDamper\0"
    "FireRating\0"
    "FireRiskFactor\0"
    "FireSmokeDamper\0"
    "FireStair\0"
    "FirstMullionOffset\0"
    "FirstOperand\0"
    "FirstTransomOffset\0"
    "FixedCasement\0"
    "FixedPanel\0"
    "FixedReference\0"
    "FixedUntilDate\0"
    "FlangeEdgeRadius\0"
    "FlangeSlope\0"
    "FlangeThickness\0"
    "FlangeWidth\0"
    "Floor\0"
    "Flooring\0"
    "FlowArrangement\0"
    "FlowConditionSingleValue\0"
    "FlowConditionTimeSeries\0"
    "FlowDirection\0"
    "FlowElementType\0"
    "FlowrateSingleValue\0"
    "FlowrateTimeSeries\0"
    "Fluid\0"
    "FluidFlow\0"
    "Font\0"
    "FontFamily\0"
    "FontSize\0"
    "FontStyle\0"
    "FontVariant\0"
    "FontWeight\0"
    "ForLayerSet\0"
    "ForProfileEndSet\0"
    "ForProfileSet\0"
    "ForceX\0"
    "ForceY\0"
    "ForceZ\0"
    "Formula\0"
    "Fraction\0"
    "FrameConfiguration\0"
    "FrameDepth\0"
    "FrameThickness\0"
    "FreeFloat\0"
    "FreezingPoint\0"
    "Frequency\0"
    "FrequencyUnit\0"
    "FrictionCoefficient\0"
    "FullLoadCurrent\0"
    "FurnitureModel\0"
    "FurntureModel\0"
    "FuseSize\0"
    "GABLE_ROOF\0"
    "GAIN\0"
    "GAMBREL_ROOF\0"
    "GAS\0"
    "GASAPPLIANCE\0"
    "GASBOOSTER\0"
    "GASBURNER\0"
    "GASCOCK\0"
    "GASDETECTIONPANEL\0"
    "GASDETECTORPANEL\0"
    "GASFIRED\0"
    "GASHEATINGCOIL\0"
    "GASMETER\0"
    "GASSENSOR\0"
    "GASTAP\0"
    "GATE\0"
    "GATEWAY\0"
    "GBP\0"
    "GENERAL\0"
    "GENERALISED_CONE\0"
    "GENERALRISKFACTOR\0"
    "GFA\0"
    "GIGA\0"
    "GIP\0"
    "GIRDER\0"
    "GLASS\0"
    "GLOBAL_COORDS\0"
    "GLOBE\0"
    "GLUE\0"
    "GMD\0"
    "GRAM\0"
    "GRAPH\0"
    "GRAPH_VIEW\0"
    "GRAVITYDAMPER\0"
    "GRAVITYRELIEFDAMPER\0"
    "GRAY\0"
    "GREASE\0"
    "GREASEINTERCEPTOR\0"
    "GREATERTHAN\0"
    "GREATERTHANOREQUALTO\0"
    "GRILL\0"
    "GRILLE\0"
    "GROOVED\0"
    "GROUP\0"
    "GRX\0"
    "GUARDRAIL\0"
    "GULLYSUMP\0"
    "GULLYTRAP\0"
    "GUTTER\0"
    "GUTTERSEGMENT\0"
    "GYPSUM\0"
    "G_MAINTENANCELEVEL\0"
    "Gain\0"
    "Gate\0"
    "GeodeticDatum\0"
    "Girth\0"
    "GivenName\0"
    "GivingApproval\0"
    "GlobalId\0"
    "GlobalOrLocal\0"
    "Globe\0"
    "GoodCondition\0"
    "Graph\0"
    "GreaterThan\0"
    "GreaterThanOrEqualTo\0"
    "Green\0"
    "GridLevelHeight\0"
    "GridLevelName\0"
    "GridPurpose\0"
    "Grill\0"
    "Grounded\0"
    "GroupAssignment\0"
    "GroupPurpose\0"
    "GroupRole\0"
    "Guardrail\0"
    "GutterSegment\0"
    "HALF_TURN_RAMP\0"
    "HALF_TURN_STAIR\0"
    "HALF_WINDING_STAIR\0"
    "HALOGEN\0"
    "HANDDRYER\0"
    "HANDOPERATEDACTUATOR\0"
    "HANDRAIL\0"
    "HARD\0"
    "HARMONICFILTER\0"
    "HAZARD\0"
    "HAZARDOUS\0"
    "HAZARDS\0"
    "HEALTHANDSAFETY\0"
    "HEATFLUXDENSITYUNIT\0"
    "HEATING\0"
    "HEATINGVALUEUNIT\0"
    "HEATPIPE\0"
    "HEATRECOVERY\0"
    "HEATSENSOR\0"
    "HECTO\0"
    "HENRY\0"
    "HERMETIC\0"
    "HERTZ\0"
    "HIGH\0"
    "HIGHPRESSUREMERCURY\0"
    "HIGHPRESSURESODIUM\0"
    "HIGH_GRADE_STEEL\0"
    "HIPPED_GABLE_ROOF\0"
    "HIP_ROOF\0"
    "HKD\0"
    "HOLE\0"
    "HOLLOWCORE\0"
    "HOME\0"
    "HOSEREEL\0"
    "HOTWATER\0"
    "HUF\0"
    "HUMIDISTAT\0"
    "HUMIDITYSENSOR\0"
    "HVAC\0"
    "HVACSENSOR\0"
    "HYDRAULICACTUATOR\0"
    "HYDRONICCOIL\0"
    "HYPERBOLIC_ARC\0"
    "HandOperatedActuator\0"
    "Handrail\0"
    "Hard\0"
    "HardeningModule\0"
    "Hardness\0"
    "HasMaterial\0"
    "HasMaterialLayers\0"
    "HasNaturalVentilation\0"
    "HasProperties\0"
    "HasPropertySets\0"
    "HasPropertyTemplates\0"
    "HasQuantities\0"
    "HasResults\0"
    "HasSprinklerProtection\0"
    "HatchLineAngle\0"
    "HatchLineAppearance\0"
    "HeadDepth2\0"
    "HeadDepth3\0"
    "HeadWidth\0"
    "HeatExchanger\0"
    "HeatExchangerArrangement\0"
    "HeatExchangerType\0"
    "HeatOutput\0"
    "HeatTransferRate\0"
    "HeatfluxDensityUnit\0"
    "Height\0"
    "HigherHeatingValue\0"
    "HotGasBypass\0"
    "HourComponent\0"
    "HourOffset\0"
    "HousingMaterial\0"
    "HvacController\0"
    "HvacSensor\0"
    "HydraulicActuator\0"
    "HydronicHeaterType\0"
    "ICE\0"
    "ICK\0"
    "ID\0"
    "IDENTIFIERSENSOR\0"
    "IDR\0"
    "ILLUMINANCEUNIT\0"
    "ILS\0"
    "IMPACT\0"
    "IMPULSE\0"
    "INCLUDEDIN\0"
    "INCLUDES\0"
    "INDICATORPANEL\0"
    "INDIRECTDIRECTCOMBINATION\0"
    "INDIRECTEVAPORATIVECOOLINGTOWERORCOILCOOLER\0"
    "INDIRECTEVAPORATIVEPACKAGEAIRCOOLER\0"
    "INDIRECTEVAPORATIVEWETCOIL\0"
    "INDIRECTWATERHEATER\0"
    "INDUCTANCEUNIT\0"
    "INDUCTION\0"
    "INDUCTORBANK\0"
    "INFILTRATION\0"
    "INFILTRATIONLATENT\0"
    "INFILTRATIONSENSIBLE\0"
    "INLINE\0"
    "INR\0"
    "INSPECTIONCHAMBER\0"
    "INSPECTIONPIT\0"
    "INSTALLATION\0"
    "INSULATION\0"
    "INSURANCE\0"
    "INTEGERCOUNTRATEUNIT\0"
    "INTERMEDIATEEVENT\0"
    "INTERNAL\0"
    "INTERNALCOMBUSTION\0"
    "INTERSECTION\0"
    "INVERTER\0"
    "IN_PLANE_LOADING_2D\0"
    "IONCONCENTRATIONSENSOR\0"
    "IONCONCENTRATIONUNIT\0"
    "IRIS\0"
    "IRP\0"
    "IRREGULAR\0"
    "ISOCONTOUR\0"
    "ISOLATING\0"
    "ISOTHERMALMOISTURECAPACITYUNIT\0"
    "ISSUED\0"
    "ITEMSRECEIVED\0"
    "ITL\0"
    "Id\0"
    "Identification\0"
    "Identifier\0"
    "IfNotAccomplished\0"
    "Ifc2DCompositeCurve\0"
    "Ifc2DCompositeCurveHelper\0"
    "IfcActionRequest\0"
    "IfcActionRequestHelper\0"
    "IfcActionRequestTypeEnum\0"
    "IfcActionSourceTypeEnum\0"
    "IfcActionTimeControl\0"
    "IfcActionTimeControlHelper\0"
    "IfcActionTypeEnum\0"
    "IfcActor\0"
    "IfcActorHelper\0"
    "IfcActorRole\0"
    "IfcActorRoleHelper\0"
    "IfcActuator\0"
    "IfcActuatorFailPositionEnum\0"
    "IfcActuatorHelper\0"
    "IfcActuatorType\0"
    "IfcActuatorTypeEnum\0"
    "IfcActuatorTypeHelper\0"
    "IfcAddress\0"
    "IfcAddressHelper\0"
    "IfcAddressTypeEnum\0"
    "IfcAdvancedBrep\0"
    "IfcAdvancedBrepHelper\0"
    "IfcAdvancedBrepWithVoids\0"
    "IfcAdvancedBrepWithVoidsHelper\0"
    "IfcAdvancedFace\0"
    "IfcAdvancedFaceHelper\0"
    "IfcAggregatorEnum\0"
    "IfcAheadOrBehind\0"
    "IfcAirFilter\0"
    "IfcAirFilterHelper\0"
    "IfcAirFlowTypeEnum\0"
    "IfcAirTerminal\0"
    "IfcAirTerminalBox\0"
    "IfcAirTerminalBoxEnum\0"
    "IfcAirTerminalBoxHelper\0"
    "IfcAirTerminalBoxType\0"
    "IfcAirTerminalBoxTypeEnum\0"
    "IfcAirTerminalBoxTypeHelper\0"
    "IfcAirTerminalCoreTypeEnum\0"
    "IfcAirTerminalFaceTypeEnum\0"
    "IfcAirTerminalFinishTypeEnum\0"
    "IfcAirTerminalHelper\0"
    "IfcAirTerminalMountingTypeEnum\0"
    "IfcAirTerminalType\0"
    "IfcAirTerminalTypeEnum\0"
    "IfcAirTerminalTypeHelper\0"
    "IfcAirToAirHeatRecovery\0"
    "IfcAirToAirHeatRecoveryHelper\0"
    "IfcAirToAirHeatRecoveryType\0"
    "IfcAirToAirHeatRecoveryTypeEnum\0"
    "IfcAirToAirHeatRecoveryTypeHelper\0"
    "IfcAlarm\0"
    "IfcAlarmHelper\0"
    "IfcAlarmType\0"
    "IfcAlarmTypeEnum\0"
    "IfcAlarmTypeHelper\0"
    "IfcAnalysisModelTypeEnum\0"
    "IfcAnalysisTheoryTypeEnum\0"
    "IfcAngularDimension\0"
    "IfcAngularDimensionHelper\0"
    "IfcAnnotation\0"
    "IfcAnnotationCurveOccurrence\0"
    "IfcAnnotationCurveOccurrenceHelper\0"
    "IfcAnnotationFillArea\0"
    "IfcAnnotationFillAreaHelper\0"
    "IfcAnnotationFillAreaOccurrence\0"
    "IfcAnnotationFillAreaOccurrenceHelper\0"
    "IfcAnnotationHelper\0"
    "IfcAnnotationOccurrence\0"
    "IfcAnnotationOccurrenceHelper\0"
    "IfcAnnotationSurface\0"
    "IfcAnnotationSurfaceHelper\0"
    "IfcAnnotationSurfaceOccurrence\0"
    "IfcAnnotationSurfaceOccurrenceHelper\0"
    "IfcAnnotationSymbolOccurrence\0"
    "IfcAnnotationSymbolOccurrenceHelper\0"
    "IfcAnnotationTextOccurrence\0"
    "IfcAnnotationTextOccurrenceHelper\0"
    "IfcApplication\0"
    "IfcApplicationHelper\0"
    "IfcAppliedValue\0"
    "IfcAppliedValueHelper\0"
    "IfcAppliedValueRelationship\0"
    "IfcAppliedValueRelationshipHelper\0"
    "IfcApproval\0"
    "IfcApprovalActorRelationship\0"
    "IfcApprovalActorRelationshipHelper\0"
    "IfcApprovalHelper\0"
    "IfcApprovalPropertyRelationship\0"
    "IfcApprovalPropertyRelationshipHelper\0"
    "IfcApprovalRelationship\0"
    "IfcApprovalRelationshipHelper\0"
    "IfcApprovalStatusEnum\0"
    "IfcApprovalUsage\0"
    "IfcApprovalUsageHelper\0"
    "IfcArbitraryClosedProfileDef\0"
    "IfcArbitraryClosedProfileDefHelper\0"
    "IfcArbitraryOpenProfileDef\0"
    "IfcArbitraryOpenProfileDefHelper\0"
    "IfcArbitraryProfileDef\0"
    "IfcArbitraryProfileDefHelper\0"
    "IfcArbitraryProfileDefWithVoids\0"
    "IfcArbitraryProfileDefWithVoidsHelper\0"
    "IfcArithmeticOperatorEnum\0"
    "IfcAssemblyPlaceEnum\0"
    "IfcAssessory\0"
    "IfcAssessoryHelper\0"
    "IfcAsset\0"
    "IfcAssetHelper\0"
    "IfcAsymmetricIShapeProfileDef\0"
    "IfcAsymmetricIShapeProfileDefHelper\0"
    "IfcAttDrivenClippedExtrudedSolid\0"
    "IfcAttDrivenClippedExtrudedSolidHelper\0"
    "IfcAttDrivenClippedRevolvedSolid\0"
    "IfcAttDrivenClippedRevolvedSolidHelper\0"
    "IfcAttDrivenExtrudedSegment\0"
    "IfcAttDrivenExtrudedSegmentHelper\0"
    "IfcAttDrivenExtrudedSolid\0"
    "IfcAttDrivenExtrudedSolidHelper\0"
    "IfcAttDrivenMorphedExtrudedSegment\0"
    "IfcAttDrivenMorphedExtrudedSegmentHelper\0"
    "IfcAttDrivenMorphedRevolvedSegment\0"
    "IfcAttDrivenMorphedRevolvedSegmentHelper\0"
    "IfcAttDrivenProfileDef\0"
    "IfcAttDrivenProfileDefHelper\0"
    "IfcAttDrivenRevolvedSegment\0"
    "IfcAttDrivenRevolvedSegmentHelper\0"
    "IfcAttDrivenRevolvedSolid\0"
    "IfcAttDrivenRevolvedSolidHelper\0"
    "IfcAttDrivenTaperedExtrudedSegment\0"
    "IfcAttDrivenTaperedExtrudedSegmentHelper\0"
    "IfcAttDrivenTaperedRevolvedSegment\0"
    "IfcAttDrivenTaperedRevolvedSegmentHelper\0"
    "IfcAudioVisualAppliance\0"
    "IfcAudioVisualApplianceHelper\0"
    "IfcAudioVisualApplianceType\0"
    "IfcAudioVisualApplianceTypeEnum\0"
    "IfcAudioVisualApplianceTypeHelper\0"
    "IfcAuditTrail\0"
    "IfcAuditTrailHelper\0"
    "IfcAxis1Placement\0"
    "IfcAxis1PlacementHelper\0"
    "IfcAxis2Placement2D\0"
    "IfcAxis2Placement2DHelper\0"
    "IfcAxis2Placement3D\0"
    "IfcAxis2Placement3DHelper\0"
    "IfcBSplineCurve\0"
    "IfcBSplineCurveForm\0"
    "IfcBSplineCurveHelper\0"
    "IfcBSplineCurveWithKnots\0"
    "IfcBSplineCurveWithKnotsHelper\0"
    "IfcBSplineSurface\0"
    "IfcBSplineSurfaceForm\0"
    "IfcBSplineSurfaceHelper\0"
    "IfcBSplineSurfaceWithKnots\0"
    "IfcBSplineSurfaceWithKnotsHelper\0"
    "IfcBeam\0"
    "IfcBeamHelper\0"
    "IfcBeamStandardCase\0"
    "IfcBeamStandardCaseHelper\0"
    "IfcBeamType\0"
    "IfcBeamTypeEnum\0"
    "IfcBeamTypeHelper\0"
    "IfcBenchmarkEnum\0"
    "IfcBezierCurve\0"
    "IfcBezierCurveHelper\0"
    "IfcBlobTexture\0"
    "IfcBlobTextureHelper\0"
    "IfcBlock\0"
    "IfcBlockHelper\0"
    "IfcBoiler\0"
    "IfcBoilerHelper\0"
    "IfcBoilerType\0"
    "IfcBoilerTypeEnum\0"
    "IfcBoilerTypeHelper\0"
    "IfcBooleanClippingResult\0"
    "IfcBooleanClippingResultHelper\0"
    "IfcBooleanOperator\0"
    "IfcBooleanResult\0"
    "IfcBooleanResultHelper\0"
    "IfcBoundaryCondition\0"
    "IfcBoundaryConditionHelper\0"
    "IfcBoundaryCurve\0"
    "IfcBoundaryCurveHelper\0"
    "IfcBoundaryEdgeCondition\0"
    "IfcBoundaryEdgeConditionHelper\0"
    "IfcBoundaryFaceCondition\0"
    "IfcBoundaryFaceConditionHelper\0"
    "IfcBoundaryNodeCondition\0"
    "IfcBoundaryNodeConditionHelper\0"
    "IfcBoundaryNodeConditionWarping\0"
    "IfcBoundaryNodeConditionWarpingHelper\0"
    "IfcBoundedCurve\0"
    "IfcBoundedCurveHelper\0"
    "IfcBoundedSurface\0"
    "IfcBoundedSurfaceHelper\0"
    "IfcBoundingBox\0"
    "IfcBoundingBoxHelper\0"
    "IfcBoxedHalfSpace\0"
    "IfcBoxedHalfSpaceHelper\0"
    "IfcBudget\0"
    "IfcBudgetHelper\0"
    "IfcBuilding\0"
    "IfcBuildingElement\0"
    "IfcBuildingElementComponent\0"
    "IfcBuildingElementComponentHelper\0"
    "IfcBuildingElementComponentType\0"
    "IfcBuildingElementComponentTypeHelper\0"
    "IfcBuildingElementHelper\0"
    "IfcBuildingElementPart\0"
    "IfcBuildingElementPartHelper\0"
    "IfcBuildingElementPartType\0"
    "IfcBuildingElementPartTypeEnum\0"
    "IfcBuildingElementPartTypeHelper\0"
    "IfcBuildingElementProxy\0"
    "IfcBuildingElementProxyHelper\0"
    "IfcBuildingElementProxyType\0"
    "IfcBuildingElementProxyTypeEnum\0"
    "IfcBuildingElementProxyTypeHelper\0"
    "IfcBuildingElementType\0"
    "IfcBuildingElementTypeHelper\0"
    "IfcBuildingHelper\0"
    "IfcBuildingStorey\0"
    "IfcBuildingStoreyHelper\0"
    "IfcBuildingSystem\0"
    "IfcBuildingSystemHelper\0"
    "IfcBuildingSystemTypeEnum\0"
    "IfcBuiltIn\0"
    "IfcBuiltInAccessory\0"
    "IfcBuiltInAccessoryHelper\0"
    "IfcBuiltInAccessoryTypeEnum\0"
    "IfcBuiltInHelper\0"
    "IfcBuiltInTypeEnum\0"
    "IfcBurner\0"
    "IfcBurnerHelper\0"
    "IfcBurnerType\0"
    "IfcBurnerTypeEnum\0"
    "IfcBurnerTypeHelper\0"
    "IfcCMDocPackage\0"
    "IfcCMDocPackageHelper\0"
    "IfcCShapeProfileDef\0"
    "IfcCShapeProfileDefHelper\0"
    "IfcCabinet\0"
    "IfcCabinetHelper\0"
    "IfcCabinetTypeEnum\0"
    "IfcCableCarrierFitting\0"
    "IfcCableCarrierFittingHelper\0"
    "IfcCableCarrierFittingType\0"
    "IfcCableCarrierFittingTypeEnum\0"
    "IfcCableCarrierFittingTypeHelper\0"
    "IfcCableCarrierSegment\0"
    "IfcCableCarrierSegmentHelper\0"
    "IfcCableCarrierSegmentType\0"
    "IfcCableCarrierSegmentTypeEnum\0"
    "IfcCableCarrierSegmentTypeHelper\0"
    "IfcCableFitting\0"
    "IfcCableFittingHelper\0"
    "IfcCableFittingType\0"
    "IfcCableFittingTypeEnum\0"
    "IfcCableFittingTypeHelper\0"
    "IfcCableSegment\0"
    "IfcCableSegmentHelper\0"
    "IfcCableSegmentType\0"
    "IfcCableSegmentTypeEnum\0"
    "IfcCableSegmentTypeHelper\0"
    "IfcCalendarDate\0"
    "IfcCalendarDateHelper\0"
    "IfcCartesianPoint\0"
    "IfcCartesianPointHelper\0"
    "IfcCartesianPointList\0"
    "IfcCartesianPointList2D\0"
    "IfcCartesianPointList2DHelper\0"
    "IfcCartesianPointList3D\0"
    "IfcCartesianPointList3DHelper\0"
    "IfcCartesianPointListHelper\0"
    "IfcCartesianTransformationOperator\0"
    "IfcCartesianTransformationOperator2D\0"
    "IfcCartesianTransformationOperator2DHelper\0"
    "IfcCartesianTransformationOperator2DnonUniform\0"
    "IfcCartesianTransformationOperator2DnonUniformHelper\0"
    "IfcCartesianTransformationOperator3D\0"
    "IfcCartesianTransformationOperator3DHelper\0"
    "IfcCartesianTransformationOperator3DnonUniform\0"
    "IfcCartesianTransformationOperator3DnonUniformHelper\0"
    "IfcCartesianTransformationOperatorHelper\0"
    "IfcCenterLineProfileDef\0"
    "IfcCenterLineProfileDefHelper\0"
    "IfcChamferEdgeFeature\0"
    "IfcChamferEdgeFeatureHelper\0"
    "IfcChangeActionEnum\0"
    "IfcChangeOrder\0"
    "IfcChangeOrderHelper\0"
    "IfcChangeOrderStatusEnum\0"
    "IfcChiller\0"
    "IfcChillerHelper\0"
    "IfcChillerType\0"
    "IfcChillerTypeEnum\0"
    "IfcChillerTypeHelper\0"
    "IfcChimney\0"
    "IfcChimneyHelper\0"
    "IfcChimneyType\0"
    "IfcChimneyTypeEnum\0"
    "IfcChimneyTypeHelper\0"
    "IfcCircle\0"
    "IfcCircleHelper\0"
    "IfcCircleHollowProfileDef\0"
    "IfcCircleHollowProfileDefHelper\0"
    "IfcCircleProfileDef\0"
    "IfcCircleProfileDefHelper\0"
    "IfcCivilElement\0"
    "IfcCivilElementHelper\0"
    "IfcCivilElementType\0"
    "IfcCivilElementTypeHelper\0"
    "IfcClassification\0"
    "IfcClassificationHelper\0"
    "IfcClassificationItem\0"
    "IfcClassificationItemHelper\0"
    "IfcClassificationItemRelationship\0"
    "IfcClassificationItemRelationshipHelper\0"
    "IfcClassificationList\0"
    "IfcClassificationListHelper\0"
    "IfcClassificationNotation\0"
    "IfcClassificationNotationFacet\0"
    "IfcClassificationNotationFacetHelper\0"
    "IfcClassificationNotationHelper\0"
    "IfcClassificationReference\0"
    "IfcClassificationReferenceHelper\0"
    "IfcClosedShell\0"
    "IfcClosedShellHelper\0"
    "IfcCoil\0"
    "IfcCoilFlowArrangementEnum\0"
    "IfcCoilHelper\0"
    "IfcCoilType\0"
    "IfcCoilTypeEnum\0"
    "IfcCoilTypeHelper\0"
    "IfcColourRgb\0"
    "IfcColourRgbHelper\0"
    "IfcColourRgbList\0"
    "IfcColourRgbListHelper\0"
    "IfcColourSpecification\0"
    "IfcColourSpecificationHelper\0"
    "IfcColumn\0"
    "IfcColumnHelper\0"
    "IfcColumnStandardCase\0"
    "IfcColumnStandardCaseHelper\0"
    "IfcColumnType\0"
    "IfcColumnTypeEnum\0"
    "IfcColumnTypeHelper\0"
    "IfcCommunicationsAppliance\0"
    "IfcCommunicationsApplianceHelper\0"
    "IfcCommunicationsApplianceType\0"
    "IfcCommunicationsApplianceTypeEnum\0"
    "IfcCommunicationsApplianceTypeHelper\0"
    "IfcCompartment\0"
    "IfcCompartmentHelper\0"
    "IfcComplexProperty\0"
    "IfcComplexPropertyHelper\0"
    "IfcComplexPropertyTemplate\0"
    "IfcComplexPropertyTemplateHelper\0"
    "IfcComplexPropertyTemplateTypeEnum\0"
    "IfcCompositeCurve\0"
    "IfcCompositeCurveHelper\0"
    "IfcCompositeCurveOnSurface\0"
    "IfcCompositeCurveOnSurfaceHelper\0"
    "IfcCompositeCurveSegment\0"
    "IfcCompositeCurveSegmentHelper\0"
    "IfcCompositeProfileDef\0"
    "IfcCompositeProfileDefHelper\0"
    "IfcCompressor\0"
    "IfcCompressorHelper\0"
    "IfcCompressorType\0"
    "IfcCompressorTypeEnum\0"
    "IfcCompressorTypeHelper\0"
    "IfcCondenser\0"
    "IfcCondenserHelper\0"
    "IfcCondenserType\0"
    "IfcCondenserTypeEnum\0"
    "IfcCondenserTypeHelper\0"
    "IfcCondition\0"
    "IfcConditionCriterion\0"
    "IfcConditionCriterionHelper\0"
    "IfcConditionHelper\0"
    "IfcConic\0"
    "IfcConicHelper\0"
    "IfcConnectedFaceSet\0"
    "IfcConnectedFaceSetHelper\0"
    "IfcConnectionConstraint\0"
    "IfcConnectionConstraintHelper\0"
    "IfcConnectionCurveGeometry\0"
    "IfcConnectionCurveGeometryHelper\0"
    "IfcConnectionEnum\0"
    "IfcConnectionGeometry\0"
    "IfcConnectionGeometryHelper\0"
    "IfcConnectionPointEccentricity\0"
    "IfcConnectionPointEccentricityHelper\0"
    "IfcConnectionPointGeometry\0"
    "IfcConnectionPointGeometryHelper\0"
    "IfcConnectionPortGeometry\0"
    "IfcConnectionPortGeometryHelper\0"
    "IfcConnectionSurfaceGeometry\0"
    "IfcConnectionSurfaceGeometryHelper\0"
    "IfcConnectionTypeEnum\0"
    "IfcConnectionVolumeGeometry\0"
    "IfcConnectionVolumeGeometryHelper\0"
    "IfcConstrainedPlacement\0"
    "IfcConstrainedPlacementHelper\0"
    "IfcConstraint\0"
    "IfcConstraintAggregationRelationship\0"
    "IfcConstraintAggregationRelationshipHelper\0"
    "IfcConstraintClassificationRelationship\0"
    "IfcConstraintClassificationRelationshipHelper\0"
    "IfcConstraintEnum\0"
    "IfcConstraintHelper\0"
    "IfcConstraintIntentEnum\0"
    "IfcConstraintRelIntersection\0"
    "IfcConstraintRelIntersectionHelper\0"
    "IfcConstraintRelationship\0"
    "IfcConstraintRelationshipEnum\0"
    "IfcConstraintRelationshipHelper\0"
    "IfcConstraintUsage\0"
    "IfcConstraintUsageHelper\0"
    "IfcConstructionEquipmentResource\0"
    "IfcConstructionEquipmentResourceHelper\0"
    "IfcConstructionEquipmentResourceType\0"
    "IfcConstructionEquipmentResourceTypeEnum\0"
    "IfcConstructionEquipmentResourceTypeHelper\0"
    "IfcConstructionMaterialResource\0"
    "IfcConstructionMaterialResourceHelper\0"
    "IfcConstructionMaterialResourceType\0"
    "IfcConstructionMaterialResourceTypeEnum\0"
    "IfcConstructionMaterialResourceTypeHelper\0"
    "IfcConstructionProductResource\0"
    "IfcConstructionProductResourceHelper\0"
    "IfcConstructionProductResourceType\0"
    "IfcConstructionProductResourceTypeEnum\0"
    "IfcConstructionProductResourceTypeHelper\0"
    "IfcConstructionResource\0"
    "IfcConstructionResourceHelper\0"
    "IfcConstructionResourceType\0"
    "IfcConstructionResourceTypeHelper\0"
    "IfcConstructionZoneAggregationProduct\0"
    "IfcConstructionZoneAggregationProductHelper\0"
    "IfcContainedOrReferencedEnum\0"
    "IfcContainmentEnum\0"
    "IfcContext\0"
    "IfcContextDependentUnit\0"
    "IfcContextDependentUnitHelper\0"
    "IfcContextHelper\0"
    "IfcControl\0"
    "IfcControlElement\0"
    "IfcControlElementHelper\0"
    "IfcControlHelper\0"
    "IfcController\0"
    "IfcControllerHelper\0"
    "IfcControllerType\0"
    "IfcControllerTypeEnum\0"
    "IfcControllerTypeHelper\0"
    "IfcConversionBasedUnit\0"
    "IfcConversionBasedUnitHelper\0"
    "IfcConversionBasedUnitWithOffset\0"
    "IfcConversionBasedUnitWithOffsetHelper\0"
    "IfcCooledBeam\0"
    "IfcCooledBeamHelper\0"
    "IfcCooledBeamType\0"
    "IfcCooledBeamTypeEnum\0"
    "IfcCooledBeamTypeHelper\0"
    "IfcCoolingTower\0"
    "IfcCoolingTowerHelper\0"
    "IfcCoolingTowerType\0"
    "IfcCoolingTowerTypeEnum\0"
    "IfcCoolingTowerTypeHelper\0"
    "IfcCoordinateOperation\0"
    "IfcCoordinateOperationHelper\0"
    "IfcCoordinateReferenceSystem\0"
    "IfcCoordinateReferenceSystemHelper\0"
    "IfcCoordinatedUniversalTimeOffset\0"
    "IfcCoordinatedUniversalTimeOffsetHelper\0"
    "IfcCost\0"
    "IfcCostElement\0"
    "IfcCostElementHelper\0"
    "IfcCostEnum\0"
    "IfcCostHelper\0"
    "IfcCostItem\0"
    "IfcCostItemHelper\0"
    "IfcCostItemTypeEnum\0"
    "IfcCostModifier\0"
    "IfcCostModifierBasisEnum\0"
    "IfcCostModifierHelper\0"
    "IfcCostModifierValue\0"
    "IfcCostModifierValueHelper\0"
    "IfcCostOperatorEnum\0"
    "IfcCostQuantity\0"
    "IfcCostQuantityHelper\0"
    "IfcCostSchedule\0"
    "IfcCostScheduleHelper\0"
    "IfcCostScheduleTypeEnum\0"
    "IfcCostUseEnum\0"
    "IfcCostValue\0"
    "IfcCostValueHelper\0"
    "IfcCostValueRelationship\0"
    "IfcCostValueRelationshipHelper\0"
    "IfcCounterOrShelf\0"
    "IfcCounterOrShelfHelper\0"
    "IfcCounterOrShelfTypeEnum\0"
    "IfcCovering\0"
    "IfcCoveringHelper\0"
    "IfcCoveringType\0"
    "IfcCoveringTypeEnum\0"
    "IfcCoveringTypeHelper\0"
    "IfcCraneRailAShapeProfileDef\0"
    "IfcCraneRailAShapeProfileDefHelper\0"
    "IfcCraneRailFShapeProfileDef\0"
    "IfcCraneRailFShapeProfileDefHelper\0"
    "IfcCrewResource\0"
    "IfcCrewResourceHelper\0"
    "IfcCrewResourceType\0"
    "IfcCrewResourceTypeEnum\0"
    "IfcCrewResourceTypeHelper\0"
    "IfcCsgPrimitive3D\0"
    "IfcCsgPrimitive3DHelper\0"
    "IfcCsgSolid\0"
    "IfcCsgSolidHelper\0"
    "IfcCurrencyEnum\0"
    "IfcCurrencyRelationship\0"
    "IfcCurrencyRelationshipHelper\0"
    "IfcCurtainWall\0"
    "IfcCurtainWallHelper\0"
    "IfcCurtainWallType\0"
    "IfcCurtainWallTypeEnum\0"
    "IfcCurtainWallTypeHelper\0"
    "IfcCurve\0"
    "IfcCurveBoundedPlane\0"
    "IfcCurveBoundedPlaneHelper\0"
    "IfcCurveBoundedSurface\0"
    "IfcCurveBoundedSurfaceHelper\0"
    "IfcCurveHelper\0"
    "IfcCurveInterpolationEnum\0"
    "IfcCurveStyle\0"
    "IfcCurveStyleFont\0"
    "IfcCurveStyleFontAndScaling\0"
    "IfcCurveStyleFontAndScalingHelper\0"
    "IfcCurveStyleFontHelper\0"
    "IfcCurveStyleFontPattern\0"
    "IfcCurveStyleFontPatternHelper\0"
    "IfcCurveStyleHelper\0"
    "IfcCylindricalSurface\0"
    "IfcCylindricalSurfaceHelper\0"
    "IfcDamper\0"
    "IfcDamperHelper\0"
    "IfcDamperSizingMethodEnum\0"
    "IfcDamperType\0"
    "IfcDamperTypeEnum\0"
    "IfcDamperTypeHelper\0"
    "IfcDataOriginEnum\0"
    "IfcDateAndTime\0"
    "IfcDateAndTimeHelper\0"
    "IfcDefinedSymbol\0"
    "IfcDefinedSymbolHelper\0"
    "IfcDerivedProfileDef\0"
    "IfcDerivedProfileDefHelper\0"
    "IfcDerivedUnit\0"
    "IfcDerivedUnitElement\0"
    "IfcDerivedUnitElementHelper\0"
    "IfcDerivedUnitEnum\0"
    "IfcDerivedUnitHelper\0"
    "IfcDesignGrid\0"
    "IfcDesignGridHelper\0"
    "IfcDiameterDimension\0"
    "IfcDiameterDimensionHelper\0"
    "IfcDimensionCalloutRelationship\0"
    "IfcDimensionCalloutRelationshipHelper\0"
    "IfcDimensionCurve\0"
    "IfcDimensionCurveDirectedCallout\0"
    "IfcDimensionCurveDirectedCalloutHelper\0"
    "IfcDimensionCurveHelper\0"
    "IfcDimensionCurveTerminator\0"
    "IfcDimensionCurveTerminatorHelper\0"
    "IfcDimensionExtentUsage\0"
    "IfcDimensionPair\0"
    "IfcDimensionPairHelper\0"
    "IfcDimensionalExponents\0"
    "IfcDimensionalExponentsHelper\0"
    "IfcDirection\0"
    "IfcDirectionHelper\0"
    "IfcDirectionSenseEnum\0"
    "IfcDirectionalLightSource\0"
    "IfcDirectionalLightSourceHelper\0"
    "IfcDiscreteAccessory\0"
    "IfcDiscreteAccessoryHelper\0"
    "IfcDiscreteAccessoryType\0"
    "IfcDiscreteAccessoryTypeEnum\0"
    "IfcDiscreteAccessoryTypeHelper\0"
    "IfcDiscreteElement\0"
    "IfcDiscreteElementHelper\0"
    "IfcDiscreteElementTypeEnum\0"
    "IfcDistributionChamberElement\0"
    "IfcDistributionChamberElementHelper\0"
    "IfcDistributionChamberElementType\0"
    "IfcDistributionChamberElementTypeEnum\0"
    "IfcDistributionChamberElementTypeHelper\0"
    "IfcDistributionCircuit\0"
    "IfcDistributionCircuitHelper\0"
    "IfcDistributionControlElement\0"
    "IfcDistributionControlElementHelper\0"
    "IfcDistributionControlElementType\0"
    "IfcDistributionControlElementTypeHelper\0"
    "IfcDistributionElement\0"
    "IfcDistributionElementHelper\0"
    "IfcDistributionElementType\0"
    "IfcDistributionElementTypeHelper\0"
    "IfcDistributionFlowElement\0"
    "IfcDistributionFlowElementHelper\0"
    "IfcDistributionFlowElementType\0"
    "IfcDistributionFlowElementTypeEnum\0"
    "IfcDistributionFlowElementTypeHelper\0"
    "IfcDistributionPort\0"
    "IfcDistributionPortGeometry\0"
    "IfcDistributionPortGeometryHelper\0"
    "IfcDistributionPortHelper\0"
    "IfcDistributionPortTypeEnum\0"
    "IfcDistributionSystem\0"
    "IfcDistributionSystemEnum\0"
    "IfcDistributionSystemHelper\0"
    "IfcDocumentConfidentialityEnum\0"
    "IfcDocumentElectronicFormat\0"
    "IfcDocumentElectronicFormatHelper\0"
    "IfcDocumentInformation\0"
    "IfcDocumentInformationHelper\0"
    "IfcDocumentInformationRelationship\0"
    "IfcDocumentInformationRelationshipHelper\0"
    "IfcDocumentReference\0"
    "IfcDocumentReferenceHelper\0"
    "IfcDocumentStatusEnum\0"
    "IfcDocumentType\0"
    "IfcDocumentTypeHelper\0"
    "IfcDoor\0"
    "IfcDoorHelper\0"
    "IfcDoorLining\0"
    "IfcDoorLiningHelper\0"
    "IfcDoorLiningProperties\0"
    "IfcDoorLiningPropertiesHelper\0"
    "IfcDoorPanel\0"
    "IfcDoorPanelHelper\0"
    "IfcDoorPanelOperationEnum\0"
    "IfcDoorPanelPositionEnum\0"
    "IfcDoorPanelProperties\0"
    "IfcDoorPanelPropertiesHelper\0"
    "IfcDoorPanelTypeEnum\0"
    "IfcDoorStandardCase\0"
    "IfcDoorStandardCaseHelper\0"
    "IfcDoorStyle\0"
    "IfcDoorStyleConstructionEnum\0"
    "IfcDoorStyleHelper\0"
    "IfcDoorStyleOperationEnum\0"
    "IfcDoorType\0"
    "IfcDoorTypeEnum\0"
    "IfcDoorTypeHelper\0"
    "IfcDoorTypeOperationEnum\0"
    "IfcDraughtingCallout\0"
    "IfcDraughtingCalloutHelper\0"
    "IfcDraughtingCalloutRelationship\0"
    "IfcDraughtingCalloutRelationshipHelper\0"
    "IfcDraughtingPreDefinedColour\0"
    "IfcDraughtingPreDefinedColourHelper\0"
    "IfcDraughtingPreDefinedCurveFont\0"
    "IfcDraughtingPreDefinedCurveFontHelper\0"
    "IfcDraughtingPreDefinedTextFont\0"
    "IfcDraughtingPreDefinedTextFontHelper\0"
    "IfcDuctFitting\0"
    "IfcDuctFittingHelper\0"
    "IfcDuctFittingType\0"
    "IfcDuctFittingTypeEnum\0"
    "IfcDuctFittingTypeHelper\0"
    "IfcDuctSegment\0"
    "IfcDuctSegmentHelper\0"
    "IfcDuctSegmentType\0"
    "IfcDuctSegmentTypeEnum\0"
    "IfcDuctSegmentTypeHelper\0"
    "IfcDuctSilencer\0"
    "IfcDuctSilencerHelper\0"
    "IfcDuctSilencerType\0"
    "IfcDuctSilencerTypeEnum\0"
    "IfcDuctSilencerTypeHelper\0"
    "IfcEdge\0"
    "IfcEdgeCurve\0"
    "IfcEdgeCurveHelper\0"
    "IfcEdgeFeature\0"
    "IfcEdgeFeatureHelper\0"
    "IfcEdgeHelper\0"
    "IfcEdgeLoop\0"
    "IfcEdgeLoopHelper\0"
    "IfcElectricAppliance\0"
    "IfcElectricApplianceHelper\0"
    "IfcElectricApplianceType\0"
    "IfcElectricApplianceTypeEnum\0"
    "IfcElectricApplianceTypeHelper\0"
    "IfcElectricCurrentEnum\0"
    "IfcElectricDistributionBoard\0"
    "IfcElectricDistributionBoardHelper\0"
    "IfcElectricDistributionBoardType\0"
    "IfcElectricDistributionBoardTypeEnum\0"
    "IfcElectricDistributionBoardTypeHelper\0"
    "IfcElectricDistributionPoint\0"
    "IfcElectricDistributionPointFunctionEnum\0"
    "IfcElectricDistributionPointHelper\0"
    "IfcElectricFlowStorageDevice\0"
    "IfcElectricFlowStorageDeviceHelper\0"
    "IfcElectricFlowStorageDeviceType\0"
    "IfcElectricFlowStorageDeviceTypeEnum\0"
    "IfcElectricFlowStorageDeviceTypeHelper\0"
    "IfcElectricGenerator\0"
    "IfcElectricGeneratorHelper\0"
    "IfcElectricGeneratorType\0"
    "IfcElectricGeneratorTypeEnum\0"
    "IfcElectricGeneratorTypeHelper\0"
    "IfcElectricHeaterType\0"
    "IfcElectricHeaterTypeEnum\0"
    "IfcElectricHeaterTypeHelper\0"
    "IfcElectricMotor\0"
    "IfcElectricMotorHelper\0"
    "IfcElectricMotorType\0"
    "IfcElectricMotorTypeEnum\0"
    "IfcElectricMotorTypeHelper\0"
    "IfcElectricTimeControl\0"
    "IfcElectricTimeControlHelper\0"
    "IfcElectricTimeControlType\0"
    "IfcElectricTimeControlTypeEnum\0"
    "IfcElectricTimeControlTypeHelper\0"
    "IfcElectricalAppliance\0"
    "IfcElectricalApplianceHelper\0"
    "IfcElectricalApplianceTypeEnum\0"
    "IfcElectricalBaseProperties\0"
    "IfcElectricalBasePropertiesHelper\0"
    "IfcElectricalCharacteristics\0"
    "IfcElectricalCharacteristicsHelper\0"
    "IfcElectricalCircuit\0"
    "IfcElectricalCircuitHelper\0"
    "IfcElectricalElement\0"
    "IfcElectricalElementHelper\0"
    "IfcElectricalExtendedProperties\0"
    "IfcElectricalExtendedPropertiesHelper\0"
    "IfcElectricalFixture\0"
    "IfcElectricalFixtureHelper\0"
    "IfcElectricalFixtureTypeEnum\0"
    "IfcElement\0"
    "IfcElementAssembly\0"
    "IfcElementAssemblyHelper\0"
    "IfcElementAssemblyType\0"
    "IfcElementAssemblyTypeEnum\0"
    "IfcElementAssemblyTypeHelper\0"
    "IfcElementComponent\0"
    "IfcElementComponentHelper\0"
    "IfcElementComponentType\0"
    "IfcElementComponentTypeHelper\0"
    "IfcElementCompositionEnum\0"
    "IfcElementConditionEnum\0"
    "IfcElementHelper\0"
    "IfcElementQuantity\0"
    "IfcElementQuantityHelper\0"
    "IfcElementType\0"
    "IfcElementTypeHelper\0"
    "IfcElementarySurface\0"
    "IfcElementarySurfaceHelper\0"
    "IfcEllipse\0"
    "IfcEllipseHelper\0"
    "IfcEllipseProfileDef\0"
    "IfcEllipseProfileDefHelper\0"
    "IfcEnergyConversionDevice\0"
    "IfcEnergyConversionDeviceHelper\0"
    "IfcEnergyConversionDeviceType\0"
    "IfcEnergyConversionDeviceTypeHelper\0"
    "IfcEnergyProperties\0"
    "IfcEnergyPropertiesHelper\0"
    "IfcEnergySequenceEnum\0"
    "IfcEnergySourceEnum\0"
    "IfcEngine\0"
    "IfcEngineHelper\0"
    "IfcEngineType\0"
    "IfcEngineTypeEnum\0"
    "IfcEngineTypeHelper\0"
    "IfcEnumeratedProperty\0"
    "IfcEnumeratedPropertyHelper\0"
    "IfcEnumeration\0"
    "IfcEnumerationHelper\0"
    "IfcEnvironmentalImpactCategoryEnum\0"
    "IfcEnvironmentalImpactValue\0"
    "IfcEnvironmentalImpactValueHelper\0"
    "IfcEquipment\0"
    "IfcEquipmentElement\0"
    "IfcEquipmentElementHelper\0"
    "IfcEquipmentHelper\0"
    "IfcEquipmentStandard\0"
    "IfcEquipmentStandardHelper\0"
    "IfcEquipmentTypeEnum\0"
    "IfcEvaporativeCooler\0"
    "IfcEvaporativeCoolerHelper\0"
    "IfcEvaporativeCoolerType\0"
    "IfcEvaporativeCoolerTypeEnum\0"
    "IfcEvaporativeCoolerTypeHelper\0"
    "IfcEvaporator\0"
    "IfcEvaporatorHelper\0"
    "IfcEvaporatorType\0"
    "IfcEvaporatorTypeEnum\0"
    "IfcEvaporatorTypeHelper\0"
    "IfcEvent\0"
    "IfcEventHelper\0"
    "IfcEventTime\0"
    "IfcEventTimeHelper\0"
    "IfcEventTriggerTypeEnum\0"
    "IfcEventType\0"
    "IfcEventTypeEnum\0"
    "IfcEventTypeHelper\0"
    "IfcExtendedMaterialProperties\0"
    "IfcExtendedMaterialPropertiesHelper\0"
    "IfcExtendedProperties\0"
    "IfcExtendedPropertiesHelper\0"
    "IfcExtensionPropertySet\0"
    "IfcExtensionPropertySetHelper\0"
    "IfcExternalInformation\0"
    "IfcExternalInformationHelper\0"
    "IfcExternalReference\0"
    "IfcExternalReferenceHelper\0"
    "IfcExternalReferenceRelationship\0"
    "IfcExternalReferenceRelationshipHelper\0"
    "IfcExternalSpatialElement\0"
    "IfcExternalSpatialElementHelper\0"
    "IfcExternalSpatialElementTypeEnum\0"
    "IfcExternalSpatialStructureElement\0"
    "IfcExternalSpatialStructureElementHelper\0"
    "IfcExternallyDefinedHatchStyle\0"
    "IfcExternallyDefinedHatchStyleHelper\0"
    "IfcExternallyDefinedSufaceStyle\0"
    "IfcExternallyDefinedSufaceStyleHelper\0"
    "IfcExternallyDefinedSurfaceStyle\0"
    "IfcExternallyDefinedSurfaceStyleHelper\0"
    "IfcExternallyDefinedSymbol\0"
    "IfcExternallyDefinedSymbolHelper\0"
    "IfcExternallyDefinedTextFont\0"
    "IfcExternallyDefinedTextFontHelper\0"
    "IfcExtrudedAreaSolid\0"
    "IfcExtrudedAreaSolidHelper\0"
    "IfcExtrudedAreaSolidTapered\0"
    "IfcExtrudedAreaSolidTaperedHelper\0"
    "IfcFace\0"
    "IfcFaceBasedSurfaceModel\0"
    "IfcFaceBasedSurfaceModelHelper\0"
    "IfcFaceBound\0"
    "IfcFaceBoundHelper\0"
    "IfcFaceHelper\0"
    "IfcFaceOuterBound\0"
    "IfcFaceOuterBoundHelper\0"
    "IfcFaceSurface\0"
    "IfcFaceSurfaceHelper\0"
    "IfcFacetedBrep\0"
    "IfcFacetedBrepHelper\0"
    "IfcFacetedBrepWithVoids\0"
    "IfcFacetedBrepWithVoidsHelper\0"
    "IfcFailureConnectionCondition\0"
    "IfcFailureConnectionConditionHelper\0"
    "IfcFan\0"
    "IfcFanArrangementEnum\0"
    "IfcFanDischargeTypeEnum\0"
    "IfcFanDriveArrangementEnum\0"
    "IfcFanHelper\0"
    "IfcFanMountingTypeEnum\0"
    "IfcFanPressureClassEnum\0"
    "IfcFanRotationEnum\0"
    "IfcFanType\0"
    "IfcFanTypeEnum\0"
    "IfcFanTypeHelper\0"
    "IfcFanWheelTypeEnum\0"
    "IfcFastener\0"
    "IfcFastenerHelper\0"
    "IfcFastenerType\0"
    "IfcFastenerTypeEnum\0"
    "IfcFastenerTypeHelper\0"
    "IfcFeatureElement\0"
    "IfcFeatureElementAddition\0"
    "IfcFeatureElementAdditionHelper\0"
    "IfcFeatureElementHelper\0"
    "IfcFeatureElementSubtraction\0"
    "IfcFeatureElementSubtractionHelper\0"
    "IfcFillAreaStyle\0"
    "IfcFillAreaStyleHatching\0"
    "IfcFillAreaStyleHatchingHelper\0"
    "IfcFillAreaStyleHelper\0"
    "IfcFillAreaStyleTileSymbolWithStyle\0"
    "IfcFillAreaStyleTileSymbolWithStyleHelper\0"
    "IfcFillAreaStyleTiles\0"
    "IfcFillAreaStyleTilesHelper\0"
    "IfcFilter\0"
    "IfcFilterHelper\0"
    "IfcFilterType\0"
    "IfcFilterTypeEnum\0"
    "IfcFilterTypeHelper\0"
    "IfcFireCompartment\0"
    "IfcFireCompartmentHelper\0"
    "IfcFireSuppressionTerminal\0"
    "IfcFireSuppressionTerminalHelper\0"
    "IfcFireSuppressionTerminalType\0"
    "IfcFireSuppressionTerminalTypeEnum\0"
    "IfcFireSuppressionTerminalTypeHelper\0"
    "IfcFixedReferenceSweptAreaSolid\0"
    "IfcFixedReferenceSweptAreaSolidHelper\0"
    "IfcFlowController\0"
    "IfcFlowControllerHelper\0"
    "IfcFlowControllerType\0"
    "IfcFlowControllerTypeHelper\0"
    "IfcFlowDirectionEnum\0"
    "IfcFlowEquipment\0"
    "IfcFlowEquipmentHelper\0"
    "IfcFlowEquipmentTypeEnum\0"
    "IfcFlowFitting\0"
    "IfcFlowFittingHelper\0"
    "IfcFlowFittingType\0"
    "IfcFlowFittingTypeEnum\0"
    "IfcFlowFittingTypeHelper\0"
    "IfcFlowInstrument\0"
    "IfcFlowInstrumentHelper\0"
    "IfcFlowInstrumentType\0"
    "IfcFlowInstrumentTypeEnum\0"
    "IfcFlowInstrumentTypeHelper\0"
    "IfcFlowMeter\0"
    "IfcFlowMeterHelper\0"
    "IfcFlowMeterType\0"
    "IfcFlowMeterTypeEnum\0"
    "IfcFlowMeterTypeHelper\0"
    "IfcFlowMovingDevice\0"
    "IfcFlowMovingDeviceHelper\0"
    "IfcFlowMovingDeviceType\0"
    "IfcFlowMovingDeviceTypeHelper\0"
    "IfcFlowSegment\0"
    "IfcFlowSegmentHelper\0"
    "IfcFlowSegmentType\0"
    "IfcFlowSegmentTypeEnum\0"
    "IfcFlowSegmentTypeHelper\0"
    "IfcFlowStorageDevice\0"
    "IfcFlowStorageDeviceHelper\0"
    "IfcFlowStorageDeviceType\0"
    "IfcFlowStorageDeviceTypeHelper\0"
    "IfcFlowTerminal\0"
    "IfcFlowTerminalHelper\0"
    "IfcFlowTerminalType\0"
    "IfcFlowTerminalTypeEnum\0"
    "IfcFlowTerminalTypeHelper\0"
    "IfcFlowTreatmentDevice\0"
    "IfcFlowTreatmentDeviceHelper\0"
    "IfcFlowTreatmentDeviceType\0"
    "IfcFlowTreatmentDeviceTypeHelper\0"
    "IfcFluidFlowProperties\0"
    "IfcFluidFlowPropertiesHelper\0"
    "IfcFluidMovingDevice\0"
    "IfcFluidMovingDeviceHelper\0"
    "IfcFooting\0"
    "IfcFootingHelper\0"
    "IfcFootingType\0"
    "IfcFootingTypeEnum\0"
    "IfcFootingTypeHelper\0"
    "IfcFuelProperties\0"
    "IfcFuelPropertiesHelper\0"
    "IfcFurnishingElement\0"
    "IfcFurnishingElementHelper\0"
    "IfcFurnishingElementType\0"
    "IfcFurnishingElementTypeHelper\0"
    "IfcFurniture\0"
    "IfcFurnitureElementTypeEnum\0"
    "IfcFurnitureHelper\0"
    "IfcFurnitureModel\0"
    "IfcFurnitureModelHelper\0"
    "IfcFurnitureStandard\0"
    "IfcFurnitureStandardHelper\0"
    "IfcFurnitureType\0"
    "IfcFurnitureTypeEnum\0"
    "IfcFurnitureTypeHelper\0"
    "IfcGasTerminalType\0"
    "IfcGasTerminalTypeEnum\0"
    "IfcGasTerminalTypeHelper\0"
    "IfcGeneralMaterialProperties\0"
    "IfcGeneralMaterialPropertiesHelper\0"
    "IfcGeneralProfileProperties\0"
    "IfcGeneralProfilePropertiesHelper\0"
    "IfcGeographicElement\0"
    "IfcGeographicElementHelper\0"
    "IfcGeographicElementType\0"
    "IfcGeographicElementTypeEnum\0"
    "IfcGeographicElementTypeHelper\0"
    "IfcGeometricCurveSet\0"
    "IfcGeometricCurveSetHelper\0"
    "IfcGeometricProjectionEnum\0"
    "IfcGeometricRepresentationContext\0"
    "IfcGeometricRepresentationContextHelper\0"
    "IfcGeometricRepresentationItem\0"
    "IfcGeometricRepresentationItemHelper\0"
    "IfcGeometricRepresentationSubContext\0"
    "IfcGeometricRepresentationSubContextHelper\0"
    "IfcGeometricSet\0"
    "IfcGeometricSetHelper\0"
    "IfcGlobalOrLocalEnum\0"
    "IfcGrid\0"
    "IfcGridAxis\0"
    "IfcGridAxisHelper\0"
    "IfcGridHelper\0"
    "IfcGridIntersection\0"
    "IfcGridIntersectionHelper\0"
    "IfcGridLevel\0"
    "IfcGridLevelHelper\0"
    "IfcGridPlacement\0"
    "IfcGridPlacementHelper\0"
    "IfcGridTypeEnum\0"
    "IfcGroup\0"
    "IfcGroupHelper\0"
    "IfcHalfSpaceSolid\0"
    "IfcHalfSpaceSolidHelper\0"
    "IfcHeatExchanger\0"
    "IfcHeatExchangerArrangementEnum\0"
    "IfcHeatExchangerHelper\0"
    "IfcHeatExchangerType\0"
    "IfcHeatExchangerTypeEnum\0"
    "IfcHeatExchangerTypeHelper\0"
    "IfcHeatTransferDevice\0"
    "IfcHeatTransferDeviceHelper\0"
    "IfcHumidifier\0"
    "IfcHumidifierHelper\0"
    "IfcHumidifierType\0"
    "IfcHumidifierTypeEnum\0"
    "IfcHumidifierTypeHelper\0"
    "IfcHydronicHeater\0"
    "IfcHydronicHeaterHelper\0"
    "IfcHydronicHeaterTypeEnum\0"
    "IfcHygroscopicMaterialProperties\0"
    "IfcHygroscopicMaterialPropertiesHelper\0"
    "IfcIShapeProfileDef\0"
    "IfcIShapeProfileDefHelper\0"
    "IfcImageTexture\0"
    "IfcImageTextureHelper\0"
    "IfcIndexedColourMap\0"
    "IfcIndexedColourMapHelper\0"
    "IfcIndexedPolyCurve\0"
    "IfcIndexedPolyCurveHelper\0"
    "IfcIndexedPolygonalFace\0"
    "IfcIndexedPolygonalFaceHelper\0"
    "IfcIndexedPolygonalFaceWithVoids\0"
    "IfcIndexedPolygonalFaceWithVoidsHelper\0"
    "IfcIndexedTextureMap\0"
    "IfcIndexedTextureMapHelper\0"
    "IfcIndexedTriangleTextureMap\0"
    "IfcIndexedTriangleTextureMapHelper\0"
    "IfcInterceptor\0"
    "IfcInterceptorHelper\0"
    "IfcInterceptorType\0"
    "IfcInterceptorTypeEnum\0"
    "IfcInterceptorTypeHelper\0"
    "IfcInternalOrExternalEnum\0"
    "IfcIntersectionCurve\0"
    "IfcIntersectionCurveHelper\0"
    "IfcInventory\0"
    "IfcInventoryHelper\0"
    "IfcInventoryTypeEnum\0"
    "IfcIrregularTimeSeries\0"
    "IfcIrregularTimeSeriesHelper\0"
    "IfcIrregularTimeSeriesValue\0"
    "IfcIrregularTimeSeriesValueHelper\0"
    "IfcIshapeProfileDef\0"
    "IfcIshapeProfileDefHelper\0"
    "IfcJointEnum\0"
    "IfcJunctionBox\0"
    "IfcJunctionBoxHelper\0"
    "IfcJunctionBoxType\0"
    "IfcJunctionBoxTypeEnum\0"
    "IfcJunctionBoxTypeHelper\0"
    "IfcKnotType\0"
    "IfcLShapeProfileDef\0"
    "IfcLShapeProfileDefHelper\0"
    "IfcLaborResource\0"
    "IfcLaborResourceHelper\0"
    "IfcLaborResourceType\0"
    "IfcLaborResourceTypeEnum\0"
    "IfcLaborResourceTypeHelper\0"
    "IfcLagTime\0"
    "IfcLagTimeHelper\0"
    "IfcLamp\0"
    "IfcLampHelper\0"
    "IfcLampType\0"
    "IfcLampTypeEnum\0"
    "IfcLampTypeHelper\0"
    "IfcLanding\0"
    "IfcLandingHelper\0"
    "IfcLayerSetDirectionEnum\0"
    "IfcLibrary\0"
    "IfcLibraryHelper\0"
    "IfcLibraryInformation\0"
    "IfcLibraryInformationHelper\0"
    "IfcLibraryReference\0"
    "IfcLibraryReferenceHelper\0"
    "IfcLightDistributionCurveEnum\0"
    "IfcLightDistributionData\0"
    "IfcLightDistributionDataHelper\0"
    "IfcLightEmissionSourceEnum\0"
    "IfcLightFixture\0"
    "IfcLightFixtureHelper\0"
    "IfcLightFixtureType\0"
    "IfcLightFixtureTypeEnum\0"
    "IfcLightFixtureTypeHelper\0"
    "IfcLightIntensityDistribution\0"
    "IfcLightIntensityDistributionHelper\0"
    "IfcLightSource\0"
    "IfcLightSourceAmbient\0"
    "IfcLightSourceAmbientHelper\0"
    "IfcLightSourceDirectional\0"
    "IfcLightSourceDirectionalHelper\0"
    "IfcLightSourceGoniometric\0"
    "IfcLightSourceGoniometricHelper\0"
    "IfcLightSourceHelper\0"
    "IfcLightSourcePositional\0"
    "IfcLightSourcePositionalHelper\0"
    "IfcLightSourceSpot\0"
    "IfcLightSourceSpotHelper\0"
    "IfcLine\0"
    "IfcLineConnectionGeometry\0"
    "IfcLineConnectionGeometryHelper\0"
    "IfcLineHelper\0"
    "IfcLinearDimension\0"
    "IfcLinearDimensionHelper\0"
    "IfcLoadGroupTypeEnum\0"
    "IfcLocalPlacement\0"
    "IfcLocalPlacementHelper\0"
    "IfcLocalTime\0"
    "IfcLocalTimeHelper\0"
    "IfcLogicalOperatorEnum\0"
    "IfcLoop\0"
    "IfcLoopHelper\0"
    "IfcLossOrGainEnum\0"
    "IfcMaintenanceRecord\0"
    "IfcMaintenanceRecordHelper\0"
    "IfcMaintenanceType\0"
    "IfcMaintenanceTypeEnum\0"
    "IfcMaintenanceTypeHelper\0"
    "IfcMaintenanceWorkOrder\0"
    "IfcMaintenanceWorkOrderHelper\0"
    "IfcManifoldSolidBrep\0"
    "IfcManifoldSolidBrepHelper\0"
    "IfcManufactureInformation\0"
    "IfcManufactureInformationHelper\0"
    "IfcManufacturerInformation\0"
    "IfcManufacturerInformationHelper\0"
    "IfcMapConversion\0"
    "IfcMapConversionHelper\0"
    "IfcMappedItem\0"
    "IfcMappedItemHelper\0"
    "IfcMaterial\0"
    "IfcMaterialClassificationRelationship\0"
    "IfcMaterialClassificationRelationshipHelper\0"
    "IfcMaterialConstituent\0"
    "IfcMaterialConstituentHelper\0"
    "IfcMaterialConstituentSet\0"
    "IfcMaterialConstituentSetHelper\0"
    "IfcMaterialDefinition\0"
    "IfcMaterialDefinitionHelper\0"
    "IfcMaterialDefinitionRepresentation\0"
    "IfcMaterialDefinitionRepresentationHelper\0"
    "IfcMaterialFinish\0"
    "IfcMaterialFinishHelper\0"
    "IfcMaterialHelper\0"
    "IfcMaterialLayer\0"
    "IfcMaterialLayerHelper\0"
    "IfcMaterialLayerSet\0"
    "IfcMaterialLayerSetHelper\0"
    "IfcMaterialLayerSetUsage\0"
    "IfcMaterialLayerSetUsageHelper\0"
    "IfcMaterialLayerWithOffsets\0"
    "IfcMaterialLayerWithOffsetsHelper\0"
    "IfcMaterialList\0"
    "IfcMaterialListHelper\0"
    "IfcMaterialProfile\0"
    "IfcMaterialProfileHelper\0"
    "IfcMaterialProfileSet\0"
    "IfcMaterialProfileSetHelper\0"
    "IfcMaterialProfileSetUsage\0"
    "IfcMaterialProfileSetUsageHelper\0"
    "IfcMaterialProfileSetUsageTapering\0"
    "IfcMaterialProfileSetUsageTaperingHelper\0"
    "IfcMaterialProfileWithOffsets\0"
    "IfcMaterialProfileWithOffsetsHelper\0"
    "IfcMaterialProperties\0"
    "IfcMaterialPropertiesHelper\0"
    "IfcMaterialRelationship\0"
    "IfcMaterialRelationshipHelper\0"
    "IfcMaterialUsageDefinition\0"
    "IfcMaterialUsageDefinitionHelper\0"
    "IfcMeasureWithUnit\0"
    "IfcMeasureWithUnitHelper\0"
    "IfcMechanicalConcreteMaterialProperties\0"
    "IfcMechanicalConcreteMaterialPropertiesHelper\0"
    "IfcMechanicalFastener\0"
    "IfcMechanicalFastenerHelper\0"
    "IfcMechanicalFastenerType\0"
    "IfcMechanicalFastenerTypeEnum\0"
    "IfcMechanicalFastenerTypeHelper\0"
    "IfcMechanicalMaterialProperties\0"
    "IfcMechanicalMaterialPropertiesHelper\0"
    "IfcMechanicalSteelMaterialProperties\0"
    "IfcMechanicalSteelMaterialPropertiesHelper\0"
    "IfcMedicalDevice\0"
    "IfcMedicalDeviceHelper\0"
    "IfcMedicalDeviceType\0"
    "IfcMedicalDeviceTypeEnum\0"
    "IfcMedicalDeviceTypeHelper\0"
    "IfcMember\0"
    "IfcMemberHelper\0"
    "IfcMemberStandardCase\0"
    "IfcMemberStandardCaseHelper\0"
    "IfcMemberType\0"
    "IfcMemberTypeEnum\0"
    "IfcMemberTypeHelper\0"
    "IfcMetric\0"
    "IfcMetricBenchmark\0"
    "IfcMetricBenchmarkHelper\0"
    "IfcMetricDataEnum\0"
    "IfcMetricHelper\0"
    "IfcMetricValue\0"
    "IfcMetricValueHelper\0"
    "IfcMirroredProfileDef\0"
    "IfcMirroredProfileDefHelper\0"
    "IfcModelingAid\0"
    "IfcModelingAidHelper\0"
    "IfcModifierBasisEnum\0"
    "IfcMonetaryUnit\0"
    "IfcMonetaryUnitHelper\0"
    "IfcMoterConnectionTypeEnum\0"
    "IfcMotorConnection\0"
    "IfcMotorConnectionHelper\0"
    "IfcMotorConnectionType\0"
    "IfcMotorConnectionTypeEnum\0"
    "IfcMotorConnectionTypeHelper\0"
    "IfcMotorHousingEnum\0"
    "IfcMotorWindingEnum\0"
    "IfcMove\0"
    "IfcMoveHelper\0"
    "IfcMultiplierOrDivider\0"
    "IfcNamedUnit\0"
    "IfcNamedUnitHelper\0"
    "IfcNotationFacet\0"
    "IfcNotationFacetHelper\0"
    "IfcNullStyle\0"
    "IfcObject\0"
    "IfcObjectDefinition\0"
    "IfcObjectDefinitionHelper\0"
    "IfcObjectHelper\0"
    "IfcObjectPlacement\0"
    "IfcObjectPlacementHelper\0"
    "IfcObjectReference\0"
    "IfcObjectReferenceHelper\0"
    "IfcObjectTypeEnum\0"
    "IfcObjective\0"
    "IfcObjectiveEnum\0"
    "IfcObjectiveHelper\0"
    "IfcOccupancyMoveTypeEnum\0"
    "IfcOccupancyNumber\0"
    "IfcOccupancyNumberHelper\0"
    "IfcOccupancySchedule\0"
    "IfcOccupancyScheduleElement\0"
    "IfcOccupancyScheduleElementHelper\0"
    "IfcOccupancyScheduleHelper\0"
    "IfcOccupancyTask\0"
    "IfcOccupancyTaskHelper\0"
    "IfcOccupant\0"
    "IfcOccupantHelper\0"
    "IfcOccupantTypeEnum\0"
    "IfcOffsetCurve2D\0"
    "IfcOffsetCurve2DHelper\0"
    "IfcOffsetCurve3D\0"
    "IfcOffsetCurve3DHelper\0"
    "IfcOneDirectionRepeatFactor\0"
    "IfcOneDirectionRepeatFactorHelper\0"
    "IfcOpenShell\0"
    "IfcOpenShellHelper\0"
    "IfcOpeningElement\0"
    "IfcOpeningElementHelper\0"
    "IfcOpeningElementTypeEnum\0"
    "IfcOpeningStandardCase\0"
    "IfcOpeningStandardCaseHelper\0"
    "IfcOpticalMaterialProperties\0"
    "IfcOpticalMaterialPropertiesHelper\0"
    "IfcOrderAction\0"
    "IfcOrderActionHelper\0"
    "IfcOrganization\0"
    "IfcOrganizationHelper\0"
    "IfcOrganizationRelationship\0"
    "IfcOrganizationRelationshipHelper\0"
    "IfcOrientedEdge\0"
    "IfcOrientedEdgeHelper\0"
    "IfcOuterBoundaryCurve\0"
    "IfcOuterBoundaryCurveHelper\0"
    "IfcOutlet\0"
    "IfcOutletHelper\0"
    "IfcOutletType\0"
    "IfcOutletTypeEnum\0"
    "IfcOutletTypeHelper\0"
    "IfcOwnerHistory\0"
    "IfcOwnerHistoryHelper\0"
    "IfcParameterizedProfileDef\0"
    "IfcParameterizedProfileDefHelper\0"
    "IfcPath\0"
    "IfcPathHelper\0"
    "IfcPcurve\0"
    "IfcPcurveHelper\0"
    "IfcPerformanceHistory\0"
    "IfcPerformanceHistoryHelper\0"
    "IfcPerformanceHistoryTypeEnum\0"
    "IfcPermeableCovering\0"
    "IfcPermeableCoveringHelper\0"
    "IfcPermeableCoveringOperationEnum\0"
    "IfcPermeableCoveringProperties\0"
    "IfcPermeableCoveringPropertiesHelper\0"
    "IfcPermeableCoveringTypeEnum\0"
    "IfcPermit\0"
    "IfcPermitHelper\0"
    "IfcPermitTypeEnum\0"
    "IfcPerson\0"
    "IfcPersonAndOrganization\0"
    "IfcPersonAndOrganizationHelper\0"
    "IfcPersonHelper\0"
    "IfcPhotometricOutputSpace\0"
    "IfcPhotometricOutputSpaceHelper\0"
    "IfcPhysicalComplexQuantity\0"
    "IfcPhysicalComplexQuantityHelper\0"
    "IfcPhysicalOrVirtualEnum\0"
    "IfcPhysicalQuantity\0"
    "IfcPhysicalQuantityHelper\0"
    "IfcPhysicalSimpleQuantity\0"
    "IfcPhysicalSimpleQuantityHelper\0"
    "IfcPile\0"
    "IfcPileConstructionEnum\0"
    "IfcPileHelper\0"
    "IfcPileType\0"
    "IfcPileTypeEnum\0"
    "IfcPileTypeHelper\0"
    "IfcPipeFitting\0"
    "IfcPipeFittingHelper\0"
    "IfcPipeFittingType\0"
    "IfcPipeFittingTypeEnum\0"
    "IfcPipeFittingTypeHelper\0"
    "IfcPipeSegment\0"
    "IfcPipeSegmentHelper\0"
    "IfcPipeSegmentType\0"
    "IfcPipeSegmentTypeEnum\0"
    "IfcPipeSegmentTypeHelper\0"
    "IfcPixelTexture\0"
    "IfcPixelTextureHelper\0"
    "IfcPlacement\0"
    "IfcPlacementConstraint\0"
    "IfcPlacementConstraintHelper\0"
    "IfcPlacementHelper\0"
    "IfcPlanarBox\0"
    "IfcPlanarBoxHelper\0"
    "IfcPlanarExtent\0"
    "IfcPlanarExtentHelper\0"
    "IfcPlane\0"
    "IfcPlaneHelper\0"
    "IfcPlate\0"
    "IfcPlateHelper\0"
    "IfcPlateStandardCase\0"
    "IfcPlateStandardCaseHelper\0"
    "IfcPlateType\0"
    "IfcPlateTypeEnum\0"
    "IfcPlateTypeHelper\0"
    "IfcPlumbingFixture\0"
    "IfcPlumbingFixtureHelper\0"
    "IfcPlumbingFixtureTypeEnum\0"
    "IfcPoint\0"
    "IfcPointConnectionGeometry\0"
    "IfcPointConnectionGeometryHelper\0"
    "IfcPointHelper\0"
    "IfcPointLightSource\0"
    "IfcPointLightSourceHelper\0"
    "IfcPointOnCurve\0"
    "IfcPointOnCurveHelper\0"
    "IfcPointOnSurface\0"
    "IfcPointOnSurfaceHelper\0"
    "IfcPolyLoop\0"
    "IfcPolyLoopHelper\0"
    "IfcPolygonalBoundedHalfSpace\0"
    "IfcPolygonalBoundedHalfSpaceHelper\0"
    "IfcPolygonalFaceSet\0"
    "IfcPolygonalFaceSetHelper\0"
    "IfcPolyline\0"
    "IfcPolylineHelper\0"
    "IfcPort\0"
    "IfcPortConnectionTypeEnum\0"
    "IfcPortHelper\0"
    "IfcPostalAddress\0"
    "IfcPostalAddressHelper\0"
    "IfcPreDefinedColour\0"
    "IfcPreDefinedColourHelper\0"
    "IfcPreDefinedCurveFont\0"
    "IfcPreDefinedCurveFontHelper\0"
    "IfcPreDefinedDimensionSymbol\0"
    "IfcPreDefinedDimensionSymbolHelper\0"
    "IfcPreDefinedItem\0"
    "IfcPreDefinedItemHelper\0"
    "IfcPreDefinedPointMarkerSymbol\0"
    "IfcPreDefinedPointMarkerSymbolHelper\0"
    "IfcPreDefinedProperties\0"
    "IfcPreDefinedPropertiesHelper\0"
    "IfcPreDefinedPropertySet\0"
    "IfcPreDefinedPropertySetHelper\0"
    "IfcPreDefinedSymbol\0"
    "IfcPreDefinedSymbolHelper\0"
    "IfcPreDefinedTerminatorSymbol\0"
    "IfcPreDefinedTerminatorSymbolHelper\0"
    "IfcPreDefinedTextFont\0"
    "IfcPreDefinedTextFontHelper\0"
    "IfcPreferredSurfaceCurveRepresentation\0"
    "IfcPresentationItem\0"
    "IfcPresentationItemHelper\0"
    "IfcPresentationLayerAssignment\0"
    "IfcPresentationLayerAssignmentHelper\0"
    "IfcPresentationLayerAssignmentWithStyle\0"
    "IfcPresentationLayerAssignmentWithStyleHelper\0"
    "IfcPresentationLayerWithStyle\0"
    "IfcPresentationLayerWithStyleHelper\0"
    "IfcPresentationLightSource\0"
    "IfcPresentationLightSourceHelper\0"
    "IfcPresentationStyle\0"
    "IfcPresentationStyleAssignment\0"
    "IfcPresentationStyleAssignmentHelper\0"
    "IfcPresentationStyleHelper\0"
    "IfcPrimaryFittingEnum\0"
    "IfcPriorityEnum\0"
    "IfcProcedure\0"
    "IfcProcedureHelper\0"
    "IfcProcedureType\0"
    "IfcProcedureTypeEnum\0"
    "IfcProcedureTypeHelper\0"
    "IfcProcess\0"
    "IfcProcessHelper\0"
    "IfcProduct\0"
    "IfcProductDefinitionShape\0"
    "IfcProductDefinitionShapeHelper\0"
    "IfcProductDefinitionTopology\0"
    "IfcProductDefinitionTopologyHelper\0"
    "IfcProductHelper\0"
    "IfcProductRepresentation\0"
    "IfcProductRepresentationHelper\0"
    "IfcProductResource\0"
    "IfcProductResourceHelper\0"
    "IfcProductsOfCombustionProperties\0"
    "IfcProductsOfCombustionPropertiesHelper\0"
    "IfcProfileDef\0"
    "IfcProfileDefHelper\0"
    "IfcProfileProperties\0"
    "IfcProfilePropertiesHelper\0"
    "IfcProfileTypeEnum\0"
    "IfcProject\0"
    "IfcProjectHelper\0"
    "IfcProjectLibrary\0"
    "IfcProjectLibraryHelper\0"
    "IfcProjectOrder\0"
    "IfcProjectOrderHelper\0"
    "IfcProjectOrderRecord\0"
    "IfcProjectOrderRecordHelper\0"
    "IfcProjectOrderRecordTypeEnum\0"
    "IfcProjectOrderTypeEnum\0"
    "IfcProjectedCRS\0"
    "IfcProjectedCRSHelper\0"
    "IfcProjectedOrTrueLengthEnum\0"
    "IfcProjectionCurve\0"
    "IfcProjectionCurveHelper\0"
    "IfcProjectionElement\0"
    "IfcProjectionElementHelper\0"
    "IfcProjectionElementTypeEnum\0"
    "IfcProperty\0"
    "IfcPropertyAbstraction\0"
    "IfcPropertyAbstractionHelper\0"
    "IfcPropertyBoundedValue\0"
    "IfcPropertyBoundedValueHelper\0"
    "IfcPropertyConstraintRelationship\0"
    "IfcPropertyConstraintRelationshipHelper\0"
    "IfcPropertyDefinition\0"
    "IfcPropertyDefinitionHelper\0"
    "IfcPropertyDependencyRelationship\0"
    "IfcPropertyDependencyRelationshipHelper\0"
    "IfcPropertyEnumeratedValue\0"
    "IfcPropertyEnumeratedValueHelper\0"
    "IfcPropertyEnumeration\0"
    "IfcPropertyEnumerationHelper\0"
    "IfcPropertyHelper\0"
    "IfcPropertyList\0"
    "IfcPropertyListHelper\0"
    "IfcPropertyListValue\0"
    "IfcPropertyListValueHelper\0"
    "IfcPropertyReferenceValue\0"
    "IfcPropertyReferenceValueHelper\0"
    "IfcPropertySet\0"
    "IfcPropertySetDefinition\0"
    "IfcPropertySetDefinitionHelper\0"
    "IfcPropertySetHelper\0"
    "IfcPropertySetTemplate\0"
    "IfcPropertySetTemplateHelper\0"
    "IfcPropertySetTemplateTypeEnum\0"
    "IfcPropertySingleValue\0"
    "IfcPropertySingleValueHelper\0"
    "IfcPropertySourceEnum\0"
    "IfcPropertyTableValue\0"
    "IfcPropertyTableValueHelper\0"
    "IfcPropertyTemplate\0"
    "IfcPropertyTemplateDefinition\0"
    "IfcPropertyTemplateDefinitionHelper\0"
    "IfcPropertyTemplateHelper\0"
    "IfcProtectiveDevice\0"
    "IfcProtectiveDeviceHelper\0"
    "IfcProtectiveDeviceTrippingUnit\0"
    "IfcProtectiveDeviceTrippingUnitHelper\0"
    "IfcProtectiveDeviceTrippingUnitType\0"
    "IfcProtectiveDeviceTrippingUnitTypeEnum\0"
    "IfcProtectiveDeviceTrippingUnitTypeHelper\0"
    "IfcProtectiveDeviceType\0"
    "IfcProtectiveDeviceTypeEnum\0"
    "IfcProtectiveDeviceTypeHelper\0"
    "IfcProxy\0"
    "IfcProxyEnum\0"
    "IfcProxyHelper\0"
    "IfcPump\0"
    "IfcPumpBaseTypeEnum\0"
    "IfcPumpHelper\0"
    "IfcPumpType\0"
    "IfcPumpTypeEnum\0"
    "IfcPumpTypeHelper\0"
    "IfcPurchaseOrder\0"
    "IfcPurchaseOrderHelper\0"
    "IfcPurchaseOrderStatusEnum\0"
    "IfcQuantityArea\0"
    "IfcQuantityAreaHelper\0"
    "IfcQuantityCount\0"
    "IfcQuantityCountHelper\0"
    "IfcQuantityLength\0"
    "IfcQuantityLengthHelper\0"
    "IfcQuantityRoundOffBasisEnum\0"
    "IfcQuantitySet\0"
    "IfcQuantitySetHelper\0"
    "IfcQuantityTime\0"
    "IfcQuantityTimeHelper\0"
    "IfcQuantityVolume\0"
    "IfcQuantityVolumeHelper\0"
    "IfcQuantityWeight\0"
    "IfcQuantityWeightHelper\0"
    "IfcRadiusDimension\0"
    "IfcRadiusDimensionHelper\0"
    "IfcRailing\0"
    "IfcRailingHelper\0"
    "IfcRailingType\0"
    "IfcRailingTypeEnum\0"
    "IfcRailingTypeHelper\0"
    "IfcRamp\0"
    "IfcRampFlight\0"
    "IfcRampFlightHelper\0"
    "IfcRampFlightType\0"
    "IfcRampFlightTypeEnum\0"
    "IfcRampFlightTypeHelper\0"
    "IfcRampHelper\0"
    "IfcRampType\0"
    "IfcRampTypeEnum\0"
    "IfcRampTypeHelper\0"
    "IfcRationalBSplineCurveWithKnots\0"
    "IfcRationalBSplineCurveWithKnotsHelper\0"
    "IfcRationalBSplineSurfaceWithKnots\0"
    "IfcRationalBSplineSurfaceWithKnotsHelper\0"
    "IfcRationalBezierCurve\0"
    "IfcRationalBezierCurveHelper\0"
    "IfcRectangleHollowProfileDef\0"
    "IfcRectangleHollowProfileDefHelper\0"
    "IfcRectangleProfileDef\0"
    "IfcRectangleProfileDefHelper\0"
    "IfcRectangularPyramid\0"
    "IfcRectangularPyramidHelper\0"
    "IfcRectangularTrimmedSurface\0"
    "IfcRectangularTrimmedSurfaceHelper\0"
    "IfcRecurrencePattern\0"
    "IfcRecurrencePatternHelper\0"
    "IfcRecurrenceTypeEnum\0"
    "IfcReference\0"
    "IfcReferenceCurve\0"
    "IfcReferenceCurveHelper\0"
    "IfcReferenceEdge\0"
    "IfcReferenceEdgeHelper\0"
    "IfcReferenceFace\0"
    "IfcReferenceFaceHelper\0"
    "IfcReferenceGeometry\0"
    "IfcReferenceGeometryAid\0"
    "IfcReferenceGeometryAidHelper\0"
    "IfcReferenceGeometryHelper\0"
    "IfcReferenceHelper\0"
    "IfcReferencePoint\0"
    "IfcReferencePointHelper\0"
    "IfcReferenceSurface\0"
    "IfcReferenceSurfaceHelper\0"
    "IfcReferenceVertex\0"
    "IfcReferenceVertexHelper\0"
    "IfcReferencesCostDocument\0"
    "IfcReferencesCostDocumentHelper\0"
    "IfcReferencesValueDocument\0"
    "IfcReferencesValueDocumentHelper\0"
    "IfcReflectanceMethodEnum\0"
    "IfcRegularTimeSeries\0"
    "IfcRegularTimeSeriesHelper\0"
    "IfcReinforcementBarProperties\0"
    "IfcReinforcementBarPropertiesHelper\0"
    "IfcReinforcementDefinitionProperties\0"
    "IfcReinforcementDefinitionPropertiesHelper\0"
    "IfcReinforcingBar\0"
    "IfcReinforcingBarHelper\0"
    "IfcReinforcingBarRoleEnum\0"
    "IfcReinforcingBarSurfaceEnum\0"
    "IfcReinforcingBarType\0"
    "IfcReinforcingBarTypeEnum\0"
    "IfcReinforcingBarTypeHelper\0"
    "IfcReinforcingElement\0"
    "IfcReinforcingElementHelper\0"
    "IfcReinforcingElementType\0"
    "IfcReinforcingElementTypeHelper\0"
    "IfcReinforcingMesh\0"
    "IfcReinforcingMeshHelper\0"
    "IfcReinforcingMeshType\0"
    "IfcReinforcingMeshTypeEnum\0"
    "IfcReinforcingMeshTypeHelper\0"
    "IfcRelActsUpon\0"
    "IfcRelActsUponHelper\0"
    "IfcRelAdjacencyReq\0"
    "IfcRelAdjacencyReqHelper\0"
    "IfcRelAggregates\0"
    "IfcRelAggregatesConstraints\0"
    "IfcRelAggregatesConstraintsHelper\0"
    "IfcRelAggregatesCrewResources\0"
    "IfcRelAggregatesCrewResourcesHelper\0"
    "IfcRelAggregatesHelper\0"
    "IfcRelAggregatesResources\0"
    "IfcRelAggregatesResourcesHelper\0"
    "IfcRelAssemblesElements\0"
    "IfcRelAssemblesElementsHelper\0"
    "IfcRelAssemblesSpaces\0"
    "IfcRelAssemblesSpacesHelper\0"
    "IfcRelAssigns\0"
    "IfcRelAssignsApprovals\0"
    "IfcRelAssignsApprovalsHelper\0"
    "IfcRelAssignsFMStandard\0"
    "IfcRelAssignsFMStandardHelper\0"
    "IfcRelAssignsHelper\0"
    "IfcRelAssignsProperties\0"
    "IfcRelAssignsPropertiesHelper\0"
    "IfcRelAssignsTasks\0"
    "IfcRelAssignsTasksHelper\0"
    "IfcRelAssignsToActor\0"
    "IfcRelAssignsToActorHelper\0"
    "IfcRelAssignsToControl\0"
    "IfcRelAssignsToControlHelper\0"
    "IfcRelAssignsToGroup\0"
    "IfcRelAssignsToGroupByFactor\0"
    "IfcRelAssignsToGroupByFactorHelper\0"
    "IfcRelAssignsToGroupHelper\0"
    "IfcRelAssignsToProcess\0"
    "IfcRelAssignsToProcessHelper\0"
    "IfcRelAssignsToProduct\0"
    "IfcRelAssignsToProductHelper\0"
    "IfcRelAssignsToProjectOrder\0"
    "IfcRelAssignsToProjectOrderHelper\0"
    "IfcRelAssignsToResource\0"
    "IfcRelAssignsToResourceHelper\0"
    "IfcRelAssignsTypedProperties\0"
    "IfcRelAssignsTypedPropertiesHelper\0"
    "IfcRelAssociates\0"
    "IfcRelAssociatesAppliedValue\0"
    "IfcRelAssociatesAppliedValueHelper\0"
    "IfcRelAssociatesApproval\0"
    "IfcRelAssociatesApprovalHelper\0"
    "IfcRelAssociatesClassification\0"
    "IfcRelAssociatesClassificationHelper\0"
    "IfcRelAssociatesConstraint\0"
    "IfcRelAssociatesConstraintHelper\0"
    "IfcRelAssociatesDocument\0"
    "IfcRelAssociatesDocumentHelper\0"
    "IfcRelAssociatesHelper\0"
    "IfcRelAssociatesLibrary\0"
    "IfcRelAssociatesLibraryHelper\0"
    "IfcRelAssociatesMaterial\0"
    "IfcRelAssociatesMaterialHelper\0"
    "IfcRelAssociatesProfileProperties\0"
    "IfcRelAssociatesProfilePropertiesHelper\0"
    "IfcRelAttachesElements\0"
    "IfcRelAttachesElementsHelper\0"
    "IfcRelAttachesToBoundaries\0"
    "IfcRelAttachesToBoundariesHelper\0"
    "IfcRelConnects\0"
    "IfcRelConnectsElements\0"
    "IfcRelConnectsElementsHelper\0"
    "IfcRelConnectsHelper\0"
    "IfcRelConnectsPathElements\0"
    "IfcRelConnectsPathElementsHelper\0"
    "IfcRelConnectsPortToElement\0"
    "IfcRelConnectsPortToElementHelper\0"
    "IfcRelConnectsPorts\0"
    "IfcRelConnectsPortsHelper\0"
    "IfcRelConnectsStructuralActivity\0"
    "IfcRelConnectsStructuralActivityHelper\0"
    "IfcRelConnectsStructuralElement\0"
    "IfcRelConnectsStructuralElementHelper\0"
    "IfcRelConnectsStructuralMember\0"
    "IfcRelConnectsStructuralMemberHelper\0"
    "IfcRelConnectsWithEccentricity\0"
    "IfcRelConnectsWithEccentricityHelper\0"
    "IfcRelConnectsWithRealizingElements\0"
    "IfcRelConnectsWithRealizingElementsHelper\0"
    "IfcRelContainedInSpatialStructure\0"
    "IfcRelContainedInSpatialStructureHelper\0"
    "IfcRelContains\0"
    "IfcRelContainsHelper\0"
    "IfcRelControls\0"
    "IfcRelControlsHelper\0"
    "IfcRelControlsMaintenance\0"
    "IfcRelControlsMaintenanceHelper\0"
    "IfcRelCostsObjects\0"
    "IfcRelCostsObjectsHelper\0"
    "IfcRelCoversBldgElements\0"
    "IfcRelCoversBldgElementsHelper\0"
    "IfcRelCoversSpaces\0"
    "IfcRelCoversSpacesHelper\0"
    "IfcRelDeclares\0"
    "IfcRelDeclaresHelper\0"
    "IfcRelDecomposes\0"
    "IfcRelDecomposesHelper\0"
    "IfcRelDefines\0"
    "IfcRelDefinesByObject\0"
    "IfcRelDefinesByObjectHelper\0"
    "IfcRelDefinesByProperties\0"
    "IfcRelDefinesByPropertiesHelper\0"
    "IfcRelDefinesByTemplate\0"
    "IfcRelDefinesByTemplateHelper\0"
    "IfcRelDefinesByType\0"
    "IfcRelDefinesByTypeHelper\0"
    "IfcRelDefinesHelper\0"
    "IfcRelFillsElement\0"
    "IfcRelFillsElementHelper\0"
    "IfcRelFlowControlElements\0"
    "IfcRelFlowControlElementsHelper\0"
    "IfcRelGroups\0"
    "IfcRelGroupsHelper\0"
    "IfcRelInteractionRequirements\0"
    "IfcRelInteractionRequirementsHelper\0"
    "IfcRelInterferesElements\0"
    "IfcRelInterferesElementsHelper\0"
    "IfcRelJoinsElements\0"
    "IfcRelJoinsElementsHelper\0"
    "IfcRelMaintenanceEvent\0"
    "IfcRelMaintenanceEventHelper\0"
    "IfcRelNests\0"
    "IfcRelNestsCostElements\0"
    "IfcRelNestsCostElementsHelper\0"
    "IfcRelNestsCostSchedules\0"
    "IfcRelNestsCostSchedulesHelper\0"
    "IfcRelNestsHelper\0"
    "IfcRelNestsOccupancyScheduleElements\0"
    "IfcRelNestsOccupancyScheduleElementsHelper\0"
    "IfcRelNestsOccupancySchedules\0"
    "IfcRelNestsOccupancySchedulesHelper\0"
    "IfcRelNestsProcesses\0"
    "IfcRelNestsProcessesHelper\0"
    "IfcRelNestsWorkScheduleElements\0"
    "IfcRelNestsWorkScheduleElementsHelper\0"
    "IfcRelNestsWorkSchedules\0"
    "IfcRelNestsWorkSchedulesHelper\0"
    "IfcRelOccupiesSpaces\0"
    "IfcRelOccupiesSpacesHelper\0"
    "IfcRelOverridesProperties\0"
    "IfcRelOverridesPropertiesHelper\0"
    "IfcRelProcessOperatesOn\0"
    "IfcRelProcessOperatesOnHelper\0"
    "IfcRelProjectsElement\0"
    "IfcRelProjectsElementHelper\0"
    "IfcRelReferencedInSpatialStructure\0"
    "IfcRelReferencedInSpatialStructureHelper\0"
    "IfcRelRelatesConstraints\0"
    "IfcRelRelatesConstraintsHelper\0"
    "IfcRelSchedulesCostItems\0"
    "IfcRelSchedulesCostItemsHelper\0"
    "IfcRelSeparatesSpaces\0"
    "IfcRelSeparatesSpacesHelper\0"
    "IfcRelSequence\0"
    "IfcRelSequenceHelper\0"
    "IfcRelServicesBuildings\0"
    "IfcRelServicesBuildingsHelper\0"
    "IfcRelSpaceBoundary\0"
    "IfcRelSpaceBoundary1stLevel\0"
    "IfcRelSpaceBoundary1stLevelHelper\0"
    "IfcRelSpaceBoundary2ndLevel\0"
    "IfcRelSpaceBoundary2ndLevelHelper\0"
    "IfcRelSpaceBoundaryHelper\0"
    "IfcRelUsesResource\0"
    "IfcRelUsesResourceHelper\0"
    "IfcRelVoidsElement\0"
    "IfcRelVoidsElementHelper\0"
    "IfcRelWorkInteraction\0"
    "IfcRelWorkInteractionHelper\0"
    "IfcRelationship\0"
    "IfcRelationshipHelper\0"
    "IfcRelaxation\0"
    "IfcRelaxationHelper\0"
    "IfcReparametrisedCompositeCurveSegment\0"
    "IfcReparametrisedCompositeCurveSegmentHelper\0"
    "IfcRepresentation\0"
    "IfcRepresentationContext\0"
    "IfcRepresentationContextHelper\0"
    "IfcRepresentationHelper\0"
    "IfcRepresentationItem\0"
    "IfcRepresentationItemHelper\0"
    "IfcRepresentationMap\0"
    "IfcRepresentationMapHelper\0"
    "IfcRequirementOrCriteriaEnum\0"
    "IfcResidentEnum\0"
    "IfcResource\0"
    "IfcResourceApprovalRelationship\0"
    "IfcResourceApprovalRelationshipHelper\0"
    "IfcResourceConstraintRelationship\0"
    "IfcResourceConstraintRelationshipHelper\0"
    "IfcResourceConsumptionEnum\0"
    "IfcResourceHelper\0"
    "IfcResourceLevelRelationship\0"
    "IfcResourceLevelRelationshipHelper\0"
    "IfcResourceTime\0"
    "IfcResourceTimeHelper\0"
    "IfcRevolvedAreaSolid\0"
    "IfcRevolvedAreaSolidHelper\0"
    "IfcRevolvedAreaSolidTapered\0"
    "IfcRevolvedAreaSolidTaperedHelper\0"
    "IfcRibPlateDirectionEnum\0"
    "IfcRibPlateProfileProperties\0"
    "IfcRibPlateProfilePropertiesHelper\0"
    "IfcRightCircularCone\0"
    "IfcRightCircularConeHelper\0"
    "IfcRightCircularCylinder\0"
    "IfcRightCircularCylinderHelper\0"
    "IfcRiskTypeEnum\0"
    "IfcRoleEnum\0"
    "IfcRoof\0"
    "IfcRoofHelper\0"
    "IfcRoofType\0"
    "IfcRoofTypeEnum\0"
    "IfcRoofTypeHelper\0"
    "IfcRoot\0"
    "IfcRootHelper\0"
    "IfcRoundedEdgeFeature\0"
    "IfcRoundedEdgeFeatureHelper\0"
    "IfcRoundedRectangleProfileDef\0"
    "IfcRoundedRectangleProfileDefHelper\0"
    "IfcSIPrefix\0"
    "IfcSIUnit\0"
    "IfcSIUnitHelper\0"
    "IfcSIUnitName\0"
    "IfcSanitaryTerminal\0"
    "IfcSanitaryTerminalHelper\0"
    "IfcSanitaryTerminalType\0"
    "IfcSanitaryTerminalTypeEnum\0"
    "IfcSanitaryTerminalTypeHelper\0"
    "IfcScheduleTimeControl\0"
    "IfcScheduleTimeControlHelper\0"
    "IfcSchedulingTime\0"
    "IfcSchedulingTimeHelper\0"
    "IfcSeamCurve\0"
    "IfcSeamCurveHelper\0"
    "IfcSectionProperties\0"
    "IfcSectionPropertiesHelper\0"
    "IfcSectionReinforcementProperties\0"
    "IfcSectionReinforcementPropertiesHelper\0"
    "IfcSectionTypeEnum\0"
    "IfcSectionedSpine\0"
    "IfcSectionedSpineHelper\0"
    "IfcSensor\0"
    "IfcSensorHelper\0"
    "IfcSensorType\0"
    "IfcSensorTypeEnum\0"
    "IfcSensorTypeHelper\0"
    "IfcSequenceEnum\0"
    "IfcServiceLife\0"
    "IfcServiceLifeFactor\0"
    "IfcServiceLifeFactorHelper\0"
    "IfcServiceLifeFactorTypeEnum\0"
    "IfcServiceLifeHelper\0"
    "IfcServiceLifeTypeEnum\0"
    "IfcShadingDevice\0"
    "IfcShadingDeviceHelper\0"
    "IfcShadingDeviceType\0"
    "IfcShadingDeviceTypeEnum\0"
    "IfcShadingDeviceTypeHelper\0"
    "IfcShapeAspect\0"
    "IfcShapeAspectHelper\0"
    "IfcShapeModel\0"
    "IfcShapeModelHelper\0"
    "IfcShapeRepresentation\0"
    "IfcShapeRepresentationHelper\0"
    "IfcShellBasedSurfaceModel\0"
    "IfcShellBasedSurfaceModelHelper\0"
    "IfcSiPrefix\0"
    "IfcSiUnit\0"
    "IfcSiUnitHelper\0"
    "IfcSiUnitName\0"
    "IfcSimpleProperty\0"
    "IfcSimplePropertyHelper\0"
    "IfcSimplePropertyTemplate\0"
    "IfcSimplePropertyTemplateHelper\0"
    "IfcSimplePropertyTemplateTypeEnum\0"
    "IfcSimplePropertyWithUnit\0"
    "IfcSimplePropertyWithUnitHelper\0"
    "IfcSite\0"
    "IfcSiteHelper\0"
    "IfcSlab\0"
    "IfcSlabElementedCase\0"
    "IfcSlabElementedCaseHelper\0"
    "IfcSlabHelper\0"
    "IfcSlabStandardCase\0"
    "IfcSlabStandardCaseHelper\0"
    "IfcSlabType\0"
    "IfcSlabTypeEnum\0"
    "IfcSlabTypeHelper\0"
    "IfcSlippageConnectionCondition\0"
    "IfcSlippageConnectionConditionHelper\0"
    "IfcSolarDevice\0"
    "IfcSolarDeviceHelper\0"
    "IfcSolarDeviceType\0"
    "IfcSolarDeviceTypeEnum\0"
    "IfcSolarDeviceTypeHelper\0"
    "IfcSolidModel\0"
    "IfcSolidModelHelper\0"
    "IfcSoundProperties\0"
    "IfcSoundPropertiesHelper\0"
    "IfcSoundScaleEnum\0"
    "IfcSoundValue\0"
    "IfcSoundValueHelper\0"
    "IfcSpace\0"
    "IfcSpaceBoundary\0"
    "IfcSpaceBoundaryHelper\0"
    "IfcSpaceHeater\0"
    "IfcSpaceHeaterHelper\0"
    "IfcSpaceHeaterType\0"
    "IfcSpaceHeaterTypeEnum\0"
    "IfcSpaceHeaterTypeHelper\0"
    "IfcSpaceHelper\0"
    "IfcSpaceProgram\0"
    "IfcSpaceProgramGroup\0"
    "IfcSpaceProgramGroupHelper\0"
    "IfcSpaceProgramHelper\0"
    "IfcSpaceProgramTypeEnum\0"
    "IfcSpaceThermalLoad\0"
    "IfcSpaceThermalLoadHelper\0"
    "IfcSpaceThermalLoadProperties\0"
    "IfcSpaceThermalLoadPropertiesHelper\0"
    "IfcSpaceType\0"
    "IfcSpaceTypeEnum\0"
    "IfcSpaceTypeHelper\0"
    "IfcSpaceUseCase\0"
    "IfcSpaceUseCaseHelper\0"
    "IfcSpatialElement\0"
    "IfcSpatialElementHelper\0"
    "IfcSpatialElementType\0"
    "IfcSpatialElementTypeHelper\0"
    "IfcSpatialStructureElement\0"
    "IfcSpatialStructureElementHelper\0"
    "IfcSpatialStructureElementType\0"
    "IfcSpatialStructureElementTypeHelper\0"
    "IfcSpatialZone\0"
    "IfcSpatialZoneHelper\0"
    "IfcSpatialZoneType\0"
    "IfcSpatialZoneTypeEnum\0"
    "IfcSpatialZoneTypeHelper\0"
    "IfcSphere\0"
    "IfcSphereHelper\0"
    "IfcSphericalSurface\0"
    "IfcSphericalSurfaceHelper\0"
    "IfcSpotLightSource\0"
    "IfcSpotLightSourceHelper\0"
    "IfcStackTerminal\0"
    "IfcStackTerminalHelper\0"
    "IfcStackTerminalType\0"
    "IfcStackTerminalTypeEnum\0"
    "IfcStackTerminalTypeHelper\0"
    "IfcStair\0"
    "IfcStairFlight\0"
    "IfcStairFlightHelper\0"
    "IfcStairFlightType\0"
    "IfcStairFlightTypeEnum\0"
    "IfcStairFlightTypeHelper\0"
    "IfcStairHelper\0"
    "IfcStairType\0"
    "IfcStairTypeEnum\0"
    "IfcStairTypeHelper\0"
    "IfcStateEnum\0"
    "IfcStorageDevice\0"
    "IfcStorageDeviceHelper\0"
    "IfcStructuralAction\0"
    "IfcStructuralActionHelper\0"
    "IfcStructuralActivity\0"
    "IfcStructuralActivityHelper\0"
    "IfcStructuralAnalysisModel\0"
    "IfcStructuralAnalysisModelHelper\0"
    "IfcStructuralConnection\0"
    "IfcStructuralConnectionCondition\0"
    "IfcStructuralConnectionConditionHelper\0"
    "IfcStructuralConnectionHelper\0"
    "IfcStructuralCurveAction\0"
    "IfcStructuralCurveActionHelper\0"
    "IfcStructuralCurveActivityTypeEnum\0"
    "IfcStructuralCurveConnection\0"
    "IfcStructuralCurveConnectionHelper\0"
    "IfcStructuralCurveMember\0"
    "IfcStructuralCurveMemberHelper\0"
    "IfcStructuralCurveMemberTypeEnum\0"
    "IfcStructuralCurveMemberVarying\0"
    "IfcStructuralCurveMemberVaryingHelper\0"
    "IfcStructuralCurveReaction\0"
    "IfcStructuralCurveReactionHelper\0"
    "IfcStructuralCurveTypeEnum\0"
    "IfcStructuralItem\0"
    "IfcStructuralItemHelper\0"
    "IfcStructuralLinearAction\0"
    "IfcStructuralLinearActionHelper\0"
    "IfcStructuralLinearActionVarying\0"
    "IfcStructuralLinearActionVaryingHelper\0"
    "IfcStructuralLoad\0"
    "IfcStructuralLoadCase\0"
    "IfcStructuralLoadCaseHelper\0"
    "IfcStructuralLoadConfiguration\0"
    "IfcStructuralLoadConfigurationHelper\0"
    "IfcStructuralLoadGroup\0"
    "IfcStructuralLoadGroupHelper\0"
    "IfcStructuralLoadHelper\0"
    "IfcStructuralLoadLinearForce\0"
    "IfcStructuralLoadLinearForceHelper\0"
    "IfcStructuralLoadOrResult\0"
    "IfcStructuralLoadOrResultHelper\0"
    "IfcStructuralLoadPlanarForce\0"
    "IfcStructuralLoadPlanarForceHelper\0"
    "IfcStructuralLoadSingleDisplacement\0"
    "IfcStructuralLoadSingleDisplacementDistortion\0"
    "IfcStructuralLoadSingleDisplacementDistortionHelper\0"
    "IfcStructuralLoadSingleDisplacementHelper\0"
    "IfcStructuralLoadSingleForce\0"
    "IfcStructuralLoadSingleForceHelper\0"
    "IfcStructuralLoadSingleForceWarping\0"
    "IfcStructuralLoadSingleForceWarpingHelper\0"
    "IfcStructuralLoadStatic\0"
    "IfcStructuralLoadStaticHelper\0"
    "IfcStructuralLoadTemperature\0"
    "IfcStructuralLoadTemperatureHelper\0"
    "IfcStructuralMember\0"
    "IfcStructuralMemberHelper\0"
    "IfcStructuralPlanarAction\0"
    "IfcStructuralPlanarActionHelper\0"
    "IfcStructuralPlanarActionVarying\0"
    "IfcStructuralPlanarActionVaryingHelper\0"
    "IfcStructuralPointAction\0"
    "IfcStructuralPointActionHelper\0"
    "IfcStructuralPointConnection\0"
    "IfcStructuralPointConnectionHelper\0"
    "IfcStructuralPointReaction\0"
    "IfcStructuralPointReactionHelper\0"
    "IfcStructuralProfileProperties\0"
    "IfcStructuralProfilePropertiesHelper\0"
    "IfcStructuralReaction\0"
    "IfcStructuralReactionHelper\0"
    "IfcStructuralResultGroup\0"
    "IfcStructuralResultGroupHelper\0"
    "IfcStructuralSteelProfileProperties\0"
    "IfcStructuralSteelProfilePropertiesHelper\0"
    "IfcStructuralSurfaceAction\0"
    "IfcStructuralSurfaceActionHelper\0"
    "IfcStructuralSurfaceActivityTypeEnum\0"
    "IfcStructuralSurfaceConnection\0"
    "IfcStructuralSurfaceConnectionHelper\0"
    "IfcStructuralSurfaceMember\0"
    "IfcStructuralSurfaceMemberHelper\0"
    "IfcStructuralSurfaceMemberTypeEnum\0"
    "IfcStructuralSurfaceMemberVarying\0"
    "IfcStructuralSurfaceMemberVaryingHelper\0"
    "IfcStructuralSurfaceReaction\0"
    "IfcStructuralSurfaceReactionHelper\0"
    "IfcStructuralSurfaceTypeEnum\0"
    "IfcStructuredDimensionCallout\0"
    "IfcStructuredDimensionCalloutHelper\0"
    "IfcStyleModel\0"
    "IfcStyleModelHelper\0"
    "IfcStyledItem\0"
    "IfcStyledItemHelper\0"
    "IfcStyledRepresentation\0"
    "IfcStyledRepresentationHelper\0"
    "IfcSubContractResource\0"
    "IfcSubContractResourceHelper\0"
    "IfcSubContractResourceType\0"
    "IfcSubContractResourceTypeEnum\0"
    "IfcSubContractResourceTypeHelper\0"
    "IfcSubcontractResource\0"
    "IfcSubcontractResourceHelper\0"
    "IfcSubedge\0"
    "IfcSubedgeHelper\0"
    "IfcSurface\0"
    "IfcSurfaceCurve\0"
    "IfcSurfaceCurveHelper\0"
    "IfcSurfaceCurveSweptAreaSolid\0"
    "IfcSurfaceCurveSweptAreaSolidHelper\0"
    "IfcSurfaceExtendedProperties\0"
    "IfcSurfaceExtendedPropertiesHelper\0"
    "IfcSurfaceFeature\0"
    "IfcSurfaceFeatureHelper\0"
    "IfcSurfaceFeatureTypeEnum\0"
    "IfcSurfaceHelper\0"
    "IfcSurfaceOfLinearExtrusion\0"
    "IfcSurfaceOfLinearExtrusionHelper\0"
    "IfcSurfaceOfRevolution\0"
    "IfcSurfaceOfRevolutionHelper\0"
    "IfcSurfaceReinforcementArea\0"
    "IfcSurfaceReinforcementAreaHelper\0"
    "IfcSurfaceRenderingProperties\0"
    "IfcSurfaceRenderingPropertiesHelper\0"
    "IfcSurfaceShadingProperties\0"
    "IfcSurfaceShadingPropertiesHelper\0"
    "IfcSurfaceSide\0"
    "IfcSurfaceSideEnum\0"
    "IfcSurfaceStyle\0"
    "IfcSurfaceStyleHelper\0"
    "IfcSurfaceStyleLighting\0"
    "IfcSurfaceStyleLightingHelper\0"
    "IfcSurfaceStyleProperties\0"
    "IfcSurfaceStylePropertiesHelper\0"
    "IfcSurfaceStyleRefraction\0"
    "IfcSurfaceStyleRefractionHelper\0"
    "IfcSurfaceStyleRendering\0"
    "IfcSurfaceStyleRenderingHelper\0"
    "IfcSurfaceStyleShading\0"
    "IfcSurfaceStyleShadingHelper\0"
    "IfcSurfaceStyleUsage\0"
    "IfcSurfaceStyleUsageHelper\0"
    "IfcSurfaceStyleWithTextures\0"
    "IfcSurfaceStyleWithTexturesHelper\0"
    "IfcSurfaceTexture\0"
    "IfcSurfaceTextureEnum\0"
    "IfcSurfaceTextureHelper\0"
    "IfcSweptAreaSolid\0"
    "IfcSweptAreaSolidHelper\0"
    "IfcSweptDiskSolid\0"
    "IfcSweptDiskSolidHelper\0"
    "IfcSweptDiskSolidPolygonal\0"
    "IfcSweptDiskSolidPolygonalHelper\0"
    "IfcSweptSurface\0"
    "IfcSweptSurfaceHelper\0"
    "IfcSwitchingDevice\0"
    "IfcSwitchingDeviceHelper\0"
    "IfcSwitchingDeviceType\0"
    "IfcSwitchingDeviceTypeEnum\0"
    "IfcSwitchingDeviceTypeHelper\0"
    "IfcSymbolStyle\0"
    "IfcSymbolStyleHelper\0"
    "IfcSystem\0"
    "IfcSystemFurnitureElement\0"
    "IfcSystemFurnitureElementHelper\0"
    "IfcSystemFurnitureElementType\0"
    "IfcSystemFurnitureElementTypeEnum\0"
    "IfcSystemFurnitureElementTypeHelper\0"
    "IfcSystemHelper\0"
    "IfcTShapeProfileDef\0"
    "IfcTShapeProfileDefHelper\0"
    "IfcTable\0"
    "IfcTableColumn\0"
    "IfcTableColumnHelper\0"
    "IfcTableHelper\0"
    "IfcTableRow\0"
    "IfcTableRowHelper\0"
    "IfcTank\0"
    "IfcTankHelper\0"
    "IfcTankType\0"
    "IfcTankTypeEnum\0"
    "IfcTankTypeHelper\0"
    "IfcTask\0"
    "IfcTaskDurationEnum\0"
    "IfcTaskHelper\0"
    "IfcTaskMilestoneEnum\0"
    "IfcTaskStatusEnum\0"
    "IfcTaskTime\0"
    "IfcTaskTimeHelper\0"
    "IfcTaskTimeRecurring\0"
    "IfcTaskTimeRecurringHelper\0"
    "IfcTaskType\0"
    "IfcTaskTypeEnum\0"
    "IfcTaskTypeHelper\0"
    "IfcTelecomAddress\0"
    "IfcTelecomAddressHelper\0"
    "IfcTendon\0"
    "IfcTendonAnchor\0"
    "IfcTendonAnchorHelper\0"
    "IfcTendonAnchorType\0"
    "IfcTendonAnchorTypeEnum\0"
    "IfcTendonAnchorTypeHelper\0"
    "IfcTendonHelper\0"
    "IfcTendonType\0"
    "IfcTendonTypeEnum\0"
    "IfcTendonTypeHelper\0"
    "IfcTerminatorSymbol\0"
    "IfcTerminatorSymbolHelper\0"
    "IfcTessellatedFaceSet\0"
    "IfcTessellatedFaceSetHelper\0"
    "IfcTessellatedItem\0"
    "IfcTessellatedItemHelper\0"
    "IfcTextLiteral\0"
    "IfcTextLiteralHelper\0"
    "IfcTextLiteralWithExtent\0"
    "IfcTextLiteralWithExtentHelper\0"
    "IfcTextPath\0"
    "IfcTextStyle\0"
    "IfcTextStyleFontModel\0"
    "IfcTextStyleFontModelHelper\0"
    "IfcTextStyleForDefinedFont\0"
    "IfcTextStyleForDefinedFontHelper\0"
    "IfcTextStyleHelper\0"
    "IfcTextStyleTextModel\0"
    "IfcTextStyleTextModelHelper\0"
    "IfcTextStyleWithBoxCharacteristics\0"
    "IfcTextStyleWithBoxCharacteristicsHelper\0"
    "IfcTextStyleWithMirror\0"
    "IfcTextStyleWithMirrorHelper\0"
    "IfcTextStyleWithSpacing\0"
    "IfcTextStyleWithSpacingHelper\0"
    "IfcTextureCoordinate\0"
    "IfcTextureCoordinateGenerator\0"
    "IfcTextureCoordinateGeneratorHelper\0"
    "IfcTextureCoordinateHelper\0"
    "IfcTextureMap\0"
    "IfcTextureMapHelper\0"
    "IfcTextureVertex\0"
    "IfcTextureVertexHelper\0"
    "IfcTextureVertexList\0"
    "IfcTextureVertexListHelper\0"
    "IfcThermalLoadSourceEnum\0"
    "IfcThermalLoadTypeEnum\0"
    "IfcThermalMaterialProperties\0"
    "IfcThermalMaterialPropertiesHelper\0"
    "IfcTimePeriod\0"
    "IfcTimePeriodHelper\0"
    "IfcTimeSeries\0"
    "IfcTimeSeriesDataTypeEnum\0"
    "IfcTimeSeriesHelper\0"
    "IfcTimeSeriesReferenceRelationship\0"
    "IfcTimeSeriesReferenceRelationshipHelper\0"
    "IfcTimeSeriesSchedule\0"
    "IfcTimeSeriesScheduleHelper\0"
    "IfcTimeSeriesScheduleTypeEnum\0"
    "IfcTimeSeriesValue\0"
    "IfcTimeSeriesValueHelper\0"
    "IfcTopologicalRepresentationItem\0"
    "IfcTopologicalRepresentationItemHelper\0"
    "IfcTopologyRepresentation\0"
    "IfcTopologyRepresentationHelper\0"
    "IfcToroidalSurface\0"
    "IfcToroidalSurfaceHelper\0"
    "IfcTransaction\0"
    "IfcTransactionHelper\0"
    "IfcTransformer\0"
    "IfcTransformerHelper\0"
    "IfcTransformerType\0"
    "IfcTransformerTypeEnum\0"
    "IfcTransformerTypeHelper\0"
    "IfcTransitionCode\0"
    "IfcTransportElement\0"
    "IfcTransportElementHelper\0"
    "IfcTransportElementType\0"
    "IfcTransportElementTypeEnum\0"
    "IfcTransportElementTypeHelper\0"
    "IfcTrapeziumProfileDef\0"
    "IfcTrapeziumProfileDefHelper\0"
    "IfcTreatmentDevice\0"
    "IfcTreatmentDeviceHelper\0"
    "IfcTriangulatedFaceSet\0"
    "IfcTriangulatedFaceSetHelper\0"
    "IfcTrimmedCurve\0"
    "IfcTrimmedCurveHelper\0"
    "IfcTrimmingPreference\0"
    "IfcTubeBundle\0"
    "IfcTubeBundleHelper\0"
    "IfcTubeBundleType\0"
    "IfcTubeBundleTypeEnum\0"
    "IfcTubeBundleTypeHelper\0"
    "IfcTwoDirectionRepeatFactor\0"
    "IfcTwoDirectionRepeatFactorHelper\0"
    "IfcTypeObject\0"
    "IfcTypeObjectHelper\0"
    "IfcTypeProcess\0"
    "IfcTypeProcessHelper\0"
    "IfcTypeProduct\0"
    "IfcTypeProductHelper\0"
    "IfcTypeResource\0"
    "IfcTypeResourceHelper\0"
    "IfcUShapeProfileDef\0"
    "IfcUShapeProfileDefHelper\0"
    "IfcUnitAssignment\0"
    "IfcUnitAssignmentHelper\0"
    "IfcUnitEnum\0"
    "IfcUnitHeater\0"
    "IfcUnitHeaterHelper\0"
    "IfcUnitaryControlElement\0"
    "IfcUnitaryControlElementHelper\0"
    "IfcUnitaryControlElementType\0"
    "IfcUnitaryControlElementTypeEnum\0"
    "IfcUnitaryControlElementTypeHelper\0"
    "IfcUnitaryEquipment\0"
    "IfcUnitaryEquipmentHelper\0"
    "IfcUnitaryEquipmentType\0"
    "IfcUnitaryEquipmentTypeEnum\0"
    "IfcUnitaryEquipmentTypeHelper\0"
    "IfcUseCaseSourceEnum\0"
    "IfcValve\0"
    "IfcValveEnum\0"
    "IfcValveHelper\0"
    "IfcValveType\0"
    "IfcValveTypeEnum\0"
    "IfcValveTypeHelper\0"
    "IfcVector\0"
    "IfcVectorHelper\0"
    "IfcVertex\0"
    "IfcVertexBasedTextureMap\0"
    "IfcVertexBasedTextureMapHelper\0"
    "IfcVertexHelper\0"
    "IfcVertexLoop\0"
    "IfcVertexLoopHelper\0"
    "IfcVertexPoint\0"
    "IfcVertexPointHelper\0"
    "IfcVibrationIsolator\0"
    "IfcVibrationIsolatorHelper\0"
    "IfcVibrationIsolatorType\0"
    "IfcVibrationIsolatorTypeEnum\0"
    "IfcVibrationIsolatorTypeHelper\0"
    "IfcVirtualElement\0"
    "IfcVirtualElementHelper\0"
    "IfcVirtualGridIntersection\0"
    "IfcVirtualGridIntersectionHelper\0"
    "IfcVisitorEnum\0"
    "IfcVisualScreen\0"
    "IfcVisualScreenHelper\0"
    "IfcVisualScreenTypeEnum\0"
    "IfcVoidingFeature\0"
    "IfcVoidingFeatureHelper\0"
    "IfcVoidingFeatureTypeEnum\0"
    "IfcWall\0"
    "IfcWallElementedCase\0"
    "IfcWallElementedCaseHelper\0"
    "IfcWallHelper\0"
    "IfcWallStandardCase\0"
    "IfcWallStandardCaseHelper\0"
    "IfcWallType\0"
    "IfcWallTypeEnum\0"
    "IfcWallTypeHelper\0"
    "IfcWasteTerminal\0"
    "IfcWasteTerminalHelper\0"
    "IfcWasteTerminalType\0"
    "IfcWasteTerminalTypeEnum\0"
    "IfcWasteTerminalTypeHelper\0"
    "IfcWaterProperties\0"
    "IfcWaterPropertiesHelper\0"
    "IfcWindow\0"
    "IfcWindowHelper\0"
    "IfcWindowLining\0"
    "IfcWindowLiningHelper\0"
    "IfcWindowLiningProperties\0"
    "IfcWindowLiningPropertiesHelper\0"
    "IfcWindowPanel\0"
    "IfcWindowPanelHelper\0"
    "IfcWindowPanelOperationEnum\0"
    "IfcWindowPanelPositionEnum\0"
    "IfcWindowPanelProperties\0"
    "IfcWindowPanelPropertiesHelper\0"
    "IfcWindowPanelTypeEnum\0"
    "IfcWindowStandardCase\0"
    "IfcWindowStandardCaseHelper\0"
    "IfcWindowStyle\0"
    "IfcWindowStyleConstructionEnum\0"
    "IfcWindowStyleHelper\0"
    "IfcWindowStyleOperationEnum\0"
    "IfcWindowType\0"
    "IfcWindowTypeEnum\0"
    "IfcWindowTypeHelper\0"
    "IfcWindowTypePartitioningEnum\0"
    "IfcWorkCalendar\0"
    "IfcWorkCalendarHelper\0"
    "IfcWorkCalendarTypeEnum\0"
    "IfcWorkControl\0"
    "IfcWorkControlHelper\0"
    "IfcWorkControlTypeEnum\0"
    "IfcWorkOrder\0"
    "IfcWorkOrderHelper\0"
    "IfcWorkOrderRiskTypeEnum\0"
    "IfcWorkOrderStatusEnum\0"
    "IfcWorkPlan\0"
    "IfcWorkPlanHelper\0"
    "IfcWorkPlanPurposeEnum\0"
    "IfcWorkPlanTypeEnum\0"
    "IfcWorkSchedule\0"
    "IfcWorkScheduleElement\0"
    "IfcWorkScheduleElementHelper\0"
    "IfcWorkScheduleHelper\0"
    "IfcWorkScheduleTypeEnum\0"
    "IfcWorkTask\0"
    "IfcWorkTaskHelper\0"
    "IfcWorkTaskMilestoneEnum\0"
    "IfcWorkTaskStatusEnum\0"
    "IfcWorkTime\0"
    "IfcWorkTimeHelper\0"
    "IfcWorkstation\0"
    "IfcWorkstationEnum\0"
    "IfcWorkstationHelper\0"
    "IfcZShapeProfileDef\0"
    "IfcZShapeProfileDefHelper\0"
    "IfcZone\0"
    "IfcZoneHelper\0"
    "ImpactType\0"
    "ImpellerDiameter\0"
    "ImpellerSealMaterial\0"
    "ImplicitOuter\0"
    "ImpliedOrder\0"
    "ImportanceRating\0"
    "ImpuritiesContent\0"
    "InContext\0"
    "InPlaceQuantity\0"
    "IncorporationDate\0"
    "InitialStress\0"
    "InnerBoundaries\0"
    "InnerCoordIndices\0"
    "InnerCurves\0"
    "InnerFilletRadius\0"
    "InnerRadius\0"
    "InnerReference\0"
    "InputFrequency\0"
    "InputPhase\0"
    "InputVoltage\0"
    "InrushCurrent\0"
    "Inspection\0"
    "InstanceName\0"
    "Insulation\0"
    "InsulationRating_\0"
    "IntegerCountRateUnit\0"
    "IntegralControl\0"
    "IntendedUse\0"
    "Intensity\0"
    "Intent\0"
    "InterferenceGeometry\0"
    "InterferenceType\0"
    "InteriorOrExteriorSpace\0"
    "Intermittent\0"
    "Internal\0"
    "InternalFilletRadius\0"
    "InternalLocation\0"
    "InternalOrExternalBoundary\0"
    "IntersectingAxes\0"
    "Intersection\0"
    "IntersectionPoint\0"
    "Interval\0"
    "InventoryType\0"
    "InvisibleSegmentLength\0"
    "IsAttenuating\0"
    "IsCritical\0"
    "IsFOB\0"
    "IsHeading\0"
    "IsLinear\0"
    "IsMilestone\0"
    "IsOverAllocated\0"
    "IsPotable\0"
    "IsRootTask\0"
    "IsVentilated\0"
    "IsothermalMoistureCapacity\0"
    "Issued\0"
    "IssuedBy\0"
    "IssuedTo\0"
    "IssuingCompany\0"
    "IssuingDate\0"
    "Item\0"
    "ItemOf\0"
    "ItemReference\0"
    "Items\0"
    "ItemsReceived\0"
    "JALOUSIE\0"
    "JETGROUTING\0"
    "JMD\0"
    "JOD\0"
    "JOIST\0"
    "JOULE\0"
    "JPY\0"
    "JUNCTION\0"
    "JobDescription\0"
    "JobFunction\0"
    "JoinType\0"
    "JointElements\0"
    "Junction\0"
    "Jurisdiction\0"
    "KELVIN\0"
    "KES\0"
    "KEYPAD\0"
    "KILO\0"
    "KINEMATICVISCOSITYUNIT\0"
    "KITCHENMACHINE\0"
    "KRW\0"
    "KWD\0"
    "KYD\0"
    "KinematicViscosityUnit\0"
    "KnotMultiplicities\0"
    "KnotSpec\0"
    "Knots\0"
    "LACK_OF_FIT\0"
    "LANDING\0"
    "LANDSCAPING\0"
    "LATENT\0"
    "LAYIN\0"
    "LED\0"
    "LEFT\0"
    "LENGTHUNIT\0"
    "LESSEE\0"
    "LESSOR\0"
    "LESSTHAN\0"
    "LESSTHANOREQUALTO\0"
    "LETTINGAGENT\0"
    "LEVELSENSOR\0"
    "LIFTINGGEAR\0"
    "LIGATURE\0"
    "LIGHT\0"
    "LIGHTDOME\0"
    "LIGHTEMITTINGDIODE\0"
    "LIGHTING\0"
    "LIGHTNINGPROTECTION\0"
    "LIGHTSENSOR\0"
    "LINEAR\0"
    "LINEARDIFFUSER\0"
    "LINEARFORCEUNIT\0"
    "LINEARGRILLE\0"
    "LINEARMOMENTUNIT\0"
    "LINEARSTIFFNESSUNIT\0"
    "LINEARVELOCITYUNIT\0"
    "LINTEL\0"
    "LIQUIFIEDPETROLEUMGAS\0"
    "LIVE_LOAD_Q\0"
    "LKR\0"
    "LOADBEARING\0"
    "LOADING_3D\0"
    "LOAD_CASE\0"
    "LOAD_COMBINATION\0"
    "LOAD_COMBINATION_GROUP\0"
    "LOAD_GROUP\0"
    "LOCAL_COORDS\0"
    "LOCKED\0"
    "LOGICALAND\0"
    "LOGICALNOT\0"
    "LOGICALNOTAND\0"
    "LOGICALNOTOR\0"
    "LOGICALOR\0"
    "LOGICALXOR\0"
    "LOGISTIC\0"
    "LOG_LINEAR\0"
    "LOG_LOG\0"
    "LOSS\0"
    "LOUVER\0"
    "LOUVERED\0"
    "LOUVRE\0"
    "LOW\0"
    "LOWPRESSURESODIUM\0"
    "LOWVOLTAGEHALOGEN\0"
    "LUF\0"
    "LUMEN\0"
    "LUMINOUSFLUXUNIT\0"
    "LUMINOUSINTENSITYDISTRIBUTIONUNIT\0"
    "LUMINOUSINTENSITYUNIT\0"
    "LUX\0"
    "Label\0"
    "LaborCost\0"
    "LagValue\0"
    "LandTitleNumber\0"
    "Language\0"
    "LastModifiedDate\0"
    "LastModifyingApplication\0"
    "LastModifyingUser\0"
    "LastRecord\0"
    "LastRevisionTime\0"
    "LastUpdateDate\0"
    "LateDate\0"
    "LateFinish\0"
    "LateStart\0"
    "LayerBlocked\0"
    "LayerColour\0"
    "LayerCurveFont\0"
    "LayerCurveWidth\0"
    "LayerFrozen\0"
    "LayerFrozenInAllViews\0"
    "LayerInformation\0"
    "LayerNumber\0"
    "LayerOn\0"
    "LayerOnInAllViews\0"
    "LayerSetDirection\0"
    "LayerSetName\0"
    "LayerStyles\0"
    "LayerThickness\0"
    "Layered\0"
    "LeadCraft\0"
    "LeakageAirFlowRate\0"
    "LeakageAirFlowrate\0"
    "LeasedFrom\0"
    "LeasedTo\0"
    "LeeseOrRentalDate\0"
    "LeeseOrRentalPeriod\0"
    "LegSlope\0"
    "LengthExponent\0"
    "LengthUnit\0"
    "LengthValue\0"
    "LessThan\0"
    "LessThanOrEqualTo\0"
    "Lessee\0"
    "LetterSpacing\0"
    "Level\0"
    "LevelingDelay\0"
    "LibraryReference\0"
    "LifeCyclePhase\0"
    "LightColour\0"
    "LightDistributionCurve\0"
    "LightDistributionDataSource\0"
    "LightEmissionSource\0"
    "LightFixture\0"
    "Lighting\0"
    "LineHeight\0"
    "LineOnRelatedElement\0"
    "LineOnRelatingElement\0"
    "LinearForceX\0"
    "LinearForceY\0"
    "LinearForceZ\0"
    "LinearMomentX\0"
    "LinearMomentY\0"
    "LinearMomentZ\0"
    "LinearStiffnessByAreaX\0"
    "LinearStiffnessByAreaY\0"
    "LinearStiffnessByAreaZ\0"
    "LinearStiffnessByLengthX\0"
    "LinearStiffnessByLengthY\0"
    "LinearStiffnessByLengthZ\0"
    "LinearStiffnessX\0"
    "LinearStiffnessY\0"
    "LinearStiffnessZ\0"
    "LinearVelocityUnit\0"
    "LiningDepth\0"
    "LiningOffset\0"
    "LiningThickness\0"
    "LiningToPanelOffsetX\0"
    "LiningToPanelOffsetY\0"
    "ListPositions\0"
    "ListValues\0"
    "Literal\0"
    "LoadedBy\0"
    "LocalOrigin\0"
    "LocalPlacement\0"
    "Location\0"
    "LocationAtRelatedElement\0"
    "LocationAtRelatingElement\0"
    "LocationOfInteraction\0"
    "LocationPriority\0"
    "Locations\0"
    "LockedRotorCurrent\0"
    "LogicalAND\0"
    "LogicalAggregator\0"
    "LogicalNOT\0"
    "LogicalOR\0"
    "LogicalXOR\0"
    "LongDescription\0"
    "LongJobDescription\0"
    "LongName\0"
    "LongitudinalBarCrossSectionArea\0"
    "LongitudinalBarNominalDiameter\0"
    "LongitudinalBarSpacing\0"
    "LongitudinalEndPosition\0"
    "LongitudinalStartPosition\0"
    "LoopVertex\0"
    "Loss\0"
    "LossOrGain\0"
    "Louver\0"
    "LowerBoundValue\0"
    "LowerHeatingValue\0"
    "LowerValue\0"
    "LowerVaporResistanceFactor\0"
    "LuminousFlux\0"
    "LuminousIntensity\0"
    "LuminousIntensityExponent\0"
    "LuminousIntensityUnit\0"
    "LuminousProperties\0"
    "MAGNETICFLUXDENSITYUNIT\0"
    "MAGNETICFLUXUNIT\0"
    "MAIN\0"
    "MAINTENANCE\0"
    "MAINTENANCEWORKORDER\0"
    "MAINVOLTAGEHALOGEN\0"
    "MANAGEMENTMILESTONE\0"
    "MANHOLE\0"
    "MANSARD_ROOF\0"
    "MANUALPULLBOX\0"
    "MANUFACTURE\0"
    "MANUFACTUREDCURB\0"
    "MANUFACTURER\0"
    "MARK\0"
    "MASONRY\0"
    "MASSDENSITYUNIT\0"
    "MASSFLOWRATEUNIT\0"
    "MASSPERLENGTHUNIT\0"
    "MASSUNIT\0"
    "MATT\0"
    "MEASURED\0"
    "MECHANICALENGINEER\0"
    "MECHANICALFORCEDDRAFT\0"
    "MECHANICALINDUCEDDRAFT\0"
    "MEDIUM\0"
    "MEGA\0"
    "MEMBER\0"
    "MEMBRANE\0"
    "MEMBRANE_ELEMENT\0"
    "MERGECONFLICT\0"
    "METAL\0"
    "METALHALIDE\0"
    "METERCHAMBER\0"
    "METRE\0"
    "MICRO\0"
    "MICROPHONE\0"
    "MICROWAVE\0"
    "MIDDLE\0"
    "MILLI\0"
    "MIMICPANEL\0"
    "MIRROR\0"
    "MITER\0"
    "MIXING\0"
    "MODELVIEW\0"
    "MODEL_VIEW\0"
    "MODEM\0"
    "MODIFIED\0"
    "MODIFIEDADDED\0"
    "MODIFIEDDELETED\0"
    "MODULUSOFELASTICITYUNIT\0"
    "MODULUSOFLINEARSUBGRADEREACTIONUNIT\0"
    "MODULUSOFROTATIONALSUBGRADEREACTIONUNIT\0"
    "MODULUSOFSUBGRADEREACTIONUNIT\0"
    "MOISTUREDIFFUSIVITYUNIT\0"
    "MOISTURESENSOR\0"
    "MOLDING\0"
    "MOLE\0"
    "MOLECULARWEIGHTUNIT\0"
    "MOMENTARYSWITCH\0"
    "MOMENTOFINERTIAUNIT\0"
    "MOMENTORINERTIAUNIT\0"
    "MONTHLY\0"
    "MONTHLY_BY_DAY_OF_MONTH\0"
    "MONTHLY_BY_POSITION\0"
    "MORTAR\0"
    "MOTORCONTROLCENTRE\0"
    "MOVABLE\0"
    "MOVE\0"
    "MOVEMENTSENSOR\0"
    "MOVEORDER\0"
    "MOVINGWALKWAY\0"
    "MTL\0"
    "MULLION\0"
    "MULTIPASS\0"
    "MULTIPLIER\0"
    "MULTIPLY\0"
    "MULTIPLYVALUE\0"
    "MULTIPOSITION\0"
    "MUNICIPALSOLIDWASTE\0"
    "MUR\0"
    "MXN\0"
    "MYR\0"
    "Machine\0"
    "Magnitude\0"
    "MainFireUse\0"
    "MainPlaneAngle\0"
    "MaintenanceActor\0"
    "MaintenanceCost\0"
    "MaintenanceDate\0"
    "MaintenanceDescription\0"
    "MaintenanceDuration\0"
    "MaintenanceManual\0"
    "MaintenanceObjectType\0"
    "MaintenancePeriod\0"
    "MaintenanceType\0"
    "MaintenanceTypeID\0"
    "MaintenanceTypeName\0"
    "MajorRadius\0"
    "ManagementMilestone\0"
    "Manufacturer\0"
    "MapProjection\0"
    "MapUnit\0"
    "MapZone\0"
    "MappedRepresentation\0"
    "MappedTo\0"
    "MappingOrigin\0"
    "MappingSource\0"
    "MappingTarget\0"
    "Maps\0"
    "MassDensity\0"
    "MassDensityUnit\0"
    "MassExponent\0"
    "MassFlowrateUnit\0"
    "MassUnit\0"
    "MasterRepresentation\0"
    "Material\0"
    "MaterialClassification\0"
    "MaterialClassifications\0"
    "MaterialConstituents\0"
    "MaterialCost\0"
    "MaterialFinishes\0"
    "MaterialLayers\0"
    "MaterialName\0"
    "MaterialProducts\0"
    "MaterialProfiles\0"
    "Materials\0"
    "Max\0"
    "MaxAggregateSize\0"
    "MaxEstimatedCost\0"
    "MaxRequiredArea\0"
    "MaximumFlowRate\0"
    "MaximumPlateThickness\0"
    "MaximumPlenumSensibleLoad_\0"
    "MaximumPowerInput\0"
    "MaximumSectionModulusY\0"
    "MaximumSectionModulusZ\0"
    "MaximumSpaceSensibleLoad\0"
    "MaximumTemperature\0"
    "MaximumValue\0"
    "MeshLength\0"
    "MeshWidth\0"
    "MessagingIDs\0"
    "MethodOfMeasurement\0"
    "MiddleNames\0"
    "Milestone\0"
    "Milestones\0"
    "MimeContentType\0"
    "MimeSubtype\0"
    "MinCurvatureRadius\0"
    "MinEstimatedCost\0"
    "MinRequiredArea\0"
    "MinimumCircuitCurrent\0"
    "MinimumFlowrate\0"
    "MinimumPlateThickness\0"
    "MinimumSectionModulusY\0"
    "MinimumSectionModulusZ\0"
    "MinimumTemperature\0"
    "MinimumValue\0"
    "MinorRadius\0"
    "MinuteComponent\0"
    "MinuteOffset\0"
    "MirrorPlacement\0"
    "MlsOffsetFromBaseline\0"
    "MlsSenseLtoR\0"
    "Mode\0"
    "ModelID\0"
    "ModelLabel\0"
    "ModelName\0"
    "ModelOrDraughting\0"
    "ModelReference\0"
    "ModelorDraughting\0"
    "ModifiedFlag\0"
    "ModifierAmount\0"
    "ModifierBasis\0"
    "ModifierDate\0"
    "ModifierValue\0"
    "ModifierValues\0"
    "ModuleElements\0"
    "MoistureDiffusivity\0"
    "MolecularWeight\0"
    "MomentOfInertiaY\0"
    "MomentOfInertiaYZ\0"
    "MomentOfInertiaZ\0"
    "MomentX\0"
    "MomentY\0"
    "MomentZ\0"
    "MonthComponent\0"
    "MostUsedValue\0"
    "Motor\0"
    "MotorDriveType\0"
    "MotorHousing\0"
    "MotorInAirstream_\0"
    "MotorWindingType\0"
    "MountingType\0"
    "MoveConstraints\0"
    "MoveFrom\0"
    "MoveIn\0"
    "MoveInOut\0"
    "MoveOut\0"
    "MoveTo\0"
    "MoveType\0"
    "MullionThickness\0"
    "Multiplier\0"
    "MultiplyPercent\0"
    "MultiplyValue\0"
    "N20Content\0"
    "NACE\0"
    "NAIL\0"
    "NAILPLATE\0"
    "NANO\0"
    "NATURALDRAFT\0"
    "NATURALGAS\0"
    "NC\0"
    "NEEDLE\0"
    "NEGATIVE\0"
    "NETWORKAPPLIANCE\0"
    "NETWORKBRIDGE\0"
    "NETWORKHUB\0"
    "NEWTON\0"
    "NLG\0"
    "NOCHANGE\0"
    "NOK\0"
    "NOMINAL\0"
    "NONE\0"
    "NOTCH\0"
    "NOTCONSUMED\0"
    "NOTDEFINED\0"
    "NOTEQUALTO\0"
    "NOTINCLUDEDIN\0"
    "NOTINCLUDES\0"
    "NOTKNOWN\0"
    "NOTOCCUPIED\0"
    "NOTYETSTARTED\0"
    "NR\0"
    "NULL\0"
    "NZD\0"
    "Nace\0"
    "Name\0"
    "Needle\0"
    "NestingPurpose\0"
    "NetPositiveSuctionHead\0"
    "NewlyEmptiedSpaces\0"
    "NewlyOccupiedSpaces\0"
    "Nominal\0"
    "NominalBarDiameter\0"
    "NominalCoolingCapacity_\0"
    "NominalDiameter\0"
    "NominalLength\0"
    "NominalValue\0"
    "Normals\0"
    "Northings\0"
    "NotDefined\0"
    "NotEqualTo\0"
    "NotKnown\0"
    "NotOccupied\0"
    "NotYetStarted\0"
    "Notation\0"
    "NotationFacets\0"
    "NotationValue\0"
    "NumberOfPanels\0"
    "NumberOfPlates\0"
    "NumberOfRiser\0"
    "NumberOfRisers\0"
    "NumberOfSections\0"
    "NumberOfTreads\0"
    "NumberOfTubeCircuits\0"
    "NumberOfTubeRows\0"
    "OBSTRUCTION\0"
    "OCCUPANCY\0"
    "OCCUPIED\0"
    "ODORFILTER\0"
    "OFFICE\0"
    "OHM\0"
    "OIL\0"
    "OILFILTER\0"
    "OILINTERCEPTOR\0"
    "OILMETER\0"
    "OLED\0"
    "OMR\0"
    "ONHOLD\0"
    "OPACITY\0"
    "OPEN\0"
    "OPENING\0"
    "OPENTOWER\0"
    "OPENTYPE\0"
    "OPERATION\0"
    "OPERATIONAL\0"
    "OPTIMISTICREFERENCESERVICELIFE\0"
    "ORIGIN\0"
    "OTHER\0"
    "OTHEROPERATION\0"
    "OTHER_CONSTRUCTION\0"
    "OUTERSHELL\0"
    "OUTSIDESLEEVE\0"
    "OUT_PLANE_LOADING_2D\0"
    "OWNER\0"
    "OXYGENGENERATOR\0"
    "OXYGENPLANT\0"
    "ObjectPlacement\0"
    "ObjectReference\0"
    "ObjectType\0"
    "Objective\0"
    "ObjectiveQualifier\0"
    "Obstruction\0"
    "OccupancyRate\0"
    "OccupancyTask\0"
    "OccupantsToMove\0"
    "OccupationType\0"
    "Occupied\0"
    "OccupiedSpaceProgram\0"
    "OccupiedSpaceProgramStandard\0"
    "Occurrences\0"
    "Office\0"
    "OffsetDirection\0"
    "OffsetDistances\0"
    "OffsetFromCurves\0"
    "OffsetFromMLSBase\0"
    "OffsetFromReferenceLine\0"
    "OffsetValues\0"
    "OnHold\0"
    "Opacity\0"
    "OperatingFunction\0"
    "OperatingWeight\0"
    "OperationQuantity\0"
    "OperationType\0"
    "Operator\0"
    "Options\0"
    "OrderNo\0"
    "OrderNumber\0"
    "OrderQuantity\0"
    "Orientation\0"
    "OrientationOf2DPlane\0"
    "OriginalValue\0"
    "OrnamentalStair\0"
    "OrthogonalHeight\0"
    "Other\0"
    "OtherOperation\0"
    "Outer\0"
    "OuterBoundary\0"
    "OuterCurve\0"
    "OuterFilletRadius\0"
    "OutletType\0"
    "OutputIntensity\0"
    "OutputSpace\0"
    "OvalDuctPort\0"
    "OverallDepth\0"
    "OverallHeight\0"
    "OverallWidth\0"
    "OverheadCost\0"
    "OverridingProperties\0"
    "Owner\0"
    "OwnerDescriptor\0"
    "OwnerHistory\0"
    "OwningApplication\0"
    "OwningUser\0"
    "PAD_FOOTING\0"
    "PAINTED\0"
    "PAINTING\0"
    "PANEL\0"
    "PANELRADIATOR\0"
    "PARABOLA\0"
    "PARABOLIC_ARC\0"
    "PARALLELFLOW\0"
    "PARALLELWOUND\0"
    "PARAMETER\0"
    "PARAPET\0"
    "PARKING\0"
    "PARTIAL\0"
    "PARTIALLYCONSUMED\0"
    "PARTIALLYOCCUPIED\0"
    "PARTITIONING\0"
    "PASCAL\0"
    "PASSIVE\0"
    "PAVILION_ROOF\0"
    "PAVING\0"
    "PCURVE_S1\0"
    "PCURVE_S2\0"
    "PEOPLE\0"
    "PEOPLELATENT\0"
    "PEOPLESENSIBLE\0"
    "PERFORATED\0"
    "PERMANENT_G\0"
    "PERSONAL\0"
    "PESSIMISTICREFERENCESERVICELIFE\0"
    "PETA\0"
    "PETROL\0"
    "PETROLINTERCEPTOR\0"
    "PGK\0"
    "PHASEANGLEMETER\0"
    "PHLevel\0"
    "PHONE\0"
    "PHONG\0"
    "PHOTOCOPIER\0"
    "PHP\0"
    "PHSENSOR\0"
    "PHUNIT\0"
    "PHYSICAL\0"
    "PICO\0"
    "PIECEWISEBINARY\0"
    "PIECEWISECONSTANT\0"
    "PIECEWISECONTINUOUS\0"
    "PIECEWISE_BEZIER_KNOTS\0"
    "PILASTER\0"
    "PILE_CAP\0"
    "PIN_JOINED_MEMBER\0"
    "PIPE\0"
    "PIPEFITTING\0"
    "PIPELINE\0"
    "PIPESEGMENT\0"
    "PIVOTHORIZONTAL\0"
    "PIVOTVERTICAL\0"
    "PKR\0"
    "PLAIN\0"
    "PLANARFORCEUNIT\0"
    "PLANEANGLEUNIT\0"
    "PLANE_SURF\0"
    "PLANNED\0"
    "PLANNEDCORRECTIVE\0"
    "PLANNING\0"
    "PLAN_VIEW\0"
    "PLASTIC\0"
    "PLATE\0"
    "PLAYER\0"
    "PLN\0"
    "PLUG\0"
    "PLUMBING\0"
    "PLUMBINGWALL\0"
    "PNEUMATICACTUATOR\0"
    "POINTSOURCE\0"
    "POLYGON\0"
    "POLYGONAL\0"
    "POLYLINE_FORM\0"
    "POLYPHASE\0"
    "POSITIVE\0"
    "POST\0"
    "POWER\0"
    "POWERFACTORMETER\0"
    "POWERGENERATION\0"
    "POWEROUTLET\0"
    "POWERUNIT\0"
    "PRECASTPANEL\0"
    "PRECAST_CONCRETE\0"
    "PRECOOLING\0"
    "PREDICTED\0"
    "PREFAB_STEEL\0"
    "PREFORMED\0"
    "PREHEATING\0"
    "PRESSUREGAUGE\0"
    "PRESSUREREDUCING\0"
    "PRESSURERELIEF\0"
    "PRESSURESENSOR\0"
    "PRESSUREUNIT\0"
    "PRESSUREVESSEL\0"
    "PRESTRESSING_P\0"
    "PRICEDBILLOFQUANTITIES\0"
    "PRIMARY\0"
    "PRINTER\0"
    "PROCESS\0"
    "PROCESSED\0"
    "PRODUCT\0"
    "PROGRAMMABLE\0"
    "PROJECT\0"
    "PROJECTED_LENGTH\0"
    "PROJECTMANAGER\0"
    "PROJECTOR\0"
    "PROPANE\0"
    "PROPELLER\0"
    "PROPELLORAXIAL\0"
    "PROPORTIONAL\0"
    "PROPORTIONALINTEGRAL\0"
    "PROPORTIONALINTEGRALDERIVATIVE\0"
    "PROPOSED\0"
    "PROPOSING\0"
    "PROPPING\0"
    "PROVISIONFORSPACE\0"
    "PROVISIONFORVOID\0"
    "PSET_OCCURRENCEDRIVEN\0"
    "PSET_PERFORMANCEDRIVEN\0"
    "PSET_TYPEDRIVENONLY\0"
    "PSET_TYPEDRIVENOVERRIDE\0"
    "PTN\0"
    "PUBLIC\0"
    "PUMPING\0"
    "PUNCHING\0"
    "PURCHASE\0"
    "PURCHASEORDER\0"
    "PURLIN\0"
    "P_BOUNDEDVALUE\0"
    "P_COMPLEX\0"
    "P_ENUMERATEDVALUE\0"
    "P_LISTVALUE\0"
    "P_REFERENCEVALUE\0"
    "P_SINGLEVALUE\0"
    "P_TABLEVALUE\0"
    "PackagedACUnit\0"
    "PagerNumber\0"
    "Panel\0"
    "PanelDepth\0"
    "PanelOperation\0"
    "PanelPosition\0"
    "PanelWidth\0"
    "ParamLength\0"
    "Parameter\0"
    "ParameterTakesPrecedence\0"
    "ParentBoundary\0"
    "ParentContext\0"
    "ParentCurve\0"
    "ParentEdge\0"
    "ParentProfile\0"
    "PartOfDesignGrid\0"
    "PartOfGridLevel\0"
    "PartOfProduct\0"
    "PartOfProductDefinitionShape\0"
    "PartiallyConsumed\0"
    "PartiallyOccupied\0"
    "PartitioningType\0"
    "Path\0"
    "PathEndPointsConstraint\0"
    "PatternList\0"
    "PatternStart\0"
    "PercentOpen\0"
    "PerformedBy\0"
    "Perimeter\0"
    "Permanent\0"
    "PermitID\0"
    "Person\0"
    "Phase\0"
    "PhotometricOutputDistribution\0"
    "Physical\0"
    "PhysicalOrVirtualBoundary\0"
    "PhysicalWeight\0"
    "PipeFitting\0"
    "PipeSegment\0"
    "Pipeline\0"
    "PivotHorizontal\0"
    "PivotVertical\0"
    "Pivoting\0"
    "Pixel\0"
    "Placement\0"
    "PlacementLocation\0"
    "PlacementRefDirection\0"
    "PlacementRelTo\0"
    "PlanID\0"
    "PlanName\0"
    "PlanPurpose\0"
    "PlanarForceX\0"
    "PlanarForceY\0"
    "PlanarForceZ\0"
    "PlaneAngleUnit\0"
    "Planning\0"
    "PlantCost\0"
    "PlasticShapeFactorY\0"
    "PlasticShapeFactorZ\0"
    "PlasticStrain\0"
    "Plug\0"
    "PnIndex\0"
    "PneumaticActuator\0"
    "Pnt\0"
    "PointOfMeasurement\0"
    "PointOfReferenceHatchLine\0"
    "PointOnRelatedElement\0"
    "PointOnRelatingElement\0"
    "PointParameter\0"
    "PointParameterU\0"
    "PointParameterV\0"
    "Points\0"
    "PoissonRatio\0"
    "Polygon\0"
    "PolygonalBoundary\0"
    "Porosity\0"
    "PortConnectionType\0"
    "PortLocation\0"
    "PortShape\0"
    "Position\0"
    "PostalBox\0"
    "PostalCode\0"
    "PowerOutlet\0"
    "PowerOutput\0"
    "PowerUnit\0"
    "PreStress\0"
    "Precision\0"
    "PredefinedType\0"
    "Prefix\0"
    "PrefixTitles\0"
    "PreliminariesCost\0"
    "PreparedBy\0"
    "PreparedOn\0"
    "PressureLoss\0"
    "PressureRating\0"
    "PressureRegulatorSetting\0"
    "PressureSingleValue\0"
    "PressureTimeSeries\0"
    "PressureUnit\0"
    "PrimaryEnergySource\0"
    "PrimaryFittingType\0"
    "PrimaryMeasureType\0"
    "PrimaryUnit\0"
    "PrimeCost\0"
    "Printer\0"
    "Priority\0"
    "ProcedureID\0"
    "ProcedureType\0"
    "Process\0"
    "ProcessType\0"
    "Processed\0"
    "Product\0"
    "ProductDefinitional\0"
    "ProductDescription\0"
    "Productivity\0"
    "ProductivityConversionRate\0"
    "Profile\0"
    "ProfileDef\0"
    "ProfileDefinition\0"
    "ProfileName\0"
    "ProfileOfPort\0"
    "ProfileOrientation\0"
    "ProfileSectionLocation\0"
    "ProfileType\0"
    "Profiles\0"
    "ProfitCost\0"
    "ProjectContainer\0"
    "ProjectedOrTrue\0"
    "Properties\0"
    "PropertyReference\0"
    "PropertySource\0"
    "ProportionalStress\0"
    "Proposed\0"
    "Proposing\0"
    "ProtectivePoreRatio\0"
    "ProvisionalCost\0"
    "ProxyType\0"
    "PublicRestroom\0"
    "Publisher\0"
    "Pump\0"
    "PumpBaseType\0"
    "PumpType\0"
    "PunchList\0"
    "PurchaseItems\0"
    "PurchaseOrders\0"
    "Purpose\0"
    "QAR\0"
    "QTO_OCCURRENCEDRIVEN\0"
    "QTO_TYPEDRIVENONLY\0"
    "QTO_TYPEDRIVENOVERRIDE\0"
    "QUADRIC_SURF\0"
    "QUARTER_TURN_RAMP\0"
    "QUARTER_TURN_STAIR\0"
    "QUARTER_WINDING_STAIR\0"
    "QUASI_UNIFORM_KNOTS\0"
    "Q_AREA\0"
    "Q_COMPLEX\0"
    "Q_COUNT\0"
    "Q_LENGTH\0"
    "Q_TIME\0"
    "Q_VOLUME\0"
    "Q_WEIGHT\0"
    "QuadricAttenuation\0"
    "Qualifier\0"
    "Quality\0"
    "Quantities\0"
    "Quantity\0"
    "QuantityInProcess\0"
    "QuantityInformation\0"
    "RADIAL\0"
    "RADIAN\0"
    "RADIANT\0"
    "RADIANTHEATER\0"
    "RADIATIONSENSOR\0"
    "RADIATOR\0"
    "RADIOACTIVITYSENSOR\0"
    "RADIOACTIVITYUNIT\0"
    "RAFTER\0"
    "RAIN\0"
    "RAINBOW_ROOF\0"
    "RAINWATER\0"
    "RAINWATERHOPPER\0"
    "RANGE\0"
    "RATIONALE\0"
    "READONLY\0"
    "READONLYLOCKED\0"
    "READWRITE\0"
    "READWRITELOCKED\0"
    "RECEIVED\0"
    "RECEIVER\0"
    "RECESS\0"
    "RECIPROCATING\0"
    "RECIRCULATEDAIR\0"
    "RECOOLING\0"
    "RECTANGULAR\0"
    "RECTIFIER\0"
    "REDUCER\0"
    "REFERENCESERVICELIFE\0"
    "REFLECTED_PLAN_VIEW\0"
    "REFLECTION\0"
    "REFRIGERATION\0"
    "REFRIGERATOR\0"
    "REGISTER\0"
    "REGULATING\0"
    "REHEATING\0"
    "REINFORCEMENT_UNIT\0"
    "RELATIVEHUMIDITY\0"
    "RELAY\0"
    "RELIEFDAMPER\0"
    "RELUCTANCESYNCHRONOUS\0"
    "REMOVABLE\0"
    "REMOVABLECASEMENT\0"
    "REMOVAL\0"
    "RENOVATION\0"
    "REPEATER\0"
    "REQUESTED\0"
    "REQUIREMENT\0"
    "RESELLER\0"
    "RESIDUALCURRENT\0"
    "RESIDUALCURRENTCIRCUITBREAKER\0"
    "RESIDUALCURRENTSWITCH\0"
    "RESOURCE\0"
    "RESTRICTED\0"
    "RETURNAIR\0"
    "REVERSIBLE\0"
    "REVISION\0"
    "REVOLVING\0"
    "RIGHT\0"
    "RIGIDSEGMENT\0"
    "RIGID_FRAME\0"
    "RIGID_JOINED_MEMBER\0"
    "RING\0"
    "RIVET\0"
    "ROLLINGPISTON\0"
    "ROLLINGUP\0"
    "ROOF\0"
    "ROOFDRAIN\0"
    "ROOFING\0"
    "ROOFTOPUNIT\0"
    "ROTARY\0"
    "ROTARYVANE\0"
    "ROTARYWHEEL\0"
    "ROTATIONALFREQUENCYUNIT\0"
    "ROTATIONALMASSUNIT\0"
    "ROTATIONALSTIFFNESSUNIT\0"
    "ROUND\0"
    "ROUNDTDOWN\0"
    "ROUNDTOCLOSEST\0"
    "ROUNDTUP\0"
    "ROUTER\0"
    "RULED_SURF\0"
    "RUNAROUNDCOILLOOP\0"
    "RUNNING\0"
    "RUR\0"
    "RadiantHeater\0"
    "Radius\0"
    "RailingHardware\0"
    "Range\0"
    "RangeOfMovement\0"
    "RasterCode\0"
    "RasterFormat\0"
    "RateDateTime\0"
    "RateSource\0"
    "RatedPowerInput\0"
    "RatioUnit\0"
    "Rationale\0"
    "RealizingElement\0"
    "RealizingElements\0"
    "ReasonForChange\0"
    "Received\0"
    "Records\0"
    "RectangularDuctPort\0"
    "Recurrence\0"
    "RecurrencePattern\0"
    "RecurrenceType\0"
    "Red\0"
    "RefDirection\0"
    "RefElevation\0"
    "RefLatitude\0"
    "RefLongitude\0"
    "RefPointAt\0"
    "ReferenceCurve\0"
    "ReferenceExtent\0"
    "ReferenceName\0"
    "ReferencePath\0"
    "ReferencePoint\0"
    "ReferenceSurface\0"
    "ReferenceTokens\0"
    "Referenced\0"
    "ReferencedDocument\0"
    "ReferencedItem\0"
    "ReferencedLibrary\0"
    "ReferencedSource\0"
    "ReferencedTimeSeries\0"
    "ReferencingCosts\0"
    "ReferencingModifiers\0"
    "ReferencingValues\0"
    "ReflectanceColour\0"
    "ReflectanceMethod\0"
    "ReflectionColour\0"
    "RefractionIndex\0"
    "Region\0"
    "Regular\0"
    "ReinforcementRole\0"
    "ReinforcementSectionDefinitions\0"
    "RelatedActor\0"
    "RelatedApproval\0"
    "RelatedApprovals\0"
    "RelatedAssets\0"
    "RelatedBuildingElement\0"
    "RelatedBuildings\0"
    "RelatedClassifications\0"
    "RelatedConnectionType\0"
    "RelatedConstraints\0"
    "RelatedControlElements\0"
    "RelatedCoverings\0"
    "RelatedDefinitions\0"
    "RelatedDistributionElements\0"
    "RelatedDocuments\0"
    "RelatedDraughtingCallout\0"
    "RelatedElement\0"
    "RelatedElements\0"
    "RelatedFeatureElement\0"
    "RelatedIsDependent\0"
    "RelatedItems\0"
    "RelatedMaterials\0"
    "RelatedMonetaryUnit\0"
    "RelatedObject\0"
    "RelatedObjects\0"
    "RelatedObjectsType\0"
    "RelatedOpeningElement\0"
    "RelatedOrganizations\0"
    "RelatedPersons\0"
    "RelatedPort\0"
    "RelatedPriorities\0"
    "RelatedProcess\0"
    "RelatedProperties\0"
    "RelatedPropertySets\0"
    "RelatedResource\0"
    "RelatedResourceObjects\0"
    "RelatedResources\0"
    "RelatedSpace\0"
    "RelatedSpaceBoundaries\0"
    "RelatedSpaceProgram\0"
    "RelatedSpaces\0"
    "RelatedStructuralActivity\0"
    "RelatedStructuralConnection\0"
    "RelatedStructuralMember\0"
    "RelatingActor\0"
    "RelatingAppliedValue\0"
    "RelatingApproval\0"
    "RelatingBuildingElement\0"
    "RelatingClassification\0"
    "RelatingConnectionType\0"
    "RelatingConstraint\0"
    "RelatingContext\0"
    "RelatingControl\0"
    "RelatingCrewResource\0"
    "RelatingDiscreteElement\0"
    "RelatingDocument\0"
    "RelatingDraughtingCallout\0"
    "RelatingElement\0"
    "RelatingFlowElement\0"
    "RelatingGroup\0"
    "RelatingIsDependent\0"
    "RelatingItem\0"
    "RelatingLibrary\0"
    "RelatingMaterial\0"
    "RelatingMonetaryUnit\0"
    "RelatingObject\0"
    "RelatingOpeningElement\0"
    "RelatingOrganization\0"
    "RelatingPort\0"
    "RelatingPriorities\0"
    "RelatingProcess\0"
    "RelatingProduct\0"
    "RelatingProfileProperties\0"
    "RelatingPropertyDefinition\0"
    "RelatingReference\0"
    "RelatingResource\0"
    "RelatingSpace\0"
    "RelatingSpaceBoundary\0"
    "RelatingSpaceProgram\0"
    "RelatingStandard\0"
    "RelatingStructuralMember\0"
    "RelatingStructure\0"
    "RelatingSystem\0"
    "RelatingTemplate\0"
    "RelatingType\0"
    "RelatingWorkOrder\0"
    "RelationshipType\0"
    "RelativeHumidity\0"
    "RelativePlacement\0"
    "RelaxationValue\0"
    "Relaxations\0"
    "ReliefValveSetting\0"
    "RemainingTime\0"
    "RemainingUsage\0"
    "RemainingWork\0"
    "Remark\0"
    "Remarks\0"
    "RemovableCasement\0"
    "ReoccupiedSpaces\0"
    "Repair\0"
    "RepeatFactor\0"
    "RepeatS\0"
    "RepeatT\0"
    "Replace\0"
    "Representation\0"
    "RepresentationContexts\0"
    "RepresentationIdentifier\0"
    "RepresentationMaps\0"
    "RepresentationType\0"
    "Representations\0"
    "RepresentedMaterial\0"
    "RequestFrom\0"
    "RequestID\0"
    "RequestTo\0"
    "Requested\0"
    "RequestedDate\0"
    "RequestedFinishTime\0"
    "RequestedLocation\0"
    "RequestedStartTime\0"
    "RequestingApproval\0"
    "RequestingDate\0"
    "RequiredDate\0"
    "RequiredGroupArea\0"
    "RequiredQuantity\0"
    "RequiredResponseTime\0"
    "Requirement\0"
    "RequirementOrCriteria\0"
    "RequiresMonitoring\0"
    "RequiresRepair\0"
    "RequiresReplacement\0"
    "RequiresRoutineMaintenance\0"
    "RequiresService\0"
    "ResidentsOccupancyType\0"
    "Resource\0"
    "ResourceConsumption\0"
    "ResourceGroup\0"
    "ResourceIdentifier\0"
    "ResourceProduct\0"
    "ResourceType\0"
    "ResourceUseCosts\0"
    "Resources\0"
    "Responsible\0"
    "ResponsiblePerson\0"
    "ResponsiblePersons\0"
    "Restroom\0"
    "ResultForLoadGroup\0"
    "ResultValues\0"
    "Revision\0"
    "Revolving\0"
    "RibHeight\0"
    "RibSpacing\0"
    "RibWidth\0"
    "RiserHeight\0"
    "Role\0"
    "Roles\0"
    "Rollingup\0"
    "Roof\0"
    "RoofDrain\0"
    "RootTask\0"
    "RotationalDisplacementRX\0"
    "RotationalDisplacementRY\0"
    "RotationalDisplacementRZ\0"
    "RotationalStiffnessByLengthX\0"
    "RotationalStiffnessByLengthY\0"
    "RotationalStiffnessByLengthZ\0"
    "RotationalStiffnessX\0"
    "RotationalStiffnessY\0"
    "RotationalStiffnessZ\0"
    "RoundDuctPort\0"
    "RoundOffBasis\0"
    "RoundOffIncrement\0"
    "RoundPipePort\0"
    "RoundingRadius\0"
    "RowCells\0"
    "Rows\0"
    "Running\0"
    "SAFETY\0"
    "SAFETYCUTOFF\0"
    "SANITARYFOUNTAIN\0"
    "SAR\0"
    "SCALAR\0"
    "SCANNER\0"
    "SCHEDULED\0"
    "SCHEDULEDMILESTONE\0"
    "SCHEDULEOFRATES\0"
    "SCHEMA_IFC20_longform\0"
    "SCHEMA_IFC2X2_FINAL\0"
    "SCHEMA_IFC2X3\0"
    "SCHEMA_IFC2X_FINAL\0"
    "SCHEMA_IFC4\0"
    "SCR\0"
    "SCREEN\0"
    "SCREW\0"
    "SCROLL\0"
    "SEALED\0"
    "SECOND\0"
    "SECONDARY\0"
    "SECONDSHIFT\0"
    "SECOND_ORDER_THEORY\0"
    "SECTIONAL\0"
    "SECTIONALRADIATOR\0"
    "SECTIONAREAINTEGRALUNIT\0"
    "SECTIONMODULUSUNIT\0"
    "SECTION_VIEW\0"
    "SECURITY\0"
    "SECURITYLIGHTING\0"
    "SEK\0"
    "SELECTORSWITCH\0"
    "SELFILLUMINATION\0"
    "SEMIHERMETIC\0"
    "SENSIBLE\0"
    "SERIESWOUND\0"
    "SETTLEMENT_U\0"
    "SEWAGE\0"
    "SGD\0"
    "SHADING\0"
    "SHEAR\0"
    "SHEARCONNECTOR\0"
    "SHEARMODULUSUNIT\0"
    "SHED_ROOF\0"
    "SHEET\0"
    "SHELF\0"
    "SHELL\0"
    "SHELLANDCOIL\0"
    "SHELLANDTUBE\0"
    "SHININESS\0"
    "SHOE\0"
    "SHOWER\0"
    "SHRINKAGE\0"
    "SHUTDOWN\0"
    "SHUTTER\0"
    "SHUTTERBLADE\0"
    "SIDEHUNGLEFTHAND\0"
    "SIDEHUNGRIGHTHAND\0"
    "SIEMENS\0"
    "SIEVERT\0"
    "SIGHTPROOF\0"
    "SIGNAL\0"
    "SIMULATED\0"
    "SINGLEDEFLECTION\0"
    "SINGLESCREW\0"
    "SINGLESTAGE\0"
    "SINGLE_PANEL\0"
    "SINGLE_SWING_LEFT\0"
    "SINGLE_SWING_RIGHT\0"
    "SINK\0"
    "SINUS\0"
    "SIREN\0"
    "SITE\0"
    "SITEGRADING\0"
    "SKETCH_VIEW\0"
    "SKIRTINGBOARD\0"
    "SKP\0"
    "SKYLIGHT\0"
    "SLAB_FIELD\0"
    "SLEEVING\0"
    "SLIDING\0"
    "SLIDINGHORIZONTAL\0"
    "SLIDINGVERTICAL\0"
    "SLIDING_TO_LEFT\0"
    "SLIDING_TO_RIGHT\0"
    "SLIPON\0"
    "SMOKEDAMPER\0"
    "SMOKESENSOR\0"
    "SNOW_S\0"
    "SOFA\0"
    "SOFT\0"
    "SOLARCOLLECTOR\0"
    "SOLARPANEL\0"
    "SOLDERED\0"
    "SOLIDANGLEUNIT\0"
    "SOLIDWALL\0"
    "SOUNDPOWERLEVELUNIT\0"
    "SOUNDPOWERUNIT\0"
    "SOUNDPRESSURELEVELUNIT\0"
    "SOUNDPRESSUREUNIT\0"
    "SOUNDSENSOR\0"
    "SOURCE\0"
    "SOURCEANDSINK\0"
    "SPACE\0"
    "SPACEINVENTORY\0"
    "SPANDREL\0"
    "SPEAKER\0"
    "SPECIFICATION\0"
    "SPECIFICHEATCAPACITYUNIT\0"
    "SPECULAR\0"
    "SPHERICAL_SURF\0"
    "SPIRAL\0"
    "SPIRAL_RAMP\0"
    "SPIRAL_STAIR\0"
    "SPLITCASE\0"
    "SPLITSYSTEM\0"
    "SPOOL\0"
    "SPRING\0"
    "SPRINKLER\0"
    "SPRINKLERDEFLECTOR\0"
    "SQUARE_METRE\0"
    "SSLIP\0"
    "STANDALONE\0"
    "STANDARD\0"
    "STANDINGSEAM\0"
    "STAPLE\0"
    "STARTED\0"
    "STARTER\0"
    "STARTEVENT\0"
    "STARTMILESTONE\0"
    "STARTUP\0"
    "START_FINISH\0"
    "START_START\0"
    "STATIC\0"
    "STEAM\0"
    "STEAMHEATINGCOIL\0"
    "STEAMINJECTION\0"
    "STEAMTRAP\0"
    "STEEL\0"
    "STEELWORK\0"
    "STERADIAN\0"
    "STOPCOCK\0"
    "STORAGE\0"
    "STORMWATER\0"
    "STRAIGHT\0"
    "STRAIGHT_RUN_RAMP\0"
    "STRAIGHT_RUN_STAIR\0"
    "STRAINER\0"
    "STRAND\0"
    "STRAUSS\0"
    "STRINGER\0"
    "STRIP_FOOTING\0"
    "STRUCTURALENGINEER\0"
    "STRUT\0"
    "STUD\0"
    "STUDSHEARCONNECTOR\0"
    "SUBCONTRACTOR\0"
    "SUBMERSIBLEPUMP\0"
    "SUBMITTED\0"
    "SUBTRACT\0"
    "SUBTRACTVALUE\0"
    "SUMP\0"
    "SUMPPUMP\0"
    "SUPPLIER\0"
    "SUPPLYAIR\0"
    "SUPPLYMILESTONE\0"
    "SUPPORT\0"
    "SURFACE\0"
    "SURF_OF_LINEAR_EXTRUSION\0"
    "SURF_OF_REVOLUTION\0"
    "SURVEYING\0"
    "SUSPENDED\0"
    "SWEDGE\0"
    "SWINGING\0"
    "SWING_FIXED_LEFT\0"
    "SWING_FIXED_RIGHT\0"
    "SWITCHBOARD\0"
    "SWITCHDISCONNECTOR\0"
    "SWITCHER\0"
    "SYNCHRONOUS\0"
    "SYSTEM_IMPERFECTION\0"
    "Safety\0"
    "SameSense\0"
    "SameSenseAsBaseCurve\0"
    "SbsmBoundary\0"
    "Scalar\0"
    "Scale\0"
    "Scale2\0"
    "Scale3\0"
    "ScheduleContour\0"
    "ScheduleDate\0"
    "ScheduleDuration\0"
    "ScheduleElements\0"
    "ScheduleFinish\0"
    "ScheduleNumber\0"
    "ScheduleStart\0"
    "ScheduleUsage\0"
    "ScheduleWork\0"
    "ScheduledDate\0"
    "ScheduledFrequency\0"
    "ScheduledMilestone\0"
    "Schedulers\0"
    "Schedules\0"
    "Scope\0"
    "Screen\0"
    "Scupper\0"
    "SecondComponent\0"
    "SecondMullionOffset\0"
    "SecondOperand\0"
    "SecondRepeatFactor\0"
    "SecondTransomOffset\0"
    "SecondaryMeasureType\0"
    "SecondaryPlaneAngle\0"
    "SecondaryUnit\0"
    "SectionDefinition\0"
    "SectionType\0"
    "Segments\0"
    "SelectionCriteria\0"
    "SelfIntersect\0"
    "SelfWeightCoefficients\0"
    "SemiAxis1\0"
    "SemiAxis2\0"
    "Sense\0"
    "SenseAgreement\0"
    "SensibleLoadToRadiant\0"
    "SequenceType\0"
    "Service\0"
    "ServiceLifeDuration\0"
    "ServiceLifeType\0"
    "ServicesEngineer\0"
    "SetPointValue\0"
    "ShapeAspectStyle\0"
    "ShapeRepresentations\0"
    "ShapeType\0"
    "SharedPlacement\0"
    "ShearAreaY\0"
    "ShearAreaZ\0"
    "ShearCentreY\0"
    "ShearCentreZ\0"
    "ShearDeformationAreaY\0"
    "ShearDeformationAreaZ\0"
    "ShearModulus\0"
    "ShearReinforcement\0"
    "SheathDiameter\0"
    "Shelf\0"
    "ShellFluidEnteringTemperature\0"
    "ShellFluidLeavingTemperature\0"
    "ShellMaterial\0"
    "ShipMethod\0"
    "ShippingWeight\0"
    "ShortJobDescription\0"
    "Shower\0"
    "Side\0"
    "SideHungLeftHand\0"
    "SideHungRightHand\0"
    "Signoff\0"
    "Sink\0"
    "SiteAddress\0"
    "SiteContainer\0"
    "SizeInX\0"
    "SizeInY\0"
    "Sizeable\0"
    "SizingMethod\0"
    "SkillSet\0"
    "Sliding\0"
    "SlidingHorizontal\0"
    "SlidingVertical\0"
    "SlippageX\0"
    "SlippageY\0"
    "SlippageZ\0"
    "SmokeDamper\0"
    "Soft\0"
    "SolarReflectanceBack\0"
    "SolarReflectanceFront\0"
    "SolarTransmittance\0"
    "Solid\0"
    "SolidAngleUnit\0"
    "Sort\0"
    "SoundLevel\0"
    "SoundLevelSingleValue\0"
    "SoundLevelTimeSeries\0"
    "SoundScale\0"
    "SoundValues\0"
    "Source\0"
    "SourceAndSink\0"
    "SourceCRS\0"
    "SourceDescription\0"
    "SpaceContainer\0"
    "SpaceInventory\0"
    "SpaceName\0"
    "SpaceProgramIdentifier\0"
    "SpaceProgramName\0"
    "SpaceProgramsToMove\0"
    "SpaceReference\0"
    "SparesToolsEquipmentConsumables\0"
    "SpecificHeatCapacity\0"
    "SpectralPowerDistribution\0"
    "SpecularColor\0"
    "SpecularColour\0"
    "SpecularHighlight\0"
    "SpecularIntensity\0"
    "SpineCurve\0"
    "SpreadAngle\0"
    "StandardAccessStair\0"
    "StandardMaintenanceTypes\0"
    "StandardRequiredArea\0"
    "Start\0"
    "StartAngle\0"
    "StartFloat\0"
    "StartMilestone\0"
    "StartOfNextHatchLine\0"
    "StartParam\0"
    "StartProfile\0"
    "StartTime\0"
    "Start_Finish\0"
    "Start_Start\0"
    "Started\0"
    "State\0"
    "Static\0"
    "StaticPressure\0"
    "Status\0"
    "StatusTime\0"
    "SteelGrade\0"
    "StepNosingMaterial\0"
    "StepTreadMaterial\0"
    "Storage\0"
    "StructuralEngineer\0"
    "Style\0"
    "StyleOfSymbol\0"
    "Styles\0"
    "SubContractCost\0"
    "SubContractResourceID\0"
    "SubContractor\0"
    "SubcontractResourceID\0"
    "Submitted\0"
    "SubmittedBy\0"
    "SubmittedOn\0"
    "SubsequentAppliedLoads\0"
    "SubsequentThickness\0"
    "SubstractPercent\0"
    "SubstractValue\0"
    "SuffixTitles\0"
    "Supplier\0"
    "Suppliers\0"
    "SupplyMilestone\0"
    "SupportedLength\0"
    "SurfaceColour\0"
    "SurfaceForm\0"
    "SurfaceOnRelatedElement\0"
    "SurfaceOnRelatingElement\0"
    "SurfaceReinforcement1\0"
    "SurfaceReinforcement2\0"
    "SweptArea\0"
    "SweptCurve\0"
    "Swinging\0"
    "Symbol\0"
    "SystemType\0"
    "TABLE\0"
    "TAG\0"
    "TAPERED\0"
    "TARGET\0"
    "TARGETWITHTOLERANCE\0"
    "TEE\0"
    "TELEPHONE\0"
    "TELEPHONEOUTLET\0"
    "TEMPERATUREGRADIENTUNIT\0"
    "TEMPERATURERATEOFCHANGEUNIT\0"
    "TEMPERATURESENSOR\0"
    "TEMPERATURE_T\0"
    "TENANT\0"
    "TENDER\0"
    "TENSIONING_END\0"
    "TENSION_MEMBER\0"
    "TERA\0"
    "TERRAIN\0"
    "TERTIARY\0"
    "TESLA\0"
    "TEXTURE\0"
    "TEXTURED\0"
    "THB\0"
    "THERMAL\0"
    "THERMALADMITTANCEUNIT\0"
    "THERMALCONDUCTANCEUNIT\0"
    "THERMALEXPANSIONCOEFFICIENTUNIT\0"
    "THERMALRESISTANCEUNIT\0"
    "THERMALTRANSMITTANCEUNIT\0"
    "THERMODYNAMICTEMPERATUREUNIT\0"
    "THERMOMETER\0"
    "THERMOSIPHONCOILTYPEHEATEXCHANGERS\0"
    "THERMOSIPHONSEALEDTUBEHEATEXCHANGERS\0"
    "THERMOSTAT\0"
    "THERMOSTATICACTUATOR\0"
    "THIRDSHIFT\0"
    "THIRD_ORDER_THEORY\0"
    "THREADED\0"
    "THREEWAY\0"
    "THREE_QUARTER_TURN_STAIR\0"
    "THREE_QUARTER_WINDING_STAIR\0"
    "TILTANDTURNLEFTHAND\0"
    "TILTANDTURNRIGHTHAND\0"
    "TIMECLOCK\0"
    "TIMEDELAY\0"
    "TIMEDTWOPOSITION\0"
    "TIMESERIES\0"
    "TIMEUNIT\0"
    "TOGGLESWITCH\0"
    "TOILET\0"
    "TOILETPAN\0"
    "TOP\0"
    "TOPANGULARDOWN\0"
    "TOPANGULARUP\0"
    "TOPHORIZONTAL\0"
    "TOPHUNG\0"
    "TOROIDAL_SURF\0"
    "TORQUEUNIT\0"
    "TRANSITION\0"
    "TRANSPARENCYMAP\0"
    "TRANSPORT\0"
    "TRANSPORTATION\0"
    "TRANSPORTING\0"
    "TRAPDOOR\0"
    "TREATMENT\0"
    "TRENCH\0"
    "TRIANGULAR\0"
    "TRIGGERCONDITION\0"
    "TRIPLE_PANEL_BOTTOM\0"
    "TRIPLE_PANEL_HORIZONTAL\0"
    "TRIPLE_PANEL_LEFT\0"
    "TRIPLE_PANEL_RIGHT\0"
    "TRIPLE_PANEL_TOP\0"
    "TRIPLE_PANEL_VERTICAL\0"
    "TRL\0"
    "TROCHOIDAL\0"
    "TRUE_LENGTH\0"
    "TRUSS\0"
    "TTD\0"
    "TUBEAXIAL\0"
    "TUBERADIATOR\0"
    "TUBULARRADIATOR\0"
    "TUMBLEDRYER\0"
    "TUNER\0"
    "TUNGSTENFILAMENT\0"
    "TV\0"
    "TWD\0"
    "TWINSCREW\0"
    "TWINTOWERENTHALPYRECOVERYLOOPS\0"
    "TWOPOSITION\0"
    "TWO_CURVED_RUN_STAIR\0"
    "TWO_QUARTER_TURN_RAMP\0"
    "TWO_QUARTER_TURN_STAIR\0"
    "TWO_QUARTER_WINDING_STAIR\0"
    "TWO_STRAIGHT_RUN_RAMP\0"
    "TWO_STRAIGHT_RUN_STAIR\0"
    "TYPE_A\0"
    "TYPE_B\0"
    "TYPE_C\0"
    "T_BEAM\0"
    "Table\0"
    "Tag\0"
    "TaperingFactor\0"
    "Target\0"
    "TargetCRS\0"
    "TargetScale\0"
    "TargetUsers\0"
    "TargetView\0"
    "TargetWithTolerance\0"
    "TaskId\0"
    "TaskScheduling\0"
    "TaskStatus\0"
    "TaskTime\0"
    "Tasks\0"
    "TechnicalSpaceProgram\0"
    "Telephone\0"
    "TelephoneNumbers\0"
    "TelexNumber\0"
    "TemperatureSingleValue\0"
    "TemperatureTimeSeries\0"
    "TemplateType\0"
    "Tenant\0"
    "TensionFailureX\0"
    "TensionFailureY\0"
    "TensionFailureZ\0"
    "TensionForce\0"
    "TerminalBoxType\0"
    "TexCoordIndex\0"
    "TexCoords\0"
    "TexCoordsList\0"
    "TextAlign\0"
    "TextCharacterAppearance\0"
    "TextDecoration\0"
    "TextFontStyle\0"
    "TextIndent\0"
    "TextStyle\0"
    "TextStyles\0"
    "TextTransform\0"
    "Texture\0"
    "TextureCoordinates\0"
    "TextureMaps\0"
    "TexturePoints\0"
    "TextureTransform\0"
    "TextureType\0"
    "TextureVertices\0"
    "Textures\0"
    "TheActor\0"
    "TheOrganization\0"
    "ThePerson\0"
    "TheoryType\0"
    "ThermalAdmittanceUnit\0"
    "ThermalConductivity\0"
    "ThermalEfficiency\0"
    "ThermalExpansionCoefficient\0"
    "ThermalIrEmissivityBack\0"
    "ThermalIrEmissivityFront\0"
    "ThermalIrTransmittance\0"
    "ThermalLoadSource\0"
    "ThermalLoadTimeSeriesValues\0"
    "ThermalLoadType\0"
    "ThermalResistanceUnit\0"
    "ThermalTransmittanceUnit\0"
    "ThermodynamicTemperatureExponent\0"
    "ThermodynamicTemperatureUnit\0"
    "Thickness\0"
    "Threeway\0"
    "ThresholdDepth\0"
    "ThresholdOffset\0"
    "ThresholdThickness\0"
    "Throw\0"
    "Tiles\0"
    "TilingPattern\0"
    "TilingScale\0"
    "TiltAndTurnLeftHand\0"
    "TiltAndTurnRightHand\0"
    "TimeComponent\0"
    "TimeExponent\0"
    "TimeForSchedule\0"
    "TimeForTask\0"
    "TimeLag\0"
    "TimeOfApproval\0"
    "TimePeriods\0"
    "TimeSeries\0"
    "TimeSeriesDataType\0"
    "TimeSeriesReferences\0"
    "TimeSeriesScheduleType\0"
    "TimeStamp\0"
    "TimeStep\0"
    "TimeUnit\0"
    "TimeValue\0"
    "Title\0"
    "Toilet\0"
    "TopFlangeEdgeRadius\0"
    "TopFlangeFilletRadius\0"
    "TopFlangeSlope\0"
    "TopFlangeThickness\0"
    "TopFlangeWidth\0"
    "TopHung\0"
    "TopXDim\0"
    "TopXOffset\0"
    "TopologyRepresentation\0"
    "TorsionalConstantX\0"
    "TorsionalSectionModulus\0"
    "TotalChairClearence\0"
    "TotalCirculation\0"
    "TotalCost\0"
    "TotalCrossSectionArea\0"
    "TotalCubes\0"
    "TotalElements\0"
    "TotalFloat\0"
    "TotalReplacementCost\0"
    "TotalWorkTaskZone\0"
    "Town\0"
    "TransactingApplication\0"
    "TransactingUser\0"
    "TransactionCode\0"
    "TransactionDate\0"
    "Transactions\0"
    "Transition\0"
    "TranslationalStiffnessByAreaX\0"
    "TranslationalStiffnessByAreaY\0"
    "TranslationalStiffnessByAreaZ\0"
    "TranslationalStiffnessByLengthX\0"
    "TranslationalStiffnessByLengthY\0"
    "TranslationalStiffnessByLengthZ\0"
    "TranslationalStiffnessX\0"
    "TranslationalStiffnessY\0"
    "TranslationalStiffnessZ\0"
    "TransmissionColour\0"
    "TransomOffset\0"
    "TransomThickness\0"
    "Transparency\0"
    "TransverseBarCrossSectionArea\0"
    "TransverseBarNominalDiameter\0"
    "TransverseBarSpacing\0"
    "TransversePosition\0"
    "TreadLength\0"
    "TreeRootExpression\0"
    "Trim1\0"
    "Trim2\0"
    "TrueNorth\0"
    "TubeBundle\0"
    "TubeFluidEnteringTemperature\0"
    "TubeFluidLeavingTemperature\0"
    "TubeFoulingFactor\0"
    "TubeLength\0"
    "TubeMaterial\0"
    "TubeSize\0"
    "TubeSpacing\0"
    "TypeIdentifier\0"
    "TypeName\0"
    "TypeReference\0"
    "TypedClass\0"
    "U1\0"
    "U2\0"
    "UAxes\0"
    "UClosed\0"
    "UDegree\0"
    "UKnots\0"
    "ULFM\0"
    "UMultiplicities\0"
    "UNIFORM\0"
    "UNIFORM_KNOTS\0"
    "UNION\0"
    "UNITHEATER\0"
    "UNPRICEDBILLOFQUANTITIES\0"
    "UNSET\0"
    "UNSPECIFIED\0"
    "UP\0"
    "UPBLAST\0"
    "UPS\0"
    "URINAL\0"
    "URLReference\0"
    "USD\0"
    "USERDEFINED\0"
    "UltimateStrain\0"
    "UltimateStress\0"
    "UnDetermined\0"
    "Union\0"
    "Unit\0"
    "UnitBasis\0"
    "UnitComponent\0"
    "UnitCostBasis\0"
    "UnitHeater\0"
    "UnitType\0"
    "Units\0"
    "UnitsInContext\0"
    "UnlimitedPeriod\0"
    "Unset\0"
    "Unspecified\0"
    "UpdateDate\0"
    "UpperBoundValue\0"
    "UpperValue\0"
    "UpperVaporResistanceFactor\0"
    "Urinal\0"
    "UrlReference\0"
    "Usage\0"
    "UsageIdentifier\0"
    "UsageName\0"
    "UsageRatio\0"
    "Usense\0"
    "User\0"
    "UserDefined\0"
    "UserDefinedCategory\0"
    "UserDefinedControlType\0"
    "UserDefinedDataOrigin\0"
    "UserDefinedEnergySequence\0"
    "UserDefinedEventTriggerType\0"
    "UserDefinedFunction\0"
    "UserDefinedGrade\0"
    "UserDefinedOperationType\0"
    "UserDefinedPartitioningType\0"
    "UserDefinedProcedureType\0"
    "UserDefinedPropertySource\0"
    "UserDefinedPurpose\0"
    "UserDefinedQualifier\0"
    "UserDefinedRole\0"
    "UserDefinedSequenceType\0"
    "UserDefinedTargetView\0"
    "UserDefinedThermalLoadSource\0"
    "UserDefinedType\0"
    "UserMin\0"
    "V1\0"
    "V2\0"
    "VACUUM\0"
    "VACUUMSTATION\0"
    "VALVECHAMBER\0"
    "VANEAXIAL\0"
    "VAPORPERMEABILITYUNIT\0"
    "VARIABLEAIRVOLUME\0"
    "VARIABLEAIRVOLUMEDUALDUCT\0"
    "VARIABLEAIRVOLUMEREHEAT\0"
    "VARIABLEFLOWPRESSUREDEPENDANT\0"
    "VARIABLEFLOWPRESSUREINDEPENDANT\0"
    "VARIABLE_Q\0"
    "VARISTOR\0"
    "VAxes\0"
    "VClosed\0"
    "VDegree\0"
    "VEB\0"
    "VECTOR\0"
    "VENDINGMACHINE\0"
    "VENT\0"
    "VENTILATION\0"
    "VENTILATIONINDOORAIR\0"
    "VENTILATIONOUTSIDEAIR\0"
    "VERBAL\0"
    "VERTICALINLINE\0"
    "VERTICALTURBINE\0"
    "VESSEL\0"
    "VIRTUAL\0"
    "VKnots\0"
    "VMultiplicities\0"
    "VND\0"
    "VOLT\0"
    "VOLTAGE\0"
    "VOLTMETER_PEAK\0"
    "VOLTMETER_RMS\0"
    "VOLUMETRICFLOWRATEUNIT\0"
    "VOLUMEUNIT\0"
    "ValidFrom\0"
    "ValidFromDate\0"
    "ValidToDate\0"
    "ValidUntil\0"
    "ValueComponent\0"
    "ValueSource\0"
    "ValueWithUnit\0"
    "Values\0"
    "ValveCv\0"
    "ValveFlowCoefficient\0"
    "ValveType\0"
    "VaporPermeability\0"
    "VariableAirVolume\0"
    "VariableAirVolumeDualDuct\0"
    "VariableAirVolumeReheat\0"
    "VaryingAppliedLoadLocation\0"
    "VaryingThicknessLocation\0"
    "Vector\0"
    "VelocitySingleValue\0"
    "VelocityTimeSeries\0"
    "VentilationInnerAir\0"
    "VentilationOuterAir\0"
    "VentilationRequired\0"
    "Version\0"
    "VersionDate\0"
    "Vertex\0"
    "VertexBasedGeometry\0"
    "VertexBasedTextures\0"
    "VertexGeometry\0"
    "VerticalDatum\0"
    "VerticallyConnects\0"
    "Vertices\0"
    "Virtual\0"
    "VisibleReflectanceBack\0"
    "VisibleReflectanceFront\0"
    "VisibleSegmentLength\0"
    "VisibleTransmittance\0"
    "VisitorsOccupancyType\0"
    "VisualScreenAssembly\0"
    "VisualScreenDoorOrGate\0"
    "VisualScreenPanel\0"
    "VisualScreenPost\0"
    "VisualScreenRestroomPartition\0"
    "VisualScreenRestroomPartitionDoor\0"
    "Voids\0"
    "Volume\0"
    "VolumeOnRelatedElement\0"
    "VolumeOnRelatingElement\0"
    "VolumeUnit\0"
    "VolumeValue\0"
    "VolumetricFlowrateUnit\0"
    "Vsense\0"
    "WALLMOUNTED\0"
    "WARPINGCONSTANTUNIT\0"
    "WARPINGMOMENTUNIT\0"
    "WASHHANDBASIN\0"
    "WASHINGMACHINE\0"
    "WASTEDISPOSALUNIT\0"
    "WASTETRAP\0"
    "WASTEWATER\0"
    "WATER\0"
    "WATERCOOLED\0"
    "WATERCOOLEDBRAZEDPLATE\0"
    "WATERCOOLEDSHELLCOIL\0"
    "WATERCOOLEDSHELLTUBE\0"
    "WATERCOOLEDTUBEINTUBE\0"
    "WATERCOOLER\0"
    "WATERCOOLINGCOIL\0"
    "WATERFILTER\0"
    "WATERHEATER\0"
    "WATERHEATINGCOIL\0"
    "WATERMETER\0"
    "WATERSUPPLY\0"
    "WATT\0"
    "WAVE\0"
    "WAxes\0"
    "WBSCode\0"
    "WBSSource\0"
    "WCSEAT\0"
    "WEATHERSTATION\0"
    "WEBER\0"
    "WEEKLY\0"
    "WELD\0"
    "WELDED\0"
    "WELDEDSHELLHERMETIC\0"
    "WHISTLE\0"
    "WINDER\0"
    "WINDOW\0"
    "WINDSENSOR\0"
    "WIND_W\0"
    "WIRE\0"
    "WOOD\0"
    "WOODFILL\0"
    "WORK\0"
    "WORKDELAYED\0"
    "WORKDONE\0"
    "WORKORDER\0"
    "WORKSTARTED\0"
    "WORKSURFACE\0"
    "WORKTIME\0"
    "WRAPPING\0"
    "WWWHomePageURL\0"
    "WallThickness\0"
    "WarpingConstant\0"
    "WarpingMoment\0"
    "WarpingStiffness\0"
    "WarrantyDetails\0"
    "WarrantyDuration\0"
    "WarrantyTerms\0"
    "WasteFactor\0"
    "WaterImpermeability\0"
    "WaterProofingRequired\0"
    "WaterproofingRequired\0"
    "WebEdgeRadius\0"
    "WebSlope\0"
    "WebThickness\0"
    "WeekdayComponent\0"
    "WeightValue\0"
    "WeightsData\0"
    "WetBulbTemperatureSingleValue\0"
    "WetBulbTemperatureTimeSeries\0"
    "WheelMaterial\0"
    "WheelTipSpeed\0"
    "Width\0"
    "WindowCleaning\0"
    "WordSpacing\0"
    "WorkControlType\0"
    "WorkDelayed\0"
    "WorkDone\0"
    "WorkMethod\0"
    "WorkOrderRiskType\0"
    "WorkOrders\0"
    "WorkPlan\0"
    "WorkPlans\0"
    "WorkScheduleID\0"
    "WorkScheduleName\0"
    "WorkSchedulePurpose\0"
    "WorkStarted\0"
    "WorkTask\0"
    "WorkTaskID\0"
    "WorkTaskName\0"
    "WorkTypeRequested\0"
    "Workability\0"
    "WorkingPressure\0"
    "WorkingQuality\0"
    "WorkingTemperature\0"
    "WorkingTimes\0"
    "Workstation\0"
    "WorkstationType\0"
    "Workstationgroup\0"
    "Worksurface\0"
    "WorldCoordinateSystem\0"
    "XAxisAbscissa\0"
    "XAxisOrdinate\0"
    "XDim\0"
    "XEU\0"
    "XLength\0"
    "YDim\0"
    "YEARLY_BY_DAY_OF_MONTH\0"
    "YEARLY_BY_POSITION\0"
    "YLength\0"
    "YearComponent\0"
    "YieldStress\0"
    "YoungModulus\0"
    "ZAR\0"
    "ZDim\0"
    "ZLength\0"
    "ZWD\0"
    "Zone\0"
    "ZoneContainer\0"
    "ZoneNotAggregation\0"
    "absolute_placement\0"
    "access_state\0"
    "acidity_concentration\0"
    "acting_role\0"
    "action_id\0"
    "action_source\0"
    "action_type\0"
    "actor\0"
    "actual_cost\0"
    "actual_cumulative_occupancy_number\0"
    "actual_date\0"
    "actual_duration\0"
    "actual_finish\0"
    "actual_finish_time\0"
    "actual_number_of_residents\0"
    "actual_number_of_visitors\0"
    "actual_occupancy_number\0"
    "actual_percentage_requiring_assistance\0"
    "actual_start\0"
    "actual_start_time\0"
    "actual_usage\0"
    "actual_work\0"
    "additional_conditions\0"
    "additional_contacts\0"
    "address_lines\0"
    "addresses\0"
    "adjacency_importance_rating\0"
    "adjustable_features\0"
    "admixtures_description\0"
    "agreement_flag\0"
    "air_diffusion_performance_index\0"
    "air_flow_type\0"
    "aligned_with_axes\0"
    "alignment\0"
    "alkalinity_concentration\0"
    "ambient_color\0"
    "ambient_design_temperature\0"
    "ambient_intensity\0"
    "amount_of_substance_exponent\0"
    "anchorage_slip\0"
    "ancillary_fire_use\0"
    "angle\0"
    "annotated_curve\0"
    "appliance_type\0"
    "applicable_date\0"
    "applicable_dates\0"
    "applicable_entity\0"
    "applicable_occurrence\0"
    "applicable_value_ratio\0"
    "application_developer\0"
    "application_full_name\0"
    "application_id\0"
    "application_identifier\0"
    "applied_condition\0"
    "applied_load\0"
    "applied_to\0"
    "applied_value\0"
    "approval\0"
    "approval_constraint\0"
    "approval_date\0"
    "approval_date_time\0"
    "approval_level\0"
    "approval_qualifier\0"
    "approval_status\0"
    "approvals\0"
    "approved_by\0"
    "approved_properties\0"
    "area_value\0"
    "arithmetic_operator\0"
    "assembly_place\0"
    "asset_downtime\0"
    "asset_id\0"
    "asset_identifier\0"
    "asset_location\0"
    "asset_risks\0"
    "assigned_items\0"
    "assigned_to\0"
    "associated_geometry\0"
    "attachment_location\0"
    "attenuation\0"
    "attribute_identifier\0"
    "audit_trail\0"
    "authorizing_agent\0"
    "authors\0"
    "available_date\0"
    "available_duration\0"
    "average_duration\0"
    "axis\0"
    "axis1\0"
    "axis2\0"
    "axis3\0"
    "axis_curve\0"
    "axis_position\0"
    "axis_tag\0"
    "background_colour\0"
    "balance\0"
    "bar_count\0"
    "bar_length\0"
    "bar_role\0"
    "bar_surface\0"
    "base_budget\0"
    "base_cost_value\0"
    "base_costs\0"
    "base_depth1\0"
    "base_depth2\0"
    "base_depth3\0"
    "base_quantity\0"
    "base_schedule\0"
    "base_surface\0"
    "base_unit\0"
    "base_width2\0"
    "base_width4\0"
    "basic_description\0"
    "basic_features\0"
    "basis_curve\0"
    "basis_surface\0"
    "beam_width_angle\0"
    "benchmark\0"
    "benchmark_values\0"
    "bending_parameters\0"
    "bending_shape_code\0"
    "blue\0"
    "body_mass\0"
    "boiler_type\0"
    "boiling_point\0"
    "bottom_flange_edge_radius\0"
    "bottom_flange_fillet_radius\0"
    "bottom_flange_slope\0"
    "bottom_flange_thickness\0"
    "bottom_flange_width\0"
    "bottom_radius\0"
    "bottom_xdim\0"
    "bound\0"
    "boundaries\0"
    "bounded_by\0"
    "bounds\0"
    "box_alignment\0"
    "box_height\0"
    "box_rotate_angle\0"
    "box_slant_angle\0"
    "box_width\0"
    "budget_number\0"
    "budget_quantity\0"
    "budget_source\0"
    "budget_sources\0"
    "building_address\0"
    "building_name\0"
    "building_reference\0"
    "building_storey_name\0"
    "building_storey_reference\0"
    "bypass_factor\0"
    "cabinet_hardware\0"
    "calcAverageClearHeight\0"
    "calcAverageGrossHeight\0"
    "calcAverageHeight\0"
    "calcBeamSectionArea\0"
    "calcBeamVolume\0"
    "calcBoundarySurfaceArea\0"
    "calcColumnSectionArea\0"
    "calcColumnVolume\0"
    "calcCoveringArea\0"
    "calcElevationWithFlooring\0"
    "calcFlightHeadRoom\0"
    "calcHeadRoom\0"
    "calcHeightAboveGrade\0"
    "calcLength\0"
    "calcMountingHeight\0"
    "calcOpeningArea\0"
    "calcRise\0"
    "calcSiteArea\0"
    "calcSiteCoverage\0"
    "calcSitePerimeter\0"
    "calcSlabArea\0"
    "calcSlabVolume\0"
    "calcSlope\0"
    "calcStepRise\0"
    "calcStepTread\0"
    "calcTotalArea\0"
    "calcTotalFlightRise\0"
    "calcTotalFlightRun\0"
    "calcTotalHeight\0"
    "calcTotalPerimeter\0"
    "calcTotalRoofSurfaceArea\0"
    "calcTotalVolume\0"
    "calcWallArea\0"
    "calcWallVolume\0"
    "calcWidth\0"
    "calc_average_clear_height\0"
    "calc_average_gross_height\0"
    "calc_average_height\0"
    "calc_beam_section_area\0"
    "calc_beam_volume\0"
    "calc_boundary_surface_area\0"
    "calc_column_section_area\0"
    "calc_column_volume\0"
    "calc_covering_area\0"
    "calc_elevation_with_flooring\0"
    "calc_flight_head_room\0"
    "calc_head_room\0"
    "calc_height_above_grade\0"
    "calc_length\0"
    "calc_mounting_height\0"
    "calc_opening_area\0"
    "calc_rise\0"
    "calc_site_area\0"
    "calc_site_coverage\0"
    "calc_site_perimeter\0"
    "calc_slab_area\0"
    "calc_slab_volume\0"
    "calc_slope\0"
    "calc_step_rise\0"
    "calc_step_tread\0"
    "calc_total_area\0"
    "calc_total_flight_rise\0"
    "calc_total_flight_run\0"
    "calc_total_height\0"
    "calc_total_perimeter\0"
    "calc_total_roof_surface_area\0"
    "calc_total_volume\0"
    "calc_wall_area\0"
    "calc_wall_volume\0"
    "calc_width\0"
    "capacity_by_number\0"
    "capacity_by_weight\0"
    "carbon_content\0"
    "cardinal_end_point\0"
    "cardinal_point\0"
    "casing_depth\0"
    "casing_thickness\0"
    "catalog_name\0"
    "category\0"
    "caused_by\0"
    "centre_of_gravity_in_x\0"
    "centre_of_gravity_in_y\0"
    "cfs_faces\0"
    "change_action\0"
    "change_description\0"
    "change_orders\0"
    "character_glyph_appearance\0"
    "character_spacing\0"
    "charge_pressure\0"
    "chiller_type\0"
    "circuit_size_power_input\0"
    "classification\0"
    "classifications\0"
    "classified_constraint\0"
    "classified_material\0"
    "clean_pressure_drop\0"
    "clipping_half_spaces\0"
    "close_off_rating\0"
    "closed\0"
    "closed_curve\0"
    "co2content\0"
    "cocontent\0"
    "coefficient\0"
    "coil_type\0"
    "color\0"
    "colour\0"
    "colour_appearance\0"
    "colour_components\0"
    "colour_index\0"
    "colour_list\0"
    "colour_temperature\0"
    "colours\0"
    "columns\0"
    "combustion_temperature\0"
    "comments\0"
    "commissioning_date\0"
    "company\0"
    "completion\0"
    "component_of\0"
    "component_of_total\0"
    "components\0"
    "composite_profile\0"
    "composition_type\0"
    "compression_failure_x\0"
    "compression_failure_y\0"
    "compression_failure_z\0"
    "compressive_strength\0"
    "compressor_type\0"
    "concentration_exponent\0"
    "condition\0"
    "condition_coordinate_system\0"
    "confidentiality\0"
    "connection_constraint\0"
    "connection_geometry\0"
    "connection_type\0"
    "constant_attenuation\0"
    "constant_load\0"
    "constraint\0"
    "constraint_grade\0"
    "constraint_of\0"
    "constraint_relationship\0"
    "constraint_source\0"
    "constraint_time\0"
    "constraint_type\0"
    "construction_type\0"
    "contained_or_referenced\0"
    "contents\0"
    "context_description\0"
    "context_identifier\0"
    "context_of_items\0"
    "context_type\0"
    "contractual_type\0"
    "contraint_time\0"
    "control_element_id\0"
    "control_elements\0"
    "control_points_list\0"
    "conversion_factor\0"
    "conversion_offset\0"
    "conversion_rate\0"
    "converter_multiplier_or_divider\0"
    "cooling_tower_type\0"
    "coord_index\0"
    "coord_list\0"
    "coordinate_space_dimension\0"
    "coordinates\0"
    "core_set_horizontal\0"
    "core_set_vertical\0"
    "core_type\0"
    "corner\0"
    "corresponding_boundary\0"
    "cost_components\0"
    "cost_date\0"
    "cost_elements\0"
    "cost_estimate\0"
    "cost_estimates\0"
    "cost_modifiers\0"
    "cost_operator\0"
    "cost_quantities\0"
    "cost_type\0"
    "cost_use\0"
    "cost_value\0"
    "cost_values\0"
    "count_value\0"
    "counter_or_shelf_hardware\0"
    "country\0"
    "covered_products\0"
    "creating_actor\0"
    "creating_application\0"
    "creating_user\0"
    "creation_date\0"
    "creation_time\0"
    "creators\0"
    "criteria\0"
    "criterion\0"
    "criterion_date_time\0"
    "cross_section_area\0"
    "cross_section_positions\0"
    "cross_section_reinforcement_definitions\0"
    "cross_sections\0"
    "currency\0"
    "current_condition\0"
    "current_value\0"
    "curve\0"
    "curve3d\0"
    "curve_colour\0"
    "curve_font\0"
    "curve_font_scaling\0"
    "curve_for_surface\0"
    "curve_form\0"
    "curve_interpolation\0"
    "curve_on_related_element\0"
    "curve_on_relating_element\0"
    "curve_width\0"
    "cut_off_angle\0"
    "daily_frequency\0"
    "daily_interaction\0"
    "data_origin\0"
    "data_type\0"
    "data_value\0"
    "date_component\0"
    "date_of_revision\0"
    "day_component\0"
    "daylight_saving_offset\0"
    "defined_type\0"
    "defined_unit\0"
    "defined_values\0"
    "defining_unit\0"
    "defining_values\0"
    "definition\0"
    "definition_source\0"
    "definition_type\0"
    "degree\0"
    "deleting_application\0"
    "deleting_user\0"
    "deletion_date\0"
    "delta_t_constant\0"
    "delta_t_y\0"
    "delta_t_z\0"
    "delta_tconstant\0"
    "delta_ty\0"
    "delta_tz\0"
    "dependant_property\0"
    "depending_property\0"
    "depreciated_value\0"
    "depth\0"
    "description\0"
    "design_flowrate\0"
    "design_intent_cumulative_occupancy_number\0"
    "design_intent_number_of_residents\0"
    "design_intent_number_of_visitors\0"
    "design_intent_occupancy_number\0"
    "design_intent_percentage_requiring_assistance\0"
    "design_material\0"
    "design_temperature\0"
    "design_velocity\0"
    "destabilizing_load\0"
    "diffuse_color\0"
    "diffuse_colour\0"
    "diffuse_reflection_colour\0"
    "diffuse_transmission_colour\0"
    "dimensions\0"
    "dir\0"
    "direction\0"
    "direction_ratios\0"
    "direction_sense\0"
    "directrix\0"
    "dirty_pressure_drop\0"
    "discharge_pressure_loss\0"
    "discharge_velocity\0"
    "discrimination\0"
    "dispersion_factor\0"
    "displacement_x\0"
    "displacement_y\0"
    "displacement_z\0"
    "dissolved_solids_content\0"
    "distance\0"
    "distance_attenuation\0"
    "distortion\0"
    "distribution_data\0"
    "distribution_point_function\0"
    "doc_package_id\0"
    "doc_package_name\0"
    "doc_section_reference\0"
    "document_description\0"
    "document_id\0"
    "document_intended_use\0"
    "document_name\0"
    "document_owner\0"
    "document_purpose\0"
    "document_references\0"
    "document_scope\0"
    "document_type\0"
    "documents\0"
    "documents_for_change\0"
    "domain_view\0"
    "drive_power_loss_\0"
    "duration\0"
    "duration_type\0"
    "dynamic_viscosity\0"
    "early_date\0"
    "early_finish\0"
    "early_start\0"
    "eastings\0"
    "eccentricity_in_x\0"
    "eccentricity_in_y\0"
    "eccentricity_in_z\0"
    "edge\0"
    "edge_element\0"
    "edge_end\0"
    "edge_geometry\0"
    "edge_list\0"
    "edge_radius\0"
    "edge_start\0"
    "editing_applications\0"
    "edition\0"
    "edition_date\0"
    "editors\0"
    "effective_depth\0"
    "efficiency\0"
    "electric_current_exponent\0"
    "electric_current_type\0"
    "electronic_format\0"
    "electronic_mail_addresses\0"
    "element_cost\0"
    "element_type\0"
    "elements\0"
    "elevation\0"
    "elevation_of_ref_height\0"
    "elevation_of_terrain\0"
    "elevation_with_flooring\0"
    "emmisive_color\0"
    "enclosure\0"
    "end_param\0"
    "end_profile\0"
    "end_profile_def\0"
    "end_swept_area\0"
    "end_time\0"
    "energy_input_rate\0"
    "energy_sequence\0"
    "enumeration_index\0"
    "enumeration_reference\0"
    "enumeration_values\0"
    "enumerators\0"
    "equipment_model\0"
    "estimated_ouantity\0"
    "estimated_quantity\0"
    "event_occurence_time\0"
    "event_trigger_type\0"
    "exception_times\0"
    "exchange_rate\0"
    "expected_life\0"
    "exponent\0"
    "expression\0"
    "extended_properties\0"
    "extension_cost\0"
    "extent\0"
    "extruded_direction\0"
    "face\0"
    "face_surface\0"
    "face_type\0"
    "face_velocity\0"
    "faces\0"
    "facsimile_numbers\0"
    "factor\0"
    "fail_position\0"
    "family_name\0"
    "fan_arrangement\0"
    "fan_discharge_type\0"
    "fan_drive_arrangement\0"
    "fan_mounting_type\0"
    "fan_pressure_class\0"
    "fan_rotation\0"
    "fan_wheel_type\0"
    "fault_priority\0"
    "fbsm_faces\0"
    "feature_length\0"
    "ffeto_move\0"
    "file_extension\0"
    "fill_style_target\0"
    "fill_styles\0"
    "fillet_radius\0"
    "fin_material\0"
    "fin_spacing\0"
    "final_cost_value\0"
    "final_quantity\0"
    "finish\0"
    "finish_color\0"
    "finish_float\0"
    "finish_name\0"
    "finish_time\0"
    "finish_type\0"
    "fire_rating\0"
    "fire_risk_factor\0"
    "first_mullion_offset\0"
    "first_operand\0"
    "first_transom_offset\0"
    "fixed_reference\0"
    "fixed_until_date\0"
    "flange_edge_radius\0"
    "flange_slope\0"
    "flange_thickness\0"
    "flange_width\0"
    "flow_arrangement\0"
    "flow_condition_single_value\0"
    "flow_condition_time_series\0"
    "flow_direction\0"
    "flow_element_type\0"
    "flowrate_single_value\0"
    "flowrate_time_series\0"
    "fluid\0"
    "font\0"
    "font_family\0"
    "font_size\0"
    "font_style\0"
    "font_variant\0"
    "font_weight\0"
    "for_layer_set\0"
    "for_profile_end_set\0"
    "for_profile_set\0"
    "force_x\0"
    "force_y\0"
    "force_z\0"
    "formula\0"
    "fraction\0"
    "frame_configuration\0"
    "frame_depth\0"
    "frame_thickness\0"
    "free_float\0"
    "freezing_point\0"
    "frequency\0"
    "friction_coefficient\0"
    "full_load_current\0"
    "furniture_model\0"
    "furnture_model\0"
    "fuse_size\0"
    "geodetic_datum\0"
    "girth\0"
    "given_name\0"
    "giving_approval\0"
    "global_id\0"
    "global_or_local\0"
    "green\0"
    "grid_level_height\0"
    "grid_level_name\0"
    "grid_purpose\0"
    "grounded\0"
    "group_assignment\0"
    "group_purpose\0"
    "group_role\0"
    "hardening_module\0"
    "hardness\0"
    "has_material\0"
    "has_material_layers\0"
    "has_natural_ventilation\0"
    "has_properties\0"
    "has_property_sets\0"
    "has_property_templates\0"
    "has_quantities\0"
    "has_results\0"
    "has_sprinkler_protection\0"
    "hatch_line_angle\0"
    "hatch_line_appearance\0"
    "head_depth2\0"
    "head_depth3\0"
    "head_width\0"
    "heat_exchanger_arrangement\0"
    "heat_exchanger_type\0"
    "heat_output\0"
    "heat_transfer_rate\0"
    "height\0"
    "higher_heating_value\0"
    "hot_gas_bypass\0"
    "hour_component\0"
    "hour_offset\0"
    "housing_material\0"
    "hydronic_heater_type\0"
    "id\0"
    "identification\0"
    "identifier\0"
    "if_not_accomplished\0"
    "impact_type\0"
    "impeller_diameter\0"
    "impeller_seal_material\0"
    "implicit_outer\0"
    "implied_order\0"
    "importance_rating\0"
    "impurities_content\0"
    "in_context\0"
    "in_place_quantity\0"
    "incorporation_date\0"
    "initial_stress\0"
    "inner_boundaries\0"
    "inner_coord_indices\0"
    "inner_curves\0"
    "inner_fillet_radius\0"
    "inner_radius\0"
    "inner_reference\0"
    "input_frequency\0"
    "input_phase\0"
    "input_voltage\0"
    "inrush_current\0"
    "instance_name\0"
    "insulation_rating_\0"
    "integral_control\0"
    "intended_use\0"
    "intensity\0"
    "intent\0"
    "interference_geometry\0"
    "interference_type\0"
    "interior_or_exterior_space\0"
    "internal_fillet_radius\0"
    "internal_location\0"
    "internal_or_external_boundary\0"
    "intersecting_axes\0"
    "intersection_point\0"
    "interval\0"
    "inventory_type\0"
    "invisible_segment_length\0"
    "is_attenuating\0"
    "is_critical\0"
    "is_fob\0"
    "is_heading\0"
    "is_linear\0"
    "is_milestone\0"
    "is_over_allocated\0"
    "is_potable\0"
    "is_root_task\0"
    "is_ventilated\0"
    "isothermal_moisture_capacity\0"
    "issued_by\0"
    "issued_to\0"
    "issuing_company\0"
    "issuing_date\0"
    "item\0"
    "item_of\0"
    "item_reference\0"
    "items\0"
    "job_description\0"
    "job_function\0"
    "join_type\0"
    "joint_elements\0"
    "jurisdiction\0"
    "knot_multiplicities\0"
    "knot_spec\0"
    "knots\0"
    "label\0"
    "lag_value\0"
    "land_title_number\0"
    "language\0"
    "last_modified_date\0"
    "last_modifying_application\0"
    "last_modifying_user\0"
    "last_record\0"
    "last_revision_time\0"
    "last_update_date\0"
    "late_date\0"
    "late_finish\0"
    "late_start\0"
    "layer_blocked\0"
    "layer_colour\0"
    "layer_curve_font\0"
    "layer_curve_width\0"
    "layer_frozen\0"
    "layer_frozen_in_all_views\0"
    "layer_information\0"
    "layer_number\0"
    "layer_on\0"
    "layer_on_in_all_views\0"
    "layer_set_direction\0"
    "layer_set_name\0"
    "layer_styles\0"
    "layer_thickness\0"
    "lead_craft\0"
    "leakage_air_flow_rate\0"
    "leakage_air_flowrate\0"
    "leased_from\0"
    "leased_to\0"
    "leese_or_rental_date\0"
    "leese_or_rental_period\0"
    "leg_slope\0"
    "length_exponent\0"
    "length_value\0"
    "letter_spacing\0"
    "level\0"
    "leveling_delay\0"
    "library_reference\0"
    "life_cycle_phase\0"
    "light_colour\0"
    "light_distribution_curve\0"
    "light_distribution_data_source\0"
    "light_emission_source\0"
    "line_height\0"
    "line_on_related_element\0"
    "line_on_relating_element\0"
    "linear_force_x\0"
    "linear_force_y\0"
    "linear_force_z\0"
    "linear_moment_x\0"
    "linear_moment_y\0"
    "linear_moment_z\0"
    "linear_stiffness_by_area_x\0"
    "linear_stiffness_by_area_y\0"
    "linear_stiffness_by_area_z\0"
    "linear_stiffness_by_length_x\0"
    "linear_stiffness_by_length_y\0"
    "linear_stiffness_by_length_z\0"
    "linear_stiffness_x\0"
    "linear_stiffness_y\0"
    "linear_stiffness_z\0"
    "lining_depth\0"
    "lining_offset\0"
    "lining_thickness\0"
    "lining_to_panel_offset_x\0"
    "lining_to_panel_offset_y\0"
    "list_positions\0"
    "list_values\0"
    "literal\0"
    "loaded_by\0"
    "local_origin\0"
    "local_placement\0"
    "location\0"
    "location_at_related_element\0"
    "location_at_relating_element\0"
    "location_of_interaction\0"
    "location_priority\0"
    "locations\0"
    "locked_rotor_current\0"
    "logical_aggregator\0"
    "long_description\0"
    "long_job_description\0"
    "long_name\0"
    "longitudinal_bar_cross_section_area\0"
    "longitudinal_bar_nominal_diameter\0"
    "longitudinal_bar_spacing\0"
    "longitudinal_end_position\0"
    "longitudinal_start_position\0"
    "loop_vertex\0"
    "loss_or_gain\0"
    "lower_bound_value\0"
    "lower_heating_value\0"
    "lower_value\0"
    "lower_vapor_resistance_factor\0"
    "luminous_flux\0"
    "luminous_intensity\0"
    "luminous_intensity_exponent\0"
    "luminous_properties\0"
    "magnitude\0"
    "main_fire_use\0"
    "main_plane_angle\0"
    "maintenance_actor\0"
    "maintenance_cost\0"
    "maintenance_date\0"
    "maintenance_description\0"
    "maintenance_duration\0"
    "maintenance_manual\0"
    "maintenance_object_type\0"
    "maintenance_period\0"
    "maintenance_type\0"
    "maintenance_type_id\0"
    "maintenance_type_name\0"
    "major_radius\0"
    "manufacturer\0"
    "map_projection\0"
    "map_unit\0"
    "map_zone\0"
    "mapped_representation\0"
    "mapped_to\0"
    "mapping_origin\0"
    "mapping_source\0"
    "mapping_target\0"
    "maps\0"
    "mass_density\0"
    "mass_exponent\0"
    "master_representation\0"
    "material\0"
    "material_classification\0"
    "material_classifications\0"
    "material_constituents\0"
    "material_finishes\0"
    "material_layers\0"
    "material_name\0"
    "material_products\0"
    "material_profiles\0"
    "materials\0"
    "max\0"
    "max_aggregate_size\0"
    "max_estimated_cost\0"
    "max_required_area\0"
    "maximum_flow_rate\0"
    "maximum_plate_thickness\0"
    "maximum_plenum_sensible_load_\0"
    "maximum_power_input\0"
    "maximum_section_modulus_y\0"
    "maximum_section_modulus_z\0"
    "maximum_space_sensible_load\0"
    "maximum_temperature\0"
    "maximum_value\0"
    "mesh_length\0"
    "mesh_width\0"
    "messaging_ids\0"
    "method_of_measurement\0"
    "middle_names\0"
    "milestone\0"
    "milestones\0"
    "mime_content_type\0"
    "mime_subtype\0"
    "min_curvature_radius\0"
    "min_estimated_cost\0"
    "min_required_area\0"
    "minimum_circuit_current\0"
    "minimum_flowrate\0"
    "minimum_plate_thickness\0"
    "minimum_section_modulus_y\0"
    "minimum_section_modulus_z\0"
    "minimum_temperature\0"
    "minimum_value\0"
    "minor_radius\0"
    "minute_component\0"
    "minute_offset\0"
    "mirror_placement\0"
    "mls_offset_from_baseline\0"
    "mls_sense_lto_r\0"
    "mode\0"
    "model_id\0"
    "model_label\0"
    "model_name\0"
    "model_or_draughting\0"
    "model_reference\0"
    "modelor_draughting\0"
    "modified_flag\0"
    "modifier_amount\0"
    "modifier_basis\0"
    "modifier_date\0"
    "modifier_value\0"
    "modifier_values\0"
    "module_elements\0"
    "moisture_diffusivity\0"
    "molecular_weight\0"
    "moment_of_inertia_y\0"
    "moment_of_inertia_yz\0"
    "moment_of_inertia_z\0"
    "moment_x\0"
    "moment_y\0"
    "moment_z\0"
    "month_component\0"
    "most_used_value\0"
    "motor_drive_type\0"
    "motor_housing\0"
    "motor_in_airstream_\0"
    "motor_winding_type\0"
    "mounting_type\0"
    "move_constraints\0"
    "move_from\0"
    "move_to\0"
    "move_type\0"
    "mullion_thickness\0"
    "n20content\0"
    "name\0"
    "nesting_purpose\0"
    "net_positive_suction_head\0"
    "newly_emptied_spaces\0"
    "newly_occupied_spaces\0"
    "nominal_bar_diameter\0"
    "nominal_cooling_capacity_\0"
    "nominal_diameter\0"
    "nominal_length\0"
    "nominal_value\0"
    "normals\0"
    "northings\0"
    "notation\0"
    "notation_facets\0"
    "notation_value\0"
    "number_of_panels\0"
    "number_of_plates\0"
    "number_of_riser\0"
    "number_of_risers\0"
    "number_of_sections\0"
    "number_of_treads\0"
    "number_of_tube_circuits\0"
    "number_of_tube_rows\0"
    "object_placement\0"
    "object_reference\0"
    "object_type\0"
    "objective\0"
    "objective_qualifier\0"
    "occupancy_rate\0"
    "occupancy_task\0"
    "occupants_to_move\0"
    "occupation_type\0"
    "occurrences\0"
    "offset_direction\0"
    "offset_distances\0"
    "offset_from_curves\0"
    "offset_from_mlsbase\0"
    "offset_from_reference_line\0"
    "offset_values\0"
    "opacity\0"
    "operating_function\0"
    "operating_weight\0"
    "operation_quantity\0"
    "operation_type\0"
    "operator\0"
    "options\0"
    "order_no\0"
    "order_number\0"
    "order_quantity\0"
    "orientation\0"
    "orientation_of2dplane\0"
    "original_value\0"
    "orthogonal_height\0"
    "outer\0"
    "outer_boundary\0"
    "outer_curve\0"
    "outer_fillet_radius\0"
    "outlet_type\0"
    "output_intensity\0"
    "output_space\0"
    "overall_depth\0"
    "overall_height\0"
    "overall_width\0"
    "overriding_properties\0"
    "owner\0"
    "owner_descriptor\0"
    "owner_history\0"
    "owning_application\0"
    "owning_user\0"
    "pager_number\0"
    "panel_depth\0"
    "panel_operation\0"
    "panel_position\0"
    "panel_width\0"
    "param_length\0"
    "parameter\0"
    "parameter_takes_precedence\0"
    "parent_boundary\0"
    "parent_context\0"
    "parent_curve\0"
    "parent_edge\0"
    "parent_profile\0"
    "part_of_design_grid\0"
    "part_of_grid_level\0"
    "part_of_product\0"
    "part_of_product_definition_shape\0"
    "partitioning_type\0"
    "path\0"
    "path_end_points_constraint\0"
    "pattern_list\0"
    "pattern_start\0"
    "percent_open\0"
    "performed_by\0"
    "perimeter\0"
    "permit_id\0"
    "phase\0"
    "phlevel\0"
    "photometric_output_distribution\0"
    "physical_or_virtual_boundary\0"
    "physical_weight\0"
    "pixel\0"
    "placement\0"
    "placement_location\0"
    "placement_ref_direction\0"
    "placement_rel_to\0"
    "plan_id\0"
    "plan_name\0"
    "plan_purpose\0"
    "planar_force_x\0"
    "planar_force_y\0"
    "planar_force_z\0"
    "plastic_shape_factor_y\0"
    "plastic_shape_factor_z\0"
    "plastic_strain\0"
    "pn_index\0"
    "pnt\0"
    "point_of_measurement\0"
    "point_of_reference_hatch_line\0"
    "point_on_related_element\0"
    "point_on_relating_element\0"
    "point_parameter\0"
    "point_parameter_u\0"
    "point_parameter_v\0"
    "points\0"
    "poisson_ratio\0"
    "polygon\0"
    "polygonal_boundary\0"
    "porosity\0"
    "port_connection_type\0"
    "port_location\0"
    "port_shape\0"
    "position\0"
    "postal_box\0"
    "postal_code\0"
    "power_output\0"
    "pre_stress\0"
    "precision\0"
    "predefined_type\0"
    "prefix\0"
    "prefix_titles\0"
    "prepared_by\0"
    "prepared_on\0"
    "pressure_loss\0"
    "pressure_rating\0"
    "pressure_regulator_setting\0"
    "pressure_single_value\0"
    "pressure_time_series\0"
    "primary_energy_source\0"
    "primary_fitting_type\0"
    "primary_measure_type\0"
    "primary_unit\0"
    "priority\0"
    "procedure_id\0"
    "procedure_type\0"
    "process_type\0"
    "product_definitional\0"
    "product_description\0"
    "productivity\0"
    "productivity_conversion_rate\0"
    "profile\0"
    "profile_def\0"
    "profile_definition\0"
    "profile_name\0"
    "profile_of_port\0"
    "profile_orientation\0"
    "profile_section_location\0"
    "profile_type\0"
    "profiles\0"
    "projected_or_true\0"
    "properties\0"
    "property_reference\0"
    "property_source\0"
    "proportional_stress\0"
    "protective_pore_ratio\0"
    "proxy_type\0"
    "publisher\0"
    "pump_base_type\0"
    "pump_type\0"
    "punch_list\0"
    "purchase_items\0"
    "purchase_orders\0"
    "purpose\0"
    "quadric_attenuation\0"
    "qualifier\0"
    "quality\0"
    "quantities\0"
    "quantity\0"
    "quantity_in_process\0"
    "quantity_information\0"
    "radius\0"
    "railing_hardware\0"
    "range_of_movement\0"
    "raster_code\0"
    "raster_format\0"
    "rate_date_time\0"
    "rate_source\0"
    "rated_power_input\0"
    "realizing_element\0"
    "realizing_elements\0"
    "reason_for_change\0"
    "records\0"
    "recurrence\0"
    "recurrence_pattern\0"
    "recurrence_type\0"
    "red\0"
    "ref_direction\0"
    "ref_elevation\0"
    "ref_latitude\0"
    "ref_longitude\0"
    "ref_point_at\0"
    "reference_curve\0"
    "reference_extent\0"
    "reference_name\0"
    "reference_path\0"
    "reference_point\0"
    "reference_surface\0"
    "reference_tokens\0"
    "referenced_document\0"
    "referenced_item\0"
    "referenced_library\0"
    "referenced_source\0"
    "referenced_time_series\0"
    "referencing_costs\0"
    "referencing_modifiers\0"
    "referencing_values\0"
    "reflectance_colour\0"
    "reflectance_method\0"
    "reflection_colour\0"
    "refraction_index\0"
    "region\0"
    "reinforcement_role\0"
    "reinforcement_section_definitions\0"
    "related_actor\0"
    "related_approval\0"
    "related_approvals\0"
    "related_assets\0"
    "related_building_element\0"
    "related_buildings\0"
    "related_classifications\0"
    "related_connection_type\0"
    "related_constraints\0"
    "related_control_elements\0"
    "related_coverings\0"
    "related_definitions\0"
    "related_distribution_elements\0"
    "related_documents\0"
    "related_draughting_callout\0"
    "related_element\0"
    "related_elements\0"
    "related_feature_element\0"
    "related_is_dependent\0"
    "related_items\0"
    "related_materials\0"
    "related_monetary_unit\0"
    "related_object\0"
    "related_objects\0"
    "related_objects_type\0"
    "related_opening_element\0"
    "related_organizations\0"
    "related_persons\0"
    "related_port\0"
    "related_priorities\0"
    "related_process\0"
    "related_properties\0"
    "related_property_sets\0"
    "related_resource\0"
    "related_resource_objects\0"
    "related_resources\0"
    "related_space\0"
    "related_space_boundaries\0"
    "related_space_program\0"
    "related_spaces\0"
    "related_structural_activity\0"
    "related_structural_connection\0"
    "related_structural_member\0"
    "relating_actor\0"
    "relating_applied_value\0"
    "relating_approval\0"
    "relating_building_element\0"
    "relating_classification\0"
    "relating_connection_type\0"
    "relating_constraint\0"
    "relating_context\0"
    "relating_control\0"
    "relating_crew_resource\0"
    "relating_discrete_element\0"
    "relating_document\0"
    "relating_draughting_callout\0"
    "relating_element\0"
    "relating_flow_element\0"
    "relating_group\0"
    "relating_is_dependent\0"
    "relating_item\0"
    "relating_library\0"
    "relating_material\0"
    "relating_monetary_unit\0"
    "relating_object\0"
    "relating_opening_element\0"
    "relating_organization\0"
    "relating_port\0"
    "relating_priorities\0"
    "relating_process\0"
    "relating_product\0"
    "relating_profile_properties\0"
    "relating_property_definition\0"
    "relating_reference\0"
    "relating_resource\0"
    "relating_space\0"
    "relating_space_boundary\0"
    "relating_space_program\0"
    "relating_standard\0"
    "relating_structural_member\0"
    "relating_structure\0"
    "relating_system\0"
    "relating_template\0"
    "relating_type\0"
    "relating_work_order\0"
    "relationship_type\0"
    "relative_placement\0"
    "relaxation_value\0"
    "relaxations\0"
    "relief_valve_setting\0"
    "remaining_time\0"
    "remaining_usage\0"
    "remaining_work\0"
    "remark\0"
    "remarks\0"
    "reoccupied_spaces\0"
    "repeat_factor\0"
    "repeat_s\0"
    "repeat_t\0"
    "representation\0"
    "representation_contexts\0"
    "representation_identifier\0"
    "representation_maps\0"
    "representation_type\0"
    "representations\0"
    "represented_material\0"
    "request_from\0"
    "request_id\0"
    "request_to\0"
    "requested_date\0"
    "requested_finish_time\0"
    "requested_location\0"
    "requested_start_time\0"
    "requesting_approval\0"
    "requesting_date\0"
    "required_date\0"
    "required_group_area\0"
    "required_quantity\0"
    "required_response_time\0"
    "requirement_or_criteria\0"
    "residents_occupancy_type\0"
    "resource_consumption\0"
    "resource_group\0"
    "resource_identifier\0"
    "resource_product\0"
    "resource_type\0"
    "resource_use_costs\0"
    "resources\0"
    "responsible\0"
    "responsible_person\0"
    "responsible_persons\0"
    "result_for_load_group\0"
    "result_values\0"
    "revision\0"
    "rib_height\0"
    "rib_spacing\0"
    "rib_width\0"
    "riser_height\0"
    "role\0"
    "roles\0"
    "root_task\0"
    "rotational_displacement_rx\0"
    "rotational_displacement_ry\0"
    "rotational_displacement_rz\0"
    "rotational_stiffness_by_length_x\0"
    "rotational_stiffness_by_length_y\0"
    "rotational_stiffness_by_length_z\0"
    "rotational_stiffness_x\0"
    "rotational_stiffness_y\0"
    "rotational_stiffness_z\0"
    "round_off_basis\0"
    "round_off_increment\0"
    "rounding_radius\0"
    "row_cells\0"
    "rows\0"
    "same_sense\0"
    "same_sense_as_base_curve\0"
    "sbsm_boundary\0"
    "scale\0"
    "scale2\0"
    "scale3\0"
    "schedule_contour\0"
    "schedule_date\0"
    "schedule_duration\0"
    "schedule_elements\0"
    "schedule_finish\0"
    "schedule_number\0"
    "schedule_start\0"
    "schedule_usage\0"
    "schedule_work\0"
    "scheduled_date\0"
    "scheduled_frequency\0"
    "schedulers\0"
    "schedules\0"
    "scope\0"
    "second_component\0"
    "second_mullion_offset\0"
    "second_operand\0"
    "second_repeat_factor\0"
    "second_transom_offset\0"
    "secondary_measure_type\0"
    "secondary_plane_angle\0"
    "secondary_unit\0"
    "section_definition\0"
    "section_type\0"
    "segments\0"
    "selection_criteria\0"
    "self_intersect\0"
    "self_weight_coefficients\0"
    "semi_axis1\0"
    "semi_axis2\0"
    "sense\0"
    "sense_agreement\0"
    "sensible_load_to_radiant\0"
    "sequence_type\0"
    "service_life_duration\0"
    "service_life_type\0"
    "set_point_value\0"
    "shape_aspect_style\0"
    "shape_representations\0"
    "shape_type\0"
    "shared_placement\0"
    "shear_area_y\0"
    "shear_area_z\0"
    "shear_centre_y\0"
    "shear_centre_z\0"
    "shear_deformation_area_y\0"
    "shear_deformation_area_z\0"
    "shear_modulus\0"
    "shear_reinforcement\0"
    "sheath_diameter\0"
    "shell_fluid_entering_temperature\0"
    "shell_fluid_leaving_temperature\0"
    "shell_material\0"
    "ship_method\0"
    "shipping_weight\0"
    "short_job_description\0"
    "side\0"
    "signoff\0"
    "site_address\0"
    "size_in_x\0"
    "size_in_y\0"
    "sizeable\0"
    "sizing_method\0"
    "skill_set\0"
    "slippage_x\0"
    "slippage_y\0"
    "slippage_z\0"
    "solar_reflectance_back\0"
    "solar_reflectance_front\0"
    "solar_transmittance\0"
    "sort\0"
    "sound_level\0"
    "sound_level_single_value\0"
    "sound_level_time_series\0"
    "sound_scale\0"
    "sound_values\0"
    "source\0"
    "source_crs\0"
    "source_description\0"
    "space_name\0"
    "space_program_identifier\0"
    "space_program_name\0"
    "space_programs_to_move\0"
    "space_reference\0"
    "spares_tools_equipment_consumables\0"
    "specific_heat_capacity\0"
    "spectral_power_distribution\0"
    "specular_color\0"
    "specular_colour\0"
    "specular_highlight\0"
    "specular_intensity\0"
    "spine_curve\0"
    "spread_angle\0"
    "standard_maintenance_types\0"
    "standard_required_area\0"
    "start\0"
    "start_angle\0"
    "start_float\0"
    "start_of_next_hatch_line\0"
    "start_param\0"
    "start_profile\0"
    "start_time\0"
    "state\0"
    "static_pressure\0"
    "status\0"
    "status_time\0"
    "steel_grade\0"
    "step_nosing_material\0"
    "step_tread_material\0"
    "style\0"
    "style_of_symbol\0"
    "styles\0"
    "sub_contract_resource_id\0"
    "sub_contractor\0"
    "subcontract_resource_id\0"
    "submitted_by\0"
    "submitted_on\0"
    "subsequent_applied_loads\0"
    "subsequent_thickness\0"
    "suffix_titles\0"
    "suppliers\0"
    "supported_length\0"
    "surface_colour\0"
    "surface_form\0"
    "surface_on_related_element\0"
    "surface_on_relating_element\0"
    "surface_reinforcement1\0"
    "surface_reinforcement2\0"
    "swept_area\0"
    "swept_curve\0"
    "symbol\0"
    "system_type\0"
    "table\0"
    "tag\0"
    "tapering_factor\0"
    "target\0"
    "target_crs\0"
    "target_scale\0"
    "target_users\0"
    "target_view\0"
    "task_id\0"
    "task_status\0"
    "task_time\0"
    "tasks\0"
    "telephone_numbers\0"
    "telex_number\0"
    "temperature_single_value\0"
    "temperature_time_series\0"
    "template_type\0"
    "tension_failure_x\0"
    "tension_failure_y\0"
    "tension_failure_z\0"
    "tension_force\0"
    "terminal_box_type\0"
    "tex_coord_index\0"
    "tex_coords\0"
    "tex_coords_list\0"
    "text_align\0"
    "text_character_appearance\0"
    "text_decoration\0"
    "text_font_style\0"
    "text_indent\0"
    "text_style\0"
    "text_styles\0"
    "text_transform\0"
    "texture\0"
    "texture_coordinates\0"
    "texture_maps\0"
    "texture_points\0"
    "texture_transform\0"
    "texture_type\0"
    "texture_vertices\0"
    "textures\0"
    "the_actor\0"
    "the_organization\0"
    "the_person\0"
    "theory_type\0"
    "thermal_conductivity\0"
    "thermal_efficiency\0"
    "thermal_expansion_coefficient\0"
    "thermal_ir_emissivity_back\0"
    "thermal_ir_emissivity_front\0"
    "thermal_ir_transmittance\0"
    "thermal_load_source\0"
    "thermal_load_time_series_values\0"
    "thermal_load_type\0"
    "thermodynamic_temperature_exponent\0"
    "thickness\0"
    "threshold_depth\0"
    "threshold_offset\0"
    "threshold_thickness\0"
    "throw\0"
    "tiles\0"
    "tiling_pattern\0"
    "tiling_scale\0"
    "time_component\0"
    "time_exponent\0"
    "time_for_schedule\0"
    "time_for_task\0"
    "time_lag\0"
    "time_of_approval\0"
    "time_periods\0"
    "time_series\0"
    "time_series_data_type\0"
    "time_series_references\0"
    "time_series_schedule_type\0"
    "time_stamp\0"
    "time_step\0"
    "time_value\0"
    "title\0"
    "top_flange_edge_radius\0"
    "top_flange_fillet_radius\0"
    "top_flange_slope\0"
    "top_flange_thickness\0"
    "top_flange_width\0"
    "top_xdim\0"
    "top_xoffset\0"
    "topology_representation\0"
    "torsional_constant_x\0"
    "torsional_section_modulus\0"
    "total_chair_clearence\0"
    "total_circulation\0"
    "total_cost\0"
    "total_cross_section_area\0"
    "total_cubes\0"
    "total_elements\0"
    "total_float\0"
    "total_replacement_cost\0"
    "total_work_task_zone\0"
    "town\0"
    "transacting_application\0"
    "transacting_user\0"
    "transaction_code\0"
    "transaction_date\0"
    "transactions\0"
    "transition\0"
    "translational_stiffness_by_area_x\0"
    "translational_stiffness_by_area_y\0"
    "translational_stiffness_by_area_z\0"
    "translational_stiffness_by_length_x\0"
    "translational_stiffness_by_length_y\0"
    "translational_stiffness_by_length_z\0"
    "translational_stiffness_x\0"
    "translational_stiffness_y\0"
    "translational_stiffness_z\0"
    "transmission_colour\0"
    "transom_offset\0"
    "transom_thickness\0"
    "transparency\0"
    "transverse_bar_cross_section_area\0"
    "transverse_bar_nominal_diameter\0"
    "transverse_bar_spacing\0"
    "transverse_position\0"
    "tread_length\0"
    "tree_root_expression\0"
    "trim1\0"
    "trim2\0"
    "true_north\0"
    "tube_fluid_entering_temperature\0"
    "tube_fluid_leaving_temperature\0"
    "tube_fouling_factor\0"
    "tube_length\0"
    "tube_material\0"
    "tube_size\0"
    "tube_spacing\0"
    "type_identifier\0"
    "type_name\0"
    "type_reference\0"
    "typed_class\0"
    "u1\0"
    "u2\0"
    "uaxes\0"
    "uclosed\0"
    "udegree\0"
    "uknots\0"
    "ultimate_strain\0"
    "ultimate_stress\0"
    "umultiplicities\0"
    "unit\0"
    "unit_basis\0"
    "unit_component\0"
    "unit_cost_basis\0"
    "unit_type\0"
    "units\0"
    "units_in_context\0"
    "unlimited_period\0"
    "update_date\0"
    "upper_bound_value\0"
    "upper_value\0"
    "upper_vapor_resistance_factor\0"
    "url_reference\0"
    "urlreference\0"
    "usage\0"
    "usage_identifier\0"
    "usage_name\0"
    "usage_ratio\0"
    "usense\0"
    "user\0"
    "user_defined_category\0"
    "user_defined_control_type\0"
    "user_defined_data_origin\0"
    "user_defined_energy_sequence\0"
    "user_defined_event_trigger_type\0"
    "user_defined_function\0"
    "user_defined_grade\0"
    "user_defined_operation_type\0"
    "user_defined_partitioning_type\0"
    "user_defined_procedure_type\0"
    "user_defined_property_source\0"
    "user_defined_purpose\0"
    "user_defined_qualifier\0"
    "user_defined_role\0"
    "user_defined_sequence_type\0"
    "user_defined_target_view\0"
    "user_defined_thermal_load_source\0"
    "user_defined_type\0"
    "user_min\0"
    "v1\0"
    "v2\0"
    "valid_from\0"
    "valid_from_date\0"
    "valid_to_date\0"
    "valid_until\0"
    "value_component\0"
    "value_source\0"
    "value_with_unit\0"
    "values\0"
    "valve_cv\0"
    "valve_flow_coefficient\0"
    "valve_type\0"
    "vapor_permeability\0"
    "varying_applied_load_location\0"
    "varying_thickness_location\0"
    "vaxes\0"
    "vclosed\0"
    "vdegree\0"
    "velocity_single_value\0"
    "velocity_time_series\0"
    "ventilation_required\0"
    "version\0"
    "version_date\0"
    "vertex\0"
    "vertex_based_geometry\0"
    "vertex_based_textures\0"
    "vertex_geometry\0"
    "vertical_datum\0"
    "vertically_connects\0"
    "vertices\0"
    "visible_reflectance_back\0"
    "visible_reflectance_front\0"
    "visible_segment_length\0"
    "visible_transmittance\0"
    "visitors_occupancy_type\0"
    "vknots\0"
    "vmultiplicities\0"
    "voids\0"
    "volume\0"
    "volume_on_related_element\0"
    "volume_on_relating_element\0"
    "volume_value\0"
    "vsense\0"
    "wall_thickness\0"
    "warping_constant\0"
    "warping_moment\0"
    "warping_stiffness\0"
    "warranty_details\0"
    "warranty_duration\0"
    "warranty_terms\0"
    "waste_factor\0"
    "water_impermeability\0"
    "water_proofing_required\0"
    "waterproofing_required\0"
    "waxes\0"
    "wbscode\0"
    "wbssource\0"
    "web_edge_radius\0"
    "web_slope\0"
    "web_thickness\0"
    "weekday_component\0"
    "weight_value\0"
    "weights_data\0"
    "wet_bulb_temperature_single_value\0"
    "wet_bulb_temperature_time_series\0"
    "wheel_material\0"
    "wheel_tip_speed\0"
    "width\0"
    "word_spacing\0"
    "work_control_type\0"
    "work_method\0"
    "work_order_risk_type\0"
    "work_orders\0"
    "work_plan\0"
    "work_plans\0"
    "work_schedule_id\0"
    "work_schedule_name\0"
    "work_schedule_purpose\0"
    "work_task\0"
    "work_task_id\0"
    "work_task_name\0"
    "work_type_requested\0"
    "workability\0"
    "working_pressure\0"
    "working_quality\0"
    "working_temperature\0"
    "working_times\0"
    "workstation_type\0"
    "world_coordinate_system\0"
    "wwwhome_page_url\0"
    "xaxis_abscissa\0"
    "xaxis_ordinate\0"
    "xdim\0"
    "xlength\0"
    "ydim\0"
    "year_component\0"
    "yield_stress\0"
    "ylength\0"
    "young_modulus\0"
    "zdim\0"
    "zlength\0"
    "zone\0"
    "zone_not_aggregation\0";

// Start of string i in kText; string i is kTextOffset[i + 1] - kTextOffset[i] - 1 bytes long.
inline constexpr uint32_t kTextOffset[kStringCount + 1] = {
    0, 17, 34, 41, 51, 70, 77, 83, 90, 108, 112, 118,
    127, 146, 165, 194, 207, 227, 247, 270, 285, 300, 312, 327,
    336, 340, 344, 355, 361, 377, 397, 407, 423, 431, 442, 460,
    471, 482, 493, 505, 515, 533, 548, 556, 578, 585, 595, 606,
    616, 628, 634, 654, 664, 671, 679, 690, 699, 704, 714, 719,
    735, 744, 757, 771, 784, 797, 810, 823, 836, 849, 862, 875,
    883, 892, 907, 916, 925, 940, 957, 976, 992, 1006, 1019, 1025,
    1032, 1036, 1044, 1055, 1060, 1064, 1076, 1094, 1104, 1114, 1121, 1126,
    1132, 1138, 1144, 1166, 1184, 1196, 1217, 1228, 1237, 1250, 1261, 1267,
    1278, 1310, 1321, 1336, 1349, 1366, 1390, 1413, 1435, 1471, 1483, 1499,
    1511, 1522, 1533, 1542, 1563, 1582, 1595, 1605, 1631, 1650, 1672, 1681,
    1695, 1701, 1730, 1746, 1756, 1768, 1779, 1791, 1807, 1817, 1841, 1853,
    1866, 1891, 1908, 1934, 1956, 1970, 1987, 1993, 2013, 2028, 2042, 2057,
    2073, 2090, 2111, 2132, 2153, 2173, 2187, 2209, 2226, 2238, 2248, 2261,
    2270, 2289, 2302, 2319, 2333, 2351, 2366, 2376, 2385, 2396, 2415, 2425,
    2430, 2439, 2449, 2468, 2482, 2496, 2504, 2520, 2535, 2549, 2560, 2574,
    2585, 2594, 2613, 2619, 2626, 2645, 2657, 2677, 2688, 2705, 2713, 2723,
    2737, 2755, 2771, 2776, 2782, 2788, 2794, 2804, 2817, 2825, 2841, 2856,
    2872, 2877, 2888, 2892, 2904, 2909, 2925, 2934, 2943, 2949, 2954, 2962,
    2966, 2979, 2984, 2994, 3004, 3008, 3012, 3019, 3033, 3038, 3048, 3053,
    3069, 3073, 3077, 3083, 3092, 3101, 3113, 3119, 3123, 3127, 3132, 3140,
    3146, 3151, 3158, 3176, 3192, 3209, 3220, 3226, 3239, 3247, 3254, 3261,
    3278, 3292, 3307, 3311, 3315, 3322, 3331, 3348, 3362, 3367, 3376, 3390,
    3399, 3409, 3424, 3428, 3441, 3458, 3462, 3476, 3492, 3509, 3517, 3522,
    3533, 3542, 3552, 3560, 3571, 3582, 3596, 3606, 3617, 3628, 3639, 3652,
    3665, 3677, 3686, 3697, 3708, 3725, 3739, 3750, 3763, 3778, 3785, 3799,
    3809, 3825, 3843, 3860, 3880, 3885, 3894, 3901, 3912, 3925, 3948, 3973,
    3991, 4013, 4031, 4042, 4055, 4066, 4072, 4083, 4093, 4100, 4113, 4123,
    4138, 4152, 4161, 4174, 4189, 4202, 4216, 4232, 4250, 4263, 4280, 4294,
    4312, 4336, 4355, 4379, 4389, 4402, 4410, 4416, 4429, 4448, 4461, 4478,
    4499, 4503, 4522, 4534, 4541, 4549, 4563, 4573, 4583, 4597, 4601, 4609,
    4615, 4634, 4668, 4693, 4711, 4719, 4725, 4733, 4740, 4752, 4763, 4769,
    4778, 4782, 4795, 4801, 4805, 4820, 4833, 4844, 4852, 4866, 4875, 4882,
    4889, 4896, 4903, 4912, 4919, 4929, 4941, 4945, 4949, 4960, 4970, 4977,
    4987, 5002, 5013, 5022, 5029, 5036, 5051, 5065, 5086, 5100, 5122, 5136,
    5157, 5176, 5186, 5200, 5208, 5218, 5241, 5255, 5275, 5287, 5306, 5315,
    5324, 5336, 5351, 5366, 5384, 5401, 5416, 5429, 5442, 5452, 5458, 5471,
    5486, 5509, 5530, 5543, 5563, 5574, 5583, 5596, 5606, 5620, 5631, 5649,
    5660, 5668, 5682, 5695, 5709, 5726, 5756, 5766, 5776, 5784, 5791, 5803,
    5814, 5823, 5836, 5845, 5853, 5861, 5878, 5890, 5898, 5907, 5912, 5921,
    5927, 5933, 5942, 5948, 5958, 5970, 5978, 5986, 6000, 6014, 6020, 6028,
    6035, 6047, 6064, 6082, 6089, 6098, 6115, 6119, 6123, 6144, 6160, 6177,
    6194, 6208, 6225, 6239, 6249, 6261, 6277, 6289, 6298, 6307, 6315, 6334,
    6353, 6362, 6368, 6381, 6399, 6412, 6437, 6454, 6469, 6475, 6483, 6495,
    6517, 6541, 6550, 6565, 6581, 6602, 6621, 6639, 6646, 6665, 6680, 6687,
    6699, 6714, 6726, 6731, 6740, 6746, 6753, 6770, 6787, 6799, 6810, 6828,
    6836, 6844, 6866, 6875, 6893, 6901, 6911, 6922, 6934, 6951, 6962, 6979,
    6995, 7015, 7035, 7055, 7075, 7086, 7101, 7110, 7132, 7142, 7168, 7184,
    7205, 7224, 7239, 7259, 7272, 7287, 7310, 7331, 7342, 7358, 7371, 7394,
    7411, 7426, 7441, 7458, 7467, 7484, 7514, 7524, 7546, 7555, 7574, 7592,
    7607, 7619, 7630, 7648, 7659, 7675, 7689, 7697, 7711, 7728, 7745, 7761,
    7774, 7792, 7802, 7819, 7836, 7851, 7880, 7893, 7910, 7921, 7931, 7956,
    7968, 7975, 7993, 8009, 8018, 8025, 8047, 8062, 8071, 8084, 8097, 8110,
    8124, 8139, 8153, 8166, 8181, 8190, 8198, 8208, 8219, 8230, 8253, 8264,
    8272, 8288, 8305, 8319, 8339, 8352, 8365, 8378, 8387, 8396, 8406, 8424,
    8441, 8463, 8500, 8514, 8523, 8540, 8553, 8559, 8567, 8579, 8589, 8606,
    8622, 8632, 8651, 8673, 8696, 8707, 8725, 8737, 8743, 8748, 8759, 8763,
    8767, 8771, 8774, 8778, 8790, 8795, 8800, 8815, 8828, 8836, 8840, 8852,
    8863, 8870, 8883, 8897, 8911, 8916, 8927, 8938, 8947, 8960, 8967, 8979,
    9006, 9047, 9085, 9122, 9165, 9181, 9208, 9236, 9262, 9278, 9290, 9302,
    9320, 9334, 9343, 9358, 9369, 9379, 9387, 9396, 9409, 9427, 9445, 9454,
    9464, 9471, 9479, 9483, 9501, 9518, 9528, 9533, 9552, 9564, 9581, 9598,
    9612, 9637, 9657, 9682, 9721, 9761, 9781, 9805, 9827, 9847, 9865, 9884,
    9890, 9895, 9905, 9911, 9920, 9929, 9941, 9948, 9958, 9977, 9985, 9990,
    10002, 10014, 10026, 10040, 10048, 10069, 10089, 10104, 10121, 10132, 10141, 10151,
    10165, 10180, 10193, 10214, 10226, 10238, 10252, 10265, 10280, 10291, 10308, 10323,
    10330, 10350, 10363, 10376, 10391, 10399, 10407, 10423, 10432, 10441, 10459, 10477,
    10494, 10500, 10512, 10527, 10540, 10578, 10608, 10637, 10665, 10707, 10722, 10740,
    10755, 10760, 10778, 10789, 10802, 10816, 10840, 10866, 10877, 10881, 10888, 10898,
    10914, 10929, 10939, 10957, 10979, 10997, 11011, 11026, 11043, 11057, 11071, 11085,
    11108, 11117, 11137, 11148, 11161, 11178, 11204, 11213, 11221, 11234, 11249, 11269,
    11278, 11298, 11309, 11329, 11342, 11356, 11372, 11391, 11405, 11418, 11428, 11447,
    11458, 11479, 11495, 11514, 11526, 11538, 11547, 11560, 11573, 11590, 11611, 11630,
    11639, 11654, 11681, 11693, 11706, 11711, 11722, 11731, 11735, 11747, 11753, 11762,
    11779, 11790, 11809, 11829, 11853, 11872, 11896, 11911, 11931, 11946, 11966, 11978,
    11996, 12010, 12030, 12053, 12073, 12089, 12105, 12116, 12124, 12138, 12150, 12174,
    12189, 12198, 12211, 12217, 12231, 12240, 12251, 12263, 12274, 12283, 12299, 12305,
    12313, 12325, 12335, 12351, 12369, 12378, 12387, 12397, 12401, 12410, 12414, 12432,
    12445, 12458, 12468, 12478, 12482, 12488, 12496, 12507, 12512, 12522, 12538, 12558,
    12578, 12592, 12616, 12625, 12644, 12659, 12673, 12688, 12699, 12715, 12723, 12744,
    12754, 12766, 12777, 12786, 12802, 12818, 12834, 12839, 12851, 12859, 12872, 12882,
    12891, 12902, 12912, 12932, 12940, 12952, 12960, 12975, 12986, 12992, 13009, 13033,
    13053, 13073, 13093, 13110, 13134, 13146, 13158, 13182, 13194, 13204, 13213, 13223,
    13244, 13263, 13285, 13294, 13308, 13318, 13327, 13338, 13352, 13365, 13373, 13389,
    13404, 13415, 13421, 13438, 13459, 13477, 13489, 13497, 13512, 13522, 13540, 13558,
    13577, 13594, 13600, 13615, 13628, 13639, 13644, 13659, 13672, 13692, 13701, 13712,
    13731, 13745, 13759, 13783, 13790, 13799, 13817, 13835, 13845, 13853, 13864, 13873,
    13877, 13888, 13894, 13901, 13905, 13917, 13934, 13940, 13953, 13963, 13988, 14005,
    14017, 14021, 14027, 14038, 14057, 14067, 14083, 14097, 14110, 14117, 14132, 14146,
    14151, 14162, 14174, 14189, 14200, 14211, 14227, 14238, 14257, 14271, 14282, 14313,
    14342, 14374, 14384, 14388, 14392, 14400, 14405, 14415, 14424, 14434, 14450, 14459,
    14479, 14485, 14494, 14504, 14515, 14525, 14536, 14546, 14558, 14567, 14575, 14591,
    14608, 14621, 14631, 14642, 14651, 14665, 14676, 14691, 14697, 14706, 14733, 14749,
    14773, 14797, 14805, 14815, 14830, 14844, 14848, 14857, 14872, 14884, 14889, 14911,
    14927, 14946, 14963, 14981, 14986, 14998, 15007, 15020, 15026, 15036, 15053, 15060,
    15071, 15080, 15093, 15104, 15108, 15123, 15140, 15160, 15176, 15187, 15204, 15216,
    15229, 15236, 15250, 15260, 15274, 15286, 15300, 15316, 15327, 15340, 15352, 15363,
    15378, 15392, 15411, 15418, 15430, 15442, 15458, 15469, 15480, 15491, 15505, 15518,
    15529, 15540, 15555, 15571, 15581, 15600, 15613, 15632, 15646, 15657, 15672, 15687,
    15704, 15716, 15732, 15744, 15750, 15759, 15775, 15800, 15824, 15838, 15854, 15874,
    15893, 15899, 15909, 15914, 15925, 15934, 15944, 15956, 15967, 15979, 15996, 16010,
    16017, 16024, 16031, 16039, 16048, 16067, 16078, 16093, 16103, 16117, 16127, 16141,
    16161, 16177, 16192, 16206, 16215, 16226, 16231, 16244, 16248, 16261, 16272, 16282,
    16290, 16308, 16325, 16334, 16349, 16358, 16368, 16375, 16380, 16388, 16392, 16400,
    16417, 16435, 16439, 16444, 16448, 16455, 16461, 16475, 16481, 16486, 16490, 16495,
    16501, 16512, 16526, 16546, 16551, 16558, 16576, 16588, 16609, 16615, 16622, 16630,
    16636, 16640, 16650, 16660, 16670, 16677, 16691, 16698, 16717, 16722, 16727, 16741,
    16747, 16757, 16772, 16781, 16795, 16801, 16815, 16821, 16833, 16854, 16860, 16876,
    16890, 16902, 16908, 16917, 16933, 16946, 16956, 16966, 16980, 16995, 17011, 17030,
    17038, 17048, 17069, 17078, 17083, 17098, 17105, 17115, 17123, 17139, 17159, 17167,
    17184, 17193, 17206, 17217, 17223, 17229, 17238, 17244, 17249, 17269, 17288, 17305,
    17323, 17332, 17336, 17341, 17352, 17357, 17366, 17375, 17379, 17390, 17405, 17410,
    17421, 17439, 17452, 17467, 17488, 17497, 17502, 17518, 17527, 17539, 17557, 17579,
    17593, 17609, 17630, 17644, 17655, 17678, 17693, 17713, 17724, 17735, 17745, 17759,
    17784, 17802, 17813, 17830, 17850, 17857, 17876, 17889, 17903, 17914, 17930, 17945,
    17956, 17974, 17993, 17997, 18001, 18004, 18021, 18025, 18041, 18045, 18052, 18060,
    18071, 18080, 18095, 18121, 18165, 18201, 18228, 18248, 18263, 18273, 18286, 18299,
    18318, 18339, 18346, 18350, 18368, 18382, 18395, 18406, 18416, 18437, 18455, 18464,
    18483, 18496, 18505, 18525, 18548, 18569, 18574, 18578, 18588, 18599, 18609, 18640,
    18647, 18661, 18665, 18668, 18683, 18694, 18712, 18732, 18758, 18775, 18798, 18823,
    18847, 18868, 18895, 18913, 18922, 18937, 18950, 18969, 18981, 19009, 19027, 19043,
    19063, 19085, 19096, 19113, 19132, 19148, 19170, 19195, 19226, 19242, 19264, 19282,
    19299, 19312, 19331, 19350, 19365, 19383, 19405, 19429, 19451, 19477, 19505, 19532,
    19559, 19588, 19609, 19640, 19659, 19682, 19707, 19731, 19761, 19789, 19821, 19855,
    19864, 19879, 19892, 19909, 19928, 19953, 19979, 19999, 20025, 20039, 20068, 20103,
    20125, 20153, 20185, 20223, 20243, 20267, 20297, 20318, 20345, 20376, 20413, 20443,
    20479, 20507, 20541, 20556, 20577, 20593, 20615, 20643, 20677, 20689, 20718, 20753,
    20771, 20803, 20841, 20865, 20895, 20917, 20934, 20957, 20986, 21021, 21048, 21081,
    21104, 21133, 21165, 21203, 21229, 21250, 21263, 21282, 21291, 21306, 21336, 21372,
    21405, 21444, 21477, 21516, 21544, 21578, 21604, 21636, 21671, 21712, 21747, 21788,
    21811, 21840, 21868, 21902, 21928, 21960, 21995, 22036, 22071, 22112, 22136, 22166,
    22194, 22226, 22260, 22274, 22294, 22312, 22336, 22356, 22382, 22402, 22428, 22444,
    22464, 22486, 22511, 22542, 22560, 22582, 22606, 22633, 22666, 22674, 22688, 22708,
    22734, 22746, 22762, 22780, 22797, 22812, 22833, 22848, 22869, 22878, 22893, 22903,
    22919, 22933, 22951, 22971, 22996, 23027, 23046, 23063, 23086, 23107, 23134, 23151,
    23174, 23199, 23230, 23255, 23286, 23311, 23342, 23374, 23412, 23428, 23450, 23468,
    23492, 23507, 23528, 23546, 23570, 23580, 23596, 23608, 23627, 23655, 23689, 23721,
    23759, 23784, 23807, 23836, 23863, 23894, 23927, 23951, 23981, 24009, 24041, 24075,
    24098, 24127, 24145, 24163, 24187, 24205, 24229, 24255, 24266, 24286, 24312, 24340,
    24357, 24376, 24386, 24402, 24416, 24434, 24454, 24470, 24492, 24512, 24538, 24549,
    24566, 24585, 24608, 24637, 24664, 24695, 24728, 24751, 24780, 24807, 24838, 24871,
    24887, 24909, 24929, 24953, 24979, 24995, 25017, 25037, 25061, 25087, 25103, 25125,
    25143, 25167, 25189, 25213, 25243, 25267, 25297, 25325, 25360, 25397, 25440, 25487,
    25540, 25577, 25620, 25667, 25720, 25761, 25785, 25815, 25837, 25865, 25885, 25900,
    25921, 25946, 25957, 25974, 25989, 26008, 26029, 26040, 26057, 26072, 26091, 26112,
    26122, 26138, 26164, 26196, 26216, 26242, 26258, 26280, 26300, 26326, 26344, 26368,
    26390, 26418, 26452, 26492, 26514, 26542, 26568, 26599, 26636, 26668, 26695, 26728,
    26743, 26764, 26772, 26799, 26813, 26825, 26841, 26859, 26872, 26891, 26908, 26931,
    26954, 26983, 26993, 27009, 27031, 27059, 27073, 27091, 27111, 27138, 27171, 27202,
    27237, 27274, 27289, 27310, 27329, 27354, 27381, 27414, 27449, 27467, 27491, 27518,
    27551, 27576, 27607, 27630, 27659, 27673, 27693, 27711, 27733, 27757, 27770, 27789,
    27806, 27827, 27850, 27863, 27885, 27913, 27932, 27941, 27956, 27976, 28002, 28026,
    28056, 28083, 28116, 28134, 28156, 28184, 28215, 28252, 28279, 28312, 28338, 28370,
    28399, 28434, 28456, 28484, 28518, 28542, 28572, 28586, 28623, 28666, 28706, 28752,
    28770, 28790, 28814, 28843, 28878, 28904, 28934, 28966, 28985, 29010, 29043, 29082,
    29119, 29160, 29203, 29235, 29273, 29309, 29349, 29391, 29422, 29459, 29494, 29533,
    29574, 29598, 29628, 29656, 29690, 29728, 29772, 29801, 29820, 29831, 29855, 29885,
    29902, 29913, 29931, 29955, 29972, 29986, 30006, 30024, 30046, 30070, 30093, 30122,
    30155, 30194, 30208, 30228, 30246, 30268, 30292, 30308, 30330, 30350, 30374, 30400,
    30423, 30452, 30481, 30516, 30550, 30590, 30598, 30613, 30634, 30646, 30660, 30672,
    30690, 30710, 30726, 30751, 30773, 30794, 30821, 30841, 30857, 30879, 30895, 30917,
    30941, 30956, 30969, 30988, 31013, 31044, 31062, 31086, 31112, 31124, 31142, 31158,
    31178, 31200, 31229, 31264, 31293, 31328, 31344, 31366, 31386, 31410, 31436, 31454,
    31478, 31490, 31508, 31524, 31548, 31578, 31593, 31614, 31633, 31656, 31681, 31690,
    31711, 31738, 31761, 31790, 31805, 31831, 31845, 31863, 31891, 31925, 31949, 31974,
    32005, 32025, 32047, 32075, 32085, 32101, 32127, 32141, 32159, 32179, 32197, 32212,
    32233, 32250, 32273, 32294, 32321, 32336, 32358, 32386, 32405, 32426, 32440, 32460,
    32481, 32508, 32540, 32578, 32596, 32629, 32668, 32692, 32720, 32754, 32778, 32795,
    32818, 32842, 32872, 32885, 32904, 32926, 32952, 32984, 33005, 33032, 33057, 33086,
    33117, 33136, 33161, 33188, 33218, 33254, 33288, 33326, 33366, 33389, 33418, 33448,
    33484, 33518, 33558, 33581, 33610, 33637, 33670, 33697, 33730, 33761, 33796, 33833,
    33853, 33881, 33915, 33941, 33969, 33991, 34017, 34045, 34076, 34104, 34138, 34161,
    34190, 34225, 34266, 34287, 34314, 34336, 34352, 34374, 34382, 34396, 34410, 34430,
    34454, 34484, 34497, 34516, 34542, 34567, 34590, 34619, 34640, 34660, 34686, 34699,
    34728, 34747, 34773, 34785, 34801, 34819, 34844, 34865, 34892, 34925, 34964, 34994,
    35030, 35063, 35102, 35134, 35172, 35187, 35208, 35227, 35250, 35275, 35290, 35311,
    35330, 35353, 35378, 35394, 35416, 35436, 35460, 35486, 35494, 35507, 35526, 35541,
    35562, 35576, 35588, 35606, 35627, 35654, 35679, 35708, 35739, 35762, 35791, 35826,
    35859, 35896, 35935, 35964, 36005, 36040, 36069, 36104, 36137, 36174, 36213, 36234,
    36261, 36286, 36315, 36346, 36368, 36394, 36422, 36439, 36462, 36483, 36508, 36535,
    36558, 36587, 36614, 36645, 36678, 36701, 36730, 36761, 36789, 36823, 36852, 36887,
    36908, 36935, 36956, 36983, 37015, 37053, 37074, 37101, 37130, 37141, 37160, 37185,
    37208, 37235, 37264, 37284, 37310, 37334, 37364, 37390, 37414, 37431, 37450, 37475,
    37490, 37511, 37532, 37559, 37570, 37587, 37608, 37635, 37661, 37693, 37723, 37759,
    37779, 37805, 37827, 37847, 37857, 37873, 37887, 37905, 37925, 37947, 37975, 37990,
    38011, 38046, 38074, 38108, 38121, 38141, 38167, 38186, 38207, 38234, 38255, 38276,
    38303, 38328, 38357, 38388, 38402, 38422, 38440, 38462, 38486, 38495, 38510, 38523,
    38542, 38566, 38579, 38596, 38615, 38645, 38681, 38703, 38731, 38755, 38785, 38808,
    38837, 38858, 38885, 38918, 38957, 38983, 39015, 39049, 39084, 39125, 39156, 39193,
    39225, 39263, 39296, 39335, 39362, 39395, 39424, 39459, 39480, 39507, 39535, 39569,
    39577, 39602, 39633, 39646, 39665, 39679, 39697, 39721, 39736, 39757, 39772, 39793,
    39817, 39847, 39877, 39913, 39920, 39942, 39966, 39993, 40006, 40029, 40053, 40072,
    40083, 40098, 40115, 40135, 40147, 40165, 40181, 40201, 40223, 40241, 40267, 40299,
    40323, 40352, 40387, 40404, 40429, 40460, 40483, 40519, 40561, 40583, 40611, 40621,
    40637, 40651, 40669, 40689, 40708, 40733, 40760, 40793, 40824, 40859, 40896, 40928,
    40966, 40984, 41008, 41030, 41058, 41079, 41096, 41119, 41144, 41159, 41180, 41199,
    41222, 41247, 41265, 41289, 41311, 41337, 41365, 41378, 41397, 41414, 41435, 41458,
    41478, 41504, 41528, 41558, 41573, 41594, 41613, 41636, 41661, 41682, 41709, 41734,
    41765, 41781, 41803, 41823, 41847, 41873, 41896, 41925, 41952, 41985, 42008, 42037,
    42058, 42085, 42096, 42113, 42128, 42147, 42168, 42186, 42210, 42231, 42258, 42283,
    42314, 42327, 42355, 42374, 42392, 42416, 42437, 42464, 42481, 42502, 42525, 42544,
    42567, 42592, 42621, 42656, 42684, 42718, 42739, 42766, 42791, 42820, 42851, 42872,
    42899, 42926, 42960, 43000, 43031, 43068, 43105, 43148, 43164, 43186, 43207, 43215,
    43227, 43245, 43259, 43279, 43305, 43318, 43337, 43354, 43377, 43393, 43402, 43417,
    43435, 43459, 43476, 43508, 43531, 43552, 43577, 43604, 43626, 43654, 43668, 43688,
    43706, 43728, 43752, 43770, 43794, 43820, 43853, 43892, 43912, 43938, 43954, 43976,
    43996, 44022, 44042, 44068, 44092, 44122, 44155, 44194, 44215, 44242, 44271, 44306,
    44321, 44342, 44361, 44384, 44409, 44435, 44456, 44483, 44496, 44515, 44536, 44559,
    44588, 44616, 44650, 44670, 44696, 44709, 44724, 44745, 44764, 44787, 44812, 44824,
    44844, 44870, 44887, 44910, 44931, 44956, 44983, 44994, 45011, 45019, 45033, 45045,
    45061, 45079, 45090, 45107, 45132, 45143, 45160, 45182, 45210, 45230, 45256, 45286,
    45311, 45342, 45369, 45385, 45407, 45427, 45451, 45477, 45507, 45543, 45558, 45580,
    45608, 45634, 45666, 45692, 45724, 45745, 45770, 45801, 45820, 45845, 45853, 45879,
    45911, 45925, 45944, 45969, 45990, 46008, 46032, 46045, 46064, 46087, 46095, 46109,
    46127, 46148, 46175, 46194, 46217, 46242, 46266, 46296, 46317, 46344, 46370, 46402,
    46429, 46462, 46479, 46502, 46516, 46536, 46548, 46586, 46630, 46653, 46682, 46708,
    46740, 46762, 46790, 46826, 46868, 46886, 46910, 46928, 46945, 46968, 46988, 47014,
    47039, 47070, 47098, 47132, 47148, 47170, 47189, 47214, 47236, 47264, 47291, 47324,
    47359, 47400, 47430, 47466, 47488, 47516, 47540, 47570, 47597, 47630, 47649, 47674,
    47714, 47760, 47782, 47810, 47836, 47866, 47898, 47930, 47968, 48005, 48048, 48065,
    48088, 48109, 48134, 48161, 48171, 48187, 48209, 48237, 48251, 48269, 48289, 48299,
    48318, 48343, 48361, 48377, 48392, 48413, 48435, 48463, 48478, 48499, 48520, 48536,
    48558, 48585, 48604, 48629, 48652, 48679, 48708, 48728, 48748, 48756, 48770, 48793,
    48806, 48825, 48842, 48865, 48878, 48888, 48908, 48934, 48950, 48969, 48994, 49013,
    49038, 49056, 49069, 49086, 49105, 49130, 49149, 49174, 49195, 49223, 49257, 49284,
    49301, 49324, 49336, 49354, 49374, 49391, 49414, 49431, 49454, 49482, 49516, 49529,
    49548, 49566, 49590, 49616, 49639, 49668, 49697, 49732, 49747, 49768, 49784, 49806,
    49834, 49868, 49884, 49906, 49928, 49956, 49966, 49982, 49996, 50014, 50034, 50050,
    50072, 50099, 50132, 50140, 50154, 50164, 50180, 50202, 50230, 50260, 50281, 50308,
    50342, 50373, 50410, 50439, 50449, 50465, 50483, 50493, 50518, 50549, 50565, 50591,
    50623, 50650, 50683, 50708, 50728, 50754, 50780, 50812, 50820, 50844, 50858, 50870,
    50886, 50904, 50919, 50940, 50959, 50982, 51007, 51022, 51043, 51062, 51085, 51110,
    51126, 51148, 51161, 51184, 51213, 51232, 51245, 51264, 51280, 51302, 51311, 51326,
    51335, 51350, 51371, 51398, 51411, 51428, 51447, 51466, 51491, 51518, 51527, 51554,
    51587, 51602, 51622, 51648, 51664, 51686, 51704, 51728, 51740, 51758, 51787, 51822,
    51842, 51868, 51880, 51898, 51906, 51932, 51946, 51963, 51986, 52006, 52032, 52055,
    52084, 52113, 52148, 52166, 52190, 52221, 52258, 52282, 52312, 52337, 52368, 52388,
    52414, 52444, 52480, 52502, 52530, 52569, 52589, 52615, 52646, 52683, 52723, 52769,
    52799, 52835, 52862, 52895, 52916, 52947, 52984, 53011, 53033, 53049, 53062, 53081,
    53098, 53119, 53142, 53153, 53170, 53181, 53207, 53239, 53268, 53303, 53320, 53345,
    53376, 53395, 53420, 53454, 53494, 53508, 53528, 53549, 53576, 53595, 53606, 53623,
    53641, 53665, 53681, 53703, 53725, 53753, 53783, 53807, 53823, 53845, 53874, 53893,
    53918, 53939, 53966, 53995, 54007, 54030, 54059, 54083, 54113, 54147, 54187, 54209,
    54237, 54271, 54311, 54338, 54371, 54394, 54423, 54441, 54457, 54479, 54500, 54527,
    54553, 54585, 54600, 54625, 54656, 54677, 54700, 54729, 54760, 54783, 54812, 54834,
    54856, 54884, 54904, 54934, 54970, 54996, 55016, 55042, 55074, 55112, 55148, 55188,
    55230, 55254, 55282, 55312, 55321, 55334, 55349, 55357, 55377, 55391, 55403, 55419,
    55437, 55454, 55477, 55504, 55520, 55542, 55559, 55582, 55600, 55624, 55653, 55668,
    55689, 55705, 55727, 55745, 55769, 55787, 55811, 55830, 55855, 55866, 55883, 55898,
    55917, 55938, 55946, 55960, 55980, 55998, 56020, 56044, 56058, 56070, 56086, 56104,
    56137, 56176, 56211, 56252, 56275, 56304, 56333, 56368, 56391, 56420, 56442, 56470,
    56499, 56534, 56555, 56582, 56604, 56617, 56635, 56659, 56676, 56699, 56716, 56739,
    56760, 56784, 56814, 56841, 56860, 56878, 56902, 56922, 56948, 56967, 56992, 57018,
    57050, 57077, 57110, 57135, 57156, 57183, 57213, 57249, 57286, 57329, 57347, 57371,
    57397, 57426, 57448, 57474, 57502, 57524, 57552, 57578, 57610, 57629, 57654, 57677,
    57704, 57733, 57748, 57769, 57788, 57813, 57830, 57858, 57892, 57922, 57958, 57981,
    58007, 58039, 58063, 58093, 58115, 58143, 58157, 58180, 58209, 58233, 58263, 58283,
    58307, 58337, 58356, 58381, 58402, 58429, 58452, 58481, 58502, 58531, 58566, 58593,
    58616, 58645, 58668, 58697, 58725, 58759, 58783, 58813, 58842, 58877, 58894, 58923,
    58958, 58983, 59014, 59045, 59082, 59109, 59142, 59167, 59198, 59221, 59245, 59275,
    59300, 59331, 59365, 59405, 59428, 59457, 59484, 59517, 59532, 59555, 59584, 59605,
    59632, 59665, 59693, 59727, 59747, 59773, 59806, 59845, 59877, 59915, 59946, 59983,
    60014, 60051, 60087, 60129, 60163, 60203, 60218, 60239, 60254, 60275, 60301, 60333,
    60352, 60377, 60402, 60433, 60452, 60477, 60492, 60513, 60530, 60553, 60567, 60589,
    60617, 60643, 60675, 60699, 60729, 60749, 60775, 60795, 60814, 60839, 60865, 60897,
    60910, 60929, 60959, 60995, 61020, 61051, 61071, 61097, 61120, 61149, 61161, 61185,
    61215, 61240, 61271, 61289, 61326, 61369, 61399, 61435, 61456, 61483, 61515, 61553,
    61578, 61609, 61630, 61657, 61683, 61715, 61739, 61769, 61791, 61819, 61854, 61895,
    61920, 61951, 61976, 62007, 62029, 62057, 62072, 62093, 62117, 62147, 62167, 62195,
    62229, 62257, 62291, 62317, 62336, 62361, 62380, 62405, 62427, 62455, 62471, 62493,
    62507, 62527, 62566, 62611, 62629, 62654, 62685, 62709, 62731, 62759, 62780, 62807,
    62836, 62852, 62864, 62896, 62934, 62968, 63008, 63035, 63053, 63082, 63117, 63133,
    63155, 63176, 63203, 63231, 63265, 63290, 63319, 63354, 63375, 63402, 63427, 63458,
    63474, 63486, 63494, 63508, 63520, 63536, 63554, 63562, 63576, 63598, 63626, 63656,
    63692, 63704, 63714, 63730, 63744, 63764, 63790, 63814, 63842, 63872, 63895, 63924,
    63942, 63966, 63979, 63998, 64019, 64046, 64080, 64120, 64139, 64157, 64181, 64191,
    64207, 64221, 64239, 64259, 64275, 64290, 64311, 64338, 64367, 64388, 64411, 64428,
    64451, 64472, 64497, 64524, 64539, 64560, 64574, 64594, 64617, 64646, 64672, 64704,
    64716, 64726, 64742, 64756, 64774, 64798, 64824, 64856, 64890, 64916, 64948, 64956,
    64970, 64978, 64999, 65026, 65040, 65060, 65086, 65098, 65114, 65132, 65163, 65200,
    65215, 65236, 65255, 65278, 65303, 65317, 65337, 65356, 65381, 65399, 65413, 65433,
    65442, 65459, 65482, 65497, 65518, 65537, 65560, 65585, 65600, 65616, 65637, 65664,
    65686, 65710, 65730, 65756, 65786, 65822, 65835, 65852, 65871, 65887, 65909, 65927,
    65951, 65973, 66001, 66028, 66061, 66092, 66129, 66144, 66165, 66184, 66207, 66232,
    66242, 66258, 66278, 66304, 66323, 66348, 66365, 66388, 66409, 66434, 66461, 66470,
    66485, 66506, 66525, 66548, 66573, 66588, 66601, 66618, 66637, 66650, 66667, 66690,
    66710, 66736, 66758, 66786, 66813, 66846, 66870, 66903, 66942, 66972, 66997, 67028,
    67063, 67092, 67127, 67152, 67183, 67216, 67248, 67286, 67313, 67346, 67373, 67391,
    67415, 67441, 67473, 67506, 67545, 67563, 67585, 67613, 67644, 67681, 67704, 67733,
    67757, 67786, 67821, 67847, 67879, 67908, 67943, 67979, 68025, 68077, 68119, 68148,
    68183, 68219, 68261, 68285, 68315, 68344, 68379, 68399, 68425, 68451, 68483, 68516,
    68555, 68580, 68611, 68640, 68675, 68702, 68735, 68766, 68803, 68825, 68853, 68878,
    68909, 68945, 68987, 69014, 69047, 69084, 69115, 69152, 69179, 69212, 69247, 69281,
    69321, 69350, 69385, 69414, 69444, 69480, 69494, 69514, 69528, 69548, 69572, 69602,
    69625, 69654, 69681, 69712, 69745, 69768, 69797, 69808, 69825, 69836, 69852, 69874,
    69904, 69940, 69969, 70004, 70022, 70046, 70072, 70089, 70117, 70151, 70174, 70203,
    70231, 70265, 70295, 70331, 70359, 70393, 70408, 70427, 70443, 70465, 70489, 70519,
    70545, 70577, 70603, 70635, 70660, 70691, 70714, 70743, 70764, 70791, 70819, 70853,
    70871, 70893, 70917, 70935, 70959, 70977, 71001, 71028, 71061, 71077, 71099, 71118,
    71143, 71166, 71193, 71222, 71237, 71258, 71268, 71294, 71326, 71356, 71390, 71426,
    71442, 71462, 71488, 71497, 71512, 71533, 71548, 71560, 71578, 71586, 71600, 71612,
    71628, 71646, 71654, 71674, 71688, 71709, 71727, 71739, 71757, 71778, 71805, 71817,
    71833, 71851, 71869, 71893, 71903, 71919, 71941, 71961, 71985, 72011, 72027, 72041,
    72059, 72079, 72099, 72125, 72147, 72175, 72194, 72219, 72234, 72255, 72280, 72311,
    72323, 72336, 72358, 72386, 72413, 72446, 72465, 72487, 72515, 72550, 72591, 72614,
    72643, 72667, 72697, 72718, 72748, 72784, 72811, 72825, 72845, 72862, 72885, 72906,
    72933, 72958, 72981, 73010, 73045, 73059, 73079, 73093, 73119, 73139, 73174, 73215,
    73237, 73265, 73295, 73314, 73339, 73372, 73411, 73437, 73469, 73488, 73513, 73528,
    73549, 73564, 73585, 73604, 73627, 73652, 73670, 73690, 73716, 73740, 73768, 73798,
    73821, 73850, 73869, 73894, 73917, 73946, 73962, 73984, 74006, 74020, 74040, 74058,
    74080, 74104, 74132, 74166, 74180, 74200, 74215, 74236, 74251, 74272, 74288, 74310,
    74330, 74356, 74374, 74398, 74410, 74424, 74444, 74469, 74500, 74529, 74562, 74597,
    74617, 74643, 74667, 74695, 74725, 74746, 74755, 74768, 74783, 74796, 74813, 74832,
    74842, 74858, 74868, 74893, 74924, 74940, 74954, 74974, 74989, 75010, 75031, 75058,
    75083, 75112, 75143, 75161, 75185, 75212, 75245, 75260, 75276, 75298, 75322, 75340,
    75364, 75390, 75398, 75419, 75446, 75460, 75480, 75506, 75518, 75534, 75552, 75569,
    75592, 75613, 75638, 75665, 75684, 75709, 75719, 75735, 75751, 75773, 75799, 75831,
    75846, 75867, 75895, 75922, 75947, 75978, 76001, 76023, 76051, 76066, 76097, 76118,
    76146, 76160, 76178, 76198, 76228, 76244, 76266, 76290, 76305, 76326, 76349, 76362,
    76381, 76406, 76429, 76441, 76459, 76482, 76502, 76518, 76541, 76570, 76592, 76616,
    76628, 76646, 76671, 76693, 76705, 76723, 76738, 76757, 76778, 76798, 76824, 76832,
    76846, 76857, 76874, 76895, 76909, 76922, 76939, 76957, 76967, 76983, 77001, 77015,
    77031, 77049, 77061, 77079, 77091, 77106, 77121, 77132, 77145, 77159, 77170, 77183,
    77194, 77212, 77233, 77249, 77261, 77271, 77278, 77299, 77316, 77340, 77353, 77362,
    77383, 77400, 77427, 77444, 77457, 77475, 77484, 77498, 77521, 77535, 77546, 77552,
    77562, 77571, 77583, 77599, 77609, 77620, 77633, 77660, 77667, 77676, 77685, 77700,
    77712, 77717, 77724, 77738, 77744, 77758, 77767, 77779, 77783, 77787, 77793, 77799,
    77803, 77812, 77827, 77839, 77848, 77862, 77871, 77884, 77891, 77895, 77902, 77907,
    77930, 77945, 77949, 77953, 77957, 77980, 77999, 78008, 78014, 78026, 78034, 78046,
    78053, 78059, 78063, 78068, 78079, 78086, 78093, 78102, 78120, 78133, 78145, 78157,
    78166, 78172, 78182, 78201, 78210, 78230, 78242, 78249, 78264, 78280, 78293, 78310,
    78330, 78349, 78356, 78378, 78390, 78394, 78406, 78417, 78427, 78444, 78467, 78478,
    78491, 78498, 78509, 78520, 78534, 78547, 78557, 78568, 78577, 78588, 78596, 78601,
    78608, 78617, 78624, 78628, 78646, 78664, 78668, 78674, 78691, 78725, 78747, 78751,
    78757, 78767, 78776, 78792, 78801, 78818, 78843, 78861, 78872, 78889, 78904, 78913,
    78924, 78934, 78947, 78959, 78974, 78990, 79002, 79024, 79041, 79053, 79061, 79079,
    79097, 79110, 79122, 79137, 79145, 79155, 79174, 79193, 79204, 79213, 79231, 79251,
    79260, 79275, 79286, 79298, 79307, 79325, 79332, 79346, 79352, 79366, 79383, 79398,
    79410, 79433, 79461, 79481, 79494, 79503, 79514, 79535, 79557, 79570, 79583, 79596,
    79610, 79624, 79638, 79661, 79684, 79707, 79732, 79757, 79782, 79799, 79816, 79833,
    79852, 79864, 79877, 79893, 79914, 79935, 79949, 79960, 79968, 79977, 79989, 80004,
    80013, 80038, 80064, 80086, 80103, 80113, 80132, 80143, 80161, 80172, 80182, 80193,
    80209, 80228, 80237, 80269, 80300, 80323, 80347, 80373, 80384, 80389, 80400, 80407,
    80423, 80441, 80452, 80479, 80492, 80510, 80536, 80558, 80577, 80601, 80618, 80623,
    80635, 80656, 80675, 80695, 80703, 80716, 80730, 80742, 80759, 80772, 80777, 80785,
    80801, 80818, 80836, 80845, 80850, 80859, 80878, 80900, 80923, 80930, 80935, 80942,
    80951, 80968, 80982, 80988, 81000, 81013, 81019, 81025, 81036, 81046, 81053, 81059,
    81070, 81077, 81083, 81090, 81100, 81111, 81117, 81126, 81140, 81156, 81180, 81216,
    81256, 81286, 81310, 81325, 81333, 81338, 81358, 81374, 81394, 81414, 81422, 81446,
    81466, 81473, 81492, 81500, 81505, 81520, 81530, 81544, 81548, 81556, 81566, 81577,
    81586, 81600, 81614, 81634, 81638, 81642, 81646, 81654, 81664, 81676, 81691, 81708,
    81724, 81740, 81763, 81783, 81801, 81823, 81841, 81857, 81875, 81895, 81907, 81927,
    81940, 81954, 81962, 81970, 81991, 82000, 82014, 82028, 82042, 82047, 82059, 82075,
    82088, 82105, 82114, 82135, 82144, 82167, 82191, 82212, 82225, 82242, 82257, 82270,
    82287, 82304, 82314, 82318, 82335, 82352, 82368, 82384, 82406, 82433, 82451, 82474,
    82497, 82522, 82541, 82554, 82565, 82575, 82588, 82608, 82620, 82630, 82641, 82657,
    82669, 82688, 82705, 82721, 82743, 82759, 82781, 82804, 82827, 82846, 82859, 82871,
    82887, 82900, 82916, 82938, 82951, 82956, 82964, 82975, 82985, 83003, 83018, 83036,
    83049, 83064, 83078, 83091, 83105, 83120, 83135, 83155, 83171, 83188, 83206, 83223,
    83231, 83239, 83247, 83262, 83276, 83282, 83297, 83310, 83328, 83345, 83358, 83374,
    83383, 83390, 83400, 83408, 83415, 83424, 83441, 83452, 83468, 83482, 83493, 83498,
    83503, 83513, 83518, 83531, 83542, 83545, 83552, 83561, 83578, 83592, 83603, 83610,
    83614, 83623, 83627, 83635, 83640, 83646, 83658, 83669, 83680, 83694, 83706, 83715,
    83727, 83741, 83744, 83749, 83753, 83758, 83763, 83770, 83785, 83808, 83827, 83847,
    83855, 83874, 83898, 83914, 83928, 83941, 83949, 83959, 83970, 83981, 83990, 84002,
    84016, 84025, 84040, 84054, 84069, 84084, 84098, 84113, 84130, 84145, 84166, 84183,
    84195, 84205, 84214, 84225, 84232, 84236, 84240, 84250, 84265, 84274, 84279, 84283,
    84290, 84298, 84303, 84311, 84321, 84330, 84340, 84352, 84383, 84390, 84396, 84411,
    84430, 84441, 84455, 84476, 84482, 84498, 84510, 84526, 84542, 84553, 84563, 84582,
    84594, 84608, 84622, 84638, 84653, 84662, 84683, 84712, 84724, 84731, 84747, 84763,
    84780, 84798, 84822, 84835, 84842, 84850, 84868, 84884, 84902, 84916, 84925, 84933,
    84941, 84953, 84967, 84979, 85000, 85014, 85030, 85047, 85053, 85068, 85074, 85088,
    85099, 85117, 85128, 85144, 85156, 85169, 85182, 85196, 85209, 85222, 85243, 85249,
    85265, 85278, 85296, 85307, 85319, 85327, 85336, 85342, 85356, 85365, 85379, 85392,
    85406, 85416, 85424, 85432, 85440, 85458, 85476, 85489, 85496, 85504, 85518, 85525,
    85535, 85545, 85552, 85565, 85580, 85591, 85603, 85612, 85644, 85649, 85656, 85674,
    85678, 85694, 85702, 85708, 85714, 85726, 85730, 85739, 85746, 85755, 85760, 85776,
    85794, 85814, 85837, 85846, 85855, 85873, 85878, 85890, 85899, 85911, 85927, 85941,
    85945, 85951, 85967, 85982, 85993, 86001, 86019, 86028, 86038, 86046, 86052, 86059,
    86063, 86068, 86077, 86090, 86108, 86120, 86128, 86138, 86152, 86162, 86171, 86176,
    86182, 86199, 86215, 86227, 86237, 86250, 86267, 86278, 86288, 86301, 86311, 86322,
    86336, 86353, 86368, 86383, 86396, 86411, 86426, 86449, 86457, 86465, 86473, 86483,
    86491, 86504, 86512, 86529, 86544, 86554, 86562, 86572, 86587, 86600, 86621, 86652,
    86661, 86671, 86680, 86698, 86715, 86737, 86760, 86780, 86804, 86808, 86815, 86823,
    86832, 86841, 86855, 86862, 86877, 86887, 86905, 86917, 86934, 86948, 86961, 86976,
    86988, 86994, 87005, 87020, 87034, 87045, 87057, 87067, 87092, 87107, 87121, 87133,
    87144, 87158, 87175, 87191, 87205, 87234, 87252, 87270, 87287, 87292, 87316, 87328,
    87341, 87353, 87365, 87375, 87385, 87394, 87401, 87407, 87437, 87446, 87472, 87487,
    87499, 87511, 87520, 87536, 87550, 87559, 87565, 87575, 87593, 87615, 87630, 87637,
    87646, 87658, 87671, 87684, 87697, 87712, 87721, 87731, 87751, 87771, 87785, 87790,
    87798, 87816, 87820, 87839, 87865, 87887, 87910, 87925, 87941, 87957, 87964, 87977,
    87985, 88003, 88012, 88031, 88044, 88054, 88063, 88073, 88084, 88096, 88108, 88118,
    88128, 88138, 88153, 88160, 88173, 88191, 88202, 88213, 88226, 88241, 88266, 88286,
    88305, 88318, 88338, 88357, 88376, 88388, 88398, 88406, 88415, 88427, 88441, 88449,
    88461, 88471, 88479, 88499, 88518, 88531, 88558, 88566, 88577, 88595, 88607, 88621,
    88640, 88663, 88675, 88684, 88695, 88712, 88728, 88739, 88757, 88772, 88791, 88800,
    88810, 88830, 88846, 88856, 88871, 88881, 88886, 88899, 88908, 88918, 88932, 88947,
    88955, 88959, 88980, 88999, 89022, 89035, 89053, 89072, 89094, 89114, 89121, 89131,
    89139, 89148, 89155, 89164, 89173, 89192, 89202, 89210, 89221, 89230, 89248, 89268,
    89275, 89282, 89290, 89304, 89320, 89329, 89349, 89367, 89374, 89379, 89392, 89402,
    89418, 89424, 89434, 89443, 89458, 89468, 89484, 89493, 89502, 89509, 89523, 89539,
    89549, 89561, 89571, 89579, 89600, 89620, 89631, 89645, 89658, 89667, 89678, 89688,
    89707, 89724, 89730, 89743, 89765, 89775, 89793, 89801, 89812, 89821, 89831, 89843,
    89852, 89868, 89898, 89920, 89929, 89940, 89950, 89961, 89970, 89980, 89986, 89999,
    90011, 90031, 90036, 90042, 90056, 90066, 90071, 90081, 90089, 90101, 90108, 90119,
    90131, 90155, 90174, 90198, 90204, 90215, 90230, 90239, 90246, 90257, 90275, 90283,
    90287, 90301, 90308, 90324, 90330, 90346, 90357, 90370, 90383, 90394, 90410, 90420,
    90430, 90447, 90465, 90481, 90490, 90498, 90518, 90529, 90547, 90562, 90566, 90579,
    90592, 90604, 90617, 90628, 90643, 90659, 90673, 90687, 90702, 90719, 90735, 90746,
    90765, 90780, 90798, 90815, 90836, 90853, 90874, 90892, 90910, 90928, 90945, 90961,
    90968, 90976, 90994, 91026, 91039, 91055, 91072, 91086, 91109, 91126, 91149, 91171,
    91190, 91213, 91230, 91249, 91277, 91294, 91319, 91334, 91350, 91372, 91391, 91404,
    91421, 91441, 91455, 91470, 91489, 91511, 91532, 91547, 91559, 91577, 91592, 91610,
    91630, 91646, 91669, 91686, 91699, 91722, 91742, 91756, 91782, 91810, 91834, 91848,
    91869, 91886, 91910, 91933, 91956, 91975, 91991, 92007, 92028, 92052, 92069, 92095,
    92111, 92131, 92145, 92165, 92178, 92194, 92211, 92232, 92247, 92270, 92291, 92304,
    92323, 92339, 92355, 92381, 92408, 92426, 92443, 92457, 92479, 92500, 92517, 92542,
    92560, 92575, 92592, 92605, 92623, 92640, 92657, 92675, 92691, 92703, 92722, 92736,
    92751, 92765, 92772, 92780, 92798, 92815, 92822, 92835, 92843, 92851, 92859, 92874,
    92897, 92922, 92941, 92960, 92976, 92996, 93008, 93018, 93028, 93038, 93052, 93072,
    93090, 93109, 93128, 93143, 93156, 93174, 93191, 93212, 93224, 93246, 93265, 93280,
    93300, 93327, 93343, 93366, 93375, 93395, 93409, 93428, 93444, 93457, 93474, 93484,
    93496, 93514, 93533, 93542, 93561, 93574, 93583, 93593, 93603, 93614, 93623, 93635,
    93640, 93646, 93656, 93661, 93671, 93680, 93705, 93730, 93755, 93784, 93813, 93842,
    93863, 93884, 93905, 93919, 93933, 93951, 93965, 93980, 93989, 93994, 94002, 94009,
    94022, 94039, 94043, 94050, 94058, 94068, 94087, 94103, 94125, 94145, 94159, 94178,
    94190, 94194, 94201, 94207, 94214, 94221, 94228, 94238, 94250, 94270, 94280, 94298,
    94322, 94341, 94354, 94363, 94380, 94384, 94399, 94416, 94429, 94438, 94450, 94463,
    94470, 94474, 94482, 94488, 94503, 94520, 94530, 94536, 94542, 94548, 94561, 94574,
    94584, 94589, 94596, 94606, 94615, 94623, 94636, 94653, 94671, 94679, 94687, 94698,
    94705, 94715, 94732, 94744, 94756, 94769, 94787, 94806, 94811, 94817, 94823, 94828,
    94840, 94852, 94866, 94870, 94879, 94890, 94899, 94907, 94925, 94941, 94957, 94974,
    94981, 94993, 95005, 95012, 95017, 95022, 95037, 95048, 95057, 95072, 95082, 95102,
    95117, 95140, 95158, 95170, 95177, 95191, 95197, 95212, 95221, 95229, 95243, 95268,
    95277, 95292, 95299, 95311, 95324, 95334, 95346, 95352, 95359, 95369, 95388, 95401,
    95407, 95418, 95427, 95440, 95447, 95455, 95463, 95474, 95489, 95497, 95510, 95522,
    95529, 95535, 95552, 95567, 95577, 95583, 95593, 95603, 95612, 95620, 95631, 95640,
    95658, 95677, 95686, 95693, 95701, 95710, 95724, 95743, 95749, 95754, 95773, 95787,
    95803, 95813, 95822, 95836, 95841, 95850, 95859, 95869, 95885, 95893, 95901, 95926,
    95945, 95955, 95965, 95972, 95981, 95998, 96016, 96028, 96047, 96056, 96068, 96088,
    96095, 96105, 96126, 96139, 96146, 96152, 96159, 96166, 96182, 96195, 96212, 96229,
    96244, 96259, 96273, 96287, 96300, 96314, 96333, 96352, 96363, 96373, 96379, 96386,
    96394, 96410, 96430, 96444, 96463, 96483, 96504, 96524, 96538, 96556, 96568, 96577,
    96595, 96609, 96632, 96642, 96652, 96658, 96673, 96695, 96708, 96716, 96736, 96752,
    96769, 96783, 96800, 96821, 96831, 96847, 96858, 96869, 96882, 96895, 96917, 96939,
    96952, 96971, 96986, 96992, 97022, 97051, 97065, 97076, 97091, 97111, 97118, 97123,
    97140, 97158, 97166, 97171, 97183, 97197, 97205, 97213, 97222, 97235, 97244, 97252,
    97270, 97286, 97296, 97306, 97316, 97328, 97333, 97354, 97376, 97395, 97401, 97416,
    97421, 97432, 97454, 97475, 97486, 97498, 97505, 97519, 97529, 97547, 97562, 97577,
    97587, 97610, 97627, 97647, 97662, 97694, 97715, 97741, 97755, 97770, 97788, 97806,
    97817, 97829, 97849, 97874, 97895, 97901, 97912, 97923, 97938, 97959, 97970, 97983,
    97993, 98006, 98018, 98026, 98032, 98039, 98054, 98061, 98072, 98083, 98102, 98120,
    98128, 98147, 98153, 98167, 98174, 98190, 98212, 98226, 98248, 98258, 98270, 98282,
    98305, 98325, 98342, 98357, 98370, 98379, 98389, 98405, 98421, 98435, 98447, 98471,
    98496, 98518, 98540, 98550, 98561, 98570, 98577, 98588, 98594, 98598, 98606, 98613,
    98633, 98637, 98647, 98663, 98687, 98715, 98733, 98747, 98754, 98761, 98776, 98791,
    98796, 98804, 98813, 98819, 98827, 98836, 98840, 98848, 98870, 98893, 98925, 98947,
    98972, 99001, 99013, 99048, 99085, 99096, 99117, 99128, 99147, 99156, 99165, 99190,
    99218, 99238, 99259, 99269, 99279, 99296, 99307, 99316, 99329, 99336, 99346, 99350,
    99365, 99378, 99392, 99400, 99414, 99425, 99436, 99452, 99462, 99477, 99490, 99499,
    99509, 99516, 99527, 99544, 99564, 99588, 99606, 99625, 99642, 99664, 99668, 99679,
    99691, 99697, 99701, 99711, 99724, 99740, 99752, 99758, 99775, 99778, 99782, 99792,
    99823, 99835, 99856, 99878, 99901, 99927, 99949, 99972, 99979, 99986, 99993, 100000,
    100006, 100010, 100025, 100032, 100042, 100054, 100066, 100077, 100097, 100104, 100119, 100130,
    100139, 100145, 100167, 100177, 100194, 100206, 100229, 100251, 100264, 100271, 100287, 100303,
    100319, 100332, 100348, 100362, 100372, 100386, 100396, 100420, 100435, 100449, 100460, 100470,
    100481, 100495, 100503, 100522, 100534, 100548, 100565, 100577, 100593, 100602, 100611, 100627,
    100637, 100648, 100670, 100690, 100708, 100736, 100760, 100785, 100808, 100826, 100854, 100870,
    100892, 100917, 100950, 100979, 100989, 100998, 101013, 101029, 101048, 101054, 101060, 101074,
    101086, 101106, 101127, 101141, 101154, 101170, 101182, 101190, 101205, 101217, 101228, 101247,
    101268, 101291, 101301, 101310, 101319, 101329, 101335, 101342, 101362, 101384, 101399, 101418,
    101433, 101441, 101449, 101460, 101483, 101502, 101526, 101546, 101563, 101573, 101595, 101606,
    101620, 101631, 101652, 101670, 101675, 101698, 101714, 101730, 101746, 101759, 101770, 101800,
    101830, 101860, 101892, 101924, 101956, 101980, 102004, 102028, 102047, 102061, 102078, 102091,
    102121, 102150, 102171, 102190, 102202, 102221, 102227, 102233, 102243, 102254, 102283, 102311,
    102329, 102340, 102353, 102362, 102374, 102389, 102398, 102412, 102423, 102426, 102429, 102435,
    102443, 102451, 102458, 102463, 102479, 102487, 102501, 102507, 102518, 102543, 102549, 102561,
    102564, 102572, 102576, 102583, 102596, 102600, 102612, 102627, 102642, 102655, 102661, 102666,
    102676, 102690, 102704, 102715, 102724, 102730, 102745, 102761, 102767, 102779, 102790, 102806,
    102817, 102844, 102851, 102864, 102870, 102886, 102896, 102907, 102914, 102919, 102931, 102951,
    102974, 102996, 103022, 103050, 103070, 103087, 103112, 103140, 103165, 103191, 103210, 103231,
    103247, 103271, 103293, 103322, 103338, 103346, 103349, 103352, 103359, 103373, 103386, 103396,
    103418, 103436, 103462, 103486, 103516, 103548, 103559, 103568, 103574, 103582, 103590, 103594,
    103601, 103616, 103621, 103633, 103654, 103676, 103683, 103698, 103714, 103721, 103729, 103736,
    103752, 103756, 103761, 103769, 103784, 103798, 103821, 103832, 103842, 103856, 103868, 103879,
    103894, 103906, 103920, 103927, 103935, 103956, 103966, 103984, 104002, 104028, 104052, 104079,
    104104, 104111, 104131, 104150, 104170, 104190, 104210, 104218, 104230, 104237, 104257, 104277,
    104292, 104306, 104325, 104334, 104342, 104365, 104389, 104410, 104431, 104453, 104474, 104497,
    104515, 104532, 104562, 104596, 104602, 104609, 104632, 104656, 104667, 104679, 104702, 104709,
    104721, 104741, 104759, 104773, 104788, 104806, 104816, 104827, 104833, 104845, 104868, 104889,
    104910, 104932, 104944, 104961, 104973, 104985, 105002, 105013, 105025, 105030, 105035, 105041,
    105049, 105059, 105066, 105081, 105087, 105094, 105099, 105106, 105126, 105134, 105141, 105148,
    105159, 105166, 105171, 105176, 105185, 105190, 105202, 105211, 105221, 105233, 105245, 105254,
    105263, 105278, 105292, 105308, 105322, 105339, 105355, 105372, 105386, 105398, 105418, 105440,
    105462, 105476, 105485, 105498, 105515, 105527, 105539, 105569, 105598, 105612, 105626, 105632,
    105647, 105659, 105675, 105687, 105696, 105707, 105725, 105736, 105745, 105755, 105770, 105787,
    105807, 105819, 105828, 105839, 105852, 105870, 105882, 105898, 105913, 105932, 105945, 105957,
    105973, 105990, 106002, 106024, 106038, 106052, 106057, 106061, 106069, 106074, 106097, 106116,
    106124, 106138, 106150, 106163, 106167, 106172, 106180, 106184, 106189, 106203, 106222, 106241,
    106254, 106276, 106288, 106298, 106312, 106324, 106330, 106342, 106377, 106389, 106405, 106419,
    106438, 106465, 106491, 106515, 106554, 106567, 106585, 106598, 106610, 106632, 106652, 106666,
    106676, 106704, 106724, 106747, 106762, 106794, 106808, 106826, 106836, 106861, 106875, 106902,
    106920, 106949, 106964, 106983, 106989, 107005, 107020, 107036, 107053, 107071, 107093, 107116,
    107138, 107160, 107175, 107198, 107216, 107229, 107240, 107254, 107263, 107283, 107297, 107316,
    107331, 107350, 107366, 107376, 107388, 107408, 107419, 107439, 107454, 107469, 107478, 107495,
    107510, 107522, 107537, 107549, 107569, 107589, 107601, 107622, 107634, 107652, 107660, 107675,
    107694, 107711, 107716, 107722, 107728, 107734, 107745, 107759, 107768, 107786, 107794, 107804,
    107815, 107824, 107836, 107848, 107864, 107875, 107887, 107899, 107911, 107925, 107939, 107952,
    107962, 107974, 107986, 108004, 108019, 108031, 108045, 108062, 108072, 108089, 108108, 108127,
    108132, 108142, 108154, 108168, 108194, 108222, 108242, 108266, 108286, 108300, 108312, 108318,
    108329, 108340, 108347, 108361, 108372, 108389, 108405, 108415, 108429, 108445, 108459, 108474,
    108491, 108505, 108524, 108545, 108571, 108585, 108602, 108625, 108648, 108666, 108686, 108701,
    108725, 108747, 108764, 108781, 108807, 108826, 108839, 108860, 108871, 108890, 108906, 108915,
    108928, 108945, 108963, 108976, 108991, 109001, 109014, 109028, 109042, 109062, 109081, 109097,
    109116, 109141, 109157, 109170, 109185, 109195, 109221, 109247, 109267, 109290, 109307, 109334,
    109359, 109378, 109397, 109426, 109448, 109463, 109487, 109499, 109520, 109538, 109548, 109563,
    109582, 109602, 109617, 109634, 109645, 109660, 109676, 109692, 109715, 109737, 109755, 109776,
    109805, 109823, 109838, 109855, 109866, 109885, 109904, 109919, 109938, 109953, 109966, 109983,
    109996, 110005, 110015, 110038, 110061, 110071, 110085, 110104, 110118, 110145, 110163, 110179,
    110192, 110217, 110232, 110248, 110270, 110290, 110310, 110331, 110348, 110355, 110368, 110379,
    110389, 110401, 110411, 110417, 110424, 110442, 110460, 110473, 110485, 110504, 110512, 110520,
    110543, 110552, 110571, 110579, 110590, 110603, 110622, 110633, 110651, 110668, 110690, 110712,
    110734, 110755, 110771, 110794, 110804, 110832, 110848, 110870, 110890, 110906, 110927, 110941,
    110952, 110969, 110983, 111007, 111025, 111041, 111057, 111075, 111099, 111108, 111128, 111147,
    111164, 111177, 111194, 111209, 111228, 111245, 111265, 111283, 111301, 111317, 111349, 111368,
    111380, 111391, 111418, 111430, 111450, 111468, 111478, 111485, 111508, 111524, 111534, 111548,
    111562, 111577, 111592, 111606, 111622, 111632, 111641, 111652, 111664, 111676, 111702, 111710,
    111727, 111742, 111763, 111777, 111791, 111805, 111814, 111823, 111833, 111853, 111872, 111896,
    111936, 111951, 111960, 111978, 111992, 111998, 112006, 112019, 112030, 112049, 112067, 112078,
    112098, 112123, 112149, 112161, 112175, 112191, 112209, 112221, 112231, 112242, 112257, 112274,
    112288, 112311, 112324, 112337, 112352, 112366, 112382, 112393, 112411, 112427, 112434, 112455,
    112469, 112483, 112500, 112510, 112520, 112536, 112545, 112554, 112573, 112592, 112610, 112616,
    112628, 112644, 112686, 112720, 112753, 112784, 112830, 112846, 112865, 112881, 112900, 112914,
    112929, 112955, 112983, 112994, 112998, 113008, 113025, 113041, 113051, 113071, 113095, 113114,
    113129, 113147, 113162, 113177, 113192, 113217, 113226, 113247, 113258, 113276, 113304, 113319,
    113336, 113358, 113379, 113391, 113413, 113427, 113442, 113459, 113479, 113494, 113508, 113518,
    113539, 113551, 113569, 113578, 113592, 113610, 113621, 113634, 113646, 113655, 113673, 113691,
    113709, 113714, 113727, 113736, 113750, 113760, 113772, 113783, 113804, 113812, 113825, 113833,
    113849, 113860, 113886, 113908, 113926, 113952, 113965, 113978, 113987, 113997, 114021, 114042,
    114066, 114081, 114091, 114101, 114113, 114129, 114144, 114153, 114171, 114187, 114205, 114227,
    114246, 114258, 114274, 114293, 114312, 114333, 114352, 114368, 114382, 114396, 114405, 114416,
    114436, 114451, 114458, 114477, 114482, 114495, 114505, 114519, 114525, 114543, 114550, 114564,
    114576, 114592, 114611, 114633, 114651, 114670, 114683, 114698, 114713, 114724, 114739, 114750,
    114765, 114783, 114795, 114809, 114822, 114834, 114851, 114866, 114873, 114886, 114899, 114911,
    114923, 114935, 114947, 114964, 114985, 114999, 115020, 115036, 115053, 115072, 115085, 115102,
    115115, 115132, 115160, 115187, 115202, 115220, 115242, 115263, 115269, 115274, 115286, 115296,
    115307, 115320, 115332, 115346, 115366, 115382, 115390, 115398, 115406, 115414, 115423, 115443,
    115455, 115471, 115482, 115497, 115507, 115528, 115546, 115562, 115577, 115587, 115602, 115608,
    115619, 115635, 115645, 115661, 115667, 115685, 115701, 115714, 115723, 115740, 115754, 115765,
    115782, 115791, 115804, 115824, 115848, 115863, 115881, 115904, 115919, 115931, 115956, 115973,
    115995, 116007, 116019, 116030, 116057, 116077, 116089, 116108, 116115, 116136, 116151, 116166,
    116178, 116195, 116216, 116219, 116234, 116245, 116265, 116277, 116295, 116318, 116333, 116347,
    116365, 116384, 116395, 116413, 116432, 116447, 116464, 116484, 116497, 116517, 116530, 116546,
    116562, 116574, 116588, 116603, 116617, 116636, 116653, 116666, 116676, 116683, 116705, 116723,
    116750, 116773, 116791, 116821, 116839, 116858, 116867, 116882, 116907, 116922, 116934, 116941,
    116952, 116962, 116975, 116993, 117004, 117017, 117031, 117060, 117070, 117080, 117096, 117109,
    117114, 117122, 117137, 117143, 117159, 117172, 117182, 117197, 117210, 117230, 117240, 117246,
    117252, 117262, 117280, 117289, 117308, 117335, 117355, 117367, 117386, 117403, 117413, 117425,
    117436, 117450, 117463, 117480, 117498, 117511, 117537, 117555, 117568, 117577, 117599, 117619,
    117634, 117647, 117663, 117674, 117696, 117717, 117729, 117739, 117760, 117783, 117793, 117809,
    117822, 117837, 117843, 117858, 117876, 117893, 117906, 117931, 117962, 117984, 117996, 118020,
    118045, 118060, 118075, 118090, 118106, 118122, 118138, 118165, 118192, 118219, 118248, 118277,
    118306, 118325, 118344, 118363, 118376, 118390, 118407, 118432, 118457, 118472, 118484, 118492,
    118502, 118515, 118531, 118540, 118568, 118597, 118621, 118639, 118649, 118670, 118689, 118706,
    118727, 118737, 118773, 118807, 118832, 118858, 118886, 118898, 118911, 118929, 118949, 118961,
    118991, 119005, 119024, 119052, 119072, 119082, 119096, 119113, 119131, 119148, 119165, 119189,
    119210, 119229, 119253, 119272, 119289, 119309, 119331, 119344, 119357, 119372, 119381, 119390,
    119412, 119422, 119437, 119452, 119467, 119472, 119485, 119499, 119521, 119530, 119554, 119579,
    119601, 119619, 119635, 119649, 119667, 119685, 119695, 119699, 119718, 119737, 119755, 119773,
    119797, 119827, 119847, 119873, 119899, 119927, 119947, 119961, 119973, 119984, 119998, 120020,
    120033, 120043, 120054, 120072, 120085, 120106, 120125, 120143, 120167, 120184, 120208, 120234,
    120260, 120280, 120294, 120307, 120324, 120338, 120355, 120380, 120396, 120401, 120410, 120422,
    120433, 120453, 120469, 120488, 120502, 120518, 120533, 120547, 120562, 120578, 120594, 120615,
    120632, 120652, 120673, 120693, 120702, 120711, 120720, 120736, 120752, 120769, 120783, 120803,
    120822, 120836, 120853, 120863, 120871, 120881, 120899, 120910, 120915, 120931, 120957, 120978,
    121000, 121021, 121047, 121064, 121079, 121093, 121101, 121111, 121120, 121136, 121151, 121168,
    121185, 121201, 121218, 121237, 121254, 121278, 121298, 121315, 121332, 121344, 121354, 121374,
    121389, 121404, 121422, 121438, 121450, 121467, 121484, 121503, 121523, 121550, 121564, 121572,
    121591, 121608, 121627, 121642, 121651, 121659, 121668, 121681, 121696, 121708, 121730, 121745,
    121763, 121769, 121784, 121796, 121816, 121828, 121845, 121858, 121872, 121887, 121901, 121923,
    121929, 121946, 121960, 121979, 121991, 122004, 122016, 122032, 122047, 122059, 122072, 122082,
    122109, 122125, 122140, 122153, 122165, 122180, 122200, 122219, 122235, 122268, 122286, 122291,
    122318, 122331, 122345, 122358, 122371, 122381, 122391, 122397, 122405, 122437, 122466, 122482,
    122488, 122498, 122517, 122541, 122558, 122566, 122576, 122589, 122604, 122619, 122634, 122657,
    122680, 122695, 122704, 122708, 122729, 122759, 122784, 122810, 122826, 122844, 122862, 122869,
    122883, 122891, 122910, 122919, 122940, 122954, 122965, 122974, 122985, 122997, 123010, 123021,
    123031, 123047, 123054, 123068, 123080, 123092, 123106, 123122, 123149, 123171, 123192, 123214,
    123235, 123256, 123269, 123278, 123291, 123306, 123319, 123340, 123360, 123373, 123402, 123410,
    123422, 123441, 123454, 123470, 123490, 123515, 123528, 123537, 123555, 123566, 123585, 123601,
    123621, 123643, 123654, 123664, 123679, 123689, 123700, 123715, 123731, 123739, 123759, 123769,
    123777, 123788, 123797, 123817, 123838, 123845, 123862, 123880, 123892, 123906, 123921, 123933,
    123951, 123969, 123988, 124006, 124014, 124025, 124044, 124060, 124064, 124078, 124092, 124105,
    124119, 124132, 124148, 124165, 124180, 124195, 124211, 124229, 124246, 124266, 124282, 124301,
    124319, 124342, 124360, 124382, 124401, 124420, 124439, 124457, 124474, 124481, 124500, 124534,
    124548, 124565, 124583, 124598, 124623, 124641, 124665, 124689, 124709, 124734, 124752, 124772,
    124802, 124820, 124847, 124863, 124880, 124904, 124925, 124939, 124957, 124979, 124994, 125010,
    125031, 125055, 125077, 125093, 125106, 125125, 125141, 125160, 125182, 125199, 125224, 125242,
    125256, 125281, 125303, 125318, 125346, 125376, 125402, 125417, 125440, 125458, 125484, 125508,
    125533, 125553, 125570, 125587, 125610, 125636, 125654, 125682, 125699, 125721, 125736, 125758,
    125772, 125789, 125807, 125830, 125846, 125871, 125893, 125907, 125927, 125944, 125961, 125989,
    126018, 126037, 126055, 126070, 126094, 126117, 126135, 126162, 126181, 126197, 126215, 126229,
    126249, 126267, 126286, 126303, 126315, 126336, 126351, 126367, 126382, 126389, 126397, 126415,
    126429, 126438, 126447, 126462, 126486, 126512, 126532, 126552, 126568, 126589, 126602, 126613,
    126624, 126639, 126661, 126680, 126701, 126721, 126737, 126751, 126771, 126789, 126812, 126836,
    126861, 126882, 126897, 126917, 126934, 126948, 126967, 126977, 126989, 127008, 127028, 127050,
    127064, 127073, 127084, 127096, 127106, 127119, 127124, 127130, 127140, 127167, 127194, 127221,
    127254, 127287, 127320, 127343, 127366, 127389, 127405, 127425, 127441, 127451, 127456, 127467,
    127492, 127506, 127512, 127519, 127526, 127543, 127557, 127575, 127593, 127609, 127625, 127640,
    127655, 127669, 127684, 127704, 127715, 127725, 127731, 127748, 127770, 127785, 127806, 127828,
    127851, 127873, 127888, 127907, 127920, 127929, 127948, 127963, 127988, 127999, 128010, 128016,
    128032, 128057, 128071, 128093, 128111, 128127, 128146, 128168, 128179, 128196, 128209, 128222,
    128237, 128252, 128277, 128302, 128316, 128336, 128352, 128385, 128417, 128432, 128444, 128460,
    128482, 128487, 128495, 128508, 128518, 128528, 128537, 128551, 128561, 128572, 128583, 128594,
    128617, 128641, 128661, 128666, 128678, 128703, 128727, 128739, 128752, 128759, 128770, 128789,
    128800, 128825, 128844, 128867, 128883, 128918, 128941, 128969, 128984, 129000, 129019, 129038,
    129050, 129063, 129090, 129113, 129119, 129131, 129143, 129168, 129180, 129194, 129205, 129211,
    129227, 129234, 129246, 129258, 129279, 129299, 129305, 129321, 129328, 129353, 129368, 129392,
    129405, 129418, 129443, 129464, 129478, 129488, 129505, 129520, 129533, 129560, 129588, 129611,
    129634, 129645, 129657, 129664, 129676, 129682, 129686, 129702, 129709, 129720, 129733, 129746,
    129758, 129766, 129778, 129788, 129794, 129812, 129825, 129850, 129874, 129888, 129906, 129924,
    129942, 129956, 129974, 129990, 130001, 130017, 130028, 130054, 130070, 130086, 130098, 130109,
    130121, 130136, 130144, 130164, 130177, 130192, 130210, 130223, 130240, 130249, 130259, 130276,
    130287, 130299, 130320, 130339, 130369, 130396, 130424, 130449, 130469, 130501, 130519, 130554,
    130564, 130580, 130597, 130617, 130623, 130629, 130644, 130657, 130672, 130686, 130704, 130718,
    130727, 130744, 130757, 130769, 130791, 130814, 130840, 130851, 130861, 130872, 130878, 130901,
    130926, 130943, 130964, 130981, 130990, 131002, 131026, 131047, 131073, 131095, 131113, 131124,
    131149, 131161, 131176, 131188, 131211, 131232, 131237, 131261, 131278, 131295, 131312, 131325,
    131336, 131370, 131404, 131438, 131474, 131510, 131546, 131572, 131598, 131624, 131644, 131659,
    131677, 131690, 131724, 131756, 131779, 131799, 131812, 131833, 131839, 131845, 131856, 131888,
    131919, 131939, 131951, 131965, 131975, 131988, 132004, 132014, 132029, 132041, 132044, 132047,
    132053, 132061, 132069, 132076, 132092, 132108, 132124, 132129, 132140, 132155, 132171, 132181,
    132187, 132204, 132221, 132233, 132251, 132263, 132293, 132307, 132320, 132326, 132343, 132354,
    132366, 132373, 132378, 132400, 132426, 132451, 132480, 132512, 132534, 132553, 132581, 132612,
    132640, 132669, 132690, 132713, 132731, 132758, 132783, 132816, 132834, 132843, 132846, 132849,
    132860, 132876, 132890, 132902, 132918, 132931, 132947, 132954, 132963, 132986, 132997, 133016,
    133046, 133073, 133079, 133087, 133095, 133117, 133138, 133159, 133167, 133180, 133187, 133209,
    133231, 133247, 133262, 133282, 133291, 133316, 133342, 133365, 133387, 133411, 133418, 133434,
    133440, 133447, 133473, 133500, 133513, 133520, 133535, 133552, 133567, 133585, 133602, 133620,
    133635, 133648, 133669, 133693, 133716, 133722, 133730, 133740, 133756, 133766, 133780, 133798,
    133811, 133824, 133858, 133891, 133906, 133922, 133928, 133941, 133959, 133971, 133992, 134004,
    134014, 134025, 134042, 134061, 134083, 134093, 134106, 134121, 134141, 134153, 134170, 134186,
    134206, 134220, 134237, 134261, 134278, 134293, 134308, 134313, 134321, 134326, 134341, 134354,
    134362, 134376, 134381, 134389, 134394, 134415,
};

// In registration order.
inline constexpr SchemaRow kSchemas[kSchemaCount] = {
    {5109, 4, false, 0, 164, 0, 653},
    {5108, 3, false, 164, 161, 653, 629},
    {5110, 2, false, 325, 116, 1282, 370},
    {5107, 1, false, 441, 87, 1652, 290},
    {5111, 5, true, 528, 207, 1942, 776},
};

inline constexpr EnumRow kEnums[kEnumCount] = {
    {1439, 0, 27}, {1442, 27, 5}, {1451, 32, 7}, {1455, 39, 5}, {1463, 44, 2}, {1472, 46, 5},
    {1480, 51, 9}, {1485, 60, 11}, {1490, 71, 8}, {1492, 79, 5}, {1493, 84, 6}, {1539, 90, 4},
    {1540, 94, 3}, {1583, 97, 6}, {1597, 103, 6}, {1599, 109, 6}, {1609, 115, 4}, {1613, 119, 3},
    {1653, 122, 2}, {1684, 124, 6}, {1689, 130, 6}, {1699, 136, 4}, {1725, 140, 6}, {1732, 146, 5},
    {1769, 151, 8}, {1782, 159, 3}, {1807, 162, 17}, {1812, 179, 8}, {1837, 187, 4}, {1847, 191, 5},
    {1891, 196, 8}, {1900, 204, 4}, {1905, 208, 5}, {1931, 213, 9}, {1943, 222, 10}, {1958, 232, 83},
    {1964, 315, 2}, {1987, 317, 13}, {1989, 330, 5}, {1999, 335, 49}, {2013, 384, 2}, {2020, 386, 2},
    {2034, 388, 10}, {2059, 398, 6}, {2068, 404, 5}, {2079, 409, 8}, {2080, 417, 4}, {2087, 421, 9},
    {2089, 430, 18}, {2107, 448, 9}, {2112, 457, 4}, {2117, 461, 5}, {2130, 466, 26}, {2132, 492, 3},
    {2139, 495, 11}, {2144, 506, 7}, {2149, 513, 2}, {2152, 515, 5}, {2157, 520, 7}, {2162, 527, 5},
    {2184, 532, 11}, {2190, 543, 3}, {2209, 546, 6}, {2220, 552, 8}, {2233, 560, 11}, {2238, 571, 7},
    {2304, 578, 9}, {2329, 587, 7}, {2336, 594, 7}, {2344, 601, 4}, {2356, 605, 10}, {2361, 615, 8},
    {2392, 623, 6}, {2411, 629, 5}, {2424, 634, 9}, {2433, 643, 2}, {2453, 645, 4}, {2460, 649, 15},
    {2488, 664, 3}, {2493, 667, 5}, {2504, 672, 2}, {2519, 674, 8}, {2523, 682, 3}, {2530, 685, 4},
    {2533, 689, 11}, {2537, 700, 4}, {2559, 704, 6}, {2564, 710, 2}, {2648, 712, 14}, {2668, 726, 5},
    {2679, 731, 1}, {2688, 732, 8}, {2690, 740, 8}, {2703, 748, 9}, {2732, 757, 5}, {2747, 762, 5},
    {2762, 767, 3}, {2768, 770, 6}, {2771, 776, 5}, {2776, 781, 9}, {2781, 790, 6}, {2800, 796, 4},
    {2868, 800, 9}, {2888, 809, 2}, {2897, 811, 7}, {2898, 818, 7}, {2901, 825, 2}, {2938, 827, 9},
    {2953, 836, 8}, {2962, 844, 7}, {2987, 851, 5}, {2993, 856, 4}, {2997, 860, 8}, {3038, 868, 10},
    {3047, 878, 9}, {3048, 887, 2}, {3258, 889, 8}, {3268, 897, 2}, {3276, 899, 23}, {3280, 922, 14},
    {3288, 936, 16}, {3291, 952, 30}, {3295, 982, 12}, {3307, 994, 2}, {3313, 996, 15}, {3315, 1011, 5},
    {3319, 1016, 9}, {3321, 1025, 5}, {3355, 1030, 6}, {3368, 1036, 7}, {3377, 1043, 9}, {3390, 1052, 2},
    {3416, 1054, 5}, {3422, 1059, 7}, {3426, 1066, 16}, {3428, 1082, 5}, {3453, 1087, 7}, {3518, 1094, 5},
    {3557, 1099, 3}, {3576, 1102, 9}, {3589, 1111, 7}, {3611, 1118, 6}, {3635, 1124, 6}, {3647, 1130, 4},
    {3672, 1134, 13}, {3673, 1147, 4}, {3679, 1151, 7}, {3685, 1158, 6}, {3699, 1164, 5}, {3701, 1169, 4},
    {3705, 1173, 5}, {3715, 1178, 3}, {3719, 1181, 3}, {3735, 1184, 30}, {3746, 1214, 6}, {3753, 1220, 23},
    {3768, 1243, 4}, {3788, 1247, 7}, {3793, 1254, 12}, {3805, 1266, 14}, {3806, 1280, 6}, {3813, 1286, 8},
    {3815, 1294, 11}, {3825, 1305, 5}, {1439, 1310, 27}, {1442, 1337, 5}, {1451, 1342, 7}, {1455, 1349, 5},
    {1463, 1354, 2}, {1472, 1356, 5}, {1480, 1361, 9}, {1485, 1370, 11}, {1490, 1381, 8}, {1492, 1389, 5},
    {1493, 1394, 6}, {1539, 1400, 4}, {1540, 1404, 3}, {1583, 1407, 6}, {1597, 1413, 6}, {1599, 1419, 6},
    {1609, 1425, 4}, {1613, 1429, 3}, {1684, 1432, 6}, {1689, 1438, 6}, {1699, 1444, 4}, {1725, 1448, 6},
    {1732, 1454, 5}, {1769, 1459, 8}, {1782, 1467, 3}, {1807, 1470, 17}, {1812, 1487, 8}, {1837, 1495, 4},
    {1847, 1499, 5}, {1891, 1504, 8}, {1900, 1512, 4}, {1905, 1516, 5}, {1931, 1521, 9}, {1943, 1530, 10},
    {1958, 1540, 83}, {1987, 1623, 13}, {1989, 1636, 5}, {1999, 1641, 49}, {2013, 1690, 2}, {2020, 1692, 2},
    {2034, 1694, 10}, {2059, 1704, 6}, {2068, 1710, 5}, {2079, 1715, 8}, {2080, 1723, 4}, {2087, 1727, 9},
    {2089, 1736, 18}, {2107, 1754, 9}, {2112, 1763, 4}, {2117, 1767, 5}, {2130, 1772, 26}, {2132, 1798, 3},
    {2139, 1801, 11}, {2144, 1812, 7}, {2149, 1819, 2}, {2152, 1821, 5}, {2157, 1826, 7}, {2162, 1833, 5},
    {2184, 1838, 11}, {2190, 1849, 3}, {2209, 1852, 6}, {2220, 1858, 8}, {2233, 1866, 11}, {2238, 1877, 7},
    {2304, 1884, 9}, {2329, 1893, 7}, {2336, 1900, 7}, {2344, 1907, 4}, {2356, 1911, 10}, {2361, 1921, 8},
    {2392, 1929, 6}, {2411, 1935, 5}, {2424, 1940, 9}, {2433, 1949, 2}, {2453, 1951, 4}, {2460, 1955, 15},
    {2488, 1970, 3}, {2493, 1973, 5}, {2504, 1978, 2}, {2519, 1980, 8}, {2523, 1988, 3}, {2530, 1991, 4},
    {2533, 1995, 11}, {2537, 2006, 4}, {2559, 2010, 6}, {2564, 2016, 2}, {2648, 2018, 13}, {2668, 2031, 5},
    {2679, 2036, 1}, {2688, 2037, 8}, {2690, 2045, 8}, {2703, 2053, 9}, {2732, 2062, 5}, {2747, 2067, 5},
    {2762, 2072, 3}, {2768, 2075, 6}, {2771, 2081, 5}, {2776, 2086, 9}, {2781, 2095, 6}, {2800, 2101, 2},
    {2868, 2103, 9}, {2888, 2112, 2}, {2897, 2114, 7}, {2898, 2121, 7}, {2901, 2128, 2}, {2938, 2130, 9},
    {2953, 2139, 8}, {2962, 2147, 7}, {2987, 2154, 5}, {2993, 2159, 4}, {2997, 2163, 8}, {3038, 2171, 10},
    {3047, 2181, 9}, {3048, 2190, 2}, {3258, 2192, 8}, {3268, 2200, 2}, {3276, 2202, 23}, {3280, 2225, 14},
    {3288, 2239, 16}, {3291, 2255, 30}, {3295, 2285, 12}, {3307, 2297, 2}, {3313, 2299, 15}, {3315, 2314, 5},
    {3319, 2319, 9}, {3321, 2328, 5}, {3355, 2333, 5}, {3368, 2338, 7}, {3377, 2345, 9}, {3416, 2354, 5},
    {3422, 2359, 7}, {3426, 2366, 16}, {3428, 2382, 5}, {3453, 2387, 7}, {3518, 2394, 5}, {3557, 2399, 3},
    {3576, 2402, 9}, {3589, 2411, 7}, {3611, 2418, 6}, {3635, 2424, 6}, {3647, 2430, 4}, {3672, 2434, 13},
    {3673, 2447, 4}, {3679, 2451, 7}, {3685, 2458, 6}, {3699, 2464, 5}, {3701, 2469, 4}, {3705, 2473, 5},
    {3715, 2478, 3}, {3719, 2481, 3}, {3735, 2484, 30}, {3746, 2514, 6}, {3753, 2520, 23}, {3768, 2543, 4},
    {3788, 2547, 5}, {3793, 2552, 12}, {3805, 2564, 14}, {3806, 2578, 6}, {3813, 2584, 8}, {3815, 2592, 11},
    {3825, 2603, 5}, {1448, 2608, 4}, {1451, 2612, 6}, {1455, 2618, 5}, {1462, 2623, 4}, {1463, 2627, 2},
    {1466, 2629, 6}, {1469, 2635, 9}, {1474, 2644, 8}, {1475, 2652, 10}, {1476, 2662, 6}, {1478, 2668, 6},
    {1528, 2674, 6}, {1599, 2680, 10}, {1609, 2690, 6}, {1613, 2696, 3}, {1668, 2699, 6}, {1725, 2705, 6},
    {1728, 2711, 10}, {1732, 2721, 6}, {1766, 2727, 7}, {1769, 2734, 9}, {1807, 2743, 6}, {1837, 2749, 4},
    {1847, 2753, 5}, {1849, 2758, 4}, {1905, 2762, 8}, {1922, 2770, 2}, {1926, 2772, 3}, {1932, 2775, 6},
    {1943, 2781, 6}, {1958, 2787, 83}, {1985, 2870, 4}, {1987, 2874, 8}, {1999, 2882, 32}, {2020, 2914, 2},
    {2030, 2916, 3}, {2049, 2919, 3}, {2059, 2922, 5}, {2068, 2927, 5}, {2079, 2932, 8}, {2080, 2940, 4},
    {2087, 2944, 9}, {2089, 2953, 18}, {2132, 2971, 3}, {2166, 2974, 8}, {2190, 2982, 3}, {2210, 2985, 9},
    {2296, 2994, 11}, {2297, 3005, 6}, {2298, 3011, 13}, {2300, 3024, 9}, {2301, 3033, 7}, {2302, 3040, 5},
    {2306, 3045, 9}, {2344, 3054, 5}, {2351, 3059, 4}, {2370, 3063, 5}, {2450, 3068, 7}, {2453, 3075, 5},
    {2464, 3080, 9}, {2488, 3089, 3}, {2493, 3092, 3}, {2500, 3095, 4}, {2523, 3099, 3}, {2567, 3102, 3},
    {2571, 3105, 6}, {2653, 3111, 8}, {2664, 3119, 6}, {2670, 3125, 5}, {2671, 3130, 8}, {2674, 3138, 2},
    {2688, 3140, 8}, {2690, 3148, 4}, {2703, 3152, 5}, {2732, 3157, 3}, {2747, 3160, 5}, {2762, 3165, 3},
    {2824, 3168, 19}, {2863, 3187, 9}, {2864, 3196, 3}, {2888, 3199, 2}, {2959, 3201, 6}, {2962, 3207, 8},
    {2966, 3215, 7}, {2973, 3222, 4}, {2987, 3226, 5}, {2997, 3231, 8}, {3251, 3239, 3}, {3258, 3242, 8},
    {3275, 3250, 7}, {3276, 3257, 23}, {3280, 3280, 14}, {3288, 3294, 16}, {3291, 3310, 30}, {3295, 3340, 8},
    {3313, 3348, 3}, {3315, 3351, 5}, {3355, 3356, 5}, {3426, 3361, 16}, {3428, 3377, 5}, {3558, 3382, 3},
    {3616, 3385, 10}, {3617, 3395, 5}, {3673, 3400, 16}, {3701, 3416, 4}, {3705, 3420, 5}, {3715, 3425, 3},
    {3735, 3428, 30}, {3750, 3458, 18}, {3805, 3476, 14}, {3806, 3490, 6}, {3813, 3496, 8}, {3815, 3504, 11},
    {3825, 3515, 3}, {3828, 3518, 6}, {3829, 3524, 8}, {1448, 3532, 4}, {1451, 3536, 6}, {1462, 3542, 4},
    {1463, 3546, 2}, {1472, 3548, 9}, {1528, 3557, 7}, {1599, 3564, 11}, {1613, 3575, 3}, {1666, 3578, 5},
    {1680, 3583, 6}, {1728, 3589, 10}, {1826, 3599, 4}, {1847, 3603, 5}, {1853, 3608, 5}, {1878, 3613, 2},
    {1879, 3615, 7}, {1891, 3622, 3}, {1916, 3625, 10}, {1926, 3635, 6}, {1932, 3641, 6}, {1939, 3647, 4},
    {1943, 3651, 6}, {1958, 3657, 82}, {1985, 3739, 4}, {1987, 3743, 8}, {1999, 3751, 19}, {2030, 3770, 3},
    {2049, 3773, 3}, {2055, 3776, 6}, {2083, 3782, 6}, {2132, 3788, 4}, {2166, 3792, 7}, {2179, 3799, 5},
    {2191, 3804, 9}, {2229, 3813, 3}, {2344, 3816, 5}, {2347, 3821, 19}, {2351, 3840, 4}, {2370, 3844, 5},
    {2379, 3849, 5}, {2401, 3854, 5}, {2408, 3859, 6}, {2488, 3865, 3}, {2493, 3868, 4}, {2500, 3872, 4},
    {2567, 3876, 3}, {2571, 3879, 6}, {2653, 3885, 8}, {2661, 3893, 2}, {2674, 3895, 2}, {2690, 3897, 5},
    {2692, 3902, 5}, {2703, 3907, 6}, {2750, 3913, 5}, {2762, 3918, 3}, {2804, 3921, 7}, {2863, 3928, 8},
    {2888, 3936, 2}, {2956, 3938, 6}, {2966, 3944, 7}, {2987, 3951, 5}, {2997, 3956, 5}, {3251, 3961, 3},
    {3252, 3964, 4}, {3258, 3968, 7}, {3276, 3975, 13}, {3313, 3988, 3}, {3315, 3991, 5}, {3335, 3996, 16},
    {3338, 4012, 30}, {3355, 4042, 4}, {3384, 4046, 6}, {3426, 4052, 5}, {3701, 4057, 4}, {3715, 4061, 3},
    {3735, 4064, 14}, {3748, 4078, 9}, {3750, 4087, 18}, {3774, 4105, 3}, {3777, 4108, 8}, {3805, 4116, 14},
    {3809, 4130, 6}, {3829, 4136, 8}, {3832, 4144, 4}, {3841, 4148, 10}, {3842, 4158, 5}, {3846, 4163, 4},
    {1438, 4167, 7}, {1439, 4174, 27}, {1442, 4201, 5}, {1451, 4206, 7}, {1455, 4213, 5}, {1472, 4218, 5},
    {1480, 4223, 6}, {1485, 4229, 11}, {1490, 4240, 8}, {1492, 4248, 5}, {1493, 4253, 6}, {1539, 4259, 4},
    {1540, 4263, 3}, {1572, 4266, 13}, {1583, 4279, 6}, {1588, 4285, 11}, {1597, 4296, 8}, {1599, 4304, 10},
    {1609, 4314, 4}, {1613, 4318, 3}, {1648, 4321, 4}, {1653, 4325, 7}, {1662, 4332, 8}, {1672, 4340, 2},
    {1684, 4342, 6}, {1689, 4348, 6}, {1694, 4354, 7}, {1699, 4361, 6}, {1725, 4367, 5}, {1732, 4372, 5},
    {1737, 4377, 2}, {1769, 4379, 9}, {1782, 4388, 4}, {1787, 4392, 14}, {1795, 4406, 2}, {1807, 4408, 17},
    {1812, 4425, 9}, {1837, 4434, 4}, {1847, 4438, 5}, {1860, 4443, 10}, {1865, 4453, 11}, {1870, 4464, 4},
    {1891, 4468, 7}, {1900, 4475, 4}, {1905, 4479, 5}, {1920, 4484, 2}, {1931, 4486, 9}, {1943, 4495, 12},
    {1952, 4507, 4}, {1964, 4511, 2}, {1972, 4513, 4}, {1987, 4517, 13}, {1989, 4530, 5}, {1999, 4535, 53},
    {2020, 4588, 2}, {2026, 4590, 5}, {2034, 4595, 10}, {2055, 4605, 6}, {2057, 4611, 44}, {2059, 4655, 6},
    {2068, 4661, 5}, {2079, 4666, 9}, {2080, 4675, 4}, {2087, 4679, 9}, {2089, 4688, 18}, {2091, 4706, 5},
    {2093, 4711, 20}, {2107, 4731, 9}, {2112, 4740, 4}, {2117, 4744, 5}, {2130, 4749, 18}, {2136, 4767, 6},
    {2144, 4773, 7}, {2149, 4780, 5}, {2157, 4785, 7}, {2162, 4792, 5}, {2184, 4797, 11}, {2190, 4808, 3},
    {2214, 4811, 4}, {2233, 4815, 11}, {2238, 4826, 8}, {2244, 4834, 6}, {2246, 4840, 5}, {2262, 4845, 6},
    {2304, 4851, 9}, {2310, 4860, 5}, {2329, 4865, 8}, {2336, 4873, 7}, {2344, 4880, 4}, {2356, 4884, 10},
    {2361, 4894, 6}, {2392, 4900, 7}, {2408, 4907, 9}, {2420, 4916, 3}, {2424, 4919, 9}, {2433, 4928, 2},
    {2444, 4930, 6}, {2453, 4936, 4}, {2460, 4940, 15}, {2486, 4955, 6}, {2488, 4961, 6}, {2493, 4967, 5},
    {2504, 4972, 4}, {2506, 4976, 4}, {2512, 4980, 21}, {2519, 5001, 11}, {2523, 5012, 3}, {2530, 5015, 4},
    {2533, 5019, 11}, {2537, 5030, 5}, {2559, 5035, 5}, {2564, 5040, 5}, {2632, 5045, 12}, {2641, 5057, 7},
    {2648, 5064, 14}, {2668, 5078, 5}, {2679, 5083, 1}, {2688, 5084, 8}, {2690, 5092, 13}, {2703, 5105, 9},
    {2714, 5114, 4}, {2732, 5118, 7}, {2744, 5125, 2}, {2747, 5127, 5}, {2753, 5132, 5}, {2762, 5137, 3},
    {2768, 5140, 6}, {2771, 5146, 8}, {2776, 5154, 9}, {2781, 5163, 7}, {2800, 5170, 4}, {2848, 5174, 3},
    {2868, 5177, 9}, {2888, 5186, 2}, {2898, 5188, 7}, {2901, 5195, 2}, {2906, 5197, 2}, {2935, 5199, 8},
    {2950, 5207, 6}, {2953, 5213, 9}, {2962, 5222, 9}, {2987, 5231, 5}, {2993, 5236, 4}, {2997, 5240, 8},
    {3015, 5248, 8}, {3038, 5256, 10}, {3047, 5266, 10}, {3048, 5276, 2}, {3050, 5278, 10}, {3059, 5288, 2},
    {3276, 5290, 23}, {3280, 5313, 15}, {3288, 5328, 16}, {3291, 5344, 30}, {3295, 5374, 12}, {3307, 5386, 2},
    {3313, 5388, 26}, {3315, 5414, 6}, {3325, 5420, 5}, {3343, 5425, 12}, {3355, 5437, 6}, {3362, 5443, 4},
    {3377, 5447, 4}, {3390, 5451, 7}, {3405, 5458, 10}, {3416, 5468, 5}, {3422, 5473, 7}, {3426, 5480, 16},
    {3428, 5496, 5}, {3443, 5501, 9}, {3448, 5510, 7}, {3508, 5517, 6}, {3513, 5523, 5}, {3530, 5528, 4},
    {3545, 5532, 5}, {3557, 5537, 3}, {3589, 5540, 11}, {3597, 5551, 4}, {3611, 5555, 9}, {3614, 5564, 3},
    {3623, 5567, 14}, {3631, 5581, 5}, {3635, 5586, 6}, {3647, 5592, 4}, {3679, 5596, 7}, {3699, 5603, 7},
    {3701, 5610, 4}, {3705, 5614, 7}, {3715, 5621, 3}, {3719, 5624, 3}, {3735, 5627, 30}, {3741, 5657, 10},
    {3746, 5667, 7}, {3753, 5674, 23}, {3768, 5697, 4}, {3780, 5701, 8}, {3788, 5709, 11}, {3793, 5720, 9},
    {3805, 5729, 14}, {3806, 5743, 6}, {3813, 5749, 8}, {3815, 5757, 11}, {3817, 5768, 5}, {3819, 5773, 11},
    {3822, 5784, 5}, {3833, 5789, 5}, {3838, 5794, 5},
};

// String ids of the enumeration literals.
inline constexpr uint16_t kLiterals[kLiteralCount] = {
    687, 422, 3975, 5186, 5904, 4577, 5134, 5466, 879, 1067, 1390, 1389, 5515, 929, 4597, 5278,
    5150, 479, 3944, 273, 1382, 486, 5889, 4796, 261, 5729, 4350, 4505, 5789, 956, 5729, 4350,
    887, 1309, 1344, 4551, 5489, 5729, 4350, 4395, 5170, 1336, 729, 5729, 27, 234, 442, 5787,
    5788, 5729, 4350, 1269, 4820, 703, 957, 1421, 3969, 3967, 5729, 4350, 1078, 1079, 1080, 4859,
    4869, 1320, 5543, 5487, 5486, 5729, 4350, 236, 263, 3960, 4133, 5169, 5900, 5729, 4350, 1418,
    4418, 3978, 5729, 4350, 1075, 5120, 5491, 1126, 5729, 4350, 9, 732, 4199, 5257, 5170, 1040,
    4350, 4555, 389, 913, 4485, 1346, 5722, 229, 3921, 3973, 5554, 5729, 4350, 1266, 1267, 3954,
    3955, 923, 4351, 5875, 5232, 5729, 4350, 5718, 1416, 702, 5729, 4350, 238, 482, 4814, 5460,
    5729, 4350, 356, 358, 359, 437, 5729, 4350, 357, 436, 5729, 4350, 4344, 4170, 10, 692,
    4171, 4172, 30, 5876, 1321, 5729, 4350, 770, 5882, 5233, 5885, 897, 1239, 5729, 4350, 412,
    5729, 4350, 771, 4809, 4857, 5115, 5530, 5163, 250, 4408, 1325, 5131, 5899, 4851, 4858, 5162,
    5542, 5729, 4350, 5879, 5878, 5880, 5877, 30, 934, 5729, 4350, 83, 85, 82, 4350, 1311,
    5188, 23, 5729, 4350, 1090, 4592, 4593, 4594, 5500, 5544, 5729, 4350, 5, 4496, 5729, 4350,
    4334, 4147, 4146, 5729, 4350, 268, 470, 932, 5468, 4578, 5720, 5106, 5729, 4350, 370, 1093,
    393, 4855, 1410, 4151, 5177, 5915, 5729, 4350, 24, 25, 84, 88, 227, 233, 240, 241,
    247, 248, 266, 267, 278, 281, 360, 369, 384, 402, 403, 498, 499, 686, 693, 734,
    883, 931, 933, 1043, 1056, 1082, 1083, 1121, 1245, 1251, 1257, 1272, 1333, 1339, 1383, 1386,
    1388, 1406, 1422, 1429, 3919, 3920, 3923, 3932, 3937, 3938, 3939, 3976, 4001, 4195, 4203, 4204,
    4205, 4343, 4359, 4402, 4511, 4517, 4535, 4547, 4604, 4764, 4871, 5101, 5112, 5128, 5136, 5174,
    5477, 5529, 5533, 5541, 5728, 5794, 5808, 5970, 5979, 5982, 4345, 5729, 4350, 457, 1068, 5184,
    1073, 213, 4826, 245, 1261, 1262, 215, 1127, 5729, 4350, 4144, 4567, 5160, 5729, 4350, 50,
    425, 772, 1317, 1412, 1426, 3935, 3972, 4139, 4140, 4177, 4181, 5206, 5479, 5480, 5482, 5483,
    5783, 5813, 4860, 5512, 4183, 3970, 3968, 4537, 4173, 5140, 3971, 4862, 4176, 1, 488, 1319,
    1420, 4004, 4141, 4174, 4175, 4519, 4861, 5123, 5124, 5195, 5197, 5463, 5481, 5868, 5869, 5729,
    4412, 5458, 4557, 4338, 1106, 1407, 1408, 4131, 4156, 5259, 5520, 5781, 5729, 4350, 4605, 4840,
    438, 4506, 5729, 4350, 758, 1058, 1057, 4843, 4350, 5271, 743, 5178, 1101, 4844, 4852, 5729,
    4350, 3950, 4161, 4845, 4350, 39, 1330, 5236, 5906, 41, 40, 4544, 5729, 4350, 5165, 5166,
    746, 747, 748, 753, 754, 744, 5181, 5182, 749, 1102, 1103, 745, 4844, 4852, 5729, 4350,
    238, 440, 922, 943, 3924, 4391, 5513, 5729, 4350, 4846, 1089, 5729, 4350, 1087, 4812, 4863,
    5729, 4350, 430, 719, 723, 894, 896, 1039, 1114, 1117, 1123, 1308, 1398, 4160, 4516, 4580,
    4819, 4790, 5103, 5461, 5537, 5540, 5796, 5871, 5884, 5881, 5729, 4350, 38, 705, 4350, 37,
    450, 458, 728, 1237, 1393, 4163, 4189, 5274, 5729, 4350, 226, 365, 1312, 1401, 5725, 5729,
    4350, 5729, 4350, 901, 890, 899, 5729, 4350, 685, 1400, 4556, 4827, 5277, 5729, 4350, 5498,
    5499, 4825, 5729, 4350, 4, 56, 230, 259, 1252, 4823, 4847, 5176, 5532, 5729, 4350, 423,
    907, 4491, 4579, 5118, 5473, 92, 5729, 4350, 414, 726, 955, 1409, 4134, 5516, 5729, 4350,
    709, 710, 711, 708, 707, 1396, 1397, 1395, 1394, 5729, 4350, 714, 715, 713, 1091, 5145,
    5729, 4350, 374, 375, 373, 372, 5534, 5782, 4591, 5729, 4350, 34, 4394, 4398, 5245, 5883,
    5729, 4350, 265, 1069, 1337, 5216, 5217, 5729, 4350, 5199, 5167, 5200, 4350, 4571, 5485, 42,
    1119, 4560, 4512, 5811, 5812, 5729, 4350, 900, 918, 1096, 1240, 4400, 5886, 5729, 4350, 1104,
    4479, 4527, 5249, 5729, 4350, 1232, 1233, 1234, 5729, 4350, 1260, 5172, 4168, 4543, 4816, 5125,
    911, 5729, 4350, 1254, 3983, 4545, 5146, 5729, 4350, 5234, 12, 15, 18, 13, 17, 16,
    14, 77, 78, 79, 76, 80, 5729, 4350, 1414, 950, 4350, 73, 5202, 1128, 5729, 4350,
    5729, 4350, 420, 1099, 1328, 1329, 4155, 5539, 5729, 4350, 95, 96, 97, 5551, 5552, 5553,
    4350, 420, 1099, 1328, 1329, 3962, 3999, 4000, 4129, 4155, 5539, 4350, 4552, 716, 5729, 4350,
    3982, 3979, 3981, 3980, 5729, 4350, 3985, 3989, 258, 386, 411, 4150, 4196, 4545, 4558, 4610,
    4795, 5248, 5251, 5252, 5729, 4350, 237, 476, 706, 5729, 4350, 4358, 4583, 4581, 456, 4839,
    6, 1271, 4585, 4350, 408, 697, 1316, 4834, 5205, 5522, 5729, 4350, 74, 75, 3952, 3953,
    3956, 4419, 5467, 5729, 4350, 90, 419, 4562, 5729, 4350, 1268, 3995, 5113, 5729, 4350, 4520,
    5805, 4350, 368, 424, 4565, 4568, 5729, 4350, 410, 1122, 5264, 5729, 4350, 238, 440, 922,
    943, 3924, 4391, 5513, 5729, 4350, 1089, 4846, 1276, 5214, 5729, 4350, 487, 5142, 5729, 4350,
    20, 21, 22, 362, 701, 5151, 5228, 5729, 4350, 489, 58, 379, 4127, 4191, 4608, 5908,
    5729, 4350, 380, 4128, 4193, 4609, 5911, 5729, 4350, 4586, 5531, 696, 698, 699, 5160, 71,
    416, 4144, 5729, 4354, 1129, 388, 874, 4837, 4838, 5790, 5729, 4350, 390, 917, 5212, 5802,
    5803, 5729, 4350, 1310, 1273, 217, 5729, 4350, 5242, 5209, 5729, 4350, 5243, 5549, 4769, 5546,
    1304, 5210, 5729, 4350, 246, 1085, 1253, 4143, 4154, 4164, 4515, 4544, 5247, 4350, 4126, 5138,
    3959, 5252, 4607, 880, 4849, 5729, 4350, 4536, 5476, 449, 4492, 4349, 4393, 4493, 4355, 5729,
    4350, 717, 718, 5261, 4136, 455, 5254, 57, 5250, 469, 399, 271, 270, 4145, 889, 4587,
    1038, 392, 415, 920, 4419, 448, 447, 1053, 4835, 5729, 1088, 5141, 1228, 1332, 1331, 1230,
    4132, 219, 4797, 277, 4497, 737, 1112, 4350, 939, 4508, 5471, 1250, 4149, 3934, 1323, 688,
    689, 371, 4162, 4158, 4333, 4521, 1050, 87, 44, 231, 364, 471, 484, 690, 1045, 1258,
    1263, 1324, 1326, 3922, 3931, 4002, 4006, 4157, 4180, 4342, 4396, 4495, 4788, 5117, 5156, 5157,
    5218, 5238, 5474, 5809, 5888, 5895, 225, 242, 391, 5149, 5167, 5100, 5505, 5726, 5870, 5893,
    5729, 4350, 5716, 5457, 405, 1072, 1097, 1241, 1322, 1341, 3965, 4178, 4192, 4574, 5185, 5198,
    5465, 5729, 4350, 5230, 5229, 1063, 1062, 4350, 98, 282, 500, 773, 958, 1130, 1279, 5729,
    4350, 8, 947, 4411, 4507, 4815, 1092, 4853, 3945, 223, 5729, 4350, 682, 683, 684, 4336,
    4357, 5729, 4350, 5122, 4483, 5536, 462, 221, 1065, 5719, 5729, 4350, 5729, 4350, 244, 477,
    4799, 5729, 4350, 5242, 5901, 5209, 491, 1112, 5729, 4350, 5244, 5550, 4771, 4770, 1306, 1305,
    5548, 5547, 5495, 5494, 5211, 752, 493, 5545, 5729, 4350, 4804, 4802, 3984, 4805, 4803, 4848,
    4528, 354, 5470, 429, 5729, 4350, 239, 4152, 5144, 5729, 4350, 4557, 4338, 252, 272, 4404,
    4817, 5130, 5147, 5207, 5475, 5514, 4350, 451, 915, 5225, 5275, 5503, 5729, 4350, 4569, 5121,
    944, 4576, 5729, 4350, 5246, 5905, 218, 406, 5729, 4350, 3950, 4845, 5723, 756, 4501, 3963,
    925, 5799, 5800, 4810, 942, 31, 764, 4824, 1402, 5729, 4350, 5132, 3947, 4789, 4350, 453,
    721, 722, 4522, 4523, 4524, 4350, 52, 4185, 5896, 679, 5729, 4350, 486, 1118, 5810, 5729,
    4350, 720, 453, 460, 461, 912, 930, 4194, 5729, 4350, 367, 4488, 5722, 1064, 5729, 4350,
    0, 43, 60, 739, 891, 892, 893, 895, 902, 903, 919, 1105, 1120, 1387, 1399, 3951,
    4003, 4005, 4124, 4125, 4142, 4538, 4563, 4575, 4794, 5192, 5484, 5502, 5814, 5729, 33, 29,
    5213, 4856, 5729, 4350, 35, 54, 381, 382, 416, 731, 761, 740, 742, 1046, 1100, 1235,
    1242, 1425, 4166, 4572, 4573, 4821, 5099, 5235, 5239, 5729, 4350, 428, 5215, 5729, 4350, 5221,
    4554, 5138, 908, 4550, 5729, 4350, 1094, 1095, 1274, 1275, 1265, 4399, 4510, 4854, 5872, 5873,
    5729, 4350, 5155, 5154, 5497, 5496, 5510, 257, 4533, 4534, 5179, 5180, 4829, 1076, 4414, 4350,
    3950, 4161, 4845, 253, 5506, 4350, 39, 1330, 5236, 5906, 41, 4544, 4415, 4350, 5164, 751,
    750, 5528, 5523, 5527, 5525, 5526, 5524, 5729, 4350, 7, 222, 4540, 5729, 4350, 687, 422,
    3975, 5186, 5904, 4577, 5134, 5466, 879, 1067, 1390, 1389, 5515, 929, 4597, 5278, 5150, 479,
    3944, 273, 1382, 486, 5889, 4796, 261, 5729, 4350, 4505, 5789, 956, 5729, 4350, 887, 1309,
    1344, 4551, 5489, 5729, 4350, 4395, 5170, 1336, 729, 5729, 27, 234, 442, 5787, 5788, 5729,
    4350, 1269, 4820, 703, 957, 1421, 3969, 3967, 5729, 4350, 1078, 1079, 1080, 4859, 4869, 1320,
    5543, 5487, 5486, 5729, 4350, 236, 263, 3960, 4133, 5169, 5900, 5729, 4350, 1418, 4418, 3978,
    5729, 4350, 1075, 5120, 5491, 1126, 5729, 4350, 9, 732, 4199, 5257, 5170, 1040, 4350, 4555,
    389, 913, 4485, 1346, 5722, 229, 3921, 3973, 5554, 5729, 4350, 1266, 1267, 3954, 3955, 923,
    4351, 5875, 5232, 5729, 4350, 5718, 1416, 702, 238, 482, 4814, 5460, 5729, 4350, 356, 358,
    359, 437, 5729, 4350, 357, 436, 5729, 4350, 4344, 4170, 10, 692, 4171, 4172, 30, 5876,
    1321, 5729, 4350, 770, 5882, 5233, 5885, 897, 1239, 5729, 4350, 412, 5729, 4350, 771, 4809,
    4857, 5115, 5530, 5163, 250, 4408, 1325, 5131, 5899, 4851, 4858, 5162, 5542, 5729, 4350, 5879,
    5878, 5880, 5877, 30, 934, 5729, 4350, 83, 85, 82, 4350, 1311, 5188, 23, 5729, 4350,
    1090, 4592, 4593, 4594, 5500, 5544, 5729, 4350, 5, 4496, 5729, 4350, 4334, 4147, 4146, 5729,
    4350, 268, 470, 932, 5468, 4578, 5720, 5106, 5729, 4350, 370, 1093, 393, 4855, 1410, 4151,
    5177, 5915, 5729, 4350, 24, 25, 84, 88, 227, 233, 240, 241, 247, 248, 266, 267,
    278, 281, 360, 369, 384, 402, 403, 498, 499, 686, 693, 734, 883, 931, 933, 1043,
    1056, 1082, 1083, 1121, 1245, 1251, 1257, 1272, 1333, 1339, 1383, 1386, 1388, 1406, 1422, 1429,
    3919, 3920, 3923, 3932, 3937, 3938, 3939, 3976, 4001, 4195, 4203, 4204, 4205, 4343, 4359, 4402,
    4511, 4517, 4535, 4547, 4604, 4764, 4871, 5101, 5112, 5128, 5136, 5174, 5477, 5529, 5533, 5541,
    5728, 5794, 5808, 5970, 5979, 5982, 4345, 457, 1068, 5184, 1073, 213, 4826, 245, 1261, 1262,
    215, 1127, 5729, 4350, 4144, 4567, 5160, 5729, 4350, 50, 425, 772, 1317, 1412, 1426, 3935,
    3972, 4139, 4140, 4177, 4181, 5206, 5479, 5480, 5482, 5483, 5783, 5813, 4860, 5512, 4183, 3970,
    3968, 4537, 4173, 5140, 3971, 4862, 4176, 1, 488, 1319, 1420, 4004, 4141, 4174, 4175, 4519,
    4861, 5123, 5124, 5195, 5197, 5463, 5481, 5868, 5869, 5729, 4412, 5458, 4557, 4338, 1106, 1407,
    1408, 4131, 4156, 5259, 5520, 5781, 5729, 4350, 4605, 4840, 438, 4506, 5729, 4350, 758, 1058,
    1057, 4843, 4350, 5271, 743, 5178, 1101, 4844, 4852, 5729, 4350, 3950, 4161, 4845, 4350, 39,
    1330, 5236, 5906, 41, 40, 4544, 5729, 4350, 5165, 5166, 746, 747, 748, 753, 754, 744,
    5181, 5182, 749, 1102, 1103, 745, 4844, 4852, 5729, 4350, 238, 440, 922, 943, 3924, 4391,
    5513, 5729, 4350, 4846, 1089, 5729, 4350, 1087, 4812, 4863, 5729, 4350, 430, 719, 723, 894,
    896, 1039, 1114, 1117, 1123, 1308, 1398, 4160, 4516, 4580, 4819, 4790, 5103, 5461, 5537, 5540,
    5796, 5871, 5884, 5881, 5729, 4350, 38, 705, 4350, 37, 450, 458, 728, 1237, 1393, 4163,
    4189, 5274, 5729, 4350, 226, 365, 1312, 1401, 5725, 5729, 4350, 5729, 4350, 901, 890, 899,
    5729, 4350, 685, 1400, 4556, 4827, 5277, 5729, 4350, 5498, 5499, 4825, 5729, 4350, 4, 56,
    230, 259, 1252, 4823, 4847, 5176, 5532, 5729, 4350, 423, 907, 4491, 4579, 5118, 5473, 92,
    5729, 4350, 414, 726, 955, 1409, 4134, 5516, 5729, 4350, 709, 710, 711, 708, 707, 1396,
    1397, 1395, 1394, 5729, 4350, 714, 715, 713, 1091, 5145, 5729, 4350, 374, 375, 373, 372,
    5534, 5782, 4591, 5729, 4350, 34, 4394, 4398, 5245, 5883, 5729, 4350, 265, 1069, 1337, 5216,
    5217, 5729, 4350, 5199, 5167, 5200, 4350, 4571, 5485, 42, 1119, 4560, 4512, 5811, 5812, 5729,
    4350, 900, 918, 1096, 1240, 4400, 5886, 5729, 4350, 1104, 4479, 4527, 5249, 5729, 4350, 1232,
    1233, 1234, 5729, 4350, 1260, 5172, 4168, 4543, 4816, 5125, 911, 5729, 4350, 1254, 3983, 4545,
    5146, 5729, 4350, 5234, 12, 15, 18, 13, 17, 16, 14, 77, 78, 79, 76, 80,
    5729, 4350, 1414, 950, 4350, 73, 5202, 1128, 5729, 4350, 5729, 4350, 420, 1099, 1328, 1329,
    4155, 5539, 5729, 4350, 95, 96, 97, 5551, 5552, 5553, 4350, 420, 1099, 1328, 1329, 3962,
    3999, 4000, 4129, 4155, 5539, 4350, 4552, 716, 5729, 4350, 3982, 3979, 3981, 3980, 5729, 4350,
    3985, 3989, 258, 386, 411, 4150, 4545, 4558, 4610, 4795, 5248, 5251, 5252, 5729, 4350, 237,
    476, 706, 5729, 4350, 4358, 4583, 4581, 456, 4839, 6, 1271, 4585, 4350, 408, 697, 1316,
    4834, 5205, 5522, 5729, 4350, 74, 75, 3952, 3953, 3956, 4419, 5467, 5729, 4350, 90, 419,
    4562, 5729, 4350, 1268, 3995, 5113, 5729, 4350, 4520, 5805, 4350, 368, 424, 4565, 4568, 5729,
    4350, 410, 1122, 5264, 5729, 4350, 238, 440, 922, 943, 3924, 4391, 5513, 5729, 4350, 1089,
    4846, 1276, 5214, 5729, 4350, 5729, 4350, 20, 21, 22, 362, 701, 5151, 5228, 5729, 4350,
    489, 58, 379, 4127, 4191, 4608, 5908, 5729, 4350, 380, 4128, 4193, 4609, 5911, 5729, 4350,
    4586, 5531, 696, 698, 699, 5160, 71, 416, 4144, 5729, 4354, 1129, 388, 874, 4837, 4838,
    5790, 5729, 4350, 390, 917, 5212, 5802, 5803, 5729, 4350, 1310, 1273, 217, 5729, 4350, 5242,
    5209, 5729, 4350, 5243, 5549, 4769, 5546, 1304, 5210, 5729, 4350, 246, 1085, 1253, 4143, 4154,
    4164, 4515, 4544, 5247, 4350, 4126, 5138, 3959, 5252, 4607, 880, 4849, 5729, 4350, 4536, 5476,
    449, 4492, 4349, 4393, 4493, 4355, 5729, 4350, 717, 718, 5261, 4136, 455, 5254, 57, 5250,
    469, 399, 271, 270, 4145, 889, 4587, 1038, 392, 415, 920, 4419, 448, 447, 1053, 4835,
    5729, 1088, 5141, 1228, 1332, 1331, 1230, 4132, 219, 4797, 277, 4497, 737, 1112, 4350, 939,
    4508, 5471, 1250, 4149, 3934, 1323, 688, 689, 371, 4162, 4158, 4333, 4521, 1050, 87, 44,
    231, 364, 471, 484, 690, 1045, 1258, 1263, 1324, 1326, 3922, 3931, 4002, 4006, 4157, 4180,
    4342, 4396, 4495, 4788, 5117, 5156, 5157, 5218, 5238, 5474, 5809, 5888, 5895, 225, 242, 391,
    5149, 5167, 5100, 5505, 5726, 5870, 5893, 5729, 4350, 5716, 5457, 405, 1072, 1097, 1241, 1322,
    1341, 3965, 4178, 4192, 4574, 5185, 5198, 5465, 5729, 4350, 5230, 5229, 1063, 1062, 4350, 98,
    282, 500, 773, 958, 1130, 1279, 5729, 4350, 8, 947, 4411, 4507, 4815, 1092, 4853, 3945,
    5729, 4350, 682, 683, 684, 4336, 4357, 5729, 4350, 5122, 4483, 5536, 462, 221, 1065, 5719,
    5729, 4350, 244, 477, 4799, 5729, 4350, 5242, 5901, 5209, 491, 1112, 5729, 4350, 5244, 5550,
    4771, 4770, 1306, 1305, 5548, 5547, 5495, 5494, 5211, 752, 493, 5545, 5729, 4350, 4804, 4802,
    3984, 4805, 4803, 4848, 4528, 354, 5470, 429, 5729, 4350, 239, 4152, 5144, 5729, 4350, 4557,
    4338, 252, 272, 4404, 4817, 5130, 5147, 5207, 5475, 5514, 4350, 451, 915, 5225, 5275, 5503,
    5729, 4350, 4569, 5121, 944, 4576, 5729, 4350, 5246, 5905, 218, 406, 5729, 4350, 3950, 4845,
    5723, 756, 4501, 3963, 925, 5799, 5800, 4810, 942, 31, 764, 4824, 1402, 5729, 4350, 5132,
    3947, 4789, 4350, 453, 721, 722, 4522, 4523, 4524, 4350, 52, 4185, 5896, 679, 5729, 4350,
    486, 1118, 5810, 5729, 4350, 720, 453, 460, 461, 912, 930, 4194, 5729, 4350, 367, 4488,
    5722, 1064, 5729, 4350, 0, 43, 60, 739, 891, 892, 893, 895, 902, 903, 919, 1105,
    1120, 1387, 1399, 3951, 4003, 4005, 4124, 4125, 4142, 4538, 4563, 4575, 4794, 5192, 5484, 5502,
    5814, 5729, 33, 29, 5213, 4856, 5729, 4350, 35, 54, 381, 382, 416, 731, 761, 740,
    742, 1046, 1100, 1235, 1242, 1425, 4166, 4572, 4573, 4821, 5099, 5235, 5239, 5729, 4350, 428,
    5215, 5729, 4350, 5221, 4554, 5138, 5729, 4350, 1094, 1095, 1274, 1275, 1265, 4399, 4510, 4854,
    5872, 5873, 5729, 4350, 5155, 5154, 5497, 5496, 5510, 257, 4533, 4534, 5179, 5180, 4829, 1076,
    4414, 4350, 3950, 4161, 4845, 253, 5506, 4350, 39, 1330, 5236, 5906, 41, 4544, 4415, 4350,
    5164, 751, 750, 5528, 5523, 5527, 5525, 5526, 5524, 5729, 4350, 7, 222, 4540, 5729, 4350,
    1042, 1041, 5729, 4350, 887, 4551, 1344, 1309, 5729, 4350, 4395, 5170, 1336, 729, 5729, 3985,
    3989, 3990, 3986, 27, 234, 5262, 4841, 942, 4413, 4354, 5721, 5784, 443, 5786, 445, 5785,
    444, 1044, 5729, 4350, 5153, 492, 4828, 4842, 4347, 4413, 4354, 5721, 1110, 5161, 741, 5158,
    882, 4504, 3996, 4413, 4354, 5721, 51, 4480, 4347, 4413, 4354, 5721, 5265, 1086, 3948, 4413,
    4354, 5721, 55, 4582, 4403, 5256, 5729, 4350, 1266, 1267, 3954, 3955, 923, 4351, 5459, 4800,
    5729, 4350, 1338, 1238, 5232, 4413, 4354, 5721, 5718, 1416, 702, 3, 353, 472, 5143, 5729,
    4350, 4344, 4170, 10, 692, 4171, 4172, 4596, 4595, 4833, 235, 4542, 5912, 5909, 5910, 5729,
    4350, 30, 5876, 1321, 4413, 4354, 5721, 474, 483, 4486, 712, 4413, 4354, 5721, 4566, 464,
    4811, 4570, 1318, 4822, 4413, 4354, 5721, 1325, 4809, 5114, 4413, 4354, 5721, 83, 85, 82,
    4350, 1311, 5188, 23, 5729, 4350, 4801, 946, 5729, 4350, 4407, 401, 5907, 376, 483, 4413,
    4354, 5721, 4870, 5231, 11, 5258, 4200, 948, 909, 910, 949, 5729, 4350, 370, 1093, 393,
    4855, 5729, 4350, 24, 25, 84, 88, 227, 233, 240, 241, 247, 248, 266, 267, 278,
    281, 360, 369, 384, 402, 403, 498, 499, 686, 693, 734, 883, 931, 933, 1043, 1056,
    1082, 1083, 1121, 1245, 1251, 1257, 1272, 1333, 1339, 1383, 1386, 1388, 1406, 1422, 1429, 3919,
    3920, 3923, 3932, 3937, 3938, 3939, 3976, 4001, 4195, 4203, 4204, 4205, 4343, 4359, 4402, 4511,
    4517, 4535, 4547, 4604, 4764, 4871, 5101, 5112, 5128, 5136, 5174, 5477, 5529, 5533, 5541, 5728,
    5794, 5808, 5970, 5979, 5982, 4345, 4346, 940, 5729, 4350, 1068, 5184, 1073, 213, 457, 3995,
    5729, 4350, 50, 425, 772, 1317, 1412, 1426, 3935, 3972, 4139, 4140, 4177, 4181, 5206, 5479,
    5480, 5482, 5483, 5783, 5813, 4860, 5512, 4184, 3970, 3968, 4537, 4173, 5140, 3971, 4862, 4176,
    1, 5729, 4557, 4338, 1410, 5729, 4350, 1098, 5729, 4350, 4605, 4840, 438, 4506, 4350, 758,
    1058, 1057, 4843, 4350, 5271, 743, 5178, 1101, 4844, 4852, 5729, 4350, 3950, 4161, 4845, 4350,
    39, 1330, 5236, 5906, 41, 40, 4544, 5729, 4350, 5165, 5166, 746, 747, 748, 753, 754,
    744, 5181, 5182, 749, 1102, 1103, 745, 4844, 4852, 5729, 4350, 38, 705, 4350, 430, 465,
    1039, 4580, 4790, 5461, 5729, 4350, 423, 907, 4491, 898, 4335, 4397, 3974, 4589, 5232, 4413,
    4354, 5721, 5509, 5507, 757, 254, 256, 255, 5724, 5508, 4413, 4354, 5721, 766, 5113, 4347,
    4413, 4354, 5721, 61, 63, 64, 65, 66, 67, 68, 69, 70, 62, 4413, 4354, 5721,
    4135, 1054, 432, 5269, 5867, 768, 4413, 4354, 5721, 394, 395, 396, 397, 4413, 4354, 5721,
    400, 473, 4413, 4354, 5721, 1108, 214, 32, 4590, 5782, 4548, 4413, 4354, 5721, 5199, 5167,
    5200, 5729, 4350, 767, 4530, 5729, 4350, 769, 4532, 1277, 5729, 4350, 474, 483, 4486, 4197,
    4413, 4354, 5721, 4545, 5146, 4413, 4354, 5721, 4483, 413, 5535, 462, 221, 1066, 4413, 4354,
    5721, 1414, 950, 4350, 73, 5202, 1128, 945, 881, 459, 4350, 95, 96, 97, 3994, 1229,
    4350, 5104, 467, 4541, 434, 5729, 4350, 5102, 5795, 5501, 5455, 1259, 727, 5729, 4350, 706,
    237, 476, 4413, 4354, 5721, 5116, 4405, 4413, 4354, 5721, 5277, 81, 5133, 4487, 4413, 4350,
    4354, 5721, 4198, 733, 4583, 4581, 456, 4839, 6, 1271, 4585, 4350, 408, 697, 5729, 4350,
    4419, 3952, 5467, 74, 4350, 4562, 5729, 4350, 1268, 3995, 5113, 5729, 4350, 4520, 5805, 4350,
    49, 228, 262, 428, 480, 760, 763, 1084, 1270, 4417, 5183, 5191, 5219, 5222, 5270, 5492,
    5898, 5729, 4350, 922, 943, 885, 5513, 3924, 4391, 4413, 5729, 4350, 1327, 4148, 3998, 489,
    58, 1111, 220, 1405, 4413, 4354, 5721, 390, 917, 5212, 5802, 5803, 4413, 4354, 5721, 4833,
    235, 1427, 4806, 1428, 5729, 4350, 4865, 4866, 4864, 4347, 1310, 1273, 217, 5729, 4350, 5243,
    5549, 4769, 5546, 1304, 5210, 5729, 4350, 4834, 481, 4350, 449, 4492, 4349, 4393, 4493, 4355,
    5729, 4350, 1316, 1313, 1411, 275, 1248, 5729, 4350, 5261, 4136, 455, 5254, 57, 5250, 469,
    399, 271, 270, 4145, 889, 4587, 1038, 392, 415, 920, 4419, 448, 447, 1053, 4835, 5729,
    1088, 5141, 1228, 1332, 1331, 1230, 4132, 219, 4797, 277, 4497, 737, 1112, 4350, 939, 4508,
    5471, 1250, 4149, 3934, 1323, 688, 689, 371, 4162, 4158, 4333, 4521, 1050, 87, 44, 231,
    364, 471, 484, 690, 1045, 1258, 1263, 1324, 1326, 3922, 3931, 4002, 4006, 4157, 4180, 4342,
    4396, 4495, 4788, 5117, 5156, 5157, 5218, 5238, 5474, 5809, 5888, 5895, 1046, 4854, 5149, 5167,
    5504, 5726, 5729, 4350, 1343, 5729, 4350, 5230, 5229, 1063, 1062, 4350, 1092, 4853, 3945, 5729,
    4350, 5244, 5550, 4771, 4770, 1306, 1305, 5548, 5547, 5495, 5494, 5211, 752, 493, 5545, 5729,
    4350, 4804, 4802, 3984, 4805, 4803, 4557, 4338, 252, 454, 494, 1059, 1061, 4130, 5105, 5227,
    5263, 5729, 4350, 421, 4356, 5224, 5729, 4350, 4503, 4502, 3963, 927, 926, 5799, 5800, 4810,
    942, 31, 764, 4824, 1404, 1403, 4413, 4354, 720, 453, 460, 461, 912, 930, 4194, 5729,
    4350, 367, 4488, 5722, 0, 43, 60, 739, 891, 892, 893, 895, 902, 903, 919, 1105,
    1120, 1387, 1399, 3951, 4003, 4005, 4124, 4125, 4142, 4538, 4563, 4575, 4794, 5192, 5484, 5502,
    5814, 5729, 91, 49, 94, 216, 276, 382, 730, 1243, 1255, 4330, 4337, 4548, 4531, 5098,
    5493, 5714, 5729, 4350, 5155, 5154, 5497, 5496, 5510, 257, 4533, 4534, 5179, 5180, 4829, 1076,
    4414, 4350, 3950, 4161, 4845, 253, 5506, 4350, 39, 1330, 5236, 5906, 41, 4544, 4415, 4350,
    5164, 751, 750, 5528, 5523, 5527, 5525, 5526, 5524, 5729, 4350, 7, 222, 4540, 1316, 1315,
    1411, 1248, 5729, 4350, 4833, 235, 4542, 5912, 5909, 5910, 5729, 4350, 1140, 1139, 5757, 4375,
    981, 4680, 1380, 1347, 5757, 4375, 4098, 4101, 4102, 4100, 132, 309, 5827, 580, 5829, 582,
    5828, 581, 1148, 5757, 4375, 5432, 4728, 4443, 5732, 175, 5757, 4375, 1291, 1292, 4047, 4048,
    1014, 4376, 5563, 4875, 4459, 4377, 5743, 5733, 3891, 818, 864, 4755, 5744, 5757, 4375, 4436,
    5066, 5423, 5744, 5757, 4375, 4751, 4750, 5036, 310, 4673, 5952, 5942, 5943, 5757, 4375, 195,
    5404, 194, 4375, 1349, 5369, 130, 4377, 5743, 4883, 1028, 4459, 4377, 5743, 594, 4906, 4744,
    5356, 343, 348, 5385, 5984, 4375, 1378, 5757, 4375, 4008, 4674, 4243, 5428, 4708, 4721, 315,
    4753, 4472, 4743, 122, 5438, 4328, 121, 5437, 4327, 1033, 989, 990, 1034, 5757, 4375, 646,
    5342, 5757, 4375, 513, 1192, 529, 649, 5757, 4375, 24, 25, 84, 88, 227, 233, 240,
    241, 247, 248, 266, 267, 278, 281, 360, 369, 384, 402, 403, 498, 499, 686, 693,
    734, 883, 931, 933, 1043, 1056, 1082, 1083, 1121, 1245, 1251, 1257, 1272, 1333, 1339, 1383,
    1386, 1388, 1406, 1422, 1429, 3919, 3920, 3923, 3932, 3937, 3938, 3939, 3976, 4001, 4195, 4203,
    4204, 4205, 4343, 4359, 4402, 4511, 4517, 4535, 4547, 4604, 4764, 4871, 5101, 5112, 5128, 5136,
    5174, 5477, 5529, 5533, 5541, 5728, 5794, 5808, 5970, 5979, 5982, 4367, 1021, 5757, 4375, 1175,
    5368, 1178, 283, 607, 4114, 5757, 4375, 151, 873, 985, 1008, 1371, 3877, 3940, 4079, 4234,
    4236, 4702, 4716, 1222, 5605, 5615, 5616, 5865, 5757, 4375, 3875, 5757, 4375, 1201, 5757, 4375,
    5090, 4889, 4468, 5093, 5757, 4375, 5452, 5362, 5070, 5077, 5757, 4375, 142, 825, 5757, 4375,
    570, 624, 1136, 4722, 5570, 5757, 4375, 4059, 4700, 4872, 5757, 4375, 1289, 5049, 5052, 5053,
    5050, 5051, 4459, 5757, 4375, 5939, 5757, 4375, 5381, 5354, 5382, 5757, 4375, 135, 137, 318,
    525, 542, 568, 613, 618, 1143, 1366, 4312, 4618, 4757, 5696, 5738, 998, 1016, 5757, 4375,
    867, 4655, 5757, 4375, 868, 4656, 1303, 5757, 4375, 138, 5079, 5303, 5757, 4375, 4620, 5965,
    5423, 5757, 4375, 5555, 517, 816, 1156, 5757, 4375, 3886, 1036, 4375, 187, 5386, 5757, 4375,
    1026, 970, 611, 4375, 4112, 1280, 4375, 3873, 5324, 5021, 5025, 5757, 4375, 5283, 5832, 5637,
    5555, 1290, 843, 5757, 4375, 5097, 5416, 4326, 847, 540, 807, 4459, 4377, 5743, 4320, 4322,
    4321, 5757, 4375, 4474, 4049, 5576, 192, 5757, 4375, 1297, 4114, 5302, 5757, 4375, 4652, 5847,
    4375, 1152, 5354, 5646, 5749, 5349, 5757, 4375, 1009, 1025, 980, 5673, 3929, 4427, 5757, 4375,
    666, 179, 4729, 4726, 606, 851, 5055, 4375, 5036, 310, 3907, 4887, 3916, 5757, 4375, 1348,
    1302, 287, 5757, 4375, 992, 4035, 5373, 5757, 4375, 5047, 656, 4375, 3885, 4920, 4647, 4375,
    591, 4637, 4432, 4638, 4378, 5757, 4375, 5440, 4223, 603, 5430, 178, 5424, 5327, 633, 535,
    346, 345, 5757, 4375, 1379, 5757, 4375, 5413, 5412, 1174, 1173, 4375, 939, 4508, 5471, 1250,
    4149, 3934, 1323, 688, 689, 371, 4162, 4158, 4333, 4521, 1050, 87, 4157, 5218, 484, 1258,
    5117, 44, 3931, 4180, 364, 4788, 5238, 1326, 4342, 4495, 3922, 5888, 471, 5809, 1045, 4396,
    5156, 5895, 5474, 1324, 690, 4002, 4006, 231, 1263, 5157, 1191, 5078, 5757, 4375, 528, 4433,
    4434, 5569, 5757, 4375, 1179, 4457, 5401, 5757, 4375, 833, 601, 592, 593, 507, 4626, 5744,
    4045, 4237, 5643, 871, 984, 5618, 147, 4122, 4672, 5374, 180, 5863, 4882, 5744, 4649, 4060,
    4206, 5835, 5836, 1024, 134, 866, 5009, 202, 150, 94, 286, 351, 524, 846, 1281, 1288,
    4360, 4362, 4678, 4657, 5279, 5620, 5714, 5757, 4375, 3885, 4920, 4375, 5853, 5854, 5856, 5855,
    5857, 5858, 5757, 4375, 5352, 5351, 5629, 5628, 5652, 326, 4658, 4659, 5363, 5364, 5019, 1183,
    4460, 4375, 1184, 5362, 5452, 4660, 5757, 4375, 5036, 310, 4673, 5952, 5942, 5943, 5757, 4375,
    636, 5565, 5757, 4375, 5407, 1169, 5298, 602, 677, 5442, 4222, 1165, 5757, 4375, 557, 5414,
    4379, 5757, 4375, 5962, 5964, 5757, 4375, 914, 1047, 4514, 4558, 5801, 5729, 4350, 687, 422,
    3975, 5186, 5904, 4577, 5134, 5466, 879, 1067, 1390, 1389, 5515, 929, 4597, 5278, 5150, 479,
    3944, 273, 1382, 486, 5889, 4796, 261, 5729, 4350, 4505, 5789, 956, 5729, 4350, 887, 1309,
    1344, 4551, 5489, 5729, 4350, 4395, 5170, 1336, 729, 5729, 442, 5787, 5788, 5729, 4350, 703,
    1269, 3997, 4820, 5729, 4350, 1078, 1079, 1080, 4859, 4869, 1320, 5543, 5487, 5486, 5729, 4350,
    236, 263, 3960, 4133, 5169, 5900, 5729, 4350, 1418, 4418, 3978, 5729, 4350, 1075, 5120, 5491,
    1126, 5729, 4350, 9, 732, 4199, 5257, 5170, 1040, 4350, 45, 363, 725, 4159, 4546, 4588,
    4807, 5204, 5276, 5461, 5538, 5729, 4350, 4555, 389, 913, 4485, 1346, 5722, 4539, 497, 439,
    5208, 5511, 5267, 4868, 1247, 4768, 5266, 5722, 229, 3921, 1335, 3973, 5203, 5554, 5729, 4350,
    1266, 1267, 3954, 3955, 923, 4351, 1392, 4353, 1391, 4352, 5875, 5232, 5729, 4350, 5718, 1416,
    702, 1410, 4564, 5729, 4350, 423, 907, 4491, 4599, 4598, 5729, 4350, 1051, 1109, 3977, 4416,
    5137, 5515, 5729, 4350, 5729, 4350, 238, 482, 4814, 5460, 5729, 4350, 356, 358, 359, 437,
    5729, 4350, 440, 922, 943, 3924, 5513, 5729, 4350, 274, 357, 436, 466, 5729, 4350, 4344,
    4170, 10, 692, 4350, 30, 5876, 1321, 5729, 4350, 5729, 4350, 770, 897, 1239, 1345, 5233,
    5882, 5885, 5729, 4350, 412, 4526, 5729, 4350, 53, 430, 1047, 1244, 4169, 4339, 4340, 4341,
    4580, 4832, 4867, 5103, 5729, 4350, 4612, 4774, 771, 4809, 4857, 5115, 5530, 5163, 250, 4408,
    1325, 5131, 5899, 4851, 4858, 5162, 5542, 5729, 4350, 30, 934, 5876, 5877, 5878, 5879, 5880,
    5729, 4350, 83, 85, 82, 4350, 1311, 5188, 23, 5729, 4350, 694, 878, 928, 1318, 3963,
    4498, 4606, 5517, 5729, 4350, 26, 431, 765, 1125, 1278, 4138, 4154, 4544, 5906, 4350, 5729,
    72, 1107, 5729, 4350, 1090, 4584, 4592, 4201, 5544, 5729, 4350, 5, 4496, 5729, 4350, 4334,
    4147, 4146, 5729, 4350, 5729, 4350, 268, 470, 932, 5468, 4578, 5720, 5106, 5729, 4350, 370,
    1093, 393, 4855, 4179, 5173, 1410, 4151, 5177, 5915, 5729, 4350, 4395, 5170, 5729, 4350, 5729,
    4350, 3966, 3992, 3993, 4350, 213, 215, 245, 457, 1068, 1073, 1127, 1261, 1262, 4826, 5184,
    5729, 4350, 4144, 4567, 5160, 5729, 4350, 50, 59, 425, 772, 1317, 1412, 1426, 3935, 3972,
    4139, 4140, 4177, 4181, 5206, 5479, 5480, 5482, 5483, 5783, 5813, 4860, 5512, 4183, 3970, 3968,
    4537, 4173, 5140, 3971, 4862, 4176, 1, 488, 1319, 1420, 4004, 4141, 4174, 4175, 4519, 4861,
    5123, 5124, 5194, 5195, 5196, 5197, 5463, 5464, 5481, 5868, 5869, 5729, 4557, 4338, 48, 260,
    5148, 5729, 4350, 1106, 1407, 1408, 4131, 4156, 5259, 5520, 5781, 5729, 4350, 354, 355, 766,
    4529, 5729, 4350, 28, 89, 383, 385, 418, 426, 433, 456, 463, 680, 726, 735, 736,
    759, 875, 888, 904, 941, 1070, 1125, 1231, 1314, 1318, 3963, 3964, 4202, 4397, 4410, 4561,
    4798, 4818, 5126, 5135, 5159, 5241, 5461, 5540, 5779, 5797, 5798, 5874, 5887, 5729, 4350, 4605,
    4840, 438, 4506, 5729, 4350, 758, 1058, 1057, 4843, 4350, 5271, 743, 5178, 1101, 4844, 4852,
    1077, 5729, 4350, 3950, 4161, 4845, 4350, 39, 1330, 5236, 5906, 41, 40, 4544, 5729, 4350,
    5165, 5166, 746, 747, 748, 753, 754, 744, 5181, 5182, 749, 1102, 1103, 745, 4844, 4852,
    5729, 4350, 738, 1243, 5518, 5729, 4350, 5165, 5166, 746, 747, 748, 753, 754, 744, 5181,
    5182, 749, 1102, 1103, 745, 4844, 4852, 5272, 5273, 5729, 4350, 238, 440, 922, 943, 3924,
    4391, 5513, 5729, 4350, 4846, 1089, 5729, 4350, 1087, 4812, 4863, 5729, 4350, 723, 894, 1113,
    1114, 1116, 1115, 1117, 1123, 1308, 3936, 4160, 4516, 4819, 5537, 5796, 5871, 5729, 4350, 450,
    728, 4189, 5274, 5729, 4350, 226, 365, 1312, 1401, 5725, 5729, 4350, 387, 921, 5220, 5729,
    4350, 685, 1400, 4556, 4827, 5277, 5729, 4350, 5498, 5499, 4825, 5729, 4350, 4, 56, 230,
    259, 1252, 4823, 4847, 5176, 5532, 5729, 4350, 423, 907, 4491, 951, 1415, 5729, 4350, 709,
    710, 711, 708, 707, 1396, 1397, 1395, 1394, 5729, 4350, 712, 714, 715, 713, 1091, 5145,
    5729, 4350, 937, 936, 938, 935, 5729, 4350, 5226, 916, 1413, 5729, 4350, 950, 952, 954,
    953, 5729, 4350, 374, 375, 373, 372, 5534, 5782, 4591, 5729, 4350, 1256, 4188, 5897, 5729,
    4350, 34, 427, 4394, 4398, 5245, 5883, 5729, 4350, 265, 1069, 1337, 5216, 5217, 5729, 4350,
    5199, 5167, 5200, 4350, 4571, 5485, 42, 1119, 4560, 4512, 5811, 5812, 5729, 4350, 918, 1240,
    4400, 5886, 5729, 4350, 361, 1104, 4479, 4527, 5249, 5729, 4350, 377, 5455, 700, 232, 1055,
    5143, 5187, 5729, 4350, 5472, 5729, 4350, 1260, 5172, 4168, 4543, 4816, 5125, 911, 5729, 4350,
    1254, 3983, 4812, 4787, 5521, 1423, 5729, 4350, 4545, 5146, 5729, 4350, 5234, 12, 15, 18,
    13, 17, 16, 14, 77, 78, 79, 76, 80, 5729, 4350, 496, 1264, 4397, 4509, 5729,
    4350, 1414, 950, 952, 954, 953, 4350, 73, 5202, 1128, 5729, 4350, 680, 4559, 5729, 4350,
    5717, 4772, 4525, 5722, 19, 366, 398, 431, 765, 886, 1060, 1093, 1246, 1342, 3946, 4138,
    4481, 4498, 4549, 4855, 5171, 5237, 5268, 5729, 4350, 420, 1099, 1307, 1328, 1329, 3949, 4155,
    4401, 5539, 5729, 4350, 95, 96, 97, 5551, 5552, 5553, 4350, 420, 1099, 1328, 1329, 3962,
    3999, 4000, 4129, 4155, 5539, 4350, 4552, 716, 5127, 5729, 4350, 3982, 3979, 3980, 5729, 4350,
    3985, 3989, 3990, 3987, 3988, 46, 249, 755, 4331, 4332, 4850, 5114, 5139, 5223, 5253, 5729,
    4350, 36, 1048, 4420, 4421, 5780, 5729, 4350, 258, 386, 411, 4150, 4196, 4545, 4558, 4610,
    4795, 5248, 5251, 5252, 5729, 4350, 237, 476, 706, 5729, 4350, 4358, 4583, 4581, 456, 4839,
    6, 1271, 4585, 4350, 408, 409, 697, 950, 1316, 4153, 4167, 4488, 4834, 5205, 5522, 5729,
    4350, 74, 75, 3952, 3953, 3956, 4419, 5467, 5729, 4350, 4406, 4808, 5729, 4350, 90, 419,
    4562, 681, 5462, 5729, 4350, 5729, 4350, 1268, 3995, 5113, 5729, 4350, 2, 269, 5908, 5729,
    4350, 4520, 5805, 4350, 368, 424, 4565, 4568, 5729, 4350, 251, 762, 3918, 410, 1122, 5264,
    5729, 4350, 238, 440, 922, 943, 3924, 4391, 5513, 5729, 4350, 485, 1089, 4846, 1276, 5214,
    5729, 4350, 487, 5142, 5729, 4350, 490, 4499, 4500, 20, 21, 22, 362, 701, 5151, 5228,
    5729, 4350, 489, 58, 380, 4128, 4193, 4609, 5911, 5729, 4350, 4586, 5531, 5729, 4350, 4602,
    4603, 4600, 4601, 4766, 4767, 4765, 4350, 906, 905, 4836, 5478, 5729, 4350, 388, 877, 876,
    1129, 4837, 4838, 5790, 5729, 4350, 390, 917, 5212, 5255, 5260, 5802, 5803, 5729, 4350, 1310,
    1273, 217, 5729, 4350, 5242, 5209, 5729, 4350, 5243, 5549, 4769, 5546, 1304, 5210, 5729, 4350,
    679, 5896, 4186, 4187, 279, 280, 5973, 5974, 246, 1085, 1253, 4143, 4154, 4164, 4515, 4544,
    5247, 4350, 4126, 5138, 3959, 5252, 4607, 880, 4849, 47, 5729, 4350, 4536, 5476, 47, 880,
    3959, 4126, 4607, 4849, 5138, 5252, 5729, 4350, 5729, 4350, 5261, 4136, 455, 5254, 57, 5250,
    469, 399, 271, 270, 4145, 889, 4587, 1038, 392, 417, 920, 4419, 448, 447, 1053, 4835,
    5729, 1088, 5141, 1228, 1332, 1331, 1230, 4132, 219, 4797, 277, 4497, 737, 1112, 5729, 4350,
    939, 4508, 5471, 1250, 4149, 3934, 1323, 688, 689, 371, 4162, 4158, 4333, 4521, 1050, 87,
    44, 231, 364, 471, 484, 690, 1045, 1258, 1263, 1324, 1326, 3922, 3931, 4002, 4006, 4157,
    4180, 4342, 4396, 4495, 4788, 5117, 5156, 5157, 5218, 5238, 5474, 5809, 5888, 5895, 225, 242,
    391, 5149, 5167, 5100, 5505, 5726, 5870, 5893, 5729, 4350, 5716, 5457, 468, 405, 435, 452,
    1072, 1097, 1124, 1241, 1322, 1341, 1385, 1419, 3957, 3965, 4178, 4192, 4518, 4574, 4791, 4793,
    5185, 5198, 5465, 5903, 5729, 4350, 5230, 5229, 1063, 1062, 5729, 4350, 3917, 5152, 93, 5729,
    4350, 4616, 4613, 4611, 4614, 4617, 4615, 4776, 4773, 4778, 4775, 4779, 4777, 1092, 4853, 3945,
    223, 5729, 4350, 5189, 5190, 5729, 4350, 462, 4792, 5729, 4350, 5201, 4490, 1249, 1414, 950,
    5729, 4350, 446, 1071, 3963, 4392, 5126, 5478, 5515, 5798, 5729, 4350, 244, 477, 4799, 5729,
    4350, 5242, 5901, 5209, 491, 1112, 5729, 4350, 5244, 5550, 4771, 4770, 1306, 1305, 5548, 5547,
    5495, 5494, 5211, 752, 493, 5545, 5729, 4350, 4804, 4802, 3984, 4805, 4803, 441, 3966, 4554,
    924, 5168, 4484, 721, 5729, 4350, 4848, 4528, 354, 5470, 429, 5729, 4350, 441, 243, 721,
    1424, 5729, 4350, 239, 4152, 5144, 5729, 4350, 4608, 5908, 5729, 4350, 4137, 5456, 5519, 5729,
    4350, 4557, 4338, 252, 451, 704, 915, 3933, 4182, 5129, 5225, 5275, 5503, 5729, 4350, 4482,
    5913, 5729, 4350, 224, 264, 944, 1049, 4576, 5240, 5804, 5729, 4350, 884, 5914, 4350, 86,
    446, 695, 724, 726, 1409, 3991, 4127, 4191, 4409, 4830, 4831, 5729, 4350, 475, 1081, 5469,
    5729, 4350, 218, 406, 5246, 5905, 5729, 4350, 3950, 4845, 5723, 756, 453, 721, 722, 4522,
    4523, 4524, 4350, 486, 1118, 1417, 4813, 5810, 5729, 4350, 720, 453, 460, 461, 912, 930,
    4194, 478, 3958, 5729, 4350, 367, 4488, 5722, 1064, 5729, 4350, 0, 43, 60, 739, 891,
    892, 893, 895, 902, 903, 919, 1105, 1120, 1387, 1399, 3951, 4003, 4005, 4124, 4125, 4142,
    4538, 4563, 4575, 4794, 5192, 5484, 5502, 5814, 5729, 37, 458, 1236, 1393, 4163, 1340, 5488,
    5894, 5729, 4350, 33, 29, 691, 5213, 4856, 5729, 4350, 35, 54, 381, 382, 416, 731,
    761, 740, 742, 1046, 1100, 1235, 1242, 1425, 4166, 4572, 4573, 4821, 5099, 5235, 5239, 5729,
    4350, 428, 5215, 5729, 4350, 495, 4348, 1334, 4165, 378, 880, 5729, 4350, 4190, 4489, 4494,
    4550, 5138, 5193, 5221, 4554, 908, 5729, 4350, 1094, 1095, 1274, 1275, 4854, 5872, 5873, 5729,
    4350, 5155, 5154, 5497, 5496, 5510, 257, 4533, 4534, 5179, 5180, 4829, 1076, 4414, 4350, 3950,
    4161, 4845, 253, 5506, 4350, 39, 1330, 5236, 5906, 41, 4544, 4415, 4350, 5164, 751, 750,
    5528, 5523, 5527, 5525, 5526, 5524, 5729, 4350, 5902, 5175, 3961, 5729, 4350, 5164, 751, 750,
    5528, 5523, 5527, 5525, 5526, 5524, 5729, 4350, 1074, 5119, 5490, 5729, 4350, 7, 222, 4540,
    5729, 4350, 7, 222, 4540, 5729, 4350,
};

inline constexpr ClassRow kClasses[kClassCount] = {
    {3247, 3248, kNoSuperclass, 0, 0}, {2427, 2428, 0, 0, 0}, {1966, 1971, 1, 0, 0},
    {1628, 1629, 2, 0, 0}, {1796, 1797, 3, 0, 2}, {1434, 1435, 4, 2, 0},
    {3282, 3283, kNoSuperclass, 2, 4}, {2681, 2682, 6, 6, 0}, {2680, 2683, 7, 6, 1},
    {1884, 1887, 8, 7, 0}, {1436, 1437, 9, 7, 1}, {1443, 1444, 8, 8, 1},
    {1445, 1446, kNoSuperclass, 9, 3}, {3723, 3724, 7, 12, 2}, {3727, 3728, 13, 14, 2},
    {2195, 2196, 14, 16, 1}, {2044, 2045, 15, 17, 0}, {2040, 2041, 16, 17, 0},
    {1450, 1452, 17, 17, 1}, {1453, 1454, kNoSuperclass, 18, 3}, {2048, 2050, 16, 21, 0},
    {2342, 2343, 20, 21, 0}, {1471, 1473, 21, 21, 1}, {2378, 2380, 20, 22, 0},
    {1479, 1481, 23, 22, 1}, {2205, 2206, 20, 23, 0}, {1484, 1486, 25, 23, 1},
    {1489, 1491, 17, 24, 1}, {2094, 2095, 1, 25, 1}, {2008, 2009, 28, 26, 0},
    {1494, 1495, 29, 26, 0}, {2872, 2877, 8, 26, 2}, {1496, 1503, 31, 28, 0},
    {3523, 3524, 0, 28, 3}, {1504, 1505, 33, 31, 0}, {1497, 1498, 34, 31, 0},
    {1499, 1500, 1, 31, 2}, {1501, 1502, 34, 33, 2}, {1506, 1507, 1, 35, 2},
    {1508, 1509, 34, 37, 0}, {1510, 1511, 34, 37, 0}, {1512, 1513, 34, 37, 0},
    {1514, 1515, kNoSuperclass, 37, 4}, {1516, 1517, kNoSuperclass, 41, 6}, {1518, 1519, kNoSuperclass, 47, 5},
    {1520, 1523, kNoSuperclass, 52, 7}, {1521, 1522, kNoSuperclass, 59, 3}, {1524, 1525, kNoSuperclass, 62, 2},
    {1526, 1527, kNoSuperclass, 64, 4}, {2884, 2885, kNoSuperclass, 68, 2}, {1531, 1532, 49, 70, 1},
    {1533, 1534, 49, 71, 1}, {1537, 1538, 50, 72, 1}, {2445, 2446, 8, 73, 0},
    {1543, 1544, 53, 73, 9}, {2736, 2737, 49, 82, 1}, {2467, 2468, 55, 83, 5},
    {1545, 1546, 56, 88, 4}, {2785, 2788, 1, 92, 1}, {1576, 1577, 58, 93, 1},
    {1578, 1579, 58, 94, 1}, {1580, 1581, 58, 95, 2}, {1582, 1584, 3, 97, 5},
    {2180, 2192, 31, 102, 1}, {1639, 1644, 63, 103, 0}, {1592, 1593, 64, 103, 0},
    {1655, 1656, 15, 103, 0}, {1596, 1598, 66, 103, 1}, {1600, 1601, 62, 104, 0},
    {3575, 3577, kNoSuperclass, 104, 4}, {1602, 1603, 69, 108, 2}, {1954, 1955, 1, 110, 1},
    {1604, 1605, 71, 111, 3}, {1608, 1610, 25, 114, 1}, {1614, 1615, 1, 115, 3},
    {1611, 1612, 74, 118, 0}, {1616, 1617, kNoSuperclass, 118, 1}, {1620, 1621, 76, 119, 6},
    {1622, 1623, 76, 125, 3}, {1624, 1625, 76, 128, 6}, {1626, 1627, 79, 134, 1},
    {3536, 3546, 1, 135, 0}, {1630, 1631, 81, 135, 0}, {1632, 1633, 1, 135, 4},
    {2447, 2448, 1, 139, 2}, {1634, 1635, 84, 141, 1}, {3398, 3399, 31, 142, 2},
    {1638, 1657, 86, 144, 3}, {1640, 1641, 64, 147, 0}, {1645, 1646, 88, 147, 0},
    {1650, 1651, 64, 147, 1}, {1652, 1654, 66, 148, 1}, {1658, 1659, 86, 149, 1},
    {1676, 1677, 55, 150, 6}, {2350, 2352, 20, 156, 0}, {1683, 1685, 94, 156, 1},
    {2369, 2371, 20, 157, 0}, {1688, 1690, 96, 157, 1}, {1698, 1700, 96, 158, 1},
    {1701, 1702, kNoSuperclass, 159, 3}, {2805, 2808, 1, 162, 0}, {1703, 1704, 100, 162, 1},
    {1711, 1720, 1, 163, 4}, {1712, 1713, 102, 167, 0}, {1714, 1715, 103, 167, 1},
    {1716, 1717, 102, 168, 1}, {1718, 1719, 105, 169, 2}, {1721, 1722, 51, 171, 1},
    {2312, 2315, 63, 172, 0}, {2316, 2317, 108, 172, 0}, {2122, 2123, 109, 172, 1},
    {1723, 1724, 110, 173, 2}, {1731, 1733, 25, 175, 1}, {1818, 1819, 2, 176, 1},
    {1739, 1740, 113, 177, 1}, {1743, 1744, 55, 178, 1}, {1741, 1742, 115, 179, 1},
    {1749, 1750, kNoSuperclass, 180, 4}, {1751, 1752, kNoSuperclass, 184, 3}, {1753, 1754, kNoSuperclass, 187, 2},
    {1757, 1760, kNoSuperclass, 189, 1}, {1758, 1759, kNoSuperclass, 190, 1}, {2256, 2257, kNoSuperclass, 191, 3},
    {1761, 1762, 122, 194, 1}, {3688, 3689, 0, 195, 0}, {1820, 1821, 124, 195, 1},
    {1763, 1764, 125, 196, 0}, {1768, 1770, 25, 196, 1}, {1775, 1776, kNoSuperclass, 197, 1},
    {1771, 1772, 128, 198, 3}, {1777, 1778, 64, 201, 0}, {1781, 1783, 66, 201, 1},
    {2907, 2922, kNoSuperclass, 202, 2}, {1791, 1792, 132, 204, 2}, {1800, 1801, 1, 206, 3},
    {1802, 1803, 49, 209, 2}, {2365, 2366, 20, 211, 0}, {1806, 1808, 136, 211, 1},
    {1811, 1813, 25, 212, 1}, {1814, 1817, 53, 213, 0}, {1815, 1816, 9, 213, 2},
    {1827, 1828, kNoSuperclass, 215, 0}, {1824, 1825, 141, 215, 2}, {1831, 1832, 141, 217, 2},
    {1829, 1830, 143, 219, 3}, {1833, 1834, 141, 222, 3}, {1835, 1836, 141, 225, 2},
    {1842, 1848, kNoSuperclass, 227, 7}, {1843, 1844, kNoSuperclass, 234, 5}, {1845, 1846, kNoSuperclass, 239, 2},
    {1852, 1854, kNoSuperclass, 241, 4}, {3253, 3259, 8, 245, 0}, {1872, 1873, 151, 245, 4},
    {1857, 1858, 152, 249, 0}, {1862, 1863, 152, 249, 2}, {1867, 1868, 152, 251, 0},
    {2675, 2676, kNoSuperclass, 251, 2}, {1881, 1882, 156, 253, 1}, {1890, 1892, 17, 254, 1},
    {1893, 1894, 156, 255, 2}, {1899, 1901, 25, 257, 1}, {1904, 1906, 25, 258, 1},
    {1911, 1912, kNoSuperclass, 259, 3}, {1918, 1919, 9, 262, 0}, {1929, 1930, 9, 262, 8},
    {1933, 1934, 43, 270, 2}, {1940, 1941, 64, 272, 1}, {1942, 1944, 66, 273, 1},
    {1945, 1946, 55, 274, 12}, {1947, 1948, 55, 286, 9}, {1949, 1950, 152, 295, 0},
    {3364, 3365, 1, 295, 0}, {1956, 1957, 171, 295, 1}, {1959, 1960, kNoSuperclass, 296, 5},
    {1961, 1962, 64, 301, 0}, {1963, 1965, 66, 301, 1}, {1967, 1968, 82, 302, 3},
    {2859, 2862, kNoSuperclass, 305, 1}, {1973, 1980, 177, 306, 3}, {1974, 1977, kNoSuperclass, 309, 2},
    {1975, 1976, kNoSuperclass, 311, 3}, {1978, 1979, kNoSuperclass, 314, 2}, {1986, 1988, 21, 316, 1},
    {1990, 1991, kNoSuperclass, 317, 2}, {1992, 1993, 1, 319, 2}, {1994, 1995, 49, 321, 3},
    {1996, 2000, kNoSuperclass, 324, 3}, {1997, 1998, kNoSuperclass, 327, 2}, {2003, 2004, 29, 329, 0},
    {2096, 2097, kNoSuperclass, 329, 4}, {2005, 2006, 189, 333, 0}, {2007, 2010, 35, 333, 0},
    {3637, 3638, 40, 333, 1}, {2011, 2012, 192, 334, 1}, {2014, 2015, 189, 335, 0},
    {2016, 2017, kNoSuperclass, 335, 7}, {2018, 2019, 1, 342, 1}, {2186, 2187, 63, 343, 0},
    {2023, 2024, 197, 343, 0}, {2188, 2189, 15, 343, 0}, {2025, 2027, 199, 343, 0},
    {2042, 2043, 63, 343, 0}, {2046, 2047, 201, 343, 0}, {2031, 2032, 202, 343, 0},
    {2033, 2035, 20, 343, 1}, {2038, 2039, 201, 344, 1}, {2823, 2825, 31, 345, 0},
    {2051, 2054, 206, 345, 1}, {2060, 2061, kNoSuperclass, 346, 3}, {2062, 2063, kNoSuperclass, 349, 17},
    {2064, 2065, kNoSuperclass, 366, 3}, {2066, 2067, 122, 369, 0}, {2071, 2072, 64, 369, 2},
    {2914, 2915, 6, 371, 0}, {2930, 2931, 213, 371, 0}, {2075, 2076, 214, 371, 11},
    {2081, 2082, 214, 382, 5}, {2086, 2088, 14, 387, 4}, {2834, 2835, kNoSuperclass, 391, 1},
    {2828, 2829, 218, 392, 0}, {2098, 2099, 219, 392, 0}, {2830, 2831, 218, 392, 0},
    {2100, 2101, 221, 392, 0}, {2846, 2847, 218, 392, 0}, {2102, 2103, 223, 392, 0},
    {2106, 2108, 94, 392, 1}, {2111, 2113, 96, 393, 1}, {2383, 2384, 20, 394, 0},
    {2116, 2118, 227, 394, 1}, {2119, 2124, 124, 395, 2}, {2120, 2121, 229, 397, 2},
    {2565, 2566, 124, 399, 0}, {2125, 2126, 231, 399, 1}, {2129, 2131, 23, 400, 1},
    {2340, 2341, 202, 401, 0}, {2138, 2140, 234, 401, 2}, {2374, 2375, 20, 403, 0},
    {2143, 2145, 236, 403, 1}, {2148, 2150, 25, 404, 1}, {2151, 2153, 23, 405, 1},
    {2156, 2158, 25, 406, 1}, {2161, 2163, 21, 407, 1}, {2207, 2208, 214, 408, 2},
    {2167, 2168, 242, 410, 8}, {3593, 3599, 53, 418, 0}, {2171, 2172, 244, 418, 0},
    {2173, 2174, 63, 418, 0}, {2181, 2182, 63, 418, 2}, {2193, 2194, 214, 420, 2},
    {2197, 2198, 81, 422, 1}, {2199, 2200, 113, 423, 2}, {2201, 2202, 55, 425, 2},
    {2203, 2204, 202, 427, 0}, {2221, 2222, 43, 427, 3}, {2224, 2225, 63, 430, 0},
    {2227, 2228, 9, 430, 0}, {2232, 2234, 25, 430, 1}, {2237, 2239, 25, 431, 1},
    {2619, 2620, kNoSuperclass, 432, 1}, {2248, 2249, 258, 433, 3}, {2265, 2266, 122, 436, 0},
    {2269, 2270, 122, 436, 0}, {2271, 2272, 122, 436, 0}, {2273, 2274, 122, 436, 0},
    {3578, 3579, 171, 436, 2}, {2275, 2276, 264, 438, 2}, {2279, 2284, 124, 440, 1},
    {2280, 2281, 1, 441, 1}, {2282, 2283, 124, 442, 2}, {2285, 2286, 268, 444, 0},
    {2287, 2288, 266, 444, 2}, {2575, 2576, 171, 446, 1}, {2289, 2290, 271, 447, 0},
    {2291, 2292, 271, 447, 1}, {3438, 3439, kNoSuperclass, 448, 1}, {2293, 2294, 274, 449, 6},
    {2303, 2305, 136, 455, 1}, {2307, 2308, 197, 456, 0}, {2309, 2311, 199, 456, 0},
    {2313, 2314, 108, 456, 0}, {2318, 2321, 177, 456, 1}, {2319, 2320, 1, 457, 5},
    {2322, 2323, 1, 462, 1}, {2324, 2325, 1, 463, 3}, {2328, 2330, 227, 466, 1},
    {2335, 2337, 23, 467, 1}, {2348, 2349, 202, 468, 0}, {2355, 2357, 17, 468, 1},
    {2360, 2362, 21, 469, 1}, {2363, 2364, 202, 470, 0}, {2367, 2368, 202, 470, 0},
    {2372, 2373, 202, 470, 0}, {2376, 2377, 202, 470, 0}, {2381, 2382, 202, 470, 0},
    {2385, 2386, 214, 470, 15}, {2389, 2390, 64, 485, 1}, {2394, 2395, 258, 486, 4},
    {2396, 2397, 63, 490, 0}, {2398, 2399, 15, 490, 0}, {2405, 2406, 9, 490, 0},
    {2407, 2409, 298, 490, 1}, {2410, 2412, 23, 491, 1}, {2413, 2414, 258, 492, 3},
    {2886, 2887, kNoSuperclass, 495, 2}, {2415, 2416, 303, 497, 5}, {2431, 2432, 1, 502, 1},
    {2422, 2423, 305, 503, 0}, {3244, 3245, kNoSuperclass, 503, 2}, {2425, 2426, 307, 505, 4},
    {2429, 2430, 308, 509, 4}, {2434, 2437, 31, 513, 3}, {2435, 2436, kNoSuperclass, 516, 3},
    {2684, 2685, kNoSuperclass, 519, 0}, {2442, 2443, 312, 519, 2}, {2452, 2454, 25, 521, 1},
    {2459, 2461, 25, 522, 1}, {2465, 2466, 258, 523, 5}, {2469, 2470, 69, 528, 1},
    {2491, 2492, 53, 529, 6}, {3678, 3680, kNoSuperclass, 535, 8}, {2494, 2495, 319, 543, 1},
    {2496, 2497, kNoSuperclass, 544, 2}, {2503, 2505, 94, 546, 1}, {2507, 2508, 55, 547, 8},
    {2509, 2510, 152, 555, 1}, {2518, 2520, 23, 556, 1}, {2526, 2527, kNoSuperclass, 557, 5},
    {2528, 2529, 122, 562, 0}, {2531, 2532, kNoSuperclass, 562, 3}, {2536, 2538, 23, 565, 1},
    {2539, 2540, kNoSuperclass, 566, 2}, {2541, 2548, 1, 568, 4}, {2542, 2543, 331, 572, 0},
    {2544, 2545, 331, 572, 1}, {2546, 2547, 331, 573, 6}, {2549, 2550, 331, 579, 5},
    {2551, 2552, 335, 584, 4}, {2553, 2556, 2, 588, 2}, {2557, 2558, 29, 590, 0},
    {2560, 2561, 312, 590, 2}, {2562, 2563, kNoSuperclass, 592, 5}, {2583, 2584, 0, 597, 2},
    {2585, 2598, kNoSuperclass, 599, 1}, {2586, 2587, kNoSuperclass, 600, 2}, {2878, 2879, kNoSuperclass, 602, 3},
    {2594, 2595, 344, 605, 1}, {2599, 2600, kNoSuperclass, 606, 3}, {2601, 2602, kNoSuperclass, 609, 2},
    {2603, 2604, kNoSuperclass, 611, 4}, {2607, 2608, kNoSuperclass, 615, 1}, {2625, 2626, kNoSuperclass, 616, 2},
    {2634, 2635, 258, 618, 5}, {2627, 2628, 351, 623, 6}, {2629, 2630, 277, 629, 2},
    {2631, 2633, 278, 631, 0}, {2636, 2637, 351, 631, 7}, {2643, 2644, 64, 638, 0},
    {2647, 2649, 66, 638, 1}, {2650, 2654, 147, 639, 3}, {2662, 2663, kNoSuperclass, 642, 1},
    {2667, 2669, 25, 643, 1}, {2870, 2871, 8, 644, 0}, {3613, 3615, 361, 644, 5},
    {2672, 2673, 362, 649, 3}, {2689, 2691, 147, 652, 4}, {2701, 2702, 11, 656, 1},
    {2704, 2705, 2, 657, 3}, {2706, 2707, 2, 660, 4}, {2708, 2709, 1, 664, 1},
    {2710, 2711, 125, 665, 0}, {2712, 2713, 109, 665, 0}, {2717, 2718, 258, 665, 9},
    {2719, 2720, 362, 674, 1}, {2721, 2722, kNoSuperclass, 675, 5}, {2723, 2724, kNoSuperclass, 680, 4},
    {2725, 2726, 229, 684, 2}, {2731, 2733, 23, 686, 1}, {2734, 2735, kNoSuperclass, 687, 8},
    {2738, 2739, 124, 695, 1}, {2742, 2743, 9, 696, 1}, {2748, 2749, 214, 697, 5},
    {2751, 2752, 9, 702, 1}, {2754, 2757, kNoSuperclass, 703, 8}, {2755, 2756, kNoSuperclass, 711, 3},
    {2763, 2764, kNoSuperclass, 714, 2}, {2760, 2761, 384, 716, 4}, {2765, 2766, 384, 720, 1},
    {2767, 2769, 64, 721, 2}, {2775, 2777, 94, 723, 1}, {2780, 2782, 96, 724, 1},
    {2783, 2784, 69, 725, 4}, {2791, 2792, 1, 729, 2}, {2789, 2790, 391, 731, 1},
    {2793, 2794, 249, 732, 0}, {2795, 2796, 64, 732, 0}, {2799, 2801, 66, 732, 1},
    {2811, 2812, 100, 733, 2}, {2813, 2814, 100, 735, 3}, {2815, 2816, 231, 738, 1},
    {2817, 2818, 84, 739, 2}, {2821, 2822, 3, 741, 1}, {2826, 2827, 19, 742, 7},
    {2842, 2843, 218, 749, 0}, {2832, 2833, 402, 749, 0}, {2836, 2837, 402, 749, 0},
    {2844, 2845, 402, 749, 0}, {2851, 2852, kNoSuperclass, 749, 4}, {2855, 2856, 406, 753, 4},
    {2860, 2861, kNoSuperclass, 757, 1}, {2865, 2866, 361, 758, 3}, {2873, 2874, 344, 761, 0},
    {2882, 2883, 258, 761, 4}, {2889, 2890, 8, 765, 4}, {2893, 2894, 9, 769, 3},
    {2895, 2896, 9, 772, 2}, {2902, 2903, 35, 774, 0}, {2904, 2905, 279, 774, 0},
    {3339, 3340, 132, 774, 0}, {2910, 2911, 417, 774, 3}, {2912, 2913, kNoSuperclass, 777, 4},
    {2916, 2917, kNoSuperclass, 781, 5}, {2918, 2919, 417, 786, 2}, {2920, 2921, kNoSuperclass, 788, 3},
    {2925, 2926, 417, 791, 2}, {2927, 2928, 417, 793, 2}, {2929, 2932, 214, 795, 1},
    {2936, 2937, 417, 796, 2}, {2939, 2940, 417, 798, 5}, {2952, 2954, 21, 803, 1},
    {2955, 2957, 31, 804, 2}, {2961, 2963, 136, 806, 1}, {2967, 2968, 386, 807, 1},
    {2969, 2970, 386, 808, 1}, {2971, 2972, 386, 809, 1}, {2976, 2977, 386, 810, 1},
    {2978, 2979, 386, 811, 1}, {2980, 2981, 386, 812, 1}, {2982, 2983, 29, 813, 0},
    {2984, 2985, 64, 813, 1}, {2986, 2988, 66, 814, 1}, {2989, 2995, 64, 815, 1},
    {2990, 2991, 64, 816, 0}, {2992, 2994, 66, 816, 1}, {3003, 3004, 68, 817, 1},
    {3007, 3008, 55, 818, 2}, {3005, 3006, 444, 820, 3}, {3009, 3010, 71, 823, 3},
    {3011, 3012, 82, 826, 7}, {3036, 3037, kNoSuperclass, 833, 4}, {3039, 3040, 319, 837, 2},
    {3041, 3042, kNoSuperclass, 839, 6}, {3043, 3044, 214, 845, 2}, {3052, 3053, 88, 847, 1},
    {3045, 3046, 452, 848, 5}, {3056, 3057, 452, 853, 8}, {3237, 3238, 6, 861, 0},
    {3163, 3164, 455, 861, 2}, {3065, 3070, 456, 863, 0}, {3077, 3082, 455, 863, 2},
    {3089, 3090, 458, 865, 1}, {3085, 3086, 459, 866, 1}, {3087, 3088, 458, 867, 2},
    {3091, 3094, 458, 869, 1}, {3095, 3096, 458, 870, 2}, {3097, 3098, 458, 872, 1},
    {3099, 3100, 459, 873, 0}, {3101, 3102, 458, 873, 1}, {3105, 3116, 455, 874, 1},
    {3106, 3107, 467, 875, 1}, {3108, 3109, 467, 876, 1}, {3110, 3111, 467, 877, 1},
    {3112, 3113, 467, 878, 2}, {3114, 3115, 467, 880, 1}, {3117, 3118, 467, 881, 1},
    {3119, 3120, 467, 882, 1}, {3121, 3122, 467, 883, 3}, {3127, 3130, 455, 886, 0},
    {3128, 3129, 476, 886, 3}, {3131, 3132, 477, 889, 4}, {3133, 3134, 476, 893, 2},
    {3135, 3136, 476, 895, 3}, {3137, 3138, 476, 898, 2}, {3139, 3140, 476, 900, 2},
    {3141, 3142, 476, 902, 6}, {3143, 3144, 483, 908, 1}, {3145, 3146, 477, 909, 2},
    {3147, 3148, 476, 911, 2}, {3157, 3158, 476, 913, 2}, {3159, 3160, 476, 915, 2},
    {3165, 3174, 455, 917, 1}, {3168, 3169, 489, 918, 1}, {3172, 3173, 489, 919, 1},
    {3175, 3176, 476, 920, 2}, {3177, 3178, 476, 922, 2}, {3181, 3182, 476, 924, 5},
    {3189, 3194, 456, 929, 0}, {3205, 3206, 461, 929, 0}, {3207, 3208, 490, 929, 1},
    {3211, 3212, 476, 930, 2}, {3213, 3214, 476, 932, 2}, {3217, 3218, 459, 934, 0},
    {3221, 3222, 476, 934, 4}, {3223, 3224, 476, 938, 2}, {3225, 3230, 476, 940, 5},
    {3233, 3234, 476, 945, 2}, {3239, 3240, kNoSuperclass, 947, 2}, {3243, 3246, kNoSuperclass, 949, 4},
    {3249, 3250, kNoSuperclass, 953, 2}, {3264, 3265, 264, 955, 2}, {3269, 3270, 303, 957, 5},
    {3271, 3272, 71, 962, 2}, {3273, 3274, 71, 964, 2}, {3277, 3278, 64, 966, 1},
    {3284, 3285, 110, 967, 1}, {3286, 3287, 444, 968, 1}, {3289, 3290, 156, 969, 2},
    {3294, 3296, 23, 971, 1}, {3297, 3298, 9, 972, 18}, {3303, 3304, kNoSuperclass, 990, 3},
    {3305, 3306, kNoSuperclass, 993, 6}, {3308, 3309, 1, 999, 3}, {3312, 3314, 17, 1002, 1},
    {3316, 3320, 9, 1003, 2}, {3317, 3318, 214, 1005, 4}, {3327, 3328, kNoSuperclass, 1009, 5},
    {3329, 3330, 506, 1014, 0}, {3331, 3332, 525, 1014, 0}, {3333, 3334, 1, 1014, 1},
    {3346, 3347, 86, 1015, 5}, {3348, 3351, 64, 1020, 1}, {3354, 3356, 66, 1021, 1},
    {3357, 3358, 274, 1022, 3}, {3366, 3367, 214, 1025, 3}, {3369, 3370, 214, 1028, 3},
    {3371, 3379, 86, 1031, 2}, {3376, 3378, 25, 1033, 1}, {3380, 3383, 9, 1034, 5},
    {3387, 3388, 214, 1039, 10}, {3400, 3401, 15, 1049, 0}, {3389, 3391, 538, 1049, 1},
    {3407, 3408, 71, 1050, 1}, {3415, 3417, 23, 1051, 1}, {3418, 3424, 64, 1052, 1},
    {3419, 3420, 64, 1053, 4}, {3421, 3423, 66, 1057, 1}, {3433, 3434, 31, 1058, 2},
    {3431, 3432, 545, 1060, 2}, {3435, 3436, 244, 1062, 4}, {3454, 3455, 31, 1066, 0},
    {3437, 3440, 548, 1066, 1}, {3444, 3445, 549, 1067, 0}, {3486, 3487, 548, 1067, 0},
    {3446, 3447, 551, 1067, 1}, {3449, 3450, 552, 1068, 0}, {3456, 3457, 546, 1068, 1},
    {3458, 3459, 554, 1069, 2}, {3460, 3467, kNoSuperclass, 1071, 1}, {3465, 3466, 53, 1072, 5},
    {3482, 3483, 556, 1077, 0}, {3468, 3469, 558, 1077, 6}, {3472, 3473, 558, 1083, 3},
    {3474, 3477, 558, 1086, 6}, {3475, 3476, 561, 1092, 1}, {3478, 3479, 558, 1093, 6},
    {3480, 3481, 563, 1099, 1}, {3484, 3485, 558, 1100, 3}, {3488, 3489, 546, 1103, 1},
    {3490, 3491, 566, 1104, 2}, {3492, 3493, 546, 1106, 0}, {3494, 3495, 549, 1106, 0},
    {3500, 3501, 545, 1106, 0}, {3496, 3497, 570, 1106, 0}, {3498, 3499, 304, 1106, 16},
    {3502, 3503, 53, 1122, 3}, {3504, 3505, 572, 1125, 4}, {3509, 3510, 549, 1129, 0},
    {3511, 3512, 551, 1129, 2}, {3514, 3515, 576, 1131, 2}, {3519, 3520, 28, 1133, 0},
    {3521, 3522, 506, 1133, 0}, {3525, 3526, 579, 1133, 0}, {3527, 3528, 152, 1133, 2},
    {3534, 3535, 229, 1135, 1}, {3539, 3540, 264, 1136, 4}, {3584, 3585, 81, 1140, 2},
    {3547, 3548, 584, 1142, 2}, {3549, 3550, 584, 1144, 1}, {3559, 3560, 177, 1145, 2},
    {3561, 3562, kNoSuperclass, 1147, 4}, {3565, 3566, kNoSuperclass, 1151, 2}, {3569, 3570, kNoSuperclass, 1153, 1},
    {3567, 3568, 590, 1154, 8}, {3573, 3574, kNoSuperclass, 1162, 1}, {3580, 3581, 171, 1163, 5},
    {3588, 3590, 21, 1168, 1}, {3591, 3592, 177, 1169, 1}, {3596, 3598, 298, 1170, 0},
    {3600, 3601, 55, 1170, 10}, {3602, 3605, kNoSuperclass, 1180, 2}, {3606, 3607, kNoSuperclass, 1182, 2},
    {3610, 3612, 236, 1184, 1}, {3625, 3626, 19, 1185, 5}, {3627, 3633, 452, 1190, 8},
    {3628, 3629, 452, 1198, 0}, {3643, 3644, 1, 1198, 3}, {3645, 3646, 604, 1201, 2},
    {3648, 3653, 177, 1203, 3}, {3649, 3650, 223, 1206, 5}, {3651, 3652, kNoSuperclass, 1211, 2},
    {3654, 3655, kNoSuperclass, 1213, 7}, {3656, 3657, kNoSuperclass, 1220, 5}, {3662, 3665, kNoSuperclass, 1225, 0},
    {3663, 3664, 611, 1225, 2}, {3666, 3667, 611, 1227, 1}, {3668, 3669, kNoSuperclass, 1228, 1},
    {3674, 3675, 258, 1229, 4}, {3681, 3682, kNoSuperclass, 1233, 2}, {3683, 3684, 9, 1235, 3},
    {3686, 3687, kNoSuperclass, 1238, 1}, {3690, 3691, 525, 1239, 0}, {3698, 3700, 25, 1239, 1},
    {3702, 3703, 63, 1240, 3}, {3704, 3706, 15, 1243, 1}, {3707, 3708, 55, 1244, 4},
    {3713, 3714, 3, 1248, 5}, {3718, 3720, 25, 1253, 1}, {3721, 3722, 368, 1254, 1},
    {3731, 3732, 55, 1255, 8}, {3733, 3734, kNoSuperclass, 1263, 1}, {3745, 3747, 25, 1264, 1},
    {3752, 3754, 21, 1265, 1}, {3755, 3756, 1, 1266, 2}, {3757, 3760, 124, 1268, 0},
    {3758, 3759, kNoSuperclass, 1268, 2}, {3761, 3762, 231, 1270, 1}, {3763, 3764, 632, 1271, 1},
    {3767, 3769, 200, 1272, 1}, {3770, 3771, 63, 1273, 0}, {3772, 3773, kNoSuperclass, 1273, 2},
    {3781, 3784, 64, 1275, 0}, {3785, 3786, 639, 1275, 0}, {3787, 3789, 66, 1275, 1},
    {3792, 3794, 23, 1276, 1}, {3795, 3796, 258, 1277, 7}, {3797, 3798, 64, 1284, 2},
    {3801, 3802, 214, 1286, 9}, {3807, 3808, 214, 1295, 5}, {3812, 3814, 14, 1300, 4},
    {3823, 3824, 9, 1304, 10}, {3830, 3831, 648, 1314, 0}, {3834, 3837, 648, 1314, 0},
    {3848, 3849, 55, 1314, 6}, {3850, 3851, 53, 1320, 0}, {3247, 3248, kNoSuperclass, 1320, 0},
    {2427, 2428, 653, 1320, 0}, {1966, 1971, 654, 1320, 0}, {1628, 1629, 655, 1320, 0},
    {1796, 1797, 656, 1320, 2}, {1434, 1435, 657, 1322, 0}, {3282, 3283, kNoSuperclass, 1322, 4},
    {2680, 2683, 659, 1326, 1}, {1884, 1887, 660, 1327, 0}, {1436, 1437, 661, 1327, 1},
    {1443, 1444, 660, 1328, 1}, {1445, 1446, kNoSuperclass, 1329, 3}, {2914, 2915, 659, 1332, 0},
    {3723, 3724, 665, 1332, 2}, {3727, 3728, 666, 1334, 2}, {2195, 2196, 667, 1336, 1},
    {2044, 2045, 668, 1337, 0}, {2040, 2041, 669, 1337, 0}, {1450, 1452, 670, 1337, 1},
    {1453, 1454, kNoSuperclass, 1338, 3}, {2048, 2050, 669, 1341, 0}, {2342, 2343, 673, 1341, 0},
    {1471, 1473, 674, 1341, 1}, {2378, 2380, 673, 1342, 0}, {1479, 1481, 676, 1342, 1},
    {2205, 2206, 673, 1343, 0}, {1484, 1486, 678, 1343, 1}, {1489, 1491, 670, 1344, 1},
    {2094, 2095, 654, 1345, 1}, {2008, 2009, 681, 1346, 0}, {1494, 1495, 682, 1346, 0},
    {2872, 2877, 660, 1346, 2}, {1496, 1503, 684, 1348, 0}, {3523, 3524, 653, 1348, 3},
    {1504, 1505, 686, 1351, 0}, {1497, 1498, 687, 1351, 0}, {1499, 1500, 654, 1351, 1},
    {1501, 1502, 687, 1352, 1}, {1508, 1509, 687, 1353, 0}, {1510, 1511, 687, 1353, 0},
    {1512, 1513, 687, 1353, 0}, {1514, 1515, kNoSuperclass, 1353, 4}, {1516, 1517, kNoSuperclass, 1357, 6},
    {1518, 1519, kNoSuperclass, 1363, 5}, {1520, 1523, kNoSuperclass, 1368, 7}, {1521, 1522, kNoSuperclass, 1375, 3},
    {1524, 1525, kNoSuperclass, 1378, 2}, {1526, 1527, kNoSuperclass, 1380, 4}, {2884, 2885, kNoSuperclass, 1384, 2},
    {1531, 1532, 701, 1386, 1}, {1533, 1534, 701, 1387, 1}, {1537, 1538, 702, 1388, 1},
    {2445, 2446, 660, 1389, 0}, {1543, 1544, 705, 1389, 9}, {2736, 2737, 701, 1398, 1},
    {2467, 2468, 707, 1399, 5}, {1545, 1546, 708, 1404, 4}, {2785, 2788, 654, 1408, 1},
    {1576, 1577, 710, 1409, 1}, {1578, 1579, 710, 1410, 1}, {1580, 1581, 710, 1411, 2},
    {1582, 1584, 656, 1413, 5}, {2180, 2192, 684, 1418, 1}, {1639, 1644, 715, 1419, 0},
    {1592, 1593, 716, 1419, 0}, {1655, 1656, 668, 1419, 0}, {1596, 1598, 718, 1419, 1},
    {1600, 1601, 714, 1420, 0}, {1608, 1610, 678, 1420, 1}, {1614, 1615, 654, 1421, 3},
    {1611, 1612, 722, 1424, 0}, {1616, 1617, kNoSuperclass, 1424, 1}, {1620, 1621, 724, 1425, 6},
    {1622, 1623, 724, 1431, 3}, {1624, 1625, 724, 1434, 6}, {1626, 1627, 727, 1440, 1},
    {3536, 3546, 654, 1441, 0}, {1630, 1631, 729, 1441, 0}, {1632, 1633, 654, 1441, 4},
    {2447, 2448, 654, 1445, 2}, {1634, 1635, 732, 1447, 1}, {3398, 3399, 684, 1448, 2},
    {1638, 1657, 734, 1450, 3}, {1640, 1641, 716, 1453, 0}, {1642, 1643, 718, 1453, 0},
    {1645, 1646, 736, 1453, 0}, {1650, 1651, 716, 1453, 1}, {1658, 1659, 734, 1454, 1},
    {1676, 1677, 707, 1455, 6}, {2350, 2352, 673, 1461, 0}, {1683, 1685, 742, 1461, 1},
    {2369, 2371, 673, 1462, 0}, {1688, 1690, 744, 1462, 1}, {1698, 1700, 744, 1463, 1},
    {1701, 1702, kNoSuperclass, 1464, 3}, {2805, 2808, 654, 1467, 0}, {1703, 1704, 748, 1467, 1},
    {1711, 1720, 654, 1468, 4}, {1712, 1713, 750, 1472, 0}, {1714, 1715, 751, 1472, 1},
    {1716, 1717, 750, 1473, 1}, {1718, 1719, 753, 1474, 2}, {2312, 2315, 715, 1476, 0},
    {2316, 2317, 755, 1476, 0}, {2122, 2123, 756, 1476, 1}, {1723, 1724, 757, 1477, 2},
    {1731, 1733, 678, 1479, 1}, {1818, 1819, 655, 1480, 1}, {1739, 1740, 760, 1481, 1},
    {1743, 1744, 707, 1482, 1}, {1741, 1742, 762, 1483, 1}, {1749, 1750, kNoSuperclass, 1484, 4},
    {1751, 1752, kNoSuperclass, 1488, 3}, {1753, 1754, kNoSuperclass, 1491, 2}, {1757, 1760, kNoSuperclass, 1493, 1},
    {1758, 1759, kNoSuperclass, 1494, 1}, {2256, 2257, kNoSuperclass, 1495, 3}, {1761, 1762, 769, 1498, 1},
    {3688, 3689, 653, 1499, 0}, {1820, 1821, 771, 1499, 1}, {1763, 1764, 772, 1500, 0},
    {1768, 1770, 678, 1500, 1}, {1775, 1776, kNoSuperclass, 1501, 0}, {1771, 1772, 775, 1501, 3},
    {1777, 1778, 716, 1504, 0}, {1781, 1783, 718, 1504, 1}, {2907, 2922, kNoSuperclass, 1505, 2},
    {1791, 1792, 779, 1507, 2}, {1800, 1801, 654, 1509, 3}, {1802, 1803, 701, 1512, 2},
    {2365, 2366, 673, 1514, 0}, {1806, 1808, 783, 1514, 1}, {1811, 1813, 678, 1515, 1},
    {1814, 1817, 705, 1516, 0}, {1815, 1816, 661, 1516, 2}, {1827, 1828, kNoSuperclass, 1518, 0},
    {1824, 1825, 788, 1518, 2}, {1831, 1832, 788, 1520, 2}, {1833, 1834, 788, 1522, 3},
    {1835, 1836, 788, 1525, 2}, {1842, 1848, kNoSuperclass, 1527, 7}, {1843, 1844, kNoSuperclass, 1534, 5},
    {1845, 1846, kNoSuperclass, 1539, 2}, {1852, 1854, kNoSuperclass, 1541, 4}, {3253, 3259, 660, 1545, 0},
    {1872, 1873, 797, 1545, 4}, {1857, 1858, 798, 1549, 0}, {1862, 1863, 798, 1549, 2},
    {1867, 1868, 798, 1551, 0}, {2675, 2676, kNoSuperclass, 1551, 2}, {1881, 1882, 802, 1553, 1},
    {1890, 1892, 670, 1554, 1}, {1893, 1894, 802, 1555, 2}, {1899, 1901, 678, 1557, 1},
    {1904, 1906, 678, 1558, 1}, {1911, 1912, kNoSuperclass, 1559, 3}, {1918, 1919, 661, 1562, 0},
    {1929, 1930, 661, 1562, 8}, {1933, 1934, 695, 1570, 2}, {1940, 1941, 716, 1572, 1},
    {1942, 1944, 718, 1573, 1}, {1945, 1946, 707, 1574, 12}, {1947, 1948, 707, 1586, 9},
    {1949, 1950, 798, 1595, 0}, {3364, 3365, 654, 1595, 0}, {1956, 1957, 817, 1595, 1},
    {1959, 1960, kNoSuperclass, 1596, 5}, {1961, 1962, 716, 1601, 0}, {1967, 1968, 730, 1601, 3},
    {1973, 1980, kNoSuperclass, 1604, 4}, {1974, 1977, kNoSuperclass, 1608, 2}, {1975, 1976, kNoSuperclass, 1610, 3},
    {1978, 1979, kNoSuperclass, 1613, 2}, {1986, 1988, 674, 1615, 1}, {1990, 1991, kNoSuperclass, 1616, 2},
    {1992, 1993, 654, 1618, 2}, {1994, 1995, 701, 1620, 3}, {1996, 2000, kNoSuperclass, 1623, 3},
    {1997, 1998, kNoSuperclass, 1626, 2}, {2003, 2004, 682, 1628, 0}, {2096, 2097, kNoSuperclass, 1628, 4},
    {2005, 2006, 833, 1632, 0}, {2007, 2010, 688, 1632, 0}, {3637, 3638, 692, 1632, 1},
    {2011, 2012, 836, 1633, 1}, {2016, 2017, kNoSuperclass, 1634, 7}, {2018, 2019, 654, 1641, 1},
    {2186, 2187, 715, 1642, 0}, {2023, 2024, 840, 1642, 0}, {2188, 2189, 668, 1642, 0},
    {2025, 2027, 842, 1642, 0}, {2042, 2043, 715, 1642, 0}, {2046, 2047, 844, 1642, 0},
    {2031, 2032, 845, 1642, 0}, {2033, 2035, 673, 1642, 1}, {2038, 2039, 844, 1643, 1},
    {2823, 2825, 684, 1644, 0}, {2051, 2054, 849, 1644, 1}, {2060, 2061, kNoSuperclass, 1645, 3},
    {2062, 2063, kNoSuperclass, 1648, 17}, {2064, 2065, kNoSuperclass, 1665, 3}, {2066, 2067, 769, 1668, 0},
    {2071, 2072, 716, 1668, 2}, {2930, 2931, 665, 1670, 0}, {2075, 2076, 856, 1670, 11},
    {2081, 2082, 856, 1681, 5}, {2086, 2088, 667, 1686, 4}, {2834, 2835, kNoSuperclass, 1690, 1},
    {2828, 2829, 860, 1691, 0}, {2098, 2099, 861, 1691, 0}, {2830, 2831, 860, 1691, 0},
    {2100, 2101, 863, 1691, 0}, {2846, 2847, 860, 1691, 0}, {2102, 2103, 865, 1691, 0},
    {2106, 2108, 742, 1691, 1}, {2111, 2113, 744, 1692, 1}, {2383, 2384, 673, 1693, 0},
    {2116, 2118, 869, 1693, 1}, {2119, 2124, 771, 1694, 2}, {2120, 2121, 871, 1696, 2},
    {2565, 2566, 771, 1698, 0}, {2125, 2126, 873, 1698, 1}, {2129, 2131, 676, 1699, 1},
    {2340, 2341, 845, 1700, 0}, {2138, 2140, 876, 1700, 2}, {2374, 2375, 673, 1702, 0},
    {2143, 2145, 878, 1702, 1}, {2148, 2150, 678, 1703, 1}, {2151, 2153, 676, 1704, 1},
    {2156, 2158, 678, 1705, 1}, {2161, 2163, 674, 1706, 1}, {2207, 2208, 856, 1707, 2},
    {2167, 2168, 884, 1709, 8}, {3593, 3599, 705, 1717, 0}, {2171, 2172, 886, 1717, 0},
    {2173, 2174, 715, 1717, 0}, {2181, 2182, 715, 1717, 2}, {2193, 2194, 856, 1719, 2},
    {2197, 2198, 729, 1721, 1}, {2199, 2200, 760, 1722, 2}, {2201, 2202, 707, 1724, 2},
    {2203, 2204, 845, 1726, 0}, {2221, 2222, 695, 1726, 3}, {2224, 2225, 715, 1729, 0},
    {2227, 2228, 661, 1729, 0}, {2232, 2234, 678, 1729, 1}, {2237, 2239, 678, 1730, 1},
    {2619, 2620, kNoSuperclass, 1731, 1}, {2248, 2249, 900, 1732, 3}, {2265, 2266, 769, 1735, 0},
    {2267, 2268, 769, 1735, 0}, {2271, 2272, 769, 1735, 0}, {2273, 2274, 769, 1735, 0},
    {3578, 3579, 817, 1735, 2}, {2275, 2276, 906, 1737, 2}, {2279, 2284, 771, 1739, 1},
    {2280, 2281, 654, 1740, 1}, {2282, 2283, 771, 1741, 2}, {2285, 2286, 910, 1743, 0},
    {2287, 2288, 908, 1743, 2}, {2575, 2576, 817, 1745, 1}, {2289, 2290, 913, 1746, 0},
    {2291, 2292, 913, 1746, 1}, {3438, 3439, kNoSuperclass, 1747, 1}, {2293, 2294, 916, 1748, 6},
    {2303, 2305, 783, 1754, 1}, {2307, 2308, 840, 1755, 0}, {2309, 2311, 842, 1755, 0},
    {2313, 2314, 755, 1755, 0}, {2318, 2321, kNoSuperclass, 1755, 2}, {2319, 2320, 654, 1757, 5},
    {2322, 2323, 654, 1762, 1}, {2324, 2325, 654, 1763, 3}, {2328, 2330, 869, 1766, 1},
    {2335, 2337, 676, 1767, 1}, {2348, 2349, 845, 1768, 0}, {2355, 2357, 670, 1768, 1},
    {2360, 2362, 674, 1769, 1}, {2363, 2364, 845, 1770, 0}, {2367, 2368, 845, 1770, 0},
    {2372, 2373, 845, 1770, 0}, {2376, 2377, 845, 1770, 0}, {2381, 2382, 845, 1770, 0},
    {2385, 2386, 856, 1770, 15}, {2389, 2390, 716, 1785, 1}, {2394, 2395, 900, 1786, 4},
    {2396, 2397, 715, 1790, 0}, {2398, 2399, 668, 1790, 0}, {2405, 2406, 661, 1790, 0},
    {2407, 2409, 940, 1790, 1}, {2410, 2412, 676, 1791, 1}, {2413, 2414, 900, 1792, 3},
    {2886, 2887, kNoSuperclass, 1795, 2}, {2415, 2416, 945, 1797, 5}, {2431, 2432, 654, 1802, 1},
    {2422, 2423, 947, 1803, 0}, {3244, 3245, kNoSuperclass, 1803, 2}, {2425, 2426, 949, 1805, 4},
    {2429, 2430, 950, 1809, 4}, {2434, 2437, 684, 1813, 3}, {2435, 2436, kNoSuperclass, 1816, 3},
    {2684, 2685, kNoSuperclass, 1819, 0}, {2442, 2443, 954, 1819, 2}, {2452, 2454, 678, 1821, 1},
    {2459, 2461, 678, 1822, 1}, {2465, 2466, 900, 1823, 5}, {3575, 3577, kNoSuperclass, 1828, 4},
    {2469, 2470, 959, 1832, 1}, {2491, 2492, 705, 1833, 6}, {3678, 3680, kNoSuperclass, 1839, 8},
    {2494, 2495, 962, 1847, 1}, {2496, 2497, kNoSuperclass, 1848, 2}, {2503, 2505, 742, 1850, 1},
    {2507, 2508, 707, 1851, 8}, {2509, 2510, 798, 1859, 1}, {2518, 2520, 676, 1860, 1},
    {2526, 2527, kNoSuperclass, 1861, 5}, {2528, 2529, 769, 1866, 0}, {2531, 2532, kNoSuperclass, 1866, 3},
    {2536, 2538, 676, 1869, 1}, {2539, 2540, kNoSuperclass, 1870, 2}, {2541, 2548, 654, 1872, 4},
    {2542, 2543, 974, 1876, 0}, {2544, 2545, 974, 1876, 1}, {2546, 2547, 974, 1877, 6},
    {2549, 2550, 974, 1883, 5}, {2551, 2552, 978, 1888, 4}, {2553, 2556, 655, 1892, 2},
    {2557, 2558, 682, 1894, 0}, {2560, 2561, 954, 1894, 2}, {2562, 2563, kNoSuperclass, 1896, 5},
    {2583, 2584, 653, 1901, 2}, {2585, 2598, kNoSuperclass, 1903, 1}, {2586, 2587, kNoSuperclass, 1904, 2},
    {2599, 2600, kNoSuperclass, 1906, 3}, {2601, 2602, kNoSuperclass, 1909, 2}, {2603, 2604, kNoSuperclass, 1911, 4},
    {2607, 2608, kNoSuperclass, 1915, 1}, {2625, 2626, kNoSuperclass, 1916, 2}, {2634, 2635, 900, 1918, 5},
    {2627, 2628, 992, 1923, 6}, {2629, 2630, 919, 1929, 2}, {2631, 2633, 920, 1931, 0},
    {2636, 2637, 992, 1931, 7}, {2643, 2644, 716, 1938, 0}, {2647, 2649, 718, 1938, 1},
    {2650, 2654, 793, 1939, 3}, {2662, 2663, kNoSuperclass, 1942, 1}, {2667, 2669, 678, 1943, 1},
    {2870, 2871, 660, 1944, 0}, {3613, 3615, 1002, 1944, 5}, {2672, 2673, 1003, 1949, 3},
    {2689, 2691, 793, 1952, 4}, {2701, 2702, 663, 1956, 1}, {2704, 2705, 655, 1957, 3},
    {2706, 2707, 655, 1960, 4}, {2708, 2709, 654, 1964, 1}, {2710, 2711, 772, 1965, 0},
    {2712, 2713, 756, 1965, 0}, {2717, 2718, 900, 1965, 9}, {2719, 2720, 1003, 1974, 1},
    {2721, 2722, kNoSuperclass, 1975, 5}, {2723, 2724, kNoSuperclass, 1980, 4}, {2725, 2726, 871, 1984, 2},
    {2731, 2733, 676, 1986, 1}, {2734, 2735, kNoSuperclass, 1987, 8}, {2738, 2739, 771, 1995, 1},
    {2742, 2743, 661, 1996, 1}, {2748, 2749, 856, 1997, 5}, {2751, 2752, 661, 2002, 1},
    {2754, 2757, kNoSuperclass, 2003, 8}, {2755, 2756, kNoSuperclass, 2011, 3}, {2763, 2764, kNoSuperclass, 2014, 2},
    {2760, 2761, 1025, 2016, 4}, {2765, 2766, 1025, 2020, 1}, {2767, 2769, 716, 2021, 2},
    {2775, 2777, 742, 2023, 1}, {2780, 2782, 744, 2024, 1}, {2783, 2784, 959, 2025, 4},
    {2791, 2792, 654, 2029, 2}, {2789, 2790, 1032, 2031, 1}, {2793, 2794, 891, 2032, 0},
    {2795, 2796, 736, 2032, 0}, {2799, 2801, 737, 2032, 1}, {2811, 2812, 748, 2033, 2},
    {2813, 2814, 748, 2035, 3}, {2815, 2816, 873, 2038, 1}, {2817, 2818, 732, 2039, 2},
    {2821, 2822, 656, 2041, 1}, {2826, 2827, 672, 2042, 7}, {2842, 2843, 860, 2049, 0},
    {2832, 2833, 1043, 2049, 0}, {2836, 2837, 1043, 2049, 0}, {2844, 2845, 1043, 2049, 0},
    {2851, 2852, kNoSuperclass, 2049, 3}, {2853, 2854, 1047, 2052, 9}, {2860, 2861, kNoSuperclass, 2061, 1},
    {2865, 2866, 1002, 2062, 3}, {2878, 2879, kNoSuperclass, 2065, 3}, {2873, 2874, 1051, 2068, 0},
    {2882, 2883, 900, 2068, 4}, {2889, 2890, 660, 2072, 4}, {2893, 2894, 661, 2076, 3},
    {2895, 2896, 661, 2079, 2}, {2902, 2903, 688, 2081, 0}, {2904, 2905, 921, 2081, 0},
    {3339, 3340, 779, 2081, 0}, {2910, 2911, 1059, 2081, 3}, {2912, 2913, kNoSuperclass, 2084, 4},
    {2916, 2917, kNoSuperclass, 2088, 5}, {2918, 2919, 1059, 2093, 2}, {2920, 2921, kNoSuperclass, 2095, 3},
    {2925, 2926, 1059, 2098, 2}, {2927, 2928, 1059, 2100, 2}, {2929, 2932, 856, 2102, 1},
    {2936, 2937, 1059, 2103, 2}, {2939, 2940, 1059, 2105, 5}, {2952, 2954, 674, 2110, 1},
    {2955, 2957, 684, 2111, 2}, {2961, 2963, 783, 2113, 1}, {2967, 2968, 1027, 2114, 1},
    {2969, 2970, 1027, 2115, 1}, {2971, 2972, 1027, 2116, 1}, {2976, 2977, 1027, 2117, 1},
    {2978, 2979, 1027, 2118, 1}, {2980, 2981, 1027, 2119, 1}, {2982, 2983, 682, 2120, 0},
    {2984, 2985, 716, 2120, 1}, {2986, 2988, 718, 2121, 1}, {2989, 2995, 716, 2122, 1},
    {2990, 2991, 716, 2123, 0}, {2992, 2994, 718, 2123, 1}, {3003, 3004, 720, 2124, 1},
    {3007, 3008, 707, 2125, 2}, {3005, 3006, 1086, 2127, 3}, {3011, 3012, 730, 2130, 7},
    {3036, 3037, kNoSuperclass, 2137, 4}, {3039, 3040, 962, 2141, 2}, {3041, 3042, kNoSuperclass, 2143, 6},
    {3043, 3044, 856, 2149, 2}, {3052, 3053, 736, 2151, 1}, {3045, 3046, 1093, 2152, 5},
    {3056, 3057, 1093, 2157, 8}, {3237, 3238, 659, 2165, 0}, {3163, 3164, 1096, 2165, 2},
    {3065, 3070, 1097, 2167, 0}, {3077, 3082, 1096, 2167, 2}, {3089, 3090, 1099, 2169, 1},
    {3085, 3086, 1100, 2170, 1}, {3087, 3088, 1099, 2171, 2}, {3091, 3094, 1099, 2173, 1},
    {3095, 3096, 1099, 2174, 2}, {3097, 3098, 1099, 2176, 1}, {3099, 3100, 1100, 2177, 0},
    {3101, 3102, 1099, 2177, 1}, {3105, 3116, 1096, 2178, 1}, {3106, 3107, 1108, 2179, 1},
    {3108, 3109, 1108, 2180, 1}, {3110, 3111, 1108, 2181, 1}, {3112, 3113, 1108, 2182, 2},
    {3114, 3115, 1108, 2184, 1}, {3117, 3118, 1108, 2185, 1}, {3119, 3120, 1108, 2186, 1},
    {3121, 3122, 1108, 2187, 2}, {3127, 3130, 1096, 2189, 0}, {3128, 3129, 1117, 2189, 3},
    {3131, 3132, 1118, 2192, 4}, {3133, 3134, 1117, 2196, 2}, {3135, 3136, 1117, 2198, 3},
    {3137, 3138, 1117, 2201, 2}, {3141, 3142, 1117, 2203, 6}, {3145, 3146, 1118, 2209, 2},
    {3147, 3148, 1117, 2211, 2}, {3157, 3158, 1117, 2213, 2}, {3165, 3174, 1096, 2215, 1},
    {3168, 3169, 1127, 2216, 1}, {3172, 3173, 1127, 2217, 1}, {3175, 3176, 1117, 2218, 2},
    {3177, 3178, 1117, 2220, 2}, {3181, 3182, 1117, 2222, 5}, {3189, 3194, 1097, 2227, 0},
    {3205, 3206, 1102, 2227, 0}, {3207, 3208, 1128, 2227, 1}, {3211, 3212, 1117, 2228, 2},
    {3217, 3218, 1100, 2230, 0}, {3221, 3222, 1117, 2230, 4}, {3223, 3224, 1117, 2234, 2},
    {3225, 3230, 1117, 2236, 5}, {3233, 3234, 1117, 2241, 2}, {3239, 3240, kNoSuperclass, 2243, 2},
    {3243, 3246, kNoSuperclass, 2245, 4}, {3249, 3250, kNoSuperclass, 2249, 2}, {3264, 3265, 906, 2251, 2},
    {3269, 3270, 945, 2253, 5}, {3277, 3278, 716, 2258, 1}, {3284, 3285, 757, 2259, 1},
    {3286, 3287, 1086, 2260, 1}, {3289, 3290, 802, 2261, 2}, {3294, 3296, 676, 2263, 1},
    {3297, 3298, 661, 2264, 18}, {3303, 3304, kNoSuperclass, 2282, 3}, {3305, 3306, kNoSuperclass, 2285, 6},
    {3308, 3309, 654, 2291, 3}, {3312, 3314, 670, 2294, 1}, {3316, 3320, 661, 2295, 2},
    {3317, 3318, 856, 2297, 4}, {3327, 3328, kNoSuperclass, 2301, 5}, {3331, 3332, 1143, 2306, 0},
    {3333, 3334, 654, 2306, 1}, {3346, 3347, 734, 2307, 5}, {3348, 3351, 716, 2312, 1},
    {3354, 3356, 718, 2313, 1}, {3357, 3358, 916, 2314, 3}, {3366, 3367, 856, 2317, 4},
    {3369, 3370, 856, 2321, 3}, {3371, 3379, 734, 2324, 2}, {3376, 3378, 678, 2326, 1},
    {3380, 3383, 661, 2327, 5}, {3387, 3388, 856, 2332, 10}, {3415, 3417, 676, 2342, 1},
    {3418, 3424, 716, 2343, 1}, {3419, 3420, 716, 2344, 4}, {3421, 3423, 718, 2348, 1},
    {3433, 3434, 684, 2349, 2}, {3431, 3432, 1176, 2351, 3}, {3435, 3436, 886, 2354, 4},
    {3454, 3455, 684, 2358, 0}, {3437, 3440, 1179, 2358, 1}, {3444, 3445, 1180, 2359, 0},
    {3486, 3487, 1179, 2359, 0}, {3446, 3447, 1182, 2359, 1}, {3449, 3450, 1183, 2360, 0},
    {3456, 3457, 1177, 2360, 0}, {3458, 3459, 1185, 2360, 2}, {3460, 3467, kNoSuperclass, 2362, 1},
    {3465, 3466, 705, 2363, 5}, {3482, 3483, 1187, 2368, 0}, {3468, 3469, 1189, 2368, 6},
    {3472, 3473, 1189, 2374, 3}, {3474, 3477, 1189, 2377, 6}, {3475, 3476, 1192, 2383, 1},
    {3478, 3479, 1189, 2384, 6}, {3480, 3481, 1194, 2390, 1}, {3484, 3485, 1189, 2391, 3},
    {3488, 3489, 1177, 2394, 0}, {3490, 3491, 1197, 2394, 2}, {3492, 3493, 1177, 2396, 0},
    {3494, 3495, 1180, 2396, 0}, {3500, 3501, 1176, 2396, 0}, {3496, 3497, 1201, 2396, 0},
    {3498, 3499, 946, 2396, 14}, {3502, 3503, 705, 2410, 3}, {3504, 3505, 1203, 2413, 4},
    {3509, 3510, 1180, 2417, 0}, {3511, 3512, 1182, 2417, 2}, {3514, 3515, 1207, 2419, 2},
    {3519, 3520, 681, 2421, 0}, {3525, 3526, 1143, 2421, 0}, {3527, 3528, 798, 2421, 2},
    {3534, 3535, 871, 2423, 1}, {3539, 3540, 906, 2424, 4}, {3584, 3585, 729, 2428, 2},
    {3547, 3548, 1214, 2430, 2}, {3549, 3550, 1214, 2432, 1}, {3559, 3560, kNoSuperclass, 2433, 3},
    {3561, 3562, kNoSuperclass, 2436, 4}, {3565, 3566, kNoSuperclass, 2440, 2}, {3569, 3570, kNoSuperclass, 2442, 1},
    {3567, 3568, 1220, 2443, 8}, {3573, 3574, kNoSuperclass, 2451, 1}, {3580, 3581, 817, 2452, 5},
    {3588, 3590, 674, 2457, 1}, {3591, 3592, kNoSuperclass, 2458, 2}, {3596, 3598, 940, 2460, 0},
    {3600, 3601, 707, 2460, 10}, {3602, 3605, kNoSuperclass, 2470, 2}, {3606, 3607, kNoSuperclass, 2472, 2},
    {3610, 3612, 878, 2474, 1}, {3625, 3626, 672, 2475, 5}, {3627, 3633, 1093, 2480, 8},
    {3628, 3629, 1093, 2488, 0}, {3643, 3644, 654, 2488, 5}, {3645, 3646, 1234, 2493, 1},
    {3648, 3653, kNoSuperclass, 2494, 3}, {3656, 3657, kNoSuperclass, 2497, 4}, {3658, 3659, kNoSuperclass, 2501, 1},
    {3660, 3661, kNoSuperclass, 2502, 1}, {3662, 3665, kNoSuperclass, 2503, 1}, {3663, 3664, 1240, 2504, 2},
    {3666, 3667, 1240, 2506, 1}, {3668, 3669, kNoSuperclass, 2507, 1}, {3674, 3675, 900, 2508, 4},
    {3681, 3682, kNoSuperclass, 2512, 2}, {3683, 3684, 661, 2514, 3}, {3686, 3687, kNoSuperclass, 2517, 1},
    {3690, 3691, 1143, 2518, 0}, {3698, 3700, 678, 2518, 1}, {3702, 3703, 715, 2519, 3},
    {3704, 3706, 668, 2522, 1}, {3707, 3708, 707, 2523, 4}, {3713, 3714, 656, 2527, 5},
    {3718, 3720, 678, 2532, 1}, {3721, 3722, 1009, 2533, 1}, {3731, 3732, 707, 2534, 8},
    {3733, 3734, kNoSuperclass, 2542, 1}, {3745, 3747, 678, 2543, 1}, {3752, 3754, 674, 2544, 1},
    {3755, 3756, 654, 2545, 2}, {3757, 3760, 771, 2547, 0}, {3758, 3759, kNoSuperclass, 2547, 2},
    {3761, 3762, 873, 2549, 1}, {3763, 3764, 1261, 2550, 1}, {3767, 3769, 843, 2551, 1},
    {3770, 3771, 715, 2552, 0}, {3772, 3773, kNoSuperclass, 2552, 2}, {3781, 3784, 716, 2554, 0},
    {3785, 3786, 1268, 2554, 0}, {3787, 3789, 718, 2554, 1}, {3792, 3794, 676, 2555, 1},
    {3795, 3796, 900, 2556, 7}, {3797, 3798, 716, 2563, 2}, {3801, 3802, 856, 2565, 9},
    {3807, 3808, 856, 2574, 5}, {3812, 3814, 667, 2579, 4}, {3823, 3824, 661, 2583, 10},
    {3830, 3831, 1277, 2593, 0}, {3834, 3837, 1277, 2593, 0}, {3848, 3849, 707, 2593, 6},
    {3850, 3851, 705, 2599, 0}, {3247, 3248, kNoSuperclass, 2599, 0}, {2427, 2428, 1282, 2599, 0},
    {1966, 1971, 1283, 2599, 0}, {1628, 1629, 1284, 2599, 0}, {1796, 1797, 1285, 2599, 2},
    {1434, 1435, 1286, 2601, 0}, {1440, 1441, kNoSuperclass, 2601, 2}, {3282, 3283, kNoSuperclass, 2603, 4},
    {2680, 2683, 1289, 2607, 1}, {1443, 1444, 1290, 2608, 1}, {1445, 1446, kNoSuperclass, 2609, 3},
    {2872, 2877, 1290, 2612, 2}, {2180, 2192, 1293, 2614, 1}, {2042, 2043, 1294, 2615, 0},
    {1885, 1886, 1295, 2615, 1}, {1447, 1449, 1296, 2616, 2}, {1453, 1454, kNoSuperclass, 2618, 3},
    {2046, 2047, 1295, 2621, 1}, {3709, 3710, 1299, 2622, 0}, {1464, 1465, 1300, 2622, 3},
    {2376, 2377, 1299, 2625, 0}, {1467, 1477, 1302, 2625, 11}, {2340, 2341, 1299, 2636, 0},
    {1468, 1470, 1304, 2636, 2}, {1514, 1515, kNoSuperclass, 2638, 4}, {1520, 1523, kNoSuperclass, 2642, 9},
    {1884, 1887, 1290, 2651, 0}, {1529, 1530, 1308, 2651, 1}, {2884, 2885, kNoSuperclass, 2652, 2},
    {1531, 1532, 1310, 2654, 1}, {1533, 1534, 1310, 2655, 1}, {1537, 1538, 1311, 2656, 1},
    {2224, 2225, 1294, 2657, 0}, {1541, 1542, 1314, 2657, 1}, {2445, 2446, 1290, 2658, 0},
    {1543, 1544, 1316, 2658, 17}, {2785, 2788, 1283, 2675, 1}, {1576, 1577, 1318, 2676, 1},
    {1578, 1579, 1318, 2677, 1}, {1580, 1581, 1318, 2678, 2}, {1639, 1644, 1294, 2680, 0},
    {1592, 1593, 1322, 2680, 0}, {2455, 2456, 1299, 2680, 3}, {1606, 1607, 1324, 2683, 4},
    {1614, 1615, 1283, 2687, 3}, {1611, 1612, 1326, 2690, 0}, {3536, 3546, 1283, 2690, 0},
    {1630, 1631, 1328, 2690, 0}, {1632, 1633, 1283, 2690, 4}, {2447, 2448, 1283, 2694, 2},
    {1634, 1635, 1331, 2696, 1}, {1929, 1930, 1308, 2697, 15}, {1636, 1637, 1333, 2712, 2},
    {3398, 3399, 1293, 2714, 2}, {1638, 1657, 1335, 2716, 3}, {1650, 1651, 1322, 2719, 1},
    {1658, 1659, 1335, 2720, 1}, {2396, 2397, 1294, 2721, 0}, {1663, 1667, 1339, 2721, 1},
    {1674, 1675, 1316, 2722, 4}, {1701, 1702, kNoSuperclass, 2726, 3}, {2805, 2808, 1283, 2729, 0},
    {1703, 1704, 1343, 2729, 1}, {1711, 1720, 1283, 2730, 4}, {1712, 1713, 1345, 2734, 0},
    {1714, 1715, 1346, 2734, 1}, {1716, 1717, 1345, 2735, 1}, {1718, 1719, 1348, 2736, 2},
    {2893, 2894, 1308, 2738, 9}, {1726, 1727, 1350, 2747, 9}, {1729, 1730, 1324, 2756, 2},
    {1818, 1819, 1284, 2758, 1}, {1739, 1740, 1353, 2759, 1}, {1743, 1744, 1310, 2760, 2},
    {1749, 1750, kNoSuperclass, 2762, 4}, {1751, 1752, kNoSuperclass, 2766, 3}, {1753, 1754, kNoSuperclass, 2769, 2},
    {1757, 1760, kNoSuperclass, 2771, 1}, {1758, 1759, kNoSuperclass, 2772, 1}, {2256, 2257, kNoSuperclass, 2773, 3},
    {1761, 1762, 1361, 2776, 1}, {3688, 3689, 1282, 2777, 0}, {1820, 1821, 1363, 2777, 1},
    {1763, 1764, 1364, 2778, 0}, {1765, 1767, 1302, 2778, 4}, {1777, 1778, 1322, 2782, 0},
    {3850, 3851, 1316, 2782, 0}, {1789, 1790, 1368, 2782, 3}, {2907, 2922, kNoSuperclass, 2785, 2},
    {1791, 1792, 1370, 2787, 2}, {1800, 1801, 1283, 2789, 3}, {1802, 1803, 1310, 2792, 2},
    {2387, 2388, 1299, 2794, 2}, {1804, 1805, 1374, 2796, 2}, {1822, 1823, kNoSuperclass, 2798, 6},
    {1827, 1828, kNoSuperclass, 2804, 0}, {1824, 1825, 1377, 2804, 2}, {1831, 1832, 1377, 2806, 2},
    {1833, 1834, 1377, 2808, 3}, {1835, 1836, 1377, 2811, 2}, {1842, 1848, kNoSuperclass, 2813, 6},
    {1843, 1844, kNoSuperclass, 2819, 3}, {1855, 1856, 1308, 2822, 2}, {3253, 3259, 1290, 2824, 2},
    {1857, 1858, 1385, 2826, 0}, {1862, 1863, 1385, 2826, 3}, {1867, 1868, 1385, 2829, 0},
    {2675, 2676, kNoSuperclass, 2829, 2}, {1881, 1882, 1389, 2831, 1}, {1888, 1889, 1296, 2832, 0},
    {1893, 1894, 1389, 2832, 2}, {1902, 1903, 1324, 2834, 2}, {1911, 1912, kNoSuperclass, 2836, 3},
    {1913, 1917, 1308, 2839, 7}, {1921, 1923, kNoSuperclass, 2846, 5}, {1924, 1925, kNoSuperclass, 2851, 2},
    {1927, 1928, kNoSuperclass, 2853, 5}, {1933, 1934, kNoSuperclass, 2858, 7}, {1935, 1936, kNoSuperclass, 2865, 3},
    {1940, 1941, 1322, 2868, 1}, {1949, 1950, 1385, 2869, 0}, {3364, 3365, 1283, 2869, 0},
    {1956, 1957, 1403, 2869, 1}, {1961, 1962, 1322, 2870, 0}, {1967, 1968, 1329, 2870, 3},
    {1983, 1984, 1304, 2873, 6}, {1990, 1991, kNoSuperclass, 2879, 2}, {1994, 1995, 1310, 2881, 3},
    {1996, 2000, kNoSuperclass, 2884, 3}, {1997, 1998, kNoSuperclass, 2887, 2}, {2016, 2017, kNoSuperclass, 2889, 7},
    {2018, 2019, 1283, 2896, 1}, {2857, 2858, kNoSuperclass, 2897, 6}, {2021, 2022, 1414, 2903, 1},
    {2028, 2029, 1314, 2904, 1}, {2060, 2061, kNoSuperclass, 2905, 3}, {2062, 2063, kNoSuperclass, 2908, 17},
    {2064, 2065, kNoSuperclass, 2925, 3}, {2066, 2067, 1361, 2928, 0}, {2071, 2072, 1322, 2928, 2},
    {2914, 2915, 1289, 2930, 0}, {2930, 2931, 1422, 2930, 0}, {2075, 2076, 1423, 2930, 11},
    {2081, 2082, 1423, 2941, 5}, {3723, 3724, 1422, 2946, 2}, {3727, 3728, 1426, 2948, 2},
    {2086, 2088, 1427, 2950, 4}, {2119, 2124, 1363, 2954, 2}, {2120, 2121, 1429, 2956, 2},
    {2173, 2174, 1294, 2958, 0}, {2154, 2155, 1431, 2958, 6}, {2164, 2165, 1431, 2964, 1},
    {2167, 2168, 1423, 2965, 7}, {2175, 2176, 1434, 2972, 6}, {2193, 2194, 1423, 2978, 2},
    {2197, 2198, 1328, 2980, 1}, {2199, 2200, 1353, 2981, 2}, {2201, 2202, 1310, 2983, 3},
    {2227, 2228, 1308, 2986, 0}, {2619, 2620, kNoSuperclass, 2986, 1}, {2248, 2249, 1441, 2987, 3},
    {3578, 3579, 1403, 2990, 2}, {2275, 2276, 1443, 2992, 2}, {2279, 2284, 1363, 2994, 1},
    {2280, 2281, 1283, 2995, 1}, {2282, 2283, 1363, 2996, 2}, {2285, 2286, 1447, 2998, 0},
    {2287, 2288, 1445, 2998, 2}, {2575, 2576, 1403, 3000, 1}, {2289, 2290, 1450, 3001, 0},
    {2291, 2292, 1450, 3001, 1}, {2295, 2299, 1374, 3002, 17}, {2348, 2349, 1299, 3019, 2},
    {2367, 2368, 1299, 3021, 1}, {2385, 2386, 1423, 3022, 13}, {2400, 2402, 1339, 3035, 0},
    {2405, 2406, 1308, 3035, 0}, {2413, 2414, 1441, 3035, 3}, {3244, 3245, kNoSuperclass, 3038, 2},
    {2425, 2426, 1460, 3040, 4}, {2431, 2432, 1283, 3044, 1}, {2434, 2437, 1293, 3045, 3},
    {2435, 2436, kNoSuperclass, 3048, 3}, {2684, 2685, kNoSuperclass, 3051, 0}, {2442, 2443, 1465, 3051, 2},
    {2449, 2451, 1324, 3053, 3}, {2462, 2463, 1302, 3056, 6}, {2465, 2466, 1441, 3062, 5},
    {2491, 2492, 1316, 3067, 6}, {2498, 2499, 1310, 3073, 6}, {2509, 2510, 1385, 3079, 2},
    {2526, 2527, kNoSuperclass, 3081, 5}, {2528, 2529, 1361, 3086, 0}, {2534, 2535, 1431, 3086, 3},
    {2553, 2556, 1284, 3089, 2}, {2560, 2561, 1465, 3091, 2}, {2562, 2563, kNoSuperclass, 3093, 5},
    {2565, 2566, 1363, 3098, 0}, {2568, 2569, 1308, 3098, 1}, {3826, 3827, 1350, 3099, 16},
    {2573, 2574, 1481, 3115, 8}, {2579, 2580, 1423, 3123, 4}, {2583, 2584, 1282, 3127, 2},
    {2585, 2598, kNoSuperclass, 3129, 1}, {2586, 2587, kNoSuperclass, 3130, 2}, {2599, 2600, kNoSuperclass, 3132, 3},
    {2601, 2602, kNoSuperclass, 3135, 2}, {2603, 2604, kNoSuperclass, 3137, 4}, {2607, 2608, kNoSuperclass, 3141, 1},
    {2625, 2626, kNoSuperclass, 3142, 2}, {2634, 2635, 1441, 3144, 1}, {2650, 2654, 1382, 3145, 1},
    {2651, 2652, 1493, 3146, 1}, {2655, 2656, kNoSuperclass, 3147, 3}, {2662, 2663, kNoSuperclass, 3150, 1},
    {2870, 2871, 1290, 3151, 1}, {3613, 3615, 1497, 3152, 10}, {2672, 2673, 1498, 3162, 4},
    {2689, 2691, 1382, 3166, 3}, {2701, 2702, 1291, 3169, 4}, {2704, 2705, 1284, 3173, 3},
    {2706, 2707, 1284, 3176, 4}, {2710, 2711, 1364, 3180, 0}, {2712, 2713, 1294, 3180, 0},
    {2717, 2718, 1441, 3180, 9}, {2721, 2722, kNoSuperclass, 3189, 5}, {2723, 2724, kNoSuperclass, 3194, 4},
    {2725, 2726, 1429, 3198, 2}, {2729, 2730, 1431, 3200, 1}, {2734, 2735, kNoSuperclass, 3201, 8},
    {2738, 2739, 1363, 3209, 1}, {2748, 2749, 1423, 3210, 5}, {2754, 2757, kNoSuperclass, 3215, 8},
    {2755, 2756, kNoSuperclass, 3223, 3}, {2763, 2764, kNoSuperclass, 3226, 3}, {2793, 2794, 1437, 3229, 0},
    {2809, 2810, 1414, 3229, 2}, {2815, 2816, 1479, 3231, 1}, {2817, 2818, 1331, 3232, 2},
    {2821, 2822, 1285, 3234, 1}, {2826, 2827, 1298, 3235, 7}, {2878, 2879, kNoSuperclass, 3242, 3},
    {2873, 2874, 1523, 3245, 0}, {2889, 2890, 1290, 3245, 4}, {3339, 3340, 1370, 3249, 0},
    {2910, 2911, 1526, 3249, 3}, {2918, 2919, 1526, 3252, 2}, {2920, 2921, kNoSuperclass, 3254, 3},
    {2927, 2928, 1526, 3257, 2}, {2929, 2932, 1423, 3259, 1}, {2936, 2937, 1526, 3260, 2},
    {2939, 2940, 1526, 3262, 5}, {2955, 2957, 1293, 3267, 2}, {2958, 2960, 1374, 3269, 5},
    {2964, 2965, 1350, 3274, 8}, {2967, 2968, 1516, 3282, 1}, {2969, 2970, 1516, 3283, 1},
    {2971, 2972, 1516, 3284, 1}, {2978, 2979, 1516, 3285, 1}, {2980, 2981, 1516, 3286, 1},
    {2984, 2985, 1322, 3287, 1}, {2989, 2995, 1322, 3288, 1}, {2990, 2991, 1322, 3289, 0},
    {3007, 3008, 1310, 3289, 3}, {3011, 3012, 1329, 3292, 7}, {3023, 3026, kNoSuperclass, 3299, 1},
    {3019, 3020, 1547, 3300, 1}, {3021, 3022, 1547, 3301, 1}, {3032, 3033, 1547, 3302, 1},
    {3034, 3035, kNoSuperclass, 3303, 3}, {3237, 3238, 1289, 3306, 0}, {3163, 3164, 1552, 3306, 2},
    {3065, 3070, 1553, 3308, 0}, {3071, 3072, 1554, 3308, 2}, {3077, 3082, 1552, 3310, 2},
    {3127, 3130, 1552, 3312, 0}, {3080, 3081, 1557, 3312, 3}, {3089, 3090, 1556, 3315, 1},
    {3085, 3086, 1559, 3316, 2}, {3087, 3088, 1556, 3318, 2}, {3091, 3094, 1556, 3320, 1},
    {3095, 3096, 1556, 3321, 2}, {3097, 3098, 1556, 3323, 1}, {3101, 3102, 1556, 3324, 1},
    {3105, 3116, 1552, 3325, 1}, {3110, 3111, 1566, 3326, 1}, {3114, 3115, 1566, 3327, 1},
    {3117, 3118, 1566, 3328, 1}, {3119, 3120, 1566, 3329, 1}, {3128, 3129, 1557, 3330, 3},
    {3131, 3132, 1571, 3333, 4}, {3135, 3136, 1571, 3337, 2}, {3147, 3148, 1557, 3339, 2},
    {3155, 3156, 1559, 3341, 0}, {3157, 3158, 1557, 3341, 2}, {3165, 3174, 1552, 3343, 1},
    {3168, 3169, 1577, 3344, 1}, {3172, 3173, 1577, 3345, 1}, {3175, 3176, 1557, 3346, 2},
    {3177, 3178, 1557, 3348, 2}, {3181, 3182, 1557, 3350, 7}, {3187, 3188, 1557, 3357, 2},
    {3189, 3194, 1553, 3359, 0}, {3205, 3206, 1561, 3359, 0}, {3207, 3208, 1578, 3359, 1},
    {3221, 3222, 1557, 3360, 4}, {3223, 3224, 1557, 3364, 2}, {3225, 3230, 1557, 3366, 5},
    {3231, 3232, 1565, 3371, 6}, {3233, 3234, 1557, 3377, 2}, {3243, 3246, kNoSuperclass, 3379, 4},
    {3249, 3250, kNoSuperclass, 3383, 2}, {3264, 3265, 1443, 3385, 2}, {3277, 3278, 1322, 3387, 1},
    {3286, 3287, 1310, 3388, 4}, {3289, 3290, 1389, 3392, 2}, {3292, 3293, 1302, 3394, 1},
    {3297, 3298, 1308, 3395, 18}, {3308, 3309, 1283, 3413, 3}, {3310, 3311, 1296, 3416, 1},
    {3327, 3328, kNoSuperclass, 3417, 5}, {3331, 3332, 1592, 3422, 0}, {3333, 3334, 1283, 3422, 1},
    {3346, 3347, 1335, 3423, 5}, {3348, 3351, 1322, 3428, 1}, {3371, 3379, 1335, 3429, 2},
    {3380, 3383, 1308, 3431, 7}, {3381, 3382, 1316, 3438, 3}, {3385, 3386, 1423, 3441, 8},
    {3411, 3412, 1518, 3449, 4}, {3418, 3424, 1322, 3453, 1}, {3419, 3420, 1322, 3454, 4},
    {3429, 3430, 1299, 3458, 0}, {3527, 3528, 1385, 3458, 3}, {3563, 3564, kNoSuperclass, 3461, 1},
    {3541, 3542, 1616, 3462, 3}, {3584, 3585, 1328, 3465, 2}, {3547, 3548, 1618, 3467, 2},
    {3549, 3550, 1618, 3469, 1}, {3555, 3556, 1616, 3470, 1}, {3553, 3554, 1621, 3471, 6},
    {3559, 3560, kNoSuperclass, 3477, 2}, {3571, 3572, kNoSuperclass, 3479, 3}, {3593, 3599, 1316, 3482, 0},
    {3594, 3595, 1339, 3482, 0}, {3602, 3605, kNoSuperclass, 3482, 2}, {3606, 3607, kNoSuperclass, 3484, 2},
    {3608, 3609, 1614, 3486, 4}, {3625, 3626, 1298, 3490, 5}, {3674, 3675, 1441, 3495, 4},
    {3702, 3703, 1294, 3499, 3}, {3707, 3708, 1310, 3502, 5}, {3713, 3714, 1285, 3507, 5},
    {3716, 3717, 1324, 3512, 14}, {3733, 3734, kNoSuperclass, 3526, 1}, {3736, 3737, 1324, 3527, 0},
    {3749, 3751, 1304, 3527, 3}, {3755, 3756, 1283, 3530, 2}, {3757, 3760, 1363, 3532, 0},
    {3763, 3764, 1640, 3532, 1}, {3772, 3773, kNoSuperclass, 3533, 2}, {3781, 3784, 1322, 3535, 0},
    {3785, 3786, 1643, 3535, 0}, {3797, 3798, 1322, 3535, 2}, {3801, 3802, 1423, 3537, 9},
    {3807, 3808, 1423, 3546, 5}, {3812, 3814, 1427, 3551, 4}, {3823, 3824, 1308, 3555, 9},
    {3830, 3831, 1649, 3564, 0}, {3834, 3837, 1649, 3564, 0}, {2427, 2428, kNoSuperclass, 3564, 0},
    {1966, 1971, 1652, 3564, 0}, {1628, 1629, 1653, 3564, 0}, {1796, 1797, 1654, 3564, 2},
    {1434, 1435, 1655, 3566, 0}, {3282, 3283, kNoSuperclass, 3566, 3}, {2680, 2683, 1657, 3569, 2},
    {1443, 1444, 1658, 3571, 1}, {1445, 1446, kNoSuperclass, 3572, 2}, {2872, 2877, 1658, 3574, 3},
    {2180, 2192, 1661, 3577, 0}, {1639, 1644, 1662, 3577, 1}, {2042, 2043, 1663, 3578, 0},
    {2038, 2039, 1664, 3578, 1}, {1447, 1449, 1665, 3579, 2}, {1453, 1454, kNoSuperclass, 3581, 13},
    {2046, 2047, 1664, 3594, 2}, {2340, 2341, 1668, 3596, 0}, {1468, 1470, 1669, 3596, 2},
    {1514, 1515, kNoSuperclass, 3598, 4}, {1884, 1887, 1658, 3602, 1}, {1520, 1523, 1672, 3603, 9},
    {1559, 1560, kNoSuperclass, 3612, 2}, {1535, 1536, 1674, 3614, 1}, {3364, 3365, 1652, 3615, 0},
    {1553, 1554, 1676, 3615, 1}, {1547, 1548, 1677, 3616, 1}, {1563, 1564, 1676, 3617, 1},
    {1549, 1550, 1679, 3618, 1}, {3578, 3579, 1676, 3619, 1}, {2275, 2276, 1681, 3620, 2},
    {1551, 1552, 1682, 3622, 2}, {1555, 1556, 1683, 3624, 1}, {3264, 3265, 1681, 3625, 2},
    {1561, 1562, 1685, 3627, 3}, {1557, 1558, 1686, 3630, 1}, {1565, 1566, 1683, 3631, 1},
    {1567, 1568, 1686, 3632, 1}, {1574, 1575, kNoSuperclass, 3633, 7}, {2785, 2788, 1652, 3640, 1},
    {1576, 1577, 1691, 3641, 1}, {1578, 1579, 1691, 3642, 1}, {1580, 1581, 1691, 3643, 2},
    {1592, 1593, 1663, 3645, 2}, {1614, 1615, 1652, 3647, 3}, {1632, 1633, 1652, 3650, 4},
    {2447, 2448, 1652, 3654, 2}, {1634, 1635, 1698, 3656, 1}, {1929, 1930, 1672, 3657, 7},
    {1636, 1637, 1700, 3664, 8}, {1638, 1657, 1661, 3672, 7}, {1658, 1659, 1661, 3679, 6},
    {1663, 1667, 1663, 3685, 0}, {1664, 1665, 1704, 3685, 3}, {1674, 1675, 1672, 3688, 13},
    {1678, 1679, 1704, 3701, 2}, {1701, 1702, kNoSuperclass, 3703, 3}, {2805, 2808, 1652, 3706, 0},
    {1703, 1704, 1709, 3706, 1}, {2893, 2894, 1672, 3707, 9}, {1726, 1727, 1711, 3716, 8},
    {1818, 1819, 1653, 3724, 1}, {1739, 1740, 1713, 3725, 1}, {1743, 1744, 1674, 3726, 1},
    {1749, 1750, kNoSuperclass, 3727, 5}, {1755, 1756, kNoSuperclass, 3732, 2}, {1757, 1760, kNoSuperclass, 3734, 1},
    {3688, 3689, kNoSuperclass, 3735, 0}, {1820, 1821, 1719, 3735, 1}, {1763, 1764, 1720, 3736, 0},
    {1777, 1778, 1663, 3736, 2}, {1800, 1801, 1652, 3738, 3}, {1827, 1828, 1672, 3741, 0},
    {2659, 2660, 1657, 3741, 0}, {2560, 2561, 1725, 3741, 2}, {1840, 1841, 1726, 3743, 1},
    {1842, 1848, 1672, 3744, 3}, {2786, 2787, 1725, 3747, 0}, {1850, 1851, 1729, 3747, 3},
    {3253, 3259, 1658, 3750, 6}, {1857, 1858, 1731, 3756, 2}, {1862, 1863, 1731, 3758, 4},
    {1876, 1877, 1661, 3762, 7}, {2675, 2676, kNoSuperclass, 3769, 2}, {1881, 1882, 1735, 3771, 1},
    {1888, 1889, 1665, 3772, 1}, {1893, 1894, 1735, 3773, 2}, {1911, 1912, kNoSuperclass, 3775, 3},
    {1913, 1917, kNoSuperclass, 3778, 9}, {1914, 1915, 1672, 3787, 7}, {1921, 1923, kNoSuperclass, 3794, 3},
    {1937, 1938, 1704, 3797, 2}, {1940, 1941, 1663, 3799, 3}, {1949, 1950, 1731, 3802, 0},
    {1956, 1957, 1676, 3802, 1}, {1961, 1962, 1663, 3803, 0}, {3536, 3546, 1652, 3803, 0},
    {1967, 1968, 1748, 3803, 3}, {1983, 1984, 1669, 3806, 5}, {1990, 1991, kNoSuperclass, 3811, 2},
    {1996, 2000, kNoSuperclass, 3813, 2}, {1997, 1998, kNoSuperclass, 3815, 2}, {2001, 2002, 1725, 3817, 2},
    {2016, 2017, kNoSuperclass, 3819, 7}, {2018, 2019, 1652, 3826, 1}, {2028, 2029, 1663, 3827, 1},
    {2052, 2053, 1672, 3828, 3}, {2066, 2067, kNoSuperclass, 3831, 14}, {2069, 2070, kNoSuperclass, 3845, 3},
    {2071, 2072, 1663, 3848, 0}, {2073, 2074, 1663, 3848, 0}, {2077, 2078, 1663, 3848, 1},
    {2119, 2124, 1719, 3849, 2}, {2164, 2165, 1663, 3851, 1}, {2914, 2915, 1657, 3852, 0},
    {2169, 2170, 1766, 3852, 13}, {2177, 2178, 1668, 3865, 1}, {2197, 2198, 1748, 3866, 1},
    {2199, 2200, 1713, 3867, 2}, {2907, 2922, kNoSuperclass, 3869, 1}, {2216, 2217, 1771, 3870, 2},
    {2218, 2219, kNoSuperclass, 3872, 2}, {2223, 2226, 1663, 3874, 1}, {2929, 2932, 1766, 3875, 2},
    {2252, 2253, 1775, 3877, 1}, {2279, 2284, 1719, 3878, 1}, {2282, 2283, 1719, 3879, 2},
    {2285, 2286, 1778, 3881, 0}, {2575, 2576, 1676, 3881, 1}, {2289, 2290, 1780, 3882, 0},
    {2291, 2292, 1780, 3882, 1}, {3394, 3395, 1661, 3883, 0}, {3371, 3379, 1783, 3883, 11},
    {2331, 2332, 1784, 3894, 6}, {2345, 2346, 1668, 3900, 1}, {2348, 2349, 1668, 3901, 2},
    {2367, 2368, 1668, 3903, 1}, {2376, 2377, 1668, 3904, 1}, {2400, 2402, 1663, 3905, 3},
    {2403, 2404, 1672, 3908, 10}, {3244, 3245, kNoSuperclass, 3918, 3}, {2425, 2426, 1792, 3921, 2},
    {2435, 2436, 1725, 3923, 4}, {2438, 2439, 1725, 3927, 2}, {2440, 2441, 1725, 3929, 3},
    {2445, 2446, 1658, 3932, 1}, {2491, 2492, 1797, 3933, 6}, {2509, 2510, 1731, 3939, 2},
    {3348, 3351, 1663, 3941, 4}, {2521, 2522, 1800, 3945, 3}, {2524, 2525, kNoSuperclass, 3948, 5},
    {2528, 2529, 1771, 3953, 2}, {2534, 2535, 1768, 3955, 1}, {2541, 2548, 1725, 3956, 2},
    {2553, 2556, 1653, 3958, 2}, {2554, 2555, 1724, 3960, 2}, {2562, 2563, kNoSuperclass, 3962, 5},
    {2568, 2569, 1672, 3967, 9}, {2570, 2572, 1672, 3976, 7}, {2577, 2578, 1766, 3983, 8},
    {2585, 2598, kNoSuperclass, 3991, 4}, {2596, 2597, kNoSuperclass, 3995, 2}, {2599, 2600, kNoSuperclass, 3997, 3},
    {2601, 2602, kNoSuperclass, 4000, 2}, {2603, 2604, kNoSuperclass, 4002, 3}, {2607, 2608, kNoSuperclass, 4005, 1},
    {2625, 2626, kNoSuperclass, 4006, 2}, {2650, 2654, 1728, 4008, 0}, {2651, 2652, 1819, 4008, 1},
    {2655, 2656, 1766, 4009, 3}, {2677, 2678, kNoSuperclass, 4012, 2}, {2686, 2687, 1771, 4014, 1},
    {2689, 2691, 1728, 4015, 3}, {2693, 2694, 1766, 4018, 13}, {2695, 2698, 1672, 4031, 6},
    {2696, 2697, 1672, 4037, 2}, {2870, 2871, 1658, 4039, 2}, {2699, 2700, 1828, 4041, 7},
    {2701, 2702, 1659, 4048, 1}, {2712, 2713, 1662, 4049, 1}, {2721, 2722, kNoSuperclass, 4050, 4},
    {2725, 2726, 1764, 4054, 2}, {2734, 2735, kNoSuperclass, 4056, 6}, {2738, 2739, 1719, 4062, 1},
    {2745, 2746, 1663, 4063, 1}, {2754, 2757, kNoSuperclass, 4064, 7}, {2755, 2756, kNoSuperclass, 4071, 3},
    {2758, 2759, 1725, 4074, 2}, {2793, 2794, 1769, 4076, 0}, {2802, 2803, 1668, 4076, 1},
    {2806, 2807, 1724, 4077, 2}, {2815, 2816, 1652, 4079, 1}, {2821, 2822, 1654, 4080, 1},
    {2878, 2879, kNoSuperclass, 4081, 4}, {2873, 2874, 1845, 4085, 1}, {2875, 2876, 1845, 4086, 1},
    {2880, 2881, 1731, 4087, 1}, {2889, 2890, 1658, 4088, 6}, {2923, 2924, 1771, 4094, 3},
    {2955, 2957, 1658, 4097, 3}, {2964, 2965, 1711, 4100, 9}, {2984, 2985, 1663, 4109, 2},
    {2989, 2995, 1663, 4111, 2}, {2990, 2991, 1663, 4113, 5}, {3007, 3008, 1674, 4118, 2},
    {3024, 3025, 1725, 4120, 1}, {3017, 3018, 1857, 4121, 1}, {3028, 3029, 1857, 4122, 1},
    {3030, 3031, 1857, 4123, 1}, {3237, 3238, 1657, 4124, 2}, {3061, 3062, 1861, 4126, 3},
    {3063, 3064, 1861, 4129, 3}, {3066, 3067, 1861, 4132, 3}, {3068, 3069, 1861, 4135, 4},
    {3073, 3074, 1861, 4139, 2}, {3075, 3076, 1861, 4141, 2}, {3151, 3152, 1861, 4143, 2},
    {3078, 3079, 1868, 4145, 0}, {3083, 3084, 1861, 4145, 3}, {3103, 3104, 1870, 4148, 2},
    {3123, 3124, 1861, 4150, 3}, {3125, 3126, 1861, 4153, 2}, {3128, 3129, 1861, 4155, 3},
    {3131, 3132, 1874, 4158, 4}, {3135, 3136, 1861, 4162, 4}, {3149, 3150, 1861, 4166, 4},
    {3153, 3154, 1868, 4170, 0}, {3155, 3156, 1868, 4170, 0}, {3157, 3158, 1861, 4170, 2},
    {3175, 3176, 1861, 4172, 2}, {3179, 3180, 1861, 4174, 2}, {3185, 3186, 1874, 4176, 6},
    {3189, 3194, 1861, 4182, 3}, {3190, 3191, 1884, 4185, 2}, {3192, 3193, 1884, 4187, 2},
    {3195, 3196, 1884, 4189, 1}, {3197, 3198, 1884, 4190, 1}, {3199, 3200, 1884, 4191, 1},
    {3201, 3202, 1884, 4192, 1}, {3203, 3204, 1884, 4193, 1}, {3205, 3206, 1862, 4194, 0},
    {3209, 3210, 1861, 4194, 4}, {3215, 3216, 1868, 4198, 1}, {3219, 3220, 1861, 4199, 2},
    {3221, 3222, 1861, 4201, 4}, {3223, 3224, 1861, 4205, 2}, {3231, 3232, 1861, 4207, 8},
    {3233, 3234, 1861, 4215, 2}, {3235, 3236, 1861, 4217, 9}, {3243, 3246, kNoSuperclass, 4226, 3},
    {3277, 3278, 1663, 4229, 1}, {3297, 3298, 1672, 4230, 16}, {3310, 3311, 1665, 4246, 1},
    {3327, 3328, kNoSuperclass, 4247, 6}, {3331, 3332, 1901, 4253, 1}, {3336, 3337, 1735, 4254, 2},
    {3339, 3340, 1771, 4256, 1}, {3344, 3345, 1771, 4257, 1}, {3346, 3347, 1661, 4258, 6},
    {3372, 3373, 1783, 4264, 3}, {3380, 3383, 1672, 4267, 2}, {3381, 3382, 1797, 4269, 3},
    {3392, 3393, 1766, 4272, 7}, {3418, 3424, 1663, 4279, 2}, {3419, 3420, 1663, 4281, 8},
    {3532, 3533, 1731, 4289, 3}, {3593, 3599, 1797, 4292, 0}, {3594, 3595, 1663, 4292, 1},
    {3602, 3605, kNoSuperclass, 4293, 3}, {3606, 3607, kNoSuperclass, 4296, 2}, {3690, 3691, 1901, 4298, 1},
    {3694, 3695, kNoSuperclass, 4299, 3}, {3707, 3708, 1674, 4302, 4}, {3713, 3714, 1654, 4306, 5},
    {3733, 3734, kNoSuperclass, 4311, 1}, {3749, 3751, 1669, 4312, 3}, {3755, 3756, 1652, 4315, 2},
    {3757, 3760, 1719, 4317, 0}, {3775, 3776, 1663, 4317, 1}, {3781, 3784, 1663, 4318, 3},
    {3797, 3798, 1663, 4321, 0}, {3799, 3800, 1663, 4321, 0}, {3803, 3804, 1663, 4321, 2},
    {3826, 3827, 1711, 4323, 14}, {3830, 3831, 1672, 4337, 10}, {3834, 3837, 1672, 4347, 14},
    {3835, 3836, 1672, 4361, 3}, {3839, 3840, 1828, 4364, 11}, {3845, 3847, 1784, 4375, 7},
    {3850, 3851, 1797, 4382, 0}, {3282, 3283, kNoSuperclass, 4382, 4}, {2681, 2682, 1942, 4386, 0},
    {2680, 2683, 1943, 4386, 1}, {1884, 1887, 1944, 4387, 1}, {1436, 1437, 1945, 4388, 3},
    {1443, 1444, 1944, 4391, 1}, {1445, 1446, kNoSuperclass, 4392, 3}, {2872, 2877, 1944, 4395, 2},
    {2180, 2192, 1949, 4397, 1}, {2042, 2043, 1950, 4398, 0}, {2038, 2039, 1951, 4398, 0},
    {1447, 1449, 1952, 4398, 1}, {3723, 3724, 1943, 4399, 2}, {3727, 3728, 1954, 4401, 2},
    {2195, 2196, 1955, 4403, 1}, {2044, 2045, 1956, 4404, 0}, {2040, 2041, 1957, 4404, 0},
    {1450, 1452, 1958, 4404, 1}, {1453, 1454, kNoSuperclass, 4405, 3}, {3247, 3248, kNoSuperclass, 4408, 0},
    {2427, 2428, 1961, 4408, 0}, {3364, 3365, 1962, 4408, 0}, {2575, 2576, 1963, 4408, 1},
    {1456, 1457, 1964, 4409, 0}, {1458, 1459, 1965, 4409, 1}, {3688, 3689, 1961, 4410, 0},
    {2279, 2284, 1967, 4410, 1}, {2287, 2288, 1968, 4411, 2}, {1460, 1461, 1969, 4413, 0},
    {2046, 2047, 1951, 4413, 0}, {2376, 2377, 1971, 4413, 0}, {1467, 1477, 1972, 4413, 1},
    {2340, 2341, 1971, 4414, 0}, {1468, 1470, 1974, 4414, 1}, {2048, 2050, 1957, 4415, 0},
    {2342, 2343, 1976, 4415, 0}, {1471, 1473, 1977, 4415, 1}, {2378, 2380, 1976, 4416, 0},
    {1479, 1481, 1979, 4416, 1}, {2203, 2204, 1971, 4417, 0}, {1482, 1483, 1981, 4417, 1},
    {2205, 2206, 1976, 4418, 0}, {1484, 1486, 1983, 4418, 1}, {1487, 1488, 1952, 4419, 1},
    {1489, 1491, 1958, 4420, 1}, {1496, 1503, 1949, 4421, 0}, {1499, 1500, 1962, 4421, 2},
    {1514, 1515, kNoSuperclass, 4423, 4}, {1516, 1517, kNoSuperclass, 4427, 10}, {1520, 1523, kNoSuperclass, 4437, 9},
    {3260, 3261, kNoSuperclass, 4446, 2}, {1526, 1527, 1992, 4448, 2}, {2884, 2885, kNoSuperclass, 4450, 2},
    {1531, 1532, 1994, 4452, 1}, {1533, 1534, 1994, 4453, 1}, {1537, 1538, 1995, 4454, 1},
    {2445, 2446, 1944, 4455, 0}, {1543, 1544, 1998, 4455, 9}, {2736, 2737, 1994, 4464, 1},
    {1545, 1546, 2000, 4465, 12}, {1569, 1570, 1972, 4477, 1}, {1571, 1573, 1979, 4478, 1},
    {2785, 2788, 1962, 4479, 1}, {1576, 1577, 2004, 4480, 1}, {1578, 1579, 2004, 4481, 1},
    {1580, 1581, 2004, 4482, 2}, {1966, 1971, 1962, 4484, 0}, {1628, 1629, 2008, 4484, 0},
    {1582, 1584, 2009, 4484, 5}, {1585, 1586, 2010, 4489, 3}, {3536, 3546, 1962, 4492, 0},
    {1630, 1631, 2012, 4492, 0}, {1587, 1589, 2013, 4492, 7}, {1590, 1591, 2014, 4499, 5},
    {1639, 1644, 1950, 4504, 0}, {1592, 1593, 2016, 4504, 1}, {1594, 1595, 2017, 4505, 0},
    {1655, 1656, 1956, 4505, 0}, {1596, 1598, 2019, 4505, 1}, {2849, 2850, kNoSuperclass, 4506, 0},
    {3575, 3577, 2021, 4506, 5}, {1602, 1603, 2022, 4511, 2}, {1954, 1955, 1962, 4513, 1},
    {1604, 1605, 2024, 4514, 3}, {1606, 1607, 1981, 4517, 1}, {1608, 1610, 1983, 4518, 1},
    {1614, 1615, 1962, 4519, 3}, {1611, 1612, 2028, 4522, 0}, {1616, 1617, kNoSuperclass, 4522, 1},
    {1796, 1797, 2009, 4523, 2}, {1798, 1799, 2031, 4525, 0}, {1618, 1619, 2032, 4525, 0},
    {1620, 1621, 2030, 4525, 6}, {1622, 1623, 2030, 4531, 3}, {1624, 1625, 2030, 4534, 6},
    {1626, 1627, 2036, 4540, 1}, {1632, 1633, 1962, 4541, 4}, {2447, 2448, 1962, 4545, 2},
    {1634, 1635, 2039, 4547, 1}, {3394, 3395, 1949, 4548, 1}, {3398, 3399, 2041, 4549, 1},
    {1638, 1657, 2042, 4550, 3}, {2186, 2187, 1950, 4553, 0}, {1645, 1646, 2044, 4553, 1},
    {2188, 2189, 1956, 4554, 0}, {1647, 1649, 2046, 4554, 1}, {1650, 1651, 2016, 4555, 1},
    {1652, 1654, 2019, 4556, 1}, {1658, 1659, 2042, 4557, 1}, {3593, 3599, 1998, 4558, 0},
    {1660, 1661, 2051, 4558, 2}, {1669, 1670, 1981, 4560, 1}, {1671, 1673, 1983, 4561, 1},
    {1676, 1677, 2000, 4562, 5}, {2348, 2349, 1971, 4567, 0}, {1681, 1682, 2056, 4567, 1},
    {2350, 2352, 1976, 4568, 0}, {1683, 1685, 2058, 4568, 1}, {2367, 2368, 1971, 4569, 0},
    {1686, 1687, 2060, 4569, 1}, {2369, 2371, 1976, 4570, 0}, {1688, 1690, 2062, 4570, 1},
    {1691, 1692, 2056, 4571, 1}, {1693, 1695, 2058, 4572, 1}, {1696, 1697, 2060, 4573, 1},
    {1698, 1700, 2062, 4574, 1}, {2805, 2808, 1962, 4575, 0}, {1703, 1704, 2068, 4575, 1},
    {1705, 1710, 1962, 4576, 0}, {1706, 1707, 2070, 4576, 1}, {1708, 1709, 2070, 4577, 1},
    {1711, 1720, 1962, 4578, 4}, {1712, 1713, 2073, 4582, 0}, {1714, 1715, 2074, 4582, 1},
    {1716, 1717, 2073, 4583, 1}, {1718, 1719, 2076, 4584, 2}, {1721, 1722, 1996, 4586, 1},
    {1729, 1730, 1981, 4587, 1}, {1731, 1733, 1983, 4588, 1}, {1734, 1735, 2016, 4589, 1},
    {1736, 1738, 2019, 4590, 1}, {1818, 1819, 2008, 4591, 1}, {1739, 1740, 2083, 4592, 1},
    {1743, 1744, 2000, 4593, 1}, {1741, 1742, 2085, 4594, 1}, {1745, 1746, 1950, 4595, 0},
    {1747, 1748, 1956, 4595, 0}, {2254, 2255, kNoSuperclass, 4595, 0}, {1749, 1750, 2089, 4595, 7},
    {2256, 2257, kNoSuperclass, 4602, 3}, {1761, 1762, 2091, 4605, 3}, {1820, 1821, 1967, 4608, 1},
    {1763, 1764, 2093, 4609, 0}, {1765, 1767, 1981, 4609, 1}, {1768, 1770, 1983, 4610, 1},
    {1775, 1776, 2021, 4611, 1}, {1771, 1772, 2097, 4612, 3}, {1773, 1774, 2021, 4615, 1},
    {1777, 1778, 2016, 4616, 1}, {1779, 1780, 2100, 4617, 0}, {1781, 1783, 2019, 4617, 1},
    {1784, 1785, 1972, 4618, 1}, {1786, 1788, 1979, 4619, 1}, {2908, 2909, kNoSuperclass, 4620, 0},
    {2907, 2922, 2105, 4620, 2}, {1791, 1792, 2106, 4622, 2}, {2914, 2915, 1942, 4624, 0},
    {2942, 2943, 2108, 4624, 0}, {2941, 2944, 2109, 4624, 0}, {1793, 1794, 2110, 4624, 3},
    {1800, 1801, 1962, 4627, 3}, {1802, 1803, 1994, 4630, 2}, {2363, 2364, 1971, 4632, 0},
    {1804, 1805, 2114, 4632, 1}, {2365, 2366, 1976, 4633, 0}, {1806, 1808, 2116, 4633, 1},
    {1809, 1810, 1981, 4634, 1}, {1811, 1813, 1983, 4635, 1}, {1827, 1828, kNoSuperclass, 4636, 0},
    {1824, 1825, 2120, 4636, 2}, {1831, 1832, 2120, 4638, 2}, {1829, 1830, 2122, 4640, 3},
    {1835, 1836, 2120, 4643, 2}, {1838, 1839, 2120, 4645, 2}, {1842, 1848, kNoSuperclass, 4647, 7},
    {3253, 3259, 1944, 4654, 2}, {1872, 1873, 2127, 4656, 3}, {1857, 1858, 2128, 4659, 1},
    {3729, 3730, 1954, 4660, 3}, {1874, 1875, 2130, 4663, 2}, {1859, 1861, 2131, 4665, 1},
    {1862, 1863, 2128, 4666, 1}, {1864, 1866, 2131, 4667, 1}, {1867, 1868, 2128, 4668, 1},
    {1869, 1871, 2131, 4669, 1}, {1880, 1883, 1943, 4670, 5}, {2675, 2676, kNoSuperclass, 4675, 2},
    {1881, 1882, 2138, 4677, 1}, {1888, 1889, 1952, 4678, 1}, {1890, 1892, 1958, 4679, 1},
    {1893, 1894, 2138, 4680, 2}, {1895, 1896, 2142, 4682, 1}, {1897, 1898, 1981, 4683, 1},
    {1899, 1901, 1983, 4684, 1}, {1902, 1903, 1981, 4685, 1}, {1904, 1906, 1983, 4686, 1},
    {1907, 1908, kNoSuperclass, 4687, 2}, {1909, 1910, kNoSuperclass, 4689, 4}, {1918, 1919, 1945, 4693, 3},
    {1929, 1930, 1945, 4696, 4}, {1933, 1934, 1990, 4700, 0}, {1940, 1941, 2016, 4700, 1},
    {1942, 1944, 2019, 4701, 1}, {1949, 1950, 2128, 4702, 1}, {1951, 1953, 2131, 4703, 1},
    {1956, 1957, 1963, 4704, 1}, {1959, 1960, 1992, 4705, 5}, {1961, 1962, 2016, 4710, 1},
    {1963, 1965, 2019, 4711, 1}, {1967, 1968, 2013, 4712, 3}, {1969, 1970, 2013, 4715, 3},
    {2859, 2862, kNoSuperclass, 4718, 1}, {1973, 1980, 2163, 4719, 4}, {1974, 1977, 2021, 4723, 2},
    {1975, 1976, 2021, 4725, 3}, {1978, 1979, 2021, 4728, 2}, {2197, 2198, 2012, 4730, 1},
    {1981, 1982, 2168, 4731, 1}, {1983, 1984, 1974, 4732, 1}, {1986, 1988, 1977, 4733, 1},
    {1994, 1995, 1994, 4734, 3}, {1996, 2000, kNoSuperclass, 4737, 3}, {1997, 1998, kNoSuperclass, 4740, 2},
    {2016, 2017, kNoSuperclass, 4742, 7}, {2018, 2019, 1962, 4749, 1}, {2023, 2024, 2044, 4750, 1},
    {2025, 2027, 2046, 4751, 1}, {2031, 2032, 1971, 4752, 1}, {2033, 2035, 1976, 4753, 1},
    {2056, 2058, 2051, 4754, 2}, {2036, 2037, 2181, 4756, 0}, {2823, 2825, 1949, 4756, 0},
    {2051, 2054, 2183, 4756, 3}, {2062, 2063, 2089, 4759, 17}, {2064, 2065, 1992, 4776, 3},
    {2066, 2067, 2091, 4779, 2}, {2071, 2072, 2016, 4781, 5}, {2930, 2931, 2108, 4786, 0},
    {2840, 2841, 2189, 4786, 0}, {2075, 2076, 2190, 4786, 13}, {2081, 2082, 2190, 4799, 5},
    {2084, 2085, 2188, 4804, 0}, {2086, 2088, 1955, 4804, 4}, {2090, 2092, 2019, 4808, 4},
    {2834, 2835, 2021, 4812, 1}, {2828, 2829, 2196, 4813, 0}, {2098, 2099, 2197, 4813, 0},
    {2830, 2831, 2196, 4813, 0}, {2100, 2101, 2199, 4813, 0}, {2104, 2105, 2056, 4813, 1},
    {2106, 2108, 2058, 4814, 1}, {2109, 2110, 2060, 4815, 1}, {2111, 2113, 2062, 4816, 1},
    {2381, 2382, 1971, 4817, 0}, {2114, 2115, 2205, 4817, 1}, {2383, 2384, 1976, 4818, 0},
    {2116, 2118, 2207, 4818, 1}, {2119, 2124, 1967, 4819, 2}, {2120, 2121, 2209, 4821, 2},
    {2565, 2566, 1967, 4823, 0}, {2125, 2126, 2211, 4823, 1}, {2127, 2128, 1972, 4824, 1},
    {2129, 2131, 1979, 4825, 1}, {2133, 2134, 1974, 4826, 1}, {2135, 2137, 1977, 4827, 1},
    {2372, 2373, 1971, 4828, 0}, {2141, 2142, 2217, 4828, 1}, {2374, 2375, 1976, 4829, 0},
    {2143, 2145, 2219, 4829, 1}, {2146, 2147, 1981, 4830, 1}, {2148, 2150, 1983, 4831, 1},
    {2154, 2155, 1981, 4832, 1}, {2156, 2158, 1983, 4833, 1}, {2159, 2160, 1974, 4834, 1},
    {2161, 2163, 1977, 4835, 1}, {2181, 2182, 1950, 4836, 2}, {2183, 2185, 1956, 4838, 1},
    {2974, 2975, 2189, 4839, 0}, {2193, 2194, 2229, 4839, 2}, {2199, 2200, 2083, 4841, 2},
    {2201, 2202, 2000, 4843, 2}, {2211, 2212, 1981, 4845, 1}, {2213, 2215, 1983, 4846, 1},
    {2230, 2231, 1981, 4847, 1}, {2232, 2234, 1983, 4848, 1}, {2235, 2236, 1981, 4849, 1},
    {2237, 2239, 1983, 4850, 1}, {2870, 2871, 1944, 4851, 2}, {2240, 2241, 2239, 4853, 4},
    {3299, 3300, kNoSuperclass, 4857, 3}, {2242, 2243, 2241, 4860, 4}, {3725, 3726, 1954, 4864, 3},
    {2245, 2247, 2243, 4867, 3}, {2250, 2251, 2105, 4870, 3}, {2258, 2259, 1992, 4873, 2},
    {2263, 2264, 2041, 4875, 0}, {2260, 2261, 2247, 4875, 1}, {2265, 2266, 2091, 4876, 0},
    {2269, 2270, 2091, 4876, 0}, {2273, 2274, 2091, 4876, 0}, {3578, 3579, 1963, 4876, 2},
    {2275, 2276, 2252, 4878, 2}, {2277, 2278, 2253, 4880, 1}, {2280, 2281, 1962, 4881, 1},
    {2282, 2283, 1967, 4882, 2}, {2285, 2286, 2256, 4884, 0}, {2289, 2290, 1964, 4884, 0},
    {2291, 2292, 2258, 4884, 1}, {3438, 3439, kNoSuperclass, 4885, 1}, {2293, 2294, 2260, 4886, 6},
    {2295, 2299, 2114, 4892, 1}, {2303, 2305, 2116, 4893, 1}, {2307, 2308, 2044, 4894, 1},
    {2309, 2311, 2046, 4895, 1}, {2312, 2315, 1950, 4896, 0}, {2313, 2314, 2266, 4896, 0},
    {2316, 2317, 2266, 4896, 0}, {2318, 2321, 2163, 4896, 2}, {2319, 2320, 1962, 4898, 5},
    {2324, 2325, 1962, 4903, 3}, {2326, 2327, 2205, 4906, 1}, {2328, 2330, 2207, 4907, 1},
    {2333, 2334, 1972, 4908, 1}, {2335, 2337, 1979, 4909, 1}, {2338, 2339, 2252, 4910, 4},
    {2353, 2354, 1952, 4914, 1}, {2355, 2357, 1958, 4915, 1}, {2358, 2359, 1974, 4916, 1},
    {2360, 2362, 1977, 4917, 1}, {2389, 2390, 2016, 4918, 1}, {2391, 2393, 2019, 4919, 1},
    {2396, 2397, 1950, 4920, 0}, {2398, 2399, 1956, 4920, 0}, {2400, 2402, 2283, 4920, 1},
    {2407, 2409, 2284, 4921, 2}, {2417, 2418, 1950, 4923, 1}, {2419, 2421, 1956, 4924, 1},
    {2431, 2432, 1962, 4925, 1}, {2422, 2423, 2289, 4926, 0}, {3244, 3245, kNoSuperclass, 4926, 2},
    {2425, 2426, 2291, 4928, 4}, {2429, 2430, 2292, 4932, 4}, {2434, 2437, 1949, 4936, 4},
    {2435, 2436, kNoSuperclass, 4940, 3}, {2684, 2685, kNoSuperclass, 4943, 0}, {2442, 2443, 2296, 4943, 2},
    {2449, 2451, 1981, 4945, 1}, {2452, 2454, 1983, 4946, 1}, {2457, 2458, 1981, 4947, 1},
    {2459, 2461, 1983, 4948, 1}, {2467, 2468, 2000, 4949, 7}, {2469, 2470, 2022, 4956, 1},
    {2471, 2472, 2021, 4957, 4}, {2473, 2474, 2009, 4961, 3}, {3641, 3642, 1962, 4964, 0},
    {2475, 2476, 2306, 4964, 1}, {2477, 2478, 2307, 4965, 1}, {3662, 3665, 2021, 4966, 1},
    {2479, 2480, 2309, 4967, 2}, {2481, 2482, 2310, 4969, 1}, {2483, 2484, 2205, 4970, 1},
    {2485, 2487, 2207, 4971, 1}, {3537, 3538, 2008, 4972, 3}, {2489, 2490, 2314, 4975, 0},
    {2491, 2492, 1998, 4975, 6}, {3678, 3680, kNoSuperclass, 4981, 8}, {2494, 2495, 2317, 4989, 1},
    {2496, 2497, kNoSuperclass, 4990, 2}, {2501, 2502, 2056, 4992, 1}, {2503, 2505, 2058, 4993, 1},
    {2507, 2508, 2000, 4994, 6}, {2509, 2510, 2128, 5000, 1}, {2511, 2513, 2131, 5001, 1},
    {2514, 2515, 2241, 5002, 2}, {2516, 2517, 1972, 5004, 1}, {2518, 2520, 1979, 5005, 1},
    {2526, 2527, 2089, 5006, 6}, {2528, 2529, 2091, 5012, 3}, {2531, 2532, kNoSuperclass, 5015, 3},
    {2534, 2535, 1972, 5018, 1}, {2536, 2538, 1979, 5019, 1}, {2539, 2540, kNoSuperclass, 5020, 2},
    {2541, 2548, 1962, 5022, 4}, {2542, 2543, 2334, 5026, 0}, {2544, 2545, 2334, 5026, 1},
    {2546, 2547, 2334, 5027, 6}, {2549, 2550, 2334, 5033, 5}, {2551, 2552, 2338, 5038, 4},
    {2553, 2556, 2008, 5042, 2}, {2560, 2561, 2296, 5044, 2}, {2581, 2582, 2148, 5046, 6},
    {2583, 2584, 1961, 5052, 2}, {2592, 2593, kNoSuperclass, 5054, 0}, {2585, 2598, 2344, 5054, 3},
    {2586, 2587, kNoSuperclass, 5057, 2}, {2588, 2589, 2344, 5059, 5}, {2590, 2591, 2344, 5064, 3},
    {2878, 2879, kNoSuperclass, 5067, 3}, {2594, 2595, 2349, 5070, 1}, {2599, 2600, 2344, 5071, 7},
    {2601, 2602, 2344, 5078, 3}, {2623, 2624, kNoSuperclass, 5081, 0}, {2603, 2604, 2353, 5081, 5},
    {2605, 2606, 2351, 5086, 2}, {2607, 2608, kNoSuperclass, 5088, 1}, {2609, 2610, 2344, 5089, 6},
    {2611, 2612, 2344, 5095, 4}, {2613, 2614, 2353, 5099, 3}, {2615, 2616, 2359, 5102, 2},
    {2617, 2618, 2357, 5104, 1}, {2619, 2620, 2245, 5105, 1}, {2621, 2622, 1992, 5106, 3},
    {2625, 2626, kNoSuperclass, 5109, 2}, {2629, 2630, 2044, 5111, 3}, {2631, 2633, 2046, 5114, 3},
    {2638, 2639, 1972, 5117, 1}, {2640, 2642, 1979, 5118, 1}, {2643, 2644, 2016, 5119, 1},
    {2645, 2646, 2369, 5120, 0}, {2647, 2649, 2019, 5120, 1}, {2650, 2654, 2126, 5121, 4},
    {2657, 2658, 2172, 5125, 0}, {2662, 2663, kNoSuperclass, 5125, 1}, {2665, 2666, 1981, 5126, 1},
    {2667, 2669, 1983, 5127, 1}, {2689, 2691, 2126, 5128, 4}, {2701, 2702, 1947, 5132, 1},
    {2704, 2705, 2008, 5133, 3}, {2706, 2707, 2008, 5136, 4}, {2710, 2711, 2093, 5140, 0},
    {2712, 2713, 2268, 5140, 1}, {2715, 2716, 2382, 5141, 0}, {2721, 2722, kNoSuperclass, 5141, 5},
    {2723, 2724, 1992, 5146, 2}, {2725, 2726, 2209, 5148, 2}, {2727, 2728, 2033, 5150, 0},
    {2729, 2730, 1972, 5150, 1}, {2731, 2733, 1979, 5151, 1}, {2734, 2735, kNoSuperclass, 5152, 8},
    {2738, 2739, 1967, 5160, 1}, {2740, 2741, 2008, 5161, 2}, {2742, 2743, 1945, 5163, 2},
    {2748, 2749, 2190, 5165, 5}, {2751, 2752, 1945, 5170, 3}, {2754, 2757, kNoSuperclass, 5173, 8},
    {2755, 2756, kNoSuperclass, 5181, 3}, {2763, 2764, kNoSuperclass, 5184, 2}, {2760, 2761, 2398, 5186, 4},
    {2765, 2766, 2398, 5190, 1}, {2767, 2769, 2016, 5191, 2}, {2770, 2772, 2019, 5193, 1},
    {2773, 2774, 2056, 5194, 1}, {2775, 2777, 2058, 5195, 1}, {2778, 2779, 2060, 5196, 1},
    {2780, 2782, 2062, 5197, 1}, {2783, 2784, 2022, 5198, 4}, {2791, 2792, 1962, 5202, 2},
    {2789, 2790, 2408, 5204, 1}, {2793, 2794, 2168, 5205, 0}, {2795, 2796, 2016, 5205, 1},
    {2797, 2798, 2411, 5206, 0}, {2799, 2801, 2019, 5206, 1}, {2811, 2812, 2068, 5207, 2},
    {2813, 2814, 2068, 5209, 3}, {2815, 2816, 2211, 5212, 1}, {2817, 2818, 2039, 5213, 2},
    {3639, 3640, 2306, 5215, 1}, {2819, 2820, 2418, 5216, 3}, {2821, 2822, 2009, 5219, 1},
    {2826, 2827, 1960, 5220, 7}, {2838, 2839, 2105, 5227, 0}, {2846, 2847, 2196, 5227, 0},
    {2851, 2852, kNoSuperclass, 5227, 4}, {2855, 2856, 2424, 5231, 4}, {2860, 2861, kNoSuperclass, 5235, 1},
    {2865, 2866, 2239, 5236, 1}, {2867, 2869, 2243, 5237, 1}, {2873, 2874, 2349, 5238, 0},
    {2886, 2887, 2245, 5238, 1}, {2889, 2890, 2137, 5239, 0}, {2891, 2892, 2137, 5239, 0},
    {2893, 2894, 1945, 5239, 3}, {2899, 2900, 2149, 5242, 3}, {2904, 2905, 2267, 5245, 1},
    {3339, 3340, 2106, 5246, 0}, {2910, 2911, 2436, 5246, 4}, {2916, 2917, 1992, 5250, 3},
    {2918, 2919, 2436, 5253, 2}, {2920, 2921, 2105, 5255, 3}, {2925, 2926, 2436, 5258, 2},
    {2927, 2928, 2436, 5260, 2}, {2929, 2932, 2189, 5262, 1}, {2933, 2934, 2109, 5263, 3},
    {2936, 2937, 2436, 5266, 2}, {2939, 2940, 2436, 5268, 6}, {2945, 2946, 1974, 5274, 1},
    {2947, 2948, 1952, 5275, 1}, {2949, 2951, 1958, 5276, 1}, {2952, 2954, 1977, 5277, 1},
    {2955, 2957, 1949, 5278, 2}, {2958, 2960, 2114, 5280, 1}, {2961, 2963, 2116, 5281, 1},
    {2967, 2968, 2400, 5282, 2}, {2969, 2970, 2400, 5284, 2}, {2971, 2972, 2400, 5286, 2},
    {2976, 2977, 2400, 5288, 2}, {2978, 2979, 2400, 5290, 2}, {2980, 2981, 2400, 5292, 2},
    {2984, 2985, 2016, 5294, 1}, {2986, 2988, 2019, 5295, 1}, {2989, 2995, 2016, 5296, 1},
    {2990, 2991, 2016, 5297, 1}, {2992, 2994, 2019, 5298, 1}, {2996, 2998, 2019, 5299, 1},
    {2999, 3000, 2011, 5300, 1}, {3001, 3002, 2015, 5301, 1}, {3007, 3008, 2000, 5302, 2},
    {3005, 3006, 2468, 5304, 3}, {3009, 3010, 2024, 5307, 3}, {3011, 3012, 2013, 5310, 7},
    {3013, 3014, kNoSuperclass, 5317, 8}, {3016, 3027, kNoSuperclass, 5325, 5}, {3039, 3040, 2317, 5330, 2},
    {3041, 3042, 2422, 5332, 6}, {3043, 3044, 2190, 5338, 2}, {3052, 3053, 2044, 5340, 1},
    {3045, 3046, 2477, 5341, 5}, {3054, 3055, 2046, 5346, 0}, {3049, 3051, 2479, 5346, 7},
    {3056, 3057, 2477, 5353, 9}, {3058, 3060, 2479, 5362, 11}, {3237, 3238, 1942, 5373, 0},
    {3163, 3164, 2483, 5373, 0}, {3065, 3070, 2484, 5373, 2}, {3077, 3082, 2483, 5375, 2},
    {3087, 3088, 2486, 5377, 2}, {3089, 3090, 2486, 5379, 1}, {3091, 3094, 2486, 5380, 1},
    {3092, 3093, 2489, 5381, 1}, {3095, 3096, 2486, 5382, 2}, {3097, 3098, 2486, 5384, 1},
    {3101, 3102, 2486, 5385, 1}, {3105, 3116, 2483, 5386, 1}, {3108, 3109, 2494, 5387, 1},
    {3110, 3111, 2494, 5388, 1}, {3112, 3113, 2494, 5389, 2}, {3114, 3115, 2494, 5391, 1},
    {3117, 3118, 2494, 5392, 1}, {3119, 3120, 2494, 5393, 1}, {3127, 3130, 2483, 5394, 0},
    {3128, 3129, 2501, 5394, 3}, {3131, 3132, 2502, 5397, 4}, {3133, 3134, 2501, 5401, 2},
    {3135, 3136, 2501, 5403, 3}, {3137, 3138, 2501, 5406, 2}, {3141, 3142, 2501, 5408, 6},
    {3143, 3144, 2507, 5414, 1}, {3145, 3146, 2502, 5415, 2}, {3147, 3148, 2501, 5417, 2},
    {3157, 3158, 2501, 5419, 2}, {3159, 3160, 2501, 5421, 2}, {3161, 3162, 2483, 5423, 2},
    {3165, 3174, 2483, 5425, 0}, {3166, 3167, 2514, 5425, 2}, {3168, 3169, 2514, 5427, 2},
    {3170, 3171, 2514, 5429, 2}, {3172, 3173, 2514, 5431, 2}, {3175, 3176, 2501, 5433, 2},
    {3177, 3178, 2501, 5435, 2}, {3183, 3184, 2501, 5437, 5}, {3189, 3194, 2484, 5442, 2},
    {3211, 3212, 2484, 5444, 2}, {3213, 3214, 2501, 5446, 2}, {3221, 3222, 2501, 5448, 5},
    {3223, 3224, 2501, 5453, 2}, {3225, 3230, 2501, 5455, 5}, {3226, 3227, 2527, 5460, 1},
    {3228, 3229, 2528, 5461, 1}, {3233, 3234, 2484, 5462, 2}, {3241, 3242, 2112, 5464, 1},
    {3243, 3246, kNoSuperclass, 5465, 4}, {3249, 3250, kNoSuperclass, 5469, 2}, {3254, 3255, 1992, 5471, 2},
    {3256, 3257, 1992, 5473, 2}, {3262, 3263, 2241, 5475, 15}, {3264, 3265, 2252, 5490, 2},
    {3266, 3267, 2537, 5492, 1}, {3271, 3272, 2024, 5493, 2}, {3273, 3274, 2024, 5495, 2},
    {3277, 3278, 2016, 5497, 1}, {3279, 3281, 2019, 5498, 1}, {3286, 3287, 2468, 5499, 1},
    {3289, 3290, 2138, 5500, 2}, {3292, 3293, 1972, 5502, 1}, {3294, 3296, 1979, 5503, 1},
    {3301, 3302, 2314, 5504, 0}, {3303, 3304, 2422, 5504, 3}, {3305, 3306, 2422, 5507, 6},
    {3308, 3309, 1962, 5513, 3}, {3310, 3311, 1952, 5516, 1}, {3312, 3314, 1958, 5517, 1},
    {3322, 3323, 2016, 5518, 1}, {3324, 3326, 2019, 5519, 1}, {3327, 3328, kNoSuperclass, 5520, 5},
    {3329, 3330, 2532, 5525, 0}, {3331, 3332, 2556, 5525, 0}, {3333, 3334, 1962, 5525, 1},
    {3341, 3342, 2110, 5526, 8}, {3346, 3347, 2042, 5534, 5}, {3348, 3351, 2016, 5539, 1},
    {3349, 3350, 2561, 5540, 0}, {3352, 3353, 2561, 5540, 0}, {3354, 3356, 2019, 5540, 1},
    {3357, 3358, 2260, 5541, 3}, {3359, 3360, 1981, 5544, 1}, {3361, 3363, 1983, 5545, 1},
    {3371, 3379, 2042, 5546, 2}, {3374, 3375, 1972, 5548, 1}, {3376, 3378, 1979, 5549, 1},
    {3396, 3397, 1955, 5550, 1}, {3400, 3401, 2571, 5551, 0}, {3389, 3391, 2572, 5551, 2},
    {3402, 3403, 2041, 5553, 1}, {3404, 3406, 2571, 5554, 2}, {3407, 3408, 2024, 5556, 1},
    {3409, 3410, 2168, 5557, 1}, {3413, 3414, 1972, 5558, 1}, {3415, 3417, 1979, 5559, 1},
    {3418, 3424, 2016, 5560, 1}, {3419, 3420, 2016, 5561, 5}, {3421, 3423, 2019, 5566, 1},
    {3425, 3427, 2019, 5567, 1}, {3433, 3434, 1949, 5568, 2}, {3431, 3432, 2584, 5570, 1},
    {3435, 3436, 2051, 5571, 5}, {3454, 3455, 1949, 5576, 0}, {3437, 3440, 2587, 5576, 1},
    {3441, 3442, 2585, 5577, 2}, {3444, 3445, 2588, 5579, 1}, {3486, 3487, 2587, 5580, 0},
    {3446, 3447, 2591, 5580, 2}, {3449, 3450, 2592, 5582, 0}, {3500, 3501, 2584, 5582, 0},
    {3451, 3452, 2594, 5582, 1}, {3456, 3457, 2589, 5583, 0}, {3460, 3467, kNoSuperclass, 5583, 1},
    {3465, 3466, 1998, 5584, 5}, {3461, 3462, 2598, 5589, 1}, {3463, 3464, 2597, 5590, 2},
    {3470, 3471, 2597, 5592, 0}, {3482, 3483, 2601, 5592, 0}, {3468, 3469, 2602, 5592, 6},
    {3472, 3473, 2602, 5598, 3}, {3474, 3477, 2602, 5601, 6}, {3475, 3476, 2605, 5607, 1},
    {3478, 3479, 2602, 5608, 6}, {3480, 3481, 2607, 5614, 1}, {3484, 3485, 2602, 5615, 3},
    {3506, 3507, 2585, 5618, 2}, {3488, 3489, 2610, 5620, 0}, {3492, 3493, 2585, 5620, 0},
    {3494, 3495, 2588, 5620, 1}, {3496, 3497, 2594, 5621, 0}, {3502, 3503, 1998, 5621, 3},
    {3509, 3510, 2588, 5624, 0}, {3511, 3512, 2591, 5624, 2}, {3514, 3515, 2617, 5626, 0},
    {3516, 3517, 2594, 5626, 1}, {3521, 3522, 2532, 5627, 0}, {3523, 3524, 1961, 5627, 3},
    {3525, 3526, 2620, 5630, 0}, {3527, 3528, 2128, 5630, 1}, {3529, 3531, 2131, 5631, 1},
    {3534, 3535, 2209, 5632, 1}, {3539, 3540, 2252, 5633, 4}, {3543, 3544, 2266, 5637, 1},
    {3584, 3585, 2012, 5638, 2}, {3547, 3548, 2628, 5640, 2}, {3549, 3550, 2628, 5642, 1},
    {3551, 3552, 2601, 5643, 3}, {3559, 3560, 2163, 5646, 2}, {3561, 3562, 2021, 5648, 4},
    {3565, 3566, 2021, 5652, 2}, {3569, 3570, 2021, 5654, 2}, {3567, 3568, 2635, 5656, 7},
    {3573, 3574, 2021, 5663, 1}, {3580, 3581, 1963, 5664, 5}, {3582, 3583, 2638, 5669, 1},
    {3586, 3587, 1974, 5670, 1}, {3588, 3590, 1977, 5671, 1}, {3594, 3595, 2283, 5672, 1},
    {3596, 3598, 2284, 5673, 1}, {3600, 3601, 2000, 5674, 9}, {3602, 3605, kNoSuperclass, 5683, 3},
    {3603, 3604, kNoSuperclass, 5686, 5}, {3606, 3607, kNoSuperclass, 5691, 2}, {3608, 3609, 2217, 5693, 1},
    {3610, 3612, 2219, 5694, 1}, {3613, 3615, 2239, 5695, 6}, {3618, 3619, 2241, 5701, 17},
    {3620, 3621, 2651, 5718, 1}, {3622, 3624, 2243, 5719, 2}, {3625, 3626, 1960, 5721, 6},
    {3627, 3633, 2477, 5727, 8}, {3628, 3629, 2477, 5735, 1}, {3630, 3632, 2479, 5736, 1},
    {3634, 3636, 2479, 5737, 4}, {3643, 3644, 1962, 5741, 3}, {3645, 3646, 2659, 5744, 2},
    {3648, 3653, 2163, 5746, 4}, {3649, 3650, 2423, 5750, 5}, {3651, 3652, 2021, 5755, 2},
    {3654, 3655, 2021, 5757, 7}, {3663, 3664, 2309, 5764, 2}, {3666, 3667, 2309, 5766, 2},
    {3668, 3669, 2021, 5768, 1}, {3670, 3671, 2021, 5769, 1}, {3676, 3677, kNoSuperclass, 5770, 2},
    {3686, 3687, kNoSuperclass, 5772, 1}, {3690, 3691, 2556, 5773, 0}, {3692, 3693, 2168, 5773, 2},
    {3696, 3697, 1981, 5775, 1}, {3698, 3700, 1983, 5776, 1}, {3702, 3703, 1950, 5777, 1},
    {3704, 3706, 1956, 5778, 1}, {3707, 3708, 2000, 5779, 4}, {3711, 3712, 2418, 5783, 4},
    {3713, 3714, 2009, 5787, 5}, {3716, 3717, 1981, 5792, 1}, {3718, 3720, 1983, 5793, 1},
    {3731, 3732, 2000, 5794, 7}, {3733, 3734, kNoSuperclass, 5801, 1}, {3738, 3739, 1952, 5802, 1},
    {3740, 3742, 1958, 5803, 1}, {3743, 3744, 1981, 5804, 1}, {3745, 3747, 1983, 5805, 1},
    {3749, 3751, 1974, 5806, 1}, {3752, 3754, 1977, 5807, 1}, {3755, 3756, 1962, 5808, 2},
    {3757, 3760, 1967, 5810, 0}, {3761, 3762, 2211, 5810, 1}, {3763, 3764, 2691, 5811, 1},
    {3765, 3766, 2044, 5812, 1}, {3767, 3769, 2046, 5813, 1}, {3770, 3771, 1950, 5814, 0},
    {3772, 3773, kNoSuperclass, 5814, 2}, {3778, 3779, 2268, 5816, 1}, {3781, 3784, 2016, 5817, 1},
    {3782, 3783, 2699, 5818, 0}, {3785, 3786, 2699, 5818, 0}, {3787, 3789, 2019, 5818, 1},
    {3790, 3791, 1972, 5819, 1}, {3792, 3794, 1979, 5820, 1}, {3797, 3798, 2016, 5821, 5},
    {3801, 3802, 2190, 5826, 12}, {3807, 3808, 2190, 5838, 5}, {3810, 3811, 2705, 5843, 0},
    {3812, 3814, 1955, 5843, 4}, {3816, 3818, 2019, 5847, 4}, {3820, 3821, 1945, 5851, 3},
    {3823, 3824, 1945, 5854, 7}, {3830, 3831, 2712, 5861, 1}, {3834, 3837, 2712, 5862, 1},
    {3843, 3844, 2241, 5863, 3}, {3848, 3849, 2000, 5866, 6}, {3850, 3851, 2051, 5872, 1},
};

// Rows of kAttributes declared by each class.
inline constexpr uint16_t kClassAttributes[kClassAttributeCount] = {
    1259, 1261, 328, 522, 841, 907, 866, 1181, 1408, 328, 1212, 1546, 47, 538, 1176, 1368,
    407, 979, 328, 1023, 1544, 979, 979, 979, 979, 228, 864, 1173, 617, 841, 1346, 575,
    895, 461, 523, 617, 1401, 49, 50, 52, 1576, 44, 56, 328, 480, 841, 1515, 68,
    201, 202, 328, 841, 60, 61, 62, 63, 328, 562, 841, 7, 57, 1212, 57, 66,
    328, 841, 1075, 1119, 1004, 1008, 896, 285, 577, 71, 284, 326, 573, 892, 905, 1203,
    1462, 1532, 973, 463, 483, 901, 903, 1613, 165, 1446, 1448, 1449, 704, 87, 1047, 87,
    1047, 183, 238, 291, 314, 1261, 1368, 979, 1171, 1172, 1404, 1405, 1034, 1035, 973, 1646,
    1648, 1653, 979, 477, 885, 1251, 841, 687, 688, 689, 1218, 1219, 1220, 684, 685, 686,
    690, 691, 692, 1221, 1222, 1223, 1603, 251, 1645, 1647, 1652, 29, 108, 414, 204, 714,
    145, 410, 411, 204, 979, 409, 164, 327, 519, 594, 1600, 1621, 979, 979, 979, 304,
    828, 1649, 247, 88, 89, 702, 1232, 1233, 90, 1233, 1234, 1422, 459, 552, 1621, 979,
    973, 1031, 1031, 1600, 397, 398, 841, 1311, 618, 853, 1444, 1093, 1134, 854, 855, 619,
    704, 841, 1062, 166, 979, 841, 121, 524, 1046, 979, 328, 841, 537, 1529, 922, 1229,
    1470, 629, 1009, 979, 979, 276, 277, 293, 294, 960, 961, 386, 387, 388, 705, 706,
    1005, 1359, 1360, 220, 223, 269, 273, 328, 841, 1539, 328, 711, 841, 1082, 1123, 177,
    1080, 328, 841, 1082, 1123, 106, 1195, 1196, 1197, 1355, 1530, 343, 1518, 841, 979, 239,
    841, 979, 979, 556, 802, 1265, 559, 979, 982, 1339, 1350, 1351, 1373, 1522, 211, 261,
    979, 979, 103, 104, 105, 110, 111, 165, 545, 546, 547, 902, 1031, 1613, 103, 104,
    165, 545, 546, 547, 902, 1031, 1613, 1489, 432, 1036, 1037, 1095, 1137, 979, 115, 575,
    895, 841, 287, 288, 295, 841, 932, 288, 289, 841, 601, 1587, 979, 302, 1430, 311,
    1370, 629, 885, 924, 408, 1518, 1550, 434, 1514, 328, 841, 1088, 1129, 42, 1212, 38,
    402, 664, 728, 756, 1421, 1431, 346, 979, 236, 488, 460, 788, 789, 213, 273, 328,
    367, 370, 372, 399, 404, 588, 637, 841, 1023, 1207, 1248, 1339, 1559, 1562, 1087, 1128,
    1159, 902, 903, 159, 160, 693, 694, 695, 1272, 1423, 1424, 1425, 1481, 1482, 913, 914,
    915, 916, 1272, 226, 884, 919, 1296, 841, 979, 979, 979, 391, 395, 392, 1229, 393,
    979, 362, 1538, 979, 979, 979, 979, 979, 421, 1536, 403, 514, 581, 582, 583, 775,
    793, 1038, 69, 979, 784, 1027, 973, 1263, 1264, 1263, 1264, 162, 564, 1533, 979, 979,
    758, 328, 436, 841, 973, 1363, 327, 439, 135, 458, 132, 890, 442, 1229, 894, 1590,
    841, 205, 206, 207, 1384, 1385, 1386, 979, 462, 543, 544, 933, 959, 1333, 1365, 1427,
    1428, 1429, 979, 979, 979, 979, 486, 487, 490, 491, 492, 987, 988, 1013, 1381, 1382,
    1543, 1573, 1574, 1617, 1618, 979, 156, 195, 553, 723, 69, 979, 755, 821, 969, 1003,
    1004, 278, 773, 795, 936, 941, 408, 230, 232, 246, 978, 1492, 1642, 921, 1372, 1374,
    1548, 1506, 1554, 1596, 91, 93, 1229, 944, 945, 979, 979, 612, 725, 820, 1525, 1570,
    1526, 284, 600, 625, 638, 892, 1204, 299, 328, 419, 841, 1336, 1438, 1514, 1535, 1566,
    699, 1441, 979, 164, 165, 327, 394, 463, 663, 1422, 1621, 1298, 979, 669, 841, 1017,
    1576, 1577, 727, 732, 1255, 979, 361, 672, 37, 589, 671, 841, 890, 188, 192, 673,
    674, 726, 973, 217, 359, 973, 1024, 1031, 116, 210, 890, 1327, 344, 957, 946, 1160,
    305, 555, 801, 1249, 1654, 752, 753, 841, 178, 760, 328, 841, 1178, 1179, 611, 655,
    758, 653, 763, 347, 499, 652, 878, 767, 1516, 1563, 381, 966, 1282, 1414, 1651, 28,
    208, 769, 1015, 1608, 1636, 848, 849, 532, 955, 1014, 1162, 1512, 1513, 1650, 979, 117,
    301, 1564, 282, 979, 607, 993, 1339, 1375, 1624, 836, 837, 1020, 118, 868, 1206, 1545,
    979, 114, 358, 1261, 114, 358, 1047, 1261, 1170, 1302, 1303, 1304, 1415, 1416, 1417, 1585,
    1586, 1588, 4, 25, 328, 560, 841, 1213, 328, 841, 1100, 1140, 390, 890, 979, 167,
    272, 633, 634, 635, 908, 909, 1337, 393, 670, 508, 509, 884, 915, 1272, 937, 25,
    449, 520, 560, 785, 981, 1213, 1354, 1213, 1409, 1410, 328, 841, 352, 540, 1026, 1527,
    1514, 226, 979, 979, 979, 189, 552, 942, 1621, 1294, 1295, 943, 979, 114, 962, 115,
    963, 964, 967, 968, 973, 965, 24, 267, 595, 974, 975, 1071, 1464, 75, 328, 562,
    841, 642, 646, 650, 654, 1346, 994, 995, 1542, 151, 152, 840, 1320, 714, 938, 1174,
    1520, 559, 979, 1339, 979, 1042, 722, 1514, 1523, 328, 841, 1105, 1123, 324, 325, 328,
    435, 841, 423, 424, 424, 841, 1514, 699, 1514, 1012, 1529, 537, 850, 1514, 307, 308,
    309, 310, 435, 979, 1016, 1368, 979, 67, 265, 665, 1443, 1594, 1615, 979, 979, 1274,
    979, 1616, 1645, 1647, 578, 897, 1600, 552, 1646, 1648, 115, 1504, 1505, 1531, 1552, 1553,
    1595, 328, 841, 1059, 1066, 1442, 1566, 96, 99, 400, 846, 1341, 1458, 313, 1073, 1341,
    97, 98, 99, 278, 848, 715, 716, 717, 781, 782, 1484, 1485, 1486, 1097, 1138, 1097,
    1098, 1125, 1433, 3, 1117, 1132, 1029, 1143, 1144, 1148, 1097, 1118, 1119, 1121, 590, 1123,
    1128, 1135, 1136, 1006, 1007, 1145, 215, 1089, 1130, 1081, 1103, 1122, 1142, 1089, 1141, 1039,
    1102, 1141, 1114, 1130, 1116, 1130, 22, 53, 212, 1115, 1153, 1356, 214, 216, 1040, 1090,
    1154, 1084, 1120, 1084, 1110, 1097, 1146, 1157, 1078, 1139, 1083, 1131, 298, 569, 707, 1112,
    1151, 904, 1091, 1130, 1090, 1154, 1104, 1143, 1268, 1434, 1079, 1155, 215, 596, 940, 1078,
    1149, 1099, 1120, 574, 1161, 231, 620, 1175, 1177, 749, 751, 41, 87, 345, 1208, 1209,
    1210, 1422, 130, 552, 552, 1031, 1274, 1031, 1226, 841, 980, 979, 11, 12, 18, 199,
    383, 384, 470, 510, 603, 640, 641, 1164, 1237, 1239, 1241, 1332, 1340, 1461, 416, 1258,
    1335, 280, 718, 719, 1072, 1257, 1487, 279, 281, 1326, 979, 1269, 1270, 724, 829, 979,
    1524, 328, 841, 928, 997, 1273, 1231, 631, 1048, 1049, 1050, 1293, 979, 979, 1299, 1300,
    1301, 602, 1309, 1310, 512, 1307, 1308, 412, 593, 979, 771, 792, 1185, 1315, 1329, 48,
    780, 799, 1013, 1313, 1418, 1419, 1420, 1543, 1549, 979, 1031, 979, 1274, 858, 861, 1211,
    1488, 979, 54, 523, 163, 338, 541, 701, 891, 979, 53, 979, 1010, 1352, 1571, 841,
    5, 6, 184, 979, 1023, 678, 679, 680, 681, 682, 683, 950, 951, 952, 354, 355,
    356, 1215, 1216, 1217, 360, 502, 503, 504, 825, 826, 827, 1602, 321, 322, 323, 1010,
    1352, 1571, 164, 165, 776, 777, 796, 797, 822, 823, 824, 1278, 1279, 1280, 1281, 1453,
    1454, 1601, 606, 1205, 1411, 953, 954, 1276, 1277, 979, 1422, 1353, 1572, 621, 1348, 923,
    348, 415, 1057, 1334, 973, 1364, 327, 439, 92, 1291, 1346, 341, 342, 1067, 1480, 353,
    1070, 1357, 340, 342, 1068, 1069, 1323, 1324, 1480, 1483, 1407, 348, 415, 579, 1031, 1334,
    979, 1345, 165, 327, 463, 481, 482, 483, 484, 1611, 1612, 1613, 841, 1228, 605, 1227,
    979, 405, 446, 912, 1379, 1599, 39, 278, 513, 790, 848, 977, 979, 1387, 700, 930,
    943, 136, 438, 1393, 1395, 1397, 494, 495, 496, 497, 498, 94, 187, 666, 675, 1392,
    1394, 1396, 1399, 1622, 137, 138, 139, 140, 171, 806, 918, 1402, 247, 124, 511, 1320,
    1412, 1063, 1439, 45, 1437, 1440, 699, 979, 154, 155, 884, 979, 131, 1450, 1451, 1647,
    114, 757, 1266, 1490, 1491, 979, 1252, 164, 327, 394, 463, 482, 483, 484, 1613, 1519,
    979, 979, 730, 890, 1403, 1406, 720, 1581, 979, 597, 875, 979, 979, 2, 34, 357,
    533, 570, 609, 910, 902, 903, 476, 478, 693, 695, 839, 1250, 1253, 1272, 1482, 508,
    509, 884, 915, 1272, 226, 884, 919, 1296, 272, 274, 379, 472, 562, 1023, 1336, 1461,
    1534, 1623, 327, 394, 463, 483, 484, 1613, 1259, 1261, 328, 522, 841, 907, 866, 1181,
    1408, 328, 1212, 1546, 47, 538, 1176, 1368, 407, 979, 328, 1023, 1544, 979, 979, 979,
    979, 228, 864, 1173, 617, 841, 1346, 133, 461, 49, 50, 52, 1576, 44, 56, 328,
    480, 841, 1515, 68, 201, 202, 328, 841, 60, 61, 62, 63, 328, 562, 841, 7,
    57, 1212, 57, 66, 328, 841, 1075, 1119, 1004, 1008, 896, 285, 577, 71, 284, 326,
    573, 892, 905, 1203, 1462, 1532, 973, 463, 483, 901, 903, 1613, 165, 1446, 1448, 1449,
    704, 87, 1047, 87, 1047, 183, 238, 291, 314, 1261, 1368, 979, 979, 477, 885, 1251,
    841, 687, 688, 689, 1218, 1219, 1220, 684, 685, 686, 690, 691, 692, 1221, 1222, 1223,
    1603, 251, 1645, 1647, 1652, 29, 108, 414, 204, 714, 145, 410, 411, 204, 409, 164,
    327, 519, 594, 1600, 1621, 979, 979, 979, 304, 828, 1649, 247, 88, 89, 702, 1232,
    1233, 90, 1233, 1234, 459, 552, 1621, 979, 973, 1031, 1031, 1600, 397, 398, 841, 1311,
    618, 853, 1444, 1093, 1134, 854, 855, 619, 704, 841, 1062, 166, 979, 121, 524, 1046,
    979, 328, 841, 537, 1529, 922, 1229, 1470, 629, 1009, 979, 979, 276, 277, 293, 294,
    960, 961, 705, 706, 1005, 1359, 1360, 220, 223, 269, 273, 328, 841, 1539, 328, 711,
    841, 1082, 1123, 177, 1080, 328, 841, 1082, 1123, 106, 1195, 1196, 1197, 1355, 1530, 343,
    1518, 841, 979, 239, 841, 979, 979, 556, 802, 1265, 559, 979, 982, 1339, 1350, 1351,
    1373, 1522, 211, 261, 979, 979, 103, 104, 105, 110, 111, 165, 545, 546, 547, 902,
    1031, 1613, 103, 104, 165, 545, 546, 547, 902, 1031, 1613, 1489, 432, 1036, 1037, 1095,
    1137, 115, 575, 895, 287, 288, 295, 841, 841, 932, 288, 289, 841, 601, 1587, 979,
    302, 1430, 311, 1370, 629, 885, 924, 408, 1518, 1550, 434, 1514, 328, 841, 1088, 1129,
    42, 1212, 38, 402, 664, 728, 756, 1421, 1431, 346, 979, 236, 488, 460, 788, 789,
    213, 273, 328, 367, 370, 372, 399, 404, 588, 637, 841, 1023, 1207, 1248, 1339, 1559,
    1562, 1087, 1128, 1159, 902, 903, 159, 160, 693, 694, 695, 1272, 1423, 1424, 1425, 1481,
    1482, 913, 914, 915, 916, 1272, 226, 884, 919, 1296, 841, 979, 979, 979, 391, 395,
    392, 1229, 393, 979, 362, 1538, 979, 979, 979, 979, 979, 421, 1536, 403, 514, 581,
    582, 583, 775, 793, 1038, 69, 979, 784, 1027, 973, 1263, 1264, 1263, 1264, 162, 564,
    1533, 979, 979, 758, 328, 436, 841, 973, 1363, 327, 439, 135, 458, 132, 890, 442,
    1229, 894, 1590, 841, 205, 206, 207, 1384, 1385, 1386, 979, 462, 841, 543, 544, 933,
    959, 1333, 1365, 1427, 1428, 1429, 979, 979, 979, 979, 486, 487, 490, 491, 492, 987,
    988, 1013, 1381, 1382, 1543, 1573, 1574, 1617, 1618, 979, 156, 195, 553, 723, 69, 979,
    755, 821, 969, 1003, 1004, 278, 773, 795, 936, 941, 408, 230, 232, 246, 978, 1492,
    1642, 921, 1372, 1374, 1548, 1506, 1554, 1596, 91, 93, 1229, 944, 945, 979, 979, 612,
    725, 820, 1525, 1570, 1171, 1172, 1404, 1405, 1526, 284, 600, 625, 638, 892, 1204, 299,
    328, 419, 841, 1336, 1438, 1514, 1535, 1566, 699, 1441, 979, 164, 165, 327, 394, 463,
    663, 1422, 1621, 1298, 979, 669, 841, 1017, 1576, 1577, 727, 732, 1255, 979, 361, 672,
    37, 589, 671, 841, 890, 188, 192, 673, 674, 726, 973, 217, 359, 973, 1024, 1031,
    116, 210, 890, 1327, 344, 957, 946, 1160, 305, 555, 801, 1249, 1654, 752, 753, 841,
    178, 760, 611, 655, 758, 653, 763, 347, 499, 652, 878, 767, 1516, 1563, 381, 966,
    1282, 1414, 1651, 28, 208, 769, 1015, 1608, 1636, 848, 849, 532, 955, 1014, 1162, 1512,
    1513, 1650, 979, 117, 301, 1564, 282, 979, 607, 993, 1339, 1375, 1624, 836, 837, 1020,
    118, 868, 1206, 1545, 979, 114, 358, 1261, 114, 358, 1047, 1261, 1170, 1302, 1303, 1304,
    1415, 1416, 1417, 1585, 1586, 1588, 4, 25, 328, 560, 841, 1213, 328, 841, 1100, 1140,
    390, 890, 979, 167, 272, 633, 634, 635, 908, 909, 1337, 393, 670, 508, 509, 884,
    915, 1272, 937, 25, 449, 520, 560, 785, 981, 1213, 1354, 1213, 1409, 1410, 328, 841,
    352, 540, 1026, 1527, 1514, 226, 979, 979, 979, 189, 552, 942, 1621, 1294, 1295, 943,
    979, 114, 962, 115, 963, 964, 911, 968, 973, 965, 24, 267, 595, 974, 975, 1071,
    1464, 75, 328, 841, 642, 643, 644, 645, 646, 647, 649, 650, 651, 1346, 994, 995,
    1542, 328, 841, 1178, 151, 152, 840, 1320, 714, 938, 1174, 1520, 559, 979, 1339, 979,
    1042, 722, 1514, 1523, 328, 841, 1105, 1123, 324, 325, 328, 435, 841, 423, 424, 424,
    841, 1514, 699, 1514, 1012, 1529, 537, 850, 1514, 307, 308, 309, 310, 435, 979, 1016,
    1368, 979, 67, 265, 665, 1443, 1594, 1615, 979, 979, 1274, 979, 1616, 1645, 1647, 578,
    897, 1600, 115, 1504, 1505, 1531, 1552, 1553, 1595, 328, 841, 1059, 1066, 1442, 1566, 96,
    99, 400, 846, 1341, 1458, 313, 1073, 1341, 97, 98, 99, 278, 848, 715, 716, 717,
    781, 782, 1484, 1485, 1486, 1097, 1138, 1097, 1098, 1125, 1433, 3, 1117, 1132, 1029, 1143,
    1144, 1148, 1097, 1118, 1119, 1121, 590, 1123, 1128, 1135, 1136, 1007, 1145, 215, 1089, 1130,
    1081, 1103, 1122, 1142, 1089, 1141, 1039, 1102, 1141, 1114, 1130, 22, 53, 212, 1115, 1153,
    1356, 216, 1040, 1090, 1154, 1084, 1120, 1097, 1146, 1157, 1078, 1139, 1083, 1131, 298, 569,
    707, 1112, 1151, 904, 1091, 1130, 1104, 1143, 1268, 1434, 1079, 1155, 215, 596, 940, 1078,
    1149, 1099, 1120, 574, 1161, 231, 620, 1175, 1177, 749, 751, 41, 87, 345, 1208, 1209,
    1210, 1422, 1274, 1031, 1226, 841, 980, 979, 11, 12, 18, 199, 383, 384, 470, 510,
    603, 640, 641, 1164, 1237, 1239, 1241, 1332, 1340, 1461, 416, 1258, 1335, 280, 718, 719,
    1072, 1257, 1487, 279, 281, 1326, 979, 1269, 1270, 724, 829, 979, 1524, 328, 841, 928,
    997, 1273, 1231, 631, 1048, 1049, 1050, 1293, 979, 979, 1299, 1300, 1301, 602, 958, 1309,
    1310, 512, 1307, 1308, 412, 593, 979, 771, 792, 1185, 1315, 1329, 48, 780, 799, 1013,
    1313, 1418, 1419, 1420, 1543, 1549, 979, 1274, 858, 861, 1211, 1488, 979, 54, 523, 163,
    338, 1010, 541, 701, 891, 979, 53, 979, 1352, 1571, 841, 5, 6, 184, 979, 1023,
    678, 679, 680, 681, 682, 683, 950, 951, 952, 354, 355, 356, 1215, 1216, 1217, 360,
    502, 503, 504, 825, 826, 827, 1602, 321, 322, 323, 1352, 1571, 776, 777, 796, 797,
    822, 823, 824, 1278, 1279, 1280, 1281, 1453, 1454, 1601, 606, 1205, 1411, 953, 954, 1276,
    1277, 979, 1422, 1353, 1572, 621, 1348, 923, 348, 415, 1057, 1334, 973, 1364, 327, 439,
    92, 841, 1291, 1346, 341, 342, 1067, 1480, 353, 1070, 1357, 340, 342, 1068, 1069, 1323,
    1324, 1480, 1483, 1407, 348, 415, 579, 1031, 1334, 979, 841, 1345, 165, 327, 463, 481,
    482, 483, 484, 1611, 1612, 1613, 841, 1228, 605, 1227, 979, 405, 446, 912, 1379, 1599,
    39, 278, 513, 790, 848, 977, 979, 1387, 33, 493, 700, 930, 943, 438, 170, 841,
    1398, 137, 138, 139, 140, 803, 171, 1400, 806, 918, 1580, 247, 124, 511, 1320, 1412,
    1063, 1439, 45, 1437, 1440, 699, 979, 154, 155, 884, 979, 131, 1450, 1451, 1647, 114,
    757, 1266, 1490, 1491, 979, 1252, 164, 327, 394, 463, 482, 483, 484, 1613, 1519, 979,
    979, 730, 890, 1406, 1579, 720, 1581, 979, 597, 875, 979, 979, 2, 34, 357, 533,
    570, 609, 910, 902, 903, 476, 478, 693, 695, 839, 1250, 1253, 1272, 1482, 508, 509,
    884, 915, 1272, 226, 884, 919, 1296, 272, 274, 379, 472, 562, 1023, 1336, 1461, 1534,
    1623, 327, 394, 463, 483, 484, 1613, 1259, 1261, 225, 234, 328, 522, 841, 907, 866,
    1408, 328, 1212, 1546, 864, 1173, 1368, 236, 448, 979, 328, 1023, 1544, 489, 179, 349,
    401, 30, 31, 248, 249, 250, 443, 469, 473, 587, 834, 1426, 1306, 1388, 49, 50,
    52, 1576, 58, 59, 63, 82, 328, 1180, 1182, 1183, 1188, 57, 1004, 1008, 896, 285,
    577, 834, 72, 73, 74, 197, 284, 326, 433, 573, 659, 660, 881, 892, 905, 1203,
    1462, 1532, 1605, 704, 87, 1047, 87, 1047, 551, 989, 1413, 123, 420, 550, 985, 477,
    885, 1251, 251, 1645, 1647, 1652, 29, 108, 414, 65, 196, 255, 588, 982, 1240, 1339,
    1350, 1351, 1373, 1444, 1457, 1522, 1560, 1561, 95, 143, 204, 714, 145, 410, 411, 204,
    409, 979, 83, 272, 363, 364, 304, 828, 1649, 247, 88, 89, 702, 1232, 1233, 90,
    1233, 1234, 23, 143, 613, 614, 616, 888, 1168, 1292, 1467, 13, 19, 168, 256, 1041,
    1184, 1186, 1339, 1627, 173, 847, 973, 1031, 973, 1031, 397, 398, 841, 1311, 618, 853,
    1444, 1093, 1134, 854, 855, 619, 704, 841, 1062, 166, 150, 185, 444, 485, 475, 536,
    542, 328, 841, 537, 1529, 922, 1229, 1470, 629, 1009, 565, 989, 209, 554, 221, 474,
    623, 1033, 1575, 1610, 293, 294, 960, 961, 705, 706, 1005, 1359, 1360, 220, 223, 269,
    273, 328, 841, 711, 1082, 1123, 219, 590, 109, 1195, 335, 889, 1355, 343, 1518, 841,
    239, 841, 36, 243, 556, 802, 1265, 229, 261, 262, 406, 437, 983, 1027, 259, 815,
    816, 817, 1023, 282, 814, 106, 467, 1224, 1225, 1607, 101, 254, 258, 261, 282, 466,
    1517, 200, 253, 328, 979, 1489, 115, 575, 895, 181, 508, 657, 934, 979, 1297, 302,
    1430, 629, 885, 924, 408, 1518, 1550, 434, 1514, 38, 402, 664, 728, 756, 1421, 1431,
    346, 37, 186, 328, 571, 589, 841, 345, 979, 460, 788, 789, 213, 273, 328, 367,
    370, 372, 399, 404, 588, 637, 841, 1023, 1207, 1248, 1339, 1559, 1562, 1087, 1128, 1159,
    902, 903, 159, 160, 693, 694, 695, 1272, 1423, 1424, 1425, 1481, 1482, 913, 914, 915,
    916, 1272, 47, 538, 1176, 1368, 226, 884, 919, 1296, 391, 395, 392, 1229, 401, 507,
    586, 831, 833, 976, 43, 403, 514, 581, 583, 775, 793, 1038, 174, 517, 528, 582,
    584, 710, 784, 1027, 973, 1263, 1264, 973, 1263, 1264, 758, 328, 436, 841, 973, 1363,
    327, 439, 135, 458, 132, 890, 442, 1229, 894, 1590, 31, 350, 351, 378, 450, 451,
    452, 453, 454, 455, 456, 557, 830, 832, 1338, 1619, 1620, 979, 990, 979, 329, 336,
    337, 492, 772, 779, 794, 798, 984, 985, 1637, 1638, 1639, 755, 821, 969, 230, 232,
    246, 978, 1492, 1642, 408, 1506, 1554, 1596, 91, 93, 1229, 944, 945, 548, 549, 857,
    122, 414, 550, 558, 856, 860, 612, 725, 820, 1525, 1570, 284, 306, 625, 638, 892,
    1204, 463, 483, 901, 903, 973, 1613, 1298, 1444, 669, 841, 1017, 1576, 1577, 774, 778,
    1267, 344, 957, 946, 1160, 305, 555, 801, 1249, 1654, 1042, 8, 13, 19, 233, 256,
    563, 713, 935, 998, 1184, 1186, 1290, 1339, 1625, 1627, 1635, 70, 457, 656, 708, 741,
    1192, 1245, 1319, 745, 808, 811, 1030, 752, 753, 841, 178, 760, 611, 655, 758, 653,
    763, 347, 499, 652, 878, 767, 1516, 1563, 381, 1566, 117, 300, 301, 1564, 282, 999,
    142, 428, 572, 610, 787, 1339, 1375, 1597, 1598, 1624, 835, 836, 837, 1020, 118, 868,
    1206, 661, 662, 872, 1521, 114, 358, 1261, 114, 358, 1047, 1261, 1302, 1303, 1304, 1415,
    1416, 1417, 1585, 1586, 1588, 25, 328, 560, 841, 1213, 328, 841, 1100, 1140, 390, 890,
    898, 167, 272, 633, 634, 635, 908, 909, 1337, 393, 508, 509, 884, 915, 1272, 25,
    449, 520, 560, 785, 981, 1213, 1354, 1213, 1409, 1410, 328, 841, 1514, 79, 704, 911,
    968, 973, 965, 24, 267, 595, 974, 975, 1071, 1464, 328, 841, 1178, 714, 938, 1174,
    1520, 722, 1514, 1523, 423, 424, 424, 841, 1514, 1012, 1529, 537, 850, 1514, 307, 308,
    309, 310, 435, 1016, 1368, 566, 830, 843, 1018, 1019, 10, 604, 1021, 1189, 1244, 1288,
    1339, 1457, 67, 265, 665, 1594, 1615, 979, 1274, 973, 1645, 1647, 115, 1504, 1505, 1531,
    1552, 1553, 1595, 943, 389, 441, 1578, 1059, 1064, 1065, 1097, 1138, 241, 1191, 1097, 1098,
    622, 1101, 1152, 1125, 786, 1433, 3, 1117, 1132, 1029, 1143, 1144, 1148, 1097, 1121, 1128,
    1135, 1136, 215, 1089, 1130, 1081, 1103, 1122, 1142, 488, 970, 1090, 1154, 1084, 1120, 1097,
    1146, 1157, 1078, 1139, 1083, 1131, 298, 569, 707, 1074, 1112, 1117, 1151, 1077, 1158, 904,
    1104, 1143, 1268, 1434, 1079, 1155, 215, 596, 940, 1078, 1149, 242, 379, 1000, 1028, 1200,
    1607, 1099, 1120, 231, 620, 1175, 1177, 749, 751, 41, 87, 1274, 973, 1226, 1645, 1647,
    841, 980, 979, 11, 12, 18, 199, 383, 384, 470, 510, 603, 640, 641, 1164, 1237,
    1239, 1241, 1332, 1340, 1461, 279, 281, 1326, 979, 328, 841, 928, 997, 1273, 1231, 631,
    1048, 1049, 1050, 1293, 979, 412, 593, 770, 771, 791, 792, 1185, 1315, 1329, 529, 531,
    1190, 48, 218, 721, 780, 799, 1193, 1313, 1418, 296, 345, 1031, 1327, 1274, 858, 861,
    1211, 1488, 621, 1347, 1348, 1528, 328, 436, 841, 973, 1364, 327, 439, 92, 35, 37,
    339, 413, 1322, 1325, 1483, 841, 1011, 55, 1291, 1344, 841, 1228, 605, 1227, 172, 986,
    1163, 1591, 405, 446, 912, 1379, 1599, 124, 511, 1320, 1412, 154, 155, 884, 131, 973,
    1450, 1451, 1647, 114, 757, 1266, 1490, 1491, 464, 465, 862, 863, 1285, 1286, 1287, 1493,
    1494, 1495, 1496, 1497, 1498, 1499, 1519, 181, 1568, 1569, 730, 890, 1581, 597, 875, 902,
    903, 476, 478, 693, 695, 839, 1250, 1253, 1272, 1482, 508, 509, 884, 915, 1272, 226,
    884, 919, 1296, 272, 274, 379, 472, 562, 1023, 1336, 1461, 1623, 1259, 1261, 522, 629,
    907, 372, 1550, 1408, 328, 1212, 175, 703, 1178, 534, 235, 448, 979, 24, 267, 328,
    405, 446, 595, 974, 975, 1071, 1379, 1380, 1464, 1599, 237, 489, 1306, 1388, 49, 50,
    52, 1576, 175, 58, 59, 63, 82, 328, 1180, 1182, 1183, 1188, 973, 1008, 290, 1259,
    180, 1259, 180, 1363, 327, 439, 973, 1002, 417, 41, 87, 973, 1002, 1331, 417, 1369,
    1369, 270, 271, 272, 315, 316, 317, 1469, 704, 87, 1047, 87, 1047, 1659, 1660, 477,
    885, 1251, 251, 1645, 1647, 1652, 29, 108, 414, 65, 255, 982, 1350, 1351, 1444, 1457,
    84, 85, 95, 100, 141, 143, 328, 1522, 146, 147, 410, 411, 1674, 1684, 1687, 148,
    149, 409, 1681, 1684, 1687, 834, 979, 1670, 64, 83, 144, 169, 257, 272, 328, 363,
    364, 375, 1022, 1626, 1628, 153, 979, 304, 828, 1649, 247, 23, 328, 613, 614, 615,
    616, 887, 1167, 1467, 168, 256, 376, 1041, 1184, 1186, 1339, 1627, 973, 1031, 1031, 328,
    397, 853, 1311, 1367, 176, 993, 854, 166, 1662, 1663, 922, 1229, 1470, 946, 1160, 931,
    220, 328, 1311, 875, 876, 1051, 109, 175, 328, 1195, 1501, 1502, 426, 745, 335, 765,
    889, 1355, 268, 328, 559, 841, 927, 1260, 1655, 343, 1518, 841, 979, 239, 841, 556,
    802, 1265, 101, 253, 254, 261, 282, 466, 815, 818, 1517, 229, 262, 328, 406, 437,
    983, 1028, 259, 263, 1023, 266, 979, 648, 979, 1664, 1489, 115, 575, 895, 181, 508,
    658, 979, 1297, 302, 1430, 408, 1518, 434, 1514, 527, 703, 38, 402, 664, 728, 756,
    1421, 1431, 346, 979, 971, 972, 979, 272, 303, 365, 366, 368, 369, 370, 371, 373,
    374, 399, 704, 982, 1207, 328, 396, 460, 979, 391, 395, 979, 174, 403, 514, 517,
    528, 581, 582, 583, 584, 710, 775, 793, 1038, 979, 973, 1263, 1264, 841, 422, 423,
    424, 841, 979, 537, 841, 312, 135, 132, 890, 894, 1590, 134, 593, 1314, 1318, 1656,
    1657, 1658, 1665, 1681, 1685, 1687, 40, 475, 536, 542, 731, 1668, 979, 979, 990, 979,
    979, 76, 515, 979, 27, 112, 113, 161, 738, 745, 807, 809, 886, 1604, 230, 232,
    522, 246, 978, 91, 93, 926, 1230, 32, 598, 525, 526, 925, 530, 284, 625, 638,
    892, 979, 1202, 1298, 1444, 648, 979, 1676, 1677, 1667, 1669, 1690, 704, 841, 1017, 1576,
    1577, 1060, 1061, 729, 939, 1321, 344, 957, 676, 677, 305, 555, 801, 1249, 1654, 283,
    636, 733, 734, 735, 737, 741, 1167, 1328, 736, 737, 739, 740, 742, 743, 745, 328,
    745, 808, 811, 882, 1289, 1605, 1606, 759, 762, 764, 1011, 471, 1011, 655, 758, 877,
    535, 611, 499, 804, 805, 767, 1516, 1563, 117, 300, 301, 1564, 855, 1023, 865, 118,
    867, 1206, 9, 14, 15, 16, 17, 330, 331, 332, 333, 334, 869, 1194, 1589, 844,
    845, 871, 1169, 1238, 1317, 870, 1432, 175, 999, 224, 225, 440, 836, 837, 838, 871,
    979, 1671, 25, 328, 841, 1213, 390, 890, 51, 81, 813, 906, 908, 909, 393, 979,
    25, 449, 520, 785, 981, 1213, 1354, 1213, 1409, 1410, 899, 900, 979, 960, 961, 911,
    965, 328, 522, 841, 907, 1273, 1452, 1198, 0, 175, 841, 938, 1054, 1520, 537, 768,
    1551, 703, 1016, 1178, 10, 143, 604, 1021, 1189, 1244, 1288, 1339, 1457, 979, 1032, 979,
    1583, 1583, 1669, 1672, 1678, 1690, 1645, 1647, 703, 1052, 1056, 1057, 1092, 1133, 3, 1097,
    1117, 26, 1112, 1151, 711, 1082, 1123, 241, 1109, 1126, 1191, 1090, 1130, 1113, 1149, 1097,
    1125, 377, 1097, 1146, 841, 1503, 78, 1086, 1127, 1084, 1150, 215, 1089, 1130, 1081, 1103,
    1122, 1142, 215, 488, 1089, 1130, 227, 1097, 1138, 1159, 1084, 1120, 1078, 1139, 1097, 1132,
    474, 623, 624, 1033, 1575, 1609, 842, 1097, 1138, 275, 328, 275, 328, 328, 328, 275,
    328, 328, 883, 884, 1096, 1143, 222, 1111, 1120, 1104, 1143, 1268, 1434, 1079, 1155, 242,
    379, 1000, 1028, 1107, 1143, 1200, 1607, 1099, 1120, 86, 297, 328, 569, 704, 1074, 1112,
    1117, 1151, 231, 1175, 1177, 1686, 11, 12, 18, 383, 384, 510, 603, 640, 641, 1164,
    1237, 1239, 1241, 1340, 1376, 1461, 979, 328, 522, 841, 928, 997, 1273, 620, 841, 980,
    1563, 1565, 1048, 1049, 1050, 1492, 1673, 1675, 596, 940, 1661, 979, 1316, 529, 531, 1190,
    48, 218, 721, 780, 1193, 1311, 1313, 979, 1583, 1342, 1343, 1583, 1666, 1679, 1680, 1682,
    1683, 198, 621, 1349, 979, 522, 841, 1228, 605, 1227, 620, 1465, 1466, 1468, 131, 1450,
    1451, 1647, 114, 757, 1266, 1490, 1491, 1519, 181, 1567, 1569, 730, 890, 979, 648, 1688,
    1689, 884, 979, 13, 19, 143, 233, 256, 563, 713, 998, 1184, 1186, 1290, 1339, 1627,
    1635, 272, 274, 328, 947, 948, 949, 1201, 1214, 1247, 1378, 107, 272, 328, 379, 472,
    1201, 1238, 1246, 1336, 1460, 1461, 1629, 1630, 1631, 786, 1432, 1632, 142, 328, 427, 572,
    787, 1339, 1597, 1598, 1624, 1633, 1634, 516, 819, 1455, 1456, 1459, 1463, 1641, 328, 522,
    841, 907, 866, 561, 712, 979, 1339, 1408, 328, 1212, 1546, 864, 1173, 1368, 979, 47,
    538, 1176, 1368, 407, 979, 328, 1023, 1544, 894, 1590, 135, 442, 1229, 979, 979, 979,
    979, 979, 979, 979, 979, 575, 895, 49, 50, 52, 1576, 44, 56, 68, 162, 202,
    211, 328, 480, 841, 1515, 328, 521, 562, 667, 841, 1025, 1187, 1339, 1435, 328, 841,
    1076, 1119, 1004, 1008, 896, 285, 577, 284, 326, 561, 573, 892, 905, 1203, 1462, 1532,
    973, 125, 126, 127, 128, 129, 901, 1445, 1446, 1447, 1448, 1449, 1613, 979, 979, 704,
    87, 1047, 87, 1047, 183, 238, 291, 314, 1261, 626, 627, 628, 238, 1261, 1358, 1507,
    1508, 1555, 1556, 627, 1509, 1510, 1557, 1558, 979, 979, 806, 918, 1171, 1172, 1404, 1034,
    1035, 973, 1646, 1648, 1653, 979, 979, 477, 885, 1251, 841, 1259, 1261, 1218, 1219, 1220,
    1474, 1475, 1476, 1471, 1472, 1473, 1221, 1222, 1223, 1477, 1478, 1479, 1603, 251, 1645, 1647,
    1652, 29, 108, 414, 714, 204, 145, 410, 411, 979, 979, 979, 979, 409, 714, 979,
    979, 979, 327, 519, 594, 1600, 1621, 979, 979, 979, 979, 979, 979, 979, 979, 247,
    245, 245, 88, 89, 702, 1232, 1233, 90, 1233, 1234, 1422, 979, 979, 979, 979, 973,
    1031, 1031, 1600, 328, 397, 398, 704, 841, 1058, 1311, 561, 704, 841, 328, 1062, 1305,
    166, 979, 979, 841, 121, 524, 1046, 191, 979, 979, 979, 979, 328, 841, 537, 1529,
    539, 1383, 1529, 922, 1229, 1470, 629, 1009, 979, 979, 979, 979, 293, 294, 960, 961,
    386, 387, 388, 1359, 1360, 1592, 1593, 220, 223, 269, 273, 328, 841, 1539, 561, 712,
    102, 106, 1527, 979, 561, 712, 1199, 102, 106, 979, 979, 979, 979, 979, 714, 866,
    938, 1174, 1520, 343, 1518, 841, 979, 979, 239, 841, 240, 979, 979, 979, 979, 1312,
    1371, 328, 518, 841, 1582, 260, 264, 979, 979, 1339, 1351, 1522, 979, 979, 979, 979,
    1489, 432, 1036, 1037, 1095, 1137, 979, 979, 115, 575, 895, 115, 133, 567, 841, 287,
    288, 295, 810, 841, 932, 288, 289, 841, 601, 1587, 973, 1031, 979, 979, 629, 885,
    924, 408, 1518, 1550, 434, 1514, 38, 402, 664, 728, 756, 1421, 1431, 346, 979, 979,
    979, 979, 714, 979, 488, 979, 1366, 213, 273, 328, 370, 399, 404, 561, 588, 637,
    704, 841, 1023, 1207, 1248, 1339, 1559, 1562, 1087, 1128, 1159, 328, 1059, 884, 902, 903,
    979, 1540, 159, 160, 693, 694, 695, 696, 697, 1272, 1423, 1424, 1425, 1481, 1482, 913,
    914, 915, 916, 1272, 226, 884, 919, 1296, 884, 919, 979, 1540, 841, 979, 979, 979,
    979, 979, 979, 391, 395, 392, 1229, 393, 979, 979, 979, 979, 979, 979, 979, 979,
    979, 979, 979, 979, 69, 979, 979, 784, 1027, 1263, 1264, 1263, 1264, 979, 979, 979,
    979, 979, 979, 561, 712, 429, 430, 979, 1537, 299, 841, 1535, 10, 382, 639, 1236,
    561, 712, 996, 430, 979, 1537, 328, 841, 1011, 1108, 1147, 979, 973, 1363, 327, 439,
    418, 458, 132, 890, 1590, 841, 205, 206, 207, 1384, 1385, 1386, 979, 979, 979, 979,
    462, 812, 543, 544, 933, 959, 1333, 1427, 1428, 1429, 979, 979, 979, 979, 348, 415,
    479, 1334, 979, 979, 979, 979, 979, 979, 979, 69, 979, 979, 979, 408, 230, 232,
    246, 978, 1492, 1642, 921, 1372, 1374, 1548, 979, 1506, 1554, 1596, 91, 93, 1229, 944,
    945, 979, 979, 979, 979, 463, 481, 482, 483, 901, 903, 1613, 1511, 190, 193, 750,
    880, 965, 1259, 1261, 244, 576, 754, 750, 1390, 1389, 979, 979, 77, 286, 757, 284,
    625, 638, 892, 979, 1204, 299, 328, 419, 841, 1336, 1438, 1514, 1535, 1566, 699, 1441,
    979, 979, 327, 394, 463, 663, 1422, 1621, 979, 979, 380, 630, 979, 979, 328, 704,
    841, 1017, 1576, 1577, 328, 632, 1061, 727, 732, 1255, 979, 979, 361, 672, 37, 589,
    671, 841, 890, 188, 192, 673, 674, 726, 973, 217, 359, 973, 1024, 1031, 116, 210,
    890, 1327, 344, 957, 946, 1160, 385, 852, 893, 1232, 1643, 1644, 752, 753, 162, 328,
    841, 178, 760, 162, 328, 506, 758, 841, 328, 761, 841, 328, 841, 1178, 1179, 162,
    328, 611, 655, 758, 841, 993, 328, 653, 763, 347, 499, 652, 878, 1053, 874, 879,
    767, 162, 328, 758, 841, 993, 1001, 203, 328, 766, 841, 158, 501, 1053, 157, 500,
    879, 758, 435, 1094, 1136, 1516, 1563, 848, 849, 979, 848, 849, 979, 979, 979, 979,
    979, 117, 301, 1055, 1564, 282, 979, 979, 118, 711, 868, 1545, 979, 114, 358, 1261,
    114, 358, 1047, 1261, 979, 25, 328, 561, 841, 1213, 1100, 1140, 390, 890, 979, 979,
    167, 272, 633, 634, 635, 908, 909, 1337, 393, 115, 1052, 670, 979, 508, 509, 884,
    915, 1272, 712, 979, 1339, 25, 449, 520, 561, 785, 981, 1213, 1354, 1213, 1409, 1410,
    328, 841, 352, 540, 1026, 1527, 1514, 226, 979, 979, 979, 979, 979, 979, 189, 552,
    942, 1621, 1294, 1295, 943, 979, 979, 114, 962, 115, 963, 964, 967, 968, 973, 247,
    182, 445, 956, 965, 24, 267, 595, 974, 975, 1071, 1464, 75, 328, 562, 841, 642,
    646, 650, 654, 1346, 979, 979, 1003, 712, 979, 1339, 746, 747, 748, 979, 722, 1271,
    1514, 1523, 324, 325, 435, 423, 424, 424, 841, 1514, 699, 1514, 1012, 1529, 537, 46,
    539, 1383, 850, 1514, 292, 307, 308, 309, 310, 435, 979, 979, 979, 979, 1016, 1368,
    979, 979, 67, 505, 265, 505, 505, 665, 505, 1443, 505, 1594, 505, 1615, 979, 979,
    979, 979, 979, 979, 1616, 1616, 1645, 1647, 578, 897, 1600, 552, 1646, 1648, 115, 1504,
    1505, 1531, 1552, 1553, 1595, 304, 599, 828, 873, 973, 1045, 1436, 1614, 80, 580, 585,
    698, 1500, 1442, 1566, 96, 99, 400, 846, 1341, 1458, 313, 1073, 1341, 97, 99, 278,
    848, 979, 97, 99, 119, 120, 278, 848, 979, 715, 716, 717, 781, 782, 979, 1484,
    1485, 1486, 119, 120, 715, 716, 717, 781, 782, 979, 1484, 1485, 1486, 1097, 1138, 1097,
    1098, 3, 1117, 1125, 1132, 447, 1029, 1143, 1144, 1148, 1097, 1119, 1121, 590, 1123, 1128,
    1135, 1136, 215, 1089, 1130, 1081, 1103, 1122, 1142, 1089, 1141, 1039, 1102, 1141, 1114, 1130,
    22, 53, 212, 1115, 1153, 1356, 214, 216, 1040, 1090, 1154, 1084, 1120, 1084, 1149, 1085,
    1124, 1097, 1138, 1097, 1146, 1106, 1156, 1097, 1157, 1078, 1139, 1083, 1131, 568, 591, 592,
    1089, 1130, 1097, 1138, 1091, 1130, 1090, 1154, 1104, 1143, 1268, 1434, 1547, 1079, 1155, 215,
    596, 940, 1078, 1149, 920, 252, 1099, 1120, 917, 231, 620, 1175, 1177, 749, 751, 1108,
    1119, 1108, 1123, 12, 18, 20, 21, 199, 608, 668, 1165, 1166, 1235, 1239, 1241, 1242,
    1243, 1340, 41, 87, 418, 130, 552, 552, 1031, 979, 979, 1226, 841, 980, 979, 979,
    416, 1258, 1335, 280, 718, 719, 1072, 1257, 1487, 279, 281, 1326, 979, 979, 979, 979,
    328, 841, 928, 997, 1273, 1231, 1, 425, 435, 991, 992, 1254, 1256, 1383, 631, 1048,
    1049, 1050, 1293, 979, 979, 1299, 1300, 1301, 979, 979, 412, 979, 979, 979, 407, 714,
    979, 979, 714, 979, 1031, 1031, 979, 979, 979, 859, 861, 979, 1211, 1488, 979, 979,
    54, 523, 338, 541, 701, 891, 979, 1275, 53, 979, 1010, 87, 87, 979, 979, 841,
    5, 6, 184, 979, 1023, 1262, 709, 1566, 678, 679, 680, 681, 682, 683, 950, 951,
    952, 354, 355, 356, 1215, 1216, 1217, 360, 502, 503, 504, 825, 826, 827, 1602, 318,
    319, 320, 979, 1010, 212, 606, 1205, 1411, 979, 1422, 979, 617, 841, 1346, 979, 979,
    923, 348, 415, 1057, 1334, 979, 973, 1364, 327, 439, 92, 1283, 1361, 1362, 1291, 1346,
    341, 342, 1067, 1480, 353, 1070, 1357, 1483, 340, 342, 1068, 1069, 1323, 1324, 1480, 1407,
    348, 415, 579, 1031, 1334, 463, 979, 979, 979, 979, 327, 463, 481, 482, 483, 484,
    1611, 1612, 1613, 194, 841, 1228, 328, 562, 841, 1055, 1514, 605, 1227, 979, 979, 607,
    979, 993, 1339, 1377, 1624, 11, 12, 18, 199, 380, 383, 384, 510, 603, 640, 641,
    1164, 1237, 1239, 1241, 1340, 1461, 1043, 979, 1624, 405, 446, 783, 912, 1379, 1599, 39,
    278, 513, 790, 848, 977, 979, 1387, 979, 979, 278, 848, 979, 1284, 700, 930, 943,
    136, 438, 810, 1393, 1395, 1397, 494, 495, 496, 497, 498, 94, 187, 666, 675, 1392,
    1394, 1396, 1399, 1622, 806, 918, 750, 1584, 247, 1391, 419, 1336, 699, 744, 800, 979,
    979, 979, 979, 131, 1450, 1451, 1647, 182, 244, 851, 956, 114, 757, 1266, 1490, 1491,
    979, 979, 327, 394, 463, 482, 483, 484, 1613, 1519, 979, 979, 979, 979, 979, 979,
    730, 890, 720, 1581, 979, 979, 597, 875, 979, 979, 979, 979, 979, 902, 903, 929,
    979, 1541, 476, 478, 693, 694, 695, 696, 697, 839, 1250, 1253, 1272, 1482, 508, 509,
    884, 915, 1272, 226, 884, 919, 1296, 919, 929, 979, 1541, 431, 979, 1640, 272, 274,
    379, 472, 1023, 1336, 1461, 979, 979, 468, 1044, 1330, 327, 394, 463, 483, 484, 1613,
    714,
};

// The distinct attribute names, in ascending byte order; each row gets its
// own reader routine.
inline constexpr AttributeRow kAttributes[kAttributeCount] = {
    {99, 5986}, {100, 5987}, {101, 5988}, {102, 5989}, {103, 5990}, {104, 5991},
    {105, 5992}, {106, 5993}, {107, 5994}, {108, 5995}, {109, 5996}, {110, 5997},
    {111, 5998}, {112, 5999}, {113, 6000}, {114, 6001}, {115, 6002}, {116, 6003},
    {117, 6004}, {118, 6005}, {119, 6006}, {120, 6007}, {123, 6008}, {124, 6009},
    {125, 6010}, {126, 6011}, {127, 6012}, {128, 6013}, {129, 6014}, {131, 6015},
    {133, 6016}, {136, 6017}, {139, 6018}, {140, 6019}, {141, 6020}, {143, 6021},
    {144, 6022}, {145, 6023}, {146, 6024}, {148, 6025}, {149, 6026}, {150, 6027},
    {152, 6028}, {153, 6029}, {154, 6030}, {155, 6031}, {156, 6032}, {157, 6033},
    {158, 6034}, {159, 6035}, {160, 6036}, {161, 6037}, {162, 6038}, {163, 6039},
    {164, 6040}, {165, 6041}, {166, 6042}, {167, 6043}, {168, 6044}, {169, 6045},
    {170, 6046}, {171, 6047}, {172, 6048}, {173, 6049}, {174, 6050}, {176, 6051},
    {177, 6052}, {181, 6053}, {182, 6054}, {183, 6055}, {184, 6056}, {185, 6057},
    {186, 6058}, {188, 6059}, {189, 6060}, {190, 6061}, {191, 6062}, {193, 6063},
    {196, 6064}, {197, 6065}, {198, 6066}, {199, 6067}, {200, 6068}, {201, 6069},
    {203, 6070}, {204, 6071}, {205, 6072}, {206, 6073}, {207, 6074}, {208, 6075},
    {209, 6076}, {210, 6077}, {211, 6078}, {212, 6079}, {284, 6080}, {285, 6081},
    {288, 6082}, {289, 6083}, {290, 6084}, {291, 6085}, {292, 6086}, {293, 6087},
    {294, 6088}, {295, 6089}, {296, 6090}, {297, 6091}, {298, 6092}, {299, 6093},
    {300, 6094}, {301, 6095}, {302, 6096}, {303, 6097}, {304, 6098}, {305, 6099},
    {306, 6100}, {307, 6101}, {308, 6102}, {311, 6103}, {312, 6104}, {313, 6105},
    {314, 6106}, {316, 6107}, {317, 6108}, {319, 6109}, {320, 6110}, {321, 6111},
    {322, 6112}, {323, 6113}, {324, 6114}, {325, 6115}, {327, 6116}, {328, 6117},
    {329, 6118}, {330, 6119}, {331, 6120}, {332, 6121}, {333, 6122}, {334, 6123},
    {335, 6124}, {336, 6125}, {337, 6126}, {338, 6127}, {339, 6128}, {340, 6129},
    {341, 6130}, {342, 6131}, {344, 6132}, {347, 6133}, {349, 6134}, {350, 6135},
    {352, 6136}, {404, 6238}, {407, 6239}, {501, 6137}, {502, 6208}, {503, 6209},
    {504, 6210}, {505, 6211}, {506, 6212}, {508, 6213}, {509, 6214}, {510, 6215},
    {511, 6216}, {512, 6217}, {514, 6218}, {515, 6219}, {516, 6220}, {518, 6221},
    {519, 6222}, {520, 6223}, {521, 6224}, {522, 6225}, {523, 6226}, {526, 6227},
    {527, 6228}, {530, 6229}, {531, 6230}, {532, 6231}, {533, 6232}, {534, 6233},
    {536, 6234}, {537, 6235}, {538, 6236}, {539, 6237}, {541, 6240}, {543, 6241},
    {544, 6242}, {545, 6243}, {546, 6244}, {547, 6245}, {548, 6246}, {549, 6247},
    {550, 6248}, {551, 6249}, {552, 6250}, {553, 6251}, {554, 6252}, {555, 6253},
    {556, 6254}, {558, 6255}, {559, 6256}, {560, 6257}, {561, 6258}, {562, 6259},
    {563, 6260}, {564, 6261}, {565, 6262}, {566, 6263}, {567, 6264}, {569, 6265},
    {571, 6266}, {572, 6267}, {573, 6268}, {574, 6269}, {575, 6270}, {576, 6271},
    {577, 6272}, {578, 6273}, {579, 6274}, {583, 6275}, {584, 6276}, {585, 6277},
    {586, 6278}, {587, 6279}, {588, 6280}, {589, 6281}, {590, 6282}, {595, 6283},
    {596, 6284}, {597, 6285}, {598, 6286}, {599, 6287}, {600, 6288}, {604, 6289},
    {605, 6290}, {608, 6291}, {609, 6291}, {610, 6292}, {612, 6293}, {614, 6294},
    {615, 6295}, {616, 6296}, {617, 6297}, {619, 6298}, {620, 6299}, {621, 6300},
    {622, 6301}, {623, 6302}, {625, 6303}, {626, 6304}, {627, 6305}, {628, 6306},
    {629, 6307}, {630, 6308}, {631, 6309}, {632, 6310}, {634, 6311}, {635, 6312},
    {637, 6313}, {638, 6314}, {639, 6315}, {640, 6316}, {641, 6317}, {642, 6318},
    {643, 6319}, {644, 6320}, {645, 6321}, {647, 6322}, {648, 6323}, {650, 6324},
    {651, 6325}, {652, 6326}, {653, 6327}, {654, 6328}, {655, 6329}, {656, 6330},
    {657, 6331}, {658, 6332}, {659, 6333}, {660, 6334}, {661, 6335}, {662, 6336},
    {663, 6337}, {664, 6338}, {665, 6339}, {666, 6340}, {667, 6341}, {668, 6342},
    {669, 6343}, {670, 6344}, {671, 6345}, {672, 6346}, {673, 6347}, {674, 6348},
    {675, 6349}, {676, 6350}, {678, 6351}, {774, 6352}, {775, 6353}, {776, 6354},
    {777, 6355}, {778, 6356}, {779, 6357}, {780, 6358}, {781, 6359}, {782, 6360},
    {783, 6361}, {784, 6362}, {785, 6363}, {786, 6364}, {787, 6365}, {788, 6366},
    {789, 6367}, {790, 6368}, {791, 6369}, {792, 6370}, {793, 6371}, {794, 6372},
    {795, 6376}, {796, 6377}, {797, 6378}, {798, 6373}, {799, 6374}, {800, 6375},
    {801, 6379}, {802, 6380}, {803, 6381}, {804, 6382}, {805, 6383}, {806, 6384},
    {808, 6385}, {809, 6386}, {810, 6387}, {811, 6388}, {812, 6389}, {813, 6390},
    {814, 6391}, {815, 6392}, {817, 6393}, {819, 6394}, {820, 6395}, {821, 6396},
    {822, 6397}, {823, 6398}, {824, 6399}, {826, 6400}, {827, 6401}, {828, 6402},
    {829, 6403}, {830, 6404}, {831, 6405}, {832, 6406}, {834, 6407}, {835, 6408},
    {836, 6409}, {837, 6410}, {838, 6411}, {839, 6412}, {840, 6413}, {841, 6414},
    {842, 6415}, {844, 6416}, {845, 6417}, {848, 6418}, {849, 6419}, {850, 6420},
    {852, 6421}, {853, 6422}, {854, 6423}, {855, 6424}, {856, 6425}, {857, 6426},
    {858, 6427}, {859, 6428}, {860, 6429}, {861, 6430}, {862, 6431}, {863, 6432},
    {865, 6433}, {869, 6434}, {870, 6435}, {872, 6436}, {959, 6437}, {960, 6438},
    {961, 6439}, {962, 6440}, {963, 6441}, {964, 6442}, {965, 6443}, {966, 6444},
    {967, 6445}, {968, 6446}, {969, 6447}, {971, 6448}, {972, 6449}, {973, 6450},
    {974, 6451}, {975, 6452}, {976, 6453}, {977, 6454}, {978, 6455}, {979, 6456},
    {982, 6457}, {983, 6458}, {986, 6459}, {987, 6460}, {988, 6461}, {991, 6462},
    {993, 6463}, {994, 6464}, {995, 6465}, {996, 6466}, {997, 6467}, {999, 6468},
    {1000, 6469}, {1001, 6470}, {1002, 6471}, {1003, 6472}, {1004, 6473}, {1005, 6474},
    {1006, 6475}, {1007, 6476}, {1010, 6477}, {1011, 6478}, {1012, 6479}, {1013, 6480},
    {1015, 6481}, {1017, 6482}, {1018, 6483}, {1019, 6484}, {1020, 6485}, {1022, 6486},
    {1023, 6487}, {1027, 6488}, {1029, 6489}, {1030, 6490}, {1031, 6491}, {1032, 6492},
    {1035, 6493}, {1037, 6494}, {1052, 6514}, {1131, 6495}, {1132, 6496}, {1133, 6497},
    {1134, 6498}, {1135, 6499}, {1137, 6500}, {1138, 6501}, {1141, 6502}, {1142, 6503},
    {1144, 6504}, {1145, 6505}, {1146, 6506}, {1147, 6507}, {1149, 6508}, {1150, 6509},
    {1151, 6510}, {1153, 6511}, {1154, 6512}, {1155, 6513}, {1157, 6515}, {1158, 6516},
    {1159, 6517}, {1160, 6518}, {1161, 6519}, {1162, 6520}, {1163, 6521}, {1164, 6522},
    {1166, 6523}, {1167, 6524}, {1168, 6525}, {1170, 6526}, {1171, 6527}, {1172, 6528},
    {1176, 6529}, {1177, 6530}, {1180, 6531}, {1181, 6532}, {1182, 6533}, {1185, 6534},
    {1186, 6535}, {1187, 6536}, {1188, 6537}, {1189, 6538}, {1190, 6539}, {1193, 6540},
    {1194, 6541}, {1195, 6542}, {1196, 6543}, {1197, 6544}, {1198, 6545}, {1199, 6546},
    {1200, 6547}, {1202, 6548}, {1203, 6549}, {1204, 6550}, {1205, 6551}, {1206, 6552},
    {1207, 6553}, {1208, 6554}, {1209, 6555}, {1210, 6556}, {1211, 6557}, {1212, 6558},
    {1213, 6559}, {1214, 6560}, {1215, 6561}, {1216, 6562}, {1217, 6563}, {1218, 6564},
    {1219, 6565}, {1220, 6566}, {1221, 6567}, {1223, 6568}, {1224, 6569}, {1225, 6570},
    {1226, 6571}, {1227, 6572}, {1282, 6573}, {1283, 6574}, {1284, 6575}, {1285, 6576},
    {1286, 6577}, {1287, 6578}, {1293, 6579}, {1294, 6580}, {1295, 6581}, {1296, 6582},
    {1298, 6583}, {1299, 6584}, {1300, 6585}, {1301, 6586}, {1350, 6587}, {1351, 6588},
    {1352, 6589}, {1353, 6590}, {1354, 6591}, {1355, 6592}, {1356, 6593}, {1357, 6594},
    {1358, 6595}, {1359, 6596}, {1360, 6597}, {1361, 6598}, {1362, 6599}, {1363, 6600},
    {1364, 6601}, {1365, 6602}, {1367, 6603}, {1368, 6604}, {1369, 6605}, {1370, 6606},
    {1372, 6607}, {1373, 6608}, {1374, 6609}, {1375, 6610}, {1376, 6611}, {1377, 6612},
    {1381, 6613}, {1384, 6614}, {1430, 6614}, {1431, 6615}, {1432, 6616}, {1433, 6617},
    {3852, 6618}, {3853, 6619}, {3854, 6620}, {3855, 6621}, {3856, 6622}, {3857, 6623},
    {3858, 6624}, {3859, 6625}, {3860, 6626}, {3861, 6627}, {3862, 6628}, {3863, 6629},
    {3864, 6630}, {3865, 6631}, {3866, 6632}, {3867, 6633}, {3868, 6634}, {3869, 6635},
    {3870, 6636}, {3871, 6637}, {3872, 6638}, {3874, 6639}, {3876, 6640}, {3878, 6641},
    {3879, 6642}, {3880, 6643}, {3881, 6644}, {3882, 6645}, {3883, 6646}, {3884, 6647},
    {3887, 6648}, {3888, 6649}, {3889, 6650}, {3890, 6651}, {3892, 6652}, {3893, 6653},
    {3894, 6654}, {3895, 6655}, {3896, 6656}, {3897, 6657}, {3898, 6658}, {3899, 6659},
    {3900, 6660}, {3901, 6661}, {3902, 6662}, {3903, 6663}, {3904, 6664}, {3905, 6665},
    {3906, 6666}, {3908, 6667}, {3909, 6668}, {3910, 6669}, {3911, 6670}, {3912, 6671},
    {3913, 6672}, {3914, 6673}, {3915, 6674}, {3925, 6675}, {3926, 6676}, {3927, 6677},
    {3928, 6678}, {3930, 6679}, {3941, 6680}, {3942, 6681}, {3943, 6682}, {4007, 6683},
    {4009, 6684}, {4010, 6685}, {4011, 6686}, {4012, 6687}, {4013, 6688}, {4014, 6689},
    {4015, 6690}, {4016, 6691}, {4017, 6692}, {4018, 6693}, {4019, 6694}, {4020, 6695},
    {4021, 6696}, {4022, 6697}, {4023, 6698}, {4024, 6699}, {4025, 6700}, {4026, 6701},
    {4027, 6702}, {4028, 6703}, {4029, 6704}, {4030, 6705}, {4031, 6706}, {4032, 6707},
    {4033, 6708}, {4034, 6709}, {4036, 6710}, {4037, 6711}, {4038, 6712}, {4039, 6713},
    {4040, 6714}, {4041, 6715}, {4042, 6716}, {4043, 6717}, {4044, 6718}, {4046, 6719},
    {4050, 6720}, {4051, 6721}, {4052, 6722}, {4053, 6723}, {4054, 6724}, {4055, 6725},
    {4056, 6726}, {4057, 6727}, {4058, 6728}, {4061, 6729}, {4062, 6730}, {4063, 6731},
    {4064, 6732}, {4065, 6733}, {4066, 6734}, {4067, 6735}, {4068, 6736}, {4069, 6737},
    {4070, 6738}, {4071, 6739}, {4072, 6740}, {4073, 6741}, {4074, 6742}, {4075, 6743},
    {4076, 6744}, {4077, 6745}, {4078, 6746}, {4080, 6747}, {4081, 6748}, {4082, 6749},
    {4083, 6750}, {4084, 6751}, {4085, 6752}, {4086, 6753}, {4087, 6754}, {4088, 6755},
    {4089, 6756}, {4090, 6757}, {4091, 6758}, {4092, 6759}, {4093, 6760}, {4094, 6761},
    {4095, 6762}, {4096, 6763}, {4097, 6764}, {4099, 6765}, {4103, 6766}, {4104, 6767},
    {4105, 6768}, {4106, 6769}, {4107, 6770}, {4108, 6771}, {4109, 6772}, {4110, 6773},
    {4111, 6774}, {4113, 6775}, {4115, 6776}, {4116, 6777}, {4117, 6778}, {4118, 6779},
    {4119, 6780}, {4120, 6781}, {4121, 6782}, {4123, 6783}, {4207, 6784}, {4208, 6785},
    {4209, 6786}, {4210, 6787}, {4211, 6788}, {4212, 6789}, {4213, 6790}, {4214, 6791},
    {4215, 6792}, {4216, 6793}, {4217, 6794}, {4218, 6795}, {4219, 6796}, {4220, 6797},
    {4221, 6798}, {4223, 6799}, {4224, 6800}, {4225, 6801}, {4226, 6802}, {4227, 6803},
    {4228, 6804}, {4229, 6805}, {4230, 6806}, {4231, 6807}, {4232, 6808}, {4233, 6809},
    {4235, 6810}, {4238, 6811}, {4239, 6812}, {4240, 6813}, {4241, 6814}, {4242, 6815},
    {4244, 6816}, {4245, 6817}, {4246, 6818}, {4247, 6819}, {4248, 6820}, {4249, 6821},
    {4250, 6822}, {4251, 6823}, {4252, 6824}, {4253, 6825}, {4254, 6826}, {4255, 6827},
    {4256, 6828}, {4257, 6829}, {4258, 6830}, {4259, 6831}, {4260, 6832}, {4261, 6833},
    {4262, 6834}, {4263, 6835}, {4264, 6836}, {4265, 6837}, {4266, 6838}, {4267, 6839},
    {4268, 6840}, {4269, 6841}, {4270, 6842}, {4271, 6843}, {4272, 6844}, {4273, 6845},
    {4274, 6846}, {4275, 6847}, {4276, 6848}, {4277, 6849}, {4278, 6850}, {4279, 6851},
    {4280, 6852}, {4281, 6853}, {4282, 6854}, {4283, 6855}, {4284, 6856}, {4285, 6857},
    {4286, 6858}, {4287, 6859}, {4288, 6860}, {4289, 6861}, {4290, 6862}, {4291, 6863},
    {4292, 6864}, {4293, 6865}, {4294, 6866}, {4295, 6867}, {4296, 6868}, {4297, 6869},
    {4298, 6870}, {4299, 6871}, {4300, 6872}, {4301, 6873}, {4302, 6874}, {4303, 6875},
    {4304, 6876}, {4305, 6877}, {4306, 6878}, {4307, 6879}, {4308, 6880}, {4309, 6881},
    {4310, 6882}, {4311, 6883}, {4313, 6884}, {4314, 6885}, {4315, 6886}, {4316, 6887},
    {4317, 6888}, {4318, 6889}, {4319, 6890}, {4323, 6891}, {4324, 6892}, {4325, 6893},
    {4329, 6894}, {4361, 6895}, {4363, 6896}, {4364, 6897}, {4365, 6898}, {4366, 6899},
    {4368, 6900}, {4369, 6901}, {4370, 6902}, {4371, 6903}, {4372, 6904}, {4373, 6905},
    {4374, 6906}, {4380, 6907}, {4381, 6908}, {4382, 6909}, {4383, 6910}, {4384, 6911},
    {4385, 6912}, {4386, 6913}, {4387, 6914}, {4388, 6915}, {4389, 6916}, {4390, 6917},
    {4422, 6918}, {4423, 6919}, {4424, 6920}, {4425, 6921}, {4426, 6922}, {4428, 6923},
    {4429, 6924}, {4430, 6925}, {4431, 6926}, {4435, 6927}, {4437, 6928}, {4438, 6929},
    {4439, 6930}, {4440, 6931}, {4441, 6932}, {4442, 6933}, {4444, 6934}, {4445, 6935},
    {4446, 6936}, {4447, 6937}, {4448, 6938}, {4449, 6939}, {4450, 6940}, {4451, 6941},
    {4452, 6942}, {4453, 6943}, {4454, 6944}, {4455, 6945}, {4456, 6946}, {4458, 6947},
    {4461, 6948}, {4462, 6949}, {4463, 6950}, {4464, 6951}, {4465, 6952}, {4466, 6953},
    {4467, 6954}, {4469, 6955}, {4470, 6956}, {4471, 6957}, {4473, 6958}, {4474, 6959},
    {4475, 6960}, {4476, 6961}, {4477, 6962}, {4478, 6963}, {4513, 6991}, {4553, 7020},
    {4619, 6964}, {4621, 6965}, {4622, 6966}, {4623, 6967}, {4624, 6968}, {4625, 6969},
    {4626, 6970}, {4627, 6971}, {4628, 6972}, {4629, 6973}, {4630, 6974}, {4631, 6975},
    {4632, 6976}, {4633, 6977}, {4634, 6978}, {4635, 6979}, {4636, 6980}, {4639, 6981},
    {4640, 6982}, {4641, 6983}, {4642, 6984}, {4643, 6985}, {4644, 6986}, {4645, 6987},
    {4646, 6988}, {4648, 6989}, {4650, 6990}, {4651, 6992}, {4653, 6993}, {4654, 6994},
    {4661, 6995}, {4662, 6996}, {4663, 6997}, {4664, 6998}, {4665, 6999}, {4666, 7000},
    {4667, 7001}, {4668, 7002}, {4669, 7003}, {4670, 7004}, {4671, 7005}, {4675, 7006},
    {4676, 7007}, {4677, 7008}, {4679, 7009}, {4681, 7010}, {4682, 7011}, {4683, 7012},
    {4684, 7013}, {4685, 7014}, {4686, 7015}, {4687, 7016}, {4688, 7017}, {4689, 7018},
    {4690, 7019}, {4691, 7020}, {4692, 7021}, {4693, 7022}, {4694, 7023}, {4695, 7024},
    {4696, 7025}, {4697, 7026}, {4698, 7027}, {4699, 7028}, {4701, 7029}, {4703, 7030},
    {4704, 7031}, {4705, 7032}, {4706, 7033}, {4707, 7034}, {4709, 7035}, {4710, 7036},
    {4711, 7037}, {4712, 7038}, {4713, 7039}, {4714, 7040}, {4715, 7041}, {4717, 7042},
    {4718, 7043}, {4719, 7044}, {4720, 7045}, {4723, 7046}, {4724, 7047}, {4725, 7048},
    {4727, 7049}, {4730, 7050}, {4731, 7051}, {4732, 7052}, {4733, 7053}, {4734, 7054},
    {4735, 7055}, {4736, 7056}, {4737, 7057}, {4738, 7058}, {4739, 7059}, {4740, 7060},
    {4741, 7061}, {4742, 7062}, {4745, 7063}, {4746, 7064}, {4747, 7065}, {4748, 7066},
    {4749, 7067}, {4752, 7068}, {4754, 7069}, {4756, 7070}, {4758, 7071}, {4759, 7072},
    {4760, 7073}, {4761, 7074}, {4762, 7075}, {4763, 7076}, {4780, 7077}, {4781, 7078},
    {4782, 7079}, {4783, 7080}, {4784, 7081}, {4785, 7082}, {4786, 7083}, {4873, 7084},
    {4874, 7085}, {4876, 7086}, {4877, 7087}, {4878, 7088}, {4879, 7089}, {4880, 7090},
    {4881, 7091}, {4884, 7092}, {4885, 7093}, {4886, 7094}, {4888, 7095}, {4890, 7096},
    {4891, 7097}, {4892, 7098}, {4893, 7099}, {4894, 7100}, {4895, 7101}, {4896, 7102},
    {4897, 7103}, {4898, 7104}, {4899, 7105}, {4900, 7106}, {4901, 7107}, {4902, 7108},
    {4903, 7109}, {4904, 7110}, {4905, 7111}, {4907, 7112}, {4908, 7113}, {4909, 7114},
    {4910, 7115}, {4911, 7116}, {4912, 7117}, {4913, 7118}, {4914, 7119}, {4915, 7120},
    {4916, 7121}, {4917, 7122}, {4918, 7123}, {4919, 7124}, {4921, 7125}, {4922, 7126},
    {4923, 7127}, {4924, 7128}, {4925, 7129}, {4926, 7130}, {4927, 7131}, {4928, 7132},
    {4929, 7133}, {4930, 7134}, {4931, 7135}, {4932, 7136}, {4933, 7137}, {4934, 7138},
    {4935, 7139}, {4936, 7140}, {4937, 7141}, {4938, 7142}, {4939, 7143}, {4940, 7144},
    {4941, 7145}, {4942, 7146}, {4943, 7147}, {4944, 7148}, {4945, 7149}, {4946, 7150},
    {4947, 7151}, {4948, 7152}, {4949, 7153}, {4950, 7154}, {4951, 7155}, {4952, 7156},
    {4953, 7157}, {4954, 7158}, {4955, 7159}, {4956, 7160}, {4957, 7161}, {4958, 7162},
    {4959, 7163}, {4960, 7164}, {4961, 7165}, {4962, 7166}, {4963, 7167}, {4964, 7168},
    {4965, 7169}, {4966, 7170}, {4967, 7171}, {4968, 7172}, {4969, 7173}, {4970, 7174},
    {4971, 7175}, {4972, 7176}, {4973, 7177}, {4974, 7178}, {4975, 7179}, {4976, 7180},
    {4977, 7181}, {4978, 7182}, {4979, 7183}, {4980, 7184}, {4981, 7185}, {4982, 7186},
    {4983, 7187}, {4984, 7188}, {4985, 7189}, {4986, 7190}, {4987, 7191}, {4988, 7192},
    {4989, 7193}, {4990, 7194}, {4991, 7195}, {4992, 7196}, {4993, 7197}, {4994, 7198},
    {4995, 7199}, {4996, 7200}, {4997, 7201}, {4998, 7202}, {4999, 7203}, {5000, 7204},
    {5001, 7205}, {5002, 7206}, {5003, 7207}, {5004, 7208}, {5005, 7209}, {5006, 7210},
    {5007, 7211}, {5008, 7212}, {5010, 7213}, {5011, 7214}, {5012, 7215}, {5013, 7216},
    {5014, 7217}, {5015, 7218}, {5016, 7219}, {5017, 7220}, {5018, 7221}, {5020, 7222},
    {5022, 7223}, {5023, 7224}, {5024, 7225}, {5026, 7226}, {5027, 7227}, {5028, 7228},
    {5029, 7229}, {5030, 7230}, {5031, 7231}, {5032, 7232}, {5033, 7233}, {5034, 7234},
    {5035, 7235}, {5037, 7236}, {5038, 7237}, {5039, 7238}, {5040, 7239}, {5041, 7240},
    {5042, 7241}, {5043, 7242}, {5044, 7243}, {5045, 7244}, {5046, 7245}, {5048, 7246},
    {5054, 7247}, {5056, 7248}, {5057, 7249}, {5058, 7250}, {5059, 7251}, {5060, 7252},
    {5061, 7253}, {5062, 7254}, {5063, 7255}, {5064, 7256}, {5065, 7257}, {5067, 7258},
    {5068, 7259}, {5069, 7260}, {5071, 7261}, {5072, 7262}, {5073, 7263}, {5074, 7264},
    {5075, 7265}, {5076, 7266}, {5080, 7267}, {5081, 7268}, {5082, 7269}, {5083, 7270},
    {5084, 7271}, {5085, 7272}, {5086, 7273}, {5087, 7274}, {5088, 7275}, {5089, 7276},
    {5091, 7277}, {5092, 7278}, {5094, 7279}, {5095, 7280}, {5096, 7281}, {5280, 7282},
    {5281, 7283}, {5282, 7284}, {5284, 7285}, {5285, 7286}, {5286, 7287}, {5287, 7288},
    {5288, 7289}, {5289, 7290}, {5290, 7291}, {5291, 7292}, {5292, 7293}, {5293, 7294},
    {5294, 7295}, {5295, 7296}, {5296, 7297}, {5297, 7298}, {5299, 7299}, {5300, 7300},
    {5301, 7301}, {5304, 7302}, {5305, 7303}, {5306, 7304}, {5307, 7305}, {5308, 7306},
    {5309, 7307}, {5310, 7308}, {5311, 7309}, {5312, 7310}, {5313, 7311}, {5314, 7312},
    {5315, 7313}, {5316, 7314}, {5317, 7315}, {5318, 7316}, {5319, 7317}, {5320, 7318},
    {5321, 7319}, {5322, 7320}, {5323, 7321}, {5325, 7322}, {5326, 7323}, {5328, 7324},
    {5329, 7325}, {5330, 7326}, {5331, 7327}, {5332, 7328}, {5333, 7329}, {5334, 7330},
    {5335, 7331}, {5336, 7332}, {5337, 7333}, {5338, 7334}, {5339, 7335}, {5340, 7336},
    {5341, 7337}, {5343, 7338}, {5344, 7339}, {5345, 7340}, {5346, 7341}, {5347, 7342},
    {5348, 7343}, {5350, 7344}, {5353, 7345}, {5355, 7346}, {5357, 7347}, {5358, 7348},
    {5359, 7349}, {5360, 7350}, {5361, 7351}, {5365, 7352}, {5366, 7353}, {5367, 7354},
    {5370, 7355}, {5371, 7356}, {5372, 7357}, {5375, 7358}, {5376, 7359}, {5377, 7360},
    {5378, 7361}, {5379, 7362}, {5380, 7363}, {5381, 7364}, {5383, 7365}, {5384, 7366},
    {5387, 7367}, {5388, 7368}, {5389, 7369}, {5390, 7370}, {5391, 7371}, {5392, 7372},
    {5393, 7373}, {5394, 7374}, {5395, 7375}, {5396, 7376}, {5397, 7377}, {5398, 7378},
    {5399, 7379}, {5400, 7380}, {5402, 7381}, {5403, 7382}, {5404, 7383}, {5405, 7384},
    {5406, 7385}, {5408, 7386}, {5409, 7387}, {5410, 7388}, {5411, 7389}, {5415, 7390},
    {5417, 7391}, {5418, 7392}, {5419, 7393}, {5420, 7394}, {5421, 7395}, {5422, 7396},
    {5425, 7397}, {5426, 7398}, {5427, 7399}, {5429, 7400}, {5430, 7401}, {5431, 7402},
    {5433, 7403}, {5434, 7404}, {5435, 7405}, {5436, 7406}, {5439, 7407}, {5441, 7408},
    {5443, 7409}, {5444, 7410}, {5445, 7411}, {5446, 7412}, {5447, 7413}, {5448, 7414},
    {5449, 7415}, {5450, 7416}, {5451, 7417}, {5453, 7418}, {5454, 7419}, {5555, 7420},
    {5556, 7421}, {5557, 7422}, {5558, 7423}, {5559, 7424}, {5560, 7425}, {5561, 7426},
    {5562, 7427}, {5564, 7428}, {5566, 7429}, {5567, 7430}, {5568, 7431}, {5571, 7432},
    {5572, 7433}, {5573, 7434}, {5574, 7435}, {5575, 7436}, {5577, 7437}, {5578, 7438},
    {5579, 7439}, {5580, 7440}, {5581, 7441}, {5582, 7442}, {5583, 7443}, {5584, 7444},
    {5585, 7445}, {5586, 7446}, {5587, 7447}, {5588, 7448}, {5589, 7449}, {5590, 7450},
    {5591, 7451}, {5592, 7452}, {5593, 7453}, {5594, 7454}, {5595, 7455}, {5596, 7456},
    {5597, 7457}, {5598, 7458}, {5599, 7459}, {5600, 7460}, {5601, 7461}, {5602, 7462},
    {5603, 7463}, {5604, 7464}, {5606, 7465}, {5607, 7466}, {5608, 7467}, {5609, 7468},
    {5610, 7469}, {5611, 7470}, {5612, 7471}, {5613, 7472}, {5614, 7473}, {5617, 7474},
    {5619, 7475}, {5621, 7476}, {5622, 7477}, {5623, 7478}, {5624, 7479}, {5625, 7480},
    {5626, 7481}, {5627, 7482}, {5630, 7483}, {5631, 7484}, {5632, 7485}, {5633, 7486},
    {5634, 7487}, {5635, 7488}, {5636, 7489}, {5637, 7490}, {5638, 7491}, {5639, 7492},
    {5640, 7493}, {5641, 7494}, {5642, 7495}, {5644, 7496}, {5645, 7497}, {5647, 7498},
    {5648, 7499}, {5649, 7500}, {5650, 7501}, {5651, 7502}, {5653, 7503}, {5654, 7504},
    {5655, 7505}, {5656, 7506}, {5657, 7507}, {5658, 7508}, {5659, 7509}, {5660, 7510},
    {5661, 7511}, {5662, 7512}, {5663, 7513}, {5664, 7514}, {5665, 7515}, {5666, 7516},
    {5667, 7517}, {5668, 7518}, {5669, 7519}, {5670, 7520}, {5671, 7521}, {5672, 7522},
    {5673, 7523}, {5674, 7524}, {5675, 7525}, {5676, 7526}, {5677, 7527}, {5678, 7528},
    {5679, 7529}, {5680, 7530}, {5681, 7531}, {5682, 7532}, {5683, 7533}, {5684, 7534},
    {5685, 7535}, {5686, 7536}, {5687, 7537}, {5688, 7538}, {5689, 7539}, {5690, 7540},
    {5691, 7541}, {5692, 7542}, {5693, 7543}, {5694, 7544}, {5695, 7545}, {5697, 7546},
    {5698, 7547}, {5699, 7548}, {5700, 7549}, {5701, 7550}, {5702, 7551}, {5703, 7552},
    {5704, 7553}, {5705, 7554}, {5706, 7555}, {5707, 7556}, {5708, 7557}, {5709, 7558},
    {5710, 7559}, {5711, 7560}, {5712, 7561}, {5713, 7562}, {5715, 7565}, {5727, 7579},
    {5730, 7563}, {5731, 7564}, {5734, 7566}, {5735, 7567}, {5736, 7568}, {5737, 7569},
    {5739, 7570}, {5740, 7571}, {5741, 7572}, {5742, 7573}, {5745, 7574}, {5746, 7575},
    {5747, 7576}, {5748, 7577}, {5750, 7578}, {5751, 7580}, {5752, 7581}, {5753, 7582},
    {5754, 7583}, {5755, 7584}, {5756, 7585}, {5758, 7586}, {5759, 7587}, {5760, 7588},
    {5761, 7589}, {5762, 7590}, {5763, 7591}, {5764, 7592}, {5765, 7593}, {5766, 7594},
    {5767, 7595}, {5768, 7596}, {5769, 7597}, {5770, 7598}, {5771, 7599}, {5772, 7600},
    {5773, 7601}, {5774, 7602}, {5775, 7603}, {5776, 7604}, {5777, 7605}, {5778, 7606},
    {5791, 7621}, {5792, 7622}, {5793, 7623}, {5806, 7641}, {5807, 7642}, {5815, 7607},
    {5816, 7608}, {5817, 7609}, {5818, 7610}, {5819, 7611}, {5820, 7612}, {5821, 7613},
    {5822, 7614}, {5823, 7615}, {5824, 7616}, {5825, 7617}, {5826, 7618}, {5830, 7619},
    {5831, 7620}, {5833, 7624}, {5834, 7625}, {5837, 7626}, {5838, 7627}, {5839, 7628},
    {5840, 7629}, {5841, 7630}, {5842, 7631}, {5843, 7632}, {5844, 7633}, {5845, 7634},
    {5846, 7635}, {5848, 7636}, {5849, 7637}, {5850, 7638}, {5851, 7639}, {5852, 7640},
    {5859, 7643}, {5860, 7644}, {5861, 7645}, {5862, 7646}, {5864, 7647}, {5866, 7648},
    {5890, 7660}, {5891, 7661}, {5892, 7662}, {5916, 7695}, {5917, 7649}, {5918, 7650},
    {5919, 7651}, {5920, 7652}, {5921, 7653}, {5922, 7654}, {5923, 7655}, {5924, 7656},
    {5925, 7657}, {5926, 7658}, {5927, 7659}, {5928, 7663}, {5929, 7664}, {5930, 7665},
    {5931, 7666}, {5932, 7667}, {5933, 7668}, {5934, 7669}, {5935, 7670}, {5936, 7671},
    {5937, 7672}, {5938, 7673}, {5940, 7674}, {5941, 7675}, {5944, 7676}, {5945, 7677},
    {5946, 7678}, {5947, 7679}, {5948, 7680}, {5949, 7681}, {5950, 7682}, {5951, 7683},
    {5953, 7684}, {5954, 7685}, {5955, 7686}, {5956, 7687}, {5957, 7688}, {5958, 7689},
    {5959, 7690}, {5960, 7691}, {5961, 7692}, {5963, 7693}, {5966, 7694}, {5967, 7696},
    {5968, 7697}, {5969, 7698}, {5971, 7699}, {5972, 7700}, {5975, 7703}, {5976, 7701},
    {5977, 7702}, {5978, 7704}, {5980, 7705}, {5981, 7706}, {5983, 7707}, {5985, 7708},
    {6138, 6173}, {6139, 6174}, {6140, 6175}, {6141, 6176}, {6142, 6177}, {6143, 6178},
    {6144, 6179}, {6145, 6180}, {6146, 6181}, {6147, 6182}, {6148, 6183}, {6149, 6184},
    {6150, 6185}, {6151, 6186}, {6152, 6187}, {6153, 6188}, {6154, 6189}, {6155, 6190},
    {6156, 6191}, {6157, 6192}, {6158, 6193}, {6159, 6194}, {6160, 6195}, {6161, 6196},
    {6162, 6197}, {6163, 6198}, {6164, 6199}, {6165, 6200}, {6166, 6201}, {6167, 6202},
    {6168, 6203}, {6169, 6204}, {6170, 6205}, {6171, 6206}, {6172, 6207},
};

}  // namespace schema_tables

#endif  // TESSRA_SCHEMA_GENERATED_SCHEMA_TABLES_H
