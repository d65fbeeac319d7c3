require "tessra_test_helper"

# The model classes on the real model server, over small files the project
# carries.
class TestRealModel < Minitest::Test
  include TessraTestHelper

  def setup
    skip_unless_real_server
    @tessra = Tessra.new
    @design = @tessra.open_design(fixture("small_ifc2x3.ifc"))
  end

  def test_header_fields
    assert_equal "small.ifc", @design.name
    assert_equal ["Ann Author", "Bob Builder"], @design.file_author
    assert_equal ["Tessra Org"], @design.file_organization
    assert_equal ["ViewDefinition [CoordinationView]", "Second line"], @design.file_description
    assert_equal "2;1", @design.file_implementation_level
    assert_equal "2024-01-02T03:04:05", @design.file_time_stamp
    assert_equal "Preproc 1", @design.file_preprocessor_version
    assert_equal "Origin System", @design.file_originating_system
    assert_equal "Chief", @design.file_authorization
    assert_equal "IFC2X3", @design.schema_name
    assert_equal File.dirname(fixture("small_ifc2x3.ifc")), @design.file_directory
  end

  def test_schema_names_of_other_files
    assert_instance_of Design, @tessra.open_design(fixture("no_project_ifc2x3.ifc"))
    assert_instance_of Design, @tessra.open_design(fixture("project_without_units_ifc2x2.ifc"))
    assert_nil @tessra.open_design(fixture("schema_ifc4.ifc"))
    error = assert_raises_exactly(Tessra::CallError) { @tessra.open_design(fixture("does_not_exist.ifc")) }
    assert_equal "method call failed (DISP_E_EXCEPTION)", error.message
  end

  def test_find_objects_with_and_without_instances
    walls = @design.find_objects("IfcWall")
    assert_equal 2, walls.count
    ids = []
    walls.each { |w| ids << w.p21_id }
    assert_equal [30, 31], ids
    assert_equal 0, @design.find_objects("IfcDoor").count
    assert_equal 2, @design.count_entities("IfcWall")
    assert_equal [30], ids(@design.find_objects("IfcWallStandardCase"))
    assert_equal 2, walls.find_objects("IfcWall").count
    assert_equal 31, walls["1xS3BCk291UvhgP2a6eflK"].p21_id
  end

  def test_lookups_by_number_guid_and_name
    wall = @design.find_object_by_p21id(30)
    assert_equal "IfcWallStandardCase", wall.type
    assert_equal "#30", wall.oid
    assert_equal "2O2Fr$t4X7Zf8NOew3FLOH", wall.guid
    assert_equal "Wall A", wall.name
    assert_equal false, wall.is_touched?
    assert wall.is_subclass_of?("IfcWall")
    refute wall.is_subclass_of?("IfcSlab")
    assert_equal 31, @design.find_object("1xS3BCk291UvhgP2a6eflK").p21_id
    assert_equal 31, @design.find_object_by_name("Wall B").p21_id
    assert_nil @design.find_object_by_p21id(9999)
    assert_nil @design.find_object("no such guid")
    if defined?(SCHEMA_IFC2X3)
      assert_instance_of SCHEMA_IFC2X3::IfcWallStandardCase, wall
    end
    assert_equal "IFC2X3", wall.design.schema_name
  end

  def test_find_objects_by_value
    assert_equal [30], ids(@design.find_objects_by_value("IfcWall", "Name", "Wall A", 0))
    assert_equal [30], ids(@design.find_objects_by_value("IfcWall", "Name", "wall a", 1))
    assert_equal [], ids(@design.find_objects_by_value("IfcWall", "Name", "wall a", 0))
    assert_equal [31], ids(@design.find_objects_by_value("IfcWall", "Tag", nil, 0))
    assert_equal [5], ids(@design.find_objects_by_value("IfcOwnerHistory", "CreationDate", 1_700_000_000, 0))
    wall = @design.find_object_by_p21id(30)
    assert_equal [42, 43], ids(@design.find_objects_by_value("IfcRelVoidsElement", "RelatingBuildingElement", wall, 0))
  end

  def test_inverse_of_a_wall_with_two_openings
    wall = @design.find_object_by_p21id(30)
    voids = wall.get_inverse("IfcRelVoidsElement", "RelatingBuildingElement")
    assert_equal [42, 43], ids(voids)
    openings = []
    voids.each { |rel| openings << rel["RelatedOpeningElement"].value.name }
    assert_equal ["Opening 1", "Opening 2"], openings
  end

  def test_units
    length = @design.get_si_unit("LENGTHUNIT")
    assert_equal [6, "IfcSIUnit"], [length.p21_id, length.type]
    angle = @design.get_si_unit("PLANEANGLEUNIT")
    assert_equal [10, "IfcConversionBasedUnit"], [angle.p21_id, angle.type]
    assert_nil @design.get_si_unit("TIMEUNIT")
    assert_nil @design.get_si_unit("planeangleunit")
    assert_nil @tessra.open_design(fixture("no_project_ifc2x3.ifc")).get_si_unit("LENGTHUNIT")
    assert_nil @tessra.open_design(fixture("project_without_units_ifc2x2.ifc")).get_si_unit("LENGTHUNIT")
  end

  def test_attributes_of_every_value_kind
    wall = @design.find_object_by_p21id(30)
    attributes = wall.attributes
    assert_equal 8, attributes.count
    names = []
    attributes.each { |a| names << a.name }
    assert_equal %w[GlobalId OwnerHistory Name Description ObjectType ObjectPlacement Representation Tag], names
    assert_equal "GlobalId", attributes[0].name
    assert_equal "Tag", attributes["tag"].name

    owner = wall["OwnerHistory"]
    assert_equal NT_ENTITY, owner.get_value_type
    assert_equal 5, owner.value.p21_id
    assert_equal 1_700_000_000, owner.value["CreationDate"].value
    assert_equal "ADDED", owner.value["ChangeAction"].value

    description = wall["ObjectType"]
    assert description.is_null?
    assert_nil description.value

    context = @design.find_object_by_p21id(17)
    assert_in_delta 1.0e-5, context["Precision"].value
    assert_equal 3, context["CoordinateSpaceDimension"].value

    contexts = @design.find_object_by_p21id(20)["RepresentationContexts"]
    assert_equal NT_AGGREGATION, contexts.get_value_type
    assert_instance_of Entities, contexts.value
    assert_equal [17], ids(contexts.value)

    coordinates = @design.find_object_by_p21id(13)["Coordinates"]
    assert_equal [0.0, 0.0, 0.0], coordinates.value
    assert_equal 3, coordinates.count

    assert_nil @design.find_object_by_p21id(6)["Dimensions"].value, "derived attribute"

    width = @design.find_object_by_p21id(50)["NominalValue"]
    assert_equal 250.0, width.value
    assert_equal "IfcLengthMeasure", width.get_select_type
    assert_equal true, @design.find_object_by_p21id(51)["NominalValue"].value
    assert_equal 3, @design.find_object_by_p21id(52)["NominalValue"].value

    units = @design.find_object_by_p21id(12)["Units"]
    assert_equal [11, 6, 10], units.value.map(&:p21_id)
    assert_equal "IfcSIUnit", units.get_select_type_agg(1)
  end

  def test_entity_type_names
    names = @design.entity_type_names(0)
    assert_includes names, "IfcWall"
    assert_equal names.sort, names
  end

  private

  def ids(entities)
    out = []
    entities.each { |e| out << e.p21_id }
    out
  end
end
