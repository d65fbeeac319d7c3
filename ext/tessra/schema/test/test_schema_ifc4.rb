require "rbconfig"
require "open3"
require_relative "schema_test_support"

# The IFC4 binding: absent after `require "tessra"`, complete after
# `require "tessra/ifc4"`, sharing helper modules and reader routines with
# the other schemas.
class TestSchemaIfc4 < Minitest::Test
  include SchemaTestSupport
  include TessraTestHelper

  # A fresh interpreter: what `require "tessra"` adds to the top level, then
  # what `require "tessra/ifc4"` adds, and whether IFC4 files open between.
  def test_require_tessra_alone_defines_what_it_did_and_ifc4_adds_its_schema
    probe = <<~RUBY
      before = Object.constants
      require "tessra"
      core = Object.constants - before
      ifc4 = #{fixture('schema_ifc4.ifc').inspect}
      nil_before = Tessra.new.open_design(ifc4).nil?
      require "tessra/ifc4"
      added = Object.constants - before - core
      print [core.size, core.grep(/Helper\\z/).size, Entity.instance_variables.size, nil_before,
             added.size, added.grep(/Helper\\z/).size, added.include?(:SCHEMA_IFC4),
             Tessra.new.open_design(ifc4).class.name].inspect
    RUBY
    out, err, status = Open3.capture3(RbConfig.ruby, *$LOAD_PATH.map { |d| "-I#{d}" }, "-e", probe)
    assert status.success?, err
    # 16 global constants, 6 classes, 4 schema modules, 838 helper modules;
    # IFC4 adds its schema module and 213 helper modules of names new to it.
    assert_equal [864, 838, 0, true, 214, 213, true, "Design"], eval(out) # rubocop:disable Security/Eval
  end

  # enumeration modules, constants, classes, classes directly under Entity,
  # classes without readers of their own, readers, most readers in one
  # class, deepest class
  def test_counts
    classes = entity_classes(SCHEMA_IFC4)
    enums = enumeration_modules(SCHEMA_IFC4)
    readers = classes.map { |k| own_readers(k).size }
    assert_equal [207, 1632, 776, 59, 132, 1491, 17, 9],
                 [enums.size, enums.sum { |e| e.constants.size }, classes.size,
                  classes.count { |k| k.superclass == Entity }, readers.count(0), readers.sum,
                  readers.max, classes.map { |k| depth(k) }.max]
    assert_equal "SOLIDWALL", SCHEMA_IFC4::IfcWallTypeEnum::SOLIDWALL
  end

  def test_helper_modules_and_reader_routines_are_shared_with_the_other_schemas
    assert_same IfcWallHelper, SCHEMA_IFC4::IfcWall.ancestors[1]
    assert_includes SCHEMA_IFC2X3::IfcWall.ancestors, IfcWallHelper
    assert_includes SCHEMA_IFC4::IfcWall.ancestors, IfcProductHelper
    assert_includes SCHEMA_IFC4::IfcIndexedPolyCurve.ancestors, IfcRepresentationItemHelper
    assert_equal SCHEMA_IFC2X3::IfcRoot.instance_method(:global_id).hash,
                 SCHEMA_IFC4::IfcRoot.instance_method(:global_id).hash
    refute_includes SCHEMA_IFC2X3::IfcWall.ancestors, SCHEMA_IFC4::IfcWall
  end

  def test_ifc4_designs_arrive_as_schema_ifc4_classes
    skip_unless_real_server
    tessra = Tessra.new
    design = tessra.open_design(File.join(SOURCE_DIR, "server", "test", "data", "model-ifc4.ifc"))
    assert_equal "IFC4", design.schema_name
    wall = design.find_object_by_p21id(70)
    assert_instance_of SCHEMA_IFC4::IfcWallStandardCase, wall
    assert_equal "SOLIDWALL", wall.predefined_type
    faces = design.find_object_by_p21id(77)
    assert_equal [[1, 2, 3], [1, 3, 4], [1, 2, 4], [2, 3, 4]], faces.coord_index
    assert_instance_of SCHEMA_IFC4::IfcCartesianPointList3D, faces.coordinates
    assert_equal "MILLI", design.get_si_unit("LENGTHUNIT").prefix
    assert_nil tessra.open_design(fixture("schema_ifc4x3.ifc"))
  end
end
