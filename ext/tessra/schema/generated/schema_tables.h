// generated, do not edit: made by ext/tessra/schema/generate_tables.rb from
// ext/tessra/schema/tables/*.txt.
//
// The four IFC schemas as the extension registers them: schema modules,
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

inline constexpr std::size_t kSchemaCount = 4;
inline constexpr std::size_t kStringCount = 6532;
inline constexpr std::size_t kEnumCount = 528;
inline constexpr std::size_t kLiteralCount = 4167;
inline constexpr std::size_t kClassCount = 1942;
inline constexpr std::size_t kClassAttributeCount = 4382;
inline constexpr std::size_t kAttributeCount = 1510;

// Every name, each ended by a NUL, in ascending byte order.
inline constexpr char kText[] =
    "ABSORBEDDOSEUNIT\0"
    "ACCELERATIONUNIT\0"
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
    "ADVICE_CAUTION\0"
    "ADVICE_NOTE\0"
    "ADVICE_WARNING\0"
    "ADVISORY\0"
    "AED\0"
    "AES\0"
    "AHEAD\0"
    "AIRCONDITIONINGUNIT\0"
    "AIRCOOLED\0"
    "AIREXCHANGERATE\0"
    "AIRFOIL\0"
    "AIRHANDLER\0"
    "AIRPARTICLEFILTER\0"
    "AIRRELEASE\0"
    "ALARMPANEL\0"
    "ALTERNATING\0"
    "ALUMINIUM\0"
    "ALUMINIUM_PLASTIC\0"
    "ALUMINIUM_WOOD\0"
    "AMMETER\0"
    "AMOUNTOFSUBSTANCEUNIT\0"
    "AMPERE\0"
    "ANGLE\0"
    "ANGULARVELOCITYUNIT\0"
    "ANNODIZED\0"
    "ANNUAL\0"
    "ANTIVACUUM\0"
    "APPROVED\0"
    "ARCH\0"
    "ARCHITECT\0"
    "AREA\0"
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
    "ATTO\0"
    "AUD\0"
    "AUDIOVISUALOUTLET\0"
    "AUTOMATED\0"
    "AUXILIARY\0"
    "AWWA\0"
    "AXIS1\0"
    "AXIS2\0"
    "AXIS3\0"
    "A_QUALITYOFCOMPONENTS\0"
    "AbsolutePlacement\0"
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
    "AtEnd\0"
    "AtPath\0"
    "AttachmentLocation\0"
    "Attenuation\0"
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
    "BATH\0"
    "BATTERY\0"
    "BBD\0"
    "BEADEDSLEEVE\0"
    "BEAM\0"
    "BEAM_GRID\0"
    "BECQUEREL\0"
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
    "BIRDCAGE\0"
    "BLASTDAMPER\0"
    "BLINN\0"
    "BMD\0"
    "BND\0"
    "BOOSTER\0"
    "BOTH\0"
    "BOTTOM\0"
    "BOTTOMANGULARDOWN\0"
    "BOTTOMANGULARUP\0"
    "BOTTOMHORIZONTAL\0"
    "BOTTOMHUNG\0"
    "BRACE\0"
    "BRACED_FRAME\0"
    "BRAKES\0"
    "BRAZED\0"
    "BREAKGLASSBUTTON\0"
    "BREECHINGINLET\0"
    "BRL\0"
    "BSD\0"
    "BUDGET\0"
    "BUILDINGOPERATOR\0"
    "BUILDINGOWNER\0"
    "BUMP\0"
    "BUOYANCY\0"
    "BUSINESS\0"
    "BUTTERFLY\0"
    "BUTTERFLY_ROOF\0"
    "BWP\0"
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
    "BillOfMaterialsCost\0"
    "Blue\0"
    "BodyMass\0"
    "Boiler\0"
    "BoilerType\0"
    "BoilingPoint\0"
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
    "CABLELADDERSEGMENT\0"
    "CABLESEGMENT\0"
    "CABLETRAYSEGMENT\0"
    "CABLETRUNKINGSEGMENT\0"
    "CAD\0"
    "CALIBRATION\0"
    "CANDELA\0"
    "CAPACITORBANK\0"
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
    "CHANGE\0"
    "CHANGEORDER\0"
    "CHANGEOVER\0"
    "CHECK\0"
    "CHF\0"
    "CHORD\0"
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
    "COHESION\0"
    "COLLAR\0"
    "COLUMN\0"
    "COLUMNRADIATOR\0"
    "COMBINEDVALUE\0"
    "COMISSIONINGENGINEER\0"
    "COMMISSIONING\0"
    "COMMUNICATIONSOUTLET\0"
    "COMPACTFLUORESCENT\0"
    "COMPLETED\0"
    "COMPLETION_G1\0"
    "COMPLEX\0"
    "COMPOSITE\0"
    "COMPOUNDPLANEANGLEUNIT\0"
    "COMPRESSION\0"
    "COMPRESSION_MEMBER\0"
    "COMPUTER\0"
    "CONCRETEPAD\0"
    "CONDITIONBASED\0"
    "CONDUCTORSEGMENT\0"
    "CONDUITSEGMENT\0"
    "CONFIDENTIAL\0"
    "CONNECTOR\0"
    "CONSTANTFLOW\0"
    "CONSTANTVOLUME\0"
    "CONSTANTVOLUMEDUALDUCT\0"
    "CONSTANTVOLUMEREHEAT\0"
    "CONSTRUCTIONMANAGER\0"
    "CONSULTANT\0"
    "CONSUMED\0"
    "CONSUMERUNIT\0"
    "CONTACTOR\0"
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
    "COOLING\0"
    "COPIER\0"
    "CORRECTIVE\0"
    "COSTENGINEER\0"
    "COSTPLAN\0"
    "COULOMB\0"
    "COUNTER\0"
    "COUNTERCLOCKWISE\0"
    "COUNTERFLOW\0"
    "COUPLING\0"
    "COWL\0"
    "CREEP\0"
    "CRIMP\0"
    "CRITERIA\0"
    "CROSS\0"
    "CROSSFLOW\0"
    "CUBIC_METRE\0"
    "CURRENT\0"
    "CURTAIN_PANEL\0"
    "CURVATUREUNIT\0"
    "CURVE\0"
    "CURVED\0"
    "CURVEDBLADE\0"
    "CURVED_RUN_STAIR\0"
    "CUSTOMERMILESTONE\0"
    "CYS\0"
    "CZK\0"
    "C_WORKEXECUTIONLEVEL\0"
    "CabinetHardware\0"
    "CapacityByNumber\0"
    "CapacityByWeight\0"
    "CarbonContent\0"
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
    "ClosedCurve\0"
    "CodeCompliance\0"
    "Coefficient\0"
    "Coil\0"
    "CoilType\0"
    "Color\0"
    "Colour\0"
    "ColourAppearance\0"
    "ColourComponents\0"
    "ColourTemperature\0"
    "CombustionTemperature\0"
    "Comments\0"
    "CommissioningDate\0"
    "Company\0"
    "Completed\0"
    "Completion\0"
    "ComponentOf\0"
    "ComponentOfTotal\0"
    "Components\0"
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
    "ConversionRate\0"
    "ConverterMultiplierOrDivider\0"
    "CoolingTower\0"
    "CoolingTowerType\0"
    "CoordinateSpaceDimension\0"
    "Coordinates\0"
    "Copier\0"
    "CoreSetHorizontal\0"
    "CoreSetVertical\0"
    "CoreType\0"
    "Corner\0"
    "CostComponents\0"
    "CostDate\0"
    "CostElements\0"
    "CostEngineer\0"
    "CostEstimate\0"
    "CostEstimates\0"
    "CostEstimating\0"
    "CostModifiers\0"
    "CostOperator\0"
    "CostType\0"
    "CostUse\0"
    "CostValue\0"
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
    "CurveColour\0"
    "CurveFont\0"
    "CurveFontScaling\0"
    "CurveForSurface\0"
    "CurveForm\0"
    "CurveOnRelatedElement\0"
    "CurveOnRelatingElement\0"
    "CurveWidth\0"
    "CustomerMilestone\0"
    "CutOffAngle\0"
    "DAILY\0"
    "DBA\0"
    "DBB\0"
    "DBC\0"
    "DC\0"
    "DDP\0"
    "DEAD_LOAD_G\0"
    "DECA\0"
    "DECI\0"
    "DEGREE_CELSIUS\0"
    "DELETED\0"
    "DEM\0"
    "DESIGN\0"
    "DESIGNINTENT\0"
    "DESIGNMAXIMUM\0"
    "DESIGNMINIMUM\0"
    "DIAGNOSTIC\0"
    "DIFFERENCE\0"
    "DIFFUSER\0"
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
    "DISPOSAL\0"
    "DISTRIBUTION\0"
    "DISTRIBUTIONBOARD\0"
    "DISTRIBUTIONPOINT\0"
    "DIVERTER\0"
    "DIVERTING\0"
    "DIVIDE\0"
    "DIVIDER\0"
    "DKK\0"
    "DOME_ROOF\0"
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
    "DOWN\0"
    "DOWNBLAST\0"
    "DRAFT\0"
    "DRAWBAND\0"
    "DRAWOFFCOCK\0"
    "DRIVESLIP\0"
    "DRYBULBTEMPERATURE\0"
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
    "DurationUnit\0"
    "DynamicViscosity\0"
    "DynamicViscosityUnit\0"
    "EARTHFAILUREDEVICE\0"
    "EARTHQUAKE_E\0"
    "EDGE\0"
    "EDGE_JOINT\0"
    "EGGCRATE\0"
    "EGL\0"
    "ELBOW\0"
    "ELECTRICACTUATOR\0"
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
    "ELEMENT\0"
    "ELEMENTEDWALL\0"
    "ELEMENTONLY\0"
    "ELEMENTSETEXTENSIONCALC\0"
    "ELEVATION_VIEW\0"
    "ELEVATOR\0"
    "ELLIPTIC_ARC\0"
    "EMERGENCYSTOP\0"
    "ENDSUCTION\0"
    "ENERGYMETER\0"
    "ENERGYUNIT\0"
    "ENGINEER\0"
    "ENTRY\0"
    "EQUALTO\0"
    "EQUIPMENT\0"
    "EQUIPMENTLATENT\0"
    "EQUIPMENTSENSIBLE\0"
    "ERECTION\0"
    "ESCALATOR\0"
    "EST\0"
    "ESTIMATE\0"
    "EUR\0"
    "EVAPORATIVECOOLED\0"
    "EXA\0"
    "EXACT\0"
    "EXHAUSTAIR\0"
    "EXIT\0"
    "EXPANSION\0"
    "EXPANSION_JOINT\0"
    "EXPECTEDPERFORMANCE\0"
    "EXPECTEDSERVICELIFE\0"
    "EXTENSIONONLY\0"
    "EXTENSIONSETELEMENTCALC\0"
    "EXTERNAL\0"
    "EXTRACTION\0"
    "EXTRAORDINARY_A\0"
    "EYEBALL\0"
    "E_OUTDOORENVIRONMENT\0"
    "EarlyFinish\0"
    "EarlyStart\0"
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
    "EndTime\0"
    "EnergyInputRate\0"
    "EnergySequence\0"
    "EnergyUnit\0"
    "Entry\0"
    "EnumerationIndex\0"
    "EnumerationReference\0"
    "EnumerationValues\0"
    "EqualTo\0"
    "EquipmentModel\0"
    "Escalator\0"
    "EstimatedOuantity\0"
    "EstimatedQuantity\0"
    "Exact\0"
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
    "FEMTO\0"
    "FFEtoMove\0"
    "FIELDCONSTRUCTIONMANAGER\0"
    "FIELDERECTEDCURB\0"
    "FIM\0"
    "FINAL\0"
    "FINALDRAFT\0"
    "FINANCIALMILESTONE\0"
    "FINISHMILESTONE\0"
    "FINISH_FINISH\0"
    "FINISH_START\0"
    "FINNED\0"
    "FINNEDTUBEUNIT\0"
    "FINTUBEHEATER\0"
    "FIRE\0"
    "FIREDAMPER\0"
    "FIREHYDRANT\0"
    "FIRESENSOR\0"
    "FIRESMOKEDAMPER\0"
    "FIRST_ORDER_THEORY\0"
    "FIXEDCASEMENT\0"
    "FIXEDPLATECOUNTERFLOWEXCHANGER\0"
    "FIXEDPLATECROSSFLOWEXCHANGER\0"
    "FIXEDPLATEPARALLELFLOWEXCHANGER\0"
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
    "FORWARDCURVED\0"
    "FOURWAYPATTERN\0"
    "FRAME\0"
    "FREEFORM\0"
    "FREESTANDINGFAN\0"
    "FREEZER\0"
    "FREQUENCY\0"
    "FREQUENCYMETER\0"
    "FREQUENCYUNIT\0"
    "FRF\0"
    "FRICTION\0"
    "FRIDGE_FREEZER\0"
    "FULL_NONLINEAR_THEORY\0"
    "FUMEHOODEXHAUST\0"
    "FURNITUREINVENTORY\0"
    "FUSEDISCONNECTOR\0"
    "F_INUSECONDITIONS\0"
    "Face\0"
    "FaceSurface\0"
    "FaceType\0"
    "FaceVelocity\0"
    "Facsimile\0"
    "FacsimileNumbers\0"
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
    "ForceX\0"
    "ForceY\0"
    "ForceZ\0"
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
    "GASAPPLIANCE\0"
    "GASBOOSTER\0"
    "GASBURNER\0"
    "GASCOCK\0"
    "GASDETECTORPANEL\0"
    "GASFIRED\0"
    "GASHEATINGCOIL\0"
    "GASMETER\0"
    "GASSENSOR\0"
    "GASTAP\0"
    "GATE\0"
    "GBP\0"
    "GENERALRISKFACTOR\0"
    "GIGA\0"
    "GIP\0"
    "GIRDER\0"
    "GLASS\0"
    "GLOBAL_COORDS\0"
    "GLOBE\0"
    "GMD\0"
    "GRAM\0"
    "GRAPH\0"
    "GRAPH_VIEW\0"
    "GRAVITYDAMPER\0"
    "GRAVITYRELIEFDAMPER\0"
    "GRAY\0"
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
    "G_MAINTENANCELEVEL\0"
    "Gain\0"
    "Gate\0"
    "Girth\0"
    "GivenName\0"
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
    "HANDDRYER\0"
    "HANDOPERATEDACTUATOR\0"
    "HANDRAIL\0"
    "HARD\0"
    "HARMONICFILTER\0"
    "HAZARD\0"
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
    "HOME\0"
    "HOSEREEL\0"
    "HOTWATER\0"
    "HUF\0"
    "HUMIDITYSENSOR\0"
    "HVACSENSOR\0"
    "HYDRAULICACTUATOR\0"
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
    "IDR\0"
    "ILLUMINANCEUNIT\0"
    "ILS\0"
    "IMPACT\0"
    "IMPULSE\0"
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
    "INTERNAL\0"
    "INTERSECTION\0"
    "IN_PLANE_LOADING_2D\0"
    "IONCONCENTRATIONUNIT\0"
    "IRIS\0"
    "IRP\0"
    "ISOLATING\0"
    "ISOTHERMALMOISTURECAPACITYUNIT\0"
    "ISSUED\0"
    "ITEMSRECEIVED\0"
    "ITL\0"
    "Id\0"
    "Identifier\0"
    "IfNotAccomplished\0"
    "Ifc2DCompositeCurve\0"
    "Ifc2DCompositeCurveHelper\0"
    "IfcActionRequest\0"
    "IfcActionRequestHelper\0"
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
    "IfcAirToAirHeatRecoveryType\0"
    "IfcAirToAirHeatRecoveryTypeEnum\0"
    "IfcAirToAirHeatRecoveryTypeHelper\0"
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
    "IfcBeam\0"
    "IfcBeamHelper\0"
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
    "IfcBuiltIn\0"
    "IfcBuiltInAccessory\0"
    "IfcBuiltInAccessoryHelper\0"
    "IfcBuiltInAccessoryTypeEnum\0"
    "IfcBuiltInHelper\0"
    "IfcBuiltInTypeEnum\0"
    "IfcCMDocPackage\0"
    "IfcCMDocPackageHelper\0"
    "IfcCShapeProfileDef\0"
    "IfcCShapeProfileDefHelper\0"
    "IfcCabinet\0"
    "IfcCabinetHelper\0"
    "IfcCabinetTypeEnum\0"
    "IfcCableCarrierFittingType\0"
    "IfcCableCarrierFittingTypeEnum\0"
    "IfcCableCarrierFittingTypeHelper\0"
    "IfcCableCarrierSegmentType\0"
    "IfcCableCarrierSegmentTypeEnum\0"
    "IfcCableCarrierSegmentTypeHelper\0"
    "IfcCableSegmentType\0"
    "IfcCableSegmentTypeEnum\0"
    "IfcCableSegmentTypeHelper\0"
    "IfcCalendarDate\0"
    "IfcCalendarDateHelper\0"
    "IfcCartesianPoint\0"
    "IfcCartesianPointHelper\0"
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
    "IfcCircle\0"
    "IfcCircleHelper\0"
    "IfcCircleHollowProfileDef\0"
    "IfcCircleHollowProfileDefHelper\0"
    "IfcCircleProfileDef\0"
    "IfcCircleProfileDefHelper\0"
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
    "IfcColourSpecification\0"
    "IfcColourSpecificationHelper\0"
    "IfcColumn\0"
    "IfcColumnHelper\0"
    "IfcColumnType\0"
    "IfcColumnTypeEnum\0"
    "IfcColumnTypeHelper\0"
    "IfcCompartment\0"
    "IfcCompartmentHelper\0"
    "IfcComplexProperty\0"
    "IfcComplexPropertyHelper\0"
    "IfcCompositeCurve\0"
    "IfcCompositeCurveHelper\0"
    "IfcCompositeCurveSegment\0"
    "IfcCompositeCurveSegmentHelper\0"
    "IfcCompositeProfileDef\0"
    "IfcCompositeProfileDefHelper\0"
    "IfcCompressor\0"
    "IfcCompressorHelper\0"
    "IfcCompressorType\0"
    "IfcCompressorTypeEnum\0"
    "IfcCompressorTypeHelper\0"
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
    "IfcConstructionMaterialResource\0"
    "IfcConstructionMaterialResourceHelper\0"
    "IfcConstructionProductResource\0"
    "IfcConstructionProductResourceHelper\0"
    "IfcConstructionResource\0"
    "IfcConstructionResourceHelper\0"
    "IfcConstructionZoneAggregationProduct\0"
    "IfcConstructionZoneAggregationProductHelper\0"
    "IfcContainedOrReferencedEnum\0"
    "IfcContainmentEnum\0"
    "IfcContextDependentUnit\0"
    "IfcContextDependentUnitHelper\0"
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
    "IfcCooledBeamType\0"
    "IfcCooledBeamTypeEnum\0"
    "IfcCooledBeamTypeHelper\0"
    "IfcCoolingTower\0"
    "IfcCoolingTowerHelper\0"
    "IfcCoolingTowerType\0"
    "IfcCoolingTowerTypeEnum\0"
    "IfcCoolingTowerTypeHelper\0"
    "IfcCoordinatedUniversalTimeOffset\0"
    "IfcCoordinatedUniversalTimeOffsetHelper\0"
    "IfcCost\0"
    "IfcCostElement\0"
    "IfcCostElementHelper\0"
    "IfcCostEnum\0"
    "IfcCostHelper\0"
    "IfcCostItem\0"
    "IfcCostItemHelper\0"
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
    "IfcCurveHelper\0"
    "IfcCurveStyle\0"
    "IfcCurveStyleFont\0"
    "IfcCurveStyleFontAndScaling\0"
    "IfcCurveStyleFontAndScalingHelper\0"
    "IfcCurveStyleFontHelper\0"
    "IfcCurveStyleFontPattern\0"
    "IfcCurveStyleFontPatternHelper\0"
    "IfcCurveStyleHelper\0"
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
    "IfcDiscreteAccessoryTypeHelper\0"
    "IfcDiscreteElement\0"
    "IfcDiscreteElementHelper\0"
    "IfcDiscreteElementTypeEnum\0"
    "IfcDistributionChamberElement\0"
    "IfcDistributionChamberElementHelper\0"
    "IfcDistributionChamberElementType\0"
    "IfcDistributionChamberElementTypeEnum\0"
    "IfcDistributionChamberElementTypeHelper\0"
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
    "IfcDoorStyle\0"
    "IfcDoorStyleConstructionEnum\0"
    "IfcDoorStyleHelper\0"
    "IfcDoorStyleOperationEnum\0"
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
    "IfcDuctFittingType\0"
    "IfcDuctFittingTypeEnum\0"
    "IfcDuctFittingTypeHelper\0"
    "IfcDuctSegmentType\0"
    "IfcDuctSegmentTypeEnum\0"
    "IfcDuctSegmentTypeHelper\0"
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
    "IfcElectricApplianceType\0"
    "IfcElectricApplianceTypeEnum\0"
    "IfcElectricApplianceTypeHelper\0"
    "IfcElectricCurrentEnum\0"
    "IfcElectricDistributionPoint\0"
    "IfcElectricDistributionPointFunctionEnum\0"
    "IfcElectricDistributionPointHelper\0"
    "IfcElectricFlowStorageDeviceType\0"
    "IfcElectricFlowStorageDeviceTypeEnum\0"
    "IfcElectricFlowStorageDeviceTypeHelper\0"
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
    "IfcElementAssemblyTypeEnum\0"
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
    "IfcEvaporativeCoolerType\0"
    "IfcEvaporativeCoolerTypeEnum\0"
    "IfcEvaporativeCoolerTypeHelper\0"
    "IfcEvaporatorType\0"
    "IfcEvaporatorTypeEnum\0"
    "IfcEvaporatorTypeHelper\0"
    "IfcExtendedMaterialProperties\0"
    "IfcExtendedMaterialPropertiesHelper\0"
    "IfcExtensionPropertySet\0"
    "IfcExtensionPropertySetHelper\0"
    "IfcExternalReference\0"
    "IfcExternalReferenceHelper\0"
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
    "IfcFilterType\0"
    "IfcFilterTypeEnum\0"
    "IfcFilterTypeHelper\0"
    "IfcFireCompartment\0"
    "IfcFireCompartmentHelper\0"
    "IfcFireSuppressionTerminalType\0"
    "IfcFireSuppressionTerminalTypeEnum\0"
    "IfcFireSuppressionTerminalTypeHelper\0"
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
    "IfcFlowInstrumentType\0"
    "IfcFlowInstrumentTypeEnum\0"
    "IfcFlowInstrumentTypeHelper\0"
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
    "IfcFootingTypeEnum\0"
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
    "IfcInternalOrExternalEnum\0"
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
    "IfcJunctionBoxType\0"
    "IfcJunctionBoxTypeEnum\0"
    "IfcJunctionBoxTypeHelper\0"
    "IfcLShapeProfileDef\0"
    "IfcLShapeProfileDefHelper\0"
    "IfcLaborResource\0"
    "IfcLaborResourceHelper\0"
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
    "IfcMappedItem\0"
    "IfcMappedItemHelper\0"
    "IfcMaterial\0"
    "IfcMaterialClassificationRelationship\0"
    "IfcMaterialClassificationRelationshipHelper\0"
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
    "IfcMaterialList\0"
    "IfcMaterialListHelper\0"
    "IfcMaterialProperties\0"
    "IfcMaterialPropertiesHelper\0"
    "IfcMeasureWithUnit\0"
    "IfcMeasureWithUnitHelper\0"
    "IfcMechanicalConcreteMaterialProperties\0"
    "IfcMechanicalConcreteMaterialPropertiesHelper\0"
    "IfcMechanicalFastener\0"
    "IfcMechanicalFastenerHelper\0"
    "IfcMechanicalFastenerType\0"
    "IfcMechanicalFastenerTypeHelper\0"
    "IfcMechanicalMaterialProperties\0"
    "IfcMechanicalMaterialPropertiesHelper\0"
    "IfcMechanicalSteelMaterialProperties\0"
    "IfcMechanicalSteelMaterialPropertiesHelper\0"
    "IfcMember\0"
    "IfcMemberHelper\0"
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
    "IfcModelingAid\0"
    "IfcModelingAidHelper\0"
    "IfcModifierBasisEnum\0"
    "IfcMonetaryUnit\0"
    "IfcMonetaryUnitHelper\0"
    "IfcMoterConnectionTypeEnum\0"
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
    "IfcPerformanceHistory\0"
    "IfcPerformanceHistoryHelper\0"
    "IfcPermeableCovering\0"
    "IfcPermeableCoveringHelper\0"
    "IfcPermeableCoveringOperationEnum\0"
    "IfcPermeableCoveringProperties\0"
    "IfcPermeableCoveringPropertiesHelper\0"
    "IfcPermeableCoveringTypeEnum\0"
    "IfcPermit\0"
    "IfcPermitHelper\0"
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
    "IfcPileTypeEnum\0"
    "IfcPipeFittingType\0"
    "IfcPipeFittingTypeEnum\0"
    "IfcPipeFittingTypeHelper\0"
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
    "IfcPreDefinedSymbol\0"
    "IfcPreDefinedSymbolHelper\0"
    "IfcPreDefinedTerminatorSymbol\0"
    "IfcPreDefinedTerminatorSymbolHelper\0"
    "IfcPreDefinedTextFont\0"
    "IfcPreDefinedTextFontHelper\0"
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
    "IfcProcedureTypeEnum\0"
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
    "IfcProjectOrder\0"
    "IfcProjectOrderHelper\0"
    "IfcProjectOrderRecord\0"
    "IfcProjectOrderRecordHelper\0"
    "IfcProjectOrderRecordTypeEnum\0"
    "IfcProjectOrderTypeEnum\0"
    "IfcProjectedOrTrueLengthEnum\0"
    "IfcProjectionCurve\0"
    "IfcProjectionCurveHelper\0"
    "IfcProjectionElement\0"
    "IfcProjectionElementHelper\0"
    "IfcProperty\0"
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
    "IfcPropertySingleValue\0"
    "IfcPropertySingleValueHelper\0"
    "IfcPropertySourceEnum\0"
    "IfcPropertyTableValue\0"
    "IfcPropertyTableValueHelper\0"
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
    "IfcRampTypeEnum\0"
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
    "IfcReinforcingElement\0"
    "IfcReinforcingElementHelper\0"
    "IfcReinforcingMesh\0"
    "IfcReinforcingMeshHelper\0"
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
    "IfcRelDecomposes\0"
    "IfcRelDecomposesHelper\0"
    "IfcRelDefines\0"
    "IfcRelDefinesByProperties\0"
    "IfcRelDefinesByPropertiesHelper\0"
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
    "IfcResourceConsumptionEnum\0"
    "IfcResourceHelper\0"
    "IfcRevolvedAreaSolid\0"
    "IfcRevolvedAreaSolidHelper\0"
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
    "IfcRoofTypeEnum\0"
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
    "IfcSimplePropertyWithUnit\0"
    "IfcSimplePropertyWithUnitHelper\0"
    "IfcSite\0"
    "IfcSiteHelper\0"
    "IfcSlab\0"
    "IfcSlabHelper\0"
    "IfcSlabType\0"
    "IfcSlabTypeEnum\0"
    "IfcSlabTypeHelper\0"
    "IfcSlippageConnectionCondition\0"
    "IfcSlippageConnectionConditionHelper\0"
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
    "IfcSpatialStructureElement\0"
    "IfcSpatialStructureElementHelper\0"
    "IfcSpatialStructureElementType\0"
    "IfcSpatialStructureElementTypeHelper\0"
    "IfcSphere\0"
    "IfcSphereHelper\0"
    "IfcSpotLightSource\0"
    "IfcSpotLightSourceHelper\0"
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
    "IfcStairTypeEnum\0"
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
    "IfcStructuralCurveConnection\0"
    "IfcStructuralCurveConnectionHelper\0"
    "IfcStructuralCurveMember\0"
    "IfcStructuralCurveMemberHelper\0"
    "IfcStructuralCurveMemberVarying\0"
    "IfcStructuralCurveMemberVaryingHelper\0"
    "IfcStructuralCurveTypeEnum\0"
    "IfcStructuralItem\0"
    "IfcStructuralItemHelper\0"
    "IfcStructuralLinearAction\0"
    "IfcStructuralLinearActionHelper\0"
    "IfcStructuralLinearActionVarying\0"
    "IfcStructuralLinearActionVaryingHelper\0"
    "IfcStructuralLoad\0"
    "IfcStructuralLoadGroup\0"
    "IfcStructuralLoadGroupHelper\0"
    "IfcStructuralLoadHelper\0"
    "IfcStructuralLoadLinearForce\0"
    "IfcStructuralLoadLinearForceHelper\0"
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
    "IfcStructuralSurfaceConnection\0"
    "IfcStructuralSurfaceConnectionHelper\0"
    "IfcStructuralSurfaceMember\0"
    "IfcStructuralSurfaceMemberHelper\0"
    "IfcStructuralSurfaceMemberVarying\0"
    "IfcStructuralSurfaceMemberVaryingHelper\0"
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
    "IfcSubcontractResource\0"
    "IfcSubcontractResourceHelper\0"
    "IfcSubedge\0"
    "IfcSubedgeHelper\0"
    "IfcSurface\0"
    "IfcSurfaceCurveSweptAreaSolid\0"
    "IfcSurfaceCurveSweptAreaSolidHelper\0"
    "IfcSurfaceExtendedProperties\0"
    "IfcSurfaceExtendedPropertiesHelper\0"
    "IfcSurfaceHelper\0"
    "IfcSurfaceOfLinearExtrusion\0"
    "IfcSurfaceOfLinearExtrusionHelper\0"
    "IfcSurfaceOfRevolution\0"
    "IfcSurfaceOfRevolutionHelper\0"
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
    "IfcSweptSurface\0"
    "IfcSweptSurfaceHelper\0"
    "IfcSwitchingDeviceType\0"
    "IfcSwitchingDeviceTypeEnum\0"
    "IfcSwitchingDeviceTypeHelper\0"
    "IfcSymbolStyle\0"
    "IfcSymbolStyleHelper\0"
    "IfcSystem\0"
    "IfcSystemFurnitureElement\0"
    "IfcSystemFurnitureElementHelper\0"
    "IfcSystemFurnitureElementType\0"
    "IfcSystemFurnitureElementTypeHelper\0"
    "IfcSystemHelper\0"
    "IfcTShapeProfileDef\0"
    "IfcTShapeProfileDefHelper\0"
    "IfcTable\0"
    "IfcTableHelper\0"
    "IfcTableRow\0"
    "IfcTableRowHelper\0"
    "IfcTank\0"
    "IfcTankHelper\0"
    "IfcTankType\0"
    "IfcTankTypeEnum\0"
    "IfcTankTypeHelper\0"
    "IfcTask\0"
    "IfcTaskHelper\0"
    "IfcTaskMilestoneEnum\0"
    "IfcTaskStatusEnum\0"
    "IfcTelecomAddress\0"
    "IfcTelecomAddressHelper\0"
    "IfcTendon\0"
    "IfcTendonAnchor\0"
    "IfcTendonAnchorHelper\0"
    "IfcTendonHelper\0"
    "IfcTendonTypeEnum\0"
    "IfcTerminatorSymbol\0"
    "IfcTerminatorSymbolHelper\0"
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
    "IfcThermalLoadSourceEnum\0"
    "IfcThermalLoadTypeEnum\0"
    "IfcThermalMaterialProperties\0"
    "IfcThermalMaterialPropertiesHelper\0"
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
    "IfcTransaction\0"
    "IfcTransactionHelper\0"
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
    "IfcTypeProduct\0"
    "IfcTypeProductHelper\0"
    "IfcUShapeProfileDef\0"
    "IfcUShapeProfileDefHelper\0"
    "IfcUnitAssignment\0"
    "IfcUnitAssignmentHelper\0"
    "IfcUnitEnum\0"
    "IfcUnitHeater\0"
    "IfcUnitHeaterHelper\0"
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
    "IfcWall\0"
    "IfcWallHelper\0"
    "IfcWallStandardCase\0"
    "IfcWallStandardCaseHelper\0"
    "IfcWallType\0"
    "IfcWallTypeEnum\0"
    "IfcWallTypeHelper\0"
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
    "IfcWindowStyle\0"
    "IfcWindowStyleConstructionEnum\0"
    "IfcWindowStyleHelper\0"
    "IfcWindowStyleOperationEnum\0"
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
    "IfcWorkSchedule\0"
    "IfcWorkScheduleElement\0"
    "IfcWorkScheduleElementHelper\0"
    "IfcWorkScheduleHelper\0"
    "IfcWorkTask\0"
    "IfcWorkTaskHelper\0"
    "IfcWorkTaskMilestoneEnum\0"
    "IfcWorkTaskStatusEnum\0"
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
    "ImportanceRating\0"
    "ImpuritiesContent\0"
    "InContext\0"
    "InPlaceQuantity\0"
    "IncorporationDate\0"
    "InitialStress\0"
    "InnerBoundaries\0"
    "InnerCurves\0"
    "InnerFilletRadius\0"
    "InnerRadius\0"
    "InputFrequency\0"
    "InputPhase\0"
    "InputVoltage\0"
    "InrushCurrent\0"
    "Inspection\0"
    "Insulation\0"
    "InsulationRating_\0"
    "IntegerCountRateUnit\0"
    "IntegralControl\0"
    "IntendedUse\0"
    "Intensity\0"
    "Intent\0"
    "InteriorOrExteriorSpace\0"
    "Intermittent\0"
    "Internal\0"
    "InternalFilletRadius\0"
    "InternalLocation\0"
    "InternalOrExternalBoundary\0"
    "IntersectingAxes\0"
    "Intersection\0"
    "IntersectionPoint\0"
    "InventoryType\0"
    "InvisibleSegmentLength\0"
    "IsAttenuating\0"
    "IsCritical\0"
    "IsFOB\0"
    "IsHeading\0"
    "IsLinear\0"
    "IsMilestone\0"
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
    "KILO\0"
    "KINEMATICVISCOSITYUNIT\0"
    "KRW\0"
    "KWD\0"
    "KYD\0"
    "KinematicViscosityUnit\0"
    "LACK_OF_FIT\0"
    "LANDING\0"
    "LATENT\0"
    "LAYIN\0"
    "LEFT\0"
    "LENGTHUNIT\0"
    "LESSEE\0"
    "LESSOR\0"
    "LESSTHAN\0"
    "LESSTHANOREQUALTO\0"
    "LETTINGAGENT\0"
    "LIGATURE\0"
    "LIGHT\0"
    "LIGHTEMITTINGDIODE\0"
    "LIGHTING\0"
    "LIGHTSENSOR\0"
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
    "LOADING_3D\0"
    "LOAD_CASE\0"
    "LOAD_COMBINATION\0"
    "LOAD_COMBINATION_GROUP\0"
    "LOAD_GROUP\0"
    "LOCAL_COORDS\0"
    "LOCKED\0"
    "LOGICALAND\0"
    "LOGICALNOT\0"
    "LOGICALOR\0"
    "LOGICALXOR\0"
    "LOSS\0"
    "LOUVER\0"
    "LOUVERED\0"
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
    "LandTitleNumber\0"
    "LastModifiedDate\0"
    "LastModifyingApplication\0"
    "LastModifyingUser\0"
    "LastRecord\0"
    "LastRevisionTime\0"
    "LastUpdateDate\0"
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
    "LockedRotorCurrent\0"
    "LogicalAND\0"
    "LogicalAggregator\0"
    "LogicalNOT\0"
    "LogicalOR\0"
    "LogicalXOR\0"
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
    "METAL\0"
    "METALHALIDE\0"
    "METERCHAMBER\0"
    "METRE\0"
    "MICRO\0"
    "MICROWAVE\0"
    "MIDDLE\0"
    "MILLI\0"
    "MIMICPANEL\0"
    "MIRROR\0"
    "MIXING\0"
    "MODEL_VIEW\0"
    "MODIFIED\0"
    "MODIFIEDADDED\0"
    "MODIFIEDDELETED\0"
    "MODULUSOFELASTICITYUNIT\0"
    "MODULUSOFLINEARSUBGRADEREACTIONUNIT\0"
    "MODULUSOFROTATIONALSUBGRADEREACTIONUNIT\0"
    "MODULUSOFSUBGRADEREACTIONUNIT\0"
    "MOISTUREDIFFUSIVITYUNIT\0"
    "MOISTURESENSOR\0"
    "MOLE\0"
    "MOLECULARWEIGHTUNIT\0"
    "MOMENTOFINERTIAUNIT\0"
    "MOMENTORINERTIAUNIT\0"
    "MONTHLY\0"
    "MOTORCONTROLCENTRE\0"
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
    "ManagementMilestone\0"
    "Manufacturer\0"
    "MappedRepresentation\0"
    "MappingOrigin\0"
    "MappingSource\0"
    "MappingTarget\0"
    "MassDensity\0"
    "MassDensityUnit\0"
    "MassExponent\0"
    "MassFlowrateUnit\0"
    "MassUnit\0"
    "MasterRepresentation\0"
    "Material\0"
    "MaterialClassification\0"
    "MaterialClassifications\0"
    "MaterialCost\0"
    "MaterialFinishes\0"
    "MaterialLayers\0"
    "MaterialName\0"
    "MaterialProducts\0"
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
    "MinuteComponent\0"
    "MinuteOffset\0"
    "MirrorPlacement\0"
    "MlsOffsetFromBaseline\0"
    "MlsSenseLtoR\0"
    "Mode\0"
    "ModelID\0"
    "ModelLabel\0"
    "ModelName\0"
    "ModelReference\0"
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
    "NANO\0"
    "NATURALDRAFT\0"
    "NATURALGAS\0"
    "NC\0"
    "NEEDLE\0"
    "NEGATIVE\0"
    "NEWTON\0"
    "NLG\0"
    "NOCHANGE\0"
    "NOK\0"
    "NOMINAL\0"
    "NONE\0"
    "NOTCONSUMED\0"
    "NOTDEFINED\0"
    "NOTEQUALTO\0"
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
    "NumberOfSections\0"
    "NumberOfTreads\0"
    "NumberOfTubeCircuits\0"
    "NumberOfTubeRows\0"
    "OBSTRUCTION\0"
    "OCCUPIED\0"
    "ODORFILTER\0"
    "OFFICE\0"
    "OHM\0"
    "OIL\0"
    "OILFILTER\0"
    "OILINTERCEPTOR\0"
    "OILMETER\0"
    "OMR\0"
    "ONHOLD\0"
    "OPACITY\0"
    "OPEN\0"
    "OPENTOWER\0"
    "OPENTYPE\0"
    "OPTIMISTICREFERENCESERVICELIFE\0"
    "ORIGIN\0"
    "OTHER\0"
    "OTHEROPERATION\0"
    "OTHER_CONSTRUCTION\0"
    "OUTSIDESLEEVE\0"
    "OUT_PLANE_LOADING_2D\0"
    "OWNER\0"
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
    "Office\0"
    "OffsetDistances\0"
    "OffsetFromCurves\0"
    "OffsetFromMLSBase\0"
    "OffsetFromReferenceLine\0"
    "OnHold\0"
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
    "PANELRADIATOR\0"
    "PARABOLIC_ARC\0"
    "PARALLELFLOW\0"
    "PARALLELWOUND\0"
    "PARAMETER\0"
    "PARTIAL\0"
    "PARTIALLYCONSUMED\0"
    "PARTIALLYOCCUPIED\0"
    "PASCAL\0"
    "PASSIVE\0"
    "PAVILION_ROOF\0"
    "PEOPLE\0"
    "PEOPLELATENT\0"
    "PEOPLESENSIBLE\0"
    "PERFORATED\0"
    "PERMANENT_G\0"
    "PERSONAL\0"
    "PESSIMISTICREFERENCESERVICELIFE\0"
    "PETA\0"
    "PETROLINTERCEPTOR\0"
    "PGK\0"
    "PHASEANGLEMETER\0"
    "PHLevel\0"
    "PHONG\0"
    "PHOTOCOPIER\0"
    "PHP\0"
    "PHUNIT\0"
    "PHYSICAL\0"
    "PICO\0"
    "PIECEWISEBINARY\0"
    "PIECEWISECONSTANT\0"
    "PIECEWISECONTINUOUS\0"
    "PILE_CAP\0"
    "PIN_JOINED_MEMBER\0"
    "PIPEFITTING\0"
    "PIPELINE\0"
    "PIPESEGMENT\0"
    "PIVOTHORIZONTAL\0"
    "PIVOTVERTICAL\0"
    "PKR\0"
    "PLAIN\0"
    "PLANARFORCEUNIT\0"
    "PLANEANGLEUNIT\0"
    "PLANNED\0"
    "PLANNEDCORRECTIVE\0"
    "PLANNING\0"
    "PLAN_VIEW\0"
    "PLASTIC\0"
    "PLATE\0"
    "PLN\0"
    "PLUG\0"
    "PLUMBINGWALL\0"
    "PNEUMATICACTUATOR\0"
    "POINTSOURCE\0"
    "POLYGON\0"
    "POLYGONAL\0"
    "POLYLINE_FORM\0"
    "POLYPHASE\0"
    "POSITIVE\0"
    "POST\0"
    "POWERFACTORMETER\0"
    "POWEROUTLET\0"
    "POWERUNIT\0"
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
    "PROJECT\0"
    "PROJECTED_LENGTH\0"
    "PROJECTMANAGER\0"
    "PROPANE\0"
    "PROPELLER\0"
    "PROPELLORAXIAL\0"
    "PROPORTIONAL\0"
    "PROPORTIONALINTEGRAL\0"
    "PROPORTIONALINTEGRALDERIVATIVE\0"
    "PROPOSED\0"
    "PROPOSING\0"
    "PROPPING\0"
    "PTN\0"
    "PUBLIC\0"
    "PUNCHING\0"
    "PURCHASE\0"
    "PURCHASEORDER\0"
    "PURLIN\0"
    "PackagedACUnit\0"
    "PagerNumber\0"
    "Panel\0"
    "PanelDepth\0"
    "PanelOperation\0"
    "PanelPosition\0"
    "PanelWidth\0"
    "Parameter\0"
    "ParameterTakesPrecedence\0"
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
    "PrimeCost\0"
    "Printer\0"
    "Priority\0"
    "ProcedureID\0"
    "ProcedureType\0"
    "Process\0"
    "Processed\0"
    "Product\0"
    "ProductDefinitional\0"
    "ProductDescription\0"
    "Productivity\0"
    "ProductivityConversionRate\0"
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
    "QUARTER_TURN_RAMP\0"
    "QUARTER_TURN_STAIR\0"
    "QUARTER_WINDING_STAIR\0"
    "QuadricAttenuation\0"
    "Quality\0"
    "Quantities\0"
    "Quantity\0"
    "QuantityInProcess\0"
    "QuantityInformation\0"
    "RADIAN\0"
    "RADIANT\0"
    "RADIANTHEATER\0"
    "RADIOACTIVITYUNIT\0"
    "RAFTER\0"
    "RAIN\0"
    "RAINBOW_ROOF\0"
    "RAINWATERHOPPER\0"
    "RANGE\0"
    "RATIONALE\0"
    "READONLY\0"
    "READONLYLOCKED\0"
    "READWRITE\0"
    "READWRITELOCKED\0"
    "RECEIVED\0"
    "RECIPROCATING\0"
    "RECIRCULATEDAIR\0"
    "RECOOLING\0"
    "RECTANGULAR\0"
    "REDUCER\0"
    "REFERENCESERVICELIFE\0"
    "REFLECTED_PLAN_VIEW\0"
    "REFLECTION\0"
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
    "REQUESTED\0"
    "REQUIREMENT\0"
    "RESELLER\0"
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
    "Red\0"
    "RefDirection\0"
    "RefElevation\0"
    "RefLatitude\0"
    "RefLongitude\0"
    "RefPointAt\0"
    "ReferenceCurve\0"
    "ReferenceName\0"
    "ReferencePoint\0"
    "ReferenceSurface\0"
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
    "RelatedAssets\0"
    "RelatedBuildingElement\0"
    "RelatedBuildings\0"
    "RelatedClassifications\0"
    "RelatedConnectionType\0"
    "RelatedConstraints\0"
    "RelatedControlElements\0"
    "RelatedCoverings\0"
    "RelatedDistributionElements\0"
    "RelatedDocuments\0"
    "RelatedDraughtingCallout\0"
    "RelatedElement\0"
    "RelatedElements\0"
    "RelatedFeatureElement\0"
    "RelatedIsDependent\0"
    "RelatedItems\0"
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
    "RelatedResource\0"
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
    "RelatingResource\0"
    "RelatingSpace\0"
    "RelatingSpaceBoundary\0"
    "RelatingSpaceProgram\0"
    "RelatingStandard\0"
    "RelatingStructuralMember\0"
    "RelatingStructure\0"
    "RelatingSystem\0"
    "RelatingType\0"
    "RelatingWorkOrder\0"
    "RelationshipType\0"
    "RelativeHumidity\0"
    "RelativePlacement\0"
    "RelaxationValue\0"
    "Relaxations\0"
    "ReliefValveSetting\0"
    "RemainingTime\0"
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
    "SCR\0"
    "SCREEN\0"
    "SCREW\0"
    "SCROLL\0"
    "SEALED\0"
    "SECOND\0"
    "SECONDARY\0"
    "SECOND_ORDER_THEORY\0"
    "SECTIONAL\0"
    "SECTIONALRADIATOR\0"
    "SECTIONAREAINTEGRALUNIT\0"
    "SECTIONMODULUSUNIT\0"
    "SECTION_VIEW\0"
    "SEK\0"
    "SELFILLUMINATION\0"
    "SEMIHERMETIC\0"
    "SENSIBLE\0"
    "SERIESWOUND\0"
    "SETTLEMENT_U\0"
    "SGD\0"
    "SHEAR\0"
    "SHEARMODULUSUNIT\0"
    "SHED_ROOF\0"
    "SHEET\0"
    "SHELF\0"
    "SHELL\0"
    "SHELLANDCOIL\0"
    "SHELLANDTUBE\0"
    "SHININESS\0"
    "SHOWER\0"
    "SHRINKAGE\0"
    "SHUTDOWN\0"
    "SHUTTERBLADE\0"
    "SIDEHUNGLEFTHAND\0"
    "SIDEHUNGRIGHTHAND\0"
    "SIEMENS\0"
    "SIEVERT\0"
    "SIGHTPROOF\0"
    "SIMULATED\0"
    "SINGLEDEFLECTION\0"
    "SINGLESCREW\0"
    "SINGLESTAGE\0"
    "SINGLE_PANEL\0"
    "SINGLE_SWING_LEFT\0"
    "SINGLE_SWING_RIGHT\0"
    "SINK\0"
    "SIREN\0"
    "SITE\0"
    "SKETCH_VIEW\0"
    "SKP\0"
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
    "SOFT\0"
    "SOLDERED\0"
    "SOLIDANGLEUNIT\0"
    "SOUNDPOWERUNIT\0"
    "SOUNDPRESSUREUNIT\0"
    "SOUNDSENSOR\0"
    "SOURCE\0"
    "SOURCEANDSINK\0"
    "SPACEINVENTORY\0"
    "SPECIFICATION\0"
    "SPECIFICHEATCAPACITYUNIT\0"
    "SPECULAR\0"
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
    "STANDARD\0"
    "STANDINGSEAM\0"
    "STARTED\0"
    "STARTER\0"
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
    "STERADIAN\0"
    "STOPCOCK\0"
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
    "SUBCONTRACTOR\0"
    "SUBMITTED\0"
    "SUBTRACT\0"
    "SUBTRACTVALUE\0"
    "SUMP\0"
    "SUPPLIER\0"
    "SUPPLYAIR\0"
    "SUPPLYMILESTONE\0"
    "SUPPORT\0"
    "SURFACE\0"
    "SUSPENDED\0"
    "SWEDGE\0"
    "SWINGING\0"
    "SWITCHBOARD\0"
    "SWITCHDISCONNECTOR\0"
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
    "ScheduleDuration\0"
    "ScheduleElements\0"
    "ScheduleFinish\0"
    "ScheduleNumber\0"
    "ScheduleStart\0"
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
    "SecondaryPlaneAngle\0"
    "SectionDefinition\0"
    "SectionType\0"
    "Segments\0"
    "SelectionCriteria\0"
    "SelfIntersect\0"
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
    "ShapeAspectStyle\0"
    "ShapeRepresentations\0"
    "ShapeType\0"
    "ShearAreaY\0"
    "ShearAreaZ\0"
    "ShearCentreY\0"
    "ShearCentreZ\0"
    "ShearDeformationAreaY\0"
    "ShearDeformationAreaZ\0"
    "ShearModulus\0"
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
    "SoundLevel\0"
    "SoundLevelSingleValue\0"
    "SoundLevelTimeSeries\0"
    "SoundScale\0"
    "SoundValues\0"
    "Source\0"
    "SourceAndSink\0"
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
    "SurfaceOnRelatedElement\0"
    "SurfaceOnRelatingElement\0"
    "SweptArea\0"
    "SweptCurve\0"
    "Swinging\0"
    "Symbol\0"
    "TABLE\0"
    "TAPERED\0"
    "TARGET\0"
    "TARGETWITHTOLERANCE\0"
    "TEE\0"
    "TELEPHONE\0"
    "TEMPERATUREGRADIENTUNIT\0"
    "TEMPERATURESENSOR\0"
    "TEMPERATURE_T\0"
    "TENANT\0"
    "TENDER\0"
    "TENSION_MEMBER\0"
    "TERA\0"
    "TERTIARY\0"
    "TESLA\0"
    "TEXTURE\0"
    "TEXTURED\0"
    "THB\0"
    "THERMALADMITTANCEUNIT\0"
    "THERMALCONDUCTANCEUNIT\0"
    "THERMALEXPANSIONCOEFFICIENTUNIT\0"
    "THERMALRESISTANCEUNIT\0"
    "THERMALTRANSMITTANCEUNIT\0"
    "THERMODYNAMICTEMPERATUREUNIT\0"
    "THERMOMETER\0"
    "THERMOSIPHONCOILTYPEHEATEXCHANGERS\0"
    "THERMOSIPHONSEALEDTUBEHEATEXCHANGERS\0"
    "THERMOSTATICACTUATOR\0"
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
    "TORQUEUNIT\0"
    "TRANSITION\0"
    "TRANSPARENCYMAP\0"
    "TRANSPORT\0"
    "TRANSPORTATION\0"
    "TRENCH\0"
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
    "TargetScale\0"
    "TargetUsers\0"
    "TargetView\0"
    "TargetWithTolerance\0"
    "TaskId\0"
    "TaskScheduling\0"
    "TaskStatus\0"
    "Tasks\0"
    "TechnicalSpaceProgram\0"
    "Telephone\0"
    "TelephoneNumbers\0"
    "TelexNumber\0"
    "TemperatureSingleValue\0"
    "TemperatureTimeSeries\0"
    "Tenant\0"
    "TensionFailureX\0"
    "TensionFailureY\0"
    "TensionFailureZ\0"
    "TensionForce\0"
    "TerminalBoxType\0"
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
    "TopFlangeFilletRadius\0"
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
    "TypeName\0"
    "TypeReference\0"
    "TypedClass\0"
    "U1\0"
    "U2\0"
    "UAxes\0"
    "ULFM\0"
    "UNIFORM\0"
    "UNION\0"
    "UNITHEATER\0"
    "UNPRICEDBILLOFQUANTITIES\0"
    "UNSET\0"
    "UNSPECIFIED\0"
    "UP\0"
    "UPBLAST\0"
    "UPS\0"
    "URINAL\0"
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
    "UserDefinedFunction\0"
    "UserDefinedGrade\0"
    "UserDefinedProcedureType\0"
    "UserDefinedPropertySource\0"
    "UserDefinedPurpose\0"
    "UserDefinedQualifier\0"
    "UserDefinedRole\0"
    "UserDefinedTargetView\0"
    "UserDefinedThermalLoadSource\0"
    "UserDefinedType\0"
    "UserMin\0"
    "V1\0"
    "V2\0"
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
    "VEB\0"
    "VECTOR\0"
    "VENDINGMACHINE\0"
    "VENTILATIONINDOORAIR\0"
    "VENTILATIONOUTSIDEAIR\0"
    "VERTICALINLINE\0"
    "VERTICALTURBINE\0"
    "VIRTUAL\0"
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
    "VerticallyConnects\0"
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
    "WATT\0"
    "WAVE\0"
    "WAxes\0"
    "WBSCode\0"
    "WBSSource\0"
    "WCSEAT\0"
    "WEBER\0"
    "WEEKLY\0"
    "WELDED\0"
    "WELDEDSHELLHERMETIC\0"
    "WHISTLE\0"
    "WINDER\0"
    "WIND_W\0"
    "WIRE\0"
    "WOOD\0"
    "WOODFILL\0"
    "WORK\0"
    "WORKDELAYED\0"
    "WORKDONE\0"
    "WORKORDER\0"
    "WORKSTARTED\0"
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
    "Workstation\0"
    "WorkstationType\0"
    "Workstationgroup\0"
    "Worksurface\0"
    "WorldCoordinateSystem\0"
    "XDim\0"
    "XEU\0"
    "XLength\0"
    "YDim\0"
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
    "attachment_location\0"
    "attenuation\0"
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
    "blue\0"
    "body_mass\0"
    "boiler_type\0"
    "boiling_point\0"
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
    "closed_curve\0"
    "co2content\0"
    "cocontent\0"
    "coefficient\0"
    "coil_type\0"
    "color\0"
    "colour\0"
    "colour_appearance\0"
    "colour_components\0"
    "colour_temperature\0"
    "combustion_temperature\0"
    "comments\0"
    "commissioning_date\0"
    "company\0"
    "completion\0"
    "component_of\0"
    "component_of_total\0"
    "components\0"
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
    "conversion_rate\0"
    "converter_multiplier_or_divider\0"
    "cooling_tower_type\0"
    "coordinate_space_dimension\0"
    "coordinates\0"
    "core_set_horizontal\0"
    "core_set_vertical\0"
    "core_type\0"
    "corner\0"
    "cost_components\0"
    "cost_date\0"
    "cost_elements\0"
    "cost_estimate\0"
    "cost_estimates\0"
    "cost_modifiers\0"
    "cost_operator\0"
    "cost_type\0"
    "cost_use\0"
    "cost_value\0"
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
    "curve_colour\0"
    "curve_font\0"
    "curve_font_scaling\0"
    "curve_for_surface\0"
    "curve_form\0"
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
    "dynamic_viscosity\0"
    "early_finish\0"
    "early_start\0"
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
    "end_time\0"
    "energy_input_rate\0"
    "energy_sequence\0"
    "enumeration_index\0"
    "enumeration_reference\0"
    "enumeration_values\0"
    "equipment_model\0"
    "estimated_ouantity\0"
    "estimated_quantity\0"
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
    "facsimile_numbers\0"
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
    "force_x\0"
    "force_y\0"
    "force_z\0"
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
    "girth\0"
    "given_name\0"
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
    "identifier\0"
    "if_not_accomplished\0"
    "impact_type\0"
    "impeller_diameter\0"
    "impeller_seal_material\0"
    "importance_rating\0"
    "impurities_content\0"
    "in_context\0"
    "in_place_quantity\0"
    "incorporation_date\0"
    "initial_stress\0"
    "inner_boundaries\0"
    "inner_curves\0"
    "inner_fillet_radius\0"
    "inner_radius\0"
    "input_frequency\0"
    "input_phase\0"
    "input_voltage\0"
    "inrush_current\0"
    "insulation_rating_\0"
    "integral_control\0"
    "intended_use\0"
    "intensity\0"
    "intent\0"
    "interior_or_exterior_space\0"
    "internal_fillet_radius\0"
    "internal_location\0"
    "internal_or_external_boundary\0"
    "intersecting_axes\0"
    "intersection_point\0"
    "inventory_type\0"
    "invisible_segment_length\0"
    "is_attenuating\0"
    "is_critical\0"
    "is_fob\0"
    "is_heading\0"
    "is_linear\0"
    "is_milestone\0"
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
    "label\0"
    "land_title_number\0"
    "last_modified_date\0"
    "last_modifying_application\0"
    "last_modifying_user\0"
    "last_record\0"
    "last_revision_time\0"
    "last_update_date\0"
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
    "locked_rotor_current\0"
    "logical_aggregator\0"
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
    "manufacturer\0"
    "mapped_representation\0"
    "mapping_origin\0"
    "mapping_source\0"
    "mapping_target\0"
    "mass_density\0"
    "mass_exponent\0"
    "master_representation\0"
    "material\0"
    "material_classification\0"
    "material_classifications\0"
    "material_finishes\0"
    "material_layers\0"
    "material_name\0"
    "material_products\0"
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
    "minute_component\0"
    "minute_offset\0"
    "mirror_placement\0"
    "mls_offset_from_baseline\0"
    "mls_sense_lto_r\0"
    "mode\0"
    "model_id\0"
    "model_label\0"
    "model_name\0"
    "model_reference\0"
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
    "notation\0"
    "notation_facets\0"
    "notation_value\0"
    "number_of_panels\0"
    "number_of_plates\0"
    "number_of_riser\0"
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
    "offset_distances\0"
    "offset_from_curves\0"
    "offset_from_mlsbase\0"
    "offset_from_reference_line\0"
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
    "parameter\0"
    "parameter_takes_precedence\0"
    "parent_context\0"
    "parent_curve\0"
    "parent_edge\0"
    "parent_profile\0"
    "part_of_design_grid\0"
    "part_of_grid_level\0"
    "part_of_product\0"
    "part_of_product_definition_shape\0"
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
    "priority\0"
    "procedure_id\0"
    "procedure_type\0"
    "product_definitional\0"
    "product_description\0"
    "productivity\0"
    "productivity_conversion_rate\0"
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
    "red\0"
    "ref_direction\0"
    "ref_elevation\0"
    "ref_latitude\0"
    "ref_longitude\0"
    "ref_point_at\0"
    "reference_curve\0"
    "reference_name\0"
    "reference_point\0"
    "reference_surface\0"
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
    "related_assets\0"
    "related_building_element\0"
    "related_buildings\0"
    "related_classifications\0"
    "related_connection_type\0"
    "related_constraints\0"
    "related_control_elements\0"
    "related_coverings\0"
    "related_distribution_elements\0"
    "related_documents\0"
    "related_draughting_callout\0"
    "related_element\0"
    "related_elements\0"
    "related_feature_element\0"
    "related_is_dependent\0"
    "related_items\0"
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
    "related_resource\0"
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
    "relating_resource\0"
    "relating_space\0"
    "relating_space_boundary\0"
    "relating_space_program\0"
    "relating_standard\0"
    "relating_structural_member\0"
    "relating_structure\0"
    "relating_system\0"
    "relating_type\0"
    "relating_work_order\0"
    "relationship_type\0"
    "relative_placement\0"
    "relaxation_value\0"
    "relaxations\0"
    "relief_valve_setting\0"
    "remaining_time\0"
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
    "schedule_duration\0"
    "schedule_elements\0"
    "schedule_finish\0"
    "schedule_number\0"
    "schedule_start\0"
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
    "secondary_plane_angle\0"
    "section_definition\0"
    "section_type\0"
    "segments\0"
    "selection_criteria\0"
    "self_intersect\0"
    "semi_axis1\0"
    "semi_axis2\0"
    "sense\0"
    "sense_agreement\0"
    "sensible_load_to_radiant\0"
    "sequence_type\0"
    "service_life_duration\0"
    "service_life_type\0"
    "shape_aspect_style\0"
    "shape_representations\0"
    "shape_type\0"
    "shear_area_y\0"
    "shear_area_z\0"
    "shear_centre_y\0"
    "shear_centre_z\0"
    "shear_deformation_area_y\0"
    "shear_deformation_area_z\0"
    "shear_modulus\0"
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
    "sound_level\0"
    "sound_level_single_value\0"
    "sound_level_time_series\0"
    "sound_scale\0"
    "sound_values\0"
    "source\0"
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
    "surface_on_related_element\0"
    "surface_on_relating_element\0"
    "swept_area\0"
    "swept_curve\0"
    "symbol\0"
    "table\0"
    "tag\0"
    "tapering_factor\0"
    "target\0"
    "target_scale\0"
    "target_users\0"
    "target_view\0"
    "task_id\0"
    "task_status\0"
    "tasks\0"
    "telephone_numbers\0"
    "telex_number\0"
    "temperature_single_value\0"
    "temperature_time_series\0"
    "tension_failure_x\0"
    "tension_failure_y\0"
    "tension_failure_z\0"
    "tension_force\0"
    "terminal_box_type\0"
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
    "time_series\0"
    "time_series_data_type\0"
    "time_series_references\0"
    "time_series_schedule_type\0"
    "time_stamp\0"
    "time_step\0"
    "time_value\0"
    "title\0"
    "top_flange_fillet_radius\0"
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
    "type_name\0"
    "type_reference\0"
    "typed_class\0"
    "u1\0"
    "u2\0"
    "uaxes\0"
    "ultimate_strain\0"
    "ultimate_stress\0"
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
    "user_defined_function\0"
    "user_defined_grade\0"
    "user_defined_procedure_type\0"
    "user_defined_property_source\0"
    "user_defined_purpose\0"
    "user_defined_qualifier\0"
    "user_defined_role\0"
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
    "velocity_single_value\0"
    "velocity_time_series\0"
    "ventilation_required\0"
    "version\0"
    "version_date\0"
    "vertex\0"
    "vertex_based_geometry\0"
    "vertex_based_textures\0"
    "vertex_geometry\0"
    "vertically_connects\0"
    "visible_reflectance_back\0"
    "visible_reflectance_front\0"
    "visible_segment_length\0"
    "visible_transmittance\0"
    "visitors_occupancy_type\0"
    "voids\0"
    "volume\0"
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
    "workstation_type\0"
    "world_coordinate_system\0"
    "wwwhome_page_url\0"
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
    0, 17, 34, 44, 63, 70, 76, 83, 101, 105, 111, 120,
    139, 158, 187, 200, 220, 240, 263, 278, 290, 305, 314, 318,
    322, 328, 348, 358, 374, 382, 393, 411, 422, 433, 445, 455,
    473, 488, 496, 518, 525, 531, 551, 561, 568, 579, 588, 593,
    603, 608, 617, 630, 644, 657, 670, 683, 696, 709, 722, 735,
    748, 756, 771, 780, 789, 804, 821, 840, 856, 870, 883, 889,
    896, 900, 908, 913, 917, 935, 945, 955, 960, 966, 972, 978,
    1000, 1018, 1039, 1050, 1059, 1072, 1083, 1089, 1100, 1132, 1143, 1158,
    1171, 1188, 1212, 1235, 1257, 1293, 1305, 1321, 1332, 1341, 1362, 1381,
    1394, 1404, 1430, 1449, 1471, 1480, 1494, 1500, 1529, 1545, 1555, 1567,
    1578, 1590, 1606, 1616, 1640, 1652, 1665, 1690, 1707, 1733, 1755, 1769,
    1786, 1792, 1812, 1827, 1841, 1856, 1872, 1893, 1914, 1935, 1955, 1969,
    1991, 2008, 2020, 2030, 2043, 2052, 2071, 2084, 2101, 2115, 2133, 2148,
    2158, 2167, 2178, 2197, 2207, 2212, 2221, 2231, 2250, 2264, 2278, 2286,
    2302, 2317, 2331, 2342, 2356, 2367, 2376, 2382, 2389, 2408, 2420, 2431,
    2448, 2456, 2466, 2480, 2498, 2514, 2519, 2525, 2531, 2537, 2547, 2560,
    2568, 2584, 2599, 2615, 2620, 2631, 2635, 2647, 2652, 2668, 2677, 2686,
    2691, 2699, 2703, 2716, 2721, 2731, 2741, 2745, 2752, 2766, 2771, 2781,
    2786, 2802, 2806, 2810, 2816, 2825, 2837, 2843, 2847, 2851, 2859, 2864,
    2871, 2889, 2905, 2922, 2933, 2939, 2952, 2959, 2966, 2983, 2998, 3002,
    3006, 3013, 3030, 3044, 3049, 3058, 3067, 3077, 3092, 3096, 3100, 3114,
    3130, 3147, 3155, 3160, 3171, 3180, 3190, 3198, 3209, 3220, 3234, 3245,
    3256, 3267, 3280, 3293, 3305, 3314, 3325, 3336, 3353, 3367, 3378, 3391,
    3406, 3413, 3427, 3437, 3453, 3473, 3478, 3487, 3494, 3505, 3518, 3529,
    3542, 3553, 3559, 3570, 3580, 3587, 3600, 3610, 3625, 3639, 3648, 3661,
    3676, 3689, 3703, 3719, 3737, 3750, 3767, 3781, 3799, 3823, 3842, 3866,
    3876, 3889, 3897, 3903, 3922, 3935, 3952, 3973, 3977, 3989, 3997, 4011,
    4021, 4035, 4039, 4047, 4053, 4072, 4106, 4131, 4149, 4157, 4164, 4176,
    4187, 4193, 4197, 4203, 4218, 4231, 4242, 4250, 4264, 4273, 4280, 4287,
    4294, 4301, 4308, 4318, 4330, 4334, 4338, 4349, 4359, 4366, 4376, 4391,
    4400, 4407, 4414, 4429, 4443, 4464, 4478, 4499, 4518, 4528, 4542, 4550,
    4560, 4583, 4595, 4614, 4623, 4635, 4650, 4667, 4682, 4695, 4705, 4718,
    4733, 4756, 4777, 4797, 4808, 4817, 4830, 4840, 4851, 4869, 4880, 4888,
    4902, 4915, 4929, 4946, 4976, 4986, 4994, 5001, 5012, 5025, 5034, 5042,
    5050, 5067, 5079, 5088, 5093, 5099, 5105, 5114, 5120, 5130, 5142, 5150,
    5164, 5178, 5184, 5191, 5203, 5220, 5238, 5242, 5246, 5267, 5283, 5300,
    5317, 5331, 5341, 5353, 5369, 5381, 5390, 5399, 5407, 5426, 5445, 5454,
    5460, 5473, 5491, 5504, 5529, 5546, 5561, 5567, 5575, 5587, 5609, 5633,
    5642, 5657, 5673, 5694, 5713, 5731, 5738, 5757, 5772, 5784, 5799, 5811,
    5816, 5825, 5831, 5838, 5855, 5872, 5890, 5912, 5921, 5939, 5947, 5957,
    5968, 5980, 5997, 6008, 6024, 6044, 6064, 6084, 6104, 6115, 6130, 6139,
    6161, 6171, 6197, 6213, 6234, 6253, 6268, 6288, 6301, 6316, 6339, 6360,
    6371, 6387, 6400, 6423, 6440, 6455, 6470, 6487, 6496, 6513, 6543, 6553,
    6575, 6584, 6603, 6621, 6636, 6648, 6659, 6677, 6688, 6704, 6718, 6726,
    6740, 6757, 6774, 6790, 6803, 6821, 6831, 6848, 6863, 6892, 6905, 6922,
    6947, 6959, 6966, 6984, 7000, 7009, 7016, 7031, 7040, 7053, 7066, 7079,
    7093, 7108, 7122, 7135, 7144, 7152, 7162, 7173, 7196, 7207, 7215, 7231,
    7248, 7262, 7282, 7295, 7308, 7321, 7330, 7339, 7349, 7367, 7384, 7406,
    7443, 7457, 7466, 7483, 7496, 7502, 7514, 7524, 7541, 7557, 7567, 7589,
    7612, 7623, 7641, 7653, 7659, 7663, 7667, 7671, 7674, 7678, 7690, 7695,
    7700, 7715, 7723, 7727, 7734, 7747, 7761, 7775, 7786, 7797, 7806, 7813,
    7825, 7852, 7893, 7931, 7968, 8011, 8027, 8054, 8082, 8108, 8124, 8136,
    8148, 8166, 8180, 8189, 8204, 8215, 8224, 8237, 8255, 8273, 8282, 8292,
    8299, 8307, 8311, 8321, 8340, 8352, 8369, 8386, 8400, 8425, 8445, 8470,
    8509, 8549, 8569, 8593, 8615, 8635, 8653, 8672, 8677, 8687, 8693, 8702,
    8714, 8724, 8743, 8748, 8760, 8772, 8784, 8798, 8806, 8827, 8847, 8862,
    8879, 8890, 8899, 8909, 8923, 8938, 8951, 8972, 8984, 8996, 9010, 9023,
    9038, 9049, 9066, 9081, 9088, 9108, 9121, 9134, 9150, 9159, 9168, 9186,
    9204, 9221, 9227, 9239, 9254, 9267, 9305, 9335, 9364, 9392, 9434, 9449,
    9467, 9482, 9487, 9505, 9516, 9529, 9543, 9567, 9593, 9604, 9608, 9615,
    9625, 9641, 9656, 9666, 9684, 9706, 9724, 9738, 9753, 9770, 9784, 9798,
    9812, 9835, 9844, 9864, 9875, 9888, 9905, 9931, 9940, 9948, 9961, 9976,
    9996, 10005, 10025, 10036, 10056, 10069, 10083, 10099, 10118, 10132, 10145, 10155,
    10174, 10185, 10206, 10222, 10241, 10253, 10265, 10274, 10287, 10304, 10325, 10344,
    10357, 10362, 10373, 10382, 10386, 10392, 10409, 10428, 10448, 10472, 10491, 10515,
    10530, 10550, 10565, 10585, 10597, 10615, 10629, 10649, 10672, 10692, 10700, 10714,
    10726, 10750, 10765, 10774, 10787, 10801, 10812, 10824, 10835, 10844, 10850, 10858,
    10868, 10884, 10902, 10911, 10921, 10925, 10934, 10938, 10956, 10960, 10966, 10977,
    10982, 10992, 11008, 11028, 11048, 11062, 11086, 11095, 11106, 11122, 11130, 11151,
    11163, 11174, 11190, 11206, 11222, 11227, 11239, 11247, 11260, 11270, 11279, 11290,
    11300, 11320, 11328, 11340, 11348, 11363, 11374, 11380, 11397, 11421, 11441, 11461,
    11481, 11498, 11522, 11534, 11546, 11570, 11582, 11592, 11601, 11611, 11632, 11651,
    11673, 11682, 11696, 11706, 11715, 11726, 11740, 11748, 11764, 11779, 11790, 11796,
    11813, 11834, 11852, 11860, 11875, 11885, 11903, 11921, 11927, 11940, 11951, 11956,
    11971, 11984, 12004, 12013, 12024, 12043, 12057, 12071, 12095, 12102, 12111, 12129,
    12147, 12157, 12165, 12176, 12185, 12189, 12200, 12206, 12213, 12219, 12229, 12254,
    12271, 12275, 12281, 12292, 12311, 12327, 12341, 12354, 12361, 12376, 12390, 12395,
    12406, 12418, 12429, 12445, 12464, 12478, 12509, 12538, 12570, 12574, 12578, 12586,
    12591, 12601, 12610, 12620, 12636, 12645, 12665, 12671, 12680, 12690, 12701, 12711,
    12722, 12732, 12744, 12753, 12761, 12777, 12794, 12807, 12817, 12828, 12842, 12857,
    12863, 12872, 12888, 12896, 12906, 12921, 12935, 12939, 12948, 12963, 12985, 13001,
    13020, 13037, 13055, 13060, 13072, 13081, 13094, 13104, 13121, 13132, 13141, 13154,
    13165, 13169, 13184, 13201, 13221, 13237, 13248, 13265, 13277, 13290, 13297, 13311,
    13321, 13335, 13347, 13361, 13377, 13388, 13401, 13413, 13424, 13439, 13453, 13472,
    13484, 13496, 13512, 13523, 13534, 13545, 13559, 13572, 13583, 13594, 13609, 13625,
    13635, 13654, 13667, 13686, 13700, 13711, 13726, 13743, 13755, 13771, 13783, 13789,
    13798, 13814, 13839, 13863, 13877, 13893, 13913, 13932, 13938, 13948, 13953, 13964,
    13973, 13983, 13995, 14006, 14018, 14025, 14032, 14039, 14058, 14069, 14084, 14094,
    14108, 14118, 14132, 14152, 14168, 14183, 14197, 14206, 14217, 14222, 14235, 14248,
    14259, 14269, 14277, 14294, 14303, 14318, 14327, 14337, 14344, 14349, 14353, 14371,
    14376, 14380, 14387, 14393, 14407, 14413, 14417, 14422, 14428, 14439, 14453, 14473,
    14478, 14496, 14508, 14529, 14535, 14542, 14550, 14556, 14560, 14570, 14580, 14590,
    14597, 14611, 14630, 14635, 14640, 14646, 14656, 14665, 14679, 14685, 14699, 14705,
    14717, 14738, 14744, 14760, 14774, 14786, 14792, 14801, 14817, 14830, 14840, 14850,
    14864, 14879, 14895, 14914, 14924, 14945, 14954, 14959, 14974, 14981, 14989, 15005,
    15025, 15033, 15050, 15059, 15072, 15083, 15089, 15095, 15104, 15110, 15115, 15135,
    15154, 15171, 15189, 15198, 15202, 15207, 15216, 15225, 15229, 15244, 15255, 15273,
    15288, 15309, 15318, 15323, 15339, 15348, 15360, 15378, 15400, 15414, 15430, 15444,
    15455, 15478, 15493, 15513, 15524, 15535, 15545, 15559, 15584, 15602, 15613, 15630,
    15650, 15657, 15676, 15689, 15703, 15714, 15730, 15745, 15756, 15774, 15793, 15797,
    15801, 15804, 15808, 15824, 15828, 15835, 15843, 15858, 15884, 15928, 15964, 15991,
    16011, 16026, 16036, 16049, 16062, 16081, 16102, 16109, 16113, 16131, 16145, 16158,
    16169, 16179, 16200, 16209, 16222, 16242, 16263, 16268, 16272, 16282, 16313, 16320,
    16334, 16338, 16341, 16352, 16370, 16390, 16416, 16433, 16456, 16480, 16501, 16528,
    16546, 16555, 16570, 16583, 16602, 16614, 16642, 16660, 16676, 16696, 16718, 16729,
    16746, 16765, 16783, 16800, 16813, 16832, 16851, 16866, 16884, 16906, 16930, 16952,
    16978, 17006, 17033, 17060, 17089, 17110, 17141, 17160, 17183, 17208, 17236, 17268,
    17302, 17315, 17332, 17351, 17376, 17402, 17422, 17448, 17462, 17491, 17526, 17548,
    17576, 17608, 17646, 17666, 17690, 17720, 17741, 17768, 17799, 17836, 17866, 17902,
    17930, 17964, 17979, 18000, 18016, 18038, 18066, 18100, 18112, 18141, 18176, 18194,
    18226, 18264, 18288, 18318, 18340, 18357, 18380, 18409, 18444, 18471, 18504, 18527,
    18556, 18588, 18626, 18652, 18673, 18686, 18705, 18714, 18729, 18759, 18795, 18828,
    18867, 18900, 18939, 18967, 19001, 19027, 19059, 19094, 19135, 19170, 19211, 19234,
    19263, 19291, 19325, 19351, 19383, 19418, 19459, 19494, 19535, 19549, 19569, 19587,
    19611, 19631, 19657, 19677, 19703, 19719, 19739, 19761, 19769, 19783, 19795, 19811,
    19829, 19846, 19861, 19882, 19897, 19918, 19927, 19942, 19952, 19968, 19982, 20000,
    20020, 20045, 20076, 20095, 20112, 20135, 20156, 20183, 20208, 20239, 20264, 20295,
    20320, 20351, 20383, 20421, 20437, 20459, 20477, 20501, 20516, 20537, 20555, 20579,
    20589, 20605, 20617, 20636, 20664, 20698, 20730, 20768, 20793, 20816, 20845, 20869,
    20899, 20927, 20959, 20993, 21016, 21045, 21063, 21081, 21105, 21116, 21136, 21162,
    21190, 21207, 21226, 21242, 21264, 21284, 21310, 21321, 21338, 21357, 21384, 21415,
    21448, 21475, 21506, 21539, 21559, 21583, 21609, 21625, 21647, 21665, 21689, 21724,
    21761, 21804, 21851, 21904, 21941, 21984, 22031, 22084, 22125, 22149, 22179, 22201,
    22229, 22249, 22264, 22285, 22310, 22321, 22338, 22353, 22372, 22393, 22403, 22419,
    22445, 22477, 22497, 22523, 22541, 22565, 22587, 22615, 22649, 22689, 22711, 22739,
    22765, 22796, 22833, 22865, 22892, 22925, 22940, 22961, 22969, 22996, 23010, 23022,
    23038, 23056, 23069, 23088, 23111, 23140, 23150, 23166, 23180, 23198, 23218, 23233,
    23254, 23273, 23298, 23316, 23340, 23365, 23396, 23419, 23448, 23462, 23482, 23500,
    23522, 23546, 23563, 23584, 23607, 23620, 23642, 23670, 23689, 23698, 23713, 23733,
    23759, 23783, 23813, 23840, 23873, 23891, 23913, 23941, 23972, 24009, 24036, 24069,
    24095, 24127, 24156, 24191, 24213, 24237, 24267, 24281, 24318, 24361, 24401, 24447,
    24465, 24485, 24509, 24538, 24573, 24599, 24629, 24661, 24680, 24705, 24738, 24777,
    24809, 24847, 24878, 24915, 24939, 24969, 25007, 25051, 25080, 25099, 25123, 25153,
    25164, 25182, 25206, 25223, 25237, 25257, 25275, 25297, 25321, 25344, 25373, 25391,
    25413, 25437, 25453, 25475, 25495, 25519, 25545, 25579, 25619, 25627, 25642, 25663,
    25675, 25689, 25701, 25719, 25735, 25760, 25782, 25803, 25830, 25850, 25866, 25888,
    25904, 25926, 25950, 25965, 25978, 25997, 26022, 26053, 26071, 26095, 26121, 26133,
    26151, 26167, 26187, 26209, 26238, 26273, 26302, 26337, 26353, 26375, 26393, 26417,
    26429, 26447, 26463, 26487, 26517, 26532, 26553, 26572, 26595, 26620, 26629, 26650,
    26677, 26692, 26706, 26724, 26752, 26786, 26810, 26835, 26866, 26886, 26896, 26912,
    26938, 26952, 26970, 26990, 27008, 27023, 27044, 27061, 27084, 27105, 27132, 27147,
    27169, 27197, 27216, 27237, 27251, 27271, 27292, 27319, 27351, 27389, 27407, 27440,
    27479, 27503, 27531, 27565, 27589, 27606, 27629, 27653, 27683, 27696, 27715, 27737,
    27763, 27795, 27816, 27843, 27868, 27899, 27918, 27943, 27970, 28000, 28036, 28070,
    28108, 28148, 28178, 28214, 28248, 28288, 28311, 28340, 28367, 28400, 28427, 28460,
    28491, 28526, 28563, 28583, 28611, 28645, 28671, 28699, 28730, 28758, 28792, 28815,
    28844, 28879, 28920, 28941, 28968, 28990, 29006, 29028, 29036, 29050, 29064, 29084,
    29108, 29138, 29151, 29170, 29196, 29221, 29244, 29273, 29294, 29307, 29336, 29355,
    29381, 29402, 29429, 29462, 29501, 29531, 29567, 29600, 29639, 29671, 29709, 29728,
    29751, 29776, 29795, 29818, 29843, 29863, 29887, 29913, 29921, 29934, 29953, 29968,
    29989, 30003, 30015, 30033, 30058, 30087, 30118, 30141, 30170, 30211, 30246, 30279,
    30316, 30355, 30380, 30409, 30440, 30462, 30488, 30516, 30533, 30556, 30577, 30602,
    30629, 30656, 30687, 30720, 30743, 30772, 30803, 30831, 30865, 30894, 30929, 30950,
    30977, 30998, 31025, 31057, 31095, 31116, 31143, 31172, 31183, 31202, 31227, 31254,
    31274, 31300, 31324, 31354, 31380, 31404, 31421, 31440, 31465, 31480, 31501, 31522,
    31549, 31560, 31577, 31598, 31625, 31651, 31683, 31713, 31749, 31769, 31795, 31817,
    31837, 31859, 31887, 31902, 31923, 31958, 31986, 32020, 32033, 32053, 32079, 32098,
    32119, 32146, 32167, 32192, 32221, 32252, 32270, 32292, 32316, 32346, 32382, 32406,
    32436, 32457, 32484, 32515, 32552, 32584, 32622, 32655, 32694, 32721, 32754, 32783,
    32818, 32839, 32866, 32874, 32899, 32930, 32943, 32962, 32976, 32994, 33018, 33033,
    33054, 33069, 33090, 33114, 33144, 33174, 33210, 33217, 33239, 33263, 33290, 33303,
    33326, 33350, 33369, 33380, 33395, 33412, 33432, 33444, 33462, 33478, 33500, 33518,
    33544, 33576, 33600, 33629, 33664, 33681, 33706, 33737, 33760, 33796, 33838, 33860,
    33888, 33902, 33920, 33940, 33959, 33984, 34015, 34050, 34087, 34105, 34129, 34151,
    34179, 34200, 34217, 34240, 34265, 34280, 34301, 34320, 34343, 34368, 34390, 34416,
    34444, 34461, 34482, 34505, 34525, 34551, 34575, 34605, 34620, 34641, 34660, 34683,
    34708, 34729, 34756, 34781, 34812, 34828, 34850, 34870, 34894, 34920, 34943, 34972,
    34999, 35032, 35055, 35084, 35105, 35132, 35143, 35160, 35179, 35197, 35221, 35242,
    35269, 35294, 35325, 35338, 35366, 35385, 35403, 35427, 35448, 35475, 35492, 35513,
    35536, 35555, 35578, 35603, 35632, 35667, 35695, 35729, 35750, 35777, 35804, 35838,
    35878, 35909, 35946, 35983, 36026, 36042, 36064, 36085, 36093, 36105, 36123, 36137,
    36157, 36183, 36196, 36215, 36232, 36255, 36264, 36279, 36297, 36321, 36338, 36370,
    36393, 36414, 36439, 36466, 36488, 36516, 36534, 36556, 36580, 36598, 36622, 36648,
    36681, 36720, 36740, 36766, 36782, 36804, 36830, 36843, 36862, 36883, 36906, 36935,
    36963, 36997, 37017, 37043, 37056, 37075, 37098, 37123, 37143, 37169, 37186, 37209,
    37221, 37237, 37255, 37266, 37283, 37308, 37319, 37336, 37358, 37386, 37406, 37432,
    37462, 37487, 37518, 37545, 37561, 37583, 37603, 37627, 37653, 37683, 37719, 37734,
    37756, 37784, 37810, 37842, 37868, 37900, 37921, 37946, 37977, 37996, 38021, 38029,
    38055, 38087, 38101, 38120, 38145, 38166, 38184, 38208, 38221, 38240, 38263, 38271,
    38285, 38303, 38324, 38351, 38370, 38393, 38418, 38442, 38472, 38493, 38520, 38546,
    38578, 38605, 38638, 38652, 38672, 38684, 38722, 38766, 38802, 38844, 38862, 38886,
    38904, 38921, 38944, 38964, 38990, 39015, 39046, 39062, 39084, 39106, 39134, 39153,
    39178, 39218, 39264, 39286, 39314, 39340, 39372, 39404, 39442, 39479, 39522, 39532,
    39548, 39562, 39580, 39600, 39610, 39629, 39654, 39672, 39688, 39703, 39724, 39739,
    39760, 39781, 39797, 39819, 39846, 39869, 39896, 39925, 39945, 39965, 39973, 39987,
    40010, 40023, 40042, 40059, 40082, 40095, 40105, 40125, 40151, 40167, 40186, 40211,
    40230, 40255, 40273, 40286, 40303, 40322, 40347, 40366, 40391, 40412, 40440, 40474,
    40501, 40518, 40541, 40553, 40571, 40591, 40608, 40631, 40648, 40671, 40699, 40733,
    40746, 40765, 40783, 40807, 40836, 40871, 40886, 40907, 40923, 40945, 40973, 41007,
    41023, 41045, 41055, 41071, 41085, 41103, 41123, 41139, 41161, 41188, 41221, 41229,
    41243, 41265, 41293, 41314, 41341, 41375, 41406, 41443, 41472, 41482, 41498, 41508,
    41533, 41564, 41580, 41606, 41638, 41665, 41698, 41723, 41743, 41769, 41795, 41827,
    41835, 41859, 41873, 41889, 41908, 41931, 41956, 41975, 41998, 42023, 42039, 42061,
    42074, 42097, 42126, 42145, 42158, 42177, 42193, 42215, 42224, 42239, 42248, 42263,
    42276, 42293, 42312, 42331, 42356, 42383, 42392, 42419, 42452, 42467, 42487, 42513,
    42529, 42551, 42569, 42593, 42605, 42623, 42652, 42687, 42699, 42717, 42725, 42751,
    42765, 42782, 42805, 42825, 42851, 42874, 42903, 42932, 42967, 42985, 43009, 43040,
    43077, 43097, 43123, 43153, 43189, 43211, 43239, 43270, 43307, 43347, 43393, 43423,
    43459, 43486, 43519, 43540, 43571, 43608, 43635, 43657, 43673, 43686, 43705, 43726,
    43737, 43754, 43765, 43791, 43823, 43852, 43887, 43904, 43929, 43960, 43979, 44004,
    44038, 44078, 44092, 44112, 44133, 44160, 44179, 44190, 44207, 44223, 44245, 44267,
    44295, 44325, 44349, 44378, 44397, 44422, 44443, 44470, 44482, 44506, 44536, 44570,
    44610, 44632, 44660, 44694, 44734, 44761, 44794, 44817, 44846, 44864, 44880, 44902,
    44923, 44950, 44976, 45008, 45023, 45048, 45079, 45100, 45123, 45152, 45174, 45196,
    45224, 45248, 45276, 45306, 45315, 45328, 45343, 45351, 45371, 45385, 45397, 45413,
    45431, 45448, 45471, 45498, 45514, 45536, 45553, 45576, 45594, 45618, 45647, 45663,
    45685, 45703, 45727, 45745, 45769, 45788, 45813, 45824, 45841, 45856, 45875, 45896,
    45904, 45918, 45938, 45956, 45978, 46002, 46016, 46032, 46055, 46084, 46113, 46148,
    46171, 46200, 46222, 46250, 46279, 46314, 46332, 46356, 46373, 46396, 46413, 46436,
    46457, 46481, 46511, 46538, 46556, 46580, 46600, 46626, 46645, 46670, 46696, 46728,
    46755, 46788, 46813, 46834, 46861, 46891, 46927, 46964, 47007, 47025, 47049, 47075,
    47104, 47126, 47154, 47173, 47198, 47213, 47234, 47253, 47278, 47295, 47323, 47357,
    47387, 47423, 47446, 47472, 47504, 47528, 47558, 47580, 47608, 47622, 47645, 47674,
    47698, 47728, 47748, 47772, 47802, 47821, 47846, 47867, 47894, 47917, 47946, 47967,
    47994, 48017, 48046, 48069, 48098, 48126, 48160, 48184, 48214, 48243, 48278, 48295,
    48324, 48359, 48384, 48415, 48446, 48483, 48510, 48543, 48568, 48599, 48622, 48646,
    48676, 48701, 48732, 48766, 48806, 48829, 48858, 48885, 48918, 48933, 48956, 48985,
    49006, 49033, 49066, 49094, 49128, 49148, 49174, 49207, 49246, 49278, 49316, 49347,
    49384, 49415, 49452, 49488, 49530, 49564, 49604, 49619, 49640, 49655, 49676, 49702,
    49734, 49753, 49778, 49803, 49834, 49853, 49878, 49895, 49918, 49932, 49958, 49990,
    50010, 50036, 50056, 50075, 50100, 50126, 50158, 50171, 50190, 50220, 50256, 50276,
    50302, 50325, 50354, 50366, 50390, 50420, 50445, 50476, 50494, 50531, 50574, 50604,
    50640, 50661, 50688, 50720, 50758, 50783, 50814, 50835, 50862, 50888, 50920, 50944,
    50974, 50996, 51024, 51059, 51100, 51125, 51156, 51181, 51212, 51234, 51262, 51277,
    51298, 51322, 51352, 51372, 51398, 51417, 51442, 51461, 51486, 51508, 51536, 51552,
    51574, 51588, 51608, 51626, 51651, 51682, 51706, 51728, 51756, 51777, 51804, 51833,
    51849, 51861, 51888, 51906, 51927, 51954, 51979, 52008, 52043, 52064, 52091, 52116,
    52147, 52163, 52175, 52183, 52197, 52213, 52221, 52235, 52257, 52285, 52315, 52351,
    52363, 52373, 52389, 52403, 52423, 52449, 52473, 52501, 52531, 52554, 52583, 52604,
    52631, 52665, 52705, 52724, 52742, 52766, 52776, 52792, 52806, 52824, 52844, 52860,
    52875, 52896, 52923, 52952, 52973, 52996, 53011, 53032, 53046, 53066, 53089, 53118,
    53144, 53176, 53188, 53198, 53214, 53228, 53246, 53270, 53296, 53328, 53336, 53350,
    53358, 53372, 53384, 53400, 53418, 53449, 53486, 53500, 53520, 53539, 53564, 53582,
    53596, 53616, 53625, 53642, 53665, 53684, 53707, 53732, 53747, 53763, 53784, 53811,
    53833, 53857, 53877, 53903, 53933, 53969, 53982, 53999, 54018, 54034, 54056, 54074,
    54098, 54125, 54158, 54189, 54226, 54236, 54252, 54271, 54296, 54317, 54342, 54369,
    54378, 54393, 54414, 54433, 54456, 54481, 54496, 54513, 54526, 54543, 54566, 54586,
    54612, 54634, 54662, 54689, 54722, 54746, 54779, 54818, 54848, 54877, 54912, 54937,
    54968, 55000, 55038, 55065, 55083, 55107, 55133, 55165, 55198, 55237, 55255, 55278,
    55307, 55331, 55360, 55395, 55424, 55459, 55495, 55541, 55593, 55635, 55664, 55699,
    55735, 55777, 55801, 55831, 55860, 55895, 55915, 55941, 55967, 55999, 56032, 56071,
    56096, 56127, 56156, 56191, 56218, 56251, 56282, 56319, 56341, 56369, 56394, 56425,
    56461, 56503, 56534, 56571, 56598, 56631, 56665, 56705, 56734, 56764, 56800, 56814,
    56834, 56848, 56868, 56892, 56922, 56945, 56974, 56997, 57026, 57037, 57054, 57065,
    57095, 57131, 57160, 57195, 57212, 57240, 57274, 57297, 57326, 57356, 57392, 57420,
    57454, 57469, 57488, 57504, 57526, 57550, 57580, 57606, 57638, 57664, 57696, 57721,
    57752, 57775, 57804, 57825, 57852, 57880, 57914, 57932, 57954, 57978, 57996, 58020,
    58038, 58062, 58078, 58100, 58123, 58150, 58179, 58194, 58215, 58225, 58251, 58283,
    58313, 58349, 58365, 58385, 58411, 58420, 58435, 58447, 58465, 58473, 58487, 58499,
    58515, 58533, 58541, 58555, 58576, 58594, 58612, 58636, 58646, 58662, 58684, 58700,
    58718, 58738, 58764, 58779, 58800, 58825, 58856, 58868, 58881, 58903, 58931, 58958,
    58991, 59010, 59032, 59060, 59095, 59136, 59159, 59188, 59212, 59242, 59263, 59293,
    59329, 59356, 59370, 59390, 59407, 59430, 59455, 59478, 59507, 59542, 59556, 59582,
    59602, 59637, 59678, 59700, 59728, 59758, 59777, 59802, 59835, 59874, 59900, 59932,
    59947, 59968, 59987, 60010, 60035, 60053, 60073, 60099, 60123, 60151, 60181, 60204,
    60233, 60252, 60277, 60293, 60315, 60337, 60351, 60371, 60389, 60411, 60435, 60463,
    60497, 60511, 60531, 60546, 60567, 60587, 60613, 60631, 60655, 60667, 60681, 60701,
    60725, 60753, 60783, 60804, 60813, 60826, 60841, 60854, 60871, 60890, 60900, 60916,
    60926, 60951, 60982, 60998, 61012, 61032, 61047, 61068, 61093, 61122, 61153, 61171,
    61195, 61222, 61255, 61270, 61286, 61308, 61332, 61340, 61354, 61374, 61400, 61412,
    61428, 61446, 61467, 61492, 61519, 61538, 61563, 61573, 61589, 61605, 61627, 61653,
    61685, 61700, 61721, 61749, 61776, 61801, 61832, 61855, 61870, 61901, 61922, 61950,
    61965, 61986, 62009, 62022, 62041, 62066, 62089, 62101, 62119, 62142, 62158, 62181,
    62210, 62232, 62244, 62262, 62287, 62309, 62324, 62343, 62364, 62384, 62410, 62418,
    62432, 62443, 62460, 62481, 62498, 62516, 62526, 62542, 62560, 62574, 62590, 62602,
    62620, 62632, 62647, 62658, 62671, 62685, 62696, 62707, 62725, 62746, 62762, 62774,
    62784, 62791, 62815, 62828, 62837, 62858, 62875, 62902, 62919, 62932, 62950, 62964,
    62987, 63001, 63012, 63018, 63028, 63037, 63049, 63059, 63070, 63083, 63110, 63117,
    63126, 63135, 63150, 63162, 63167, 63174, 63188, 63194, 63208, 63212, 63216, 63222,
    63228, 63232, 63241, 63256, 63268, 63277, 63291, 63300, 63313, 63320, 63324, 63329,
    63352, 63356, 63360, 63364, 63387, 63399, 63407, 63414, 63420, 63425, 63436, 63443,
    63450, 63459, 63477, 63490, 63499, 63505, 63524, 63533, 63545, 63560, 63576, 63589,
    63606, 63626, 63645, 63652, 63674, 63686, 63690, 63701, 63711, 63728, 63751, 63762,
    63775, 63782, 63793, 63804, 63814, 63825, 63830, 63837, 63846, 63850, 63868, 63886,
    63890, 63896, 63913, 63947, 63969, 63973, 63979, 63989, 64005, 64022, 64047, 64065,
    64076, 64093, 64108, 64119, 64129, 64142, 64154, 64169, 64185, 64197, 64219, 64236,
    64248, 64256, 64274, 64292, 64305, 64317, 64332, 64340, 64350, 64369, 64388, 64399,
    64408, 64426, 64446, 64455, 64470, 64481, 64493, 64502, 64520, 64527, 64541, 64558,
    64573, 64585, 64608, 64636, 64656, 64669, 64678, 64689, 64710, 64732, 64745, 64758,
    64771, 64785, 64799, 64813, 64836, 64859, 64882, 64907, 64932, 64957, 64974, 64991,
    65008, 65027, 65039, 65052, 65068, 65079, 65087, 65096, 65108, 65123, 65132, 65157,
    65183, 65205, 65222, 65241, 65252, 65270, 65281, 65291, 65302, 65321, 65330, 65362,
    65393, 65416, 65440, 65466, 65477, 65482, 65493, 65500, 65516, 65534, 65545, 65572,
    65585, 65603, 65629, 65651, 65670, 65694, 65711, 65716, 65728, 65749, 65768, 65788,
    65796, 65809, 65823, 65835, 65852, 65865, 65881, 65898, 65916, 65925, 65930, 65939,
    65958, 65980, 66003, 66010, 66015, 66022, 66031, 66048, 66054, 66066, 66079, 66085,
    66091, 66101, 66108, 66114, 66125, 66132, 66139, 66150, 66159, 66173, 66189, 66213,
    66249, 66289, 66319, 66343, 66358, 66363, 66383, 66403, 66423, 66431, 66450, 66455,
    66470, 66480, 66494, 66498, 66506, 66516, 66527, 66536, 66550, 66554, 66558, 66562,
    66570, 66580, 66592, 66607, 66624, 66640, 66656, 66679, 66699, 66717, 66739, 66757,
    66773, 66791, 66811, 66831, 66844, 66865, 66879, 66893, 66907, 66919, 66935, 66948,
    66965, 66974, 66995, 67004, 67027, 67051, 67064, 67081, 67096, 67109, 67126, 67136,
    67140, 67157, 67174, 67190, 67206, 67228, 67255, 67273, 67296, 67319, 67344, 67363,
    67376, 67387, 67397, 67417, 67429, 67439, 67450, 67466, 67478, 67497, 67514, 67530,
    67552, 67568, 67590, 67613, 67636, 67655, 67668, 67684, 67697, 67713, 67735, 67748,
    67753, 67761, 67772, 67782, 67797, 67810, 67825, 67839, 67852, 67866, 67881, 67896,
    67916, 67932, 67949, 67967, 67984, 67992, 68000, 68008, 68023, 68037, 68043, 68058,
    68071, 68089, 68106, 68119, 68135, 68144, 68151, 68161, 68169, 68176, 68185, 68202,
    68213, 68229, 68243, 68254, 68259, 68264, 68277, 68288, 68291, 68298, 68307, 68314,
    68318, 68327, 68331, 68339, 68344, 68356, 68367, 68378, 68387, 68399, 68413, 68416,
    68421, 68425, 68430, 68435, 68442, 68457, 68480, 68499, 68519, 68527, 68546, 68570,
    68586, 68600, 68613, 68624, 68635, 68644, 68656, 68670, 68679, 68694, 68708, 68723,
    68738, 68752, 68769, 68784, 68805, 68822, 68834, 68843, 68854, 68861, 68865, 68869,
    68879, 68894, 68903, 68907, 68914, 68922, 68927, 68937, 68946, 68977, 68984, 68990,
    69005, 69024, 69038, 69059, 69065, 69081, 69097, 69108, 69118, 69137, 69149, 69163,
    69177, 69193, 69208, 69217, 69238, 69267, 69274, 69290, 69307, 69325, 69349, 69356,
    69374, 69390, 69408, 69422, 69431, 69439, 69447, 69459, 69473, 69485, 69506, 69520,
    69536, 69542, 69557, 69563, 69577, 69588, 69606, 69617, 69633, 69645, 69658, 69671,
    69685, 69698, 69711, 69732, 69738, 69754, 69767, 69785, 69796, 69808, 69816, 69830,
    69844, 69857, 69871, 69881, 69889, 69907, 69925, 69932, 69940, 69954, 69961, 69974,
    69989, 70000, 70012, 70021, 70053, 70058, 70076, 70080, 70096, 70104, 70110, 70122,
    70126, 70133, 70142, 70147, 70163, 70181, 70201, 70210, 70228, 70240, 70249, 70261,
    70277, 70291, 70295, 70301, 70317, 70332, 70340, 70358, 70367, 70377, 70385, 70391,
    70395, 70400, 70413, 70431, 70443, 70451, 70461, 70475, 70485, 70494, 70499, 70516,
    70528, 70538, 70555, 70566, 70576, 70589, 70599, 70610, 70624, 70641, 70656, 70671,
    70684, 70699, 70714, 70737, 70745, 70753, 70761, 70771, 70779, 70787, 70804, 70819,
    70827, 70837, 70852, 70865, 70886, 70917, 70926, 70936, 70945, 70949, 70956, 70965,
    70974, 70988, 70995, 71010, 71022, 71028, 71039, 71054, 71068, 71079, 71089, 71114,
    71128, 71140, 71151, 71165, 71182, 71198, 71212, 71241, 71259, 71277, 71282, 71306,
    71318, 71331, 71343, 71355, 71365, 71375, 71384, 71391, 71397, 71427, 71436, 71462,
    71477, 71489, 71501, 71510, 71526, 71540, 71549, 71555, 71565, 71583, 71605, 71620,
    71627, 71636, 71648, 71661, 71674, 71687, 71702, 71711, 71721, 71741, 71761, 71775,
    71780, 71798, 71802, 71821, 71847, 71869, 71892, 71907, 71923, 71939, 71946, 71959,
    71967, 71985, 71994, 72013, 72026, 72036, 72045, 72055, 72066, 72078, 72090, 72100,
    72110, 72120, 72135, 72142, 72155, 72173, 72184, 72195, 72208, 72223, 72248, 72268,
    72287, 72300, 72320, 72339, 72349, 72357, 72366, 72378, 72392, 72400, 72410, 72418,
    72438, 72457, 72470, 72497, 72508, 72526, 72538, 72552, 72571, 72594, 72606, 72615,
    72626, 72643, 72659, 72670, 72688, 72703, 72722, 72731, 72741, 72761, 72777, 72787,
    72802, 72812, 72817, 72830, 72839, 72849, 72863, 72878, 72886, 72890, 72908, 72927,
    72949, 72968, 72976, 72987, 72996, 73014, 73034, 73041, 73049, 73063, 73081, 73088,
    73093, 73106, 73122, 73128, 73138, 73147, 73162, 73172, 73188, 73197, 73211, 73227,
    73237, 73249, 73257, 73278, 73298, 73309, 73322, 73331, 73342, 73352, 73371, 73388,
    73394, 73407, 73429, 73439, 73457, 73467, 73479, 73488, 73518, 73540, 73549, 73560,
    73570, 73581, 73590, 73600, 73606, 73619, 73631, 73651, 73656, 73670, 73680, 73685,
    73695, 73703, 73715, 73722, 73733, 73745, 73769, 73788, 73812, 73818, 73829, 73844,
    73853, 73871, 73879, 73883, 73897, 73904, 73920, 73926, 73942, 73953, 73966, 73979,
    73990, 74006, 74016, 74026, 74043, 74061, 74077, 74086, 74094, 74114, 74118, 74131,
    74144, 74156, 74169, 74180, 74195, 74209, 74224, 74241, 74252, 74271, 74286, 74304,
    74321, 74342, 74359, 74380, 74398, 74416, 74434, 74451, 74467, 74474, 74482, 74500,
    74532, 74545, 74561, 74575, 74598, 74615, 74638, 74660, 74679, 74702, 74719, 74747,
    74764, 74789, 74804, 74820, 74842, 74861, 74874, 74894, 74908, 74923, 74942, 74964,
    74985, 75000, 75012, 75030, 75045, 75063, 75079, 75096, 75109, 75132, 75152, 75166,
    75192, 75220, 75244, 75258, 75279, 75296, 75320, 75343, 75366, 75385, 75401, 75422,
    75446, 75463, 75489, 75505, 75525, 75539, 75559, 75572, 75588, 75605, 75626, 75641,
    75664, 75685, 75698, 75717, 75733, 75749, 75775, 75802, 75819, 75833, 75855, 75876,
    75893, 75918, 75936, 75951, 75964, 75982, 75999, 76016, 76034, 76050, 76062, 76081,
    76095, 76102, 76110, 76128, 76145, 76152, 76165, 76173, 76181, 76189, 76204, 76227,
    76252, 76271, 76290, 76306, 76326, 76338, 76348, 76358, 76368, 76382, 76402, 76420,
    76439, 76454, 76467, 76485, 76502, 76523, 76535, 76557, 76576, 76591, 76611, 76638,
    76654, 76677, 76686, 76706, 76720, 76739, 76755, 76772, 76782, 76794, 76812, 76831,
    76840, 76859, 76872, 76881, 76891, 76901, 76912, 76921, 76933, 76938, 76944, 76954,
    76959, 76969, 76978, 77003, 77028, 77053, 77082, 77111, 77140, 77161, 77182, 77203,
    77217, 77231, 77249, 77263, 77278, 77287, 77292, 77300, 77307, 77320, 77337, 77341,
    77348, 77356, 77366, 77385, 77401, 77423, 77443, 77457, 77476, 77480, 77487, 77493,
    77500, 77507, 77514, 77524, 77544, 77554, 77572, 77596, 77615, 77628, 77632, 77649,
    77662, 77671, 77683, 77696, 77700, 77706, 77723, 77733, 77739, 77745, 77751, 77764,
    77777, 77787, 77794, 77804, 77813, 77826, 77843, 77861, 77869, 77877, 77888, 77898,
    77915, 77927, 77939, 77952, 77970, 77989, 77994, 78000, 78005, 78017, 78021, 78032,
    78041, 78049, 78067, 78083, 78099, 78116, 78123, 78135, 78147, 78154, 78159, 78168,
    78183, 78198, 78216, 78228, 78235, 78249, 78264, 78278, 78303, 78312, 78319, 78331,
    78344, 78354, 78366, 78372, 78379, 78389, 78408, 78421, 78427, 78436, 78449, 78457,
    78465, 78480, 78488, 78501, 78513, 78520, 78526, 78543, 78558, 78568, 78574, 78584,
    78593, 78602, 78620, 78639, 78648, 78655, 78663, 78672, 78686, 78705, 78711, 78716,
    78730, 78740, 78749, 78763, 78768, 78777, 78787, 78803, 78811, 78819, 78829, 78836,
    78845, 78857, 78876, 78888, 78908, 78915, 78925, 78946, 78959, 78966, 78972, 78979,
    78986, 79003, 79020, 79035, 79050, 79064, 79078, 79097, 79116, 79127, 79137, 79143,
    79150, 79158, 79174, 79194, 79208, 79227, 79247, 79267, 79285, 79297, 79306, 79324,
    79338, 79348, 79358, 79364, 79379, 79401, 79414, 79422, 79442, 79458, 79475, 79492,
    79513, 79523, 79534, 79545, 79558, 79571, 79593, 79615, 79628, 79634, 79664, 79693,
    79707, 79718, 79733, 79753, 79760, 79765, 79782, 79800, 79808, 79813, 79825, 79839,
    79847, 79855, 79864, 79877, 79886, 79894, 79912, 79928, 79938, 79948, 79958, 79970,
    79975, 79996, 80018, 80037, 80043, 80058, 80069, 80091, 80112, 80123, 80135, 80142,
    80156, 80174, 80189, 80204, 80214, 80237, 80254, 80274, 80289, 80321, 80342, 80368,
    80382, 80397, 80415, 80433, 80444, 80456, 80476, 80501, 80522, 80528, 80539, 80550,
    80565, 80586, 80597, 80610, 80620, 80633, 80645, 80653, 80659, 80666, 80681, 80688,
    80699, 80710, 80729, 80747, 80755, 80774, 80780, 80794, 80801, 80817, 80839, 80853,
    80875, 80885, 80897, 80909, 80932, 80952, 80969, 80984, 80997, 81006, 81016, 81032,
    81048, 81062, 81086, 81111, 81121, 81132, 81141, 81148, 81154, 81162, 81169, 81189,
    81193, 81203, 81227, 81245, 81259, 81266, 81273, 81288, 81293, 81302, 81308, 81316,
    81325, 81329, 81351, 81374, 81406, 81428, 81453, 81482, 81494, 81529, 81566, 81587,
    81606, 81615, 81624, 81649, 81677, 81697, 81718, 81728, 81738, 81755, 81766, 81775,
    81788, 81795, 81805, 81809, 81824, 81837, 81851, 81859, 81870, 81881, 81897, 81907,
    81922, 81929, 81946, 81966, 81990, 82008, 82027, 82044, 82066, 82070, 82081, 82093,
    82099, 82103, 82113, 82126, 82142, 82154, 82171, 82174, 82178, 82188, 82219, 82231,
    82252, 82274, 82297, 82323, 82345, 82368, 82375, 82382, 82389, 82396, 82402, 82406,
    82421, 82428, 82440, 82452, 82463, 82483, 82490, 82505, 82516, 82522, 82544, 82554,
    82571, 82583, 82606, 82628, 82635, 82651, 82667, 82683, 82696, 82712, 82722, 82746,
    82761, 82775, 82786, 82796, 82807, 82821, 82829, 82848, 82860, 82874, 82891, 82903,
    82919, 82928, 82937, 82953, 82963, 82974, 82996, 83016, 83034, 83062, 83086, 83111,
    83134, 83152, 83180, 83196, 83218, 83243, 83276, 83305, 83315, 83324, 83339, 83355,
    83374, 83380, 83386, 83400, 83412, 83432, 83453, 83467, 83480, 83496, 83508, 83516,
    83527, 83546, 83567, 83590, 83600, 83609, 83618, 83628, 83634, 83641, 83663, 83682,
    83697, 83705, 83713, 83724, 83747, 83766, 83790, 83810, 83827, 83837, 83859, 83870,
    83884, 83895, 83916, 83934, 83939, 83962, 83978, 83994, 84010, 84023, 84034, 84053,
    84067, 84084, 84097, 84127, 84156, 84177, 84196, 84208, 84227, 84233, 84239, 84249,
    84260, 84289, 84317, 84335, 84346, 84359, 84368, 84380, 84389, 84403, 84414, 84417,
    84420, 84426, 84431, 84439, 84445, 84456, 84481, 84487, 84499, 84502, 84510, 84514,
    84521, 84525, 84537, 84552, 84567, 84580, 84586, 84591, 84601, 84615, 84629, 84640,
    84649, 84655, 84670, 84686, 84692, 84704, 84715, 84731, 84742, 84769, 84776, 84789,
    84795, 84811, 84821, 84832, 84839, 84844, 84856, 84876, 84899, 84921, 84947, 84967,
    84984, 85009, 85035, 85054, 85075, 85091, 85113, 85142, 85158, 85166, 85169, 85172,
    85185, 85195, 85217, 85235, 85261, 85285, 85315, 85347, 85358, 85367, 85373, 85377,
    85384, 85399, 85420, 85442, 85457, 85473, 85481, 85485, 85490, 85498, 85513, 85527,
    85550, 85561, 85571, 85585, 85597, 85608, 85623, 85635, 85649, 85656, 85664, 85685,
    85695, 85713, 85731, 85757, 85781, 85808, 85833, 85840, 85860, 85879, 85899, 85919,
    85939, 85947, 85959, 85966, 85986, 86006, 86021, 86040, 86048, 86071, 86095, 86116,
    86137, 86159, 86180, 86203, 86221, 86238, 86268, 86302, 86308, 86315, 86326, 86338,
    86361, 86368, 86380, 86400, 86418, 86432, 86447, 86465, 86475, 86481, 86493, 86516,
    86537, 86558, 86580, 86592, 86609, 86621, 86633, 86650, 86661, 86666, 86671, 86677,
    86685, 86695, 86702, 86708, 86715, 86722, 86742, 86750, 86757, 86764, 86769, 86774,
    86783, 86788, 86800, 86809, 86819, 86831, 86840, 86855, 86869, 86885, 86899, 86916,
    86932, 86949, 86963, 86975, 86995, 87017, 87039, 87053, 87062, 87075, 87087, 87099,
    87129, 87158, 87172, 87186, 87192, 87207, 87219, 87235, 87247, 87256, 87267, 87285,
    87296, 87305, 87315, 87330, 87347, 87367, 87379, 87388, 87399, 87412, 87430, 87442,
    87458, 87473, 87492, 87504, 87520, 87537, 87549, 87571, 87576, 87580, 87588, 87593,
    87601, 87615, 87627, 87640, 87644, 87649, 87657, 87661, 87666, 87680, 87699, 87718,
    87740, 87752, 87762, 87776, 87788, 87794, 87806, 87841, 87853, 87869, 87883, 87902,
    87929, 87955, 87979, 88018, 88031, 88049, 88071, 88091, 88105, 88115, 88143, 88163,
    88186, 88201, 88233, 88247, 88265, 88275, 88300, 88314, 88341, 88359, 88388, 88403,
    88422, 88428, 88444, 88459, 88475, 88492, 88514, 88537, 88559, 88581, 88596, 88619,
    88637, 88650, 88661, 88675, 88684, 88704, 88718, 88737, 88752, 88771, 88787, 88797,
    88809, 88829, 88840, 88860, 88875, 88890, 88899, 88916, 88931, 88943, 88958, 88970,
    88990, 89002, 89014, 89032, 89040, 89055, 89074, 89091, 89096, 89102, 89108, 89114,
    89125, 89139, 89148, 89166, 89174, 89184, 89195, 89204, 89216, 89228, 89244, 89256,
    89268, 89280, 89294, 89308, 89321, 89331, 89343, 89355, 89373, 89388, 89400, 89414,
    89431, 89441, 89458, 89463, 89473, 89485, 89499, 89513, 89525, 89531, 89542, 89553,
    89560, 89574, 89585, 89602, 89618, 89628, 89642, 89658, 89672, 89687, 89704, 89718,
    89737, 89758, 89784, 89798, 89815, 89838, 89861, 89879, 89899, 89914, 89938, 89960,
    89977, 89994, 90020, 90039, 90052, 90073, 90084, 90103, 90119, 90128, 90141, 90158,
    90176, 90189, 90204, 90214, 90227, 90241, 90255, 90275, 90294, 90310, 90329, 90354,
    90370, 90383, 90398, 90408, 90434, 90460, 90480, 90503, 90520, 90547, 90572, 90591,
    90610, 90639, 90661, 90676, 90700, 90712, 90733, 90751, 90761, 90776, 90795, 90815,
    90830, 90847, 90858, 90873, 90889, 90905, 90928, 90950, 90968, 90989, 91018, 91036,
    91051, 91068, 91079, 91098, 91117, 91132, 91145, 91162, 91175, 91184, 91194, 91217,
    91240, 91250, 91264, 91283, 91297, 91324, 91342, 91358, 91371, 91396, 91411, 91427,
    91449, 91469, 91489, 91510, 91527, 91540, 91551, 91561, 91573, 91583, 91589, 91596,
    91614, 91632, 91651, 91674, 91683, 91702, 91710, 91721, 91734, 91753, 91764, 91781,
    91803, 91825, 91847, 91868, 91884, 91907, 91917, 91945, 91961, 91983, 92003, 92019,
    92040, 92054, 92065, 92082, 92096, 92120, 92138, 92154, 92170, 92188, 92212, 92221,
    92241, 92260, 92277, 92290, 92307, 92322, 92341, 92358, 92378, 92396, 92412, 92444,
    92463, 92490, 92502, 92522, 92540, 92550, 92557, 92573, 92583, 92597, 92611, 92626,
    92641, 92655, 92665, 92674, 92685, 92697, 92723, 92731, 92748, 92763, 92784, 92798,
    92812, 92826, 92835, 92844, 92854, 92874, 92893, 92917, 92957, 92972, 92981, 92999,
    93013, 93019, 93032, 93043, 93062, 93080, 93091, 93116, 93142, 93154, 93168, 93184,
    93202, 93214, 93224, 93235, 93250, 93267, 93281, 93304, 93317, 93330, 93345, 93359,
    93375, 93386, 93404, 93420, 93427, 93448, 93462, 93476, 93493, 93503, 93513, 93532,
    93551, 93569, 93575, 93587, 93603, 93645, 93679, 93712, 93743, 93789, 93805, 93824,
    93840, 93859, 93873, 93888, 93914, 93942, 93953, 93957, 93967, 93984, 94000, 94010,
    94030, 94054, 94073, 94088, 94106, 94121, 94136, 94151, 94176, 94185, 94206, 94217,
    94235, 94263, 94278, 94295, 94317, 94338, 94350, 94372, 94386, 94401, 94418, 94438,
    94453, 94467, 94477, 94498, 94510, 94528, 94537, 94555, 94568, 94580, 94598, 94616,
    94634, 94639, 94652, 94661, 94675, 94685, 94697, 94708, 94729, 94737, 94750, 94758,
    94774, 94785, 94811, 94833, 94851, 94877, 94890, 94903, 94912, 94922, 94946, 94967,
    94991, 95006, 95016, 95026, 95038, 95054, 95063, 95081, 95097, 95115, 95137, 95156,
    95172, 95191, 95210, 95224, 95238, 95247, 95258, 95278, 95293, 95300, 95319, 95324,
    95337, 95347, 95361, 95379, 95393, 95405, 95421, 95440, 95462, 95480, 95499, 95512,
    95527, 95542, 95553, 95568, 95579, 95594, 95612, 95624, 95638, 95651, 95663, 95680,
    95695, 95708, 95721, 95733, 95745, 95757, 95769, 95786, 95807, 95821, 95842, 95859,
    95878, 95891, 95908, 95921, 95938, 95966, 95993, 96008, 96026, 96048, 96069, 96075,
    96080, 96092, 96102, 96113, 96126, 96138, 96152, 96160, 96168, 96176, 96196, 96208,
    96224, 96235, 96250, 96260, 96281, 96299, 96315, 96330, 96340, 96346, 96357, 96367,
    96383, 96389, 96407, 96423, 96436, 96445, 96462, 96476, 96487, 96504, 96513, 96526,
    96546, 96570, 96585, 96603, 96618, 96630, 96655, 96672, 96694, 96706, 96718, 96729,
    96756, 96776, 96788, 96807, 96814, 96835, 96850, 96865, 96877, 96894, 96915, 96918,
    96929, 96949, 96961, 96979, 97002, 97020, 97039, 97050, 97068, 97087, 97102, 97119,
    97132, 97152, 97165, 97181, 97193, 97207, 97222, 97241, 97258, 97271, 97281, 97288,
    97315, 97338, 97356, 97386, 97404, 97423, 97438, 97463, 97478, 97490, 97497, 97508,
    97518, 97531, 97542, 97555, 97569, 97598, 97608, 97618, 97634, 97647, 97652, 97660,
    97675, 97681, 97697, 97710, 97720, 97735, 97748, 97754, 97772, 97791, 97818, 97838,
    97850, 97869, 97886, 97898, 97909, 97923, 97936, 97953, 97971, 97984, 98010, 98028,
    98041, 98050, 98072, 98092, 98107, 98120, 98136, 98147, 98169, 98190, 98202, 98212,
    98233, 98256, 98266, 98282, 98295, 98310, 98328, 98345, 98358, 98383, 98414, 98436,
    98448, 98472, 98497, 98512, 98527, 98542, 98558, 98574, 98590, 98617, 98644, 98671,
    98700, 98729, 98758, 98777, 98796, 98815, 98828, 98842, 98859, 98871, 98879, 98889,
    98902, 98918, 98927, 98955, 98984, 99008, 99026, 99047, 99066, 99087, 99097, 99133,
    99167, 99192, 99218, 99246, 99258, 99271, 99289, 99309, 99321, 99351, 99365, 99384,
    99412, 99432, 99442, 99456, 99473, 99491, 99508, 99525, 99549, 99570, 99589, 99613,
    99632, 99649, 99669, 99691, 99704, 99726, 99741, 99756, 99771, 99784, 99798, 99820,
    99829, 99853, 99878, 99896, 99912, 99926, 99944, 99954, 99958, 99977, 99996, 100014,
    100032, 100056, 100086, 100106, 100132, 100158, 100186, 100206, 100220, 100232, 100243, 100265,
    100278, 100288, 100299, 100317, 100330, 100351, 100370, 100388, 100412, 100429, 100453, 100479,
    100505, 100525, 100539, 100556, 100570, 100587, 100612, 100628, 100633, 100642, 100654, 100665,
    100681, 100695, 100711, 100726, 100740, 100755, 100771, 100787, 100808, 100825, 100845, 100866,
    100886, 100895, 100904, 100913, 100929, 100945, 100962, 100976, 100996, 101015, 101029, 101046,
    101056, 101064, 101074, 101092, 101103, 101108, 101124, 101150, 101171, 101193, 101214, 101240,
    101257, 101272, 101286, 101295, 101311, 101326, 101343, 101360, 101376, 101395, 101412, 101436,
    101456, 101473, 101490, 101502, 101512, 101532, 101547, 101562, 101580, 101596, 101613, 101632,
    101652, 101679, 101698, 101715, 101734, 101749, 101758, 101766, 101775, 101788, 101803, 101815,
    101837, 101852, 101858, 101873, 101885, 101905, 101917, 101934, 101947, 101961, 101976, 101990,
    102012, 102018, 102035, 102049, 102068, 102080, 102093, 102105, 102121, 102136, 102148, 102158,
    102185, 102200, 102213, 102225, 102240, 102260, 102279, 102295, 102328, 102333, 102360, 102373,
    102387, 102400, 102413, 102423, 102433, 102439, 102447, 102479, 102508, 102524, 102530, 102540,
    102559, 102583, 102600, 102608, 102618, 102631, 102646, 102661, 102676, 102699, 102722, 102737,
    102741, 102762, 102792, 102817, 102843, 102859, 102877, 102895, 102902, 102916, 102924, 102943,
    102952, 102973, 102987, 102998, 103007, 103018, 103030, 103043, 103054, 103064, 103080, 103087,
    103101, 103113, 103125, 103139, 103155, 103182, 103204, 103225, 103247, 103268, 103277, 103290,
    103305, 103326, 103346, 103359, 103388, 103400, 103419, 103432, 103448, 103468, 103493, 103506,
    103515, 103533, 103544, 103563, 103579, 103599, 103621, 103632, 103642, 103657, 103667, 103678,
    103693, 103709, 103717, 103737, 103745, 103756, 103765, 103785, 103806, 103813, 103830, 103848,
    103860, 103874, 103889, 103901, 103919, 103937, 103956, 103974, 103982, 103986, 104000, 104014,
    104027, 104041, 104054, 104070, 104085, 104101, 104119, 104139, 104155, 104174, 104192, 104215,
    104233, 104255, 104274, 104293, 104312, 104330, 104347, 104354, 104373, 104407, 104421, 104438,
    104453, 104478, 104496, 104520, 104544, 104564, 104589, 104607, 104637, 104655, 104682, 104698,
    104715, 104739, 104760, 104774, 104796, 104811, 104827, 104848, 104872, 104894, 104910, 104923,
    104942, 104958, 104977, 104994, 105012, 105026, 105051, 105073, 105088, 105116, 105146, 105172,
    105187, 105210, 105228, 105254, 105278, 105303, 105323, 105340, 105363, 105389, 105407, 105435,
    105452, 105474, 105489, 105511, 105525, 105542, 105560, 105583, 105599, 105624, 105646, 105660,
    105680, 105697, 105714, 105742, 105771, 105789, 105804, 105828, 105851, 105869, 105896, 105915,
    105931, 105945, 105965, 105983, 106002, 106019, 106031, 106052, 106067, 106074, 106082, 106100,
    106114, 106123, 106132, 106147, 106171, 106197, 106217, 106237, 106253, 106274, 106287, 106298,
    106309, 106324, 106346, 106365, 106386, 106402, 106416, 106436, 106454, 106477, 106501, 106526,
    106547, 106562, 106582, 106599, 106618, 106628, 106640, 106659, 106679, 106701, 106715, 106724,
    106735, 106747, 106757, 106770, 106775, 106781, 106791, 106818, 106845, 106872, 106905, 106938,
    106971, 106994, 107017, 107040, 107056, 107076, 107092, 107102, 107107, 107118, 107143, 107157,
    107163, 107170, 107177, 107195, 107213, 107229, 107245, 107260, 107275, 107295, 107306, 107316,
    107322, 107339, 107361, 107376, 107397, 107419, 107441, 107460, 107473, 107482, 107501, 107516,
    107527, 107538, 107544, 107560, 107585, 107599, 107621, 107639, 107658, 107680, 107691, 107704,
    107717, 107732, 107747, 107772, 107797, 107811, 107844, 107876, 107891, 107903, 107919, 107941,
    107946, 107954, 107967, 107977, 107987, 107996, 108010, 108020, 108031, 108042, 108053, 108076,
    108100, 108120, 108132, 108157, 108181, 108193, 108206, 108213, 108232, 108243, 108268, 108287,
    108310, 108326, 108361, 108384, 108412, 108427, 108443, 108462, 108481, 108493, 108506, 108533,
    108556, 108568, 108580, 108605, 108617, 108631, 108642, 108648, 108664, 108671, 108683, 108695,
    108716, 108736, 108742, 108758, 108765, 108790, 108805, 108829, 108842, 108855, 108880, 108901,
    108915, 108925, 108942, 108957, 108984, 109012, 109023, 109035, 109042, 109048, 109052, 109068,
    109075, 109088, 109101, 109113, 109121, 109133, 109139, 109157, 109170, 109195, 109219, 109237,
    109255, 109273, 109287, 109305, 109316, 109342, 109358, 109374, 109386, 109397, 109409, 109424,
    109432, 109452, 109465, 109480, 109498, 109511, 109528, 109537, 109547, 109564, 109575, 109587,
    109608, 109627, 109657, 109684, 109712, 109737, 109757, 109789, 109807, 109842, 109852, 109868,
    109885, 109905, 109911, 109917, 109932, 109945, 109960, 109974, 109992, 110006, 110015, 110027,
    110049, 110072, 110098, 110109, 110119, 110130, 110136, 110161, 110182, 110199, 110208, 110220,
    110244, 110265, 110291, 110313, 110331, 110342, 110367, 110379, 110394, 110406, 110429, 110450,
    110455, 110479, 110496, 110513, 110530, 110543, 110554, 110574, 110589, 110607, 110620, 110654,
    110686, 110709, 110729, 110742, 110763, 110769, 110775, 110786, 110818, 110849, 110869, 110881,
    110895, 110905, 110918, 110928, 110943, 110955, 110958, 110961, 110967, 110983, 110999, 111004,
    111015, 111030, 111046, 111056, 111062, 111079, 111096, 111108, 111126, 111138, 111168, 111182,
    111188, 111205, 111216, 111228, 111235, 111240, 111262, 111288, 111313, 111342, 111364, 111383,
    111411, 111440, 111461, 111484, 111502, 111527, 111560, 111578, 111587, 111590, 111593, 111604,
    111620, 111634, 111646, 111662, 111675, 111691, 111698, 111707, 111730, 111741, 111760, 111790,
    111817, 111823, 111845, 111866, 111887, 111895, 111908, 111915, 111937, 111959, 111975, 111995,
    112020, 112046, 112069, 112091, 112115, 112121, 112128, 112141, 112148, 112163, 112180, 112195,
    112213, 112230, 112248, 112263, 112276, 112297, 112321, 112344, 112350, 112358, 112368, 112384,
    112394, 112408, 112421, 112434, 112468, 112501, 112516, 112532, 112538, 112551, 112569, 112581,
    112602, 112614, 112624, 112635, 112652, 112671, 112693, 112703, 112716, 112731, 112751, 112763,
    112780, 112796, 112816, 112833, 112857, 112874, 112879, 112887, 112892, 112907, 112920, 112928,
    112942, 112947, 112955, 112960, 112981,
};

// In registration order.
inline constexpr SchemaRow kSchemas[kSchemaCount] = {
    {4242, 4, 0, 164, 0, 653},
    {4241, 3, 164, 161, 653, 629},
    {4243, 2, 325, 116, 1282, 370},
    {4240, 1, 441, 87, 1652, 290},
};

inline constexpr EnumRow kEnums[kEnumCount] = {
    {1244, 0, 27}, {1247, 27, 5}, {1256, 32, 7}, {1260, 39, 5}, {1262, 44, 2}, {1271, 46, 5},
    {1279, 51, 9}, {1282, 60, 11}, {1285, 71, 8}, {1287, 79, 5}, {1288, 84, 6}, {1334, 90, 4},
    {1335, 94, 3}, {1373, 97, 6}, {1378, 103, 6}, {1380, 109, 6}, {1390, 115, 4}, {1394, 119, 3},
    {1429, 122, 2}, {1450, 124, 6}, {1453, 130, 6}, {1456, 136, 4}, {1476, 140, 6}, {1483, 146, 5},
    {1511, 151, 8}, {1520, 159, 3}, {1535, 162, 17}, {1538, 179, 8}, {1563, 187, 4}, {1571, 191, 5},
    {1602, 196, 8}, {1607, 204, 4}, {1612, 208, 5}, {1633, 213, 9}, {1645, 222, 10}, {1657, 232, 83},
    {1663, 315, 2}, {1681, 317, 13}, {1683, 330, 5}, {1693, 335, 49}, {1707, 384, 2}, {1714, 386, 2},
    {1727, 388, 10}, {1747, 398, 6}, {1756, 404, 5}, {1767, 409, 8}, {1768, 417, 4}, {1773, 421, 9},
    {1775, 430, 18}, {1787, 448, 9}, {1790, 457, 4}, {1793, 461, 5}, {1804, 466, 26}, {1806, 492, 3},
    {1808, 495, 11}, {1811, 506, 7}, {1814, 513, 2}, {1817, 515, 5}, {1822, 520, 7}, {1825, 527, 5},
    {1846, 532, 11}, {1851, 543, 3}, {1870, 546, 6}, {1876, 552, 8}, {1887, 560, 11}, {1890, 571, 7},
    {1935, 578, 9}, {1957, 587, 7}, {1962, 594, 7}, {1968, 601, 4}, {1978, 605, 10}, {1981, 615, 8},
    {2011, 623, 6}, {2029, 629, 5}, {2037, 634, 9}, {2046, 643, 2}, {2065, 645, 4}, {2070, 649, 15},
    {2081, 664, 3}, {2084, 667, 5}, {2093, 672, 2}, {2100, 674, 8}, {2104, 682, 3}, {2111, 685, 4},
    {2114, 689, 11}, {2118, 700, 4}, {2140, 704, 6}, {2145, 710, 2}, {2197, 712, 14}, {2213, 726, 5},
    {2224, 731, 1}, {2233, 732, 8}, {2235, 740, 8}, {2248, 748, 9}, {2272, 757, 5}, {2284, 762, 5},
    {2298, 767, 3}, {2304, 770, 6}, {2306, 776, 5}, {2308, 781, 9}, {2311, 790, 6}, {2328, 796, 4},
    {2386, 800, 9}, {2405, 809, 2}, {2412, 811, 7}, {2413, 818, 7}, {2414, 825, 2}, {2445, 827, 9},
    {2449, 836, 8}, {2458, 844, 7}, {2481, 851, 5}, {2487, 856, 4}, {2490, 860, 8}, {2521, 868, 10},
    {2530, 878, 9}, {2531, 887, 2}, {2713, 889, 8}, {2717, 897, 2}, {2725, 899, 23}, {2728, 922, 14},
    {2735, 936, 16}, {2738, 952, 30}, {2742, 982, 12}, {2750, 994, 2}, {2756, 996, 15}, {2758, 1011, 5},
    {2762, 1016, 9}, {2764, 1025, 5}, {2786, 1030, 6}, {2794, 1036, 7}, {2801, 1043, 9}, {2814, 1052, 2},
    {2829, 1054, 5}, {2835, 1059, 7}, {2838, 1066, 16}, {2839, 1082, 5}, {2858, 1087, 7}, {2911, 1094, 5},
    {2940, 1099, 3}, {2959, 1102, 9}, {2968, 1111, 7}, {2987, 1118, 6}, {2999, 1124, 6}, {3006, 1130, 4},
    {3029, 1134, 13}, {3030, 1147, 4}, {3034, 1151, 7}, {3040, 1158, 6}, {3050, 1164, 5}, {3052, 1169, 4},
    {3056, 1173, 5}, {3064, 1178, 3}, {3068, 1181, 3}, {3080, 1184, 30}, {3084, 1214, 6}, {3091, 1220, 23},
    {3104, 1243, 4}, {3119, 1247, 7}, {3122, 1254, 12}, {3134, 1266, 14}, {3135, 1280, 6}, {3140, 1286, 8},
    {3142, 1294, 11}, {3145, 1305, 5}, {1244, 1310, 27}, {1247, 1337, 5}, {1256, 1342, 7}, {1260, 1349, 5},
    {1262, 1354, 2}, {1271, 1356, 5}, {1279, 1361, 9}, {1282, 1370, 11}, {1285, 1381, 8}, {1287, 1389, 5},
    {1288, 1394, 6}, {1334, 1400, 4}, {1335, 1404, 3}, {1373, 1407, 6}, {1378, 1413, 6}, {1380, 1419, 6},
    {1390, 1425, 4}, {1394, 1429, 3}, {1450, 1432, 6}, {1453, 1438, 6}, {1456, 1444, 4}, {1476, 1448, 6},
    {1483, 1454, 5}, {1511, 1459, 8}, {1520, 1467, 3}, {1535, 1470, 17}, {1538, 1487, 8}, {1563, 1495, 4},
    {1571, 1499, 5}, {1602, 1504, 8}, {1607, 1512, 4}, {1612, 1516, 5}, {1633, 1521, 9}, {1645, 1530, 10},
    {1657, 1540, 83}, {1681, 1623, 13}, {1683, 1636, 5}, {1693, 1641, 49}, {1707, 1690, 2}, {1714, 1692, 2},
    {1727, 1694, 10}, {1747, 1704, 6}, {1756, 1710, 5}, {1767, 1715, 8}, {1768, 1723, 4}, {1773, 1727, 9},
    {1775, 1736, 18}, {1787, 1754, 9}, {1790, 1763, 4}, {1793, 1767, 5}, {1804, 1772, 26}, {1806, 1798, 3},
    {1808, 1801, 11}, {1811, 1812, 7}, {1814, 1819, 2}, {1817, 1821, 5}, {1822, 1826, 7}, {1825, 1833, 5},
    {1846, 1838, 11}, {1851, 1849, 3}, {1870, 1852, 6}, {1876, 1858, 8}, {1887, 1866, 11}, {1890, 1877, 7},
    {1935, 1884, 9}, {1957, 1893, 7}, {1962, 1900, 7}, {1968, 1907, 4}, {1978, 1911, 10}, {1981, 1921, 8},
    {2011, 1929, 6}, {2029, 1935, 5}, {2037, 1940, 9}, {2046, 1949, 2}, {2065, 1951, 4}, {2070, 1955, 15},
    {2081, 1970, 3}, {2084, 1973, 5}, {2093, 1978, 2}, {2100, 1980, 8}, {2104, 1988, 3}, {2111, 1991, 4},
    {2114, 1995, 11}, {2118, 2006, 4}, {2140, 2010, 6}, {2145, 2016, 2}, {2197, 2018, 13}, {2213, 2031, 5},
    {2224, 2036, 1}, {2233, 2037, 8}, {2235, 2045, 8}, {2248, 2053, 9}, {2272, 2062, 5}, {2284, 2067, 5},
    {2298, 2072, 3}, {2304, 2075, 6}, {2306, 2081, 5}, {2308, 2086, 9}, {2311, 2095, 6}, {2328, 2101, 2},
    {2386, 2103, 9}, {2405, 2112, 2}, {2412, 2114, 7}, {2413, 2121, 7}, {2414, 2128, 2}, {2445, 2130, 9},
    {2449, 2139, 8}, {2458, 2147, 7}, {2481, 2154, 5}, {2487, 2159, 4}, {2490, 2163, 8}, {2521, 2171, 10},
    {2530, 2181, 9}, {2531, 2190, 2}, {2713, 2192, 8}, {2717, 2200, 2}, {2725, 2202, 23}, {2728, 2225, 14},
    {2735, 2239, 16}, {2738, 2255, 30}, {2742, 2285, 12}, {2750, 2297, 2}, {2756, 2299, 15}, {2758, 2314, 5},
    {2762, 2319, 9}, {2764, 2328, 5}, {2786, 2333, 5}, {2794, 2338, 7}, {2801, 2345, 9}, {2829, 2354, 5},
    {2835, 2359, 7}, {2838, 2366, 16}, {2839, 2382, 5}, {2858, 2387, 7}, {2911, 2394, 5}, {2940, 2399, 3},
    {2959, 2402, 9}, {2968, 2411, 7}, {2987, 2418, 6}, {2999, 2424, 6}, {3006, 2430, 4}, {3029, 2434, 13},
    {3030, 2447, 4}, {3034, 2451, 7}, {3040, 2458, 6}, {3050, 2464, 5}, {3052, 2469, 4}, {3056, 2473, 5},
    {3064, 2478, 3}, {3068, 2481, 3}, {3080, 2484, 30}, {3084, 2514, 6}, {3091, 2520, 23}, {3104, 2543, 4},
    {3119, 2547, 5}, {3122, 2552, 12}, {3134, 2564, 14}, {3135, 2578, 6}, {3140, 2584, 8}, {3142, 2592, 11},
    {3145, 2603, 5}, {1253, 2608, 4}, {1256, 2612, 6}, {1260, 2618, 5}, {1261, 2623, 4}, {1262, 2627, 2},
    {1265, 2629, 6}, {1268, 2635, 9}, {1273, 2644, 8}, {1274, 2652, 10}, {1275, 2662, 6}, {1277, 2668, 6},
    {1323, 2674, 6}, {1380, 2680, 10}, {1390, 2690, 6}, {1394, 2696, 3}, {1441, 2699, 6}, {1476, 2705, 6},
    {1479, 2711, 10}, {1483, 2721, 6}, {1508, 2727, 7}, {1511, 2734, 9}, {1535, 2743, 6}, {1563, 2749, 4},
    {1571, 2753, 5}, {1573, 2758, 4}, {1612, 2762, 8}, {1624, 2770, 2}, {1628, 2772, 3}, {1634, 2775, 6},
    {1645, 2781, 6}, {1657, 2787, 83}, {1679, 2870, 4}, {1681, 2874, 8}, {1693, 2882, 32}, {1714, 2914, 2},
    {1723, 2916, 3}, {1740, 2919, 3}, {1747, 2922, 5}, {1756, 2927, 5}, {1767, 2932, 8}, {1768, 2940, 4},
    {1773, 2944, 9}, {1775, 2953, 18}, {1806, 2971, 3}, {1829, 2974, 8}, {1851, 2982, 3}, {1871, 2985, 9},
    {1927, 2994, 11}, {1928, 3005, 6}, {1929, 3011, 13}, {1931, 3024, 9}, {1932, 3033, 7}, {1933, 3040, 5},
    {1937, 3045, 9}, {1968, 3054, 5}, {1975, 3059, 4}, {1990, 3063, 5}, {2062, 3068, 7}, {2065, 3075, 5},
    {2074, 3080, 9}, {2081, 3089, 3}, {2084, 3092, 3}, {2091, 3095, 4}, {2104, 3099, 3}, {2148, 3102, 3},
    {2152, 3105, 6}, {2202, 3111, 8}, {2211, 3119, 6}, {2215, 3125, 5}, {2216, 3130, 8}, {2219, 3138, 2},
    {2233, 3140, 8}, {2235, 3148, 4}, {2248, 3152, 5}, {2272, 3157, 3}, {2284, 3160, 5}, {2298, 3165, 3},
    {2350, 3168, 19}, {2382, 3187, 9}, {2383, 3196, 3}, {2405, 3199, 2}, {2455, 3201, 6}, {2458, 3207, 8},
    {2462, 3215, 7}, {2469, 3222, 4}, {2481, 3226, 5}, {2490, 3231, 8}, {2710, 3239, 3}, {2713, 3242, 8},
    {2724, 3250, 7}, {2725, 3257, 23}, {2728, 3280, 14}, {2735, 3294, 16}, {2738, 3310, 30}, {2742, 3340, 8},
    {2756, 3348, 3}, {2758, 3351, 5}, {2786, 3356, 5}, {2838, 3361, 16}, {2839, 3377, 5}, {2941, 3382, 3},
    {2991, 3385, 10}, {2992, 3395, 5}, {3030, 3400, 16}, {3052, 3416, 4}, {3056, 3420, 5}, {3064, 3425, 3},
    {3080, 3428, 30}, {3088, 3458, 18}, {3134, 3476, 14}, {3135, 3490, 6}, {3140, 3496, 8}, {3142, 3504, 11},
    {3145, 3515, 3}, {3148, 3518, 6}, {3149, 3524, 8}, {1253, 3532, 4}, {1256, 3536, 6}, {1261, 3542, 4},
    {1262, 3546, 2}, {1271, 3548, 9}, {1323, 3557, 7}, {1380, 3564, 11}, {1394, 3575, 3}, {1439, 3578, 5},
    {1448, 3583, 6}, {1479, 3589, 10}, {1552, 3599, 4}, {1571, 3603, 5}, {1577, 3608, 5}, {1591, 3613, 2},
    {1592, 3615, 7}, {1602, 3622, 3}, {1619, 3625, 10}, {1628, 3635, 6}, {1634, 3641, 6}, {1641, 3647, 4},
    {1645, 3651, 6}, {1657, 3657, 82}, {1679, 3739, 4}, {1681, 3743, 8}, {1693, 3751, 19}, {1723, 3770, 3},
    {1740, 3773, 3}, {1746, 3776, 6}, {1771, 3782, 6}, {1806, 3788, 4}, {1829, 3792, 7}, {1842, 3799, 5},
    {1852, 3804, 9}, {1885, 3813, 3}, {1968, 3816, 5}, {1971, 3821, 19}, {1975, 3840, 4}, {1990, 3844, 5},
    {1999, 3849, 5}, {2019, 3854, 5}, {2026, 3859, 6}, {2081, 3865, 3}, {2084, 3868, 4}, {2091, 3872, 4},
    {2148, 3876, 3}, {2152, 3879, 6}, {2202, 3885, 8}, {2208, 3893, 2}, {2219, 3895, 2}, {2235, 3897, 5},
    {2237, 3902, 5}, {2248, 3907, 6}, {2287, 3913, 5}, {2298, 3918, 3}, {2332, 3921, 7}, {2382, 3928, 8},
    {2405, 3936, 2}, {2452, 3938, 6}, {2462, 3944, 7}, {2481, 3951, 5}, {2490, 3956, 5}, {2710, 3961, 3},
    {2711, 3964, 4}, {2713, 3968, 7}, {2725, 3975, 13}, {2756, 3988, 3}, {2758, 3991, 5}, {2773, 3996, 16},
    {2776, 4012, 30}, {2786, 4042, 4}, {2808, 4046, 6}, {2838, 4052, 5}, {3052, 4057, 4}, {3064, 4061, 3},
    {3080, 4064, 14}, {3086, 4078, 9}, {3088, 4087, 18}, {3110, 4105, 3}, {3113, 4108, 8}, {3134, 4116, 14},
    {3138, 4130, 6}, {3149, 4136, 8}, {3152, 4144, 4}, {3159, 4148, 10}, {3160, 4158, 5}, {3162, 4163, 4},
};

// String ids of the enumeration literals.
inline constexpr uint16_t kLiterals[kLiteralCount] = {
    597, 369, 3268, 4304, 4916, 3781, 4262, 4539, 767, 922, 1205, 1204, 4582, 806, 3799, 4371,
    4274, 412, 3244, 244, 1198, 418, 4905, 3959, 234, 4765, 3593, 3721, 4819, 824, 4765, 3593,
    773, 1132, 1162, 3758, 4558, 4765, 3593, 3632, 4291, 1156, 632, 4765, 24, 211, 382, 4817,
    4818, 4765, 3593, 1096, 3978, 609, 825, 1230, 3262, 3260, 4765, 3593, 929, 930, 931, 4012,
    4020, 1142, 4605, 4557, 4556, 4765, 3593, 213, 236, 3256, 3409, 4290, 4914, 4765, 3593, 1228,
    3650, 3270, 4765, 3593, 927, 4251, 4559, 969, 4765, 3593, 8, 635, 3462, 4357, 4291, 901,
    3593, 3762, 340, 795, 3707, 1163, 4759, 207, 3226, 3266, 4616, 4765, 3593, 1093, 1094, 3252,
    3253, 802, 3594, 4892, 4337, 4765, 3593, 4755, 1227, 608, 4765, 3593, 215, 415, 3973, 4535,
    4765, 3593, 315, 317, 318, 379, 4765, 3593, 316, 378, 4765, 3593, 3588, 3439, 9, 601,
    3440, 3441, 26, 4893, 1143, 4765, 3593, 666, 4899, 4338, 4902, 782, 1072, 4765, 3593, 361,
    4765, 3593, 667, 3969, 4010, 4247, 4593, 4285, 225, 3643, 1147, 4259, 4913, 4004, 4011, 4284,
    4604, 4765, 3593, 4896, 4895, 4897, 4894, 26, 811, 4765, 3593, 71, 73, 70, 3593, 1134,
    4305, 21, 4765, 3593, 940, 3794, 3795, 3796, 4568, 4606, 4765, 3593, 4, 3715, 4765, 3593,
    3581, 3421, 3420, 4765, 3593, 240, 405, 809, 4541, 3782, 4757, 4239, 4765, 3593, 326, 943,
    344, 4008, 1223, 3425, 4295, 4925, 4765, 3593, 22, 23, 72, 75, 205, 210, 217, 218,
    223, 224, 238, 239, 248, 249, 319, 325, 337, 352, 353, 426, 427, 596, 602, 637,
    771, 808, 810, 904, 912, 932, 933, 966, 1077, 1080, 1085, 1099, 1155, 1159, 1199, 1201,
    1203, 1219, 1231, 1236, 3224, 3225, 3228, 3237, 3240, 3241, 3242, 3269, 3287, 3458, 3464, 3465,
    3466, 3587, 3600, 3638, 3726, 3731, 3745, 3755, 3800, 3944, 4022, 4234, 4244, 4257, 4263, 4293,
    4548, 4592, 4596, 4603, 4764, 4822, 4830, 4976, 4983, 4986, 3589, 4765, 3593, 395, 923, 4302,
    926, 192, 3984, 221, 1089, 1090, 194, 970, 4765, 3593, 3418, 3771, 4282, 4765, 3593, 41,
    372, 668, 1139, 1225, 1233, 3239, 3265, 3413, 3414, 3446, 3449, 4315, 4549, 4550, 4552, 4553,
    4813, 4835, 4013, 4579, 3450, 3263, 3261, 3747, 3442, 4265, 3264, 4015, 3445, 1, 420, 1141,
    1229, 3290, 3415, 3443, 3444, 3732, 4014, 4254, 4255, 4308, 4309, 4537, 4551, 4886, 4887, 4765,
    3645, 4533, 3764, 3585, 956, 1220, 1221, 3407, 3429, 4359, 4584, 4811, 4765, 3593, 3801, 3994,
    380, 3722, 4765, 3593, 657, 914, 913, 3997, 3593, 4367, 643, 4296, 951, 3998, 4005, 4765,
    3593, 3248, 3433, 3999, 3593, 34, 1152, 4341, 4918, 36, 35, 3753, 4765, 3593, 4287, 4288,
    646, 647, 648, 653, 654, 644, 4299, 4300, 649, 952, 953, 645, 3998, 4005, 4765, 3593,
    215, 381, 801, 815, 3229, 3629, 4580, 4765, 3593, 4000, 939, 4765, 3593, 937, 3972, 4016,
    4765, 3593, 375, 624, 628, 779, 781, 900, 961, 962, 968, 1131, 1211, 3432, 3730, 3784,
    3977, 3956, 4236, 4536, 4600, 4602, 4824, 4889, 4901, 4898, 4765, 3593, 33, 610, 3593, 32,
    389, 396, 631, 1070, 1206, 3435, 3453, 4368, 4765, 3593, 204, 322, 1135, 1214, 4762, 4765,
    3593, 4765, 3593, 786, 775, 784, 4765, 3593, 595, 1213, 3763, 3985, 4370, 4765, 3593, 4566,
    4567, 3983, 4765, 3593, 3, 46, 208, 233, 1081, 3981, 4001, 4294, 4595, 4765, 3593, 370,
    789, 3711, 3783, 4250, 4544, 78, 4765, 3593, 363, 629, 823, 1222, 3410, 4583, 4765, 3593,
    614, 615, 616, 613, 612, 1209, 1210, 1208, 1207, 4765, 3593, 619, 620, 618, 941, 4270,
    4765, 3593, 330, 331, 329, 328, 4597, 4812, 3793, 4765, 3593, 30, 3631, 3635, 4347, 4900,
    4765, 3593, 237, 924, 1157, 4324, 4325, 4765, 3593, 4311, 4289, 4312, 3593, 3775, 4555, 37,
    964, 3766, 3727, 4833, 4834, 4765, 3593, 785, 798, 946, 1073, 3637, 4903, 4765, 3593, 954,
    3704, 3738, 4351, 4765, 3593, 1066, 1067, 1068, 4765, 3593, 1088, 4292, 3438, 3752, 3975, 4256,
    793, 4765, 3593, 1083, 3275, 3754, 4271, 4765, 3593, 4339, 11, 14, 17, 12, 16, 15,
    13, 65, 66, 67, 64, 68, 4765, 3593, 1226, 822, 3593, 61, 4313, 971, 4765, 3593,
    4765, 3593, 367, 949, 1150, 1151, 3428, 4601, 4765, 3593, 80, 81, 82, 4613, 4614, 4615,
    3593, 367, 949, 1150, 1151, 3257, 3285, 3286, 3405, 3428, 4601, 3593, 3759, 621, 4765, 3593,
    3274, 3271, 3273, 3272, 4765, 3593, 3277, 3279, 232, 338, 360, 3424, 3459, 3754, 3765, 3805,
    3958, 4350, 4353, 4354, 4765, 3593, 214, 410, 611, 4765, 3593, 3599, 3787, 3785, 394, 3993,
    5, 1098, 3788, 3593, 358, 604, 1138, 3989, 4314, 4585, 4765, 3593, 62, 63, 3250, 3251,
    3254, 3651, 4540, 4765, 3593, 76, 366, 3767, 4765, 3593, 1095, 3282, 4245, 4765, 3593, 3733,
    4829, 3593, 324, 371, 3769, 3772, 4765, 3593, 359, 967, 4363, 4765, 3593, 215, 381, 801,
    815, 3229, 3629, 4580, 4765, 3593, 939, 4000, 1103, 4322, 4765, 3593, 419, 4267, 4765, 3593,
    18, 19, 20, 320, 607, 4275, 4333, 4765, 3593, 421, 48, 333, 3403, 3454, 3803, 4920,
    4765, 3593, 334, 3404, 3456, 3804, 4923, 4765, 3593, 3789, 4594, 603, 605, 606, 4282, 60,
    365, 3418, 4765, 3595, 972, 339, 766, 3991, 3992, 4820, 4765, 3593, 341, 797, 4320, 4827,
    4828, 4765, 3593, 1133, 1100, 196, 4765, 3593, 4344, 4317, 4765, 3593, 4345, 4611, 3945, 4608,
    1128, 4318, 4765, 3593, 222, 935, 1082, 3417, 3427, 3436, 3729, 3753, 4349, 3593, 3402, 4264,
    3255, 4354, 3802, 768, 4003, 4765, 3593, 3746, 4547, 388, 3712, 3592, 3630, 3713, 3596, 4765,
    3593, 622, 623, 4360, 3412, 393, 4355, 47, 4352, 404, 349, 242, 241, 3419, 774, 3790,
    899, 343, 364, 800, 3651, 387, 386, 910, 3990, 4765, 938, 4266, 1063, 1154, 1153, 1065,
    3408, 198, 3960, 247, 3716, 638, 960, 3593, 812, 3724, 4543, 1079, 3423, 3238, 1145, 598,
    599, 327, 3434, 3431, 3580, 3734, 908, 74, 39, 209, 321, 406, 417, 600, 906, 1086,
    1091, 1146, 1148, 3227, 3236, 3288, 3292, 3430, 3448, 3586, 3633, 3714, 3954, 4249, 4279, 4280,
    4326, 4342, 4545, 4831, 4904, 4910, 203, 219, 342, 4273, 4289, 4233, 4573, 4763, 4888, 4909,
    4765, 3593, 4754, 4532, 355, 925, 947, 1074, 1144, 1160, 3259, 3447, 3455, 3778, 4303, 4310,
    4538, 4765, 3593, 4335, 4334, 918, 917, 3593, 83, 250, 428, 669, 826, 973, 1105, 4765,
    3593, 7, 819, 3644, 3723, 3974, 942, 4006, 3245, 202, 4765, 3593, 592, 593, 594, 3583,
    3598, 4765, 3593, 4253, 3706, 4599, 400, 200, 920, 4756, 4765, 3593, 4765, 3593, 220, 411,
    3961, 4765, 3593, 4344, 4915, 4317, 422, 960, 4765, 3593, 4346, 4612, 3947, 3946, 1130, 1129,
    4610, 4609, 4563, 4562, 4319, 652, 424, 4607, 4765, 3593, 3966, 3964, 3276, 3967, 3965, 4002,
    3739, 314, 4542, 374, 4765, 3593, 216, 3426, 4269, 4765, 3593, 3764, 3585, 226, 243, 3640,
    3976, 4258, 4272, 4316, 4546, 4581, 3593, 390, 796, 4331, 4369, 4571, 4765, 3593, 3773, 4252,
    816, 3780, 4765, 3593, 4348, 4917, 197, 356, 4765, 3593, 3248, 3999, 4760, 655, 3717, 3258,
    803, 4825, 4826, 3970, 814, 27, 661, 3982, 1215, 4765, 3593, 4260, 3246, 3955, 3593, 391,
    626, 627, 3735, 3736, 3737, 3593, 43, 3452, 4911, 591, 4765, 3593, 418, 963, 4832, 4765,
    3593, 625, 391, 398, 399, 794, 807, 3457, 4765, 3593, 323, 3710, 4759, 919, 4765, 3593,
    0, 38, 49, 639, 776, 777, 778, 780, 787, 788, 799, 955, 965, 1202, 1212, 3249,
    3289, 3291, 3400, 3401, 3416, 3748, 3768, 3779, 3957, 4307, 4554, 4570, 4836, 4765, 29, 25,
    4321, 4009, 4765, 3593, 31, 44, 335, 336, 365, 634, 659, 640, 642, 907, 950, 1069,
    1075, 1232, 3437, 3776, 3777, 3979, 4232, 4340, 4343, 4765, 3593, 373, 4323, 4765, 3593, 4328,
    3761, 4264, 790, 3757, 4765, 3593, 944, 945, 1101, 1102, 1092, 3636, 3725, 4007, 4890, 4891,
    4765, 3593, 4278, 4277, 4565, 4564, 4578, 231, 3743, 3744, 4297, 4298, 3987, 928, 3647, 3593,
    3248, 3433, 3999, 227, 4574, 3593, 34, 1152, 4341, 4918, 36, 3753, 3648, 3593, 4286, 651,
    650, 4591, 4586, 4590, 4588, 4589, 4587, 4765, 3593, 6, 201, 3749, 4765, 3593, 597, 369,
    3268, 4304, 4916, 3781, 4262, 4539, 767, 922, 1205, 1204, 4582, 806, 3799, 4371, 4274, 412,
    3244, 244, 1198, 418, 4905, 3959, 234, 4765, 3593, 3721, 4819, 824, 4765, 3593, 773, 1132,
    1162, 3758, 4558, 4765, 3593, 3632, 4291, 1156, 632, 4765, 24, 211, 382, 4817, 4818, 4765,
    3593, 1096, 3978, 609, 825, 1230, 3262, 3260, 4765, 3593, 929, 930, 931, 4012, 4020, 1142,
    4605, 4557, 4556, 4765, 3593, 213, 236, 3256, 3409, 4290, 4914, 4765, 3593, 1228, 3650, 3270,
    4765, 3593, 927, 4251, 4559, 969, 4765, 3593, 8, 635, 3462, 4357, 4291, 901, 3593, 3762,
    340, 795, 3707, 1163, 4759, 207, 3226, 3266, 4616, 4765, 3593, 1093, 1094, 3252, 3253, 802,
    3594, 4892, 4337, 4765, 3593, 4755, 1227, 608, 215, 415, 3973, 4535, 4765, 3593, 315, 317,
    318, 379, 4765, 3593, 316, 378, 4765, 3593, 3588, 3439, 9, 601, 3440, 3441, 26, 4893,
    1143, 4765, 3593, 666, 4899, 4338, 4902, 782, 1072, 4765, 3593, 361, 4765, 3593, 667, 3969,
    4010, 4247, 4593, 4285, 225, 3643, 1147, 4259, 4913, 4004, 4011, 4284, 4604, 4765, 3593, 4896,
    4895, 4897, 4894, 26, 811, 4765, 3593, 71, 73, 70, 3593, 1134, 4305, 21, 4765, 3593,
    940, 3794, 3795, 3796, 4568, 4606, 4765, 3593, 4, 3715, 4765, 3593, 3581, 3421, 3420, 4765,
    3593, 240, 405, 809, 4541, 3782, 4757, 4239, 4765, 3593, 326, 943, 344, 4008, 1223, 3425,
    4295, 4925, 4765, 3593, 22, 23, 72, 75, 205, 210, 217, 218, 223, 224, 238, 239,
    248, 249, 319, 325, 337, 352, 353, 426, 427, 596, 602, 637, 771, 808, 810, 904,
    912, 932, 933, 966, 1077, 1080, 1085, 1099, 1155, 1159, 1199, 1201, 1203, 1219, 1231, 1236,
    3224, 3225, 3228, 3237, 3240, 3241, 3242, 3269, 3287, 3458, 3464, 3465, 3466, 3587, 3600, 3638,
    3726, 3731, 3745, 3755, 3800, 3944, 4022, 4234, 4244, 4257, 4263, 4293, 4548, 4592, 4596, 4603,
    4764, 4822, 4830, 4976, 4983, 4986, 3589, 395, 923, 4302, 926, 192, 3984, 221, 1089, 1090,
    194, 970, 4765, 3593, 3418, 3771, 4282, 4765, 3593, 41, 372, 668, 1139, 1225, 1233, 3239,
    3265, 3413, 3414, 3446, 3449, 4315, 4549, 4550, 4552, 4553, 4813, 4835, 4013, 4579, 3450, 3263,
    3261, 3747, 3442, 4265, 3264, 4015, 3445, 1, 420, 1141, 1229, 3290, 3415, 3443, 3444, 3732,
    4014, 4254, 4255, 4308, 4309, 4537, 4551, 4886, 4887, 4765, 3645, 4533, 3764, 3585, 956, 1220,
    1221, 3407, 3429, 4359, 4584, 4811, 4765, 3593, 3801, 3994, 380, 3722, 4765, 3593, 657, 914,
    913, 3997, 3593, 4367, 643, 4296, 951, 3998, 4005, 4765, 3593, 3248, 3433, 3999, 3593, 34,
    1152, 4341, 4918, 36, 35, 3753, 4765, 3593, 4287, 4288, 646, 647, 648, 653, 654, 644,
    4299, 4300, 649, 952, 953, 645, 3998, 4005, 4765, 3593, 215, 381, 801, 815, 3229, 3629,
    4580, 4765, 3593, 4000, 939, 4765, 3593, 937, 3972, 4016, 4765, 3593, 375, 624, 628, 779,
    781, 900, 961, 962, 968, 1131, 1211, 3432, 3730, 3784, 3977, 3956, 4236, 4536, 4600, 4602,
    4824, 4889, 4901, 4898, 4765, 3593, 33, 610, 3593, 32, 389, 396, 631, 1070, 1206, 3435,
    3453, 4368, 4765, 3593, 204, 322, 1135, 1214, 4762, 4765, 3593, 4765, 3593, 786, 775, 784,
    4765, 3593, 595, 1213, 3763, 3985, 4370, 4765, 3593, 4566, 4567, 3983, 4765, 3593, 3, 46,
    208, 233, 1081, 3981, 4001, 4294, 4595, 4765, 3593, 370, 789, 3711, 3783, 4250, 4544, 78,
    4765, 3593, 363, 629, 823, 1222, 3410, 4583, 4765, 3593, 614, 615, 616, 613, 612, 1209,
    1210, 1208, 1207, 4765, 3593, 619, 620, 618, 941, 4270, 4765, 3593, 330, 331, 329, 328,
    4597, 4812, 3793, 4765, 3593, 30, 3631, 3635, 4347, 4900, 4765, 3593, 237, 924, 1157, 4324,
    4325, 4765, 3593, 4311, 4289, 4312, 3593, 3775, 4555, 37, 964, 3766, 3727, 4833, 4834, 4765,
    3593, 785, 798, 946, 1073, 3637, 4903, 4765, 3593, 954, 3704, 3738, 4351, 4765, 3593, 1066,
    1067, 1068, 4765, 3593, 1088, 4292, 3438, 3752, 3975, 4256, 793, 4765, 3593, 1083, 3275, 3754,
    4271, 4765, 3593, 4339, 11, 14, 17, 12, 16, 15, 13, 65, 66, 67, 64, 68,
    4765, 3593, 1226, 822, 3593, 61, 4313, 971, 4765, 3593, 4765, 3593, 367, 949, 1150, 1151,
    3428, 4601, 4765, 3593, 80, 81, 82, 4613, 4614, 4615, 3593, 367, 949, 1150, 1151, 3257,
    3285, 3286, 3405, 3428, 4601, 3593, 3759, 621, 4765, 3593, 3274, 3271, 3273, 3272, 4765, 3593,
    3277, 3279, 232, 338, 360, 3424, 3754, 3765, 3805, 3958, 4350, 4353, 4354, 4765, 3593, 214,
    410, 611, 4765, 3593, 3599, 3787, 3785, 394, 3993, 5, 1098, 3788, 3593, 358, 604, 1138,
    3989, 4314, 4585, 4765, 3593, 62, 63, 3250, 3251, 3254, 3651, 4540, 4765, 3593, 76, 366,
    3767, 4765, 3593, 1095, 3282, 4245, 4765, 3593, 3733, 4829, 3593, 324, 371, 3769, 3772, 4765,
    3593, 359, 967, 4363, 4765, 3593, 215, 381, 801, 815, 3229, 3629, 4580, 4765, 3593, 939,
    4000, 1103, 4322, 4765, 3593, 4765, 3593, 18, 19, 20, 320, 607, 4275, 4333, 4765, 3593,
    421, 48, 333, 3403, 3454, 3803, 4920, 4765, 3593, 334, 3404, 3456, 3804, 4923, 4765, 3593,
    3789, 4594, 603, 605, 606, 4282, 60, 365, 3418, 4765, 3595, 972, 339, 766, 3991, 3992,
    4820, 4765, 3593, 341, 797, 4320, 4827, 4828, 4765, 3593, 1133, 1100, 196, 4765, 3593, 4344,
    4317, 4765, 3593, 4345, 4611, 3945, 4608, 1128, 4318, 4765, 3593, 222, 935, 1082, 3417, 3427,
    3436, 3729, 3753, 4349, 3593, 3402, 4264, 3255, 4354, 3802, 768, 4003, 4765, 3593, 3746, 4547,
    388, 3712, 3592, 3630, 3713, 3596, 4765, 3593, 622, 623, 4360, 3412, 393, 4355, 47, 4352,
    404, 349, 242, 241, 3419, 774, 3790, 899, 343, 364, 800, 3651, 387, 386, 910, 3990,
    4765, 938, 4266, 1063, 1154, 1153, 1065, 3408, 198, 3960, 247, 3716, 638, 960, 3593, 812,
    3724, 4543, 1079, 3423, 3238, 1145, 598, 599, 327, 3434, 3431, 3580, 3734, 908, 74, 39,
    209, 321, 406, 417, 600, 906, 1086, 1091, 1146, 1148, 3227, 3236, 3288, 3292, 3430, 3448,
    3586, 3633, 3714, 3954, 4249, 4279, 4280, 4326, 4342, 4545, 4831, 4904, 4910, 203, 219, 342,
    4273, 4289, 4233, 4573, 4763, 4888, 4909, 4765, 3593, 4754, 4532, 355, 925, 947, 1074, 1144,
    1160, 3259, 3447, 3455, 3778, 4303, 4310, 4538, 4765, 3593, 4335, 4334, 918, 917, 3593, 83,
    250, 428, 669, 826, 973, 1105, 4765, 3593, 7, 819, 3644, 3723, 3974, 942, 4006, 3245,
    4765, 3593, 592, 593, 594, 3583, 3598, 4765, 3593, 4253, 3706, 4599, 400, 200, 920, 4756,
    4765, 3593, 220, 411, 3961, 4765, 3593, 4344, 4915, 4317, 422, 960, 4765, 3593, 4346, 4612,
    3947, 3946, 1130, 1129, 4610, 4609, 4563, 4562, 4319, 652, 424, 4607, 4765, 3593, 3966, 3964,
    3276, 3967, 3965, 4002, 3739, 314, 4542, 374, 4765, 3593, 216, 3426, 4269, 4765, 3593, 3764,
    3585, 226, 243, 3640, 3976, 4258, 4272, 4316, 4546, 4581, 3593, 390, 796, 4331, 4369, 4571,
    4765, 3593, 3773, 4252, 816, 3780, 4765, 3593, 4348, 4917, 197, 356, 4765, 3593, 3248, 3999,
    4760, 655, 3717, 3258, 803, 4825, 4826, 3970, 814, 27, 661, 3982, 1215, 4765, 3593, 4260,
    3246, 3955, 3593, 391, 626, 627, 3735, 3736, 3737, 3593, 43, 3452, 4911, 591, 4765, 3593,
    418, 963, 4832, 4765, 3593, 625, 391, 398, 399, 794, 807, 3457, 4765, 3593, 323, 3710,
    4759, 919, 4765, 3593, 0, 38, 49, 639, 776, 777, 778, 780, 787, 788, 799, 955,
    965, 1202, 1212, 3249, 3289, 3291, 3400, 3401, 3416, 3748, 3768, 3779, 3957, 4307, 4554, 4570,
    4836, 4765, 29, 25, 4321, 4009, 4765, 3593, 31, 44, 335, 336, 365, 634, 659, 640,
    642, 907, 950, 1069, 1075, 1232, 3437, 3776, 3777, 3979, 4232, 4340, 4343, 4765, 3593, 373,
    4323, 4765, 3593, 4328, 3761, 4264, 4765, 3593, 944, 945, 1101, 1102, 1092, 3636, 3725, 4007,
    4890, 4891, 4765, 3593, 4278, 4277, 4565, 4564, 4578, 231, 3743, 3744, 4297, 4298, 3987, 928,
    3647, 3593, 3248, 3433, 3999, 227, 4574, 3593, 34, 1152, 4341, 4918, 36, 3753, 3648, 3593,
    4286, 651, 650, 4591, 4586, 4590, 4588, 4589, 4587, 4765, 3593, 6, 201, 3749, 4765, 3593,
    903, 902, 4765, 3593, 773, 3758, 1162, 1132, 4765, 3593, 3632, 4291, 1156, 632, 4765, 3277,
    3279, 3280, 3278, 24, 211, 4361, 3995, 814, 3646, 3595, 4758, 4814, 383, 4816, 385, 4815,
    384, 905, 4765, 3593, 4276, 423, 3986, 3996, 3591, 3646, 3595, 4758, 958, 4283, 641, 4281,
    770, 3720, 3283, 3646, 3595, 4758, 42, 3705, 3591, 3646, 3595, 4758, 4364, 936, 3247, 3646,
    3595, 4758, 45, 3786, 3639, 4356, 4765, 3593, 1093, 1094, 3252, 3253, 802, 3594, 4534, 3962,
    4765, 3593, 1158, 1071, 4337, 3646, 3595, 4758, 4755, 1227, 608, 2, 313, 407, 4268, 4765,
    3593, 3588, 3439, 9, 601, 3440, 3441, 3798, 3797, 3988, 212, 3751, 4924, 4921, 4922, 4765,
    3593, 26, 4893, 1143, 3646, 3595, 4758, 409, 416, 3708, 617, 3646, 3595, 4758, 3770, 401,
    3971, 3774, 1140, 3980, 3646, 3595, 4758, 1147, 3969, 4246, 3646, 3595, 4758, 71, 73, 70,
    3593, 1134, 4305, 21, 4765, 3593, 3963, 818, 4765, 3593, 3642, 351, 4919, 332, 416, 3646,
    3595, 4758, 4021, 4336, 10, 4358, 3463, 820, 791, 792, 821, 4765, 3593, 326, 943, 344,
    4008, 4765, 3593, 22, 23, 72, 75, 205, 210, 217, 218, 223, 224, 238, 239, 248,
    249, 319, 325, 337, 352, 353, 426, 427, 596, 602, 637, 771, 808, 810, 904, 912,
    932, 933, 966, 1077, 1080, 1085, 1099, 1155, 1159, 1199, 1201, 1203, 1219, 1231, 1236, 3224,
    3225, 3228, 3237, 3240, 3241, 3242, 3269, 3287, 3458, 3464, 3465, 3466, 3587, 3600, 3638, 3726,
    3731, 3745, 3755, 3800, 3944, 4022, 4234, 4244, 4257, 4263, 4293, 4548, 4592, 4596, 4603, 4764,
    4822, 4830, 4976, 4983, 4986, 3589, 3590, 813, 4765, 3593, 923, 4302, 926, 192, 395, 3282,
    4765, 3593, 41, 372, 668, 1139, 1225, 1233, 3239, 3265, 3413, 3414, 3446, 3449, 4315, 4549,
    4550, 4552, 4553, 4813, 4835, 4013, 4579, 3451, 3263, 3261, 3747, 3442, 4265, 3264, 4015, 3445,
    1, 4765, 3764, 3585, 1223, 4765, 3593, 948, 4765, 3593, 3801, 3994, 380, 3722, 3593, 657,
    914, 913, 3997, 3593, 4367, 643, 4296, 951, 3998, 4005, 4765, 3593, 3248, 3433, 3999, 3593,
    34, 1152, 4341, 4918, 36, 35, 3753, 4765, 3593, 4287, 4288, 646, 647, 648, 653, 654,
    644, 4299, 4300, 649, 952, 953, 645, 3998, 4005, 4765, 3593, 33, 610, 3593, 375, 402,
    900, 3784, 3956, 4536, 4765, 3593, 370, 789, 3711, 783, 3582, 3634, 3267, 3791, 4337, 3646,
    3595, 4758, 4577, 4575, 656, 228, 230, 229, 4761, 4576, 3646, 3595, 4758, 662, 4245, 3591,
    3646, 3595, 4758, 50, 52, 53, 54, 55, 56, 57, 58, 59, 51, 3646, 3595, 4758,
    3411, 911, 376, 4365, 4885, 664, 3646, 3595, 4758, 345, 346, 347, 348, 3646, 3595, 4758,
    350, 408, 3646, 3595, 4758, 957, 193, 28, 3792, 4812, 3756, 3646, 3595, 4758, 4311, 4289,
    4312, 4765, 3593, 663, 3740, 4765, 3593, 665, 3742, 1104, 4765, 3593, 409, 416, 3708, 3460,
    3646, 3595, 4758, 3754, 4271, 3646, 3595, 4758, 3706, 362, 4598, 400, 200, 921, 3646, 3595,
    4758, 1226, 822, 3593, 61, 4313, 971, 817, 769, 397, 3593, 80, 81, 82, 3281, 1064,
    3593, 4237, 403, 3750, 377, 4765, 3593, 4235, 4823, 4569, 4531, 1087, 630, 4765, 3593, 611,
    214, 410, 3646, 3595, 4758, 4248, 3641, 3646, 3595, 4758, 4370, 69, 4261, 3709, 3646, 3593,
    3595, 4758, 3461, 636, 3787, 3785, 394, 3993, 5, 1098, 3788, 3593, 358, 604, 4765, 3593,
    3651, 3250, 4540, 62, 3593, 3767, 4765, 3593, 1095, 3282, 4245, 4765, 3593, 3733, 4829, 3593,
    40, 206, 235, 373, 413, 658, 660, 934, 1097, 3649, 4301, 4306, 4327, 4329, 4366, 4560,
    4912, 4765, 3593, 801, 815, 772, 4580, 3229, 3629, 3646, 4765, 3593, 1149, 3422, 3284, 421,
    48, 959, 199, 1218, 3646, 3595, 4758, 341, 797, 4320, 4827, 4828, 3646, 3595, 4758, 3988,
    212, 1234, 3968, 1235, 4765, 3593, 4018, 4019, 4017, 3591, 1133, 1100, 196, 4765, 3593, 4345,
    4611, 3945, 4608, 1128, 4318, 4765, 3593, 3989, 414, 3593, 388, 3712, 3592, 3630, 3713, 3596,
    4765, 3593, 1138, 1136, 1224, 245, 1078, 4765, 3593, 4360, 3412, 393, 4355, 47, 4352, 404,
    349, 242, 241, 3419, 774, 3790, 899, 343, 364, 800, 3651, 387, 386, 910, 3990, 4765,
    938, 4266, 1063, 1154, 1153, 1065, 3408, 198, 3960, 247, 3716, 638, 960, 3593, 812, 3724,
    4543, 1079, 3423, 3238, 1145, 598, 599, 327, 3434, 3431, 3580, 3734, 908, 74, 39, 209,
    321, 406, 417, 600, 906, 1086, 1091, 1146, 1148, 3227, 3236, 3288, 3292, 3430, 3448, 3586,
    3633, 3714, 3954, 4249, 4279, 4280, 4326, 4342, 4545, 4831, 4904, 4910, 907, 4007, 4273, 4289,
    4572, 4763, 4765, 3593, 1161, 4765, 3593, 4335, 4334, 918, 917, 3593, 942, 4006, 3245, 4765,
    3593, 4346, 4612, 3947, 3946, 1130, 1129, 4610, 4609, 4563, 4562, 4319, 652, 424, 4607, 4765,
    3593, 3966, 3964, 3276, 3967, 3965, 3764, 3585, 226, 392, 425, 915, 916, 3406, 4238, 4332,
    4362, 4765, 3593, 368, 3597, 4330, 4765, 3593, 3719, 3718, 3258, 805, 804, 4825, 4826, 3970,
    814, 27, 661, 3982, 1217, 1216, 3646, 3595, 625, 391, 398, 399, 794, 807, 3457, 4765,
    3593, 323, 3710, 4759, 0, 38, 49, 639, 776, 777, 778, 780, 787, 788, 799, 955,
    965, 1202, 1212, 3249, 3289, 3291, 3400, 3401, 3416, 3748, 3768, 3779, 3957, 4307, 4554, 4570,
    4836, 4765, 77, 40, 79, 195, 246, 336, 633, 1076, 1084, 3579, 3584, 3756, 3741, 4231,
    4561, 4753, 4765, 3593, 4278, 4277, 4565, 4564, 4578, 231, 3743, 3744, 4297, 4298, 3987, 928,
    3647, 3593, 3248, 3433, 3999, 227, 4574, 3593, 34, 1152, 4341, 4918, 36, 3753, 3648, 3593,
    4286, 651, 650, 4591, 4586, 4590, 4588, 4589, 4587, 4765, 3593, 6, 201, 3749, 1138, 1137,
    1224, 1078, 4765, 3593, 3988, 212, 3751, 4924, 4921, 4922, 4765, 3593, 981, 980, 4793, 3614,
    847, 3864, 1196, 1164, 4793, 3614, 3375, 3378, 3379, 3377, 114, 276, 4849, 500, 4851, 502,
    4850, 501, 989, 4793, 3614, 4512, 3909, 3670, 4768, 156, 4793, 3614, 1115, 1116, 3330, 3331,
    878, 3615, 4624, 4026, 3684, 3616, 4779, 4769, 3200, 711, 757, 3935, 4780, 4793, 3614, 3665,
    4199, 4503, 4780, 4793, 3614, 3931, 3930, 4171, 277, 3858, 4961, 4951, 4952, 4793, 3614, 175,
    4484, 174, 3614, 1166, 4451, 112, 3616, 4779, 4034, 889, 3684, 3616, 4779, 514, 4051, 3924,
    4438, 303, 308, 4465, 4988, 3614, 1194, 4793, 3614, 3294, 3859, 3497, 4508, 3892, 3903, 280,
    3933, 3697, 3923, 104, 4518, 3577, 103, 4517, 3576, 894, 855, 856, 895, 4793, 3614, 560,
    4424, 4793, 3614, 439, 1031, 455, 563, 4793, 3614, 22, 23, 72, 75, 205, 210, 217,
    218, 223, 224, 238, 239, 248, 249, 319, 325, 337, 352, 353, 426, 427, 596, 602,
    637, 771, 808, 810, 904, 912, 932, 933, 966, 1077, 1080, 1085, 1099, 1155, 1159, 1199,
    1201, 1203, 1219, 1231, 1236, 3224, 3225, 3228, 3237, 3240, 3241, 3242, 3269, 3287, 3458, 3464,
    3465, 3466, 3587, 3600, 3638, 3726, 3731, 3745, 3755, 3800, 3944, 4022, 4234, 4244, 4257, 4263,
    4293, 4548, 4592, 4596, 4603, 4764, 4822, 4830, 4976, 4983, 4986, 3608, 883, 4793, 3614, 1015,
    4450, 1018, 251, 527, 3390, 4793, 3614, 133, 765, 851, 873, 1187, 3188, 3243, 3360, 3489,
    3491, 3886, 3900, 1057, 4661, 4671, 4672, 4883, 4793, 3614, 3186, 4793, 3614, 1040, 4793, 3614,
    4223, 4040, 3693, 4226, 4793, 3614, 4529, 4444, 4203, 4210, 4793, 3614, 124, 718, 4793, 3614,
    490, 541, 978, 3904, 4630, 4793, 3614, 3340, 3884, 4023, 4793, 3614, 1113, 4183, 4186, 4187,
    4184, 4185, 3684, 4793, 3614, 4948, 4793, 3614, 4462, 4436, 4463, 4793, 3614, 117, 119, 283,
    451, 467, 488, 533, 537, 984, 1182, 3561, 3806, 3937, 4739, 4774, 864, 880, 4793, 3614,
    760, 3840, 4793, 3614, 761, 3841, 1127, 4793, 3614, 120, 4212, 4392, 4793, 3614, 3808, 4973,
    4503, 4793, 3614, 4617, 443, 709, 997, 4793, 3614, 3195, 897, 3614, 168, 4466, 4793, 3614,
    887, 836, 531, 3614, 3388, 1106, 3614, 3185, 4410, 4156, 4160, 4793, 3614, 4376, 4854, 4691,
    4617, 1114, 736, 4793, 3614, 4230, 4496, 3575, 740, 465, 700, 3684, 3616, 4779, 3569, 3571,
    3570, 4793, 3614, 3699, 3332, 4635, 173, 4793, 3614, 1121, 3390, 4391, 4793, 3614, 3837, 4867,
    3614, 993, 4436, 4700, 4785, 4431, 4793, 3614, 874, 886, 846, 4725, 3234, 3657, 4793, 3614,
    580, 160, 3910, 3908, 526, 744, 4189, 3614, 4171, 277, 3214, 4038, 3223, 4793, 3614, 1165,
    1126, 255, 4793, 3614, 858, 3318, 4455, 4793, 3614, 4181, 570, 3614, 3194, 4065, 3832, 3614,
    511, 3823, 3662, 3824, 3617, 4793, 3614, 4520, 3483, 523, 4510, 159, 4504, 4413, 549, 461,
    306, 305, 4793, 3614, 1195, 4793, 3614, 4493, 4492, 1014, 1013, 3614, 812, 3724, 4543, 1079,
    3423, 3238, 1145, 598, 599, 327, 3434, 3431, 3580, 3734, 908, 74, 3430, 4326, 417, 1086,
    4249, 39, 3236, 3448, 321, 3954, 4342, 1148, 3586, 3714, 3227, 4904, 406, 4831, 906, 3633,
    4279, 4910, 4545, 1146, 600, 3288, 3292, 209, 1091, 4280, 1030, 4211, 4793, 3614, 454, 3663,
    3664, 4629, 4793, 3614, 1019, 3683, 4481, 4793, 3614, 726, 521, 512, 513, 433, 3813, 4780,
    3328, 3492, 4697, 763, 850, 4674, 129, 3398, 3857, 4456, 161, 4881, 4033, 4780, 3834, 3341,
    3467, 4857, 4858, 885, 116, 759, 4146, 181, 132, 79, 254, 311, 450, 739, 1107, 1112,
    3601, 3603, 3863, 3842, 4372, 4676, 4753, 4793, 3614, 3194, 4065, 3614, 4873, 4874, 4876, 4875,
    4877, 4878, 4793, 3614, 4434, 4433, 4685, 4684, 4704, 286, 3843, 3844, 4445, 4446, 4154, 1023,
    3685, 3614, 1024, 4444, 4529, 3845, 4793, 3614, 4171, 277, 3858, 4961, 4951, 4952, 4793, 3614,
    552, 4626, 4793, 3614, 4487, 1009, 4387, 522, 589, 4522, 3482, 1006, 4793, 3614, 478, 4494,
    3618, 4793, 3614, 4970, 4972, 4793, 3614,
};

inline constexpr ClassRow kClasses[kClassCount] = {
    {2706, 2707, kNoSuperclass, 0, 0}, {2040, 2041, 0, 0, 0}, {1665, 1668, 1, 0, 0},
    {1407, 1408, 2, 0, 0}, {1526, 1527, 3, 0, 2}, {1240, 1241, 4, 2, 0},
    {2729, 2730, kNoSuperclass, 2, 4}, {2226, 2227, 6, 6, 0}, {2225, 2228, 7, 6, 1},
    {1595, 1598, 8, 7, 0}, {1242, 1243, 9, 7, 1}, {1248, 1249, 8, 8, 1},
    {1250, 1251, kNoSuperclass, 9, 3}, {3072, 3073, 7, 12, 2}, {3074, 3075, 13, 14, 2},
    {1856, 1857, 14, 16, 1}, {1735, 1736, 15, 17, 0}, {1731, 1732, 16, 17, 0},
    {1255, 1257, 17, 17, 1}, {1258, 1259, kNoSuperclass, 18, 3}, {1739, 1741, 16, 21, 0},
    {1966, 1967, 20, 21, 0}, {1270, 1272, 21, 21, 1}, {1998, 2000, 20, 22, 0},
    {1278, 1280, 23, 22, 1}, {1866, 1867, 20, 23, 0}, {1281, 1283, 25, 23, 1},
    {1284, 1286, 17, 24, 1}, {1776, 1777, 1, 25, 1}, {1702, 1703, 28, 26, 0},
    {1289, 1290, 29, 26, 0}, {2389, 2394, 8, 26, 2}, {1291, 1298, 31, 28, 0},
    {2916, 2917, 0, 28, 3}, {1299, 1300, 33, 31, 0}, {1292, 1293, 34, 31, 0},
    {1294, 1295, 1, 31, 2}, {1296, 1297, 34, 33, 2}, {1301, 1302, 1, 35, 2},
    {1303, 1304, 34, 37, 0}, {1305, 1306, 34, 37, 0}, {1307, 1308, 34, 37, 0},
    {1309, 1310, kNoSuperclass, 37, 4}, {1311, 1312, kNoSuperclass, 41, 6}, {1313, 1314, kNoSuperclass, 47, 5},
    {1315, 1318, kNoSuperclass, 52, 7}, {1316, 1317, kNoSuperclass, 59, 3}, {1319, 1320, kNoSuperclass, 62, 2},
    {1321, 1322, kNoSuperclass, 64, 4}, {2401, 2402, kNoSuperclass, 68, 2}, {1326, 1327, 49, 70, 1},
    {1328, 1329, 49, 71, 1}, {1332, 1333, 50, 72, 1}, {2057, 2058, 8, 73, 0},
    {1338, 1339, 53, 73, 9}, {2276, 2277, 49, 82, 1}, {2077, 2078, 55, 83, 5},
    {1340, 1341, 56, 88, 4}, {2315, 2318, 1, 92, 1}, {1366, 1367, 58, 93, 1},
    {1368, 1369, 58, 94, 1}, {1370, 1371, 58, 95, 2}, {1372, 1374, 3, 97, 5},
    {1843, 1853, 31, 102, 1}, {1418, 1423, 63, 103, 0}, {1375, 1376, 64, 103, 0},
    {1431, 1432, 15, 103, 0}, {1377, 1379, 66, 103, 1}, {1381, 1382, 62, 104, 0},
    {2958, 2960, kNoSuperclass, 104, 4}, {1383, 1384, 69, 108, 2}, {1653, 1654, 1, 110, 1},
    {1385, 1386, 71, 111, 3}, {1389, 1391, 25, 114, 1}, {1395, 1396, 1, 115, 3},
    {1392, 1393, 74, 118, 0}, {1397, 1398, kNoSuperclass, 118, 1}, {1399, 1400, 76, 119, 6},
    {1401, 1402, 76, 125, 3}, {1403, 1404, 76, 128, 6}, {1405, 1406, 79, 134, 1},
    {2926, 2931, 1, 135, 0}, {1409, 1410, 81, 135, 0}, {1411, 1412, 1, 135, 4},
    {2059, 2060, 1, 139, 2}, {1413, 1414, 84, 141, 1}, {2820, 2821, 31, 142, 2},
    {1417, 1433, 86, 144, 3}, {1419, 1420, 64, 147, 0}, {1424, 1425, 88, 147, 0},
    {1426, 1427, 64, 147, 1}, {1428, 1430, 66, 148, 1}, {1434, 1435, 86, 149, 1},
    {1444, 1445, 55, 150, 6}, {1974, 1976, 20, 156, 0}, {1449, 1451, 94, 156, 1},
    {1989, 1991, 20, 157, 0}, {1452, 1454, 96, 157, 1}, {1455, 1457, 96, 158, 1},
    {1458, 1459, kNoSuperclass, 159, 3}, {2333, 2336, 1, 162, 0}, {1460, 1461, 100, 162, 1},
    {1462, 1471, 1, 163, 4}, {1463, 1464, 102, 167, 0}, {1465, 1466, 103, 167, 1},
    {1467, 1468, 102, 168, 1}, {1469, 1470, 105, 169, 2}, {1472, 1473, 51, 171, 1},
    {1942, 1945, 63, 172, 0}, {1946, 1947, 108, 172, 0}, {1798, 1799, 109, 172, 1},
    {1474, 1475, 110, 173, 2}, {1482, 1484, 25, 175, 1}, {1544, 1545, 2, 176, 1},
    {1485, 1486, 113, 177, 1}, {1489, 1490, 55, 178, 1}, {1487, 1488, 115, 179, 1},
    {1491, 1492, kNoSuperclass, 180, 4}, {1493, 1494, kNoSuperclass, 184, 3}, {1495, 1496, kNoSuperclass, 187, 2},
    {1499, 1502, kNoSuperclass, 189, 1}, {1500, 1501, kNoSuperclass, 190, 1}, {1896, 1897, kNoSuperclass, 191, 3},
    {1503, 1504, 122, 194, 1}, {3043, 3044, 0, 195, 0}, {1546, 1547, 124, 195, 1},
    {1505, 1506, 125, 196, 0}, {1510, 1512, 25, 196, 1}, {1515, 1516, kNoSuperclass, 197, 1},
    {1513, 1514, 128, 198, 3}, {1517, 1518, 64, 201, 0}, {1519, 1521, 66, 201, 1},
    {2419, 2432, kNoSuperclass, 202, 2}, {1524, 1525, 132, 204, 2}, {1528, 1529, 1, 206, 3},
    {1530, 1531, 49, 209, 2}, {1985, 1986, 20, 211, 0}, {1534, 1536, 136, 211, 1},
    {1537, 1539, 25, 212, 1}, {1540, 1543, 53, 213, 0}, {1541, 1542, 9, 213, 2},
    {1553, 1554, kNoSuperclass, 215, 0}, {1550, 1551, 141, 215, 2}, {1557, 1558, 141, 217, 2},
    {1555, 1556, 143, 219, 3}, {1559, 1560, 141, 222, 3}, {1561, 1562, 141, 225, 2},
    {1566, 1572, kNoSuperclass, 227, 7}, {1567, 1568, kNoSuperclass, 234, 5}, {1569, 1570, kNoSuperclass, 239, 2},
    {1576, 1578, kNoSuperclass, 241, 4}, {2712, 2714, 8, 245, 0}, {1587, 1588, 151, 245, 4},
    {1581, 1582, 152, 249, 0}, {1583, 1584, 152, 249, 2}, {1585, 1586, 152, 251, 0},
    {2220, 2221, kNoSuperclass, 251, 2}, {1593, 1594, 156, 253, 1}, {1601, 1603, 17, 254, 1},
    {1604, 1605, 156, 255, 2}, {1606, 1608, 25, 257, 1}, {1611, 1613, 25, 258, 1},
    {1614, 1615, kNoSuperclass, 259, 3}, {1621, 1622, 9, 262, 0}, {1631, 1632, 9, 262, 8},
    {1635, 1636, 43, 270, 2}, {1642, 1643, 64, 272, 1}, {1644, 1646, 66, 273, 1},
    {1647, 1648, 55, 274, 12}, {1649, 1650, 55, 286, 9}, {1651, 1652, 152, 295, 0},
    {2790, 2791, 1, 295, 0}, {1655, 1656, 171, 295, 1}, {1658, 1659, kNoSuperclass, 296, 5},
    {1660, 1661, 64, 301, 0}, {1662, 1664, 66, 301, 1}, {1666, 1667, 82, 302, 3},
    {2378, 2381, kNoSuperclass, 305, 1}, {1669, 1676, 177, 306, 3}, {1670, 1673, kNoSuperclass, 309, 2},
    {1671, 1672, kNoSuperclass, 311, 3}, {1674, 1675, kNoSuperclass, 314, 2}, {1680, 1682, 21, 316, 1},
    {1684, 1685, kNoSuperclass, 317, 2}, {1686, 1687, 1, 319, 2}, {1688, 1689, 49, 321, 3},
    {1690, 1694, kNoSuperclass, 324, 3}, {1691, 1692, kNoSuperclass, 327, 2}, {1697, 1698, 29, 329, 0},
    {1778, 1779, kNoSuperclass, 329, 4}, {1699, 1700, 189, 333, 0}, {1701, 1704, 35, 333, 0},
    {3000, 3001, 40, 333, 1}, {1705, 1706, 192, 334, 1}, {1708, 1709, 189, 335, 0},
    {1710, 1711, kNoSuperclass, 335, 7}, {1712, 1713, 1, 342, 1}, {1847, 1848, 63, 343, 0},
    {1717, 1718, 197, 343, 0}, {1849, 1850, 15, 343, 0}, {1719, 1720, 199, 343, 0},
    {1733, 1734, 63, 343, 0}, {1737, 1738, 201, 343, 0}, {1724, 1725, 202, 343, 0},
    {1726, 1728, 20, 343, 1}, {1729, 1730, 201, 344, 1}, {2349, 2351, 31, 345, 0},
    {1742, 1745, 206, 345, 1}, {1748, 1749, kNoSuperclass, 346, 3}, {1750, 1751, kNoSuperclass, 349, 17},
    {1752, 1753, kNoSuperclass, 366, 3}, {1754, 1755, 122, 369, 0}, {1759, 1760, 64, 369, 2},
    {2424, 2425, 6, 371, 0}, {2440, 2441, 213, 371, 0}, {1763, 1764, 214, 371, 11},
    {1769, 1770, 214, 382, 5}, {1772, 1774, 14, 387, 4}, {2360, 2361, kNoSuperclass, 391, 1},
    {2354, 2355, 218, 392, 0}, {1780, 1781, 219, 392, 0}, {2356, 2357, 218, 392, 0},
    {1782, 1783, 221, 392, 0}, {2368, 2369, 218, 392, 0}, {1784, 1785, 223, 392, 0},
    {1786, 1788, 94, 392, 1}, {1789, 1791, 96, 393, 1}, {2003, 2004, 20, 394, 0},
    {1792, 1794, 227, 394, 1}, {1795, 1800, 124, 395, 2}, {1796, 1797, 229, 397, 2},
    {2146, 2147, 124, 399, 0}, {1801, 1802, 231, 399, 1}, {1803, 1805, 23, 400, 1},
    {1964, 1965, 202, 401, 0}, {1807, 1809, 234, 401, 2}, {1994, 1995, 20, 403, 0},
    {1810, 1812, 236, 403, 1}, {1813, 1815, 25, 404, 1}, {1816, 1818, 23, 405, 1},
    {1821, 1823, 25, 406, 1}, {1824, 1826, 21, 407, 1}, {1868, 1869, 214, 408, 2},
    {1830, 1831, 242, 410, 8}, {2972, 2977, 53, 418, 0}, {1834, 1835, 244, 418, 0},
    {1836, 1837, 63, 418, 0}, {1844, 1845, 63, 418, 2}, {1854, 1855, 214, 420, 2},
    {1858, 1859, 81, 422, 1}, {1860, 1861, 113, 423, 2}, {1862, 1863, 55, 425, 2},
    {1864, 1865, 202, 427, 0}, {1877, 1878, 43, 427, 3}, {1880, 1881, 63, 430, 0},
    {1883, 1884, 9, 430, 0}, {1886, 1888, 25, 430, 1}, {1889, 1891, 25, 431, 1},
    {2180, 2181, kNoSuperclass, 432, 1}, {1892, 1893, 258, 433, 3}, {1898, 1899, 122, 436, 0},
    {1902, 1903, 122, 436, 0}, {1904, 1905, 122, 436, 0}, {1906, 1907, 122, 436, 0},
    {2961, 2962, 171, 436, 2}, {1908, 1909, 264, 438, 2}, {1910, 1915, 124, 440, 1},
    {1911, 1912, 1, 441, 1}, {1913, 1914, 124, 442, 2}, {1916, 1917, 268, 444, 0},
    {1918, 1919, 266, 444, 2}, {2156, 2157, 171, 446, 1}, {1920, 1921, 271, 447, 0},
    {1922, 1923, 271, 447, 1}, {2849, 2850, kNoSuperclass, 448, 1}, {1924, 1925, 274, 449, 6},
    {1934, 1936, 136, 455, 1}, {1938, 1939, 197, 456, 0}, {1940, 1941, 199, 456, 0},
    {1943, 1944, 108, 456, 0}, {1948, 1951, 177, 456, 1}, {1949, 1950, 1, 457, 5},
    {1952, 1953, 1, 462, 1}, {1954, 1955, 1, 463, 3}, {1956, 1958, 227, 466, 1},
    {1961, 1963, 23, 467, 1}, {1972, 1973, 202, 468, 0}, {1977, 1979, 17, 468, 1},
    {1980, 1982, 21, 469, 1}, {1983, 1984, 202, 470, 0}, {1987, 1988, 202, 470, 0},
    {1992, 1993, 202, 470, 0}, {1996, 1997, 202, 470, 0}, {2001, 2002, 202, 470, 0},
    {2005, 2006, 214, 470, 15}, {2009, 2010, 64, 485, 1}, {2012, 2013, 258, 486, 4},
    {2014, 2015, 63, 490, 0}, {2016, 2017, 15, 490, 0}, {2023, 2024, 9, 490, 0},
    {2025, 2027, 298, 490, 1}, {2028, 2030, 23, 491, 1}, {2031, 2032, 258, 492, 3},
    {2403, 2404, kNoSuperclass, 495, 2}, {2033, 2034, 303, 497, 5}, {2044, 2045, 1, 502, 1},
    {2035, 2036, 305, 503, 0}, {2703, 2704, kNoSuperclass, 503, 2}, {2038, 2039, 307, 505, 4},
    {2042, 2043, 308, 509, 4}, {2047, 2050, 31, 513, 3}, {2048, 2049, kNoSuperclass, 516, 3},
    {2229, 2230, kNoSuperclass, 519, 0}, {2055, 2056, 312, 519, 2}, {2064, 2066, 25, 521, 1},
    {2069, 2071, 25, 522, 1}, {2075, 2076, 258, 523, 5}, {2079, 2080, 69, 528, 1},
    {2082, 2083, 53, 529, 6}, {3033, 3035, kNoSuperclass, 535, 8}, {2085, 2086, 319, 543, 1},
    {2087, 2088, kNoSuperclass, 544, 2}, {2092, 2094, 94, 546, 1}, {2095, 2096, 55, 547, 8},
    {2097, 2098, 152, 555, 1}, {2099, 2101, 23, 556, 1}, {2107, 2108, kNoSuperclass, 557, 5},
    {2109, 2110, 122, 562, 0}, {2112, 2113, kNoSuperclass, 562, 3}, {2117, 2119, 23, 565, 1},
    {2120, 2121, kNoSuperclass, 566, 2}, {2122, 2129, 1, 568, 4}, {2123, 2124, 331, 572, 0},
    {2125, 2126, 331, 572, 1}, {2127, 2128, 331, 573, 6}, {2130, 2131, 331, 579, 5},
    {2132, 2133, 335, 584, 4}, {2134, 2137, 2, 588, 2}, {2138, 2139, 29, 590, 0},
    {2141, 2142, 312, 590, 2}, {2143, 2144, kNoSuperclass, 592, 5}, {2162, 2163, 0, 597, 2},
    {2164, 2171, kNoSuperclass, 599, 1}, {2165, 2166, kNoSuperclass, 600, 2}, {2395, 2396, kNoSuperclass, 602, 3},
    {2167, 2168, 344, 605, 1}, {2172, 2173, kNoSuperclass, 606, 3}, {2174, 2175, kNoSuperclass, 609, 2},
    {2176, 2177, kNoSuperclass, 611, 4}, {2178, 2179, kNoSuperclass, 615, 1}, {2182, 2183, kNoSuperclass, 616, 2},
    {2190, 2191, 258, 618, 5}, {2184, 2185, 351, 623, 6}, {2186, 2187, 277, 629, 2},
    {2188, 2189, 278, 631, 0}, {2192, 2193, 351, 631, 7}, {2194, 2195, 64, 638, 0},
    {2196, 2198, 66, 638, 1}, {2199, 2203, 147, 639, 3}, {2209, 2210, kNoSuperclass, 642, 1},
    {2212, 2214, 25, 643, 1}, {2387, 2388, 8, 644, 0}, {2989, 2990, 361, 644, 5},
    {2217, 2218, 362, 649, 3}, {2234, 2236, 147, 652, 4}, {2246, 2247, 11, 656, 1},
    {2249, 2250, 2, 657, 3}, {2251, 2252, 2, 660, 4}, {2253, 2254, 1, 664, 1},
    {2255, 2256, 125, 665, 0}, {2257, 2258, 109, 665, 0}, {2259, 2260, 258, 665, 9},
    {2261, 2262, 362, 674, 1}, {2263, 2264, kNoSuperclass, 675, 5}, {2265, 2266, kNoSuperclass, 680, 4},
    {2267, 2268, 229, 684, 2}, {2271, 2273, 23, 686, 1}, {2274, 2275, kNoSuperclass, 687, 8},
    {2278, 2279, 124, 695, 1}, {2280, 2281, 9, 696, 1}, {2285, 2286, 214, 697, 5},
    {2288, 2289, 9, 702, 1}, {2290, 2293, kNoSuperclass, 703, 8}, {2291, 2292, kNoSuperclass, 711, 3},
    {2299, 2300, kNoSuperclass, 714, 2}, {2296, 2297, 384, 716, 4}, {2301, 2302, 384, 720, 1},
    {2303, 2305, 64, 721, 2}, {2307, 2309, 94, 723, 1}, {2310, 2312, 96, 724, 1},
    {2313, 2314, 69, 725, 4}, {2321, 2322, 1, 729, 2}, {2319, 2320, 391, 731, 1},
    {2323, 2324, 249, 732, 0}, {2325, 2326, 64, 732, 0}, {2327, 2329, 66, 732, 1},
    {2339, 2340, 100, 733, 2}, {2341, 2342, 100, 735, 3}, {2343, 2344, 231, 738, 1},
    {2345, 2346, 84, 739, 2}, {2347, 2348, 3, 741, 1}, {2352, 2353, 19, 742, 7},
    {2364, 2365, 218, 749, 0}, {2358, 2359, 402, 749, 0}, {2362, 2363, 402, 749, 0},
    {2366, 2367, 402, 749, 0}, {2370, 2371, kNoSuperclass, 749, 4}, {2374, 2375, 406, 753, 4},
    {2379, 2380, kNoSuperclass, 757, 1}, {2384, 2385, 361, 758, 3}, {2390, 2391, 344, 761, 0},
    {2399, 2400, 258, 761, 4}, {2406, 2407, 8, 765, 4}, {2408, 2409, 9, 769, 3},
    {2410, 2411, 9, 772, 2}, {2415, 2416, 35, 774, 0}, {2417, 2418, 279, 774, 0},
    {2777, 2778, 132, 774, 0}, {2420, 2421, 417, 774, 3}, {2422, 2423, kNoSuperclass, 777, 4},
    {2426, 2427, kNoSuperclass, 781, 5}, {2428, 2429, 417, 786, 2}, {2430, 2431, kNoSuperclass, 788, 3},
    {2435, 2436, 417, 791, 2}, {2437, 2438, 417, 793, 2}, {2439, 2442, 214, 795, 1},
    {2443, 2444, 417, 796, 2}, {2446, 2447, 417, 798, 5}, {2448, 2450, 21, 803, 1},
    {2451, 2453, 31, 804, 2}, {2457, 2459, 136, 806, 1}, {2463, 2464, 386, 807, 1},
    {2465, 2466, 386, 808, 1}, {2467, 2468, 386, 809, 1}, {2470, 2471, 386, 810, 1},
    {2472, 2473, 386, 811, 1}, {2474, 2475, 386, 812, 1}, {2476, 2477, 29, 813, 0},
    {2478, 2479, 64, 813, 1}, {2480, 2482, 66, 814, 1}, {2483, 2489, 64, 815, 1},
    {2484, 2485, 64, 816, 0}, {2486, 2488, 66, 816, 1}, {2491, 2492, 68, 817, 1},
    {2495, 2496, 55, 818, 2}, {2493, 2494, 444, 820, 3}, {2497, 2498, 71, 823, 3},
    {2499, 2500, 82, 826, 7}, {2519, 2520, kNoSuperclass, 833, 4}, {2522, 2523, 319, 837, 2},
    {2524, 2525, kNoSuperclass, 839, 6}, {2526, 2527, 214, 845, 2}, {2532, 2533, 88, 847, 1},
    {2528, 2529, 452, 848, 5}, {2534, 2535, 452, 853, 8}, {2698, 2699, 6, 861, 0},
    {2634, 2635, 455, 861, 2}, {2540, 2545, 456, 863, 0}, {2552, 2557, 455, 863, 2},
    {2564, 2565, 458, 865, 1}, {2560, 2561, 459, 866, 1}, {2562, 2563, 458, 867, 2},
    {2566, 2567, 458, 869, 1}, {2568, 2569, 458, 870, 2}, {2570, 2571, 458, 872, 1},
    {2572, 2573, 459, 873, 0}, {2574, 2575, 458, 873, 1}, {2578, 2589, 455, 874, 1},
    {2579, 2580, 467, 875, 1}, {2581, 2582, 467, 876, 1}, {2583, 2584, 467, 877, 1},
    {2585, 2586, 467, 878, 2}, {2587, 2588, 467, 880, 1}, {2590, 2591, 467, 881, 1},
    {2592, 2593, 467, 882, 1}, {2594, 2595, 467, 883, 3}, {2600, 2603, 455, 886, 0},
    {2601, 2602, 476, 886, 3}, {2604, 2605, 477, 889, 4}, {2606, 2607, 476, 893, 2},
    {2608, 2609, 476, 895, 3}, {2610, 2611, 476, 898, 2}, {2612, 2613, 476, 900, 2},
    {2614, 2615, 476, 902, 6}, {2616, 2617, 483, 908, 1}, {2618, 2619, 477, 909, 2},
    {2620, 2621, 476, 911, 2}, {2630, 2631, 476, 913, 2}, {2632, 2633, 476, 915, 2},
    {2636, 2641, 455, 917, 1}, {2637, 2638, 489, 918, 1}, {2639, 2640, 489, 919, 1},
    {2642, 2643, 476, 920, 2}, {2644, 2645, 476, 922, 2}, {2648, 2649, 476, 924, 5},
    {2654, 2659, 456, 929, 0}, {2670, 2671, 461, 929, 0}, {2672, 2673, 490, 929, 1},
    {2676, 2677, 476, 930, 2}, {2678, 2679, 476, 932, 2}, {2682, 2683, 459, 934, 0},
    {2686, 2687, 476, 934, 4}, {2688, 2689, 476, 938, 2}, {2690, 2691, 476, 940, 5},
    {2694, 2695, 476, 945, 2}, {2700, 2701, kNoSuperclass, 947, 2}, {2702, 2705, kNoSuperclass, 949, 4},
    {2708, 2709, kNoSuperclass, 953, 2}, {2715, 2716, 264, 955, 2}, {2718, 2719, 303, 957, 5},
    {2720, 2721, 71, 962, 2}, {2722, 2723, 71, 964, 2}, {2726, 2727, 64, 966, 1},
    {2731, 2732, 110, 967, 1}, {2733, 2734, 444, 968, 1}, {2736, 2737, 156, 969, 2},
    {2741, 2743, 23, 971, 1}, {2744, 2745, 9, 972, 18}, {2746, 2747, kNoSuperclass, 990, 3},
    {2748, 2749, kNoSuperclass, 993, 6}, {2751, 2752, 1, 999, 3}, {2755, 2757, 17, 1002, 1},
    {2759, 2763, 9, 1003, 2}, {2760, 2761, 214, 1005, 4}, {2765, 2766, kNoSuperclass, 1009, 5},
    {2767, 2768, 506, 1014, 0}, {2769, 2770, 525, 1014, 0}, {2771, 2772, 1, 1014, 1},
    {2781, 2782, 86, 1015, 5}, {2783, 2784, 64, 1020, 1}, {2785, 2787, 66, 1021, 1},
    {2788, 2789, 274, 1022, 3}, {2792, 2793, 214, 1025, 3}, {2795, 2796, 214, 1028, 3},
    {2797, 2803, 86, 1031, 2}, {2800, 2802, 25, 1033, 1}, {2804, 2807, 9, 1034, 5},
    {2811, 2812, 214, 1039, 10}, {2822, 2823, 15, 1049, 0}, {2813, 2815, 538, 1049, 1},
    {2824, 2825, 71, 1050, 1}, {2828, 2830, 23, 1051, 1}, {2831, 2837, 64, 1052, 1},
    {2832, 2833, 64, 1053, 4}, {2834, 2836, 66, 1057, 1}, {2844, 2845, 31, 1058, 2},
    {2842, 2843, 545, 1060, 2}, {2846, 2847, 244, 1062, 4}, {2859, 2860, 31, 1066, 0},
    {2848, 2851, 548, 1066, 1}, {2852, 2853, 549, 1067, 0}, {2885, 2886, 548, 1067, 0},
    {2854, 2855, 551, 1067, 1}, {2856, 2857, 552, 1068, 0}, {2861, 2862, 546, 1068, 1},
    {2863, 2864, 554, 1069, 2}, {2865, 2868, kNoSuperclass, 1071, 1}, {2866, 2867, 53, 1072, 5},
    {2881, 2882, 556, 1077, 0}, {2869, 2870, 558, 1077, 6}, {2871, 2872, 558, 1083, 3},
    {2873, 2876, 558, 1086, 6}, {2874, 2875, 561, 1092, 1}, {2877, 2878, 558, 1093, 6},
    {2879, 2880, 563, 1099, 1}, {2883, 2884, 558, 1100, 3}, {2887, 2888, 546, 1103, 1},
    {2889, 2890, 566, 1104, 2}, {2891, 2892, 546, 1106, 0}, {2893, 2894, 549, 1106, 0},
    {2899, 2900, 545, 1106, 0}, {2895, 2896, 570, 1106, 0}, {2897, 2898, 304, 1106, 16},
    {2901, 2902, 53, 1122, 3}, {2903, 2904, 572, 1125, 4}, {2905, 2906, 549, 1129, 0},
    {2907, 2908, 551, 1129, 2}, {2909, 2910, 576, 1131, 2}, {2912, 2913, 28, 1133, 0},
    {2914, 2915, 506, 1133, 0}, {2918, 2919, 579, 1133, 0}, {2920, 2921, 152, 1133, 2},
    {2924, 2925, 229, 1135, 1}, {2927, 2928, 264, 1136, 4}, {2965, 2966, 81, 1140, 2},
    {2932, 2933, 584, 1142, 2}, {2934, 2935, 584, 1144, 1}, {2942, 2943, 177, 1145, 2},
    {2944, 2945, kNoSuperclass, 1147, 4}, {2948, 2949, kNoSuperclass, 1151, 2}, {2952, 2953, kNoSuperclass, 1153, 1},
    {2950, 2951, 590, 1154, 8}, {2956, 2957, kNoSuperclass, 1162, 1}, {2963, 2964, 171, 1163, 5},
    {2967, 2969, 21, 1168, 1}, {2970, 2971, 177, 1169, 1}, {2975, 2976, 298, 1170, 0},
    {2978, 2979, 55, 1170, 10}, {2980, 2981, kNoSuperclass, 1180, 2}, {2982, 2983, kNoSuperclass, 1182, 2},
    {2986, 2988, 236, 1184, 1}, {2993, 2994, 19, 1185, 5}, {2995, 2998, 452, 1190, 8},
    {2996, 2997, 452, 1198, 0}, {3002, 3003, 1, 1198, 3}, {3004, 3005, 604, 1201, 2},
    {3007, 3012, 177, 1203, 3}, {3008, 3009, 223, 1206, 5}, {3010, 3011, kNoSuperclass, 1211, 2},
    {3013, 3014, kNoSuperclass, 1213, 7}, {3015, 3016, kNoSuperclass, 1220, 5}, {3021, 3024, kNoSuperclass, 1225, 0},
    {3022, 3023, 611, 1225, 2}, {3025, 3026, 611, 1227, 1}, {3027, 3028, kNoSuperclass, 1228, 1},
    {3031, 3032, 258, 1229, 4}, {3036, 3037, kNoSuperclass, 1233, 2}, {3038, 3039, 9, 1235, 3},
    {3041, 3042, kNoSuperclass, 1238, 1}, {3045, 3046, 525, 1239, 0}, {3049, 3051, 25, 1239, 1},
    {3053, 3054, 63, 1240, 3}, {3055, 3057, 15, 1243, 1}, {3058, 3059, 55, 1244, 4},
    {3062, 3063, 3, 1248, 5}, {3067, 3069, 25, 1253, 1}, {3070, 3071, 368, 1254, 1},
    {3076, 3077, 55, 1255, 8}, {3078, 3079, kNoSuperclass, 1263, 1}, {3083, 3085, 25, 1264, 1},
    {3090, 3092, 21, 1265, 1}, {3093, 3094, 1, 1266, 2}, {3095, 3098, 124, 1268, 0},
    {3096, 3097, kNoSuperclass, 1268, 2}, {3099, 3100, 231, 1270, 1}, {3101, 3102, 632, 1271, 1},
    {3103, 3105, 200, 1272, 1}, {3106, 3107, 63, 1273, 0}, {3108, 3109, kNoSuperclass, 1273, 2},
    {3114, 3115, 64, 1275, 0}, {3116, 3117, 639, 1275, 0}, {3118, 3120, 66, 1275, 1},
    {3121, 3123, 23, 1276, 1}, {3124, 3125, 258, 1277, 7}, {3126, 3127, 64, 1284, 2},
    {3130, 3131, 214, 1286, 9}, {3136, 3137, 214, 1295, 5}, {3139, 3141, 14, 1300, 4},
    {3143, 3144, 9, 1304, 10}, {3150, 3151, 648, 1314, 0}, {3153, 3156, 648, 1314, 0},
    {3164, 3165, 55, 1314, 6}, {3166, 3167, 53, 1320, 0}, {2706, 2707, kNoSuperclass, 1320, 0},
    {2040, 2041, 653, 1320, 0}, {1665, 1668, 654, 1320, 0}, {1407, 1408, 655, 1320, 0},
    {1526, 1527, 656, 1320, 2}, {1240, 1241, 657, 1322, 0}, {2729, 2730, kNoSuperclass, 1322, 4},
    {2225, 2228, 659, 1326, 1}, {1595, 1598, 660, 1327, 0}, {1242, 1243, 661, 1327, 1},
    {1248, 1249, 660, 1328, 1}, {1250, 1251, kNoSuperclass, 1329, 3}, {2424, 2425, 659, 1332, 0},
    {3072, 3073, 665, 1332, 2}, {3074, 3075, 666, 1334, 2}, {1856, 1857, 667, 1336, 1},
    {1735, 1736, 668, 1337, 0}, {1731, 1732, 669, 1337, 0}, {1255, 1257, 670, 1337, 1},
    {1258, 1259, kNoSuperclass, 1338, 3}, {1739, 1741, 669, 1341, 0}, {1966, 1967, 673, 1341, 0},
    {1270, 1272, 674, 1341, 1}, {1998, 2000, 673, 1342, 0}, {1278, 1280, 676, 1342, 1},
    {1866, 1867, 673, 1343, 0}, {1281, 1283, 678, 1343, 1}, {1284, 1286, 670, 1344, 1},
    {1776, 1777, 654, 1345, 1}, {1702, 1703, 681, 1346, 0}, {1289, 1290, 682, 1346, 0},
    {2389, 2394, 660, 1346, 2}, {1291, 1298, 684, 1348, 0}, {2916, 2917, 653, 1348, 3},
    {1299, 1300, 686, 1351, 0}, {1292, 1293, 687, 1351, 0}, {1294, 1295, 654, 1351, 1},
    {1296, 1297, 687, 1352, 1}, {1303, 1304, 687, 1353, 0}, {1305, 1306, 687, 1353, 0},
    {1307, 1308, 687, 1353, 0}, {1309, 1310, kNoSuperclass, 1353, 4}, {1311, 1312, kNoSuperclass, 1357, 6},
    {1313, 1314, kNoSuperclass, 1363, 5}, {1315, 1318, kNoSuperclass, 1368, 7}, {1316, 1317, kNoSuperclass, 1375, 3},
    {1319, 1320, kNoSuperclass, 1378, 2}, {1321, 1322, kNoSuperclass, 1380, 4}, {2401, 2402, kNoSuperclass, 1384, 2},
    {1326, 1327, 701, 1386, 1}, {1328, 1329, 701, 1387, 1}, {1332, 1333, 702, 1388, 1},
    {2057, 2058, 660, 1389, 0}, {1338, 1339, 705, 1389, 9}, {2276, 2277, 701, 1398, 1},
    {2077, 2078, 707, 1399, 5}, {1340, 1341, 708, 1404, 4}, {2315, 2318, 654, 1408, 1},
    {1366, 1367, 710, 1409, 1}, {1368, 1369, 710, 1410, 1}, {1370, 1371, 710, 1411, 2},
    {1372, 1374, 656, 1413, 5}, {1843, 1853, 684, 1418, 1}, {1418, 1423, 715, 1419, 0},
    {1375, 1376, 716, 1419, 0}, {1431, 1432, 668, 1419, 0}, {1377, 1379, 718, 1419, 1},
    {1381, 1382, 714, 1420, 0}, {1389, 1391, 678, 1420, 1}, {1395, 1396, 654, 1421, 3},
    {1392, 1393, 722, 1424, 0}, {1397, 1398, kNoSuperclass, 1424, 1}, {1399, 1400, 724, 1425, 6},
    {1401, 1402, 724, 1431, 3}, {1403, 1404, 724, 1434, 6}, {1405, 1406, 727, 1440, 1},
    {2926, 2931, 654, 1441, 0}, {1409, 1410, 729, 1441, 0}, {1411, 1412, 654, 1441, 4},
    {2059, 2060, 654, 1445, 2}, {1413, 1414, 732, 1447, 1}, {2820, 2821, 684, 1448, 2},
    {1417, 1433, 734, 1450, 3}, {1419, 1420, 716, 1453, 0}, {1421, 1422, 718, 1453, 0},
    {1424, 1425, 736, 1453, 0}, {1426, 1427, 716, 1453, 1}, {1434, 1435, 734, 1454, 1},
    {1444, 1445, 707, 1455, 6}, {1974, 1976, 673, 1461, 0}, {1449, 1451, 742, 1461, 1},
    {1989, 1991, 673, 1462, 0}, {1452, 1454, 744, 1462, 1}, {1455, 1457, 744, 1463, 1},
    {1458, 1459, kNoSuperclass, 1464, 3}, {2333, 2336, 654, 1467, 0}, {1460, 1461, 748, 1467, 1},
    {1462, 1471, 654, 1468, 4}, {1463, 1464, 750, 1472, 0}, {1465, 1466, 751, 1472, 1},
    {1467, 1468, 750, 1473, 1}, {1469, 1470, 753, 1474, 2}, {1942, 1945, 715, 1476, 0},
    {1946, 1947, 755, 1476, 0}, {1798, 1799, 756, 1476, 1}, {1474, 1475, 757, 1477, 2},
    {1482, 1484, 678, 1479, 1}, {1544, 1545, 655, 1480, 1}, {1485, 1486, 760, 1481, 1},
    {1489, 1490, 707, 1482, 1}, {1487, 1488, 762, 1483, 1}, {1491, 1492, kNoSuperclass, 1484, 4},
    {1493, 1494, kNoSuperclass, 1488, 3}, {1495, 1496, kNoSuperclass, 1491, 2}, {1499, 1502, kNoSuperclass, 1493, 1},
    {1500, 1501, kNoSuperclass, 1494, 1}, {1896, 1897, kNoSuperclass, 1495, 3}, {1503, 1504, 769, 1498, 1},
    {3043, 3044, 653, 1499, 0}, {1546, 1547, 771, 1499, 1}, {1505, 1506, 772, 1500, 0},
    {1510, 1512, 678, 1500, 1}, {1515, 1516, kNoSuperclass, 1501, 0}, {1513, 1514, 775, 1501, 3},
    {1517, 1518, 716, 1504, 0}, {1519, 1521, 718, 1504, 1}, {2419, 2432, kNoSuperclass, 1505, 2},
    {1524, 1525, 779, 1507, 2}, {1528, 1529, 654, 1509, 3}, {1530, 1531, 701, 1512, 2},
    {1985, 1986, 673, 1514, 0}, {1534, 1536, 783, 1514, 1}, {1537, 1539, 678, 1515, 1},
    {1540, 1543, 705, 1516, 0}, {1541, 1542, 661, 1516, 2}, {1553, 1554, kNoSuperclass, 1518, 0},
    {1550, 1551, 788, 1518, 2}, {1557, 1558, 788, 1520, 2}, {1559, 1560, 788, 1522, 3},
    {1561, 1562, 788, 1525, 2}, {1566, 1572, kNoSuperclass, 1527, 7}, {1567, 1568, kNoSuperclass, 1534, 5},
    {1569, 1570, kNoSuperclass, 1539, 2}, {1576, 1578, kNoSuperclass, 1541, 4}, {2712, 2714, 660, 1545, 0},
    {1587, 1588, 797, 1545, 4}, {1581, 1582, 798, 1549, 0}, {1583, 1584, 798, 1549, 2},
    {1585, 1586, 798, 1551, 0}, {2220, 2221, kNoSuperclass, 1551, 2}, {1593, 1594, 802, 1553, 1},
    {1601, 1603, 670, 1554, 1}, {1604, 1605, 802, 1555, 2}, {1606, 1608, 678, 1557, 1},
    {1611, 1613, 678, 1558, 1}, {1614, 1615, kNoSuperclass, 1559, 3}, {1621, 1622, 661, 1562, 0},
    {1631, 1632, 661, 1562, 8}, {1635, 1636, 695, 1570, 2}, {1642, 1643, 716, 1572, 1},
    {1644, 1646, 718, 1573, 1}, {1647, 1648, 707, 1574, 12}, {1649, 1650, 707, 1586, 9},
    {1651, 1652, 798, 1595, 0}, {2790, 2791, 654, 1595, 0}, {1655, 1656, 817, 1595, 1},
    {1658, 1659, kNoSuperclass, 1596, 5}, {1660, 1661, 716, 1601, 0}, {1666, 1667, 730, 1601, 3},
    {1669, 1676, kNoSuperclass, 1604, 4}, {1670, 1673, kNoSuperclass, 1608, 2}, {1671, 1672, kNoSuperclass, 1610, 3},
    {1674, 1675, kNoSuperclass, 1613, 2}, {1680, 1682, 674, 1615, 1}, {1684, 1685, kNoSuperclass, 1616, 2},
    {1686, 1687, 654, 1618, 2}, {1688, 1689, 701, 1620, 3}, {1690, 1694, kNoSuperclass, 1623, 3},
    {1691, 1692, kNoSuperclass, 1626, 2}, {1697, 1698, 682, 1628, 0}, {1778, 1779, kNoSuperclass, 1628, 4},
    {1699, 1700, 833, 1632, 0}, {1701, 1704, 688, 1632, 0}, {3000, 3001, 692, 1632, 1},
    {1705, 1706, 836, 1633, 1}, {1710, 1711, kNoSuperclass, 1634, 7}, {1712, 1713, 654, 1641, 1},
    {1847, 1848, 715, 1642, 0}, {1717, 1718, 840, 1642, 0}, {1849, 1850, 668, 1642, 0},
    {1719, 1720, 842, 1642, 0}, {1733, 1734, 715, 1642, 0}, {1737, 1738, 844, 1642, 0},
    {1724, 1725, 845, 1642, 0}, {1726, 1728, 673, 1642, 1}, {1729, 1730, 844, 1643, 1},
    {2349, 2351, 684, 1644, 0}, {1742, 1745, 849, 1644, 1}, {1748, 1749, kNoSuperclass, 1645, 3},
    {1750, 1751, kNoSuperclass, 1648, 17}, {1752, 1753, kNoSuperclass, 1665, 3}, {1754, 1755, 769, 1668, 0},
    {1759, 1760, 716, 1668, 2}, {2440, 2441, 665, 1670, 0}, {1763, 1764, 856, 1670, 11},
    {1769, 1770, 856, 1681, 5}, {1772, 1774, 667, 1686, 4}, {2360, 2361, kNoSuperclass, 1690, 1},
    {2354, 2355, 860, 1691, 0}, {1780, 1781, 861, 1691, 0}, {2356, 2357, 860, 1691, 0},
    {1782, 1783, 863, 1691, 0}, {2368, 2369, 860, 1691, 0}, {1784, 1785, 865, 1691, 0},
    {1786, 1788, 742, 1691, 1}, {1789, 1791, 744, 1692, 1}, {2003, 2004, 673, 1693, 0},
    {1792, 1794, 869, 1693, 1}, {1795, 1800, 771, 1694, 2}, {1796, 1797, 871, 1696, 2},
    {2146, 2147, 771, 1698, 0}, {1801, 1802, 873, 1698, 1}, {1803, 1805, 676, 1699, 1},
    {1964, 1965, 845, 1700, 0}, {1807, 1809, 876, 1700, 2}, {1994, 1995, 673, 1702, 0},
    {1810, 1812, 878, 1702, 1}, {1813, 1815, 678, 1703, 1}, {1816, 1818, 676, 1704, 1},
    {1821, 1823, 678, 1705, 1}, {1824, 1826, 674, 1706, 1}, {1868, 1869, 856, 1707, 2},
    {1830, 1831, 884, 1709, 8}, {2972, 2977, 705, 1717, 0}, {1834, 1835, 886, 1717, 0},
    {1836, 1837, 715, 1717, 0}, {1844, 1845, 715, 1717, 2}, {1854, 1855, 856, 1719, 2},
    {1858, 1859, 729, 1721, 1}, {1860, 1861, 760, 1722, 2}, {1862, 1863, 707, 1724, 2},
    {1864, 1865, 845, 1726, 0}, {1877, 1878, 695, 1726, 3}, {1880, 1881, 715, 1729, 0},
    {1883, 1884, 661, 1729, 0}, {1886, 1888, 678, 1729, 1}, {1889, 1891, 678, 1730, 1},
    {2180, 2181, kNoSuperclass, 1731, 1}, {1892, 1893, 900, 1732, 3}, {1898, 1899, 769, 1735, 0},
    {1900, 1901, 769, 1735, 0}, {1904, 1905, 769, 1735, 0}, {1906, 1907, 769, 1735, 0},
    {2961, 2962, 817, 1735, 2}, {1908, 1909, 906, 1737, 2}, {1910, 1915, 771, 1739, 1},
    {1911, 1912, 654, 1740, 1}, {1913, 1914, 771, 1741, 2}, {1916, 1917, 910, 1743, 0},
    {1918, 1919, 908, 1743, 2}, {2156, 2157, 817, 1745, 1}, {1920, 1921, 913, 1746, 0},
    {1922, 1923, 913, 1746, 1}, {2849, 2850, kNoSuperclass, 1747, 1}, {1924, 1925, 916, 1748, 6},
    {1934, 1936, 783, 1754, 1}, {1938, 1939, 840, 1755, 0}, {1940, 1941, 842, 1755, 0},
    {1943, 1944, 755, 1755, 0}, {1948, 1951, kNoSuperclass, 1755, 2}, {1949, 1950, 654, 1757, 5},
    {1952, 1953, 654, 1762, 1}, {1954, 1955, 654, 1763, 3}, {1956, 1958, 869, 1766, 1},
    {1961, 1963, 676, 1767, 1}, {1972, 1973, 845, 1768, 0}, {1977, 1979, 670, 1768, 1},
    {1980, 1982, 674, 1769, 1}, {1983, 1984, 845, 1770, 0}, {1987, 1988, 845, 1770, 0},
    {1992, 1993, 845, 1770, 0}, {1996, 1997, 845, 1770, 0}, {2001, 2002, 845, 1770, 0},
    {2005, 2006, 856, 1770, 15}, {2009, 2010, 716, 1785, 1}, {2012, 2013, 900, 1786, 4},
    {2014, 2015, 715, 1790, 0}, {2016, 2017, 668, 1790, 0}, {2023, 2024, 661, 1790, 0},
    {2025, 2027, 940, 1790, 1}, {2028, 2030, 676, 1791, 1}, {2031, 2032, 900, 1792, 3},
    {2403, 2404, kNoSuperclass, 1795, 2}, {2033, 2034, 945, 1797, 5}, {2044, 2045, 654, 1802, 1},
    {2035, 2036, 947, 1803, 0}, {2703, 2704, kNoSuperclass, 1803, 2}, {2038, 2039, 949, 1805, 4},
    {2042, 2043, 950, 1809, 4}, {2047, 2050, 684, 1813, 3}, {2048, 2049, kNoSuperclass, 1816, 3},
    {2229, 2230, kNoSuperclass, 1819, 0}, {2055, 2056, 954, 1819, 2}, {2064, 2066, 678, 1821, 1},
    {2069, 2071, 678, 1822, 1}, {2075, 2076, 900, 1823, 5}, {2958, 2960, kNoSuperclass, 1828, 4},
    {2079, 2080, 959, 1832, 1}, {2082, 2083, 705, 1833, 6}, {3033, 3035, kNoSuperclass, 1839, 8},
    {2085, 2086, 962, 1847, 1}, {2087, 2088, kNoSuperclass, 1848, 2}, {2092, 2094, 742, 1850, 1},
    {2095, 2096, 707, 1851, 8}, {2097, 2098, 798, 1859, 1}, {2099, 2101, 676, 1860, 1},
    {2107, 2108, kNoSuperclass, 1861, 5}, {2109, 2110, 769, 1866, 0}, {2112, 2113, kNoSuperclass, 1866, 3},
    {2117, 2119, 676, 1869, 1}, {2120, 2121, kNoSuperclass, 1870, 2}, {2122, 2129, 654, 1872, 4},
    {2123, 2124, 974, 1876, 0}, {2125, 2126, 974, 1876, 1}, {2127, 2128, 974, 1877, 6},
    {2130, 2131, 974, 1883, 5}, {2132, 2133, 978, 1888, 4}, {2134, 2137, 655, 1892, 2},
    {2138, 2139, 682, 1894, 0}, {2141, 2142, 954, 1894, 2}, {2143, 2144, kNoSuperclass, 1896, 5},
    {2162, 2163, 653, 1901, 2}, {2164, 2171, kNoSuperclass, 1903, 1}, {2165, 2166, kNoSuperclass, 1904, 2},
    {2172, 2173, kNoSuperclass, 1906, 3}, {2174, 2175, kNoSuperclass, 1909, 2}, {2176, 2177, kNoSuperclass, 1911, 4},
    {2178, 2179, kNoSuperclass, 1915, 1}, {2182, 2183, kNoSuperclass, 1916, 2}, {2190, 2191, 900, 1918, 5},
    {2184, 2185, 992, 1923, 6}, {2186, 2187, 919, 1929, 2}, {2188, 2189, 920, 1931, 0},
    {2192, 2193, 992, 1931, 7}, {2194, 2195, 716, 1938, 0}, {2196, 2198, 718, 1938, 1},
    {2199, 2203, 793, 1939, 3}, {2209, 2210, kNoSuperclass, 1942, 1}, {2212, 2214, 678, 1943, 1},
    {2387, 2388, 660, 1944, 0}, {2989, 2990, 1002, 1944, 5}, {2217, 2218, 1003, 1949, 3},
    {2234, 2236, 793, 1952, 4}, {2246, 2247, 663, 1956, 1}, {2249, 2250, 655, 1957, 3},
    {2251, 2252, 655, 1960, 4}, {2253, 2254, 654, 1964, 1}, {2255, 2256, 772, 1965, 0},
    {2257, 2258, 756, 1965, 0}, {2259, 2260, 900, 1965, 9}, {2261, 2262, 1003, 1974, 1},
    {2263, 2264, kNoSuperclass, 1975, 5}, {2265, 2266, kNoSuperclass, 1980, 4}, {2267, 2268, 871, 1984, 2},
    {2271, 2273, 676, 1986, 1}, {2274, 2275, kNoSuperclass, 1987, 8}, {2278, 2279, 771, 1995, 1},
    {2280, 2281, 661, 1996, 1}, {2285, 2286, 856, 1997, 5}, {2288, 2289, 661, 2002, 1},
    {2290, 2293, kNoSuperclass, 2003, 8}, {2291, 2292, kNoSuperclass, 2011, 3}, {2299, 2300, kNoSuperclass, 2014, 2},
    {2296, 2297, 1025, 2016, 4}, {2301, 2302, 1025, 2020, 1}, {2303, 2305, 716, 2021, 2},
    {2307, 2309, 742, 2023, 1}, {2310, 2312, 744, 2024, 1}, {2313, 2314, 959, 2025, 4},
    {2321, 2322, 654, 2029, 2}, {2319, 2320, 1032, 2031, 1}, {2323, 2324, 891, 2032, 0},
    {2325, 2326, 736, 2032, 0}, {2327, 2329, 737, 2032, 1}, {2339, 2340, 748, 2033, 2},
    {2341, 2342, 748, 2035, 3}, {2343, 2344, 873, 2038, 1}, {2345, 2346, 732, 2039, 2},
    {2347, 2348, 656, 2041, 1}, {2352, 2353, 672, 2042, 7}, {2364, 2365, 860, 2049, 0},
    {2358, 2359, 1043, 2049, 0}, {2362, 2363, 1043, 2049, 0}, {2366, 2367, 1043, 2049, 0},
    {2370, 2371, kNoSuperclass, 2049, 3}, {2372, 2373, 1047, 2052, 9}, {2379, 2380, kNoSuperclass, 2061, 1},
    {2384, 2385, 1002, 2062, 3}, {2395, 2396, kNoSuperclass, 2065, 3}, {2390, 2391, 1051, 2068, 0},
    {2399, 2400, 900, 2068, 4}, {2406, 2407, 660, 2072, 4}, {2408, 2409, 661, 2076, 3},
    {2410, 2411, 661, 2079, 2}, {2415, 2416, 688, 2081, 0}, {2417, 2418, 921, 2081, 0},
    {2777, 2778, 779, 2081, 0}, {2420, 2421, 1059, 2081, 3}, {2422, 2423, kNoSuperclass, 2084, 4},
    {2426, 2427, kNoSuperclass, 2088, 5}, {2428, 2429, 1059, 2093, 2}, {2430, 2431, kNoSuperclass, 2095, 3},
    {2435, 2436, 1059, 2098, 2}, {2437, 2438, 1059, 2100, 2}, {2439, 2442, 856, 2102, 1},
    {2443, 2444, 1059, 2103, 2}, {2446, 2447, 1059, 2105, 5}, {2448, 2450, 674, 2110, 1},
    {2451, 2453, 684, 2111, 2}, {2457, 2459, 783, 2113, 1}, {2463, 2464, 1027, 2114, 1},
    {2465, 2466, 1027, 2115, 1}, {2467, 2468, 1027, 2116, 1}, {2470, 2471, 1027, 2117, 1},
    {2472, 2473, 1027, 2118, 1}, {2474, 2475, 1027, 2119, 1}, {2476, 2477, 682, 2120, 0},
    {2478, 2479, 716, 2120, 1}, {2480, 2482, 718, 2121, 1}, {2483, 2489, 716, 2122, 1},
    {2484, 2485, 716, 2123, 0}, {2486, 2488, 718, 2123, 1}, {2491, 2492, 720, 2124, 1},
    {2495, 2496, 707, 2125, 2}, {2493, 2494, 1086, 2127, 3}, {2499, 2500, 730, 2130, 7},
    {2519, 2520, kNoSuperclass, 2137, 4}, {2522, 2523, 962, 2141, 2}, {2524, 2525, kNoSuperclass, 2143, 6},
    {2526, 2527, 856, 2149, 2}, {2532, 2533, 736, 2151, 1}, {2528, 2529, 1093, 2152, 5},
    {2534, 2535, 1093, 2157, 8}, {2698, 2699, 659, 2165, 0}, {2634, 2635, 1096, 2165, 2},
    {2540, 2545, 1097, 2167, 0}, {2552, 2557, 1096, 2167, 2}, {2564, 2565, 1099, 2169, 1},
    {2560, 2561, 1100, 2170, 1}, {2562, 2563, 1099, 2171, 2}, {2566, 2567, 1099, 2173, 1},
    {2568, 2569, 1099, 2174, 2}, {2570, 2571, 1099, 2176, 1}, {2572, 2573, 1100, 2177, 0},
    {2574, 2575, 1099, 2177, 1}, {2578, 2589, 1096, 2178, 1}, {2579, 2580, 1108, 2179, 1},
    {2581, 2582, 1108, 2180, 1}, {2583, 2584, 1108, 2181, 1}, {2585, 2586, 1108, 2182, 2},
    {2587, 2588, 1108, 2184, 1}, {2590, 2591, 1108, 2185, 1}, {2592, 2593, 1108, 2186, 1},
    {2594, 2595, 1108, 2187, 2}, {2600, 2603, 1096, 2189, 0}, {2601, 2602, 1117, 2189, 3},
    {2604, 2605, 1118, 2192, 4}, {2606, 2607, 1117, 2196, 2}, {2608, 2609, 1117, 2198, 3},
    {2610, 2611, 1117, 2201, 2}, {2614, 2615, 1117, 2203, 6}, {2618, 2619, 1118, 2209, 2},
    {2620, 2621, 1117, 2211, 2}, {2630, 2631, 1117, 2213, 2}, {2636, 2641, 1096, 2215, 1},
    {2637, 2638, 1127, 2216, 1}, {2639, 2640, 1127, 2217, 1}, {2642, 2643, 1117, 2218, 2},
    {2644, 2645, 1117, 2220, 2}, {2648, 2649, 1117, 2222, 5}, {2654, 2659, 1097, 2227, 0},
    {2670, 2671, 1102, 2227, 0}, {2672, 2673, 1128, 2227, 1}, {2676, 2677, 1117, 2228, 2},
    {2682, 2683, 1100, 2230, 0}, {2686, 2687, 1117, 2230, 4}, {2688, 2689, 1117, 2234, 2},
    {2690, 2691, 1117, 2236, 5}, {2694, 2695, 1117, 2241, 2}, {2700, 2701, kNoSuperclass, 2243, 2},
    {2702, 2705, kNoSuperclass, 2245, 4}, {2708, 2709, kNoSuperclass, 2249, 2}, {2715, 2716, 906, 2251, 2},
    {2718, 2719, 945, 2253, 5}, {2726, 2727, 716, 2258, 1}, {2731, 2732, 757, 2259, 1},
    {2733, 2734, 1086, 2260, 1}, {2736, 2737, 802, 2261, 2}, {2741, 2743, 676, 2263, 1},
    {2744, 2745, 661, 2264, 18}, {2746, 2747, kNoSuperclass, 2282, 3}, {2748, 2749, kNoSuperclass, 2285, 6},
    {2751, 2752, 654, 2291, 3}, {2755, 2757, 670, 2294, 1}, {2759, 2763, 661, 2295, 2},
    {2760, 2761, 856, 2297, 4}, {2765, 2766, kNoSuperclass, 2301, 5}, {2769, 2770, 1143, 2306, 0},
    {2771, 2772, 654, 2306, 1}, {2781, 2782, 734, 2307, 5}, {2783, 2784, 716, 2312, 1},
    {2785, 2787, 718, 2313, 1}, {2788, 2789, 916, 2314, 3}, {2792, 2793, 856, 2317, 4},
    {2795, 2796, 856, 2321, 3}, {2797, 2803, 734, 2324, 2}, {2800, 2802, 678, 2326, 1},
    {2804, 2807, 661, 2327, 5}, {2811, 2812, 856, 2332, 10}, {2828, 2830, 676, 2342, 1},
    {2831, 2837, 716, 2343, 1}, {2832, 2833, 716, 2344, 4}, {2834, 2836, 718, 2348, 1},
    {2844, 2845, 684, 2349, 2}, {2842, 2843, 1176, 2351, 3}, {2846, 2847, 886, 2354, 4},
    {2859, 2860, 684, 2358, 0}, {2848, 2851, 1179, 2358, 1}, {2852, 2853, 1180, 2359, 0},
    {2885, 2886, 1179, 2359, 0}, {2854, 2855, 1182, 2359, 1}, {2856, 2857, 1183, 2360, 0},
    {2861, 2862, 1177, 2360, 0}, {2863, 2864, 1185, 2360, 2}, {2865, 2868, kNoSuperclass, 2362, 1},
    {2866, 2867, 705, 2363, 5}, {2881, 2882, 1187, 2368, 0}, {2869, 2870, 1189, 2368, 6},
    {2871, 2872, 1189, 2374, 3}, {2873, 2876, 1189, 2377, 6}, {2874, 2875, 1192, 2383, 1},
    {2877, 2878, 1189, 2384, 6}, {2879, 2880, 1194, 2390, 1}, {2883, 2884, 1189, 2391, 3},
    {2887, 2888, 1177, 2394, 0}, {2889, 2890, 1197, 2394, 2}, {2891, 2892, 1177, 2396, 0},
    {2893, 2894, 1180, 2396, 0}, {2899, 2900, 1176, 2396, 0}, {2895, 2896, 1201, 2396, 0},
    {2897, 2898, 946, 2396, 14}, {2901, 2902, 705, 2410, 3}, {2903, 2904, 1203, 2413, 4},
    {2905, 2906, 1180, 2417, 0}, {2907, 2908, 1182, 2417, 2}, {2909, 2910, 1207, 2419, 2},
    {2912, 2913, 681, 2421, 0}, {2918, 2919, 1143, 2421, 0}, {2920, 2921, 798, 2421, 2},
    {2924, 2925, 871, 2423, 1}, {2927, 2928, 906, 2424, 4}, {2965, 2966, 729, 2428, 2},
    {2932, 2933, 1214, 2430, 2}, {2934, 2935, 1214, 2432, 1}, {2942, 2943, kNoSuperclass, 2433, 3},
    {2944, 2945, kNoSuperclass, 2436, 4}, {2948, 2949, kNoSuperclass, 2440, 2}, {2952, 2953, kNoSuperclass, 2442, 1},
    {2950, 2951, 1220, 2443, 8}, {2956, 2957, kNoSuperclass, 2451, 1}, {2963, 2964, 817, 2452, 5},
    {2967, 2969, 674, 2457, 1}, {2970, 2971, kNoSuperclass, 2458, 2}, {2975, 2976, 940, 2460, 0},
    {2978, 2979, 707, 2460, 10}, {2980, 2981, kNoSuperclass, 2470, 2}, {2982, 2983, kNoSuperclass, 2472, 2},
    {2986, 2988, 878, 2474, 1}, {2993, 2994, 672, 2475, 5}, {2995, 2998, 1093, 2480, 8},
    {2996, 2997, 1093, 2488, 0}, {3002, 3003, 654, 2488, 5}, {3004, 3005, 1234, 2493, 1},
    {3007, 3012, kNoSuperclass, 2494, 3}, {3015, 3016, kNoSuperclass, 2497, 4}, {3017, 3018, kNoSuperclass, 2501, 1},
    {3019, 3020, kNoSuperclass, 2502, 1}, {3021, 3024, kNoSuperclass, 2503, 1}, {3022, 3023, 1240, 2504, 2},
    {3025, 3026, 1240, 2506, 1}, {3027, 3028, kNoSuperclass, 2507, 1}, {3031, 3032, 900, 2508, 4},
    {3036, 3037, kNoSuperclass, 2512, 2}, {3038, 3039, 661, 2514, 3}, {3041, 3042, kNoSuperclass, 2517, 1},
    {3045, 3046, 1143, 2518, 0}, {3049, 3051, 678, 2518, 1}, {3053, 3054, 715, 2519, 3},
    {3055, 3057, 668, 2522, 1}, {3058, 3059, 707, 2523, 4}, {3062, 3063, 656, 2527, 5},
    {3067, 3069, 678, 2532, 1}, {3070, 3071, 1009, 2533, 1}, {3076, 3077, 707, 2534, 8},
    {3078, 3079, kNoSuperclass, 2542, 1}, {3083, 3085, 678, 2543, 1}, {3090, 3092, 674, 2544, 1},
    {3093, 3094, 654, 2545, 2}, {3095, 3098, 771, 2547, 0}, {3096, 3097, kNoSuperclass, 2547, 2},
    {3099, 3100, 873, 2549, 1}, {3101, 3102, 1261, 2550, 1}, {3103, 3105, 843, 2551, 1},
    {3106, 3107, 715, 2552, 0}, {3108, 3109, kNoSuperclass, 2552, 2}, {3114, 3115, 716, 2554, 0},
    {3116, 3117, 1268, 2554, 0}, {3118, 3120, 718, 2554, 1}, {3121, 3123, 676, 2555, 1},
    {3124, 3125, 900, 2556, 7}, {3126, 3127, 716, 2563, 2}, {3130, 3131, 856, 2565, 9},
    {3136, 3137, 856, 2574, 5}, {3139, 3141, 667, 2579, 4}, {3143, 3144, 661, 2583, 10},
    {3150, 3151, 1277, 2593, 0}, {3153, 3156, 1277, 2593, 0}, {3164, 3165, 707, 2593, 6},
    {3166, 3167, 705, 2599, 0}, {2706, 2707, kNoSuperclass, 2599, 0}, {2040, 2041, 1282, 2599, 0},
    {1665, 1668, 1283, 2599, 0}, {1407, 1408, 1284, 2599, 0}, {1526, 1527, 1285, 2599, 2},
    {1240, 1241, 1286, 2601, 0}, {1245, 1246, kNoSuperclass, 2601, 2}, {2729, 2730, kNoSuperclass, 2603, 4},
    {2225, 2228, 1289, 2607, 1}, {1248, 1249, 1290, 2608, 1}, {1250, 1251, kNoSuperclass, 2609, 3},
    {2389, 2394, 1290, 2612, 2}, {1843, 1853, 1293, 2614, 1}, {1733, 1734, 1294, 2615, 0},
    {1596, 1597, 1295, 2615, 1}, {1252, 1254, 1296, 2616, 2}, {1258, 1259, kNoSuperclass, 2618, 3},
    {1737, 1738, 1295, 2621, 1}, {3060, 3061, 1299, 2622, 0}, {1263, 1264, 1300, 2622, 3},
    {1996, 1997, 1299, 2625, 0}, {1266, 1276, 1302, 2625, 11}, {1964, 1965, 1299, 2636, 0},
    {1267, 1269, 1304, 2636, 2}, {1309, 1310, kNoSuperclass, 2638, 4}, {1315, 1318, kNoSuperclass, 2642, 9},
    {1595, 1598, 1290, 2651, 0}, {1324, 1325, 1308, 2651, 1}, {2401, 2402, kNoSuperclass, 2652, 2},
    {1326, 1327, 1310, 2654, 1}, {1328, 1329, 1310, 2655, 1}, {1332, 1333, 1311, 2656, 1},
    {1880, 1881, 1294, 2657, 0}, {1336, 1337, 1314, 2657, 1}, {2057, 2058, 1290, 2658, 0},
    {1338, 1339, 1316, 2658, 17}, {2315, 2318, 1283, 2675, 1}, {1366, 1367, 1318, 2676, 1},
    {1368, 1369, 1318, 2677, 1}, {1370, 1371, 1318, 2678, 2}, {1418, 1423, 1294, 2680, 0},
    {1375, 1376, 1322, 2680, 0}, {2067, 2068, 1299, 2680, 3}, {1387, 1388, 1324, 2683, 4},
    {1395, 1396, 1283, 2687, 3}, {1392, 1393, 1326, 2690, 0}, {2926, 2931, 1283, 2690, 0},
    {1409, 1410, 1328, 2690, 0}, {1411, 1412, 1283, 2690, 4}, {2059, 2060, 1283, 2694, 2},
    {1413, 1414, 1331, 2696, 1}, {1631, 1632, 1308, 2697, 15}, {1415, 1416, 1333, 2712, 2},
    {2820, 2821, 1293, 2714, 2}, {1417, 1433, 1335, 2716, 3}, {1426, 1427, 1322, 2719, 1},
    {1434, 1435, 1335, 2720, 1}, {2014, 2015, 1294, 2721, 0}, {1436, 1440, 1339, 2721, 1},
    {1442, 1443, 1316, 2722, 4}, {1458, 1459, kNoSuperclass, 2726, 3}, {2333, 2336, 1283, 2729, 0},
    {1460, 1461, 1343, 2729, 1}, {1462, 1471, 1283, 2730, 4}, {1463, 1464, 1345, 2734, 0},
    {1465, 1466, 1346, 2734, 1}, {1467, 1468, 1345, 2735, 1}, {1469, 1470, 1348, 2736, 2},
    {2408, 2409, 1308, 2738, 9}, {1477, 1478, 1350, 2747, 9}, {1480, 1481, 1324, 2756, 2},
    {1544, 1545, 1284, 2758, 1}, {1485, 1486, 1353, 2759, 1}, {1489, 1490, 1310, 2760, 2},
    {1491, 1492, kNoSuperclass, 2762, 4}, {1493, 1494, kNoSuperclass, 2766, 3}, {1495, 1496, kNoSuperclass, 2769, 2},
    {1499, 1502, kNoSuperclass, 2771, 1}, {1500, 1501, kNoSuperclass, 2772, 1}, {1896, 1897, kNoSuperclass, 2773, 3},
    {1503, 1504, 1361, 2776, 1}, {3043, 3044, 1282, 2777, 0}, {1546, 1547, 1363, 2777, 1},
    {1505, 1506, 1364, 2778, 0}, {1507, 1509, 1302, 2778, 4}, {1517, 1518, 1322, 2782, 0},
    {3166, 3167, 1316, 2782, 0}, {1522, 1523, 1368, 2782, 3}, {2419, 2432, kNoSuperclass, 2785, 2},
    {1524, 1525, 1370, 2787, 2}, {1528, 1529, 1283, 2789, 3}, {1530, 1531, 1310, 2792, 2},
    {2007, 2008, 1299, 2794, 2}, {1532, 1533, 1374, 2796, 2}, {1548, 1549, kNoSuperclass, 2798, 6},
    {1553, 1554, kNoSuperclass, 2804, 0}, {1550, 1551, 1377, 2804, 2}, {1557, 1558, 1377, 2806, 2},
    {1559, 1560, 1377, 2808, 3}, {1561, 1562, 1377, 2811, 2}, {1566, 1572, kNoSuperclass, 2813, 6},
    {1567, 1568, kNoSuperclass, 2819, 3}, {1579, 1580, 1308, 2822, 2}, {2712, 2714, 1290, 2824, 2},
    {1581, 1582, 1385, 2826, 0}, {1583, 1584, 1385, 2826, 3}, {1585, 1586, 1385, 2829, 0},
    {2220, 2221, kNoSuperclass, 2829, 2}, {1593, 1594, 1389, 2831, 1}, {1599, 1600, 1296, 2832, 0},
    {1604, 1605, 1389, 2832, 2}, {1609, 1610, 1324, 2834, 2}, {1614, 1615, kNoSuperclass, 2836, 3},
    {1616, 1620, 1308, 2839, 7}, {1623, 1625, kNoSuperclass, 2846, 5}, {1626, 1627, kNoSuperclass, 2851, 2},
    {1629, 1630, kNoSuperclass, 2853, 5}, {1635, 1636, kNoSuperclass, 2858, 7}, {1637, 1638, kNoSuperclass, 2865, 3},
    {1642, 1643, 1322, 2868, 1}, {1651, 1652, 1385, 2869, 0}, {2790, 2791, 1283, 2869, 0},
    {1655, 1656, 1403, 2869, 1}, {1660, 1661, 1322, 2870, 0}, {1666, 1667, 1329, 2870, 3},
    {1677, 1678, 1304, 2873, 6}, {1684, 1685, kNoSuperclass, 2879, 2}, {1688, 1689, 1310, 2881, 3},
    {1690, 1694, kNoSuperclass, 2884, 3}, {1691, 1692, kNoSuperclass, 2887, 2}, {1710, 1711, kNoSuperclass, 2889, 7},
    {1712, 1713, 1283, 2896, 1}, {2376, 2377, kNoSuperclass, 2897, 6}, {1715, 1716, 1414, 2903, 1},
    {1721, 1722, 1314, 2904, 1}, {1748, 1749, kNoSuperclass, 2905, 3}, {1750, 1751, kNoSuperclass, 2908, 17},
    {1752, 1753, kNoSuperclass, 2925, 3}, {1754, 1755, 1361, 2928, 0}, {1759, 1760, 1322, 2928, 2},
    {2424, 2425, 1289, 2930, 0}, {2440, 2441, 1422, 2930, 0}, {1763, 1764, 1423, 2930, 11},
    {1769, 1770, 1423, 2941, 5}, {3072, 3073, 1422, 2946, 2}, {3074, 3075, 1426, 2948, 2},
    {1772, 1774, 1427, 2950, 4}, {1795, 1800, 1363, 2954, 2}, {1796, 1797, 1429, 2956, 2},
    {1836, 1837, 1294, 2958, 0}, {1819, 1820, 1431, 2958, 6}, {1827, 1828, 1431, 2964, 1},
    {1830, 1831, 1423, 2965, 7}, {1838, 1839, 1434, 2972, 6}, {1854, 1855, 1423, 2978, 2},
    {1858, 1859, 1328, 2980, 1}, {1860, 1861, 1353, 2981, 2}, {1862, 1863, 1310, 2983, 3},
    {1883, 1884, 1308, 2986, 0}, {2180, 2181, kNoSuperclass, 2986, 1}, {1892, 1893, 1441, 2987, 3},
    {2961, 2962, 1403, 2990, 2}, {1908, 1909, 1443, 2992, 2}, {1910, 1915, 1363, 2994, 1},
    {1911, 1912, 1283, 2995, 1}, {1913, 1914, 1363, 2996, 2}, {1916, 1917, 1447, 2998, 0},
    {1918, 1919, 1445, 2998, 2}, {2156, 2157, 1403, 3000, 1}, {1920, 1921, 1450, 3001, 0},
    {1922, 1923, 1450, 3001, 1}, {1926, 1930, 1374, 3002, 17}, {1972, 1973, 1299, 3019, 2},
    {1987, 1988, 1299, 3021, 1}, {2005, 2006, 1423, 3022, 13}, {2018, 2020, 1339, 3035, 0},
    {2023, 2024, 1308, 3035, 0}, {2031, 2032, 1441, 3035, 3}, {2703, 2704, kNoSuperclass, 3038, 2},
    {2038, 2039, 1460, 3040, 4}, {2044, 2045, 1283, 3044, 1}, {2047, 2050, 1293, 3045, 3},
    {2048, 2049, kNoSuperclass, 3048, 3}, {2229, 2230, kNoSuperclass, 3051, 0}, {2055, 2056, 1465, 3051, 2},
    {2061, 2063, 1324, 3053, 3}, {2072, 2073, 1302, 3056, 6}, {2075, 2076, 1441, 3062, 5},
    {2082, 2083, 1316, 3067, 6}, {2089, 2090, 1310, 3073, 6}, {2097, 2098, 1385, 3079, 2},
    {2107, 2108, kNoSuperclass, 3081, 5}, {2109, 2110, 1361, 3086, 0}, {2115, 2116, 1431, 3086, 3},
    {2134, 2137, 1284, 3089, 2}, {2141, 2142, 1465, 3091, 2}, {2143, 2144, kNoSuperclass, 3093, 5},
    {2146, 2147, 1363, 3098, 0}, {2149, 2150, 1308, 3098, 1}, {3146, 3147, 1350, 3099, 16},
    {2154, 2155, 1481, 3115, 8}, {2160, 2161, 1423, 3123, 4}, {2162, 2163, 1282, 3127, 2},
    {2164, 2171, kNoSuperclass, 3129, 1}, {2165, 2166, kNoSuperclass, 3130, 2}, {2172, 2173, kNoSuperclass, 3132, 3},
    {2174, 2175, kNoSuperclass, 3135, 2}, {2176, 2177, kNoSuperclass, 3137, 4}, {2178, 2179, kNoSuperclass, 3141, 1},
    {2182, 2183, kNoSuperclass, 3142, 2}, {2190, 2191, 1441, 3144, 1}, {2199, 2203, 1382, 3145, 1},
    {2200, 2201, 1493, 3146, 1}, {2204, 2205, kNoSuperclass, 3147, 3}, {2209, 2210, kNoSuperclass, 3150, 1},
    {2387, 2388, 1290, 3151, 1}, {2989, 2990, 1497, 3152, 10}, {2217, 2218, 1498, 3162, 4},
    {2234, 2236, 1382, 3166, 3}, {2246, 2247, 1291, 3169, 4}, {2249, 2250, 1284, 3173, 3},
    {2251, 2252, 1284, 3176, 4}, {2255, 2256, 1364, 3180, 0}, {2257, 2258, 1294, 3180, 0},
    {2259, 2260, 1441, 3180, 9}, {2263, 2264, kNoSuperclass, 3189, 5}, {2265, 2266, kNoSuperclass, 3194, 4},
    {2267, 2268, 1429, 3198, 2}, {2269, 2270, 1431, 3200, 1}, {2274, 2275, kNoSuperclass, 3201, 8},
    {2278, 2279, 1363, 3209, 1}, {2285, 2286, 1423, 3210, 5}, {2290, 2293, kNoSuperclass, 3215, 8},
    {2291, 2292, kNoSuperclass, 3223, 3}, {2299, 2300, kNoSuperclass, 3226, 3}, {2323, 2324, 1437, 3229, 0},
    {2337, 2338, 1414, 3229, 2}, {2343, 2344, 1479, 3231, 1}, {2345, 2346, 1331, 3232, 2},
    {2347, 2348, 1285, 3234, 1}, {2352, 2353, 1298, 3235, 7}, {2395, 2396, kNoSuperclass, 3242, 3},
    {2390, 2391, 1523, 3245, 0}, {2406, 2407, 1290, 3245, 4}, {2777, 2778, 1370, 3249, 0},
    {2420, 2421, 1526, 3249, 3}, {2428, 2429, 1526, 3252, 2}, {2430, 2431, kNoSuperclass, 3254, 3},
    {2437, 2438, 1526, 3257, 2}, {2439, 2442, 1423, 3259, 1}, {2443, 2444, 1526, 3260, 2},
    {2446, 2447, 1526, 3262, 5}, {2451, 2453, 1293, 3267, 2}, {2454, 2456, 1374, 3269, 5},
    {2460, 2461, 1350, 3274, 8}, {2463, 2464, 1516, 3282, 1}, {2465, 2466, 1516, 3283, 1},
    {2467, 2468, 1516, 3284, 1}, {2472, 2473, 1516, 3285, 1}, {2474, 2475, 1516, 3286, 1},
    {2478, 2479, 1322, 3287, 1}, {2483, 2489, 1322, 3288, 1}, {2484, 2485, 1322, 3289, 0},
    {2495, 2496, 1310, 3289, 3}, {2499, 2500, 1329, 3292, 7}, {2507, 2510, kNoSuperclass, 3299, 1},
    {2503, 2504, 1547, 3300, 1}, {2505, 2506, 1547, 3301, 1}, {2515, 2516, 1547, 3302, 1},
    {2517, 2518, kNoSuperclass, 3303, 3}, {2698, 2699, 1289, 3306, 0}, {2634, 2635, 1552, 3306, 2},
    {2540, 2545, 1553, 3308, 0}, {2546, 2547, 1554, 3308, 2}, {2552, 2557, 1552, 3310, 2},
    {2600, 2603, 1552, 3312, 0}, {2555, 2556, 1557, 3312, 3}, {2564, 2565, 1556, 3315, 1},
    {2560, 2561, 1559, 3316, 2}, {2562, 2563, 1556, 3318, 2}, {2566, 2567, 1556, 3320, 1},
    {2568, 2569, 1556, 3321, 2}, {2570, 2571, 1556, 3323, 1}, {2574, 2575, 1556, 3324, 1},
    {2578, 2589, 1552, 3325, 1}, {2583, 2584, 1566, 3326, 1}, {2587, 2588, 1566, 3327, 1},
    {2590, 2591, 1566, 3328, 1}, {2592, 2593, 1566, 3329, 1}, {2601, 2602, 1557, 3330, 3},
    {2604, 2605, 1571, 3333, 4}, {2608, 2609, 1571, 3337, 2}, {2620, 2621, 1557, 3339, 2},
    {2628, 2629, 1559, 3341, 0}, {2630, 2631, 1557, 3341, 2}, {2636, 2641, 1552, 3343, 1},
    {2637, 2638, 1577, 3344, 1}, {2639, 2640, 1577, 3345, 1}, {2642, 2643, 1557, 3346, 2},
    {2644, 2645, 1557, 3348, 2}, {2648, 2649, 1557, 3350, 7}, {2652, 2653, 1557, 3357, 2},
    {2654, 2659, 1553, 3359, 0}, {2670, 2671, 1561, 3359, 0}, {2672, 2673, 1578, 3359, 1},
    {2686, 2687, 1557, 3360, 4}, {2688, 2689, 1557, 3364, 2}, {2690, 2691, 1557, 3366, 5},
    {2692, 2693, 1565, 3371, 6}, {2694, 2695, 1557, 3377, 2}, {2702, 2705, kNoSuperclass, 3379, 4},
    {2708, 2709, kNoSuperclass, 3383, 2}, {2715, 2716, 1443, 3385, 2}, {2726, 2727, 1322, 3387, 1},
    {2733, 2734, 1310, 3388, 4}, {2736, 2737, 1389, 3392, 2}, {2739, 2740, 1302, 3394, 1},
    {2744, 2745, 1308, 3395, 18}, {2751, 2752, 1283, 3413, 3}, {2753, 2754, 1296, 3416, 1},
    {2765, 2766, kNoSuperclass, 3417, 5}, {2769, 2770, 1592, 3422, 0}, {2771, 2772, 1283, 3422, 1},
    {2781, 2782, 1335, 3423, 5}, {2783, 2784, 1322, 3428, 1}, {2797, 2803, 1335, 3429, 2},
    {2804, 2807, 1308, 3431, 7}, {2805, 2806, 1316, 3438, 3}, {2809, 2810, 1423, 3441, 8},
    {2826, 2827, 1518, 3449, 4}, {2831, 2837, 1322, 3453, 1}, {2832, 2833, 1322, 3454, 4},
    {2840, 2841, 1299, 3458, 0}, {2920, 2921, 1385, 3458, 3}, {2946, 2947, kNoSuperclass, 3461, 1},
    {2929, 2930, 1616, 3462, 3}, {2965, 2966, 1328, 3465, 2}, {2932, 2933, 1618, 3467, 2},
    {2934, 2935, 1618, 3469, 1}, {2938, 2939, 1616, 3470, 1}, {2936, 2937, 1621, 3471, 6},
    {2942, 2943, kNoSuperclass, 3477, 2}, {2954, 2955, kNoSuperclass, 3479, 3}, {2972, 2977, 1316, 3482, 0},
    {2973, 2974, 1339, 3482, 0}, {2980, 2981, kNoSuperclass, 3482, 2}, {2982, 2983, kNoSuperclass, 3484, 2},
    {2984, 2985, 1614, 3486, 4}, {2993, 2994, 1298, 3490, 5}, {3031, 3032, 1441, 3495, 4},
    {3053, 3054, 1294, 3499, 3}, {3058, 3059, 1310, 3502, 5}, {3062, 3063, 1285, 3507, 5},
    {3065, 3066, 1324, 3512, 14}, {3078, 3079, kNoSuperclass, 3526, 1}, {3081, 3082, 1324, 3527, 0},
    {3087, 3089, 1304, 3527, 3}, {3093, 3094, 1283, 3530, 2}, {3095, 3098, 1363, 3532, 0},
    {3101, 3102, 1640, 3532, 1}, {3108, 3109, kNoSuperclass, 3533, 2}, {3114, 3115, 1322, 3535, 0},
    {3116, 3117, 1643, 3535, 0}, {3126, 3127, 1322, 3535, 2}, {3130, 3131, 1423, 3537, 9},
    {3136, 3137, 1423, 3546, 5}, {3139, 3141, 1427, 3551, 4}, {3143, 3144, 1308, 3555, 9},
    {3150, 3151, 1649, 3564, 0}, {3153, 3156, 1649, 3564, 0}, {2040, 2041, kNoSuperclass, 3564, 0},
    {1665, 1668, 1652, 3564, 0}, {1407, 1408, 1653, 3564, 0}, {1526, 1527, 1654, 3564, 2},
    {1240, 1241, 1655, 3566, 0}, {2729, 2730, kNoSuperclass, 3566, 3}, {2225, 2228, 1657, 3569, 2},
    {1248, 1249, 1658, 3571, 1}, {1250, 1251, kNoSuperclass, 3572, 2}, {2389, 2394, 1658, 3574, 3},
    {1843, 1853, 1661, 3577, 0}, {1418, 1423, 1662, 3577, 1}, {1733, 1734, 1663, 3578, 0},
    {1729, 1730, 1664, 3578, 1}, {1252, 1254, 1665, 3579, 2}, {1258, 1259, kNoSuperclass, 3581, 13},
    {1737, 1738, 1664, 3594, 2}, {1964, 1965, 1668, 3596, 0}, {1267, 1269, 1669, 3596, 2},
    {1309, 1310, kNoSuperclass, 3598, 4}, {1595, 1598, 1658, 3602, 1}, {1315, 1318, 1672, 3603, 9},
    {1354, 1355, kNoSuperclass, 3612, 2}, {1330, 1331, 1674, 3614, 1}, {2790, 2791, 1652, 3615, 0},
    {1348, 1349, 1676, 3615, 1}, {1342, 1343, 1677, 3616, 1}, {1358, 1359, 1676, 3617, 1},
    {1344, 1345, 1679, 3618, 1}, {2961, 2962, 1676, 3619, 1}, {1908, 1909, 1681, 3620, 2},
    {1346, 1347, 1682, 3622, 2}, {1350, 1351, 1683, 3624, 1}, {2715, 2716, 1681, 3625, 2},
    {1356, 1357, 1685, 3627, 3}, {1352, 1353, 1686, 3630, 1}, {1360, 1361, 1683, 3631, 1},
    {1362, 1363, 1686, 3632, 1}, {1364, 1365, kNoSuperclass, 3633, 7}, {2315, 2318, 1652, 3640, 1},
    {1366, 1367, 1691, 3641, 1}, {1368, 1369, 1691, 3642, 1}, {1370, 1371, 1691, 3643, 2},
    {1375, 1376, 1663, 3645, 2}, {1395, 1396, 1652, 3647, 3}, {1411, 1412, 1652, 3650, 4},
    {2059, 2060, 1652, 3654, 2}, {1413, 1414, 1698, 3656, 1}, {1631, 1632, 1672, 3657, 7},
    {1415, 1416, 1700, 3664, 8}, {1417, 1433, 1661, 3672, 7}, {1434, 1435, 1661, 3679, 6},
    {1436, 1440, 1663, 3685, 0}, {1437, 1438, 1704, 3685, 3}, {1442, 1443, 1672, 3688, 13},
    {1446, 1447, 1704, 3701, 2}, {1458, 1459, kNoSuperclass, 3703, 3}, {2333, 2336, 1652, 3706, 0},
    {1460, 1461, 1709, 3706, 1}, {2408, 2409, 1672, 3707, 9}, {1477, 1478, 1711, 3716, 8},
    {1544, 1545, 1653, 3724, 1}, {1485, 1486, 1713, 3725, 1}, {1489, 1490, 1674, 3726, 1},
    {1491, 1492, kNoSuperclass, 3727, 5}, {1497, 1498, kNoSuperclass, 3732, 2}, {1499, 1502, kNoSuperclass, 3734, 1},
    {3043, 3044, kNoSuperclass, 3735, 0}, {1546, 1547, 1719, 3735, 1}, {1505, 1506, 1720, 3736, 0},
    {1517, 1518, 1663, 3736, 2}, {1528, 1529, 1652, 3738, 3}, {1553, 1554, 1672, 3741, 0},
    {2206, 2207, 1657, 3741, 0}, {2141, 2142, 1725, 3741, 2}, {1564, 1565, 1726, 3743, 1},
    {1566, 1572, 1672, 3744, 3}, {2316, 2317, 1725, 3747, 0}, {1574, 1575, 1729, 3747, 3},
    {2712, 2714, 1658, 3750, 6}, {1581, 1582, 1731, 3756, 2}, {1583, 1584, 1731, 3758, 4},
    {1589, 1590, 1661, 3762, 7}, {2220, 2221, kNoSuperclass, 3769, 2}, {1593, 1594, 1735, 3771, 1},
    {1599, 1600, 1665, 3772, 1}, {1604, 1605, 1735, 3773, 2}, {1614, 1615, kNoSuperclass, 3775, 3},
    {1616, 1620, kNoSuperclass, 3778, 9}, {1617, 1618, 1672, 3787, 7}, {1623, 1625, kNoSuperclass, 3794, 3},
    {1639, 1640, 1704, 3797, 2}, {1642, 1643, 1663, 3799, 3}, {1651, 1652, 1731, 3802, 0},
    {1655, 1656, 1676, 3802, 1}, {1660, 1661, 1663, 3803, 0}, {2926, 2931, 1652, 3803, 0},
    {1666, 1667, 1748, 3803, 3}, {1677, 1678, 1669, 3806, 5}, {1684, 1685, kNoSuperclass, 3811, 2},
    {1690, 1694, kNoSuperclass, 3813, 2}, {1691, 1692, kNoSuperclass, 3815, 2}, {1695, 1696, 1725, 3817, 2},
    {1710, 1711, kNoSuperclass, 3819, 7}, {1712, 1713, 1652, 3826, 1}, {1721, 1722, 1663, 3827, 1},
    {1743, 1744, 1672, 3828, 3}, {1754, 1755, kNoSuperclass, 3831, 14}, {1757, 1758, kNoSuperclass, 3845, 3},
    {1759, 1760, 1663, 3848, 0}, {1761, 1762, 1663, 3848, 0}, {1765, 1766, 1663, 3848, 1},
    {1795, 1800, 1719, 3849, 2}, {1827, 1828, 1663, 3851, 1}, {2424, 2425, 1657, 3852, 0},
    {1832, 1833, 1766, 3852, 13}, {1840, 1841, 1668, 3865, 1}, {1858, 1859, 1748, 3866, 1},
    {1860, 1861, 1713, 3867, 2}, {2419, 2432, kNoSuperclass, 3869, 1}, {1872, 1873, 1771, 3870, 2},
    {1874, 1875, kNoSuperclass, 3872, 2}, {1879, 1882, 1663, 3874, 1}, {2439, 2442, 1766, 3875, 2},
    {1894, 1895, 1775, 3877, 1}, {1910, 1915, 1719, 3878, 1}, {1913, 1914, 1719, 3879, 2},
    {1916, 1917, 1778, 3881, 0}, {2156, 2157, 1676, 3881, 1}, {1920, 1921, 1780, 3882, 0},
    {1922, 1923, 1780, 3882, 1}, {2818, 2819, 1661, 3883, 0}, {2797, 2803, 1783, 3883, 11},
    {1959, 1960, 1784, 3894, 6}, {1969, 1970, 1668, 3900, 1}, {1972, 1973, 1668, 3901, 2},
    {1987, 1988, 1668, 3903, 1}, {1996, 1997, 1668, 3904, 1}, {2018, 2020, 1663, 3905, 3},
    {2021, 2022, 1672, 3908, 10}, {2703, 2704, kNoSuperclass, 3918, 3}, {2038, 2039, 1792, 3921, 2},
    {2048, 2049, 1725, 3923, 4}, {2051, 2052, 1725, 3927, 2}, {2053, 2054, 1725, 3929, 3},
    {2057, 2058, 1658, 3932, 1}, {2082, 2083, 1797, 3933, 6}, {2097, 2098, 1731, 3939, 2},
    {2783, 2784, 1663, 3941, 4}, {2102, 2103, 1800, 3945, 3}, {2105, 2106, kNoSuperclass, 3948, 5},
    {2109, 2110, 1771, 3953, 2}, {2115, 2116, 1768, 3955, 1}, {2122, 2129, 1725, 3956, 2},
    {2134, 2137, 1653, 3958, 2}, {2135, 2136, 1724, 3960, 2}, {2143, 2144, kNoSuperclass, 3962, 5},
    {2149, 2150, 1672, 3967, 9}, {2151, 2153, 1672, 3976, 7}, {2158, 2159, 1766, 3983, 8},
    {2164, 2171, kNoSuperclass, 3991, 4}, {2169, 2170, kNoSuperclass, 3995, 2}, {2172, 2173, kNoSuperclass, 3997, 3},
    {2174, 2175, kNoSuperclass, 4000, 2}, {2176, 2177, kNoSuperclass, 4002, 3}, {2178, 2179, kNoSuperclass, 4005, 1},
    {2182, 2183, kNoSuperclass, 4006, 2}, {2199, 2203, 1728, 4008, 0}, {2200, 2201, 1819, 4008, 1},
    {2204, 2205, 1766, 4009, 3}, {2222, 2223, kNoSuperclass, 4012, 2}, {2231, 2232, 1771, 4014, 1},
    {2234, 2236, 1728, 4015, 3}, {2238, 2239, 1766, 4018, 13}, {2240, 2243, 1672, 4031, 6},
    {2241, 2242, 1672, 4037, 2}, {2387, 2388, 1658, 4039, 2}, {2244, 2245, 1828, 4041, 7},
    {2246, 2247, 1659, 4048, 1}, {2257, 2258, 1662, 4049, 1}, {2263, 2264, kNoSuperclass, 4050, 4},
    {2267, 2268, 1764, 4054, 2}, {2274, 2275, kNoSuperclass, 4056, 6}, {2278, 2279, 1719, 4062, 1},
    {2282, 2283, 1663, 4063, 1}, {2290, 2293, kNoSuperclass, 4064, 7}, {2291, 2292, kNoSuperclass, 4071, 3},
    {2294, 2295, 1725, 4074, 2}, {2323, 2324, 1769, 4076, 0}, {2330, 2331, 1668, 4076, 1},
    {2334, 2335, 1724, 4077, 2}, {2343, 2344, 1652, 4079, 1}, {2347, 2348, 1654, 4080, 1},
    {2395, 2396, kNoSuperclass, 4081, 4}, {2390, 2391, 1845, 4085, 1}, {2392, 2393, 1845, 4086, 1},
    {2397, 2398, 1731, 4087, 1}, {2406, 2407, 1658, 4088, 6}, {2433, 2434, 1771, 4094, 3},
    {2451, 2453, 1658, 4097, 3}, {2460, 2461, 1711, 4100, 9}, {2478, 2479, 1663, 4109, 2},
    {2483, 2489, 1663, 4111, 2}, {2484, 2485, 1663, 4113, 5}, {2495, 2496, 1674, 4118, 2},
    {2508, 2509, 1725, 4120, 1}, {2501, 2502, 1857, 4121, 1}, {2511, 2512, 1857, 4122, 1},
    {2513, 2514, 1857, 4123, 1}, {2698, 2699, 1657, 4124, 2}, {2536, 2537, 1861, 4126, 3},
    {2538, 2539, 1861, 4129, 3}, {2541, 2542, 1861, 4132, 3}, {2543, 2544, 1861, 4135, 4},
    {2548, 2549, 1861, 4139, 2}, {2550, 2551, 1861, 4141, 2}, {2624, 2625, 1861, 4143, 2},
    {2553, 2554, 1868, 4145, 0}, {2558, 2559, 1861, 4145, 3}, {2576, 2577, 1870, 4148, 2},
    {2596, 2597, 1861, 4150, 3}, {2598, 2599, 1861, 4153, 2}, {2601, 2602, 1861, 4155, 3},
    {2604, 2605, 1874, 4158, 4}, {2608, 2609, 1861, 4162, 4}, {2622, 2623, 1861, 4166, 4},
    {2626, 2627, 1868, 4170, 0}, {2628, 2629, 1868, 4170, 0}, {2630, 2631, 1861, 4170, 2},
    {2642, 2643, 1861, 4172, 2}, {2646, 2647, 1861, 4174, 2}, {2650, 2651, 1874, 4176, 6},
    {2654, 2659, 1861, 4182, 3}, {2655, 2656, 1884, 4185, 2}, {2657, 2658, 1884, 4187, 2},
    {2660, 2661, 1884, 4189, 1}, {2662, 2663, 1884, 4190, 1}, {2664, 2665, 1884, 4191, 1},
    {2666, 2667, 1884, 4192, 1}, {2668, 2669, 1884, 4193, 1}, {2670, 2671, 1862, 4194, 0},
    {2674, 2675, 1861, 4194, 4}, {2680, 2681, 1868, 4198, 1}, {2684, 2685, 1861, 4199, 2},
    {2686, 2687, 1861, 4201, 4}, {2688, 2689, 1861, 4205, 2}, {2692, 2693, 1861, 4207, 8},
    {2694, 2695, 1861, 4215, 2}, {2696, 2697, 1861, 4217, 9}, {2702, 2705, kNoSuperclass, 4226, 3},
    {2726, 2727, 1663, 4229, 1}, {2744, 2745, 1672, 4230, 16}, {2753, 2754, 1665, 4246, 1},
    {2765, 2766, kNoSuperclass, 4247, 6}, {2769, 2770, 1901, 4253, 1}, {2774, 2775, 1735, 4254, 2},
    {2777, 2778, 1771, 4256, 1}, {2779, 2780, 1771, 4257, 1}, {2781, 2782, 1661, 4258, 6},
    {2798, 2799, 1783, 4264, 3}, {2804, 2807, 1672, 4267, 2}, {2805, 2806, 1797, 4269, 3},
    {2816, 2817, 1766, 4272, 7}, {2831, 2837, 1663, 4279, 2}, {2832, 2833, 1663, 4281, 8},
    {2922, 2923, 1731, 4289, 3}, {2972, 2977, 1797, 4292, 0}, {2973, 2974, 1663, 4292, 1},
    {2980, 2981, kNoSuperclass, 4293, 3}, {2982, 2983, kNoSuperclass, 4296, 2}, {3045, 3046, 1901, 4298, 1},
    {3047, 3048, kNoSuperclass, 4299, 3}, {3058, 3059, 1674, 4302, 4}, {3062, 3063, 1654, 4306, 5},
    {3078, 3079, kNoSuperclass, 4311, 1}, {3087, 3089, 1669, 4312, 3}, {3093, 3094, 1652, 4315, 2},
    {3095, 3098, 1719, 4317, 0}, {3111, 3112, 1663, 4317, 1}, {3114, 3115, 1663, 4318, 3},
    {3126, 3127, 1663, 4321, 0}, {3128, 3129, 1663, 4321, 0}, {3132, 3133, 1663, 4321, 2},
    {3146, 3147, 1711, 4323, 14}, {3150, 3151, 1672, 4337, 10}, {3153, 3156, 1672, 4347, 14},
    {3154, 3155, 1672, 4361, 3}, {3157, 3158, 1828, 4364, 11}, {3161, 3163, 1784, 4375, 7},
    {3166, 3167, 1797, 4382, 0},
};

// Rows of kAttributes declared by each class.
inline constexpr uint16_t kClassAttributes[kClassAttributeCount] = {
    1131, 1133, 295, 471, 754, 812, 776, 1061, 1262, 295, 1090, 1378, 43, 487, 1056, 1228,
    371, 880, 295, 920, 1376, 880, 880, 880, 880, 206, 774, 1053, 555, 754, 1210, 520,
    800, 418, 472, 555, 1255, 45, 46, 48, 1403, 41, 52, 295, 435, 754, 1350, 64,
    180, 181, 295, 754, 56, 57, 58, 59, 295, 509, 754, 6, 53, 1090, 53, 62,
    295, 754, 965, 1004, 901, 905, 801, 257, 521, 67, 256, 293, 518, 798, 810, 1081,
    1312, 1367, 874, 420, 438, 806, 808, 1436, 149, 1297, 1298, 1299, 631, 81, 940, 81,
    940, 166, 216, 262, 284, 1133, 1228, 880, 1051, 1052, 1258, 1259, 930, 931, 874, 1465,
    1467, 1472, 880, 433, 791, 1125, 754, 617, 618, 619, 1096, 1097, 1098, 614, 615, 616,
    620, 621, 622, 1099, 1100, 1101, 1426, 226, 1464, 1466, 1471, 26, 101, 378, 182, 639,
    131, 374, 375, 182, 880, 373, 148, 294, 469, 534, 1423, 1443, 880, 880, 880, 274,
    741, 1468, 222, 82, 83, 629, 1110, 1111, 84, 1111, 1112, 1276, 416, 500, 1443, 880,
    874, 927, 927, 1423, 361, 362, 754, 1177, 556, 764, 1296, 981, 1018, 765, 766, 557,
    631, 754, 952, 150, 880, 754, 112, 473, 939, 880, 295, 754, 486, 1364, 825, 1107,
    1320, 564, 906, 880, 880, 248, 249, 263, 264, 861, 862, 350, 351, 352, 632, 633,
    902, 1222, 1223, 198, 201, 241, 245, 295, 754, 1373, 295, 637, 754, 971, 1008, 161,
    969, 295, 754, 971, 1008, 99, 1074, 1075, 1076, 1219, 1365, 310, 1353, 754, 880, 217,
    754, 880, 880, 504, 717, 1136, 507, 880, 883, 1203, 1214, 1215, 1232, 1357, 189, 234,
    880, 880, 96, 97, 98, 103, 104, 149, 493, 494, 495, 807, 927, 1436, 96, 97,
    149, 493, 494, 495, 807, 927, 1436, 1330, 391, 932, 933, 982, 1021, 880, 108, 520,
    800, 754, 258, 259, 265, 754, 834, 259, 260, 754, 540, 1412, 880, 272, 1284, 281,
    1230, 564, 791, 827, 372, 1353, 1381, 393, 1349, 295, 754, 976, 1013, 39, 1090, 35,
    366, 596, 653, 675, 1275, 1285, 313, 880, 214, 443, 417, 704, 705, 191, 245, 295,
    334, 337, 339, 363, 368, 530, 570, 754, 920, 1085, 1122, 1203, 1386, 1389, 975, 1012,
    1041, 807, 808, 143, 144, 623, 624, 625, 1142, 1277, 1278, 1279, 1322, 1323, 818, 819,
    820, 821, 1142, 204, 790, 823, 1163, 754, 880, 880, 880, 355, 359, 356, 1107, 357,
    880, 329, 1372, 880, 880, 880, 880, 880, 384, 1371, 367, 465, 524, 525, 526, 692,
    709, 934, 65, 880, 700, 923, 874, 1134, 1135, 1134, 1135, 146, 511, 1368, 880, 880,
    677, 295, 395, 754, 874, 1224, 294, 398, 121, 415, 118, 796, 401, 1107, 799, 1415,
    754, 183, 184, 185, 1241, 1242, 1243, 880, 419, 491, 492, 835, 860, 1197, 1226, 1281,
    1282, 1283, 880, 880, 880, 880, 441, 442, 445, 446, 447, 888, 889, 910, 1239, 1240,
    1375, 1400, 1401, 1439, 1440, 880, 142, 174, 501, 648, 65, 880, 674, 734, 870, 900,
    901, 250, 690, 711, 838, 843, 372, 208, 210, 221, 879, 1333, 1463, 824, 1231, 1233,
    1379, 1346, 1385, 1419, 85, 87, 1107, 846, 847, 880, 880, 550, 650, 733, 1360, 1397,
    1361, 256, 539, 563, 571, 798, 1082, 269, 295, 382, 754, 1200, 1290, 1349, 1370, 1393,
    626, 1293, 880, 148, 149, 294, 358, 420, 595, 1276, 1443, 1165, 880, 599, 754, 914,
    1403, 1404, 652, 657, 1128, 880, 328, 602, 34, 531, 601, 754, 796, 171, 173, 603,
    604, 651, 874, 195, 326, 874, 921, 927, 109, 188, 796, 1192, 311, 858, 848, 1042,
    275, 503, 716, 1123, 1473, 672, 673, 754, 162, 679, 295, 754, 1058, 1059, 549, 587,
    677, 585, 681, 314, 454, 584, 786, 684, 1351, 1390, 347, 867, 1151, 1268, 1470, 25,
    186, 686, 912, 1431, 1458, 761, 762, 481, 857, 911, 1044, 1347, 1348, 1469, 880, 110,
    271, 1391, 254, 880, 546, 892, 1203, 1234, 1446, 749, 750, 917, 111, 778, 1084, 1377,
    880, 107, 325, 1133, 107, 325, 940, 1133, 1050, 1169, 1170, 1171, 1269, 1270, 1271, 1410,
    1411, 1413, 3, 22, 295, 508, 754, 1091, 295, 754, 987, 1024, 354, 796, 880, 151,
    244, 566, 567, 568, 813, 814, 1201, 357, 600, 459, 460, 790, 820, 1142, 839, 22,
    406, 470, 508, 701, 882, 1091, 1218, 1091, 1263, 1264, 295, 754, 319, 488, 922, 1362,
    1349, 204, 880, 880, 880, 172, 500, 844, 1443, 1161, 1162, 845, 880, 107, 863, 108,
    864, 865, 868, 869, 874, 866, 21, 239, 535, 875, 876, 961, 1314, 71, 295, 509,
    754, 574, 578, 582, 586, 1210, 893, 894, 1374, 137, 138, 753, 1185, 639, 840, 1054,
    1355, 507, 880, 1203, 880, 938, 647, 1349, 1358, 295, 754, 992, 1008, 291, 292, 295,
    394, 754, 386, 387, 387, 754, 1349, 626, 1349, 909, 1364, 486, 763, 1349, 277, 278,
    279, 280, 394, 880, 913, 1228, 880, 63, 237, 597, 1295, 1417, 1437, 880, 880, 1144,
    880, 1438, 1464, 1466, 522, 802, 1423, 500, 1465, 1467, 108, 1344, 1345, 1366, 1383, 1384,
    1418, 295, 754, 949, 956, 1294, 1393, 90, 93, 364, 759, 1205, 1308, 283, 963, 1205,
    91, 92, 93, 250, 761, 640, 641, 642, 698, 699, 1325, 1326, 1327, 984, 1022, 984,
    985, 1009, 1287, 2, 1002, 1016, 925, 1027, 1028, 1031, 984, 1003, 1004, 1006, 532, 1008,
    1012, 1019, 1020, 903, 904, 1029, 193, 977, 1014, 970, 990, 1007, 1026, 977, 1025, 935,
    989, 1025, 999, 1014, 1001, 1014, 19, 49, 190, 1000, 1036, 1220, 192, 194, 936, 978,
    1037, 973, 1005, 973, 995, 984, 1030, 1039, 967, 1023, 972, 1015, 268, 514, 634, 997,
    1034, 809, 979, 1014, 978, 1037, 991, 1027, 1139, 1288, 968, 1038, 193, 536, 842, 967,
    1032, 986, 1005, 519, 1043, 209, 558, 1055, 1057, 670, 671, 38, 81, 312, 1086, 1087,
    1088, 1276, 116, 500, 500, 927, 1144, 927, 1104, 754, 881, 880, 10, 11, 17, 178,
    348, 349, 426, 461, 542, 572, 573, 1046, 1113, 1115, 1117, 1196, 1204, 1311, 380, 1130,
    1199, 252, 643, 644, 962, 1129, 1328, 251, 253, 1191, 880, 1140, 1141, 649, 742, 880,
    1359, 295, 754, 831, 895, 1143, 1109, 565, 941, 942, 943, 1160, 880, 880, 1166, 1167,
    1168, 541, 1175, 1176, 463, 1173, 1174, 376, 533, 880, 688, 708, 1065, 1180, 1194, 44,
    697, 715, 910, 1178, 1272, 1273, 1274, 1375, 1380, 880, 927, 880, 1144, 769, 771, 1089,
    1329, 880, 50, 472, 147, 305, 489, 628, 797, 880, 49, 880, 907, 1216, 1398, 754,
    4, 5, 167, 880, 920, 608, 609, 610, 611, 612, 613, 852, 853, 854, 321, 322,
    323, 1093, 1094, 1095, 327, 455, 456, 457, 738, 739, 740, 1425, 288, 289, 290, 907,
    1216, 1398, 148, 149, 693, 694, 712, 713, 735, 736, 737, 1147, 1148, 1149, 1150, 1303,
    1304, 1424, 545, 1083, 1265, 855, 856, 1145, 1146, 880, 1276, 1217, 1399, 559, 1212, 826,
    315, 379, 948, 1198, 874, 1225, 294, 398, 86, 1158, 1210, 308, 309, 957, 1321, 320,
    960, 1221, 307, 309, 958, 959, 1188, 1189, 1321, 1324, 1261, 315, 379, 523, 927, 1198,
    880, 1209, 149, 294, 420, 436, 437, 438, 439, 1434, 1435, 1436, 754, 1106, 544, 1105,
    880, 369, 404, 817, 1237, 1422, 36, 250, 464, 706, 761, 878, 880, 1244, 627, 832,
    845, 122, 397, 1247, 1249, 1251, 449, 450, 451, 452, 453, 88, 170, 598, 605, 1246,
    1248, 1250, 1253, 1444, 123, 124, 125, 126, 155, 721, 822, 1256, 222, 115, 462, 1185,
    1266, 953, 1291, 42, 1289, 1292, 626, 880, 140, 141, 790, 880, 117, 1300, 1301, 1466,
    107, 676, 1137, 1331, 1332, 880, 1126, 148, 294, 358, 420, 437, 438, 439, 1436, 1354,
    880, 880, 655, 796, 1257, 1260, 645, 1408, 880, 537, 783, 880, 880, 1, 31, 324,
    482, 515, 547, 815, 807, 808, 432, 434, 623, 625, 752, 1124, 1127, 1142, 1323, 459,
    460, 790, 820, 1142, 204, 790, 823, 1163, 244, 246, 346, 428, 509, 920, 1200, 1311,
    1369, 1445, 294, 358, 420, 438, 439, 1436, 1131, 1133, 295, 471, 754, 812, 776, 1061,
    1262, 295, 1090, 1378, 43, 487, 1056, 1228, 371, 880, 295, 920, 1376, 880, 880, 880,
    880, 206, 774, 1053, 555, 754, 1210, 119, 418, 45, 46, 48, 1403, 41, 52, 295,
    435, 754, 1350, 64, 180, 181, 295, 754, 56, 57, 58, 59, 295, 509, 754, 6,
    53, 1090, 53, 62, 295, 754, 965, 1004, 901, 905, 801, 257, 521, 67, 256, 293,
    518, 798, 810, 1081, 1312, 1367, 874, 420, 438, 806, 808, 1436, 149, 1297, 1298, 1299,
    631, 81, 940, 81, 940, 166, 216, 262, 284, 1133, 1228, 880, 880, 433, 791, 1125,
    754, 617, 618, 619, 1096, 1097, 1098, 614, 615, 616, 620, 621, 622, 1099, 1100, 1101,
    1426, 226, 1464, 1466, 1471, 26, 101, 378, 182, 639, 131, 374, 375, 182, 373, 148,
    294, 469, 534, 1423, 1443, 880, 880, 880, 274, 741, 1468, 222, 82, 83, 629, 1110,
    1111, 84, 1111, 1112, 416, 500, 1443, 880, 874, 927, 927, 1423, 361, 362, 754, 1177,
    556, 764, 1296, 981, 1018, 765, 766, 557, 631, 754, 952, 150, 880, 112, 473, 939,
    880, 295, 754, 486, 1364, 825, 1107, 1320, 564, 906, 880, 880, 248, 249, 263, 264,
    861, 862, 632, 633, 902, 1222, 1223, 198, 201, 241, 245, 295, 754, 1373, 295, 637,
    754, 971, 1008, 161, 969, 295, 754, 971, 1008, 99, 1074, 1075, 1076, 1219, 1365, 310,
    1353, 754, 880, 217, 754, 880, 880, 504, 717, 1136, 507, 880, 883, 1203, 1214, 1215,
    1232, 1357, 189, 234, 880, 880, 96, 97, 98, 103, 104, 149, 493, 494, 495, 807,
    927, 1436, 96, 97, 149, 493, 494, 495, 807, 927, 1436, 1330, 391, 932, 933, 982,
    1021, 108, 520, 800, 258, 259, 265, 754, 754, 834, 259, 260, 754, 540, 1412, 880,
    272, 1284, 281, 1230, 564, 791, 827, 372, 1353, 1381, 393, 1349, 295, 754, 976, 1013,
    39, 1090, 35, 366, 596, 653, 675, 1275, 1285, 313, 880, 214, 443, 417, 704, 705,
    191, 245, 295, 334, 337, 339, 363, 368, 530, 570, 754, 920, 1085, 1122, 1203, 1386,
    1389, 975, 1012, 1041, 807, 808, 143, 144, 623, 624, 625, 1142, 1277, 1278, 1279, 1322,
    1323, 818, 819, 820, 821, 1142, 204, 790, 823, 1163, 754, 880, 880, 880, 355, 359,
    356, 1107, 357, 880, 329, 1372, 880, 880, 880, 880, 880, 384, 1371, 367, 465, 524,
    525, 526, 692, 709, 934, 65, 880, 700, 923, 874, 1134, 1135, 1134, 1135, 146, 511,
    1368, 880, 880, 677, 295, 395, 754, 874, 1224, 294, 398, 121, 415, 118, 796, 401,
    1107, 799, 1415, 754, 183, 184, 185, 1241, 1242, 1243, 880, 419, 754, 491, 492, 835,
    860, 1197, 1226, 1281, 1282, 1283, 880, 880, 880, 880, 441, 442, 445, 446, 447, 888,
    889, 910, 1239, 1240, 1375, 1400, 1401, 1439, 1440, 880, 142, 174, 501, 648, 65, 880,
    674, 734, 870, 900, 901, 250, 690, 711, 838, 843, 372, 208, 210, 221, 879, 1333,
    1463, 824, 1231, 1233, 1379, 1346, 1385, 1419, 85, 87, 1107, 846, 847, 880, 880, 550,
    650, 733, 1360, 1397, 1051, 1052, 1258, 1259, 1361, 256, 539, 563, 571, 798, 1082, 269,
    295, 382, 754, 1200, 1290, 1349, 1370, 1393, 626, 1293, 880, 148, 149, 294, 358, 420,
    595, 1276, 1443, 1165, 880, 599, 754, 914, 1403, 1404, 652, 657, 1128, 880, 328, 602,
    34, 531, 601, 754, 796, 171, 173, 603, 604, 651, 874, 195, 326, 874, 921, 927,
    109, 188, 796, 1192, 311, 858, 848, 1042, 275, 503, 716, 1123, 1473, 672, 673, 754,
    162, 679, 549, 587, 677, 585, 681, 314, 454, 584, 786, 684, 1351, 1390, 347, 867,
    1151, 1268, 1470, 25, 186, 686, 912, 1431, 1458, 761, 762, 481, 857, 911, 1044, 1347,
    1348, 1469, 880, 110, 271, 1391, 254, 880, 546, 892, 1203, 1234, 1446, 749, 750, 917,
    111, 778, 1084, 1377, 880, 107, 325, 1133, 107, 325, 940, 1133, 1050, 1169, 1170, 1171,
    1269, 1270, 1271, 1410, 1411, 1413, 3, 22, 295, 508, 754, 1091, 295, 754, 987, 1024,
    354, 796, 880, 151, 244, 566, 567, 568, 813, 814, 1201, 357, 600, 459, 460, 790,
    820, 1142, 839, 22, 406, 470, 508, 701, 882, 1091, 1218, 1091, 1263, 1264, 295, 754,
    319, 488, 922, 1362, 1349, 204, 880, 880, 880, 172, 500, 844, 1443, 1161, 1162, 845,
    880, 107, 863, 108, 864, 865, 816, 869, 874, 866, 21, 239, 535, 875, 876, 961,
    1314, 71, 295, 754, 574, 575, 576, 577, 578, 579, 581, 582, 583, 1210, 893, 894,
    1374, 295, 754, 1058, 137, 138, 753, 1185, 639, 840, 1054, 1355, 507, 880, 1203, 880,
    938, 647, 1349, 1358, 295, 754, 992, 1008, 291, 292, 295, 394, 754, 386, 387, 387,
    754, 1349, 626, 1349, 909, 1364, 486, 763, 1349, 277, 278, 279, 280, 394, 880, 913,
    1228, 880, 63, 237, 597, 1295, 1417, 1437, 880, 880, 1144, 880, 1438, 1464, 1466, 522,
    802, 1423, 108, 1344, 1345, 1366, 1383, 1384, 1418, 295, 754, 949, 956, 1294, 1393, 90,
    93, 364, 759, 1205, 1308, 283, 963, 1205, 91, 92, 93, 250, 761, 640, 641, 642,
    698, 699, 1325, 1326, 1327, 984, 1022, 984, 985, 1009, 1287, 2, 1002, 1016, 925, 1027,
    1028, 1031, 984, 1003, 1004, 1006, 532, 1008, 1012, 1019, 1020, 904, 1029, 193, 977, 1014,
    970, 990, 1007, 1026, 977, 1025, 935, 989, 1025, 999, 1014, 19, 49, 190, 1000, 1036,
    1220, 194, 936, 978, 1037, 973, 1005, 984, 1030, 1039, 967, 1023, 972, 1015, 268, 514,
    634, 997, 1034, 809, 979, 1014, 991, 1027, 1139, 1288, 968, 1038, 193, 536, 842, 967,
    1032, 986, 1005, 519, 1043, 209, 558, 1055, 1057, 670, 671, 38, 81, 312, 1086, 1087,
    1088, 1276, 1144, 927, 1104, 754, 881, 880, 10, 11, 17, 178, 348, 349, 426, 461,
    542, 572, 573, 1046, 1113, 1115, 1117, 1196, 1204, 1311, 380, 1130, 1199, 252, 643, 644,
    962, 1129, 1328, 251, 253, 1191, 880, 1140, 1141, 649, 742, 880, 1359, 295, 754, 831,
    895, 1143, 1109, 565, 941, 942, 943, 1160, 880, 880, 1166, 1167, 1168, 541, 859, 1175,
    1176, 463, 1173, 1174, 376, 533, 880, 688, 708, 1065, 1180, 1194, 44, 697, 715, 910,
    1178, 1272, 1273, 1274, 1375, 1380, 880, 1144, 769, 771, 1089, 1329, 880, 50, 472, 147,
    305, 907, 489, 628, 797, 880, 49, 880, 1216, 1398, 754, 4, 5, 167, 880, 920,
    608, 609, 610, 611, 612, 613, 852, 853, 854, 321, 322, 323, 1093, 1094, 1095, 327,
    455, 456, 457, 738, 739, 740, 1425, 288, 289, 290, 1216, 1398, 693, 694, 712, 713,
    735, 736, 737, 1147, 1148, 1149, 1150, 1303, 1304, 1424, 545, 1083, 1265, 855, 856, 1145,
    1146, 880, 1276, 1217, 1399, 559, 1212, 826, 315, 379, 948, 1198, 874, 1225, 294, 398,
    86, 754, 1158, 1210, 308, 309, 957, 1321, 320, 960, 1221, 307, 309, 958, 959, 1188,
    1189, 1321, 1324, 1261, 315, 379, 523, 927, 1198, 880, 754, 1209, 149, 294, 420, 436,
    437, 438, 439, 1434, 1435, 1436, 754, 1106, 544, 1105, 880, 369, 404, 817, 1237, 1422,
    36, 250, 464, 706, 761, 878, 880, 1244, 30, 448, 627, 832, 845, 397, 154, 754,
    1252, 123, 124, 125, 126, 718, 155, 1254, 721, 822, 1407, 222, 115, 462, 1185, 1266,
    953, 1291, 42, 1289, 1292, 626, 880, 140, 141, 790, 880, 117, 1300, 1301, 1466, 107,
    676, 1137, 1331, 1332, 880, 1126, 148, 294, 358, 420, 437, 438, 439, 1436, 1354, 880,
    880, 655, 796, 1260, 1406, 645, 1408, 880, 537, 783, 880, 880, 1, 31, 324, 482,
    515, 547, 815, 807, 808, 432, 434, 623, 625, 752, 1124, 1127, 1142, 1323, 459, 460,
    790, 820, 1142, 204, 790, 823, 1163, 244, 246, 346, 428, 509, 920, 1200, 1311, 1369,
    1445, 294, 358, 420, 438, 439, 1436, 1131, 1133, 203, 212, 295, 471, 754, 812, 776,
    1262, 295, 1090, 1378, 774, 1053, 1228, 214, 405, 880, 295, 920, 1376, 444, 163, 316,
    365, 27, 28, 223, 224, 225, 402, 425, 429, 529, 747, 1280, 1172, 1245, 45, 46,
    48, 1403, 54, 55, 59, 76, 295, 1060, 1062, 1063, 1067, 53, 901, 905, 801, 257,
    521, 747, 68, 69, 70, 176, 256, 293, 392, 518, 591, 592, 787, 798, 810, 1081,
    1312, 1367, 1428, 631, 81, 940, 81, 940, 499, 890, 1267, 114, 383, 498, 886, 433,
    791, 1125, 226, 1464, 1466, 1471, 26, 101, 378, 61, 175, 229, 530, 883, 1116, 1203,
    1214, 1215, 1232, 1296, 1307, 1357, 1387, 1388, 89, 129, 182, 639, 131, 374, 375, 182,
    373, 880, 77, 244, 330, 331, 274, 741, 1468, 222, 82, 83, 629, 1110, 1111, 84,
    1111, 1112, 20, 129, 551, 552, 554, 794, 1048, 1159, 1317, 12, 18, 152, 230, 937,
    1064, 1066, 1203, 1449, 157, 760, 874, 927, 874, 927, 361, 362, 754, 1177, 556, 764,
    1296, 981, 1018, 765, 766, 557, 631, 754, 952, 150, 136, 168, 403, 440, 431, 485,
    490, 295, 754, 486, 1364, 825, 1107, 1320, 564, 906, 512, 890, 187, 502, 199, 430,
    561, 929, 1402, 1433, 263, 264, 861, 862, 632, 633, 902, 1222, 1223, 198, 201, 241,
    245, 295, 754, 637, 971, 1008, 197, 532, 102, 1074, 302, 795, 1219, 310, 1353, 754,
    217, 754, 33, 220, 504, 717, 1136, 207, 234, 235, 370, 396, 884, 923, 233, 728,
    729, 730, 920, 254, 727, 99, 424, 1102, 1103, 1430, 95, 228, 232, 234, 254, 423,
    1352, 179, 227, 295, 880, 1330, 108, 520, 800, 165, 459, 589, 836, 880, 1164, 272,
    1284, 564, 791, 827, 372, 1353, 1381, 393, 1349, 35, 366, 596, 653, 675, 1275, 1285,
    313, 34, 169, 295, 516, 531, 754, 312, 880, 417, 704, 705, 191, 245, 295, 334,
    337, 339, 363, 368, 530, 570, 754, 920, 1085, 1122, 1203, 1386, 1389, 975, 1012, 1041,
    807, 808, 143, 144, 623, 624, 625, 1142, 1277, 1278, 1279, 1322, 1323, 818, 819, 820,
    821, 1142, 43, 487, 1056, 1228, 204, 790, 823, 1163, 355, 359, 356, 1107, 365, 458,
    528, 744, 746, 877, 40, 367, 465, 524, 526, 692, 709, 934, 158, 468, 477, 525,
    527, 636, 700, 923, 874, 1134, 1135, 874, 1134, 1135, 677, 295, 395, 754, 874, 1224,
    294, 398, 121, 415, 118, 796, 401, 1107, 799, 1415, 28, 317, 318, 345, 407, 408,
    409, 410, 411, 412, 413, 505, 743, 745, 1202, 1441, 1442, 880, 891, 880, 296, 303,
    304, 447, 689, 696, 710, 714, 885, 886, 1459, 1460, 1461, 674, 734, 870, 208, 210,
    221, 879, 1333, 1463, 372, 1346, 1385, 1419, 85, 87, 1107, 846, 847, 496, 497, 768,
    113, 378, 498, 506, 767, 770, 550, 650, 733, 1360, 1397, 256, 276, 563, 571, 798,
    1082, 420, 438, 806, 808, 874, 1436, 1165, 1296, 599, 754, 914, 1403, 1404, 691, 695,
    1138, 311, 858, 848, 1042, 275, 503, 716, 1123, 1473, 938, 7, 12, 18, 211, 230,
    510, 638, 837, 896, 1064, 1066, 1157, 1203, 1447, 1449, 1457, 66, 414, 588, 635, 666,
    1071, 1119, 1184, 669, 723, 725, 926, 672, 673, 754, 162, 679, 549, 587, 677, 585,
    681, 314, 454, 584, 786, 684, 1351, 1390, 347, 1393, 110, 270, 271, 1391, 254, 897,
    128, 390, 517, 548, 703, 1203, 1234, 1420, 1421, 1446, 748, 749, 750, 917, 111, 778,
    1084, 593, 594, 782, 1356, 107, 325, 1133, 107, 325, 940, 1133, 1169, 1170, 1171, 1269,
    1270, 1271, 1410, 1411, 1413, 22, 295, 508, 754, 1091, 295, 754, 987, 1024, 354, 796,
    803, 151, 244, 566, 567, 568, 813, 814, 1201, 357, 459, 460, 790, 820, 1142, 22,
    406, 470, 508, 701, 882, 1091, 1218, 1091, 1263, 1264, 295, 754, 1349, 74, 631, 816,
    869, 874, 866, 21, 239, 535, 875, 876, 961, 1314, 295, 754, 1058, 639, 840, 1054,
    1355, 647, 1349, 1358, 386, 387, 387, 754, 1349, 909, 1364, 486, 763, 1349, 277, 278,
    279, 280, 394, 913, 1228, 513, 743, 756, 915, 916, 9, 543, 918, 1068, 1118, 1155,
    1203, 1307, 63, 237, 597, 1417, 1437, 880, 1144, 874, 1464, 1466, 108, 1344, 1345, 1366,
    1383, 1384, 1418, 845, 353, 400, 1405, 949, 954, 955, 984, 1022, 218, 1070, 984, 985,
    560, 988, 1035, 1009, 702, 1287, 2, 1002, 1016, 925, 1027, 1028, 1031, 984, 1006, 1012,
    1019, 1020, 193, 977, 1014, 970, 990, 1007, 1026, 443, 871, 978, 1037, 973, 1005, 984,
    1030, 1039, 967, 1023, 972, 1015, 268, 514, 634, 964, 997, 1002, 1034, 966, 1040, 809,
    991, 1027, 1139, 1288, 968, 1038, 193, 536, 842, 967, 1032, 219, 346, 898, 924, 1078,
    1430, 986, 1005, 209, 558, 1055, 1057, 670, 671, 38, 81, 1144, 874, 1104, 1464, 1466,
    754, 881, 880, 10, 11, 17, 178, 348, 349, 426, 461, 542, 572, 573, 1046, 1113,
    1115, 1117, 1196, 1204, 1311, 251, 253, 1191, 880, 295, 754, 831, 895, 1143, 1109, 565,
    941, 942, 943, 1160, 880, 376, 533, 687, 688, 707, 708, 1065, 1180, 1194, 478, 480,
    1069, 44, 196, 646, 697, 715, 1072, 1178, 1272, 266, 312, 927, 1192, 1144, 769, 771,
    1089, 1329, 559, 1211, 1212, 1363, 295, 395, 754, 874, 1225, 294, 398, 86, 32, 34,
    306, 377, 1187, 1190, 1324, 754, 908, 51, 1158, 1208, 754, 1106, 544, 1105, 156, 887,
    1045, 1416, 369, 404, 817, 1237, 1422, 115, 462, 1185, 1266, 140, 141, 790, 117, 874,
    1300, 1301, 1466, 107, 676, 1137, 1331, 1332, 421, 422, 772, 773, 1152, 1153, 1154, 1334,
    1335, 1336, 1337, 1338, 1339, 1340, 1354, 165, 1395, 1396, 655, 796, 1408, 537, 783, 807,
    808, 432, 434, 623, 625, 752, 1124, 1127, 1142, 1323, 459, 460, 790, 820, 1142, 204,
    790, 823, 1163, 244, 246, 346, 428, 509, 920, 1200, 1311, 1445, 1131, 1133, 471, 564,
    812, 339, 1381, 1262, 295, 1090, 159, 630, 1058, 483, 213, 405, 880, 21, 239, 295,
    369, 404, 535, 875, 876, 961, 1237, 1238, 1314, 1422, 215, 444, 1172, 1245, 45, 46,
    48, 1403, 159, 54, 55, 59, 76, 295, 1060, 1062, 1063, 1067, 874, 905, 261, 1131,
    164, 1131, 164, 1224, 294, 398, 874, 899, 381, 38, 81, 874, 899, 1195, 381, 1229,
    1229, 242, 243, 244, 285, 286, 287, 1319, 631, 81, 940, 81, 940, 1478, 1479, 433,
    791, 1125, 226, 1464, 1466, 1471, 26, 101, 378, 61, 229, 883, 1214, 1215, 1296, 1307,
    78, 79, 89, 94, 127, 129, 295, 1357, 132, 133, 374, 375, 1493, 1503, 1506, 134,
    135, 373, 1500, 1503, 1506, 747, 880, 1489, 60, 77, 130, 153, 231, 244, 295, 330,
    331, 342, 919, 1448, 1450, 139, 880, 274, 741, 1468, 222, 20, 295, 551, 552, 553,
    554, 793, 1047, 1317, 152, 230, 343, 937, 1064, 1066, 1203, 1449, 874, 927, 927, 295,
    361, 764, 1177, 1227, 160, 892, 765, 150, 1481, 1482, 825, 1107, 1320, 848, 1042, 833,
    198, 295, 1177, 783, 784, 944, 102, 159, 295, 1074, 1341, 1342, 388, 669, 302, 683,
    795, 1219, 240, 295, 507, 754, 830, 1132, 1474, 310, 1353, 754, 880, 217, 754, 504,
    717, 1136, 95, 227, 228, 234, 254, 423, 728, 731, 1352, 207, 235, 295, 370, 396,
    884, 924, 233, 236, 920, 238, 880, 580, 880, 1483, 1330, 108, 520, 800, 165, 459,
    590, 880, 1164, 272, 1284, 372, 1353, 393, 1349, 476, 630, 35, 366, 596, 653, 675,
    1275, 1285, 313, 880, 872, 873, 880, 244, 273, 332, 333, 335, 336, 337, 338, 340,
    341, 363, 631, 883, 1085, 295, 360, 417, 880, 355, 359, 880, 158, 367, 465, 468,
    477, 524, 525, 526, 527, 636, 692, 709, 934, 880, 874, 1134, 1135, 754, 385, 386,
    387, 754, 880, 486, 754, 282, 121, 118, 796, 799, 1415, 120, 533, 1179, 1183, 1475,
    1476, 1477, 1484, 1500, 1504, 1506, 37, 431, 485, 490, 656, 1487, 880, 880, 891, 880,
    880, 72, 466, 880, 24, 105, 106, 145, 663, 669, 722, 724, 792, 1427, 208, 210,
    471, 221, 879, 85, 87, 829, 1108, 29, 538, 474, 475, 828, 479, 256, 563, 571,
    798, 880, 1080, 1165, 1296, 580, 880, 1495, 1496, 1486, 1488, 1509, 631, 754, 914, 1403,
    1404, 950, 951, 654, 841, 1186, 311, 858, 606, 607, 275, 503, 716, 1123, 1473, 255,
    569, 658, 659, 660, 662, 666, 1047, 1193, 661, 662, 664, 665, 667, 668, 669, 295,
    669, 723, 725, 788, 1156, 1428, 1429, 678, 680, 682, 908, 427, 908, 587, 677, 785,
    484, 549, 454, 719, 720, 684, 1351, 1390, 110, 270, 271, 1391, 766, 920, 775, 111,
    777, 1084, 8, 13, 14, 15, 16, 297, 298, 299, 300, 301, 779, 1073, 1414, 757,
    758, 781, 1049, 1114, 1182, 780, 1286, 159, 897, 202, 203, 399, 749, 750, 751, 781,
    880, 1490, 22, 295, 754, 1091, 354, 796, 47, 75, 726, 811, 813, 814, 357, 880,
    22, 406, 470, 701, 882, 1091, 1218, 1091, 1263, 1264, 804, 805, 880, 861, 862, 816,
    866, 295, 471, 754, 812, 1143, 1302, 1077, 0, 159, 754, 840, 946, 1355, 486, 685,
    1382, 630, 913, 1058, 9, 129, 543, 918, 1068, 1118, 1155, 1203, 1307, 880, 928, 880,
    1409, 1409, 1488, 1491, 1497, 1509, 1464, 1466, 630, 945, 947, 948, 980, 1017, 2, 984,
    1002, 23, 997, 1034, 637, 971, 1008, 218, 994, 1010, 1070, 978, 1014, 998, 1032, 984,
    1009, 344, 984, 1030, 754, 1343, 73, 974, 1011, 973, 1033, 193, 977, 1014, 970, 990,
    1007, 1026, 193, 443, 977, 1014, 205, 984, 1022, 1041, 973, 1005, 967, 1023, 984, 1016,
    430, 561, 562, 929, 1402, 1432, 755, 984, 1022, 247, 295, 247, 295, 295, 295, 247,
    295, 295, 789, 790, 983, 1027, 200, 996, 1005, 991, 1027, 1139, 1288, 968, 1038, 219,
    346, 898, 924, 993, 1027, 1078, 1430, 986, 1005, 80, 267, 295, 514, 631, 964, 997,
    1002, 1034, 209, 1055, 1057, 1505, 10, 11, 17, 348, 349, 461, 542, 572, 573, 1046,
    1113, 1115, 1117, 1204, 1235, 1311, 880, 295, 471, 754, 831, 895, 1143, 558, 754, 881,
    1390, 1392, 941, 942, 943, 1333, 1492, 1494, 536, 842, 1480, 880, 1181, 478, 480, 1069,
    44, 196, 646, 697, 1072, 1177, 1178, 880, 1409, 1206, 1207, 1409, 1485, 1498, 1499, 1501,
    1502, 177, 559, 1213, 880, 471, 754, 1106, 544, 1105, 558, 1315, 1316, 1318, 117, 1300,
    1301, 1466, 107, 676, 1137, 1331, 1332, 1354, 165, 1394, 1396, 655, 796, 880, 580, 1507,
    1508, 790, 880, 12, 18, 129, 211, 230, 510, 638, 896, 1064, 1066, 1157, 1203, 1449,
    1457, 244, 246, 295, 849, 850, 851, 1079, 1092, 1121, 1236, 100, 244, 295, 346, 428,
    1079, 1114, 1120, 1200, 1310, 1311, 1451, 1452, 1453, 702, 1286, 1454, 128, 295, 389, 517,
    703, 1203, 1420, 1421, 1446, 1455, 1456, 467, 732, 1305, 1306, 1309, 1313, 1462,
};

// The distinct attribute names, in ascending byte order; each row gets its
// own reader routine.
inline constexpr AttributeRow kAttributes[kAttributeCount] = {
    {84, 4990}, {85, 4991}, {86, 4992}, {87, 4993}, {88, 4994}, {89, 4995},
    {90, 4996}, {91, 4997}, {92, 4998}, {93, 4999}, {94, 5000}, {95, 5001},
    {96, 5002}, {97, 5003}, {98, 5004}, {99, 5005}, {100, 5006}, {101, 5007},
    {102, 5008}, {105, 5009}, {106, 5010}, {107, 5011}, {108, 5012}, {109, 5013},
    {110, 5014}, {111, 5015}, {113, 5016}, {115, 5017}, {118, 5018}, {121, 5019},
    {122, 5020}, {123, 5021}, {125, 5022}, {126, 5023}, {127, 5024}, {128, 5025},
    {130, 5026}, {131, 5027}, {132, 5028}, {134, 5029}, {135, 5030}, {136, 5031},
    {137, 5032}, {138, 5033}, {139, 5034}, {140, 5035}, {141, 5036}, {142, 5037},
    {143, 5038}, {144, 5039}, {145, 5040}, {146, 5041}, {147, 5042}, {148, 5043},
    {149, 5044}, {150, 5045}, {151, 5046}, {152, 5047}, {153, 5048}, {154, 5049},
    {155, 5050}, {157, 5051}, {158, 5052}, {162, 5053}, {163, 5054}, {164, 5055},
    {165, 5056}, {166, 5057}, {167, 5058}, {169, 5059}, {170, 5060}, {171, 5061},
    {172, 5062}, {176, 5063}, {177, 5064}, {178, 5065}, {179, 5066}, {180, 5067},
    {182, 5068}, {183, 5069}, {184, 5070}, {185, 5071}, {186, 5072}, {187, 5073},
    {188, 5074}, {189, 5075}, {190, 5076}, {191, 5077}, {252, 5078}, {253, 5079},
    {256, 5080}, {257, 5081}, {258, 5082}, {259, 5083}, {260, 5084}, {261, 5085},
    {262, 5086}, {263, 5087}, {264, 5088}, {265, 5089}, {266, 5090}, {267, 5091},
    {268, 5092}, {269, 5093}, {270, 5094}, {271, 5095}, {272, 5096}, {273, 5097},
    {274, 5098}, {275, 5099}, {278, 5100}, {279, 5101}, {281, 5102}, {282, 5103},
    {284, 5104}, {285, 5105}, {287, 5106}, {288, 5107}, {289, 5108}, {290, 5109},
    {291, 5110}, {292, 5111}, {293, 5112}, {294, 5113}, {295, 5114}, {296, 5115},
    {297, 5116}, {298, 5117}, {299, 5118}, {300, 5119}, {301, 5120}, {302, 5121},
    {304, 5122}, {307, 5123}, {309, 5124}, {310, 5125}, {312, 5126}, {354, 5225},
    {357, 5226}, {429, 5127}, {430, 5198}, {431, 5199}, {432, 5200}, {434, 5201},
    {435, 5202}, {436, 5203}, {437, 5204}, {438, 5205}, {440, 5206}, {441, 5207},
    {442, 5208}, {444, 5209}, {445, 5210}, {446, 5211}, {447, 5212}, {448, 5213},
    {449, 5214}, {452, 5215}, {453, 5216}, {456, 5217}, {457, 5218}, {458, 5219},
    {459, 5220}, {460, 5221}, {462, 5222}, {463, 5223}, {464, 5224}, {466, 5227},
    {468, 5228}, {469, 5229}, {470, 5230}, {471, 5231}, {472, 5232}, {473, 5233},
    {474, 5234}, {475, 5235}, {476, 5236}, {477, 5237}, {479, 5238}, {480, 5239},
    {481, 5240}, {482, 5241}, {483, 5242}, {484, 5243}, {485, 5244}, {486, 5245},
    {487, 5246}, {489, 5247}, {491, 5248}, {492, 5249}, {493, 5250}, {494, 5251},
    {495, 5252}, {496, 5253}, {497, 5254}, {498, 5255}, {499, 5256}, {503, 5257},
    {504, 5258}, {505, 5259}, {506, 5260}, {507, 5261}, {508, 5262}, {509, 5263},
    {510, 5264}, {515, 5265}, {516, 5266}, {517, 5267}, {518, 5268}, {519, 5269},
    {520, 5270}, {524, 5271}, {525, 5272}, {528, 5273}, {529, 5273}, {530, 5274},
    {532, 5275}, {534, 5276}, {535, 5277}, {536, 5278}, {538, 5279}, {539, 5280},
    {540, 5281}, {542, 5282}, {543, 5283}, {544, 5284}, {545, 5285}, {546, 5286},
    {547, 5287}, {548, 5288}, {550, 5289}, {551, 5290}, {553, 5291}, {554, 5292},
    {555, 5293}, {556, 5294}, {557, 5295}, {558, 5296}, {559, 5297}, {561, 5298},
    {562, 5299}, {564, 5300}, {565, 5301}, {566, 5302}, {567, 5303}, {568, 5304},
    {569, 5305}, {570, 5306}, {571, 5307}, {572, 5308}, {573, 5309}, {574, 5310},
    {575, 5311}, {576, 5312}, {577, 5313}, {578, 5314}, {579, 5315}, {580, 5316},
    {581, 5317}, {582, 5318}, {583, 5319}, {584, 5320}, {585, 5321}, {586, 5322},
    {587, 5323}, {588, 5324}, {590, 5325}, {670, 5326}, {671, 5327}, {672, 5328},
    {673, 5329}, {674, 5330}, {675, 5331}, {676, 5332}, {677, 5333}, {678, 5334},
    {679, 5335}, {680, 5336}, {681, 5337}, {682, 5338}, {683, 5339}, {684, 5340},
    {685, 5341}, {686, 5342}, {687, 5343}, {688, 5344}, {689, 5345}, {690, 5346},
    {691, 5347}, {692, 5348}, {693, 5349}, {694, 5350}, {695, 5351}, {696, 5352},
    {697, 5353}, {698, 5354}, {699, 5355}, {701, 5356}, {702, 5357}, {703, 5358},
    {704, 5359}, {705, 5360}, {706, 5361}, {707, 5362}, {708, 5363}, {710, 5364},
    {712, 5365}, {713, 5366}, {714, 5367}, {715, 5368}, {716, 5369}, {717, 5370},
    {719, 5371}, {720, 5372}, {721, 5373}, {722, 5374}, {723, 5375}, {724, 5376},
    {725, 5377}, {727, 5378}, {728, 5379}, {729, 5380}, {730, 5381}, {731, 5382},
    {732, 5383}, {733, 5384}, {734, 5385}, {735, 5386}, {737, 5387}, {738, 5388},
    {741, 5389}, {742, 5390}, {743, 5391}, {745, 5392}, {746, 5393}, {747, 5394},
    {748, 5395}, {749, 5396}, {750, 5397}, {751, 5398}, {752, 5399}, {753, 5400},
    {754, 5401}, {755, 5402}, {756, 5403}, {758, 5404}, {762, 5405}, {764, 5406},
    {827, 5407}, {828, 5408}, {829, 5409}, {830, 5410}, {831, 5411}, {832, 5412},
    {833, 5413}, {834, 5414}, {835, 5415}, {837, 5416}, {838, 5417}, {839, 5418},
    {840, 5419}, {841, 5420}, {842, 5421}, {843, 5422}, {844, 5423}, {845, 5424},
    {848, 5425}, {849, 5426}, {852, 5427}, {853, 5428}, {854, 5429}, {857, 5430},
    {859, 5431}, {860, 5432}, {861, 5433}, {862, 5434}, {863, 5435}, {865, 5436},
    {866, 5437}, {867, 5438}, {868, 5439}, {869, 5440}, {870, 5441}, {871, 5442},
    {872, 5443}, {875, 5444}, {876, 5445}, {877, 5446}, {879, 5447}, {881, 5448},
    {882, 5449}, {884, 5450}, {888, 5451}, {890, 5452}, {891, 5453}, {892, 5454},
    {893, 5455}, {896, 5456}, {898, 5457}, {909, 5475}, {974, 5458}, {975, 5459},
    {976, 5460}, {977, 5461}, {979, 5462}, {982, 5463}, {983, 5464}, {985, 5465},
    {986, 5466}, {987, 5467}, {988, 5468}, {990, 5469}, {991, 5470}, {992, 5471},
    {994, 5472}, {995, 5473}, {996, 5474}, {998, 5476}, {999, 5477}, {1000, 5478},
    {1001, 5479}, {1002, 5480}, {1003, 5481}, {1004, 5482}, {1005, 5483}, {1007, 5484},
    {1008, 5485}, {1010, 5486}, {1011, 5487}, {1012, 5488}, {1016, 5489}, {1017, 5490},
    {1020, 5491}, {1021, 5492}, {1022, 5493}, {1025, 5494}, {1026, 5495}, {1027, 5496},
    {1028, 5497}, {1029, 5498}, {1032, 5499}, {1033, 5500}, {1034, 5501}, {1035, 5502},
    {1036, 5503}, {1037, 5504}, {1038, 5505}, {1039, 5506}, {1041, 5507}, {1042, 5508},
    {1043, 5509}, {1044, 5510}, {1045, 5511}, {1046, 5512}, {1047, 5513}, {1048, 5514},
    {1049, 5515}, {1050, 5516}, {1051, 5517}, {1052, 5518}, {1053, 5519}, {1054, 5520},
    {1055, 5521}, {1056, 5522}, {1058, 5523}, {1059, 5524}, {1060, 5525}, {1061, 5526},
    {1062, 5527}, {1108, 5528}, {1109, 5529}, {1110, 5530}, {1111, 5531}, {1117, 5532},
    {1118, 5533}, {1119, 5534}, {1120, 5535}, {1122, 5536}, {1123, 5537}, {1124, 5538},
    {1125, 5539}, {1167, 5540}, {1168, 5541}, {1169, 5542}, {1170, 5543}, {1171, 5544},
    {1172, 5545}, {1173, 5546}, {1174, 5547}, {1175, 5548}, {1176, 5549}, {1177, 5550},
    {1178, 5551}, {1179, 5552}, {1180, 5553}, {1181, 5554}, {1183, 5555}, {1184, 5556},
    {1185, 5557}, {1186, 5558}, {1188, 5559}, {1189, 5560}, {1190, 5561}, {1191, 5562},
    {1192, 5563}, {1193, 5564}, {1197, 5565}, {1200, 5566}, {1237, 5566}, {1238, 5567},
    {1239, 5568}, {3168, 5569}, {3169, 5570}, {3170, 5571}, {3171, 5572}, {3172, 5573},
    {3173, 5574}, {3174, 5575}, {3175, 5576}, {3176, 5577}, {3177, 5578}, {3178, 5579},
    {3179, 5580}, {3180, 5581}, {3181, 5582}, {3182, 5583}, {3183, 5584}, {3184, 5585},
    {3187, 5586}, {3189, 5587}, {3190, 5588}, {3191, 5589}, {3192, 5590}, {3193, 5591},
    {3196, 5592}, {3197, 5593}, {3198, 5594}, {3199, 5595}, {3201, 5596}, {3202, 5597},
    {3203, 5598}, {3204, 5599}, {3205, 5600}, {3206, 5601}, {3207, 5602}, {3208, 5603},
    {3209, 5604}, {3210, 5605}, {3211, 5606}, {3212, 5607}, {3213, 5608}, {3215, 5609},
    {3216, 5610}, {3217, 5611}, {3218, 5612}, {3219, 5613}, {3220, 5614}, {3221, 5615},
    {3222, 5616}, {3230, 5617}, {3231, 5618}, {3232, 5619}, {3233, 5620}, {3235, 5621},
    {3293, 5622}, {3295, 5623}, {3296, 5624}, {3297, 5625}, {3298, 5626}, {3299, 5627},
    {3300, 5628}, {3301, 5629}, {3302, 5630}, {3303, 5631}, {3304, 5632}, {3305, 5633},
    {3306, 5634}, {3307, 5635}, {3308, 5636}, {3309, 5637}, {3310, 5638}, {3311, 5639},
    {3312, 5640}, {3313, 5641}, {3314, 5642}, {3315, 5643}, {3316, 5644}, {3317, 5645},
    {3319, 5646}, {3320, 5647}, {3321, 5648}, {3322, 5649}, {3323, 5650}, {3324, 5651},
    {3325, 5652}, {3326, 5653}, {3327, 5654}, {3329, 5655}, {3333, 5656}, {3334, 5657},
    {3335, 5658}, {3336, 5659}, {3337, 5660}, {3338, 5661}, {3339, 5662}, {3342, 5663},
    {3343, 5664}, {3344, 5665}, {3345, 5666}, {3346, 5667}, {3347, 5668}, {3348, 5669},
    {3349, 5670}, {3350, 5671}, {3351, 5672}, {3352, 5673}, {3353, 5674}, {3354, 5675},
    {3355, 5676}, {3356, 5677}, {3357, 5678}, {3358, 5679}, {3359, 5680}, {3361, 5681},
    {3362, 5682}, {3363, 5683}, {3364, 5684}, {3365, 5685}, {3366, 5686}, {3367, 5687},
    {3368, 5688}, {3369, 5689}, {3370, 5690}, {3371, 5691}, {3372, 5692}, {3373, 5693},
    {3374, 5694}, {3376, 5695}, {3380, 5696}, {3381, 5697}, {3382, 5698}, {3383, 5699},
    {3384, 5700}, {3385, 5701}, {3386, 5702}, {3387, 5703}, {3389, 5704}, {3391, 5705},
    {3392, 5706}, {3393, 5707}, {3394, 5708}, {3395, 5709}, {3396, 5710}, {3397, 5711},
    {3399, 5712}, {3468, 5713}, {3469, 5714}, {3470, 5715}, {3471, 5716}, {3472, 5717},
    {3473, 5718}, {3474, 5719}, {3475, 5720}, {3476, 5721}, {3477, 5722}, {3478, 5723},
    {3479, 5724}, {3480, 5725}, {3481, 5726}, {3483, 5727}, {3484, 5728}, {3485, 5729},
    {3486, 5730}, {3487, 5731}, {3488, 5732}, {3490, 5733}, {3493, 5734}, {3494, 5735},
    {3495, 5736}, {3496, 5737}, {3498, 5738}, {3499, 5739}, {3500, 5740}, {3501, 5741},
    {3502, 5742}, {3503, 5743}, {3504, 5744}, {3505, 5745}, {3506, 5746}, {3507, 5747},
    {3508, 5748}, {3509, 5749}, {3510, 5750}, {3511, 5751}, {3512, 5752}, {3513, 5753},
    {3514, 5754}, {3515, 5755}, {3516, 5756}, {3517, 5757}, {3518, 5758}, {3519, 5759},
    {3520, 5760}, {3521, 5761}, {3522, 5762}, {3523, 5763}, {3524, 5764}, {3525, 5765},
    {3526, 5766}, {3527, 5767}, {3528, 5768}, {3529, 5769}, {3530, 5770}, {3531, 5771},
    {3532, 5772}, {3533, 5773}, {3534, 5774}, {3535, 5775}, {3536, 5776}, {3537, 5777},
    {3538, 5778}, {3539, 5779}, {3540, 5780}, {3541, 5781}, {3542, 5782}, {3543, 5783},
    {3544, 5784}, {3545, 5785}, {3546, 5786}, {3547, 5787}, {3548, 5788}, {3549, 5789},
    {3550, 5790}, {3551, 5791}, {3552, 5792}, {3553, 5793}, {3554, 5794}, {3555, 5795},
    {3556, 5796}, {3557, 5797}, {3558, 5798}, {3559, 5799}, {3560, 5800}, {3562, 5801},
    {3563, 5802}, {3564, 5803}, {3565, 5804}, {3566, 5805}, {3567, 5806}, {3568, 5807},
    {3572, 5808}, {3573, 5809}, {3574, 5810}, {3578, 5811}, {3602, 5812}, {3604, 5813},
    {3605, 5814}, {3606, 5815}, {3607, 5816}, {3609, 5817}, {3610, 5818}, {3611, 5819},
    {3612, 5820}, {3613, 5821}, {3619, 5822}, {3620, 5823}, {3621, 5824}, {3622, 5825},
    {3623, 5826}, {3624, 5827}, {3625, 5828}, {3626, 5829}, {3627, 5830}, {3628, 5831},
    {3652, 5832}, {3653, 5833}, {3654, 5834}, {3655, 5835}, {3656, 5836}, {3658, 5837},
    {3659, 5838}, {3660, 5839}, {3661, 5840}, {3666, 5841}, {3667, 5842}, {3668, 5843},
    {3669, 5844}, {3671, 5845}, {3672, 5846}, {3673, 5847}, {3674, 5848}, {3675, 5849},
    {3676, 5850}, {3677, 5851}, {3678, 5852}, {3679, 5853}, {3680, 5854}, {3681, 5855},
    {3682, 5856}, {3686, 5857}, {3687, 5858}, {3688, 5859}, {3689, 5860}, {3690, 5861},
    {3691, 5862}, {3692, 5863}, {3694, 5864}, {3695, 5865}, {3696, 5866}, {3698, 5867},
    {3699, 5868}, {3700, 5869}, {3701, 5870}, {3702, 5871}, {3703, 5872}, {3728, 5897},
    {3760, 5925}, {3807, 5873}, {3809, 5874}, {3810, 5875}, {3811, 5876}, {3812, 5877},
    {3813, 5878}, {3814, 5879}, {3815, 5880}, {3816, 5881}, {3817, 5882}, {3818, 5883},
    {3819, 5884}, {3820, 5885}, {3821, 5886}, {3822, 5887}, {3825, 5888}, {3826, 5889},
    {3827, 5890}, {3828, 5891}, {3829, 5892}, {3830, 5893}, {3831, 5894}, {3833, 5895},
    {3835, 5896}, {3836, 5898}, {3838, 5899}, {3839, 5900}, {3846, 5901}, {3847, 5902},
    {3848, 5903}, {3849, 5904}, {3850, 5905}, {3851, 5906}, {3852, 5907}, {3853, 5908},
    {3854, 5909}, {3855, 5910}, {3856, 5911}, {3860, 5912}, {3861, 5913}, {3862, 5914},
    {3865, 5915}, {3866, 5916}, {3867, 5917}, {3868, 5918}, {3869, 5919}, {3870, 5920},
    {3871, 5921}, {3872, 5922}, {3873, 5923}, {3874, 5924}, {3875, 5925}, {3876, 5926},
    {3877, 5927}, {3878, 5928}, {3879, 5929}, {3880, 5930}, {3881, 5931}, {3882, 5932},
    {3883, 5933}, {3885, 5934}, {3887, 5935}, {3888, 5936}, {3889, 5937}, {3890, 5938},
    {3891, 5939}, {3893, 5940}, {3894, 5941}, {3895, 5942}, {3896, 5943}, {3897, 5944},
    {3898, 5945}, {3899, 5946}, {3901, 5947}, {3902, 5948}, {3905, 5949}, {3906, 5950},
    {3907, 5951}, {3911, 5952}, {3912, 5953}, {3913, 5954}, {3914, 5955}, {3915, 5956},
    {3916, 5957}, {3917, 5958}, {3918, 5959}, {3919, 5960}, {3920, 5961}, {3921, 5962},
    {3922, 5963}, {3925, 5964}, {3926, 5965}, {3927, 5966}, {3928, 5967}, {3929, 5968},
    {3932, 5969}, {3934, 5970}, {3936, 5971}, {3938, 5972}, {3939, 5973}, {3940, 5974},
    {3941, 5975}, {3942, 5976}, {3943, 5977}, {3948, 5978}, {3949, 5979}, {3950, 5980},
    {3951, 5981}, {3952, 5982}, {3953, 5983}, {4024, 5984}, {4025, 5985}, {4027, 5986},
    {4028, 5987}, {4029, 5988}, {4030, 5989}, {4031, 5990}, {4032, 5991}, {4035, 5992},
    {4036, 5993}, {4037, 5994}, {4039, 5995}, {4041, 5996}, {4042, 5997}, {4043, 5998},
    {4044, 5999}, {4045, 6000}, {4046, 6001}, {4047, 6002}, {4048, 6003}, {4049, 6004},
    {4050, 6005}, {4052, 6006}, {4053, 6007}, {4054, 6008}, {4055, 6009}, {4056, 6010},
    {4057, 6011}, {4058, 6012}, {4059, 6013}, {4060, 6014}, {4061, 6015}, {4062, 6016},
    {4063, 6017}, {4064, 6018}, {4066, 6019}, {4067, 6020}, {4068, 6021}, {4069, 6022},
    {4070, 6023}, {4071, 6024}, {4072, 6025}, {4073, 6026}, {4074, 6027}, {4075, 6028},
    {4076, 6029}, {4077, 6030}, {4078, 6031}, {4079, 6032}, {4080, 6033}, {4081, 6034},
    {4082, 6035}, {4083, 6036}, {4084, 6037}, {4085, 6038}, {4086, 6039}, {4087, 6040},
    {4088, 6041}, {4089, 6042}, {4090, 6043}, {4091, 6044}, {4092, 6045}, {4093, 6046},
    {4094, 6047}, {4095, 6048}, {4096, 6049}, {4097, 6050}, {4098, 6051}, {4099, 6052},
    {4100, 6053}, {4101, 6054}, {4102, 6055}, {4103, 6056}, {4104, 6057}, {4105, 6058},
    {4106, 6059}, {4107, 6060}, {4108, 6061}, {4109, 6062}, {4110, 6063}, {4111, 6064},
    {4112, 6065}, {4113, 6066}, {4114, 6067}, {4115, 6068}, {4116, 6069}, {4117, 6070},
    {4118, 6071}, {4119, 6072}, {4120, 6073}, {4121, 6074}, {4122, 6075}, {4123, 6076},
    {4124, 6077}, {4125, 6078}, {4126, 6079}, {4127, 6080}, {4128, 6081}, {4129, 6082},
    {4130, 6083}, {4131, 6084}, {4132, 6085}, {4133, 6086}, {4134, 6087}, {4135, 6088},
    {4136, 6089}, {4137, 6090}, {4138, 6091}, {4139, 6092}, {4140, 6093}, {4141, 6094},
    {4142, 6095}, {4143, 6096}, {4144, 6097}, {4145, 6098}, {4147, 6099}, {4148, 6100},
    {4149, 6101}, {4150, 6102}, {4151, 6103}, {4152, 6104}, {4153, 6105}, {4155, 6106},
    {4157, 6107}, {4158, 6108}, {4159, 6109}, {4161, 6110}, {4162, 6111}, {4163, 6112},
    {4164, 6113}, {4165, 6114}, {4166, 6115}, {4167, 6116}, {4168, 6117}, {4169, 6118},
    {4170, 6119}, {4172, 6120}, {4173, 6121}, {4174, 6122}, {4175, 6123}, {4176, 6124},
    {4177, 6125}, {4178, 6126}, {4179, 6127}, {4180, 6128}, {4182, 6129}, {4188, 6130},
    {4190, 6131}, {4191, 6132}, {4192, 6133}, {4193, 6134}, {4194, 6135}, {4195, 6136},
    {4196, 6137}, {4197, 6138}, {4198, 6139}, {4200, 6140}, {4201, 6141}, {4202, 6142},
    {4204, 6143}, {4205, 6144}, {4206, 6145}, {4207, 6146}, {4208, 6147}, {4209, 6148},
    {4213, 6149}, {4214, 6150}, {4215, 6151}, {4216, 6152}, {4217, 6153}, {4218, 6154},
    {4219, 6155}, {4220, 6156}, {4221, 6157}, {4222, 6158}, {4224, 6159}, {4225, 6160},
    {4227, 6161}, {4228, 6162}, {4229, 6163}, {4373, 6164}, {4374, 6165}, {4375, 6166},
    {4377, 6167}, {4378, 6168}, {4379, 6169}, {4380, 6170}, {4381, 6171}, {4382, 6172},
    {4383, 6173}, {4384, 6174}, {4385, 6175}, {4386, 6176}, {4388, 6177}, {4389, 6178},
    {4390, 6179}, {4393, 6180}, {4394, 6181}, {4395, 6182}, {4396, 6183}, {4397, 6184},
    {4398, 6185}, {4399, 6186}, {4400, 6187}, {4401, 6188}, {4402, 6189}, {4403, 6190},
    {4404, 6191}, {4405, 6192}, {4406, 6193}, {4407, 6194}, {4408, 6195}, {4409, 6196},
    {4411, 6197}, {4412, 6198}, {4414, 6199}, {4415, 6200}, {4416, 6201}, {4417, 6202},
    {4418, 6203}, {4419, 6204}, {4420, 6205}, {4421, 6206}, {4422, 6207}, {4423, 6208},
    {4425, 6209}, {4426, 6210}, {4427, 6211}, {4428, 6212}, {4429, 6213}, {4430, 6214},
    {4432, 6215}, {4435, 6216}, {4437, 6217}, {4439, 6218}, {4440, 6219}, {4441, 6220},
    {4442, 6221}, {4443, 6222}, {4447, 6223}, {4448, 6224}, {4449, 6225}, {4452, 6226},
    {4453, 6227}, {4454, 6228}, {4457, 6229}, {4458, 6230}, {4459, 6231}, {4460, 6232},
    {4461, 6233}, {4462, 6234}, {4464, 6235}, {4467, 6236}, {4468, 6237}, {4469, 6238},
    {4470, 6239}, {4471, 6240}, {4472, 6241}, {4473, 6242}, {4474, 6243}, {4475, 6244},
    {4476, 6245}, {4477, 6246}, {4478, 6247}, {4479, 6248}, {4480, 6249}, {4482, 6250},
    {4483, 6251}, {4485, 6252}, {4486, 6253}, {4488, 6254}, {4489, 6255}, {4490, 6256},
    {4491, 6257}, {4495, 6258}, {4497, 6259}, {4498, 6260}, {4499, 6261}, {4500, 6262},
    {4501, 6263}, {4502, 6264}, {4505, 6265}, {4506, 6266}, {4507, 6267}, {4509, 6268},
    {4510, 6269}, {4511, 6270}, {4513, 6271}, {4514, 6272}, {4515, 6273}, {4516, 6274},
    {4519, 6275}, {4521, 6276}, {4523, 6277}, {4524, 6278}, {4525, 6279}, {4526, 6280},
    {4527, 6281}, {4528, 6282}, {4530, 6283}, {4617, 6284}, {4618, 6285}, {4619, 6286},
    {4620, 6287}, {4621, 6288}, {4622, 6289}, {4623, 6290}, {4625, 6291}, {4627, 6292},
    {4628, 6293}, {4631, 6294}, {4632, 6295}, {4633, 6296}, {4634, 6297}, {4636, 6298},
    {4637, 6299}, {4638, 6300}, {4639, 6301}, {4640, 6302}, {4641, 6303}, {4642, 6304},
    {4643, 6305}, {4644, 6306}, {4645, 6307}, {4646, 6308}, {4647, 6309}, {4648, 6310},
    {4649, 6311}, {4650, 6312}, {4651, 6313}, {4652, 6314}, {4653, 6315}, {4654, 6316},
    {4655, 6317}, {4656, 6318}, {4657, 6319}, {4658, 6320}, {4659, 6321}, {4660, 6322},
    {4662, 6323}, {4663, 6324}, {4664, 6325}, {4665, 6326}, {4666, 6327}, {4667, 6328},
    {4668, 6329}, {4669, 6330}, {4670, 6331}, {4673, 6332}, {4675, 6333}, {4677, 6334},
    {4678, 6335}, {4679, 6336}, {4680, 6337}, {4681, 6338}, {4682, 6339}, {4683, 6340},
    {4686, 6341}, {4687, 6342}, {4688, 6343}, {4689, 6344}, {4690, 6345}, {4691, 6346},
    {4692, 6347}, {4693, 6348}, {4694, 6349}, {4695, 6350}, {4696, 6351}, {4698, 6352},
    {4699, 6353}, {4701, 6354}, {4702, 6355}, {4703, 6356}, {4705, 6357}, {4706, 6358},
    {4707, 6359}, {4708, 6360}, {4709, 6361}, {4710, 6362}, {4711, 6363}, {4712, 6364},
    {4713, 6365}, {4714, 6366}, {4715, 6367}, {4716, 6368}, {4717, 6369}, {4718, 6370},
    {4719, 6371}, {4720, 6372}, {4721, 6373}, {4722, 6374}, {4723, 6375}, {4724, 6376},
    {4725, 6377}, {4726, 6378}, {4727, 6379}, {4728, 6380}, {4729, 6381}, {4730, 6382},
    {4731, 6383}, {4732, 6384}, {4733, 6385}, {4734, 6386}, {4735, 6387}, {4736, 6388},
    {4737, 6389}, {4738, 6390}, {4740, 6391}, {4741, 6392}, {4742, 6393}, {4743, 6394},
    {4744, 6395}, {4745, 6396}, {4746, 6397}, {4747, 6398}, {4748, 6399}, {4749, 6400},
    {4750, 6401}, {4751, 6402}, {4752, 6403}, {4766, 6404}, {4767, 6405}, {4770, 6406},
    {4771, 6407}, {4772, 6408}, {4773, 6409}, {4775, 6410}, {4776, 6411}, {4777, 6412},
    {4778, 6413}, {4781, 6414}, {4782, 6415}, {4783, 6416}, {4784, 6417}, {4786, 6418},
    {4787, 6419}, {4788, 6420}, {4789, 6421}, {4790, 6422}, {4791, 6423}, {4792, 6424},
    {4794, 6425}, {4795, 6426}, {4796, 6427}, {4797, 6428}, {4798, 6429}, {4799, 6430},
    {4800, 6431}, {4801, 6432}, {4802, 6433}, {4803, 6434}, {4804, 6435}, {4805, 6436},
    {4806, 6437}, {4807, 6438}, {4808, 6439}, {4809, 6440}, {4810, 6441}, {4821, 6456},
    {4837, 6442}, {4838, 6443}, {4839, 6444}, {4840, 6445}, {4841, 6446}, {4842, 6447},
    {4843, 6448}, {4844, 6449}, {4845, 6450}, {4846, 6451}, {4847, 6452}, {4848, 6453},
    {4852, 6454}, {4853, 6455}, {4855, 6457}, {4856, 6458}, {4859, 6459}, {4860, 6460},
    {4861, 6461}, {4862, 6462}, {4863, 6463}, {4864, 6464}, {4865, 6465}, {4866, 6466},
    {4868, 6467}, {4869, 6468}, {4870, 6469}, {4871, 6470}, {4872, 6471}, {4879, 6472},
    {4880, 6473}, {4882, 6474}, {4884, 6475}, {4906, 6487}, {4907, 6488}, {4908, 6489},
    {4926, 6520}, {4927, 6476}, {4928, 6477}, {4929, 6478}, {4930, 6479}, {4931, 6480},
    {4932, 6481}, {4933, 6482}, {4934, 6483}, {4935, 6484}, {4936, 6485}, {4937, 6486},
    {4938, 6490}, {4939, 6491}, {4940, 6492}, {4941, 6493}, {4942, 6494}, {4943, 6495},
    {4944, 6496}, {4945, 6497}, {4946, 6498}, {4947, 6499}, {4949, 6500}, {4950, 6501},
    {4953, 6502}, {4954, 6503}, {4955, 6504}, {4956, 6505}, {4957, 6506}, {4958, 6507},
    {4959, 6508}, {4960, 6509}, {4962, 6510}, {4963, 6511}, {4964, 6512}, {4965, 6513},
    {4966, 6514}, {4967, 6515}, {4968, 6516}, {4969, 6517}, {4971, 6518}, {4974, 6519},
    {4975, 6521}, {4977, 6522}, {4978, 6523}, {4979, 6526}, {4980, 6524}, {4981, 6525},
    {4982, 6527}, {4984, 6528}, {4985, 6529}, {4987, 6530}, {4989, 6531}, {5128, 5163},
    {5129, 5164}, {5130, 5165}, {5131, 5166}, {5132, 5167}, {5133, 5168}, {5134, 5169},
    {5135, 5170}, {5136, 5171}, {5137, 5172}, {5138, 5173}, {5139, 5174}, {5140, 5175},
    {5141, 5176}, {5142, 5177}, {5143, 5178}, {5144, 5179}, {5145, 5180}, {5146, 5181},
    {5147, 5182}, {5148, 5183}, {5149, 5184}, {5150, 5185}, {5151, 5186}, {5152, 5187},
    {5153, 5188}, {5154, 5189}, {5155, 5190}, {5156, 5191}, {5157, 5192}, {5158, 5193},
    {5159, 5194}, {5160, 5195}, {5161, 5196}, {5162, 5197},
};

}  // namespace schema_tables

#endif  // TESSRA_SCHEMA_GENERATED_SCHEMA_TABLES_H
