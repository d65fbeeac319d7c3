require_relative "schema_test_support"

# Enumeration modules and their String constants.
class TestSchemaEnumerations < Minitest::Test
  include SchemaTestSupport

  # Modules with both the user-defined and the not-defined literal, with the
  # not-defined one only, with the user-defined one only, with neither; most
  # literals in one module.
  CATEGORIES = {
    "SCHEMA_IFC2X3" => [112, 20, 5, 27, 83],
    "SCHEMA_IFC2X2_FINAL" => [109, 20, 5, 27, 83],
    "SCHEMA_IFC2X_FINAL" => [45, 18, 4, 49, 83],
    "SCHEMA_IFC20_longform" => [55, 12, 0, 20, 82]
  }.freeze

  def unset_literals(schema_name)
    schema_name == "SCHEMA_IFC20_longform" ? %w[UserDefined NotDefined] : %w[USERDEFINED NOTDEFINED]
  end

  def test_literal_categories_per_schema
    CATEGORIES.each do |schema_name, expected|
      user, notdef = unset_literals(schema_name)
      enums = enumeration_modules(Object.const_get(schema_name))
      has = ->(e, l) { e.const_defined?(l, false) }
      actual = [
        enums.count { |e| has.(e, user) && has.(e, notdef) },
        enums.count { |e| !has.(e, user) && has.(e, notdef) },
        enums.count { |e| has.(e, user) && !has.(e, notdef) },
        enums.count { |e| !has.(e, user) && !has.(e, notdef) },
        enums.map { |e| e.constants.size }.max
      ]
      assert_equal expected, actual, schema_name
      assert_equal expected[4], Object.const_get(schema_name)::IfcCurrencyEnum.constants.size
    end
  end

  def test_modules_hold_their_literals_as_separate_strings
    seen = {}
    SCHEMA_NAMES.each do |schema_name|
      mod = Object.const_get(schema_name)
      table = SchemaTestSupport.table(schema_name)
      assert_equal table.enums.keys.sort, enumeration_modules(mod).map { |e| short_name(e) }.sort
      table.enums.each do |enum_name, literals|
        enum = mod.const_get(enum_name, false)
        where = "#{schema_name}::#{enum_name}"
        assert_instance_of Module, enum, where
        assert_equal where, enum.name
        assert_equal literals.sort, enum.constants.map(&:to_s).sort, where
        assert_empty enum.instance_methods(false) + enum.private_instance_methods(false), where
        assert_empty enum.singleton_methods, where
        literals.each do |literal|
          value = enum.const_get(literal, false)
          assert_instance_of String, value
          assert_equal literal, value
          refute seen.key?(value.object_id), "#{where}::#{literal} shares its String"
          seen[value.object_id] = true
        end
      end
    end
    assert_equal 4167, seen.size
  end

  def test_enumeration_modules_are_included_nowhere
    schema_modules.each do |mod|
      enums = enumeration_modules(mod)
      entity_classes(mod).each { |k| assert_empty k.ancestors & enums, k.name }
    end
  end

  def test_spelling_differs_between_schemas
    assert_equal "NotDefined", SCHEMA_IFC20_longform::IfcActuatorTypeEnum::NotDefined
    refute SCHEMA_IFC20_longform::IfcActuatorTypeEnum.const_defined?(:NOTDEFINED, false)
    assert_equal "FailOpen", SCHEMA_IFC20_longform::IfcActuatorFailPositionEnum::FailOpen
    assert_equal "FAILOPEN", SCHEMA_IFC2X_FINAL::IfcActuatorFailPositionEnum::FAILOPEN
    assert_equal "AWWA", SCHEMA_IFC20_longform::IfcValveEnum::AWWA
    assert_equal "Automated", SCHEMA_IFC20_longform::IfcValveEnum::Automated
    assert_equal "STANDARD", SCHEMA_IFC2X3::IfcWallTypeEnum::STANDARD
    assert SCHEMA_IFC20_longform.const_defined?(:IfcSiPrefix, false)
    refute SCHEMA_IFC20_longform.const_defined?(:IfcSIPrefix, false)
    assert SCHEMA_IFC2X_FINAL.const_defined?(:IfcSIUnitName, false)
    a = SCHEMA_IFC2X3::IfcWallTypeEnum::NOTDEFINED
    b = SCHEMA_IFC2X3::IfcSlabTypeEnum::NOTDEFINED
    assert_equal a, b
    refute_same a, b
  end

  # IFC2x2 has the enumerations of IFC2x3 less three types and six literals.
  def test_ifc2x2_differs_from_ifc2x3_as_listed
    newer = SCHEMA_IFC2X3
    older = SCHEMA_IFC2X2_FINAL
    names = ->(m) { enumeration_modules(m).map { |e| short_name(e) } }
    assert_equal %w[IfcBuildingElementProxyTypeEnum IfcCurtainWallTypeEnum IfcSpaceTypeEnum],
                 (names.(newer) - names.(older)).sort
    assert_empty names.(older) - names.(newer)
    lacking = {
      "IfcMemberTypeEnum" => %i[MULLION], "IfcPlateTypeEnum" => %i[CURTAIN_PANEL SHEET],
      "IfcSlabTypeEnum" => %i[BASESLAB], "IfcWallTypeEnum" => %i[ELEMENTEDWALL PLUMBINGWALL]
    }
    names.(older).each do |n|
      missing = newer.const_get(n).constants - older.const_get(n).constants
      assert_equal (lacking[n] || []).sort, missing.sort, n
      assert_empty older.const_get(n).constants - newer.const_get(n).constants, n
    end
  end

  # Declaration order of the literals in the tables the modules are made from.
  def test_literal_order_in_the_tables
    orders = {
      ["SCHEMA_IFC2X3", "IfcWallTypeEnum"] =>
        %w[STANDARD POLYGONAL SHEAR ELEMENTEDWALL PLUMBINGWALL USERDEFINED NOTDEFINED],
      ["SCHEMA_IFC2X2_FINAL", "IfcWallTypeEnum"] => %w[STANDARD POLYGONAL SHEAR USERDEFINED NOTDEFINED],
      ["SCHEMA_IFC2X_FINAL", "IfcMotorWindingEnum"] =>
        %w[SYNCHRONOUS ASYNCHRONOUS SERIESWOUND PARALLELWOUND OTHER NOTDEFINED NOTKNOWN UNSET],
      ["SCHEMA_IFC20_longform", "IfcActuatorTypeEnum"] =>
        %w[ElectricActuator PneumaticActuator HydraulicActuator HandOperatedActuator UserDefined NotDefined],
      ["SCHEMA_IFC20_longform", "IfcSiPrefix"] =>
        %w[EXA PETA TERA GIGA MEGA KILO HECTO DECA DECI CENTI MILLI MICRO NANO PICO FEMTO ATTO]
    }
    orders.each do |(schema_name, enum_name), literals|
      assert_equal literals, SchemaTestSupport.table(schema_name).enums[enum_name], enum_name
    end
    SCHEMA_NAMES.each do |schema_name|
      user, notdef = unset_literals(schema_name)
      SchemaTestSupport.table(schema_name).enums.each do |enum_name, literals|
        next unless literals.include?(notdef)
        next if enum_name == "IfcMotorWindingEnum" && schema_name == "SCHEMA_IFC2X_FINAL"

        assert_equal notdef, literals.last, "#{schema_name}::#{enum_name}"
        assert_equal user, literals[-2], "#{schema_name}::#{enum_name}" if literals.include?(user)
      end
    end
  end
end
