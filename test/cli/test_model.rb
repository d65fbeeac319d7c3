# frozen_string_literal: true

require_relative "cli_test_helper"
require "json"
require "open3"
require "rbconfig"
require "rexml/document"
require_relative "../../samples/make_house"

# The command on real models through the extension: skipped, with the
# reason, while the extension is not on the load path or cannot yet do
# what a test needs.
class TestModel < Minitest::Test
  include CliTestHelper

  MM = 0.001 # tolerance of the exported geometry, in metres

  def info_json(path)
    status, out, err = tessra("info", "--json", path)
    assert_equal 0, status, err
    JSON.parse(out)
  end

  def test_info_of_the_sample
    skip_unless_extension(MODEL_API)
    info = info_json(SAMPLE)
    assert_equal "IFC2X3", info["schema"]
    assert_equal "house.ifc", info["header"]["name"]
    assert_equal ["Tessra developers"], info["header"]["author"]
    assert_equal "millimetre (0.001 metre)", info["units"]["LENGTHUNIT"]
    assert_match(/\ADEGREE \(0\.0174533 radian\)\z/, info["units"]["PLANEANGLEUNIT"])
    # Counts by type agree with the records of the file.
    by_keyword = File.read(SAMPLE).scan(/^#\d+=([A-Z0-9]+)\(/).flatten.tally
    assert_equal by_keyword, info["types"].transform_keys(&:upcase)
    assert_equal by_keyword.values.sum, info["instances"]
    assert_equal info["types"].values, info["types"].values.sort.reverse, "types not listed largest first"
    assert_equal({ "with_shape" => 8, "without_shape" => 0 }, info["products"]["by_type"]["IfcWallStandardCase"])
    assert_equal({ "with_shape" => 0, "without_shape" => 1 }, info["products"]["by_type"]["IfcRoof"])
    assert_equal [34, 5], info["products"].values_at("with_shape", "without_shape")
    assert_equal({ "count" => 0, "records" => [] }, info["skipped"])
  end

  # The command loads the IFC4 binding: an IFC4 model reads like the others.
  def test_info_of_an_ifc4_model
    skip_unless_extension(MODEL_API)
    path = File.join(ROOT, "server", "test", "data", "model-ifc4.ifc")
    info = info_json(path)
    assert_equal "IFC4", info["schema"]
    assert_equal "millimetre (0.001 metre)", info["units"]["LENGTHUNIT"]
    assert_equal 1, info["types"]["IfcTriangulatedFaceSet"]
    assert_equal({ "with_shape" => 1, "without_shape" => 0 }, info["products"]["by_type"]["IfcWallStandardCase"])
  end

  # A record the reader cannot parse is skipped, not fatal; info names it.
  def test_info_lists_skipped_records
    skip_unless_extension(MODEL_API)
    text = File.read(SAMPLE)
    victim = text[/^#(\d+)=IFCPROPERTYSINGLEVALUE\(.*\);$/]
    id = victim[/\d+/].to_i
    broken = text.sub(victim, "##{id}=IFCPROPERTYSINGLEVALUE('Broken',$,IFCLABEL('x'),$,,);")
    path = tmp_path("broken.ifc")
    File.write(path, broken)
    info = info_json(path)
    assert_equal 1, info["skipped"]["count"]
    rec = info["skipped"]["records"].first
    assert_equal id, rec["id"]
    assert_equal broken.index("##{id}="), rec["offset"]
    assert rec["text"].start_with?("##{id}=IFCPROPERTYSINGLEVALUE('Broken'")
  end

  # An instance number beyond 32 bits and types the schema does not define
  # (written in any case) are counted, not fatal and not taken for skipped
  # records; the record the reader could not parse still is one.
  def test_info_counts_large_numbers_and_foreign_types
    skip_unless_extension(MODEL_API)
    path = tmp_path("odd.ifc")
    File.write(path, <<~IFC)
      ISO-10303-21;
      HEADER;
      FILE_DESCRIPTION((''),'2;1');
      FILE_NAME('odd.ifc','2024-01-01T00:00:00',(''),(''),'','','');
      FILE_SCHEMA(('IFC2X3'));
      ENDSEC;
      DATA;
      #4294967297=IFCCARTESIANPOINT((1.,2.,3.));
      #2=IFCAXIS2PLACEMENT3D(#4294967297,$,$);
      #3=IfcNoSuchType((1.));
      #4=ifcnotypeeither((1.));
      #5=IFCDIRECTION((1.,0.,0.),,);
      ENDSEC;
      END-ISO-10303-21;
    IFC
    info = info_json(path)
    assert_equal({ "IfcAxis2Placement3D" => 1, "IfcCartesianPoint" => 1, "IfcNoSuchType" => 1,
                   "ifcnotypeeither" => 1 }, info["types"])
    assert_equal [1, [5]], [info["skipped"]["count"], info["skipped"]["records"].map { |r| r["id"] }]
  end

  def test_a_model_the_reader_cannot_open_is_an_error
    skip_unless_extension(MODEL_API)
    path = tmp_path("cut.ifc")
    text = File.read(SAMPLE)
    File.write(path, text[0, text.index("ENDSEC;")]) # cut off inside the header
    status, out, err = tessra("info", path)
    assert_equal [1, ""], [status, out]
    # The model server's own description, not "method call failed (...)".
    assert_match(/\Atessra: .*cut\.ifc: cannot open the model: .*cut\.ifc:\d+: header cut off/, err)
  end

  def exported_glb
    @exported_glb ||= begin
      path = tmp_path("house.glb")
      status, out, err = tessra("export", SAMPLE, "-o", path)
      assert_equal 0, status, err
      [GlbReader.read(path), out]
    end
  end

  def assert_box(expected, actual, label)
    3.times do |i|
      assert_in_delta expected[:min][i], actual[0][i], MM, "#{label}: min[#{i}]"
      assert_in_delta expected[:max][i], actual[1][i], MM, "#{label}: max[#{i}]"
    end
  end

  # Walls, slabs, the roof's slabs, doors and windows (mapped or not), the
  # column: each lands where its placement chain and dimensions put it, in
  # metres.
  def test_export_glb_boxes_agree_with_placements_and_dimensions
    skip_unless_extension
    glb, out = exported_glb
    bounds = glb.product_bounds
    expected = HouseSample.expected_boxes
    expected.each do |gid, box|
      assert bounds.key?(gid), "#{box[:type]} #{box[:name]} (#{gid}) was not exported"
      assert_box box, bounds[gid], "#{box[:type]} #{box[:name]}"
    end
    assert_equal expected.size, bounds.size, "unexpected products: #{(bounds.keys - expected.keys).inspect}"
    assert_match(/wrote .*house\.glb: #{expected.size} products, \d+ triangles/, out)
    refute_match(/not supported|no exported geometry|failed/, out)
  end

  def test_export_glb_names_groups_and_notes
    skip_unless_extension
    glb, out = exported_glb
    nodes = glb.nodes
    groups = nodes[0]["children"].map { |i| nodes[i]["name"] }
    assert_equal %w[IfcColumn IfcDoor IfcSlab IfcWall IfcWallStandardCase IfcWindow], groups
    clipped = nodes.find { |n| n.dig("extras", "globalId") == HouseSample.global_id("og-i") }
    assert_equal "Innenwand OG", clipped["extras"]["name"]
    assert_equal "#{HouseSample.global_id('og-i')} Innenwand OG", clipped["name"]
    assert_match(/IfcBooleanClippingResult \(DIFFERENCE\): only its first operand is shown/, clipped["extras"]["notes"].join)
    assert_match(/approximated in 1 product: IfcBooleanClippingResult/, out)
  end

  def test_export_obj_matches_the_glb
    skip_unless_extension
    path = tmp_path("house.obj")
    status, _, err = tessra("export", SAMPLE, "-o", path)
    assert_equal 0, status, err
    objects = {}
    current = nil
    File.foreach(path) do |line|
      if line.start_with?("o ")
        current = objects[line.split[1]] = []
      elsif line.start_with?("v ")
        x, y, z = line.split.drop(1).map(&:to_f)
        current << [x, -z, y] # back to z up
      end
    end
    HouseSample.expected_boxes.each do |gid, box|
      pts = objects.fetch(gid) { flunk "#{box[:name]} missing from the OBJ" }
      assert_box box, [pts.transpose.map(&:min), pts.transpose.map(&:max)], "OBJ #{box[:name]}"
    end
    assert File.exist?(tmp_path("house.mtl"))
  end

  def test_plan_svg_of_the_sample
    skip_unless_extension
    path = tmp_path("house.svg")
    status, out, err = tessra("plan", SAMPLE, "-o", path)
    assert_equal 0, status, err
    doc = REXML::Document.new(File.read(path))
    titles = REXML::XPath.match(doc, "//path/title").map(&:text)
    assert_equal HouseSample.expected_boxes.size, titles.size
    assert titles.any? { |t| t.include?("Außenwand Süd") && t.start_with?("IfcWallStandardCase") }
    assert_match(/wrote .*house\.svg: 25 products drawn/, out)

    status, out, err = tessra("plan", SAMPLE, "-o", path, "--storey", "Erdgeschoss")
    assert_equal 0, status, err
    # Five walls, their two doors and three windows, the floor slab, the
    # terrace and the column.
    assert_match(/ 13 products drawn/, out)
    status, _, err = tessra("plan", SAMPLE, "-o", path, "--storey", "Keller")
    assert_equal 1, status
    assert_includes err, "no storey named 'Keller' (storeys: Erdgeschoss, Obergeschoss)"
  end

  # The exporter composes a product's placement chain itself from
  # get_trans_ary; it must agree with the extension's own evaluation.
  def test_placement_from_trans_ary_agrees_with_get_actual_point
    skip_unless_extension(GEOMETRY_API + [%w[IfcProductHelper get_actual_point]])
    model = TessraCLI::ModelFile.open(SAMPLE)
    model.products.each do |_, product|
      next unless product.object_placement

      t = TessraCLI::Transform.from_trans_ary(product.get_trans_ary)
      [[0.0, 0.0, 0.0], [1000.0, 500.0, 250.0]].each do |p|
        mine = t.apply(p)
        theirs = product.get_actual_point(p)
        3.times { |i| assert_in_delta theirs[i], mine[i], 0.5, "#{product.type} #{product.global_id}" }
      end
    end
  end

  def test_progress_bar_stays_off_a_pipe
    skip_unless_extension
    env = { "RUBYLIB" => $LOAD_PATH.select { |d| File.exist?(File.join(d, "tessra.so")) }.join(":") }
    path = tmp_path("pipe.glb")
    out, err, st = Open3.capture3(env, RbConfig.ruby, File.join(ROOT, "exe", "tessra"), "export", SAMPLE, "-o", path)
    assert st.success?, err
    assert_equal "", err
    assert_includes out, "wrote"
  end

  # Every sample of the shared set that the extension reads exports
  # without error and with finite coordinates.
  def test_shared_samples_export
    skip_unless_extension
    files = Dir[File.join(SHARED_SAMPLES, "*.ifc")].sort
    skip "no shared samples at #{SHARED_SAMPLES}" if files.empty?

    files.each do |file|
      schema = TessraCLI::FileCheck.check(file)
      next unless TessraCLI::FileCheck.supported?(schema)

      path = tmp_path("sample.glb")
      status, out, err = tessra("export", file, "-o", path)
      assert_equal 0, status, "#{File.basename(file)}: #{err}"
      refute_match(/products that failed/, out, File.basename(file))
      glb = GlbReader.read(path)
      (glb.json["accessors"] || []).each_index do |i|
        next unless glb.json["accessors"][i]["componentType"] == 5126

        assert glb.accessor(i).all?(&:finite?), "#{File.basename(file)}: accessor #{i} not finite"
      end
    end
  end
end
