# frozen_string_literal: true

require_relative "cli_test_helper"
require "rexml/document"
require "tessra/cli/export"
require "tessra/cli/section"

# The output formats, written from meshes made here and read back, and the
# safe replacement of output files.
class TestWriters < Minitest::Test
  include CliTestHelper

  def glb(tree, writer, **opts) = GlbReader.new(writer.to_glb(tree, **opts))

  def test_glb_nodes_meshes_and_materials
    w = TessraCLI::GlbWriter.new(model_name: "Test ÄÖÜ", generator: "test")
    two_colours = [[0, 18, [1.0, 0.0, 0.0, 1.0]], [18, 18, [0.0, 0.0, 1.0, 0.4]]]
    wall = w.add_mesh(box_record([500_000.0, 6_000_000.0, 10], [500_004.25, 6_000_000.3, 12.8], ranges: two_colours))
    slab = w.add_mesh(box_record([0, 0, -0.2], [5, 5, 0]))
    tree = [{ name: "storey", extras: { "ifcType" => "IfcBuildingStorey" },
              children: [{ name: "wall", mesh: wall, extras: { "globalId" => "g1" } },
                         { name: "copy", mesh: wall, matrix: [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1] }] },
            { name: "outside", children: [{ name: "slab", mesh: slab }] }]
    g = glb(tree, w, root_extras: { "offset" => [1, 2, 3] }, translation: [1.0, 2.0, 3.0])
    root = g.nodes[g.json["scenes"][0]["nodes"][0]]
    assert_equal "Test ÄÖÜ", root["name"]
    assert_equal [1.0, 3.0, -2.0], root["translation"], "the z-up offset is not turned to y-up"
    assert_equal({ "offset" => [1, 2, 3] }, root["extras"])
    storey = g.nodes[root["children"][0]]
    assert_equal %w[wall copy], storey["children"].map { |i| g.nodes[i]["name"] }
    assert_equal [wall, wall], storey["children"].map { |i| g.nodes[i]["mesh"] }, "an instance got a mesh of its own"
    # One primitive per colour, sharing the vertex accessors; the
    # translucent one blends.
    prims = g.json["meshes"][wall]["primitives"]
    assert_equal 2, prims.size
    assert_equal 1, prims.map { |p| p["attributes"]["POSITION"] }.uniq.size
    assert_equal [18, 18], prims.map { |p| g.accessor(p["indices"]).size }
    mats = prims.map { |p| g.json["materials"][p["material"]] }
    assert_equal [nil, "BLEND"], mats.map { |m| m["alphaMode"] }
    assert_equal [0.0, 0.0, 1.0, 0.4], mats[1]["pbrMetallicRoughness"]["baseColorFactor"]
    # Accessor bounds are the data's own (the validator demands it).
    pos = g.accessor(prims[0]["attributes"]["POSITION"])
    acc = g.json["accessors"][prims[0]["attributes"]["POSITION"]]
    3.times { |i| assert_equal pos.each_slice(3).map { |p| p[i] }.minmax, [acc["min"][i], acc["max"][i]] }
    assert_equal g.json["buffers"][0]["byteLength"], g.bin.bytesize
  end

  def test_glb_without_meshes_is_valid
    g = glb([], TessraCLI::GlbWriter.new)
    assert_nil g.json["meshes"]
    assert_equal 1, g.nodes.size
    refute g.nodes[0].key?("children"), "an empty children list is invalid glTF"
  end

  # A colour's ranges are joined into one primitive; a range that runs past
  # the indices is cut at their end.
  def test_glb_colour_ranges_are_joined_and_bounded
    w = TessraCLI::GlbWriter.new
    red = [1.0, 0.0, 0.0, 1.0]
    r = box_record([0, 0, 0], [1, 1, 1], ranges: [[0, 12, red], [12, 1000, [0.0, 0.0, 1.0, 1.0]], [30, 6, red]])
    g = glb([{ name: "box", mesh: w.add_mesh(r) }], w)
    prims = g.json["meshes"][0]["primitives"]
    all = r.indices.unpack("V*")
    assert_equal [all[0, 12] + all[30, 6], all[12, 24]], prims.map { |p| g.accessor(p["indices"]) }
  end

  def test_obj_quotes_the_material_library_and_keeps_colours_and_axes
    path = tmp_path("my house.obj")
    TessraCLI::SafeOutput.write(path, tmp_path("my house.mtl")) do |files|
      w = TessraCLI::ObjWriter.new(files, path, offset: [100.0, 0.0, 0.0])
      ranges = [[0, 18, [1.0, 0.0, 0.0, 1.0]], [18, 18, [0.0, 0.0, 1.0, 0.5]]]
      w.add("g1 line\nbreak", box_record([1, 2, 3], [2, 3, 4], ranges: ranges), group: "Ground floor")
      w.add("g2", box_record([0, 0, 0], [1, 1, 1]), group: "Ground floor")
      w.finish
    end
    lines = File.readlines(path, chomp: true)
    assert_includes lines, 'mtllib "my house.mtl"'
    assert_equal ["o g1 line break", "o g2"], lines.grep(/^o /)
    assert_equal ["g Ground floor"], lines.grep(/^g /)
    verts = lines.grep(/^v /).map { |l| l.split.drop(1).map(&:to_f) }
    # Model (x, y, z) plus the offset is written (x, z, -y).
    first = verts.first(8)
    assert_equal [101.0, 102.0], first.map { |v| v[0] }.minmax
    assert_equal [3.0, 4.0], first.map { |v| v[1] }.minmax
    assert_equal [-3.0, -2.0], first.map { |v| v[2] }.minmax
    faces = lines.grep(/^f /).map { |f| f.split.drop(1).map { |ref| ref.split("/").first.to_i } }
    assert_equal 24, faces.size
    assert_equal (1..16).to_a, faces.flatten.uniq.sort, "face indices do not follow the vertex numbering"
    mtl = File.read(tmp_path("my house.mtl"))
    used = lines.grep(/^usemtl /).map { |l| l.split[1] }
    assert_equal used.uniq.sort, mtl.scan(/^newmtl (\S+)/).flatten.sort
    assert_includes mtl, "d 0.5000"
  end

  def test_safe_output_keeps_the_previous_files_on_failure
    obj = tmp_path("out.obj")
    mtl = tmp_path("out.mtl")
    File.write(obj, "old obj")
    File.write(mtl, "old mtl")
    assert_raises(RuntimeError) do
      TessraCLI::SafeOutput.write(obj, mtl) do |files|
        files.write(obj, "new obj")
        raise "stopped half-way"
      end
    end
    assert_equal ["old obj", "old mtl"], [File.read(obj), File.read(mtl)]
    assert_equal %w[out.mtl out.obj], Dir.children(File.dirname(obj)).sort, "a temporary file was left behind"
    TessraCLI::SafeOutput.write(obj, mtl) do |files|
      files.write(obj, "new obj")
      files.write(mtl, "new mtl")
    end
    assert_equal ["new obj", "new mtl"], [File.read(obj), File.read(mtl)]
    assert_equal %w[out.mtl out.obj], Dir.children(File.dirname(obj)).sort
  end

  def test_safe_output_names_the_path_and_the_reason
    target = tmp_path("full.glb")
    e = assert_raises(TessraCLI::Error) do
      TessraCLI::SafeOutput.write(target) do |files|
        files.io(target).define_singleton_method(:write) { |*| raise Errno::ENOSPC }
        files.write(target, "bytes")
      end
    end
    assert_equal "cannot write #{target}: the disk is full", e.message
    assert_empty Dir.children(File.dirname(target)), "the temporary file of a failed write was left"
    File.write(tmp_path("plain"), "")
    {
      tmp_path("plain/out.glb") => "a part of the path is not a folder",
      tmp_path("none/out.glb") => "the folder does not exist",
      File.dirname(tmp_path("x")) => "it is a folder"
    }.each do |path, reason|
      e = assert_raises(TessraCLI::Error) { TessraCLI::SafeOutput.new(path) }
      assert_equal "cannot write #{path}: #{reason}", e.message
    end
  end

  def test_svg_plan_panels_north_arrow_and_escaping
    plan = TessraCLI::SvgPlan.new(title: "Plan <&> \"quotes\"", north: [-1.0, 0.0])
    wall = { type: "IfcWall", title: "A & B <c>", cut: [[[0, 0], [10, 0], [10, 0.3], [0, 0.3]]], below: [] }
    slab = { type: "IfcSlab", title: "Slab", cut: [], below: [[[0, 0], [10, 0]], [[10, 0], [10, 8]]] }
    plan.add_panel("Ground", [wall, slab])
    plan.add_panel("Upper", [wall])
    doc = REXML::Document.new(plan.to_svg)
    assert_equal "Plan <&> \"quotes\"", doc.root.get_elements("title").first.text
    texts = REXML::XPath.match(doc, "//text").map(&:text)
    assert_includes texts, "Ground"
    assert_includes texts, "Upper"
    cut = REXML::XPath.match(doc, "//g[@class='cut']/path")
    assert_equal 2, cut.size
    assert_match(/\AM[\d. L]+ Z\z/, cut[0].attributes["d"])
    assert_equal "A & B <c>", cut[0].get_elements("title").first.text
    assert_equal 1, REXML::XPath.match(doc, "//g[@class='below']/path").size
    # North pointing to -x is a quarter turn to the left.
    assert_match(/rotate\(-90\.00\)/, REXML::XPath.first(doc, "//g[@class='north']").attributes["transform"])
    # The second panel stands to the right of the first.
    xs = cut.map { |p| p.attributes["d"][/\AM([\d.]+)/, 1].to_f }
    assert_operator xs[1], :>, xs[0]
    assert_match(/nothing to draw/, TessraCLI::SvgPlan.new(title: "leer").to_svg)
  end
end
