# frozen_string_literal: true

require_relative "cli_test_helper"
require "csv"
require "json"
require "open3"
require "rbconfig"
require "rexml/document"
require "tessra/cli/spatial"

# The command on real models through the extension, with the meshes of
# the fake kernel (boxes at the products' placements) where the geometry
# kernel is not built in: skipped, with the reason, while the extension is
# not on the load path.
class TestModel < Minitest::Test
  include CliTestHelper

  # An IFC2X3 file of the given data records, each on its own line from
  # line 8 on.
  def ifc_file(name, data)
    path = tmp_path(name)
    File.write(path, "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n" \
                     "FILE_NAME('#{name}','2024-01-01T00:00:00',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\n" \
                     "ENDSEC;\nDATA;\n#{data}ENDSEC;\nEND-ISO-10303-21;\n")
    path
  end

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
    assert_equal "millimetre (0.001 metre)", info["units"]["LENGTHUNIT"]
    # Exact counts by type agree with the records of the file, though the
    # server counts subtypes with their supertypes.
    by_keyword = File.read(SAMPLE).scan(/^#\d+=([A-Z0-9]+)\(/).flatten.tally
    assert_equal by_keyword, info["types"].transform_keys(&:upcase)
    assert_equal by_keyword.values.sum, info["instances"]
    assert_equal({ "with_shape" => 8, "without_shape" => 0 }, info["products"]["by_type"]["IfcWallStandardCase"])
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

  # The reader's own account of what it left out, duplicates included, and
  # types foreign to the schema counted by name.
  def test_info_lists_what_the_reader_skipped
    skip_unless_extension(MODEL_API)
    path = ifc_file("odd.ifc", <<~DATA)
      #4294967297=IFCCARTESIANPOINT((1.,2.,3.));
      #2=IFCAXIS2PLACEMENT3D(#4294967297,$,$);
      #3=IfcNoSuchType((1.));
      #5=IFCDIRECTION((1.,0.,0.),,);
      #2=IFCDIRECTION((0.,0.,1.));
    DATA
    info = info_json(path)
    assert_equal({ "IfcAxis2Placement3D" => 1, "IfcCartesianPoint" => 1, "IfcNoSuchType" => 1 }, info["types"])
    skipped = info["skipped"]
    assert_equal 2, skipped["count"]
    assert_equal [[5, 11], [2, 12]], skipped["records"].map { |r| r.values_at("id", "line") }
    assert_includes skipped["records"][1]["reason"], "duplicate"
    assert skipped["records"][0]["text"].start_with?("#5=IFCDIRECTION"), skipped["records"][0]["text"]
    # The other commands say the file is damaged, on standard error.
    status, out, err = tessra("props", path, "-o", tmp_path("odd.csv"))
    assert_equal 0, status, err
    assert_includes err, "is damaged or cut short: 2 records could not be read"
    refute_includes out, "damaged"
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

  def export(*args)
    path = tmp_path("house.glb")
    status, out, err = tessra("export", SAMPLE, "-o", path, *args)
    assert_equal 0, status, err
    [GlbReader.read(path), out, err]
  end

  def walk(glb, index = 0, path = [], &block)
    node = glb.nodes[index]
    yield node, path
    (node["children"] || []).each { |c| walk(glb, c, path + [node], &block) }
  end

  def test_export_follows_the_spatial_structure
    skip_unless_extension
    glb, out, err = export
    assert_match(/\Awrote .*house\.glb: 24 products, \d+ meshes, \d+ triangles/, out)
    assert_includes err, "products the kernel could not mesh: 1\n  1 × IfcColumn: test failure"
    chains = {}
    walk(glb) do |node, path|
      chains[node["extras"]["globalId"]] = path.map { |n| n.dig("extras", "ifcType") }.compact if node["mesh"]
    end
    assert_equal 24, chains.size
    types = chains.values.uniq
    assert_includes types, %w[IfcProject IfcSite IfcBuilding IfcBuildingStorey]
    # The roof's slabs hang under the roof, which has no mesh of its own.
    assert_includes types, %w[IfcProject IfcSite IfcBuilding IfcBuildingStorey IfcRoof]
    storeys = []
    walk(glb) { |node, _| storeys << node["extras"]["storey"] if node["mesh"] }
    assert_equal %w[Erdgeschoss Obergeschoss], storeys.uniq.sort
    # Doors and windows sit in the storey (through their openings' walls),
    # and the windows that show one representation map share a mesh.
    windows = glb.nodes.select { |n| n.dig("extras", "ifcType") == "IfcWindow" }
    assert_equal 6, windows.size
    assert_operator windows.map { |n| n["mesh"] }.uniq.size, :<, windows.size, "no instancing"
    assert windows.all? { |n| n["mesh"] == windows.first["mesh"] ? true : n["matrix"].nil? }
  end

  # A door that no storey contains lies in the storey of the wall whose
  # opening it fills.
  def test_an_uncontained_door_belongs_to_its_walls_storey
    skip_unless_extension
    path = tmp_path("loose-door.ifc")
    File.write(path, File.read(SAMPLE).sub("(#102,#134,", "(#102,"))
    spatial = TessraCLI::Spatial.new(TessraCLI::ModelFile.open(path).design)
    opening = spatial.parent(134)
    assert_equal "IfcOpeningElement", spatial.node(opening).type
    assert_equal "IfcWallStandardCase", spatial.node(spatial.parent(opening)).type
    assert_equal "Erdgeschoss", spatial.storey_of(134).name
  end

  def test_export_options_reach_the_kernel_and_the_file
    skip_unless_extension
    glb, = export("--include", "IfcWall,IfcDoor", "--exclude", "IfcWallStandardCase", "--threads", "2",
                  "--no-openings", "--center", "--properties", "--storey", "Erdgeschoss")
    call = @fake.calls.first
    assert_equal({ types: %w[IfcWall IfcDoor], exclude: %w[IfcWallStandardCase], threads: 2, openings: false },
                 call.slice(:types, :exclude, :threads, :openings))
    root = glb.nodes[0]
    assert_equal call[:origin], root["extras"]["offset"]
    refute root.key?("translation"), "--center moved the model back"
    meshed = glb.nodes.select { |n| n["mesh"] }
    assert_equal %w[IfcDoor], meshed.map { |n| n["extras"]["ifcType"] }.uniq, "the gable walls are upstairs"
    assert meshed.all? { |n| n["extras"]["storey"] == "Erdgeschoss" }
    assert_kind_of Hash, meshed.first["extras"]["properties"]
  end

  def test_interrupted_export_keeps_the_previous_file
    skip_unless_extension
    path = tmp_path("house.obj")
    File.write(path, "previous")
    File.write(tmp_path("house.mtl"), "previous")
    interrupting = lambda do |design|
      fake = FakeKernel.new(design, 0.001)
      def fake.each_mesh(**opts)
        super { |m| yield m; raise Interrupt } # rubocop:disable Style/Semicolon
      end
      fake
    end
    status, out, err = tessra("export", SAMPLE, "-o", path, meshes: interrupting)
    assert_equal [130, ""], [status, out]
    assert_includes err, "interrupted"
    assert_equal %w[house.mtl house.obj], Dir.children(File.dirname(path)).sort
    assert_equal ["previous"] * 2, [File.read(path), File.read(tmp_path("house.mtl"))]
  end

  # A site 6000 km from the origin: the meshes are made relative to a
  # storey, the root node carries the offset, and the world positions come
  # back to the millimetre.
  def test_precision_far_from_the_origin
    skip_unless_extension
    far = tmp_path("far.ifc")
    File.write(far, File.read(SAMPLE).sub("#21=IFCCARTESIANPOINT((0.,0.,0.));",
                                          "#21=IFCCARTESIANPOINT((500000000.,6000000000.,0.));"))
    worlds = [SAMPLE, far].map do |model|
      path = tmp_path("out.glb")
      assert_equal 0, tessra("export", model, "-o", path).first
      glb = GlbReader.read(path)
      origin = @fake.calls.first[:origin]
      assert_equal [origin[0], origin[2], -origin[1]], glb.nodes[0]["translation"] if origin.any?(&:nonzero?)
      first = glb.accessor(glb.json["meshes"][0]["primitives"][0]["attributes"]["POSITION"]).first(3)
      first.each_with_index.map { |c, i| c + origin[i] }
    end
    assert_operator worlds[1][1], :>, 6_000_000
    [500_000, 6_000_000, 0].each_with_index { |d, i| assert_in_delta worlds[0][i] + d, worlds[1][i], 1e-3 }
  end

  def test_a_model_without_meshes_gives_a_valid_file_and_says_so
    skip_unless_extension
    glb, out, = export("--include", "IfcFlowTerminal")
    assert_nil glb.json["meshes"]
    assert_includes out, "no meshes (the model has no products with a shape the kernel meshes)"
  end

  def test_plan_cuts_each_storey
    skip_unless_extension
    path = tmp_path("house.svg")
    status, out, err = tessra("plan", SAMPLE, "-o", path)
    assert_equal 0, status, err
    assert_match(/house-00-Erdgeschoss\.svg, .*house-01-Obergeschoss\.svg: 2 storeys/, out)
    refute File.exist?(path)
    ground = REXML::Document.new(File.read(tmp_path("house-00-Erdgeschoss.svg")))
    cut = REXML::XPath.match(ground, "//g[@class='cut']/path")
    refute_empty cut
    assert_includes REXML::XPath.match(ground, "//text").map(&:text), "Erdgeschoss (cut +1.00 m)"
    # Above every box (3 m high) nothing is cut; the tops are drawn below.
    status, _, err = tessra("plan", SAMPLE, "-o", path, "--all", "--cut", "9")
    assert_equal 0, status, err
    both = REXML::Document.new(File.read(path))
    assert_empty REXML::XPath.match(both, "//g[@class='cut']/path")
    assert_operator REXML::XPath.match(both, "//g[@class='below']/path").size, :>=, cut.size
    assert_equal 2, REXML::XPath.match(both, "//text").count { |t| t.text.to_s.include?("(cut +9.00 m)") }
  end

  def props(*args, ext: "csv")
    path = tmp_path("props.#{ext}")
    status, out, err = tessra("props", SAMPLE, "-o", path, *args)
    assert_equal 0, status, err
    [File.read(path), out]
  end

  def test_props_of_the_sample
    skip_unless_extension(MODEL_API)
    text, out = props
    rows = CSV.parse(text, headers: true)
    assert_match(/\Awrote .*props\.csv: #{rows.size} elements/, out)
    wall = rows.find { |r| r["Name"] == "Außenwand Süd" }
    assert_equal %w[IfcWallStandardCase Erdgeschoss true AW-30],
                 wall.values_at("IfcType", "Storey", "Pset_WallCommon.IsExternal", "Pset_WallCommon.Reference")
    assert_includes wall["Pset_WallCommon.Beschreibung"], "Außenwand Süd – Mauerwerk ≥ 24 cm"
    refute(rows.any? { |r| r["IfcType"] == "IfcOpeningElement" })
    doors = JSON.parse(props("--types", "IfcDoor", ext: "json").first)
    assert_equal %w[IfcDoor], doors.map { |d| d["IfcType"] }.uniq
    assert_equal 3, doors.size
  end

  # Quantities carry their unit, type objects and materials their names.
  def test_props_quantities_types_and_materials
    skip_unless_extension(MODEL_API)
    path = ifc_file("q.ifc", <<~DATA)
      #1=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);
      #2=IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.);
      #3=IFCUNITASSIGNMENT((#1,#2));
      #4=IFCPROJECT('0000000000000000000001',$,'P',$,$,$,$,$,#3);
      #5=IFCWALL('0000000000000000000002',$,'W1',$,$,$,$,$);
      #6=IFCQUANTITYLENGTH('Length',$,$,4000.);
      #7=IFCQUANTITYAREA('NetSideArea',$,$,10.5);
      #8=IFCELEMENTQUANTITY('0000000000000000000003',$,'BaseQuantities',$,$,(#6,#7));
      #9=IFCRELDEFINESBYPROPERTIES('0000000000000000000004',$,$,$,(#5),#8);
      #10=IFCWALLTYPE('0000000000000000000005',$,'Brick 240',$,$,$,$,$,$,.STANDARD.);
      #11=IFCRELDEFINESBYTYPE('0000000000000000000006',$,$,$,(#5),#10);
      #12=IFCMATERIAL('Brick');
      #13=IFCRELASSOCIATESMATERIAL('0000000000000000000007',$,$,$,(#5),#12);
    DATA
    out = tmp_path("q.csv")
    status, _, err = tessra("props", path, "-o", out)
    assert_equal 0, status, err
    row = CSV.read(out, headers: true).first
    assert_equal ["Brick 240", "Brick", "4000", "10.5"],
                 row.values_at("Type", "Material", "BaseQuantities.Length [mm]", "BaseQuantities.NetSideArea [m²]")
  end

  def test_progress_stays_off_a_pipe_and_results_go_to_stdout
    skip_unless_extension(MODEL_API)
    env = { "RUBYLIB" => $LOAD_PATH.select { |d| File.exist?(File.join(d, "tessra.so")) }.join(":") }
    out, err, st = Open3.capture3(env, RbConfig.ruby, File.join(ROOT, "exe", "tessra"), "props", SAMPLE, "-o",
                                  tmp_path("pipe.csv"))
    assert st.success?, err
    assert_equal "", err
    assert_includes out, "wrote"
  end

  # Every sample of the shared set lists its properties, and exports and
  # plans when the real kernel is built in.
  def test_shared_samples
    skip_unless_extension(MODEL_API)
    files = Dir[File.join(SHARED_SAMPLES, "*.ifc")].sort
    skip "no shared samples at #{SHARED_SAMPLES}" if files.empty?

    # The IFC 2.0 sample's units come from its unit assignment.
    ifc20 = File.join(SHARED_SAMPLES, "ifctolbd__05111002_IFCR2_Geo_Columns_1.ifc")
    assert_equal "millimetre (0.001 metre)", info_json(ifc20)["units"]["LENGTHUNIT"] if File.exist?(ifc20)
    real = TessraCLI::KernelMeshes.available?(Tessra.new.open_design(File.expand_path(SAMPLE)))
    # Under the sanitizers (a Debug build, many times slower) the larger
    # models are meshed by the kernel's own tests instead.
    sanitized = ENV["LD_PRELOAD"].to_s.include?("asan")
    files.each do |file|
      name = File.basename(file)
      status, _, err = tessra("props", file, "-o", tmp_path("s.json"))
      next if status == 1 && err.include?("unsupported schema")

      assert_equal 0, status, "#{name}: #{err}"
      next unless real
      next if sanitized && File.size(file) > 300_000

      status, _, err = tessra("export", file, "-o", tmp_path("s.glb"), meshes: nil)
      assert_equal 0, status, "#{name}: #{err}"
      status, _, err = tessra("plan", file, "-o", tmp_path("s.svg"), "--all", meshes: nil)
      assert_equal 0, status, "#{name}: #{err}"
    end
  end
end
