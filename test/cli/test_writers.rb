# frozen_string_literal: true

require_relative "cli_test_helper"
require "rexml/document"

# The three output formats, written from meshes made here and read back.
class TestWriters < Minitest::Test
  include CliTestHelper

  def write_glb(products)
    path = tmp_path("out.glb")
    w = TessraCLI::GlbWriter.new(path, model_name: "Test ÄÖÜ", generator: "test")
    products.each { |p| w.add_product(**p) }
    w.finish
    GlbReader.read(path)
  end

  def wall(gid = "0wall0000000000000000A", name = "Wand", min = [0, 0, 0], max = [4, 0.3, 2.8])
    { type: "IfcWall", global_id: gid, name: name, mesh: box_mesh(min, max) }
  end

  def test_glb_container_layout_and_node_tree
    glb = write_glb([wall, { type: "IfcSlab", global_id: "1slab", name: "Decke", mesh: box_mesh([0, 0, -0.2], [5, 5, 0]) },
                     wall("2wall", "Wand 2", [0, 4.7, 0], [4, 5, 2.8]),
                     { type: "IfcDoor", global_id: "3empty", name: "no mesh", mesh: TessraCLI::Mesh.new }])
    # GlbReader raised already on a bad header, unaligned chunk or length.
    nodes = glb.nodes
    root = nodes[glb.json["scenes"][0]["nodes"][0]]
    assert_equal "Test ÄÖÜ", root["name"]
    assert_in_delta(-Math.sqrt(0.5), root["rotation"][0], 1e-12)
    groups = root["children"].map { |i| nodes[i] }
    assert_equal %w[IfcSlab IfcWall], groups.map { |g| g["name"] }
    walls = groups[1]["children"].map { |i| nodes[i] }
    assert_equal ["0wall0000000000000000A Wand", "2wall Wand 2"], walls.map { |n| n["name"] }
    assert_equal({ "globalId" => "2wall", "name" => "Wand 2", "ifcType" => "IfcWall" }, walls[1]["extras"])
    refute(nodes.any? { |n| n["name"].to_s.include?("3empty") }, "a product without triangles got a node")
    assert_equal 3, glb.json["meshes"].size
    assert_equal glb.json["buffers"][0]["byteLength"], glb.bin.bytesize
  end

  def test_glb_accessors_hold_the_mesh_and_their_bounds
    glb = write_glb([wall("w", "far away", [500_000.0, 6_000_000.0, 10], [500_004.25, 6_000_000.3, 12.8])])
    node = glb.nodes.find { |n| n["mesh"] }
    prim = glb.json["meshes"][node["mesh"]]["primitives"][0]
    pos = glb.accessor(prim["attributes"]["POSITION"])
    acc = glb.json["accessors"][prim["attributes"]["POSITION"]]
    3.times do |i|
      col = pos.each_slice(3).map { |p| p[i] }
      assert_equal col.min, acc["min"][i], "min[#{i}] is not the data's minimum"
      assert_equal col.max, acc["max"][i], "max[#{i}] is not the data's maximum"
    end
    # Vertices are stored relative to the node's translation: millimetres
    # survive 32-bit floats six thousand kilometres from the origin.
    world_max = Array.new(3) { |i| node["translation"][i] + acc["max"][i] }
    [500_004.25, 6_000_000.3, 12.8].each_with_index { |v, i| assert_in_delta v, world_max[i], 1e-4 }
    normals = glb.accessor(prim["attributes"]["NORMAL"]).each_slice(3).to_a
    normals.each { |n| assert_in_delta 1.0, Math.sqrt(n.sum { |c| c * c }), 1e-6 }
    idx = glb.accessor(prim["indices"])
    assert_equal 36, idx.size
    assert idx.all? { |i| i < pos.size / 3 }
  end

  def test_glb_outward_winding_for_solids_given_inwards
    inward = box_faces([0, 0, 0], [1, 1, 1]).map { |face| face.map(&:reverse) }
    mesh = TessraCLI::Mesh.new.add_solid(inward)
    pos = mesh.positions.each_slice(3).to_a
    mesh.indices.each_slice(3).with_index do |(a, b, c), k|
      n = TessraCLI::Vec.cross(TessraCLI::Vec.sub(pos[b], pos[a]), TessraCLI::Vec.sub(pos[c], pos[a]))
      centre = TessraCLI::Vec.scale(TessraCLI::Vec.add(TessraCLI::Vec.add(pos[a], pos[b]), pos[c]), 1.0 / 3)
      out = TessraCLI::Vec.sub(centre, [0.5, 0.5, 0.5])
      assert_operator TessraCLI::Vec.dot(n, out), :>, 0, "triangle #{k} faces inwards"
      assert_operator TessraCLI::Vec.dot(mesh.normals[a * 3, 3], out), :>, 0, "normal of triangle #{k} points inwards"
    end
  end

  def test_glb_switches_to_32_bit_indices_for_large_meshes
    mesh = TessraCLI::Mesh.new
    faces = Array.new(17_000) { |i| [[[i, 0, 0], [i + 0.5, 0, 0], [i + 0.5, 1, 0], [i, 1, 0]]] }
    mesh.add_solid(faces)
    assert_operator mesh.vertex_count, :>, 65_535
    glb = write_glb([{ type: "IfcSlab", global_id: "big", name: "", mesh: mesh }])
    prim = glb.json["meshes"][0]["primitives"][0]
    assert_equal 5125, glb.json["accessors"][prim["indices"]]["componentType"]
    assert_equal mesh.indices, glb.accessor(prim["indices"])
  end

  def test_glb_of_an_empty_model_is_valid
    glb = write_glb([])
    assert_equal "2.0", glb.json["asset"]["version"]
    assert_nil glb.json["meshes"]
    assert_equal 1, glb.nodes.size
  end

  def test_obj_objects_groups_and_axes
    path = tmp_path("out.obj")
    w = TessraCLI::ObjWriter.new(path, model_name: "m", generator: "test")
    w.add_product(type: "IfcWall", global_id: "g1", name: "line\nbreak", mesh: box_mesh([1, 2, 3], [2, 3, 4]))
    w.add_product(type: "IfcSlab", global_id: "g2", name: "", mesh: box_mesh([0, 0, 0], [1, 1, 1]))
    w.add_product(type: "IfcDoor", global_id: "g3", name: "empty", mesh: TessraCLI::Mesh.new)
    w.finish
    lines = File.readlines(path, chomp: true)
    assert_includes lines, "mtllib out.mtl"
    assert_equal ["o g1 line break", "o g2"], lines.grep(/^o /)
    assert_equal ["g IfcWall", "g IfcSlab"], lines.grep(/^g /)
    verts = lines.grep(/^v /).map { |l| l.split.drop(1).map(&:to_f) }
    assert_equal 48, verts.size
    # Model (x, y, z) is written (x, z, -y): the first box spans y 2..3,
    # z 3..4.
    first = verts.first(24)
    assert_equal [1.0, 2.0], first.map { |v| v[0] }.minmax
    assert_equal [3.0, 4.0], first.map { |v| v[1] }.minmax
    assert_equal [-3.0, -2.0], first.map { |v| v[2] }.minmax
    normals = lines.grep(/^vn /).size
    lines.grep(/^f /).each do |f|
      f.split.drop(1).each do |ref|
        v, _, n = ref.split("/").map(&:to_i)
        assert v.between?(1, verts.size), "vertex index #{v} out of range"
        assert n.between?(1, normals), "normal index #{n} out of range"
      end
    end
    mtl = File.read(tmp_path("out.mtl"))
    assert_equal %w[IfcWall IfcSlab], mtl.scan(/^newmtl (\S+)/).flatten
  end

  def parse_svg(svg) = REXML::Document.new(svg)

  def test_svg_plan_is_well_formed_and_draws_tops_of_products
    path = tmp_path("plan.svg")
    plan = TessraCLI::SvgPlan.new(path, title: "Plan <&> \"quotes\"")
    plan.add_product(type: "IfcWall", global_id: "w1", name: "A & B <c>", solids: [box_faces([0, 0, 0], [10, 0.3, 3])])
    plan.add_product(type: "IfcSlab", global_id: "s1", name: "Slab", solids: [box_faces([0, 0, -0.2], [10, 8, 0])])
    # A product whose faces are all vertical (a pane in the x-z plane) is
    # still drawn, as its projected outline.
    pane = [[[[2, 5, 0], [3, 5, 0], [3, 5, 1], [2, 5, 1]]]]
    plan.add_product(type: "IfcWindow", global_id: "p1", name: "Pane", solids: pane)
    plan.add_product(type: "IfcDoor", global_id: "none", name: "Nothing", solids: [])
    plan.finish
    doc = parse_svg(File.read(path))
    svg = doc.root
    assert_equal "svg", svg.name
    groups = svg.get_elements("g")
    assert_equal %w[IfcSlab IfcWall IfcWindow], groups.map { |g| g.attributes["class"] }
    titles = REXML::XPath.match(doc, "//path/title").map(&:text)
    assert_includes titles, "IfcWall · A & B <c> · w1"
    assert_equal 3, titles.size
    assert_equal "Plan <&> \"quotes\"", svg.get_elements("title").first.text
    # The wall's top (y from 0 to 0.3 m) is drawn below the slab's north
    # edge (y = 8 m): SVG's y axis points down.
    wall_ys = path_ys(groups[1])
    slab_ys = path_ys(groups[0])
    assert_operator wall_ys.min, :>, slab_ys.min
    assert_in_delta slab_ys.max, wall_ys.max, 1e-6
    # Bottom and top caps coincide and are drawn once.
    assert_equal 1, groups[1].get_elements("path").first.attributes["d"].scan("M").size
  end

  def path_ys(group)
    group.get_elements("path").flat_map { |p| p.attributes["d"].scan(/[ML](-?[\d.]+) (-?[\d.]+)/).map { |_, y| y.to_f } }
  end

  def test_svg_plan_without_products_is_well_formed
    path = tmp_path("empty.svg")
    TessraCLI::SvgPlan.new(path, title: "leer").finish
    assert_match(/nothing to draw/, parse_svg(File.read(path)).root.to_s)
  end
end
