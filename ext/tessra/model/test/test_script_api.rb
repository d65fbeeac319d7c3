require "pathname"
require "tmpdir"
require "tessra_test_helper"

# What a script sees on the real model server: why an open failed, entity
# identity and inspection, enumerators, file names, text with NUL characters.
class TestScriptApi < Minitest::Test
  include TessraTestHelper

  def setup
    skip_unless_real_server
    @tessra = Tessra.new
    @small = fixture("small_ifc2x3.ifc")
    @design = @tessra.open_design(@small)
  end

  def open_failure(path, *option)
    error = assert_raises_exactly(Tessra::CallError) { @tessra.open_design(path, *option) }
    assert_equal "method call failed (DISP_E_EXCEPTION)", error.message
    assert_equal 0x80020009, error.hresult
    assert_equal "Tessra.R300", error.source
    error.description
  end

  def test_failed_opens_say_why
    Dir.mktmpdir do |dir|
      empty = File.join(dir, "empty.ifc").tap { |f| File.write(f, "") }
      noise = File.join(dir, "noise.ifc").tap { |f| File.binwrite(f, Random.new(7).bytes(300)) }
      cut = File.join(dir, "cut.ifc").tap { |f| File.write(f, File.read(@small)[0, 1200]) }
      assert_match(/missing\.ifc: cannot open: No such file or directory/, open_failure(File.join(dir, "missing.ifc")))
      assert_match(/cannot read: it is a directory/, open_failure(dir))
      assert_match(/not an ISO 10303-21 file: the file is empty/, open_failure(empty))
      assert_match(/not an ISO 10303-21 file/, open_failure(noise))
      assert_match(/:\d+: instance #\d+ cannot be read: /, open_failure(cut, 1))
      assert_instance_of Design, @tessra.open_design(cut) # leniently it opens
    end
  end

  def test_entities_are_equal_by_design_and_instance_number
    wall = @design.find_objects("IfcWall").each.first
    same = @design.find_object_by_p21id(wall.p21_id)
    other = @design.find_object_by_p21id(31)
    refute_same wall, same
    assert_equal wall, same
    assert wall.eql?(same)
    assert_equal wall.hash, same.hash
    refute_equal wall, other
    refute_equal wall, @tessra.open_design(@small).find_object_by_p21id(wall.p21_id) # another design
    refute_equal wall, wall.p21_id
    counts = Hash.new(0)
    2.times { @design.find_objects("IfcOpeningElement").each { |o| counts[o] += 1 } }
    assert_equal [2, 2], counts.values
    assert_equal 2, @design.find_objects("IfcWall").each.to_a.uniq.size
  end

  def test_inspect_names_class_number_guid_and_name
    wall = @design.find_object_by_p21id(30)
    assert_equal '#<SCHEMA_IFC2X3::IfcWallStandardCase #30 2O2Fr$t4X7Zf8NOew3FLOH "Wall A">', wall.inspect
    assert_equal "#<SCHEMA_IFC2X3::IfcCartesianPoint #13>", @design.find_object_by_p21id(13).inspect
    assert_equal %(#<Design #{@small.inspect} IFC2X3, 30 instances>), @design.inspect
    assert_equal Encoding::UTF_8, @design.inspect.encoding
    assert_match(/\A#<Design "small.ifc" IFC2X3, 30 instances>\z/, wall.design.inspect)
  end

  def test_enumerators_and_paths
    design = @tessra.open_design(Pathname.new(@small))
    assert_equal "IFC2X3", design.schema_name
    assert_equal [30, 31], design.find_objects("IfcWall").each.map(&:p21_id)
    names = design.find_object_by_p21id(30).attributes.each.with_index.map { |a, i| [i, a.name] }
    assert_equal [0, "GlobalId"], names.first
    assert_raises(TypeError) { @tessra.open_design(Object.new) }
  end

  def test_text_with_a_nul_character_arrives_whole
    Dir.mktmpdir do |dir|
      path = File.join(dir, "nul.ifc")
      File.write(path, File.read(@small).sub("'Wall B'") { "'a\\X\\00b'" })
      design = @tessra.open_design(path)
      wall = design.find_object_by_p21id(31)
      assert_equal "a\0b", wall.name
      assert_equal "a\0b", wall["Name"].value
      assert_nil design.find_object_by_name("a")
      assert_equal wall, design.find_object_by_name("a\0b")
      assert_match(/string holds a NUL character/, open_failure(path, 1))

      File.write(path, File.read(@small).sub("'Bob Builder'") { "'Bob\\X2\\0000\\X0\\Builder'" })
      assert_equal ["Ann Author", "Bob\0Builder"], @tessra.open_design(path).file_author
      assert_match(/FILE_NAME in the header holds a NUL character/, open_failure(path, 1))
    end
  end

  def test_records_of_types_the_schema_lacks_are_plain_readable_entities
    Dir.mktmpdir do |dir|
      path = File.join(dir, "ifc2x2.ifc")
      extra = "#60=IFCMATERIAL('Brick');\n#61=IFCMATERIALDEFINITIONREPRESENTATION('Mat',$,(),#60);\nENDSEC;\nEND-"
      File.write(path, File.read(@small).sub("'IFC2X3'", "'IFC2X2_FINAL'").sub(/ENDSEC;\nEND-/) { extra })
      design = @tessra.open_design(path)
      types = design.find_objects("*").each.map(&:type) # no NameError halfway
      assert_equal 32, types.size
      foreign = design.find_object_by_p21id(61)
      assert_instance_of Entity, foreign
      assert_equal "IFCMATERIALDEFINITIONREPRESENTATION", foreign.type
      assert_equal %w[Name Description Representations RepresentedMaterial], foreign.attributes.each.map(&:name)
      assert_equal "Mat", foreign["Name"].value
      assert_instance_of SCHEMA_IFC2X2_FINAL::IfcMaterial, foreign["RepresentedMaterial"].value
    end
  end

  def test_ifc20_objects_give_their_inherited_attributes
    path = File.join(TessraTestHelper::SHARED_SAMPLES, "ifctolbd__05111002_IFCR2_Geo_Columns_1.ifc")
    skip "the shared IFC 2.0 sample is not present" unless File.exist?(path)
    columns = @tessra.open_design(path).find_objects("IfcColumn").each.to_a
    assert_equal 16, columns.size
    columns.each do |column|
      refute_empty column.guid
      assert_equal column.guid, column.global_id
      assert_match(/\A(Rectangular|Circular) column/, column.label)
      # The order of IfcColumn's own attributes is open: never read.
      assert_nil column.calc_column_volume
      assert_equal 9, column.attributes.count
    end
  end
end
