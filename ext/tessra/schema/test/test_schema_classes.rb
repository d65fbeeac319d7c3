require "open3"
require "rbconfig"
require_relative "schema_test_support"

# Entity classes: superclass, helper module and readers of every class, the
# reader naming rule, and the order in which the classes are defined.
class TestSchemaClasses < Minitest::Test
  include SchemaTestSupport

  # Attribute, its reader, and one class that declares it.
  TELLING_NAMES = [
    ["GlobalId", :global_id, "SCHEMA_IFC2X3::IfcRoot"],
    ["ObjectPlacement", :object_placement, "SCHEMA_IFC2X3::IfcProduct"],
    ["WWWHomePageURL", :wwwhome_page_url, "SCHEMA_IFC2X3::IfcTelecomAddress"],
    ["RotationalDisplacementRX", :rotational_displacement_rx, "SCHEMA_IFC2X3::IfcStructuralLoadSingleDisplacement"],
    ["TopXOffset", :top_xoffset, "SCHEMA_IFC2X_FINAL::IfcTrapeziumProfileDef"],
    ["ZLength", :zlength, "SCHEMA_IFC2X3::IfcBlock"],
    ["PHLevel", :phlevel, "SCHEMA_IFC2X2_FINAL::IfcWaterProperties"],
    ["IsFOB", :is_fob, "SCHEMA_IFC2X_FINAL::IfcPurchaseOrder"],
    ["FFEtoMove", :ffeto_move, "SCHEMA_IFC20_longform::IfcOccupancyTask"],
    ["OffsetFromMLSBase", :offset_from_mlsbase, "SCHEMA_IFC20_longform::IfcMaterialLayer"],
    ["CO2Content", :co2content, "SCHEMA_IFC2X3::IfcProductsOfCombustionProperties"],
    ["N20Content", :n20content, "SCHEMA_IFC2X3::IfcProductsOfCombustionProperties"],
    ["OrientationOf2DPlane", :orientation_of2dplane, "SCHEMA_IFC2X3::IfcStructuralAnalysisModel"],
    ["Axis1", :axis1, "SCHEMA_IFC2X3::IfcCartesianTransformationOperator"],
    ["SemiAxis2", :semi_axis2, "SCHEMA_IFC20_longform::IfcEllipse"],
    ["BaseDepth3", :base_depth3, "SCHEMA_IFC2X3::IfcCraneRailAShapeProfileDef"],
    ["DeltaT_Constant", :delta_t_constant, "SCHEMA_IFC2X3::IfcStructuralLoadTemperature"],
    ["DeltaT_Y", :delta_t_y, "SCHEMA_IFC2X2_FINAL::IfcStructuralLoadTemperature"],
    ["NominalCoolingCapacity_", :nominal_cooling_capacity_, "SCHEMA_IFC2X_FINAL::IfcChiller"],
    ["POLYGON", :polygon, "SCHEMA_IFC2X2_FINAL::IfcPolyLoop"],
    ["Polygon", :polygon, "SCHEMA_IFC2X3::IfcPolyLoop"],
    ["ID", :id, "SCHEMA_IFC20_longform::IfcConstructionZoneAggregationProduct"],
    ["Id", :id, "SCHEMA_IFC2X3::IfcPerson"],
    ["calcWallArea", :calc_wall_area, "SCHEMA_IFC20_longform::IfcWall"],
    ["ContraintTime", :contraint_time, "SCHEMA_IFC2X_FINAL::IfcActionTimeControl"],
    ["Throw", :throw, "SCHEMA_IFC2X_FINAL::IfcAirTerminal"]
  ].freeze

  def test_telling_reader_names
    TELLING_NAMES.each do |attribute, reader, class_path|
      klass = Object.const_get(class_path)
      declared = SchemaTestSupport.table(class_path.split("::").first).classes.fetch(short_name(klass))[1]
      assert_includes declared, attribute, class_path
      assert_includes own_readers(klass), reader, "#{class_path} #{attribute}"
      assert_equal reader.to_s, SchemaTestSupport.reader_name(attribute)
    end
  end

  # The same routine behind a reader wherever the same attribute name is
  # declared, and a different one for a different spelling (see the count
  # test for why hashes identify the routine).
  def test_readers_that_stand_for_two_attribute_names
    routine = ->(path, reader) { Object.const_get(path).instance_method(reader).hash }
    assert_equal routine.call("SCHEMA_IFC2X2_FINAL::IfcPolyLoop", :polygon),
                 routine.call("SCHEMA_IFC20_longform::IfcPolyLoop", :polygon)
    assert_equal routine.call("SCHEMA_IFC2X_FINAL::IfcPolyLoop", :polygon),
                 routine.call("SCHEMA_IFC20_longform::IfcPolyLoop", :polygon)
    refute_equal routine.call("SCHEMA_IFC2X3::IfcPolyLoop", :polygon),
                 routine.call("SCHEMA_IFC2X2_FINAL::IfcPolyLoop", :polygon)
    refute_equal routine.call("SCHEMA_IFC2X3::IfcPerson", :id),
                 routine.call("SCHEMA_IFC2X3::IfcCostSchedule", :id)
    assert_equal routine.call("SCHEMA_IFC2X3::IfcPerson", :id),
                 routine.call("SCHEMA_IFC2X_FINAL::IfcOrganization", :id)
    refute_equal routine.call("SCHEMA_IFC20_longform::IfcDistributionControlElement", :control_element_id),
                 routine.call("SCHEMA_IFC2X3::IfcDistributionControlElement", :control_element_id)
  end

  # Every class of every schema against its table row: superclass, helper
  # module, and exactly the readers of its own attributes, all of arity 0.
  def test_every_class_matches_its_table_row
    SCHEMA_NAMES.each do |schema_name|
      mod = Object.const_get(schema_name)
      table = SchemaTestSupport.table(schema_name)
      assert_equal table.classes.keys.sort, entity_classes(mod).map { |k| short_name(k) }.sort, schema_name
      table.classes.each do |name, (supertype, attributes)|
        klass = mod.const_get(name, false)
        where = "#{schema_name}::#{name}"
        assert_equal where, klass.name
        expected_super = supertype == "Entity" ? Entity : mod.const_get(supertype, false)
        assert_same expected_super, klass.superclass, where
        helper = Object.const_get("#{name}Helper")
        assert_same helper, klass.ancestors[1], where
        assert_equal [helper], klass.included_modules - klass.superclass.included_modules, where
        assert_equal attributes.map { |a| SchemaTestSupport.reader_name(a).to_sym }.sort,
                     own_readers(klass).sort, where
        assert_empty klass.private_instance_methods(false), where
        own_readers(klass).each { |m| assert_equal 0, klass.instance_method(m).arity, "#{where}##{m}" }
      end
    end
  end

  # A few rows written out by hand: superclass and own readers.
  HAND_PICKED = {
    "SCHEMA_IFC2X3::IfcRoot" => ["Entity", %i[description global_id name owner_history]],
    "SCHEMA_IFC2X3::IfcStructuralProfileProperties" => ["SCHEMA_IFC2X3::IfcGeneralProfileProperties", 16],
    "SCHEMA_IFC2X2_FINAL::IfcStructuralProfileProperties" => ["SCHEMA_IFC2X2_FINAL::IfcGeneralProfileProperties", 14],
    "SCHEMA_IFC2X2_FINAL::IfcTextStyleWithMirror" => ["Entity", %i[mirror_placement]],
    "SCHEMA_IFC2X2_FINAL::IfcPresentationLayerAssignmentWithStyle" =>
      ["SCHEMA_IFC2X2_FINAL::IfcPresentationLayerAssignment",
       %i[layer_blocked layer_colour layer_curve_font layer_curve_width layer_frozen layer_frozen_in_all_views
          layer_number layer_on layer_on_in_all_views]],
    "SCHEMA_IFC2X2_FINAL::IfcColourSpecification" => ["Entity", []],
    "SCHEMA_IFC2X2_FINAL::IfcPlate" => ["SCHEMA_IFC2X2_FINAL::IfcBuildingElementComponent", []],
    "SCHEMA_IFC2X_FINAL::IfcActionTimeControl" => ["Entity", %i[constraint_type contraint_time]],
    "SCHEMA_IFC2X_FINAL::IfcChiller" => ["SCHEMA_IFC2X_FINAL::IfcHeatTransferDevice",
                                         %i[chiller_type nominal_cooling_capacity_]],
    "SCHEMA_IFC20_longform::IfcAddress" =>
      ["Entity", %i[address_lines country description electronic_mail_addresses facsimile_numbers
                    internal_location postal_box postal_code region telephone_numbers telex_number town
                    wwwhome_page_url]],
    "SCHEMA_IFC20_longform::IfcRoot" => ["Entity", %i[global_id label owner_history]]
  }.freeze

  def test_hand_picked_rows
    HAND_PICKED.each do |path, (superclass, readers)|
      klass = Object.const_get(path)
      assert_equal superclass, klass.superclass.name, path
      if readers.is_a?(Integer)
        assert_equal readers, own_readers(klass).size, path
      else
        assert_equal readers.sort, own_readers(klass).sort, path
      end
    end
  end

  def test_helper_module_belongs_to_one_type_name
    owners = Hash.new { |h, k| h[k] = [] }
    schema_modules.each do |mod|
      entity_classes(mod).each { |k| owners[k.ancestors[1]] << short_name(k) }
    end
    owners.each do |helper, names|
      assert_instance_of Module, helper
      assert_equal ["#{names.first}Helper"], [helper.name]
      assert_equal 1, names.uniq.size, helper.name
    end
    assert_equal 838, owners.size
  end

  def test_same_type_in_two_schemas_shares_only_the_helper
    wall3 = SCHEMA_IFC2X3::IfcWall
    wall0 = SCHEMA_IFC20_longform::IfcWall
    refute_same wall3, wall0
    assert_same wall3.ancestors[1], wall0.ancestors[1]
    assert_same IfcWallHelper, wall0.ancestors[1]
    refute_includes wall3.ancestors, wall0.superclass
    assert_empty own_readers(wall3)
    assert_equal %i[calc_wall_area calc_wall_volume layer_information], own_readers(wall0).sort
    %i[global_id name object_placement representation tag].each do |m|
      assert wall3.method_defined?(m), m
    end
  end

  # Reopening a helper module reaches the type and its subtypes in every
  # schema, also for classes defined before the method was added.
  def test_methods_added_to_a_helper_reach_every_schema
    IfcWallHelper.module_eval { def schema_test_probe = :wall }
    IfcProductHelper.module_eval { def schema_test_product_probe = :product }
    schema_modules.each do |mod|
      assert mod::IfcWall.method_defined?(:schema_test_probe), mod.name
      assert mod::IfcWallStandardCase.method_defined?(:schema_test_probe), mod.name if mod.const_defined?(:IfcWallStandardCase)
      assert mod::IfcWall.method_defined?(:schema_test_product_probe), mod.name
      refute mod::IfcSlab.method_defined?(:schema_test_probe), mod.name
    end
  ensure
    IfcWallHelper.send(:remove_method, :schema_test_probe)
    IfcProductHelper.send(:remove_method, :schema_test_product_probe)
  end

  def test_ancestor_chain_of_ifc2x3_wall
    expected = %w[
      SCHEMA_IFC2X3::IfcWall IfcWallHelper SCHEMA_IFC2X3::IfcBuildingElement IfcBuildingElementHelper
      SCHEMA_IFC2X3::IfcElement IfcElementHelper SCHEMA_IFC2X3::IfcProduct IfcProductHelper
      SCHEMA_IFC2X3::IfcObject IfcObjectHelper SCHEMA_IFC2X3::IfcObjectDefinition IfcObjectDefinitionHelper
      SCHEMA_IFC2X3::IfcRoot IfcRootHelper Entity
    ]
    chain = SCHEMA_IFC2X3::IfcWall.ancestors
    assert_equal expected, chain.take(expected.size).map(&:name)
    assert_equal Entity.ancestors, chain.drop(expected.size - 1)
  end

  def test_superclasses_that_differ_between_schemas
    assert_same Entity, SCHEMA_IFC2X3::IfcRoot.superclass
    assert_same SCHEMA_IFC2X3::IfcObjectDefinition, SCHEMA_IFC2X3::IfcObject.superclass
    assert_same SCHEMA_IFC2X2_FINAL::IfcRoot, SCHEMA_IFC2X2_FINAL::IfcObject.superclass
    refute SCHEMA_IFC2X2_FINAL.const_defined?(:IfcObjectDefinition, false)
    assert_same SCHEMA_IFC2X_FINAL::IfcControlElement, SCHEMA_IFC2X_FINAL::IfcActuator.superclass
    assert_same SCHEMA_IFC20_longform::IfcDistributionControlElement, SCHEMA_IFC20_longform::IfcActuator.superclass
    assert_operator SCHEMA_IFC20_longform::IfcDistributionElement, :<, SCHEMA_IFC20_longform::IfcBuildingElement
  end

  # Which schema classes include the hand-written helpers directly.
  def test_hand_written_helpers_reach_their_types
    HAND_WRITTEN_HELPERS.each do |helper_name|
      type = helper_name.delete_suffix("Helper")
      helper = Object.const_get(helper_name)
      expected = type.match?(/ProfileDef|ShellBasedSurfaceModel|RepresentationItem/) ? 3 : 4
      holders = schema_modules.select { |m| m.const_defined?(type, false) }
      assert_equal expected, holders.size, type
      holders.each { |m| assert_same helper, m.const_get(type, false).ancestors[1], "#{m}::#{type}" }
    end
    # IFC 2.0 has no profile definitions: nothing there answers get_polygons.
    classes20 = entity_classes(SCHEMA_IFC20_longform)
    refute classes20.any? { |k| k.include?(IfcProfileDefHelper) || k.include?(IfcRepresentationItemHelper) }
    assert classes20.all? { |k| k.include?(IfcProductHelper) == (k <= SCHEMA_IFC20_longform::IfcProduct || false) }
  end

  def test_no_reader_hides_entity_or_hand_written_methods
    taken = Entity.instance_methods(false) + Entity.private_instance_methods(false) +
            HAND_WRITTEN_HELPERS.flat_map { |n| Object.const_get(n).instance_methods(false) }
    generated = schema_modules.flat_map { |m| entity_classes(m).flat_map { |k| own_readers(k) } }.uniq
    allowed = %i[name] # "Name" readers hide Entity#name on purpose
    assert_empty (generated & taken) - allowed
  end

  def test_classes_are_only_in_their_schema_module
    schema_modules.each do |mod|
      entity_classes(mod).each do |k|
        refute Object.const_defined?(short_name(k), false), short_name(k)
        assert_operator k, :<, Entity
        assert(k.ancestors.take_while { |a| a != Entity }.all? { |a| !a.is_a?(Class) || a.name.start_with?("#{mod.name}::") })
      end
    end
  end

  # Class definition order, watched from a fresh interpreter through the
  # inherited hook of a predefined Entity (which the extension reuses by name).
  def test_definition_order
    script = <<~RUBY
      ORDER = []
      class Entity
        def self.inherited(sub)
          ORDER << sub.name
          super
        end
      end
      require "tessra"
      puts ORDER
    RUBY
    out, err, status = Open3.capture3(RbConfig.ruby, *$LOAD_PATH.map { |p| "-I#{p}" }, "-e", script)
    assert status.success?, err
    expected = SCHEMA_NAMES.flat_map { |n| expected_order(n) }
    actual = out.split("\n")
    first = (0...[expected.size, actual.size].max).find { |i| expected[i] != actual[i] }
    assert_nil first, -> { "class #{first}: expected #{expected[first].inspect}, defined #{actual[first].inspect}" }
  end

  def expected_order(schema_name)
    classes = SchemaTestSupport.table(schema_name).classes
    order = []
    classes.keys.sort.each do |name|
      chain = []
      while name != "Entity" && !order.include?(name)
        chain.unshift(name)
        name = classes[name][0]
      end
      order.concat(chain)
    end
    order.map { |n| "#{schema_name}::#{n}" }
  end

  def test_ifc2x3_begins_with_the_supertypes_of_the_first_name
    expected = %w[IfcRepresentationItem IfcGeometricRepresentationItem IfcCurve IfcBoundedCurve
                  IfcCompositeCurve Ifc2DCompositeCurve IfcRoot IfcObjectDefinition IfcObject IfcControl
                  IfcActionRequest IfcActor IfcActorRole]
    assert_equal expected, expected_order("SCHEMA_IFC2X3").take(13).map { |n| n.split("::").last }
  end
end
